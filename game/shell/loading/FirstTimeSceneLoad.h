#pragma once
// Shows an object on the first visit of its scene only, ever. The key is the scene's name, in
// the same key space as every other preference.
#include "engine/Runtime.h"

namespace game {

class FirstTimeSceneLoad : public engine::Component {
public:
    engine::Ref<engine::GameObject> OnLoad;

    void Start() override;
};

}  // namespace game
