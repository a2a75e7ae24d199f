// The level-selection scene: button styles, unlocked count, and its loads.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "game/progress/selection/levelmap/LevelSelectionButton.h"
#include "game/progress/selection/levelmap/SelectionSceneButtons.h"
#include "game/progress/selection/levelmap/SelectionScreenBackHandler.h"
#include "game/shell/KELDGameplaySettings.h"

namespace {

using engine::GameObject;
using engine::Runtime;

// A style parent with `buttons` lockable level buttons.
GameObject* StyleParent(Runtime& rt, const std::string& name, int buttons) {
    auto* parent = rt.CreateObject(name);
    for (int j = 0; j < buttons; ++j) {
        auto* b = rt.CreateObject(name + std::to_string(j), &parent->transform());
        b->AddComponent<engine::Button>();
        auto* lockable = b->AddComponent<game::LevelSelectionButton>();
        // The lock is an active child at first, so a button reads as open only after the scene
        // hides this object. The numbers in the names follow level order, from 0, which is how the
        // tests look buttons up.
        lockable->Lock = rt.CreateObject(name + std::to_string(j) + "Lock", &b->transform());
    }
    return parent;
}

// Puts the scene component and all its style parents together in one BuildScope and runs no frame.
// A test can therefore still change fields or preferences between Build and the first Step, which
// is when the start-up results are checked.
engine::Ref<game::SelectionSceneButtons> Build(Runtime& rt, std::vector<int> buttonsPerStyle) {
    Runtime::BuildScope scope(rt);
    auto* s = rt.CreateObject("Selection")->AddComponent<game::SelectionSceneButtons>();
    for (size_t k = 0; k < buttonsPerStyle.size(); ++k)
        s->LevelButtonStyleParents.emplace_back(
            StyleParent(rt, "Style" + std::to_string(k) + "_", buttonsPerStyle[k]));
    return s;
}

// Open means both that the button takes clicks and that its lock object is hidden; a button with
// just one of the two counts as locked. The name must exist, since the lookup result is used
// without a null check.
bool Unlocked(Runtime& rt, const std::string& name) {
    auto* b = rt.FindAny(name);
    return b->GetComponent<engine::Button>()->interactable &&
           !b->GetComponent<game::LevelSelectionButton>()->Lock->activeSelf();
}

struct SceneTest : ::testing::Test {
    Runtime rt;
    std::shared_ptr<engine::CaptureSink> cap = std::make_shared<engine::CaptureSink>();
    SceneTest() {
        // The sink goes in before anything is built, so messages logged during start-up are
        // captured too. Both scenes are registered with empty builders because the tests check
        // which scene was entered, not its contents.
        rt.log().AddSink(cap);
        rt.prefs().SetInt("TotalLevels", 10);
        for (const char* name : {"KELDInGameLoadingAnimated", "MainMenu"})
            rt.scenes().Register(name, [](Runtime&) {});
    }
};

TEST_F(SceneTest, FreshInstallUnlocksTheFirstButtonOnlyAndStoresTheCount) {
    auto s = Build(rt, {10, 10});
    rt.Step(0.02f);
    // No count was stored beforehand, so this 1 was written by the scene itself during its first
    // frame.
    EXPECT_EQ(rt.prefs().GetInt("UnlockedLevelsCount"), 1);
    EXPECT_TRUE(cap->Contains("Getting Total Levels 10"));
    EXPECT_TRUE(rt.FindAny("Style0_")->activeSelf());
    EXPECT_FALSE(rt.FindAny("Style1_")->activeSelf());
    ASSERT_EQ(s->LevelButtons.size(), 10u);
    EXPECT_TRUE(Unlocked(rt, "Style0_0"));
    for (int j = 1; j < 10; ++j) EXPECT_FALSE(Unlocked(rt, "Style0_" + std::to_string(j))) << j;
}

TEST_F(SceneTest, StyleComesFromTheSettingsAndUnlocksTheStoredCount) {
    game::KELDGameplaySettings::Instance().ButtonsTypeInLevelSelectionIndex = 1;
    rt.prefs().SetInt("UnlockedLevelsCount", 4);
    auto s = Build(rt, {10, 10});
    s->SelectedLevelButtonStyle = 0;  // the editor value is replaced
    rt.Step(0.02f);
    EXPECT_EQ(s->SelectedLevelButtonStyle, 1);
    EXPECT_FALSE(rt.FindAny("Style0_")->activeSelf());
    EXPECT_TRUE(rt.FindAny("Style1_")->activeSelf());
    // The stored number is a count, not an index: 4 opens buttons 0 to 3 and leaves 4 to 9 locked.
    for (int j = 0; j < 10; ++j) EXPECT_EQ(Unlocked(rt, "Style1_" + std::to_string(j)), j < 4) << j;
}

TEST_F(SceneTest, StyleOutsideTheScenesStylesOrTooFewButtonsNeverIndexPastThem) {
    struct Row {
        int style;
        std::vector<int> buttons;
        const char* shown;
        size_t count;
        const char* log;
    };
    // Styles 5 and -2 lie past either end of the parents and fall back to style 0. In the last row
    // the style is valid but has 6 buttons for 10 levels, so the button list is cut to 6.
    const Row rows[] = {
        {5, {10, 10}, "Style0_", 10, "Level button style 5 is not in this scene"},
        {-2, {10}, "Style0_", 10, "Level button style -2 is not in this scene"},
        {0, {6, 10}, "Style0_", 6, "10 levels but only 6 buttons"},
    };
    for (const Row& r : rows) {
        // Every row gets its own runtime and log, so a message or preference from an earlier row
        // cannot satisfy a later check.
        Runtime local;
        auto localCap = std::make_shared<engine::CaptureSink>();
        local.log().AddSink(localCap);
        local.prefs().SetInt("TotalLevels", 10);
        local.prefs().SetInt("UnlockedLevelsCount", 2);
        game::KELDGameplaySettings::Instance().ButtonsTypeInLevelSelectionIndex = r.style;
        auto s = Build(local, r.buttons);
        local.Step(0.02f);
        EXPECT_TRUE(local.FindAny(r.shown)->activeSelf()) << r.style;
        EXPECT_EQ(s->LevelButtons.size(), r.count) << r.style;
        EXPECT_TRUE(localCap->Contains(r.log)) << r.log;
        // With 2 levels unlocked, index 1 is the last open button and index 2 the first locked
        // one, which must hold after a fallback as well.
        EXPECT_TRUE(Unlocked(local, std::string(r.shown) + "1"));
        EXPECT_FALSE(Unlocked(local, std::string(r.shown) + "2"));
    }
}

TEST_F(SceneTest, NoStyleParentsMeansTheSceneIsNotUsed) {
    auto s = Build(rt, {});
    // A null entry makes the list non-empty without giving it a usable parent, so checking the
    // size alone would not be enough.
    s->LevelButtonStyleParents.push_back(nullptr);
    rt.Step(0.02f);
    EXPECT_TRUE(s->NotUsed);
    // The fresh-install test sees this key written; here start-up has to stop before that point.
    EXPECT_FALSE(rt.prefs().HasKey("UnlockedLevelsCount"));
}

TEST_F(SceneTest, ButtonsGoThroughTheLoadingScene) {
    auto s = Build(rt, {10});
    rt.Step(0.02f);
    struct Row {
        const char* op;
        const char* target;
        const char* key;
        const char* value;
    };
    const Row rows[] = {
        {"NextButtonPressed", "Gameplay", "", ""},
        {"StoreButtonPressed", "Store", "StoreBackScene", "LevelSelection"},
        {"ProductsPurchaseButtonPressed", "ProductPurchase", "ProductBackScene", "MainMenu"},
        {"BackButtonPress", "MainMenu", "", ""},
    };
    // A locked level is refused before anything is stored or loaded.
    s->LevelDidSelected(6);
    // The call returns true although the locked level is refused, so the result does not tell
    // whether a load was started. The preferences below show that.
    ASSERT_TRUE(s->CallOperation("NextButtonPressed"));
    EXPECT_FALSE(rt.prefs().HasKey("SelectedLevel"));
    EXPECT_EQ(rt.prefs().GetString("KELDSceneToLoadName"), "");

    // A count of 7 opens indices 0 to 6. Level 6 is not picked again: the refused press kept the
    // earlier choice, and the first row now stores it.
    rt.prefs().SetInt("UnlockedLevelsCount", 7);
    for (const Row& r : rows) {
        ASSERT_TRUE(s->CallOperation(r.op)) << r.op;
        EXPECT_EQ(rt.prefs().GetString("KELDSceneToLoadName"), r.target) << r.op;
        if (*r.key) {
            EXPECT_EQ(rt.prefs().GetString(r.key), r.value) << r.op;
        }
    }
    EXPECT_EQ(rt.prefs().GetInt("SelectedLevel"), 6);
    EXPECT_EQ(rt.prefs().GetInt("SelectedState"), 6) << "the level picked is the level played";
    // No frame runs between the rows, so all four operations act on the same scene. Whatever
    // target was stored, the scene entered is the loading one.
    rt.Step(0.02f);
    EXPECT_EQ(rt.scenes().currentSceneName(), "KELDInGameLoadingAnimated");
}

TEST_F(SceneTest, BackKeyReturnsToTheMainMenuDirectly) {
    auto* back = rt.CreateObject("Back")->AddComponent<game::SelectionScreenBackHandler>();
    rt.Step(0.02f);
    EXPECT_TRUE(cap->Contains("Trying To Show AdSelectionScene"));
    // A frame without a key press must leave the scene alone, which ties the change below to the
    // escape key.
    rt.Step(0.02f);
    EXPECT_EQ(rt.scenes().currentSceneName(), "");
    (void)back;
    rt.input().KeyDown("escape");
    rt.Step(0.02f);
    EXPECT_EQ(rt.scenes().currentSceneName(), "MainMenu");
    EXPECT_TRUE(cap->Contains("selectionscene Back1 "));
    EXPECT_TRUE(cap->Contains("selectionscene Back 2"));
    // The loading scene's target is not set to the menu, which separates this route from
    // BackButtonPress, where the same destination is stored first.
    EXPECT_NE(rt.prefs().GetString("KELDSceneToLoadName"), "MainMenu");
}

}  // namespace
