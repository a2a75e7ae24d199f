#pragma once
// The arcade truck model. It integrates at the physics step, so a run at a given frame rate
// always drives the same way. Players drive it through the keyboard when it is the driven
// vehicle, and the on-screen buttons reach it by the named messages of its Operations().
//
// The truck is a dynamic body: the arcade model says how fast it should go and how fast it
// turns, and it gets there through impulses on the body, so walls, barriers and parked rigs
// stop it. Its tyres grip sideways up to `grip`: thrown into a bend too fast, it slides. A hit
// that takes speed off it is a bump: counted, and played as a sound.
#include <memory>
#include <vector>

#include "engine/Runtime.h"

namespace kits {

// The speed a collision took off a body, m/s on the ground plane.
float SpeedTakenBy(const engine::Collision& c, const engine::Rigidbody& rb);

class VehicleController : public engine::Component {
public:
    // Tuning, set per vehicle. Speeds in km/h, rates in m/s per second.
    float maxForwardSpeed = 70.0f;
    float maxReverseSpeed = 14.0f;
    float acceleration = 2.2f;  // a loaded truck gathers speed slowly
    float reverseAcceleration = 1.5f;
    float brakeDeceleration = 7.0f;
    float rollingDeceleration = 0.6f;  // coasting with no throttle
    float maxSteerAngle = 35.0f;       // front wheels, degrees
    float wheelBase = 4.5f;            // metres between the axles
    float steerRate = 2.5f;            // how fast the wheels follow the input, per second
    float engineStartDuration = 1.2f;  // seconds of cranking before the engine pulls
    float mass = 8000.0f;              // kg, the body's mass
    float grip = 8.0f;                 // m/s², the sideways pull the tyres hold
    float bumpSpeed = 1.0f;            // m/s of speed lost in a hit that counts as a bump
    // Reads arrows/WASD and space while this is the driven vehicle.
    bool keyboardInput = true;

    // The engine-running flag. A stopped engine gives no power; brakes and steering still work.
    bool engineRunning = true;
    // Extra share of drive and forward top speed (a nitro shot sets it while it burns).
    float driveBoost = 0.0f;

    // Inputs, -1..1 (throttle and brake 0..1). Buttons and the autopilot write these.
    void SetThrottle(float value);
    void SetBrake(float value);
    void SetSteer(float value);
    float throttleInput() const { return throttle_; }
    float brakeInput() const { return brake_; }
    float steerInput() const { return steer_; }
    // What the last physics step drove with, from every input together (keys, pedals, setters):
    // the engine note follows these. Throttle is 0 while the engine does not pull.
    float throttleApplied() const { return throttleApplied_; }
    float brakeApplied() const { return brakeApplied_; }

    // Start-or-stop toggle: stops a running engine unless it is still starting; starts a
    // stopped one (running at once, pulling after engineStartDuration).
    void StartStopEngine();
    bool engineStarting() const { return startTimer_ > 0; }

    // Gear: forward or reverse. Changing gear while rolling is allowed; the truck brakes to a
    // stop first and then drives the other way.
    void ToggleGear();
    void SetReverse(bool reverse) { reverse_ = reverse; }
    bool reverse() const { return reverse_; }

    // Logs where the vehicle stands ("Truck0 at x 12.3 z -4.0 heading 90"): scripts find
    // positions through it.
    void ReportPosition();

    // Named messages of the driving buttons.
    void RaceDidPressed();
    void RaceDidUnPressed();
    void BrakeDidPressed();
    void BrakeDidUnPressed();

    // Signed speed along the vehicle's forward axis, m/s (negative when backing up).
    float speed() const { return speed_; }
    // Speed in km/h, never negative.
    float speedKmh() const;
    // Current front-wheel angle, degrees.
    float steerAngle() const { return wheelAngle_; }
    // True while the dashboard follows this vehicle.
    bool IsDriven() const;
    // Puts the vehicle at rest (teleports and scene placement use it).
    void StopAtOnce();
    // Sets the speed along the heading, m/s, within the gear's limits (a vehicle placed rolling).
    void SetSpeed(float metresPerSecond);

    // Bumps so far and the speed the last one took (m/s).
    int bumps() const { return bumps_; }
    float lastBumpSpeed() const { return lastBump_; }
    // Raised on every bump with the speed it took (m/s): whatever counts damage listens here, so
    // any solid thing a truck meets (scenery, a gate, another vehicle) is counted the same way.
    engine::Event<float>& OnBump() { return bumped_; }
    // Counts a hit of this vehicle or of what it tows that took `lost` m/s, as a bump when it
    // took enough.
    void CountBump(float lost, const engine::GameObject* other);
    // The body's speed along the heading as the last physics step left it, m/s.
    float bodySpeed() const;
    // The truck's mass and whatever it hauls on its hitch, kg, as the last physics step pulled.
    float rigMass() const { return rigMass_ > 0 ? rigMass_ : mass; }

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Update() override;
    void OnDisable() override;

    const engine::OperationTable* Operations() const override;

private:
    float throttle_ = 0, brake_ = 0, steer_ = 0;
    float throttleApplied_ = 0, brakeApplied_ = 0;
    bool raceHeld_ = false, brakeHeld_ = false;
    float keyVertical_ = 0, keyHorizontal_ = 0;
    bool keyBrake_ = false;
    engine::KeyId spaceKey_ = 0;
    bool reverse_ = false;
    float speed_ = 0;
    float wheelAngle_ = 0;
    float startTimer_ = 0;
    int bumps_ = 0;
    float lastBump_ = 0;
    float rigMass_ = 0;
    double lastBumpAt_ = -1;
    engine::Event<float> bumped_;
    bool trailersKnown_ = false;
    std::vector<engine::Ref<engine::Rigidbody>> trailers_;
    std::shared_ptr<engine::AudioClip> bumpClip_;
    engine::Ref<engine::AudioSource> bumpSource_;
};

}  // namespace kits
