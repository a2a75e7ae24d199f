#pragma once
// Small scene components of the shipped gameplay scene: the glue an editor scene would carry as
// animation curves, button event types and camera settings, which this engine has no data for.
#include "content/LevelData.h"
#include "engine/Runtime.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/Timer.h"

namespace content {

// Holding an on-screen pedal drives; letting go stops. It listens to its button's pointer down
// and up and tells the controller about each change.
class PedalButton : public engine::Component {
public:
    enum class Pedal { Race, Brake };
    Pedal pedal = Pedal::Race;
    engine::Ref<game::GamePlayController> controller;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Send(bool down);
    bool down_ = false;
};

// Starts the level's countdown once every component of the level has set itself up (the timer
// stops itself in its own set-up) and shows its clock.
class CountdownStarter : public engine::Component {
public:
    engine::Ref<game::Timer> timer;
    engine::Ref<engine::GameObject> clockPanel;
    float seconds = 0;  // of game time

    void Start() override;
    void Begin();

    const engine::OperationTable* Operations() const override;
};

// The boom of a barrier: drawn across the road and solid while closed, lifted out of the way
// while the barrier's animator says "Open". Lifting takes `liftSeconds`, and the boom stays solid
// until it is all the way up: a truck that comes faster than the boom lifts meets it closed. A
// boom that closes on a truck pushes it out; one that would close on a trailer (which the
// barrier's zone cannot see) waits until the trailer is through, so a rig is never caught by its
// own trailer.
class BoomGate : public engine::Component {
public:
    float liftSeconds = 1.5f;
    // 0 down across the road, 1 all the way up.
    float lift() const { return lift_; }

    void FixedUpdate() override;
    void Update() override;

private:
    int shown_ = -1;
    float lift_ = 0;
};

// A delivery bay that is a dead end, backed into trailer first: its zone counts a truck only
// while the truck faces out of the bay (within `tolerance` of the zone's heading). A rig driven in
// nose first cannot turn round between the walls, so it has to back out and do it again. The
// zone's trigger is switched off while the driven truck faces the other way; a truck standing in
// it then counts as having left, so a hold never runs on for a truck that turned round.
class ReverseBay : public engine::Component {
public:
    float tolerance = 45.0f;  // degrees

    void FixedUpdate() override;
};

// How far behind its truck's centre a prebuilt rig's trailer of `length` ends, metres: a bay
// backed into must be this deep behind the spot the truck stops on.
constexpr float RigTailBehind(float length) {
    return length + 4.0f;
}
inline constexpr float kRigTailBehind = RigTailBehind(kTrailerLength);

// The trailer of a prebuilt rig: a body of its own behind `truck`, hitched to it by a hinge with
// a jack-knife limit. It is solid but meets no triggers, so zones see the rig as one truck.
engine::GameObject* RigTrailer(engine::Runtime& rt, engine::GameObject* truck, engine::Color color,
                               float length = kTrailerLength);

// The dialog animations' visible part: the show clip fades the panel in at its start, the hide
// clip fades it out at its end.
class DialogFader : public engine::Component {
public:
    void FadeIn();
    void FadeOut();

    const engine::OperationTable* Operations() const override;
};

// The window draws meshes, not sprites: this shows a map icon's mesh (its own or a child's)
// exactly while its sprite is switched on, so direction icons appear and vanish on the map as their
// sprites do.
class SpriteShownAsMesh : public engine::Component {
public:
    void LateUpdate() override;
};

// The window draws the world top down; this turns the chase camera's follow distance (which
// the zoom buttons change) into how much ground the view shows.
class TopDownLens : public engine::Component {
public:
    float metresPerDistance = 2.0f;  // half-height of the view per metre of follow distance

    void LateUpdate() override;
};

}  // namespace content
