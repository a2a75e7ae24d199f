#pragma once
// How far the player has come: the mission's frontier ("lockFrom"), the level map's count of
// open levels ("UnlockedLevelsCount"), the number of levels ("TotalLevels") and each level's best
// stars ("Star" + level). This is the only reader and writer of those keys, so the two unlock
// rules live side by side and cannot drift apart; every change raises OnChanged, so a lock or a
// star on screen follows progress instead of reading a key once.
#include <string_view>

#include "engine/Event.h"

namespace game {

class LevelProgress {
public:
    static LevelProgress& Instance();

    // The levels the game is built with: the range of a level index a player may choose.
    static int LevelCount();

    // "TotalLevels" as stored; never written reads 0 (the settings asset copies it in at start).
    // The level map's rule reads it so.
    int TotalLevels() const;
    void SetTotalLevels(int total);
    // The levels to play through: "TotalLevels" as stored, or LevelCount() before anything was
    // stored; never below 0. The frontier, the mission's "next" and the career follow it.
    int ShippedLevels() const;

    // The mission's frontier: levels 0 to this index are playable.
    int LockFrom() const;
    // Finishing a level at or past the frontier moves it one on; finishing the last of the
    // shipped levels, or a level below the frontier, changes nothing. Returns the frontier after.
    int CompleteOnFrontier(int level);

    // The level map's count of open buttons as stored (0 when the map never stored one).
    int StoredUnlockedCount() const;
    // The count the map shows: a stored 0 reads as 1, as the level-selection scene makes it.
    int UnlockedCount() const;
    // What the level-selection scene does when it opens: a stored 0 becomes a stored 1.
    void OpenLevelMap();
    // The map's rule: finishing the newest open level (unlocked == selected + 1) opens the next,
    // never past the last of `total` levels. Pure, for callers that hold the numbers.
    static int UnlockedAfterCompleting(int unlocked, int selected, int total);
    // Runs that rule for `level` against the stored count and "TotalLevels".
    void CompleteOnLevelMap(int level);

    // Open on either path: up to the frontier or below the map's count. False outside the levels.
    bool IsUnlocked(int level) const;

    // The best stars stored for a level (0 when none).
    int Stars(int level) const;
    // Keeps the better of the stored and the new rating; a worse run changes nothing.
    void RecordStars(int level, int stars);

    engine::Event<>& OnChanged() { return changed_; }

private:
    void Store(std::string_view key, int value);
    engine::Event<> changed_;
};

}  // namespace game
