#pragma once
// The placement of a control's layout rectangle. Every sync flag starts false: a new record
// changes nothing until the author ticks them.
#include <string>

#include "engine/Math.h"
#include "game/ui/style/components/KELDUIStyleComponent.h"

namespace game {

class KELDUIStyleComponentRectTransform : public KELDUIStyleComponent {
public:
    explicit KELDUIStyleComponentRectTransform(std::string name = "New Style");

    engine::Vec3 localPosition{0, 0, 0};
    bool localPosition_sync = false;
    engine::Vec2 size{160, 40};
    bool size_sync = false;
    engine::Vec2 pivot{0.5f, 0.5f};
    bool pivot_sync = false;
    engine::Vec3 localRotation{0, 0, 0};  // Euler angles in degrees
    bool localRotation_sync = false;
    engine::Vec3 localScale{1, 1, 1};
    bool localScale_sync = false;
};

}  // namespace game
