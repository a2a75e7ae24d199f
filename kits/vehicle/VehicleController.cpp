#include "kits/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/Text.h"
#include "kits/vehicle/VehicleDashboard.h"

namespace kits {

namespace {
constexpr float kKmhToMs = 1.0f / 3.6f;
// Below this the truck counts as standing, so a gear change or a key reversal can take effect.
constexpr float kStandstill = 0.3f;
// The body lagging or running ahead of the arcade speed by more than this was stopped or
// thrown by something: the arcade speed follows the body.
constexpr float kContactSlip = 0.15f;
constexpr float kContactSlipShare = 0.1f;

engine::Vec3 Flat(engine::Vec3 v) {
    v.y = 0;
    return v.Normalized();
}

float Clamp(float v, float lo, float hi) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : 0;
}

// Moves `v` towards zero by `amount` without crossing it.
float TowardZero(float v, float amount) {
    if (v > 0) return std::max(0.0f, v - amount);
    return std::min(0.0f, v + amount);
}
}  // namespace

void VehicleController::SetThrottle(float value) {
    throttle_ = Clamp(value, 0, 1);
}
void VehicleController::SetBrake(float value) {
    brake_ = Clamp(value, 0, 1);
}
void VehicleController::SetSteer(float value) {
    steer_ = Clamp(value, -1, 1);
}

void VehicleController::StartStopEngine() {
    if (engineRunning) {
        // A starter that is still cranking finishes its start first.
        if (engineStarting()) return;
        engineRunning = false;
        return;
    }
    engineRunning = true;
    startTimer_ = std::max(0.0f, engineStartDuration);
}

void VehicleController::ToggleGear() {
    reverse_ = !reverse_;
}

void VehicleController::RaceDidPressed() {
    raceHeld_ = true;
}
void VehicleController::RaceDidUnPressed() {
    raceHeld_ = false;
}
void VehicleController::BrakeDidPressed() {
    brakeHeld_ = true;
}
void VehicleController::BrakeDidUnPressed() {
    brakeHeld_ = false;
}

float VehicleController::speedKmh() const {
    return std::fabs(speed_) * 3.6f;
}

bool VehicleController::IsDriven() const {
    return VehicleDashboard::DrivenVehicle() == this;
}

void VehicleController::StopAtOnce() {
    speed_ = 0;
    wheelAngle_ = 0;
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody>()) {
        rb->velocity = {};
        rb->angularVelocity = {};
    }
    for (auto& t : trailers_)
        if (auto* rb = t.get()) {
            rb->velocity = {};
            rb->angularVelocity = {};
        }
}

void VehicleController::SetSpeed(float metresPerSecond) {
    speed_ = Clamp(metresPerSecond, -maxReverseSpeed * kKmhToMs, maxForwardSpeed * kKmhToMs);
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody>())
        rb->velocity = Flat(transform().forward()) * speed_;
}

float VehicleController::bodySpeed() const {
    auto* rb = gameObject().GetComponent<engine::Rigidbody>();
    if (!rb) return speed_;
    return engine::Vec3::Dot(rb->velocity, Flat(transform().forward()));
}

void VehicleController::OnEnable() {
    trailersKnown_ = false;
}

float SpeedTakenBy(const engine::Collision& c, const engine::Rigidbody& rb) {
    // The speed the hit took: how the relative velocity changed over the step.
    engine::Vec3 otherNow{};
    if (c.collider)
        if (auto* other = c.collider->attachedRigidbody()) otherNow = other->velocity;
    engine::Vec3 change = c.relativeVelocity - (rb.velocity - otherNow);
    change.y = 0;
    return change.Length();
}

void VehicleController::OnCollisionEnter(const engine::Collision& c) {
    auto* rb = gameObject().GetComponent<engine::Rigidbody>();
    if (!rb) return;
    CountBump(SpeedTakenBy(c, *rb), c.gameObject);
}

void VehicleController::CountBump(float lost, const engine::GameObject* other) {
    if (!(lost >= bumpSpeed)) return;
    // The truck's boxes meet the wall together: one hit, one bump.
    const double now = runtime().time().time;
    if (now == lastBumpAt_) return;
    lastBumpAt_ = now;
    ++bumps_;
    lastBump_ = lost;
    engine::LogDebug(gameObject().name() + " bumped into " +
                     (other ? other->name() : std::string("?")) + " at " +
                     engine::text::FormatFixed(lost, 1) + " m/s");
    bumped_.Invoke(lost);
    if (!bumpClip_) bumpClip_ = runtime().resources().LoadAudioClip("bump");
    if (!bumpClip_) return;
    if (!bumpSource_) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->spatialBlend = 1.0f;
        bumpSource_ = source;
    }
    // Louder for a harder hit, full at 10 m/s (36 km/h).
    bumpSource_->PlayOneShot(bumpClip_, std::clamp(lost / 10.0f, 0.2f, 1.0f));
}

void VehicleController::Awake() {
    spaceKey_ = runtime().input().KeyIdOf("space");
    // Trigger zones only see bodies, so every vehicle carries one: a dynamic body that this
    // controller drives and the physics step stops against whatever is solid.
    auto* rb = gameObject().GetComponent<engine::Rigidbody>();
    if (!rb) rb = gameObject().AddComponent<engine::Rigidbody>();
    rb->isKinematic = false;
    rb->useGravity = false;
    rb->mass = mass;
    rb->drag = 0;
    // It turns about the up axis only.
    rb->constraints |= engine::kFreezeRotationX | engine::kFreezeRotationZ;
    rb->constraints &= ~static_cast<uint32_t>(engine::kFreezeRotationY);
    if (!gameObject().GetComponent<engine::Collider>()) {
        auto* box = gameObject().AddComponent<engine::BoxCollider>();
        box->size = {2.5f, 3.0f, 7.0f};
        box->center = {0, 1.5f, 0};
    }
}

void VehicleController::Update() {
    keyVertical_ = keyHorizontal_ = 0;
    keyBrake_ = false;
    if (!keyboardInput || !IsDriven()) return;
    auto& in = runtime().input();
    keyVertical_ = Clamp(in.GetAxis(engine::Axis::Vertical), -1, 1);
    keyHorizontal_ = Clamp(in.GetAxis(engine::Axis::Horizontal), -1, 1);
    keyBrake_ = in.GetKey(spaceKey_);
}

void VehicleController::FixedUpdate() {
    const float dt = runtime().time().deltaTime;
    if (!(dt > 0)) return;

    // The keyboard drives like an arcade pedal: down brakes while rolling forward and backs up
    // once standing; up does the reverse.
    float keyThrottle = 0, keyBrake = keyBrake_ ? 1.0f : 0.0f;
    if (keyVertical_ > 0) {
        if (reverse_ && speed_ > -kStandstill) reverse_ = false;
        if (!reverse_)
            keyThrottle = keyVertical_;
        else
            keyBrake = std::max(keyBrake, keyVertical_);
    } else if (keyVertical_ < 0) {
        if (!reverse_ && speed_ < kStandstill) reverse_ = true;
        if (reverse_)
            keyThrottle = -keyVertical_;
        else
            keyBrake = std::max(keyBrake, -keyVertical_);
    }

    const float throttle = std::max({throttle_, raceHeld_ ? 1.0f : 0.0f, keyThrottle});
    const float brake = std::max({brake_, brakeHeld_ ? 1.0f : 0.0f, keyBrake});
    const float steer = Clamp(steer_ + keyHorizontal_, -1, 1);

    if (startTimer_ > 0) startTimer_ = std::max(0.0f, startTimer_ - dt);
    const bool pulling = engineRunning && startTimer_ <= 0;
    throttleApplied_ = pulling ? throttle : 0.0f;
    brakeApplied_ = brake;

    auto* rb = gameObject().GetComponent<engine::Rigidbody>();
    auto& t = transform();
    const engine::Vec3 fwd = Flat(t.forward());
    const engine::Vec3 right{fwd.z, 0, -fwd.x};
    if (rb) {
        // Something stopped or threw the body since the last step: the arcade speed follows.
        const float along = engine::Vec3::Dot(rb->velocity, fwd);
        if (std::fabs(along - speed_) > kContactSlip + kContactSlipShare * std::fabs(speed_))
            speed_ = along;
    }

    const float dir = reverse_ ? -1.0f : 1.0f;
    const float boost = std::isfinite(driveBoost) ? std::max(0.0f, driveBoost) : 0.0f;
    const float forwardMax = maxForwardSpeed * (1.0f + boost);
    const float vmax = (reverse_ ? maxReverseSpeed : forwardMax) * kKmhToMs;
    float v = speed_;
    if (pulling && throttle > 0) {
        if (v * dir < -kStandstill) {
            // Still rolling the other way: the drive line brakes it first.
            v = TowardZero(v, brakeDeceleration * throttle * dt);
        } else {
            const float rate = reverse_ ? reverseAcceleration : acceleration * (1.0f + boost);
            // Power fades towards top speed, as a heavy truck's does.
            const float fade = vmax > 0 ? std::max(0.0f, 1.0f - (v * dir) / vmax) : 0.0f;
            v += dir * rate * throttle * fade * dt;
        }
    } else {
        v = TowardZero(v, rollingDeceleration * dt);
    }
    if (brake > 0) v = TowardZero(v, brakeDeceleration * brake * dt);
    v = std::clamp(v, -maxReverseSpeed * kKmhToMs, forwardMax * kKmhToMs);
    speed_ = v;

    // Wheels turn at a finite rate and less at speed, so a truck cannot flick round.
    const float fwdMax = std::max(1e-3f, maxForwardSpeed * kKmhToMs);
    const float limit = maxSteerAngle * (1.0f - 0.5f * std::min(1.0f, std::fabs(v) / fwdMax));
    wheelAngle_ =
        engine::mathf::MoveTowards(wheelAngle_, steer * limit, steerRate * maxSteerAngle * dt);
    float yawRate = 0;  // degrees per second
    if (std::fabs(v) > 1e-4f && wheelBase > 0)
        yawRate = v / wheelBase * std::tan(wheelAngle_ * engine::kDeg2Rad) * engine::kRad2Deg;

    if (!rb) {
        t.Rotate({0, yawRate * dt, 0}, true);
        t.set_position(t.position() + Flat(t.forward()) * (v * dt));
        return;
    }
    if (!trailersKnown_) {
        // The bodies hitched to this one: the drive pulls them too.
        trailersKnown_ = true;
        trailers_.clear();
        for (auto* joint : gameObject().GetComponentsInChildren<engine::HingeJoint>())
            if (joint->connectedBody.get() == rb)
                if (auto* body = joint->gameObject().GetComponent<engine::Rigidbody>())
                    trailers_.push_back(body);
    }
    float rigMass = rb->mass;
    for (auto& tr : trailers_)
        if (auto* body = tr.get(); body && body->isActiveAndEnabled()) rigMass += body->mass;
    rigMass_ = rigMass;

    // The drive: the speed the model asks for, along the heading, for the whole rig.
    const float along = engine::Vec3::Dot(rb->velocity, fwd);
    rb->AddForce(fwd * ((v - along) * rigMass), engine::ForceMode::Impulse);
    // The tyres: sideways slip is taken out up to what they grip.
    const float side = engine::Vec3::Dot(rb->velocity, right);
    const float hold = std::max(0.0f, grip) * dt;
    rb->AddForce(right * std::clamp(-side, -hold, hold), engine::ForceMode::VelocityChange);
    // The steering: the turn the wheels ask for.
    const float turn = (yawRate - rb->angularVelocity.y) * engine::kDeg2Rad;
    rb->AddTorque({0, turn, 0}, engine::ForceMode::VelocityChange);
}

void VehicleController::OnDisable() {
    raceHeld_ = brakeHeld_ = false;
    throttle_ = brake_ = steer_ = 0;
    throttleApplied_ = brakeApplied_ = 0;
    keyVertical_ = keyHorizontal_ = 0;
    keyBrake_ = false;
    StopAtOnce();
}

void VehicleController::ReportPosition() {
    const engine::Vec3 p = transform().position();
    const engine::Vec3 f = Flat(transform().forward());
    const int heading = engine::mathf::RoundToInt(std::atan2(f.x, f.z) * engine::kRad2Deg);
    engine::LogInfo(gameObject().name() + " at x " + engine::text::FormatFixed(p.x, 1) + " z " +
                    engine::text::FormatFixed(p.z, 1) + " heading " + std::to_string(heading));
}

const engine::OperationTable* VehicleController::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("ToggleGear", &VehicleController::ToggleGear)
                                  .Add("RaceDidPressed", &VehicleController::RaceDidPressed)
                                  .Add("RaceDidUnPressed", &VehicleController::RaceDidUnPressed)
                                  .Add("BrakeDidPressed", &VehicleController::BrakeDidPressed)
                                  .Add("BrakeDidUnPressed", &VehicleController::BrakeDidUnPressed)
                                  .Add("StartStopEngine", &VehicleController::StartStopEngine)
                                  .Add("ReportPosition", &VehicleController::ReportPosition);
    return &table;
}

}  // namespace kits
