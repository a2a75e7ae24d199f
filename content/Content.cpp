#include "content/Scenes.h"
#include "content/scenes/tools/Tools.h"

namespace content {

const char* FirstSceneName() {
    return "Startup";
}

void RegisterContent(engine::Runtime& rt) {
    auto& s = rt.scenes();
    s.Register(FirstSceneName(), BuildStartupScene);
    s.Register("KELDInGameLoadingAnimated", BuildLoadingScene);
    s.Register("KELDInGameLoadingAnimated_Racing_01", BuildRacingLoadingScene);
    s.Register("MainMenu", BuildMainMenuScene);
    s.Register("LevelSelection", BuildLevelSelectionScene);
    s.Register("GamePlay", BuildGamePlayScene);
    // The scene-name table writes "Gameplay" while the mission code loads "GamePlay"; both
    // mean the one gameplay scene, so neither path can strand the player on a loading screen.
    s.RegisterAlias("Gameplay", "GamePlay");
    RegisterGameplayTestScenes(rt);
    s.Register("IconBrowser", BuildIconBrowserScene);
}

}  // namespace content
