#pragma once
// Turns the sky: the "_Rotation" of the scene's sky material grows by `RotationSpeed` degrees
// per second.
#include "engine/Runtime.h"

namespace game {

class SkyboxRotation : public engine::Component {
public:
    float RotationSpeed = 1;

    void Start() override;
    void Update() override;

private:
    float StartingRotation = 0;
};

}  // namespace game
