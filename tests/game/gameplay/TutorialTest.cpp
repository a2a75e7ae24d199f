// The driving tutorial: steps advance only on reports of the current step, the last step's
// report ends it from anywhere, delays, and steps without a control or follow-up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Runtime.h"
#include "game/gameplay/tutorial/TutorialCompleteTests.h"
#include "game/gameplay/tutorial/TutorialManager.h"

namespace {

// Five steps: hint i, control i and follow-up i, except step 2 which has neither a control nor
// a follow-up. Step 1 waits 2 s, the others 0.5 s.
struct Tutorial {
    engine::Runtime rt;
    game::TutorialManager* manager = nullptr;
    game::TutorialCompleteTests* controls = nullptr;
    engine::GameObject* ui = nullptr;
    std::vector<engine::GameObject*> hints, taught, followUps;

    Tutorial() {
        engine::Runtime::BuildScope build(rt);
        ui = rt.CreateObject("TutorialUI");
        ui->SetActive(false);
        auto* o = rt.CreateObject("Tutorial");
        manager = o->AddComponent<game::TutorialManager>();
        controls = o->AddComponent<game::TutorialCompleteTests>();
        controls->Manager = manager;
        manager->TutorialUIParent = ui;
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i);
            game::TutorialHelp step;
            hints.push_back(rt.CreateObject("Hint" + n, &ui->transform()));
            step.HelpGO = hints.back();
            if (i != 2) {
                taught.push_back(rt.CreateObject("Control" + n));
                followUps.push_back(rt.CreateObject("Done" + n));
                step.ControlGO = taught.back();
                step.GoOnCompletion = followUps.back();
            } else {
                taught.push_back(nullptr);
                followUps.push_back(nullptr);
            }
            step.Delay = i == 1 ? 2.0f : 0.5f;
            manager->Tutorial.push_back(step);
        }
    }
    void Seconds(float s) { rt.Run(s, 50); }
    bool Shown(engine::GameObject* o) const { return o && o->activeSelf(); }
};

TEST(Tutorial, StepsMoveOnlyOnReportsOfTheCurrentStepAfterTheirDelays) {
    Tutorial t;
    t.Seconds(0.02f);
    EXPECT_TRUE(t.ui->activeSelf());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(t.Shown(t.hints[static_cast<size_t>(i)])) << i;
        EXPECT_FALSE(t.Shown(t.taught[static_cast<size_t>(i)])) << i;
        EXPECT_FALSE(t.Shown(t.followUps[static_cast<size_t>(i)])) << i;
    }
    t.Seconds(0.54f);
    EXPECT_TRUE(t.Shown(t.hints[0]));
    EXPECT_TRUE(t.Shown(t.taught[0]));

    t.manager->TutorialHelpDidCompleted(0);
    EXPECT_FALSE(t.Shown(t.hints[0]));
    EXPECT_TRUE(t.Shown(t.followUps[0]));
    EXPECT_EQ(t.manager->CurrentHelpToShowShownIndex, 1);
    t.Seconds(1.9f);
    EXPECT_FALSE(t.Shown(t.hints[1]));
    t.Seconds(0.2f);
    EXPECT_TRUE(t.Shown(t.hints[1]));
    EXPECT_TRUE(t.Shown(t.taught[1]));

    // Brake (step 3) while step 1 is shown: nothing moves.
    t.controls->BrakePressed();
    t.Seconds(1);
    EXPECT_EQ(t.manager->CurrentHelpToShowShownIndex, 1);
    EXPECT_TRUE(t.Shown(t.hints[1]));
    EXPECT_FALSE(t.Shown(t.hints[3]));
    EXPECT_FALSE(t.Shown(t.followUps[3]));

    t.controls->DriveCarPressed();
    t.Seconds(0.6f);
    EXPECT_TRUE(t.Shown(t.hints[2]));  // a step with no control of its own
    t.controls->RacePressed();
    EXPECT_FALSE(t.Shown(t.hints[2]));
    EXPECT_EQ(t.manager->CurrentHelpToShowShownIndex, 3);
}

TEST(Tutorial, TheLastStepsReportEndsItFromAnyStepAndLaterReportsAreIgnored) {
    Tutorial t;
    game::TutorialCompleteTests* stray = nullptr;
    {
        engine::Runtime::BuildScope build(t.rt);
        stray = t.rt.CreateObject("Stray")->AddComponent<game::TutorialCompleteTests>();
        stray->Manager = t.manager;
    }
    t.Seconds(0.6f);
    t.manager->TutorialHelpDidCompleted(0);  // step 1 now waits its 2 s
    t.controls->ControlCarPressed();         // step 4 while step 1 is pending
    for (auto* control : t.taught) {
        if (control) {
            EXPECT_TRUE(control->activeSelf()) << control->name();
        }
    }
    // Until the frame ends the manager is still there; a report now belongs to a finished
    // tutorial.
    t.manager->TutorialHelpDidCompleted(1);
    t.Seconds(0.02f);
    EXPECT_EQ(t.rt.FindAny("TutorialUI"), nullptr);
    auto* holder = t.rt.FindAny("Tutorial");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetComponent<game::TutorialManager>(), nullptr);
    EXPECT_EQ(holder->GetComponent<game::TutorialCompleteTests>(), nullptr);

    // A control wired from elsewhere now reports to a manager that is gone.
    stray->ControlCarPressed();
    stray->DriveCarPressed();

    // The pending hint of step 1 never comes.
    t.Seconds(3);
    EXPECT_EQ(t.rt.FindAny("Hint1"), nullptr);
    EXPECT_FALSE(t.Shown(t.followUps[1]));
}

}  // namespace
