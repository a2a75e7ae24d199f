// Animated views, buttons and toggles: showing, looping and hiding, the first-tween
// rule, "from" jumps, fades of canvas groups and of plain renderers, clicks during a show, and
// the events with their sounds and listeners.
#include <gtest/gtest.h>

#include "game/ui/animation/UIButtonAnimationEvents.h"
#include "game/ui/animation/UIToggleAnimationEvents.h"
#include "engine/Text.h"
#include "kits/tween/Tweens.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace game;
using engine::Vec2;
using engine::Vec3;

// Notes each event that fires, with the scaled time.
struct Journal {
    std::vector<std::string> lines;
    engine::Runtime* rt = nullptr;
    // Switches the event on as well, because a disabled UIEvent skips its listeners. The listener
    // keeps a pointer to this Journal, which must therefore stay at its address for as long as the
    // event can fire.
    void Listen(UIEvent& e, const std::string& name) {
        e.enabled = true;
        e.Event.AddListener([this, name] {
            lines.push_back(name + "@" +
                            engine::text::FormatFloat(static_cast<float>(rt->time().time)));
        });
    }
    std::string Take() {
        std::string out;
        for (auto& l : lines) out += (out.empty() ? "" : " ") + l;
        lines.clear();
        return out;
    }
};

struct Views : uitest::Ui {
    Journal journal;
    Views() { journal.rt = &rt; }
    // A view on a panel with an image, built as a scene builds it.
    template <class View = UIViewAnimationEvents>
    View* Make(const std::string& name,
               std::type_identity_t<std::function<void(View&)>> setUp = {}) {
        // The scope stays open until Make returns, so setUp runs before the view comes to life.
        // Fields changed after Make come too late for a show that begins on activation.
        engine::Runtime::BuildScope scope(rt);
        engine::GameObject* o = Control(name);
        o->AddComponent<engine::Image>();
        if constexpr (!std::is_same_v<View, UIViewAnimationEvents>) {
            if constexpr (std::is_same_v<View, UIButtonAnimationEvents>)
                o->AddComponent<engine::Button>();
            else
                o->AddComponent<engine::Toggle>();
        }
        auto* v = o->AddComponent<View>();
        // Calling an empty std::function throws. The type_identity_t in the signature keeps this
        // argument out of template deduction, which would fail on a lambda.
        if (setUp) setUp(*v);
        return v;
    }
};

// Sets up a show that jumps to scale zero and grows back to the initial scale. The linear ease
// makes values in between easy to work out.
void ScaleIn(UIAnimationEvent& e, float time) {
    e.Scale.enabled = true;
    e.Scale.Method = AnimationMethod::From;
    e.Scale.Scale = {0, 0, 0};
    e.Time = time;
    e.easeType = 21;  // linear
}

// Making the view already shows it, at time 0. The tween first ticks with the first frame, hence a
// start event at 0.125, and its 0.5 s are over after the fourth.
TEST(AnimationEvents, AViewShowsEachTimeItIsActivatedStartingFromItsInitialValues) {
    Views v;
    auto* view = v.Make("Panel", [&](UIViewAnimationEvents& view) {
        ScaleIn(*view.OnShow, 0.5f);
        view.Loop->enabled = false;
        v.journal.Listen(view.OnShow->OnStartEvent, "show-start");
        v.journal.Listen(view.OnShow->OnCompleteEvent, "show-done");
    });
    engine::GameObject& o = view->gameObject();
    EXPECT_TRUE(view->Shown);
    EXPECT_EQ(o.transform().localScale(), Vec3(0, 0, 0));  // "from" jumped at once
    v.Frames(4);
    EXPECT_EQ(v.journal.Take(), "show-start@0.125 show-done@0.5");
    EXPECT_EQ(o.transform().localScale(), Vec3(1, 1, 1));
    o.SetActive(false);
    EXPECT_FALSE(view->Shown);
    o.transform().set_localScale({3, 3, 3});  // whatever happened meanwhile
    o.SetActive(true);
    EXPECT_EQ(o.transform().localScale(), Vec3(0, 0, 0));
    v.Frames(2);
    // Halfway from 0 to 1. Had the show taken the scale of 3 as its end, this would read 1.5.
    EXPECT_NEAR(o.transform().localScale().x, 0.5f, 1e-5);
    v.Frames(2);
    EXPECT_EQ(v.journal.Take(), "show-start@0.625 show-done@1");
}

// Show goes straight to the loop when OnShow is disabled, and the start event inside OnShow stays
// silent although Listen enabled it.
TEST(AnimationEvents, WithoutAShowAnimationShowStartsTheLoopAtOnce) {
    Views v;
    auto* view = v.Make("Panel", [&](UIViewAnimationEvents& view) {
        view.StartBehavior = UIViewStartBehavior::DoNothing;
        view.OnShow->enabled = false;
        v.journal.Listen(view.OnShow->OnStartEvent, "show-start");
        view.Loop->Rotate.enabled = true;
        view.Loop->Rotate.Rotate = {0, 0, 10};
        view.Loop->loopType = 2;
        view.Loop->Time = 0.25f;
        view.Loop->easeType = 21;
        v.journal.Listen(view.Loop->OnStartEvent, "loop-start");
        v.journal.Listen(view.Loop->OnCompleteEvent, "loop-done");
    });
    v.Frames(2);
    EXPECT_EQ(v.journal.Take(), "");
    view->Show();
    EXPECT_EQ(tween::Count(view->gameObject()), 1);
    // Looping events fire on every cycle, each half of the ping-pong a cycle.
    v.Frames(6);
    // The loop begins at 0.25 and a cycle lasts 0.25 s, two frames: the first starts at 0.375 and
    // ends at 0.5, the next starts at 0.625. Six frames therefore hold three pairs.
    EXPECT_EQ(v.journal.Take(),
              "loop-start@0.375 loop-done@0.5 loop-start@0.625 loop-done@0.75 loop-start@0.875 "
              "loop-done@1");
}

// The show runs two tweens, a scale and a fade, both 0.25 s long. If both had the handlers,
// show-done would be in the journal twice.
TEST(AnimationEvents, OnlyTheFirstTweenCarriesTheHandlers) {
    Views v;
    auto* view = v.Make("Panel", [&](UIViewAnimationEvents& view) {
        ScaleIn(*view.OnShow, 0.25f);
        view.OnShow->Fade.enabled = true;  // a canvas group below makes it a group fade
        view.OnShow->Fade.Method = AnimationMethod::From;
        view.Loop->enabled = false;
        v.journal.Listen(view.OnShow->OnCompleteEvent, "show-done");
    });
    // A longer fade: the show still completes when the scale ends.
    view->OnShow->Time = 0.25f;
    engine::GameObject& o = view->gameObject();
    // Switched off before a frame has run, so the show that Make began leaves nothing in the
    // journal.
    o.SetActive(false);
    o.AddComponent<engine::CanvasGroup>();
    view->Awake();  // finds the group, as a view built with one would
    o.SetActive(true);
    // A "from" fade jumps like a "from" scale: the group is at 0 as soon as the object is active,
    // and the fade brings it back to 1.
    EXPECT_EQ(o.GetComponent<engine::CanvasGroup>()->alpha(), 0);
    v.Frames(2);
    EXPECT_EQ(v.journal.Take(), "show-done@0.25");
    EXPECT_EQ(o.GetComponent<engine::CanvasGroup>()->alpha(), 1);
}

TEST(AnimationEvents, TheCompletionFiresWhenTheCarrierEndsEvenIfAnotherKindStillRuns) {
    Views v;
    engine::GameObject* o = nullptr;
    UIViewAnimationEvents* view = nullptr;
    {
        engine::Runtime::BuildScope scope(v.rt);
        o = v.Control("Panel");
        // Built by hand instead of with Make so that the canvas group is there when the view wakes
        // up; the fade then finds it without a second Awake.
        o->AddComponent<engine::CanvasGroup>();
        view = o->AddComponent<UIViewAnimationEvents>();
        view->StartBehavior = UIViewStartBehavior::DoNothing;
        view->Loop->enabled = false;
        ScaleIn(*view->OnShow, 0.25f);
        v.journal.Listen(view->OnShow->OnStartEvent, "show-start");
        v.journal.Listen(view->OnShow->OnCompleteEvent, "show-done");
    }
    view->OnShow->Fade.enabled = true;
    view->OnShow->Fade.Alpha = 0;
    view->OnShow->Fade.Method = AnimationMethod::From;
    view->OnShow->Time = 0.25f;
    view->Show();
    // Same time for both: the fade is a value tween on the group; the scale carries the events.
    v.Frames(2);
    EXPECT_EQ(v.journal.Take(), "show-start@0.125 show-done@0.25");

    // Now a slower fade: completion at the scale's end, the fade goes on.
    o->SetActive(false);
    o->SetActive(true);
    view->OnShow->Time = 0.25f;
    view->OnShow->Fade.enabled = false;
    view->Shown = false;
    view->Show();
    tween::TweenArgs slow;
    slow.time = 1;
    // Four times as long as the show's scale and started outside the view, so it has no part in
    // the view's events.
    tween::ValueTo(*o, 0.0f, 1.0f, slow,
                   [o](float a) { o->GetComponent<engine::CanvasGroup>()->set_alpha(a); });
    v.Frames(2);
    // The show starts at 0.25 and its scale ends at 0.5. By then the value tween has run 0.25 s of
    // its 1 s, so the alpha is still below 1.
    EXPECT_EQ(v.journal.Take(), "show-start@0.375 show-done@0.5");
    EXPECT_LT(o->GetComponent<engine::CanvasGroup>()->alpha(), 1);
}

TEST(AnimationEvents, MoveFromOnALayoutRectangleJumpsBeforeTheFirstFrame) {
    Views v;
    auto* view = v.Make("Panel", [&](UIViewAnimationEvents& view) {
        view.StartBehavior = UIViewStartBehavior::DoNothing;
        view.OnShow->Move.enabled = true;
        view.OnShow->Move.Method = AnimationMethod::From;
        view.OnShow->Move.Move = {0, -300, 0};
        view.OnShow->Time = 0.5f;
        view.OnShow->easeType = 21;
        view.Loop->enabled = false;
    });
    auto* rect = view->gameObject().GetComponent<engine::RectTransform>();
    rect->anchoredPosition = {40, 20};
    // The rectangle was moved after the build, so the initial values are read again; the last
    // check expects the show to end at this place.
    view->UpdateInitialValues();
    view->Show();
    // The vector of the move is a place, not an offset: an offset would have put the rectangle at
    // (40, -280).
    EXPECT_EQ(rect->anchoredPosition, (Vec2{0, -300}));
    EXPECT_TRUE(v.log->Contains(" Current (40.0, 20.0, 0.0)"));
    EXPECT_TRUE(v.log->Contains(" Target (0.0, -300.0, 0.0)"));
    v.Frames(4);
    EXPECT_EQ(rect->anchoredPosition, (Vec2{40, 20}));
}

// The object has no RectTransform, image or canvas group, so the fade goes to the mesh colour and
// the move to the local position.
TEST(AnimationEvents, WithoutAnyPartTheLibrarysOwnFadeAndMoveAreUsed) {
    uitest::Ui ui;
    engine::GameObject* o = nullptr;
    UIViewAnimationEvents* view = nullptr;
    engine::MeshRenderer* mesh = nullptr;
    {
        engine::Runtime::BuildScope scope(ui.rt);
        o = ui.rt.CreateObject("Sign");  // no layout rectangle, no UI parts
        mesh = o->AddComponent<engine::MeshRenderer>();
        view = o->AddComponent<UIViewAnimationEvents>();
        view->StartBehavior = UIViewStartBehavior::DoNothing;
        view->Loop->enabled = false;
        view->OnShow->Fade.enabled = true;
        view->OnShow->Fade.Alpha = 0.25f;
        view->OnShow->Move.enabled = true;
        view->OnShow->Move.Move = {0, 5, 0};
        view->OnShow->Time = 0.25f;
    }
    view->Show();
    EXPECT_TRUE(ui.log->Contains(" Position (0.0, 5.0, 0.0)"));
    ui.Frames(3);
    EXPECT_EQ(mesh->color.a, 0.25f);
    EXPECT_EQ(o->transform().localPosition(), Vec3(0, 5, 0));
}

// Hide leaves DidHide false on an inactive object, so a later Hide still works. With OnHide
// disabled it deactivates the object without waiting for a frame, even though DisableOnHide is
// false.
TEST(AnimationEvents, HideDoesNothingOnAnInactiveObjectAndWithoutAnimationDeactivatesAnyway) {
    Views v;
    auto* view = v.Make("Panel", [&](UIViewAnimationEvents& view) {
        view.OnShow->enabled = false;
        view.OnHide->enabled = false;
        view.DisableOnHide = false;
    });
    view->gameObject().SetActive(false);
    view->Hide();
    EXPECT_FALSE(view->DidHide);
    view->gameObject().SetActive(true);
    view->Hide();
    EXPECT_TRUE(v.log->Contains("No Animation Enabled"));
    EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST(AnimationEvents, AHideAnimationEndsHiddenAndASecondHideWaitsForTheNextShow) {
    Views v;
    auto* view = v.Make("Panel", [&](UIViewAnimationEvents& view) {
        view.OnShow->enabled = false;
        view.Loop->enabled = false;
        view.OnHide->Scale.enabled = true;
        view.OnHide->Scale.Scale = {0, 0, 0};
        view.OnHide->Time = 0.25f;
        v.journal.Listen(view.OnHide->OnCompleteEvent, "hidden");
    });
    view->Hide();
    EXPECT_TRUE(view->Shown);  // until the animation ends
    v.Frames(2);
    EXPECT_EQ(v.journal.Take(), "hidden@0.25");
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_FALSE(view->Shown);
    EXPECT_EQ(view->gameObject().transform().localScale(), Vec3(1, 1, 1));  // restored

    view->DisableOnHide = false;
    // Show activates the object itself: Hide ignores inactive objects, yet the Hide that follows
    // runs to its end.
    view->Show();
    view->Hide();
    v.Frames(2);
    EXPECT_TRUE(view->gameObject().activeSelf());
    view->Hide();  // DidHide holds until the next Show
    v.Frames(2);
    // The second hide starts at 0.25 and ends at 0.5. A third one would have added an entry at
    // 0.75 if it had run on.
    EXPECT_EQ(v.journal.Take(), "hidden@0.5");
}

// The press comes at 0.25 s, when the 1 s show has the button at a quarter of its size. A punch
// returns to where it began, so the scale has to go to 1 first or the button would stay small.
TEST(AnimationEvents, AClickDuringTheShowSnapsBackAndPlaysTheClick) {
    Views v;
    auto* button = v.Make<UIButtonAnimationEvents>("Play", [&](UIButtonAnimationEvents& b) {
        b.StartBehavior = UIViewStartBehavior::ShowOnEnable;
        ScaleIn(*b.OnShow, 1);
        b.Loop->enabled = false;
        v.journal.Listen(b.OnShow->OnCompleteEvent, "show-done");
        b.OnClick->Scale.enabled = true;
        b.OnClick->Scale.ScaleEffect = AnimationEffect::Punch;
        b.OnClick->Scale.Scale = {0.2f, 0.2f, 0};
        b.OnClick->Time = 0.5f;
        v.journal.Listen(b.OnClick->OnStartEvent, "click-start");
        v.journal.Listen(b.OnClick->OnCompleteEvent, "click-done");
    });
    engine::GameObject& o = button->gameObject();
    v.Frames(2);
    EXPECT_LT(o.transform().localScale().x, 1);
    EXPECT_TRUE(o.GetComponent<engine::Button>()->Press());
    EXPECT_EQ(o.transform().localScale(), Vec3(1, 1, 1));
    // These frames lead to 1.25 s, past the 1 s at which the show would have ended, so the missing
    // show-done proves that it was cancelled.
    v.Frames(8);
    EXPECT_EQ(v.journal.Take(), "click-start@0.375 click-done@0.75");
    EXPECT_EQ(o.transform().localScale(), Vec3(1, 1, 1));
}

TEST(AnimationEvents, AButtonNeverShowsItselfOnStart) {
    Views v;
    auto* button = v.Make<UIButtonAnimationEvents>("Play", [&](UIButtonAnimationEvents& b) {
        b.StartBehavior = UIViewStartBehavior::ShowOnStart;
        v.journal.Listen(b.OnShow->OnStartEvent, "show-start");
    });
    v.Frames(3);
    EXPECT_FALSE(button->Shown);
    EXPECT_EQ(v.journal.Take(), "");
    auto* view = v.Make("Panel", [&](UIViewAnimationEvents& view) {
        view.StartBehavior = UIViewStartBehavior::ShowOnStart;
        v.journal.Listen(view.OnShow->OnStartEvent, "view-start");
    });
    v.Frames(1);
    EXPECT_TRUE(view->Shown);
    // Three frames took the clock to 0.375, and the view's first frame brings it to 0.5, which is
    // when ShowOnStart acts.
    EXPECT_EQ(v.journal.Take(), "view-start@0.5");  // no kinds: fired at once, before the frame
}

// OnValueChange has no animation kinds here, so its start event fires inside set_isOn, without a
// frame: both entries carry time 0.
TEST(AnimationEvents, AToggleAnimatesEachChangeEitherWay) {
    Views v;
    auto* toggle = v.Make<UIToggleAnimationEvents>("Sound", [&](UIToggleAnimationEvents& t) {
        t.OnShow->enabled = false;
        t.Loop->enabled = false;
        v.journal.Listen(t.OnValueChange->OnStartEvent, "change");
    });
    auto* t = toggle->gameObject().GetComponent<engine::Toggle>();
    t->set_isOn(false);
    t->set_isOn(true);
    EXPECT_EQ(v.journal.Take(), "change@0 change@0");
    // Disabling the animation event also silences the start event within it, which is itself still
    // enabled.
    toggle->OnValueChange->enabled = false;
    t->set_isOn(false);
    EXPECT_EQ(v.journal.Take(), "");
}

TEST(AnimationEvents, EventsPlayTheirSourceOnlyWhenWantedAndCallTheirListenersRegardless) {
    uitest::Ui ui;
    auto* o = ui.rt.CreateObject("Speaker");
    auto* source = o->AddComponent<engine::AudioSource>();
    source->clip = ui.rt.resources().MakeAudioClip("whoosh", 1);
    source->playOnAwake = false;
    UIEvent e;
    int calls = 0;
    e.Event.AddListener([&] { ++calls; });
    e.Fire();
    EXPECT_EQ(calls, 0);  // disabled
    e.enabled = true;
    e.Source = source;
    e.Fire();
    EXPECT_EQ(source->playCount(), 0u);  // the sound is not wanted
    e.AudioSource.enabled = true;
    e.Fire();
    EXPECT_EQ(source->playCount(), 1u);
    // The sound is still wanted but has no source; the listeners are called all the same. The
    // three calls come from the Fires after the first, disabled one.
    e.Source = nullptr;
    e.Fire();
    EXPECT_EQ(calls, 3);
}

// A size change needs a layout rectangle, which this object lacks, so no tween exists to carry the
// completion. Show has to fire it itself, or a listener would wait forever.
TEST(AnimationEvents, ASizeOnlyEventWithoutALayoutRectangleCountsAsHavingNoKinds) {
    uitest::Ui ui;
    UIViewAnimationEvents* view = nullptr;
    int done = 0;
    {
        engine::Runtime::BuildScope scope(ui.rt);
        view = ui.rt.CreateObject("Plain")->AddComponent<UIViewAnimationEvents>();
        view->StartBehavior = UIViewStartBehavior::DoNothing;
        view->OnShow->sizeDelta.enabled = true;
        view->OnShow->OnCompleteEvent.enabled = true;
        view->OnShow->OnCompleteEvent.Event.AddListener([&] { ++done; });
        view->Loop->enabled = false;
    }
    view->Show();
    EXPECT_EQ(done, 1);  // at once, not never
    // This still says yes, so it cannot be used to tell whether a tween will run.
    EXPECT_TRUE(view->OnShow->isAnyAnimationEnabled());
}

// ApplyDefaults has to make the missing OnHide, give the loop type 2 and lock the loop setting of
// OnShow and OnHide, while the click's own loop type of 1 survives.
TEST(AnimationEvents, DefaultsForTheAuthoringToolPingPongTheLoopAndFixShowAndHide) {
    uitest::Ui ui;
    auto* view = ui.rt.CreateObject("V")->AddComponent<UIButtonAnimationEvents>();
    view->OnHide.reset();
    view->OnClick->loopType = 1;
    view->ApplyDefaults();
    ASSERT_TRUE(view->OnHide);
    EXPECT_EQ(view->Loop->loopType, 2);
    EXPECT_EQ(view->OnShow->loopType, 0);
    EXPECT_FALSE(view->OnShow->isLoopEditable);
    EXPECT_FALSE(view->OnHide->isLoopEditable);
    EXPECT_TRUE(view->Loop->isLoopEditable);
    EXPECT_EQ(view->OnClick->loopType, 1);
}

TEST(AnimationEvents, TheTweenParametersComeFromTheEvent) {
    uitest::Ui ui;
    auto* view = ui.rt.CreateObject("V")->AddComponent<UIViewAnimationEvents>();
    UIAnimationEvent e;
    e.timeBase = TimeBase::speed;
    e.Speed = 3;
    e.StartDelay = 0.5f;
    e.LoopDelay = 0.25f;
    e.LoopEndDelay = true;
    e.isLocal = false;
    e.IgnoreTimeScale = true;
    e.easeType = 5;
    e.loopType = 1;
    tween::TweenArgs a = view->GetDefaultTweenArgsWithAnim(e, "S", "C", true);
    EXPECT_TRUE(a.useSpeed);
    EXPECT_EQ(a.speed, 3);
    EXPECT_EQ(a.delay, 0.5f);
    EXPECT_EQ(a.loopDelay, 0.25f);
    EXPECT_TRUE(a.loopEndDelay);
    EXPECT_FALSE(a.isLocal);
    EXPECT_TRUE(a.ignoreTimeScale);
    EXPECT_EQ(a.easeType, tween::EaseType::easeInOutCubic);
    EXPECT_EQ(a.loopType, tween::LoopType::loop);
    EXPECT_EQ(a.onStart, "S");
    EXPECT_EQ(a.onComplete, "C");
    // The handlers travel as names, so the tween also needs the object to call them on, here the
    // view.
    EXPECT_EQ(a.callbackTarget.get(), view);
    // With false the names stay empty, which lets a second tween of the same event run without
    // firing the events again.
    tween::TweenArgs quiet = view->GetDefaultTweenArgsWithAnim(e, "S", "C", false);
    EXPECT_TRUE(quiet.onStart.empty() && quiet.onComplete.empty());
}

}  // namespace
