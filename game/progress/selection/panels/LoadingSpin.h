#pragma once
// The spinner between the menu and a mission: once shown, it loads the gameplay scene after a
// second.
#include "engine/Runtime.h"

namespace game {

class LoadingSpin : public engine::Component {
public:
    engine::Vec3 rotationDirection{0, 0, -1};

    void Start() override;

private:
    engine::Routine LoadGamePlay();
};

}  // namespace game
