#pragma once
// The loading scene's starter: hands the stored scene name to the scene's background loader.
#include "engine/Runtime.h"
#include "game/shell/loading/ASyncSceneLoader.h"

namespace game {

class LoadCustomSceneOnStart : public engine::Component {
public:
    engine::Ref<ASyncSceneLoader> Loader;  // found when created

    void Awake() override;
};

}  // namespace game
