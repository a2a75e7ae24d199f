#pragma once
// The menus' fade overlay: each time it is shown it starts black and fades away, then hides
// itself, so a panel change reads as a quick dip to black.
#include "engine/Runtime.h"

namespace content {

class BlackOutFlash : public engine::Component {
public:
    float duration = 0.3f;  // seconds of real time

    void OnEnable() override;
    void Update() override;
};

}  // namespace content
