#include "content/Scenes.h"

#include <functional>
#include <string>
#include "content/scenes/ads/AdScenes.h"
#include "content/scenes/gameplay/screens/GameplayScreens.h"
#include "content/scenes/shell/ShellScreens.h"
#include "content/scenes/store/StoreContent.h"
#include "content/scenes/tools/Tools.h"
#include "content/ui/Styling.h"
#include "game/gameplay/replays/MissionReplays.h"

namespace content {

const char* FirstSceneName() {
    return "Startup";
}

void RegisterContent(engine::Runtime& rt) {
    game::MissionReplays::Instance().Install(rt, 0);
    auto& s = rt.scenes();
    // Every shipped scene is themed, clicks and carries its styles, with its saved style pass.
    auto dressed = [](const std::string& name, std::function<void(engine::Runtime&)> build) {
        return [name, build](engine::Runtime& r) {
            build(r);
            ui::DressScene(r, name);
        };
    };
    s.Register(FirstSceneName(), dressed(FirstSceneName(), BuildStartupScene));
    s.Register("KELDInGameLoadingAnimated",
               dressed("KELDInGameLoadingAnimated", BuildLoadingScene));
    s.Register("KELDInGameLoadingAnimated_Racing_01",
               dressed("KELDInGameLoadingAnimated_Racing_01", BuildRacingLoadingScene));
    s.Register("MainMenu", dressed("MainMenu", BuildMainMenuScene));
    s.Register("LevelSelection", dressed("LevelSelection", BuildLevelSelectionScene));
    s.Register("GamePlay", dressed("GamePlay", [](engine::Runtime& r) {
                   BuildGamePlayScene(r);
                   AddGameplayScreens(r);
               }));
    s.Register("Store", dressed("Store", [](engine::Runtime& r) {
                   BuildStoreScene(r);
                   AddBackKey(r, "StoreBackScene");
               }));
    s.Register("ProductPurchase", dressed("ProductPurchase", [](engine::Runtime& r) {
                   BuildProductPurchaseScene(r);
                   AddBackKey(r, "ProductBackScene");
               }));
    // The scene-name table writes "Gameplay" while the mission code loads "GamePlay"; both
    // mean the one gameplay scene, so neither path can strand the player on a loading screen.
    s.RegisterAlias("Gameplay", "GamePlay");
    RegisterGameplayTestScenes(rt);
    s.Register("AdsTestScene", BuildAdsTestScene);
    s.Register("IconBrowser", BuildIconBrowserScene);
}

}  // namespace content
