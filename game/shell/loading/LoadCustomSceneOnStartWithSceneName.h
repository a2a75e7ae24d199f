#pragma once
// A first scene's starter: loads a named scene in the background through its loader.
#include <string>

#include "engine/Runtime.h"
#include "game/shell/loading/ASyncSceneLoader.h"

namespace game {

class LoadCustomSceneOnStartWithSceneName : public engine::Component {
public:
    std::string SceneName = "MainMenu";
    engine::Ref<ASyncSceneLoader> Loader;

    void Start() override;
};

}  // namespace game
