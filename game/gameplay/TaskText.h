#pragma once
// One objective of a mission, typed on screen by the task director.
#include <string>
#include <vector>

#include "game/gameplay/TaskAnimal.h"

namespace game {

struct TaskText {
    std::string taskText;
    // Counts as done from the start and stays out of the task list text.
    bool AutoCompleteOnFinish = false;
    int TaskId = 0;  // position in the list, assigned at start
    bool isCompleted = false;
    std::vector<TaskAnimal> AnimalsTokill;  // empty when the objective has no targets
};

}  // namespace game
