#pragma once
// The on-screen steering of the driven vehicle, in the two modes the steering switch chooses
// between: a wheel the player turns by dragging it, or left and right arrow buttons held down.
// Only the control of the current mode is shown. The keyboard steers in both modes: this adds
// to the keys, it never replaces them.
#include "engine/Runtime.h"

namespace kits {

class OnScreenSteering : public engine::Component {
public:
    engine::Ref<engine::GameObject> wheel;   // shown in wheel mode
    engine::Ref<engine::GameObject> arrows;  // shown in arrow mode
    // The wheel's picture, turned to show the lock (degrees at full lock).
    engine::Ref<engine::RectTransform> wheelPicture;
    float wheelLockDegrees = 120.0f;
    // A released wheel comes back to the centre at this many full locks per second.
    float wheelReturnRate = 2.5f;

    // The wheel: grabbed, turned by `delta` of its range (-1..1: half its width is full lock),
    // let go.
    void GrabWheel();
    void TurnWheel(float delta);
    void ReleaseWheel();
    // The arrows, held while pressed.
    void PressLeft();
    void ReleaseLeft();
    void PressRight();
    void ReleaseRight();

    // The steering the controls give now, -1 (left) to 1 (right).
    float steering() const;
    float wheelTurn() const { return wheelTurn_; }

    void Update() override;
    void OnDisable() override;

    const engine::OperationTable* Operations() const override;

private:
    void Apply(float steer);
    float wheelTurn_ = 0;
    bool wheelHeld_ = false, leftHeld_ = false, rightHeld_ = false;
    int wheelFinger_ = -1;  // the touch turning the wheel, when a finger holds it
    float written_ = 0;     // what this last gave the vehicle, so a let-go is written once as 0
};

}  // namespace kits
