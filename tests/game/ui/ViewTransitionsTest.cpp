// Panels of views shown and hidden together, and the timed transitions between two panels,
// with what their listeners see.
#include <gtest/gtest.h>

#include "game/ui/animation/views/UIViewAnimationEventsTransitionManager.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace game;

// Builds panels of two views and a transition between them, then steps frames of 1/8 s and checks
// when the panels switch and when the listeners run. The four listeners append to seen, each with
// the active state of both panels at that moment, which reveals whether a switch came before or
// after its event. Panels come first, then the starting state is set with Show or SetActive, and
// only then does a test call Forward or Backward. Times are chosen as whole frames: 0.25 s is two
// and 0.5 s is four.
struct Panels : uitest::Ui {
    std::vector<std::string> seen;
    // A panel object with a manager and two views, each hiding over a quarter second.
    UIViewAnimationEventsManager* Panel(const std::string& name) {
        // The scope stays open until the return, so the views get their settings, StartBehavior
        // included, before it closes.
        engine::Runtime::BuildScope scope(rt);
        engine::GameObject* panel = Control(name);
        auto* m = panel->AddComponent<UIViewAnimationEventsManager>();
        for (const char* part : {"Title", "Buttons"}) {
            auto* v = Control(name + part, panel)->AddComponent<UIViewAnimationEvents>();
            v->StartBehavior = UIViewStartBehavior::DoNothing;
            // With the show animation off, a view counts as shown at once, which the tests rely on
            // when they read "SS" without stepping a frame. Hiding alone takes time, two frames.
            v->OnShow->enabled = false;
            v->Loop->enabled = false;
            v->OnHide->Scale.enabled = true;
            v->OnHide->Time = 0.25f;
            m->Events.emplace_back(v);
        }
        return m;
    }
    // One character per view in the order of Events: "S-" would mean that the title is shown and
    // the buttons are not.
    std::string Views(UIViewAnimationEventsManager* m) {
        std::string out;
        for (auto& e : m->Events) out += e->Shown ? "S" : "-";
        return out;
    }
    // The second panel may be null, but the first may not: the listeners read through it without a
    // check.
    UIViewAnimationEventsTransitionManager* Transition(UIViewAnimationEventsManager* one,
                                                       UIViewAnimationEventsManager* two) {
        auto* t =
            rt.CreateObject("Transition")->AddComponent<UIViewAnimationEventsTransitionManager>();
        t->View1 = one;
        t->View2 = two;
        t->View1HideDuration = 0.25f;
        t->View2ShowDuration = 0.5f;
        t->View2HideDuration = 0.25f;
        t->View1ShowDuration = 0.5f;
        // Makes one listener per label. The pointers are captured by value but the active states
        // are read when the event fires, and a null second panel is written as "off".
        auto note = [this, one, two](const char* what) {
            return [this, one, two, what] {
                seen.push_back(std::string(what) + " one " +
                               (one->gameObject().activeSelf() ? "on" : "off") + " two " +
                               (two && two->gameObject().activeSelf() ? "on" : "off"));
            };
        };
        t->ForwardOnHideEvent.AddListener(note("forward-hide"));
        t->ForwardOnShowEvent.AddListener(note("forward-show"));
        t->BackwardOnHideEvent.AddListener(note("backward-hide"));
        t->BackwardOnShowEvent.AddListener(note("backward-show"));
        return t;
    }
};

TEST(ViewTransitions, ToggleShowsAHiddenPanelAndAnimatesAShownOneOut) {
    Panels p;
    auto* m = p.Panel("Menu");
    m->ToggleHideShow();
    EXPECT_TRUE(m->shown);
    EXPECT_EQ(p.Views(m), "SS");
    m->ToggleHideShow();  // hide, then a show that the hiding views ignore
    EXPECT_TRUE(m->shown);
    // Three frames are 0.375 s, past the 0.25 s that hiding takes.
    p.Frames(3);
    EXPECT_EQ(p.Views(m), "--");
    for (auto& e : m->Events) EXPECT_FALSE(e->gameObject().activeSelf());
}

TEST(ViewTransitions, ForwardHidesTheFirstPanelThenSwitchesAndShowsTheSecond) {
    Panels p;
    auto* one = p.Panel("One");
    auto* two = p.Panel("Two");
    two->gameObject().SetActive(false);
    one->Show();
    auto* t = p.Transition(one, two);
    t->Forward();
    // After 0.125 s of the 0.25 s hide time no event may have fired.
    p.Frames(1);
    EXPECT_TRUE(p.seen.empty());
    p.Frames(1);  // the first panel's hide time passed: its listener still sees it active
    EXPECT_EQ(p.seen, std::vector<std::string>{"forward-hide one on two off"});
    // The event has just reported this panel as on, so the switch follows the event within the
    // same frame.
    EXPECT_FALSE(one->gameObject().activeSelf());
    EXPECT_TRUE(two->gameObject().activeSelf());
    EXPECT_EQ(p.Views(two), "SS");
    // The show time of 0.5 s counts from the switch: frame six overall.
    p.Frames(4);
    EXPECT_EQ(p.seen.back(), "forward-show one off two on");
}

TEST(ViewTransitions, BackwardSwitchesBeforeItsHideEvent) {
    Panels p;
    auto* one = p.Panel("One");
    auto* two = p.Panel("Two");
    one->gameObject().SetActive(false);
    two->Show();
    auto* t = p.Transition(one, two);
    t->Backward();
    p.Frames(2);
    // The opposite order to Forward: the listener already sees the first panel on and the second
    // off.
    EXPECT_EQ(p.seen, std::vector<std::string>{"backward-hide one on two off"});
    EXPECT_EQ(p.Views(one), "SS");
    p.Frames(4);
    EXPECT_EQ(p.seen.back(), "backward-show one on two off");
}

TEST(ViewTransitions, ForwardWithoutASecondPanelStillSwitchesTheFirstOffAndFiresBoth) {
    Panels p;
    auto* one = p.Panel("One");
    one->Show();
    auto* t = p.Transition(one, nullptr);
    t->Forward();
    // Both waits still run, two frames and then four, although there is no second panel to show.
    p.Frames(6);
    EXPECT_EQ(p.seen, (std::vector<std::string>{"forward-hide one on two off",
                                                "forward-show one off two off"}));
    EXPECT_FALSE(one->gameObject().activeSelf());
}

TEST(ViewTransitions, BackwardWithoutAFirstPanelSkipsItsSteps) {
    Panels p;
    auto* two = p.Panel("Two");
    two->Show();
    // Built by hand because Transition needs a first panel. The durations keep their defaults, and
    // both events must have fired within two frames.
    auto* t = p.rt.CreateObject("T")->AddComponent<UIViewAnimationEventsTransitionManager>();
    t->View2 = two;
    int fired = 0;
    t->BackwardOnHideEvent.AddListener([&] { ++fired; });
    t->BackwardOnShowEvent.AddListener([&] { ++fired; });
    t->Backward();
    p.Frames(2);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(two->gameObject().activeSelf());
}

TEST(ViewTransitions, TwoForwardsInARowRunSideBySide) {
    Panels p;
    auto* one = p.Panel("One");
    auto* two = p.Panel("Two");
    one->Show();
    auto* t = p.Transition(one, two);
    t->Forward();
    p.Frames(1);
    // The second call neither cancels nor restarts the first. Counted from the first call, the
    // hide events fall on frames 2 and 3 and the show events on 6 and 7, hence the paired order
    // below.
    t->Forward();
    p.Frames(8);
    std::vector<std::string> kinds;
    // Cuts each entry at its first space, so "forward-hide one on two off" becomes "forward-hide"
    // and the panel states play no part.
    for (auto& s : p.seen) kinds.push_back(s.substr(0, s.find(' ')));
    EXPECT_EQ(kinds, (std::vector<std::string>{"forward-hide", "forward-hide", "forward-show",
                                               "forward-show"}));
}

TEST(ViewTransitions, TheWaitsAreGameTime) {
    Panels p;
    auto* one = p.Panel("One");
    auto* two = p.Panel("Two");
    one->Show();
    auto* t = p.Transition(one, two);
    p.rt.time().timeScale = 0;
    t->Forward();
    // Ten frames are 1.25 s unscaled, longer than the whole transition, yet no scaled time passes.
    p.Frames(10);
    EXPECT_TRUE(p.seen.empty());
    p.rt.time().timeScale = 1;
    // The hide wait begins from nothing and ends after two frames; the show event would need four
    // more.
    p.Frames(2);
    EXPECT_EQ(p.seen.size(), 1u);
}

}  // namespace
