#pragma once
// A gentle pulse of an object's scale, to draw the eye to today's reward.
#include "engine/Runtime.h"

namespace game {

class ScaleUpDown : public engine::Component {
public:
    float length = 0.1f;
    float scalingSpeed = 0.1f;
    float targetScale = 1;

    void Update() override;

private:
    float scalingTime = 0;
};

}  // namespace game
