#include "content/Scenes.h"
#include "content/scenes/ads/AdScenes.h"
#include "content/scenes/gameplay/GameplayScreens.h"
#include "content/scenes/shell/ShellScreens.h"
#include "content/scenes/store/StoreContent.h"
#include "content/scenes/tools/Tools.h"
#include "game/gameplay/replays/MissionReplays.h"

namespace content {

const char* FirstSceneName() {
    return "Startup";
}

void RegisterContent(engine::Runtime& rt) {
    game::MissionReplays::Instance().Install(rt, 0);
    auto& s = rt.scenes();
    s.Register(FirstSceneName(), BuildStartupScene);
    s.Register("KELDInGameLoadingAnimated", BuildLoadingScene);
    s.Register("KELDInGameLoadingAnimated_Racing_01", BuildRacingLoadingScene);
    s.Register("MainMenu", BuildMainMenuScene);
    s.Register("LevelSelection", BuildLevelSelectionScene);
    s.Register("GamePlay", [](engine::Runtime& r) {
        BuildGamePlayScene(r);
        AddGameplayScreens(r);
    });
    s.Register("Store", [](engine::Runtime& r) {
        BuildStoreScene(r);
        AddBackKey(r, "StoreBackScene");
    });
    s.Register("ProductPurchase", [](engine::Runtime& r) {
        BuildProductPurchaseScene(r);
        AddBackKey(r, "ProductBackScene");
    });
    // The scene-name table writes "Gameplay" while the mission code loads "GamePlay"; both
    // mean the one gameplay scene, so neither path can strand the player on a loading screen.
    s.RegisterAlias("Gameplay", "GamePlay");
    RegisterGameplayTestScenes(rt);
    s.Register("AdsTestScene", BuildAdsTestScene);
    s.Register("IconBrowser", BuildIconBrowserScene);
}

}  // namespace content
