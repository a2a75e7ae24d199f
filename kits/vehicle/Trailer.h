#pragma once
// A trailer's wheels: the body they are on rolls freely along its length and grips sideways at
// its axle, so a trailer hitched by a hinge joint follows its truck, swings out on a turn and
// straightens behind it, and is pushed round the other way when the truck backs up.
#include "engine/Runtime.h"

namespace kits {

class Trailer : public engine::Component {
public:
    // The axle, metres along the trailer's length from its centre (negative: behind it).
    float axle = -3.5f;
    float grip = 9.0f;  // m/s², the sideways pull the tyres hold

    // The turn of the trailer against its truck, degrees, positive to the right; 0 with no hitch.
    float articulation() const;
    // Solid things the trailer has run into so far (its own truck never counts: they do not
    // collide). Each one is logged, so a swept path that clips a corner shows up in a run.
    int touches() const { return touches_; }

    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    int touches_ = 0;
};

}  // namespace kits
