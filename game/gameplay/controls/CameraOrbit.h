#pragma once
// A free orbit camera around a target: drag to look around, scroll to zoom, and it swings back
// behind the target once the player drives.
#include "engine/Runtime.h"

namespace game {

class CameraOrbit : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float targetHeight = 1.7f;
    float distance = 10;
    float maxDistance = 20;
    float minDistance = 0.6f;
    float xSpeed = 200;
    float ySpeed = 200;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    int zoomRate = 40;
    float rotationDampening = 3;
    float zoomDampening = 5;

    float xDeg = 0;
    float yDeg = 0;
    float currentDistance = 0;
    float desiredDistance = 0;
    float correctedDistance = 0;

    void Start() override;
    void LateUpdate() override;

    // Pitch wrapped once into [-360, 360] and clamped to the limits.
    static float ClampAngle(float angle, float min, float max);
};

}  // namespace game
