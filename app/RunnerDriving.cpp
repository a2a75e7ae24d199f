#include <chrono>
#include <cmath>

#include "app/RunnerCommands.h"
#include "content/scenes/gameplay/GamePlayBuilderParts.h"
#include "engine/Text.h"
#include "kits/vehicle/Autopilot.h"
#include "kits/vehicle/VehicleController.h"

namespace app::commands {

namespace {

// A failed mission runs at a time scale of 0.000001, where game time hardly moves: the runner's
// own clock and the wall clock bound the drive as well.
constexpr double kMaxGameSeconds = 120;
constexpr double kMaxRunnerSeconds = 300;
constexpr double kMaxWallSeconds = 300;

float GroundDistance(engine::GameObject& a, engine::GameObject& b) {
    engine::Vec3 p = a.transform().position(), q = b.transform().position();
    return std::hypot(p.x - q.x, p.z - q.z);
}

}  // namespace

kits::Autopilot* AttachAutopilot(engine::GameObject& vehicle, engine::GameObject& target) {
    // The autopilot is a driver at the wheel: handing it a target is input, and a replay hands
    // it the same target at the same frame.
    engine::ReplayRecorder* recorder = vehicle.runtime().replayRecorder();
    if (recorder && recorder->Wants())
        recorder->Add({.kind = engine::ReplayKind::Named,
                       .text = std::string(kDriveToEvent),
                       .path = engine::ObjectPath(target)});
    engine::ReplayRecorder::Nested nested(recorder);
    auto* pilot = vehicle.GetComponent<kits::Autopilot>();
    if (!pilot) pilot = vehicle.AddComponent<kits::Autopilot>();
    if (!pilot->enabled()) pilot->set_enabled(true);
    // A dead-end bay is backed into; every other target is driven into.
    pilot->SetTarget(&target, target.GetComponent<content::ReverseBay>() != nullptr);
    return pilot;
}

Outcome Teleport(Runner& r, const Command& c) {
    engine::GameObject* target = r.Resolve(c.args[0]);
    if (!target) return NoMatch(c.args[0]);
    engine::GameObject* vehicle = r.Player();
    if (!vehicle) return Outcome::Error("no active object tagged Player to move");
    // The world is flat: the vehicle keeps its own height, so it stands on the ground at the
    // target instead of floating at the height of the target's centre.
    engine::Vec3 to = target->transform().position();
    engine::Vec3 from = vehicle->transform().position();
    vehicle->transform().set_position({to.x, from.y, to.z});
    // The arcade model keeps its own speed; a teleported truck must stand still where it lands.
    if (auto* controller = vehicle->GetComponent<kits::VehicleController>())
        controller->StopAtOnce();
    engine::Rigidbody* body = vehicle->GetComponent<engine::Rigidbody>();
    if (!body) body = vehicle->GetComponentInChildren<engine::Rigidbody>();
    if (body) {
        body->velocity = {};
        body->angularVelocity = {};
    }
    return Outcome::Ok();
}

Outcome DriveTo(Runner& r, const Command& c) {
    engine::Ref<engine::GameObject> target = r.Resolve(c.args[0]);
    if (!target) return NoMatch(c.args[0]);
    engine::GameObject* vehicle = r.Player();
    if (!vehicle) return Outcome::Error("no active object tagged Player to drive");

    engine::Runtime& rt = r.rt();
    engine::Ref<kits::Autopilot> pilot = AttachAutopilot(*vehicle, *target);
    engine::Ref<engine::GameObject> driven = vehicle;
    const double gameStart = rt.time().time;
    const double runnerStart = rt.time().unscaledTime;
    const auto wallStart = std::chrono::steady_clock::now();
    const std::string what = "the vehicle inside " + c.args[0];

    for (;;) {
        if (!target) return Outcome::Failed(what, "the target was destroyed");
        // A coupling swaps the driven truck for another one: follow the new vehicle.
        if (!pilot || !pilot->isActiveAndEnabled()) {
            vehicle = r.Player();
            if (!vehicle) return Outcome::Failed(what, "no active object tagged Player");
            pilot = AttachAutopilot(*vehicle, *target);
            driven = vehicle;
        }
        if (pilot->arrived()) return Outcome::Ok();
        if (r.quitRequested()) return Outcome::Failed(what, "the game quit");

        double game = rt.time().time - gameStart;
        double runner = rt.time().unscaledTime - runnerStart;
        double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (game >= kMaxGameSeconds || runner >= kMaxRunnerSeconds || wall >= kMaxWallSeconds) {
            std::string where =
                driven ? engine::text::FormatFixed(GroundDistance(*driven, *target), 1) + " m away"
                       : "no vehicle";
            return Outcome::Failed(
                what, where + " after " + engine::text::FormatFixed(game, 1) + " s of game time, " +
                          engine::text::FormatFixed(runner, 1) + " s of runner time");
        }
        r.RunFrames(1);
    }
}

}  // namespace app::commands
