#pragma once
// One kind of target an objective asks for, and how many of it are down so far.
#include "game/gameplay/AnimalName.h"

namespace game {

struct TaskAnimal {
    AnimalName Name = AnimalName::Bear;
    int MinToKill = 0;
    int CurrentKilled = 0;
    bool isCompleted = false;

    // Counts one more; completes on reaching MinToKill exactly, so a count of 0 never completes.
    void AnimalKilled();
};

}  // namespace game
