#pragma once
// The mission the player chose: level, truck and road. Every screen that picks one goes through
// here, so the level picked is the level played and a locked level can never be chosen. The
// stored keys stay as they are ("SelectedState" and "SelectedLevel" name the same level).

namespace game {

class MissionChoice {
public:
    static MissionChoice& Instance();

    // The chosen level, checked: a stored index outside the levels (the missions and the free
    // drive) reads as 0, with an error line.
    int Level() const;
    // The same against a scene's own count of levels (a scene built with fewer).
    int Level(int levelCount) const;
    // Open on the mission's frontier or on the level map (LevelProgress decides).
    bool IsUnlocked(int level) const;
    // Refused (false, nothing stored) for a locked level or an index outside the levels.
    bool ChooseLevel(int level);
    // Stores the level without the lock check: the mission's own "next" after a level it has
    // just unlocked, and the wrap-around after the last level.
    void ChooseUnlockedLevel(int level);
    // The main menu's free drive: "SelectedState" names the free-drive level; the level map's
    // choice ("SelectedLevel") keeps the mission last picked.
    void ChooseFreeDrive();
    // Play after a free drive: the mission last picked comes back, so Play is never a free drive.
    void ResumeMission();

    int Truck() const;
    // Stores the truck for the missions ("SelectedBus") and as the garage's choice
    // ("SelectedVehicleNum").
    void ChooseTruck(int truck);
    int Road() const;
    void ChooseRoad(int road);
};

}  // namespace game
