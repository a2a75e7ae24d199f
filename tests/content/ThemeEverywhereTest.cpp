// The colour theme reaches every shipped scene and the dialogues made as they open, and a theme
// written straight to the store shows on them by the next frame.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "game/ui/settings/ThemeKeys.h"
#include "tests/content/GamePlayFixture.h"

namespace {

constexpr engine::Color kMain{0.1f, 0.8f, 0.3f, 1};
constexpr engine::Color kQuiet{0.7f, 0.2f, 0.6f, 1};

// The colour a button shows at rest: its picture is white, its state colour is the theme's.
engine::Color ButtonColour(engine::Runtime& rt, const char* name) {
    engine::GameObject* o = rt.Find(name);
    EXPECT_NE(o, nullptr) << name;
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
    EXPECT_TRUE(image && image->color == engine::Color::White()) << name;
    return button ? button->normalColor : engine::Color::Clear();
}

TEST(ThemeEverywhere, ButtonsOfEverySceneAndDialogueTakeAThemeWrittenToTheStore) {
    const struct {
        const char* scene;
        const char* main;   // a main-colour button of the scene, or nullptr
        const char* quiet;  // a quiet one, or nullptr
    } cases[] = {
        {"LevelSelection", nullptr, "StoreButton"},
        {"GamePlay", "HornButton", nullptr},
        {"Store", "BuyWithCoins1", "StoreBackButton"},
        {"MainMenu", "PlayButton", nullptr},
    };
    for (const auto& c : cases) {
        engine::Runtime rt(contenttest::ShippedAssets());
        content::RegisterContent(rt);
        rt.prefs().SetInt("SelectedState", 1);
        ASSERT_TRUE(rt.scenes().LoadNow(c.scene)) << c.scene;
        for (int f = 0; f < 3; ++f) rt.Step(1.0f / 60);
        game::themekeys::Write(rt.prefs(), game::themekeys::kMain, kMain);
        game::themekeys::Write(rt.prefs(), game::themekeys::kSecondary, kQuiet);
        rt.Step(1.0f / 60);
        if (c.main) {
            EXPECT_EQ(ButtonColour(rt, c.main), kMain) << c.scene << " " << c.main;
        }
        if (c.quiet) {
            EXPECT_EQ(ButtonColour(rt, c.quiet), kQuiet) << c.scene << " " << c.quiet;
        }
        if (std::string(c.scene) == "MainMenu") {
            // A dialogue made when it opens is themed as well.
            rt.Find("MainMenuShell")->SendMessage("GameExitButtonPressed");
            rt.Step(1.0f / 60);
            rt.Step(1.0f / 60);
            EXPECT_EQ(ButtonColour(rt, "ExitYesButton"), kMain);
            EXPECT_EQ(ButtonColour(rt, "ExitNoButton"), kQuiet);
        }
    }
}

}  // namespace
