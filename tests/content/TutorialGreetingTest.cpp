// The first level's greeting speaks of a first haul only to a player who has not finished it.
#include <gtest/gtest.h>

#include "content/scenes/gameplay/GamePlayBuilder.h"
#include "game/progress/career/Career.h"
#include "tests/content/GamePlayFixture.h"

namespace {

// Builds the gameplay scene in a runtime of its own and returns the text of its welcome hint. The
// two fallback strings equal neither expected greeting, so a failed comparison tells whether the
// hint or its Text child was not found.
std::string Greeting(bool finishedBefore) {
    engine::Runtime rt(contenttest::ShippedAssets());
    rt.prefs().SetInt("SelectedState", 0);
    // Recorded before the scene is built, so the finish is already known when the greeting is
    // chosen.
    if (finishedBefore) game::Career::Instance().RecordMission(0, 95, 200, true);
    rt.scenes().Register("GamePlay",
                         [](engine::Runtime& r) { content::BuildGamePlayFromLevels(r); });
    rt.scenes().LoadNow("GamePlay");
    rt.Step(1.0f / 60);
    engine::GameObject* hint = rt.FindAny("HintWelcome");
    if (!hint) return "no greeting";
    engine::Transform* text = hint->transform().Find("Text");
    return text ? text->gameObject().GetComponent<engine::Text>()->text : "no text";
}

TEST(TutorialGreeting, AFirstHaulOnlyTheFirstTime) {
    EXPECT_EQ(Greeting(false), "Welcome, driver! This is your first haul.");
    EXPECT_EQ(Greeting(true), "Welcome back, driver! A quick run through the controls.");
}

}  // namespace
