#pragma once
// The parking hold every stop of a mission completes by: the vehicle stays inside the zone for
// five seconds while the mission controller's parking indicator fills. The job pickup, coupling,
// delivery, parking and fuel zones all derive from it and only differ in what completion does.
#include "engine/Look.h"
#include "engine/Runtime.h"

namespace game {

class GamePlayController;

class ParkingHold : public engine::Component {
public:
    float value = 0;           // current fill, 0 to maxValue
    bool TimeStarted = false;  // a hold is running
    float TimeValue = 0;       // seconds spent in the zone in this hold
    float maxValue = 1;        // fill at which the hold completes

    // Seconds a hold takes: the fill grows by a fifth of maxValue per second.
    static constexpr float kHoldSeconds = 5.0f;

    void Start() override;
    // Any collider counts, the vehicle's or a trailer's alike: zones never ask who entered.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

protected:
    // The controller owning the indicator this zone fills; nullptr leaves the indicator alone.
    virtual GamePlayController* HoldController() const = 0;
    // The zone's own completion. The indicator is already hidden and the hold already reset, so
    // a completion runs exactly once per hold.
    virtual void OnHoldCompleted() = 0;

    // The level being played, as the mission controller checked it; without a controller (a
    // zone tried on its own) the mission choice's checked level.
    int LevelOfMission() const;

    void ShowIndicator(bool shown) const;
    void SetIndicatorFill(float fill) const;
    void ShowFillOnZone(float fill) const;
    void ResetHold();
};

}  // namespace game
