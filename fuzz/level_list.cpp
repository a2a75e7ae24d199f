// The level list file (LevelContainer) as the level tools read it.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "game/progress/store/LevelContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Runtime rt;
    auto list = game::LevelContainer::LoadFromText(fuzz::Text(data, size));
    if (!list) return 0;
    for (const auto& level : list->Levels)
        fuzz::Require(std::isfinite(level.StartPosition.x) &&
                      std::isfinite(level.StartPosition.y) && std::isfinite(level.StartPosition.z));
    // Whatever was read saves and reads back the same.
    auto again = game::LevelContainer::LoadFromText(list->ToXml());
    fuzz::Require(again && again->Levels.size() == list->Levels.size());
    for (size_t i = 0; i < list->Levels.size(); ++i)
        fuzz::Require(again->Levels[i].StartPosition == list->Levels[i].StartPosition &&
                      again->Levels[i].DifficultyFactor == list->Levels[i].DifficultyFactor);
    return 0;
}
