#pragma once
// Drag-to-look for free views: turns its object about the vertical axis, tilts it, or both.
#include "engine/Runtime.h"

namespace game {

class MouseLook2 : public engine::Component {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 5;
    float sensitivityY = 5;
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;
    float rotationY = 0;

    void Start() override;
    void Update() override;
};

}  // namespace game
