#pragma once
// One job of a level's job board.
#include <memory>
#include <string>

#include "engine/Resources.h"

namespace game {

struct Jobs {
    std::shared_ptr<engine::Sprite> icon;
    std::string place;                      // destination name
    std::string distanceTime;               // distance and time text
    int price = 0;                          // coins the job is worth
    std::shared_ptr<engine::Sprite> _lock;  // lock picture; a job without one never looks locked
    bool isJobLocked = false;
};

}  // namespace game
