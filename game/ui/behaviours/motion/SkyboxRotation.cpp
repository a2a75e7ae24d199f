/*
 * The angle is read from the sky once; afterwards the running sum here is written over it every
 * frame and is not wrapped at 360.
 */
#include "game/ui/behaviours/motion/SkyboxRotation.h"

namespace game {

void SkyboxRotation::Start() {
    if (auto& sky = runtime().renderSettings().skybox)
        StartingRotation = sky->GetFloat("_Rotation");
}

void SkyboxRotation::Update() {
    StartingRotation += RotationSpeed * runtime().time().deltaTime;
    if (auto& sky = runtime().renderSettings().skybox) sky->SetFloat("_Rotation", StartingRotation);
}

}  // namespace game
