/*
 * Reads and writes the player's choice straight in the preferences and holds no state of its own.
 * ChooseLevel asks LevelProgress about the lock and then hands over to ChooseUnlockedLevel, which
 * does the storing. Free drive changes only one of the two level keys, and ResumeMission relies on
 * the other to find the way back.
 */
#include "game/progress/selection/MissionChoice.h"

#include <string>

#include "engine/Runtime.h"
#include "game/progress/levels/LevelProgress.h"
#include "game/progress/store/GameIds.h"
#include "game/progress/store/PrefKeys.h"

namespace game {

MissionChoice& MissionChoice::Instance() {
    return engine::RT().State<MissionChoice>();
}

int MissionChoice::Level() const {
    // The missions and the free drive after them.
    return Level(kLevelFileCount);
}

int MissionChoice::Level(int levelCount) const {
    const int stored = engine::RT().prefs().GetInt(PrefKeys::SelectedState, 0);
    // A count of 5 accepts 0 to 4. The stored value is not corrected, so a bad one is logged again
    // on each call.
    if (stored >= 0 && stored < levelCount) return stored;
    engine::LogError("Stored SelectedState " + std::to_string(stored) + " names no level (0.." +
                     std::to_string(levelCount - 1) + "); playing level 0");
    return 0;
}

bool MissionChoice::IsUnlocked(int level) const {
    return LevelProgress::Instance().IsUnlocked(level);
}

bool MissionChoice::ChooseLevel(int level) {
    if (!IsUnlocked(level)) {
        engine::LogWarning("Level " + std::to_string(level) + " is locked; it cannot be chosen");
        return false;
    }
    ChooseUnlockedLevel(level);
    return true;
}

// Callers must have settled that the level may be played. Both keys are written together so that a
// later free drive, which overwrites SelectedState, leaves the mission in SelectedLevel.
void MissionChoice::ChooseUnlockedLevel(int level) {
    auto& prefs = engine::RT().prefs();
    prefs.SetInt(PrefKeys::SelectedState, level);
    prefs.SetInt(PrefKeys::SelectedLevel, level);
}

void MissionChoice::ChooseFreeDrive() {
    engine::RT().prefs().SetInt(PrefKeys::SelectedState, kFreeDriveLevel);
}

void MissionChoice::ResumeMission() {
    auto& prefs = engine::RT().prefs();
    // Any other stored state is already a mission choice and is left alone.
    if (prefs.GetInt(PrefKeys::SelectedState) != kFreeDriveLevel) return;
    const int picked = prefs.GetInt(PrefKeys::SelectedLevel);
    // The remembered level is checked again, since the preference may hold a locked level or one
    // outside the range; level 0 then takes its place.
    ChooseUnlockedLevel(IsUnlocked(picked) ? picked : 0);
}

int MissionChoice::Truck() const {
    return engine::RT().prefs().GetInt(PrefKeys::SelectedBus);
}

void MissionChoice::ChooseTruck(int truck) {
    // The garage shows the truck the missions spawn as its chosen one.
    engine::RT().prefs().SetInt(PrefKeys::SelectedBus, truck);
    engine::RT().prefs().SetInt(PrefKeys::SelectedVehicleNum, truck);
}

int MissionChoice::Road() const {
    return engine::RT().prefs().GetInt(PrefKeys::SelectedEnv);
}

void MissionChoice::ChooseRoad(int road) {
    engine::RT().prefs().SetInt(PrefKeys::SelectedEnv, road);
}

}  // namespace game
