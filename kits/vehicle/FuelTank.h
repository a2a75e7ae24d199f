#pragma once
// The truck's tank. It burns with the distance rolled, more under throttle and more with a
// trailer on the hitch, so a long laden run needs the pump on the way. A dry tank stops the
// engine; what that means for a mission is the game's to say, through OnEmpty.
#include "engine/Event.h"
#include "engine/Runtime.h"

namespace kits {

class FuelTank : public engine::Component {
public:
    float capacity = 100.0f;    // litres
    float burnPerKm = 20.0f;    // litres per km, solo truck, coasting
    float throttleBurn = 0.5f;  // extra share of that at full throttle

    float fuel() const { return fuel_; }
    float fraction() const { return capacity > 0 ? fuel_ / capacity : 0.0f; }
    bool empty() const { return fuel_ <= 0; }
    // Clamped to the tank; a NaN empties nothing and fills nothing.
    void SetFuel(float litres);
    // Adds up to `litres` (what fits); returns what went in.
    float Refill(float litres);

    // Fired when the level is set, refilled or runs dry. The burn itself fires nothing: a
    // gauge reads fuel() as it draws, so driving costs no event a frame.
    engine::Event<>& OnChanged() { return changed_; }
    // Fired once each time the tank runs dry (at the physics step that finds it empty).
    engine::Event<>& OnEmpty() { return emptied_; }

    void FixedUpdate() override;

private:
    float fuel_ = 100.0f;
    bool dry_ = false;
    engine::Event<> changed_;
    engine::Event<> emptied_;
};

}  // namespace kits
