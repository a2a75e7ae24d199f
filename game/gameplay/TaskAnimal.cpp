/*
 * Counts kills toward one target's quota and freezes the count once it is met.
 */
#include "game/gameplay/TaskAnimal.h"

#include "engine/Math.h"

namespace game {

void TaskAnimal::AnimalKilled() {
    if (isCompleted) return;
    CurrentKilled = engine::mathf::SaturatingAdd(CurrentKilled, 1);
    if (CurrentKilled == MinToKill) isCompleted = true;
}

}  // namespace game
