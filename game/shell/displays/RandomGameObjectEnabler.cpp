/*
 * Runs a random rotation over the Objects list: the timer set by Rotation::Begin calls
 * ChangeObject, which fades out and leaves the swap to a delayed ShowNextObject.
 */
#include "game/shell/displays/RandomGameObjectEnabler.h"

#include "game/shell/displays/Rotation.h"

namespace game {

void RandomGameObjectEnabler::Start() {
    Checked.assign(Objects.size(), false);
    Rotation::Begin(*this);
}

void RandomGameObjectEnabler::ChangeObject() {
    if (auto* f = Fade.get()) f->FadeOut();
    Invoke("ShowNextObject", 1.5f);
}

void RandomGameObjectEnabler::ShowNextObject() {
    const int previous = LastGameObjectIndex;
    if (previous >= 0)
        if (auto* f = Fade.get()) f->FadeIn();
    // With three objects all marked true and FreeBit false, FreeBit flips to start a new cycle,
    // and the one on screen is left out of the draw.
    LastGameObjectIndex = Rotation::NextRandom(Checked, FreeBit, previous, runtime().random());
    Rotation::ShowInstead(Objects, previous, LastGameObjectIndex);
}

const engine::OperationTable* RandomGameObjectEnabler::Operations() const {
    using C = RandomGameObjectEnabler;
    static const auto table = engine::OperationTable()
                                  .Add("ChangeObject", &C::ChangeObject)
                                  .Add("ShowNextObject", &C::ShowNextObject);
    return &table;
}

}  // namespace game
