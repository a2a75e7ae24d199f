#pragma once
// The start-up scene's starter when the app opens with an ad: it leaves as soon as the first
// app-open ad is shown or has failed to load, after `MaxWaitDuration` at the latest, and at once
// without network.
#include <string>

#include "engine/Runtime.h"
#include "game/shell/loading/ASyncSceneLoader.h"

namespace game {

class LoadCustomSceneOnStartWithAppOpenAdd : public engine::Component {
public:
    float MaxWaitDuration = 10;
    engine::Ref<ASyncSceneLoader> loader;
    std::string SceneName = "MainMenu";

    void Start() override;
    void LateUpdate() override;
    void LoadMainMenuScene();
    bool sceneLoadStarted() const { return isSceneLoaded; }

    const engine::OperationTable* Operations() const override;

private:
    bool isSceneLoaded = false;
    bool isAppOpenAdShown = false;
};

}  // namespace game
