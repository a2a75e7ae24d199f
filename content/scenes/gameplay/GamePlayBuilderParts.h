#pragma once
// Small scene components of the shipped gameplay scene: the glue an editor scene would carry as
// animation curves, button event types and camera settings, which this engine has no data for.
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

// The boom of a barrier: drawn across the road while closed, lifted out of the way while the
// barrier's animator says "Open".
class BoomGate : public engine::Component {
public:
    void Update() override;

private:
    int shown_ = -1;
};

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
    float metresPerDistance = 3.5f;  // half-height of the view per metre of follow distance

    void LateUpdate() override;
};

}  // namespace content
