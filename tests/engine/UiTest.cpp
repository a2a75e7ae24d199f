/*
 * Drives the UI components directly through their setters and pointer methods, then checks the
 * values read back and the events raised. Apart from the bare event test, a test builds a Runtime,
 * creates objects on it and adds the components under test. Listeners capture the test's locals by
 * reference and record what they are told, so the order and number of calls can be compared as
 * well as the final state. Parent and child objects are used where a result depends on the
 * hierarchy: group alpha, interactability, hiding and layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Ui.h"

namespace engine {
namespace {

TEST(Ui, CanvasGroupAlphaStaysInsideZeroToOne) {
    struct Case {
        float set, read;
    };
    const Case cases[] = {{0.5f, 0.5f}, {-0.2f, 0}, {1.7f, 1}, {NAN, 0}, {INFINITY, 1}, {0, 0}};
    Runtime rt;
    auto* g = rt.CreateObject("g")->AddComponent<CanvasGroup>();
    // One group takes the cases in turn, so a leftover value would show: NaN follows 1.7, which
    // reads as 1, and must still read 0. NaN compares false with both bounds, so a clamp built on
    // comparisons alone can let it through.
    for (auto c : cases) {
        g->set_alpha(c.set);
        EXPECT_FLOAT_EQ(g->alpha(), c.read) << c.set;
    }
    // Nested groups multiply; a disabled group counts for nothing.
    GameObject* outer = rt.CreateObject("outer");
    outer->AddComponent<CanvasGroup>()->set_alpha(0.5f);
    GameObject* inner = rt.CreateObject("inner", &outer->transform());
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->set_alpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.25f);
    innerGroup->set_enabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.5f);
}

TEST(Ui, ListenersMayChangeTheListWhileItRuns) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which names it, and filled in once the second is
    // added. Capturing by reference lets the listener see the real id when it runs; a copy would
    // hold 0.
    int second = 0;
    int first = e.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // The closure goes on using its captures after removing itself, so the event has to keep
        // the callable alive until the call returns.
        e.RemoveListener(first);   // itself
        e.RemoveListener(second);  // one not yet run: skipped this time
        // This closure refers to the test's own `calls`, not to the enclosing closure, so it stays
        // valid once the first listener is gone.
        e.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = e.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
    e.AddListener([&](int v) { calls.push_back("third " + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1"}));
    calls.clear();
    e.Invoke(2);  // the listener added during the first run waits for this one
    EXPECT_EQ(calls, (std::vector<std::string>{"third 2", "added 2"}));
    e.RemoveAllListeners();
    e.Invoke(3);
    EXPECT_EQ(e.listenerCount(), 0u);
}

TEST(Ui, AButtonWhoseListenerDestroysItFinishesTheClickSafely) {
    Runtime rt;
    auto* b = rt.CreateObject("b")->AddComponent<Button>();
    int after = 0;
    // The listener list belongs to the button being destroyed. The second listener must still run
    // and Press must still return true, so the list has to outlast the call that is walking it.
    b->onClick.AddListener([&] { rt.DestroyImmediate(&b->gameObject()); });
    b->onClick.AddListener([&] { ++after; });
    EXPECT_TRUE(b->Press());
    EXPECT_EQ(after, 1);
    rt.Step(0.01f);  // frees the button; the sanitizers watch the listener list
}

TEST(Ui, AClickIsPointerDownThenUpThenTheClick) {
    Runtime rt;
    auto* b = rt.CreateObject("b")->AddComponent<Button>();
    std::vector<std::string> seen;
    // Recording pressed() inside the listeners fixes when the flag changes: it is already true
    // when the down event is raised and already false when the up event is.
    b->onPointerDown.AddListener([&] { seen.push_back(b->pressed() ? "down pressed" : "down"); });
    b->onPointerUp.AddListener([&] { seen.push_back(b->pressed() ? "up pressed" : "up"); });
    b->onClick.AddListener([&] { seen.push_back("click"); });
    EXPECT_TRUE(b->Press());
    EXPECT_EQ(seen, (std::vector<std::string>{"down pressed", "up", "click"}));
    EXPECT_FALSE(b->pressed());

    // Held, each change is raised once: a second down or a second up says nothing.
    seen.clear();
    b->PointerDown();
    b->PointerDown();
    EXPECT_TRUE(b->pressed());
    b->PointerUp();
    b->PointerUp();
    EXPECT_EQ(seen, (std::vector<std::string>{"down pressed", "up"}));

    // A pointer that lets go clicks nothing by itself: the click is its own step.
    seen.clear();
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(seen, (std::vector<std::string>{"click"}));
}

TEST(Ui, AControlThatCannotBeUsedIsNotPressedAndOneSwitchedOffWhileHeldIsLetGo) {
    Runtime rt;
    GameObject* panel = rt.CreateObject("panel");
    auto* b = rt.CreateObject("b", &panel->transform())->AddComponent<Button>();
    int downs = 0, ups = 0;
    b->onPointerDown.AddListener([&] { ++downs; });
    b->onPointerUp.AddListener([&] { ++ups; });
    // The refused press must raise nothing as well as leave the flag clear; the count of 1 checked
    // after the next press covers that.
    b->interactable = false;
    b->PointerDown();
    EXPECT_FALSE(b->pressed());
    b->interactable = true;

    // Hidden while held: let go at once.
    b->PointerDown();
    // The panel is hidden, not the button, so the release has to reach controls further down the
    // hierarchy.
    panel->SetActive(false);
    EXPECT_FALSE(b->pressed());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    b->PointerDown();  // a hidden control cannot be pressed
    EXPECT_EQ(downs, 1);
    panel->SetActive(true);

    // Switched off while held, or destroyed: the same.
    b->PointerDown();
    b->set_enabled(false);
    EXPECT_EQ(ups, 2);
    b->set_enabled(true);
    // A down while held raises nothing, so reaching three downs also proves that switching off
    // cleared the press and switching on did not bring it back.
    b->PointerDown();
    // The up event is due during this call: the counts are compared before the next Step.
    rt.DestroyImmediate(&b->gameObject());
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(ups, 3);
    rt.Step(0.01f);
}

TEST(Ui, AButtonHiddenByItsPointerDownIsNotClicked) {
    Runtime rt;
    auto* b = rt.CreateObject("b")->AddComponent<Button>();
    int clicks = 0;
    // The button can be used when Press begins and not after the down event, so Press has to check
    // again before it clicks.
    b->onPointerDown.AddListener([&] { b->gameObject().SetActive(false); });
    b->onClick.AddListener([&] { ++clicks; });
    EXPECT_FALSE(b->Press());
    EXPECT_EQ(clicks, 0);
}

TEST(Ui, ButtonPressesOnlyWhenActiveAndInteractable) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the panel, which
        // is the button's parent, and the button come in as arguments.
        void (*setUp)(GameObject& panel, Button& b);
        bool clicks;
    };
    const Case cases[] = {
        {"plain", [](GameObject&, Button&) {}, true},
        {"not interactable", [](GameObject&, Button& b) { b.interactable = false; }, false},
        {"disabled", [](GameObject&, Button& b) { b.set_enabled(false); }, false},
        {"inactive parent", [](GameObject& p, Button&) { p.SetActive(false); }, false},
        {"group not interactable",
         [](GameObject& p, Button&) { p.AddComponent<CanvasGroup>()->interactable = false; },
         false},
        {"disabled group",
         [](GameObject& p, Button&) {
             // Being disabled takes the group out of the decision, so its interactable = false no
             // longer blocks the button.
             auto* g = p.AddComponent<CanvasGroup>();
             g->interactable = false;
             g->set_enabled(false);
         },
         true},
    };
    for (const auto& c : cases) {
        Runtime rt;
        GameObject* panel = rt.CreateObject("panel");
        auto* b = rt.CreateObject("b", &panel->transform())->AddComponent<Button>();
        int clicks = 0;
        b->onClick.AddListener([&] { ++clicks; });
        c.setUp(*panel, *b);
        EXPECT_EQ(b->Press(), c.clicks) << c.what;
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.what;
    }
}

TEST(Ui, ValueControlsClampAndRaiseOnlyOnChange) {
    Runtime rt;
    std::vector<std::string> raised;
    auto* s = rt.CreateObject("s")->AddComponent<Slider>();
    s->minValue = 0;
    s->maxValue = 10;
    s->wholeNumbers = true;
    s->onValueChanged.AddListener([&](float v) { raised.push_back(std::to_string(v)); });
    s->set_value(3.6f);  // rounds to 4
    s->set_value(4.4f);  // rounds to 4 again: no event
    s->set_value(99);
    // NaN lands on 0, the minimum here. The value before it was 10, so this counts as a change and
    // raises the third event.
    s->set_value(NAN);
    EXPECT_EQ(raised, (std::vector<std::string>{"4.000000", "10.000000", "0.000000"}));
    s->SetValueWithoutNotify(5);
    // (5 - 0) / (10 - 0) = 0.5.
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);
    EXPECT_EQ(raised.size(), 3u);

    auto* d = rt.CreateObject("d")->AddComponent<Dropdown>();
    auto* caption = rt.CreateObject("caption")->AddComponent<Text>();
    d->captionText = caption;
    d->options = {"Low", "Medium", "High"};
    int picked = -1;
    d->onValueChanged.AddListener([&](int v) { picked = v; });
    // Three options give indexes 0 to 2, so 7 becomes 2, and the listener gets the clamped index,
    // not the 7 asked for.
    d->set_value(7);
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(caption->text, "High");
    d->set_value(-3);
    EXPECT_EQ(caption->text, "Low");

    auto* bar = rt.CreateObject("bar")->AddComponent<Scrollbar>();
    bar->numberOfSteps = 5;
    bar->set_value(0.3f);
    // Five steps are 0, 0.25, 0.5, 0.75 and 1, four gaps apart: 0.3 x 4 = 1.2 rounds to 1, and 1 /
    // 4 = 0.25.
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    bar->set_value(2);
    EXPECT_FLOAT_EQ(bar->value(), 1);

    auto* view = rt.CreateObject("view")->AddComponent<ScrollRect>();
    // Each axis is clamped by itself: -1 becomes 0 and 3 becomes 1.
    view->SetNormalizedPosition({-1, 3});
    EXPECT_EQ(view->normalizedPosition, (Vec2{0, 1}));
}

TEST(Ui, TogglesInAGroupKeepOneOn) {
    Runtime rt;
    auto* group = rt.CreateObject("group")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    for (int i = 0; i < 3; ++i) {
        auto* toggle = rt.CreateObject("t" + std::to_string(i))->AddComponent<Toggle>();
        toggle->group = group;
        toggle->SetIsOnWithoutNotify(i == 0);
        t.push_back(toggle);
    }
    int raised = 0;
    // Listens on the toggle that the group will switch off, so the count shows that a change made
    // by the group raises the event too.
    t[0]->onValueChanged.AddListener([&](bool) { ++raised; });
    EXPECT_TRUE(t[2]->Press());
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[2]->isOn());
    EXPECT_EQ(raised, 1);
    t[2]->set_isOn(false);  // the last one on cannot switch off
    EXPECT_TRUE(t[2]->isOn());
    group->allowSwitchOff = true;
    t[2]->set_isOn(false);
    EXPECT_TRUE(group->ActiveToggles().empty());
}

TEST(Ui, InputFieldLimitsCodePointsAndEndsEditingAfterTyping) {
    Runtime rt;
    auto* f = rt.CreateObject("f")->AddComponent<InputField>();
    f->characterLimit = 4;
    std::vector<std::string> changed, ended;
    f->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    f->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    f->Type("Zoë's truck");  // 'ë' is two bytes and one character
    // The four characters kept take five bytes; a limit counted in bytes would have dropped the
    // apostrophe. Both events carry the shortened text, once for the whole call.
    EXPECT_EQ(f->text(), "Zoë'");
    EXPECT_EQ(changed, std::vector<std::string>{"Zoë'"});
    EXPECT_EQ(ended, std::vector<std::string>{"Zoë'"});
}

TEST(Ui, LayoutRectanglesFollowAnchorsPivotAndSize) {
    Runtime rt;
    rt.screen().width = 800;
    rt.screen().height = 600;
    GameObject* canvas = rt.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject* panel = rt.CreateObject("Panel", &canvas->transform());
    auto* pr = panel->AddComponent<RectTransform>();
    pr->anchorMin = {0, 0};
    pr->anchorMax = {0.5f, 1};  // left half, 20 px in from every side
    pr->sizeDelta = {-40, -40};
    GameObject* icon = rt.CreateObject("Icon", &panel->transform());
    auto* ir = icon->AddComponent<RectTransform>();
    ir->anchorMin = ir->anchorMax = {1, 1};  // top-right corner of the panel
    ir->pivot = {1, 1};
    ir->sizeDelta = {50, 30};
    ir->anchoredPosition = {-10, -10};

    EXPECT_EQ(canvas->GetComponent<RectTransform>()->ScreenRect(), (Rect{0, 0, 800, 600}));
    // The anchors span 400 x 600; adding -40 each way leaves 360 x 560, centred in that span, so
    // its corner is at (20, 20).
    EXPECT_EQ(pr->ScreenRect(), (Rect{20, 20, 360, 560}));
    // The panel's top-right corner is (380, 580). The offset moves the icon's pivot to (370, 570),
    // and since the pivot is the icon's own top-right corner, taking off 50 x 30 gives (320, 540).
    EXPECT_EQ(ir->ScreenRect(), (Rect{320, 540, 50, 30}));
    // Drops the half-width anchors and the 20 px margins set above, so the panel fills its parent.
    pr->Stretch();
    EXPECT_EQ(pr->ScreenRect(), (Rect{0, 0, 800, 600}));

    auto* image = icon->AddComponent<Image>();
    image->set_fillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->set_fillAmount(NAN);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

}  // namespace
}  // namespace engine
