#include "kits/vehicle/OnScreenSteering.h"

#include <algorithm>
#include <cmath>

#include "engine/SafeRefs.h"
#include "kits/vehicle/VehicleDashboard.h"

namespace kits {

void OnScreenSteering::GrabWheel() {
    wheelHeld_ = true;
}

void OnScreenSteering::TurnWheel(float delta) {
    if (!std::isfinite(delta)) return;
    wheelHeld_ = true;
    wheelTurn_ = std::clamp(wheelTurn_ + delta, -1.0f, 1.0f);
}

void OnScreenSteering::ReleaseWheel() {
    wheelHeld_ = false;
    wheelFinger_ = -1;
}

void OnScreenSteering::PressLeft() {
    leftHeld_ = true;
}
void OnScreenSteering::ReleaseLeft() {
    leftHeld_ = false;
}
void OnScreenSteering::PressRight() {
    rightHeld_ = true;
}
void OnScreenSteering::ReleaseRight() {
    rightHeld_ = false;
}

float OnScreenSteering::steering() const {
    if (VehicleSettings::useSteeringWheel()) return wheelTurn_;
    return (rightHeld_ ? 1.0f : 0.0f) - (leftHeld_ ? 1.0f : 0.0f);
}

void OnScreenSteering::Update() {
    const bool wheelMode = VehicleSettings::useSteeringWheel();
    engine::SetActive(wheel, wheelMode);
    engine::SetActive(arrows, !wheelMode);
    if (!wheelMode) {
        // Held arrows belong to the mode they were pressed in.
        wheelHeld_ = false;
        wheelTurn_ = 0;
    } else {
        leftHeld_ = rightHeld_ = false;
        // A mouse or a finger holding the wheel turns it as it moves sideways: half the wheel's
        // width is full lock. On a touch screen the finger that took hold of the wheel turns it,
        // even while another finger (a thumb on a pedal) is the one the mouse's path follows.
        auto& in = runtime().input();
        auto* rim = wheelPicture.get();
        const float halfWidth = rim ? rim->sizeDelta.x / 2 : 0.0f;
        if (!wheelHeld_ || !(halfWidth > 0)) {
            wheelFinger_ = -1;
        } else if (in.touchCount() > 0) {
            if (wheelFinger_ < 0) {
                const engine::Rect r = rim->ScreenRect();
                for (const engine::Touch& t : in.touches())
                    if (wheelFinger_ < 0 && r.Contains(t.position)) wheelFinger_ = t.fingerId;
            }
            for (const engine::Touch& t : in.touches())
                if (t.fingerId == wheelFinger_) {
                    TurnWheel(t.deltaPosition.x / halfWidth);
                    if (t.phase == engine::TouchPhase::Ended) wheelFinger_ = -1;
                }
        } else if (in.GetMouseButton(0)) {
            TurnWheel(in.GetAxis(engine::Axis::MouseX) * 10 / halfWidth);  // axis: pixels / 10
        }
        if (!wheelHeld_ && wheelTurn_ != 0) {
            const float back = wheelReturnRate * runtime().time().unscaledDeltaTime;
            wheelTurn_ =
                std::abs(wheelTurn_) <= back ? 0.0f : wheelTurn_ - std::copysign(back, wheelTurn_);
        }
    }
    if (auto* picture = wheelPicture.get())
        picture->transform().set_localEulerAngles({0, 0, -wheelTurn_ * wheelLockDegrees});
    Apply(steering());
}

void OnScreenSteering::OnDisable() {
    wheelHeld_ = leftHeld_ = rightHeld_ = false;
    wheelTurn_ = 0;
    Apply(0);
}

void OnScreenSteering::Apply(float steer) {
    // Nothing is written while the controls are idle, so the autopilot or a script that steers
    // the vehicle itself is left alone.
    if (steer == 0 && written_ == 0) return;
    if (auto* vehicle = VehicleDashboard::DrivenVehicle()) vehicle->SetSteer(steer);
    written_ = steer;
}

const engine::OperationTable* OnScreenSteering::Operations() const {
    using C = OnScreenSteering;
    static const auto table = engine::OperationTable()
                                  .Add("GrabWheel", &C::GrabWheel)
                                  .Add("TurnWheel", &C::TurnWheel)
                                  .Add("ReleaseWheel", &C::ReleaseWheel)
                                  .Add("PressLeft", &C::PressLeft)
                                  .Add("ReleaseLeft", &C::ReleaseLeft)
                                  .Add("PressRight", &C::PressRight)
                                  .Add("ReleaseRight", &C::ReleaseRight);
    return &table;
}

}  // namespace kits
