/*
 * Start collects the children as pictures and hands over to Rotation::Begin, which sets the timer
 * for ChangeObject and shows the first picture. ChangeObject then starts a fade-out and
 * ShowNextObject swaps the picture a second later.
 */
#include "game/shell/displays/GameObjectChildEnablerDisplay.h"

#include "game/shell/displays/Rotation.h"

namespace game {

void GameObjectChildEnablerDisplay::Start() {
    Objects.clear();
    for (auto* child : transform().children()) Objects.emplace_back(&child->gameObject());
    // Must match Objects in length before Begin, which already draws the first picture from these
    // marks.
    if (displayType == DisplayType::Random) Checked.assign(Objects.size(), false);
    Rotation::Begin(*this);
}

void GameObjectChildEnablerDisplay::ChangeObject() {
    if (auto* f = Fade.get()) f->FadeOut();
    Invoke("ShowNextObject", 1.0f);
}

void GameObjectChildEnablerDisplay::ShowNextObject() {
    const int previous = LastGameObjectIndex;
    // The first picture, with no predecessor, appears without a fade.
    if (previous >= 0)
        if (auto* f = Fade.get()) f->FadeIn();
    // With three pictures in order the index runs -1, 0, 1, 2, 0.
    LastGameObjectIndex =
        displayType == DisplayType::Random
            ? Rotation::NextRandom(Checked, FreeBit, previous, runtime().random())
            : Rotation::NextSequential(previous, static_cast<int>(Objects.size()));
    Rotation::ShowInstead(Objects, previous, LastGameObjectIndex);
}

const engine::OperationTable* GameObjectChildEnablerDisplay::Operations() const {
    using C = GameObjectChildEnablerDisplay;
    static const auto table = engine::OperationTable()
                                  .Add("ChangeObject", &C::ChangeObject)
                                  .Add("ShowNextObject", &C::ShowNextObject);
    return &table;
}

}  // namespace game
