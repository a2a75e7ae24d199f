#pragma once
// Lets touches through the parts of its image's sprite that are less than half opaque, for
// buttons of irregular shape.
#include "engine/Runtime.h"

namespace game {

class ImageAlphaHitThreshold : public engine::Component {
public:
    void Start() override;

private:
    engine::Ref<engine::Image> theButton;
};

}  // namespace game
