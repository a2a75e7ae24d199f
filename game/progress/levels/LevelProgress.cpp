/*
 * Applies the two unlock rules to integers kept in the preferences. Nothing is cached, so each
 * query reads the current stored value. Writes go through Store, which raises the change event
 * only when a value really changed.
 */
#include "game/progress/levels/LevelProgress.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Runtime.h"
#include "game/progress/store/GameIds.h"
#include "game/progress/store/PrefKeys.h"

namespace game {

LevelProgress& LevelProgress::Instance() {
    return engine::RT().State<LevelProgress>();
}

int LevelProgress::LevelCount() {
    return kLevelCount;
}

void LevelProgress::Store(std::string_view key, int value) {
    auto& prefs = engine::RT().prefs();
    // HasKey makes the first write count as a change even when the value equals what a missing key
    // reads as. The event is raised after SetInt, so listeners that read back see the new value.
    const bool changed = !prefs.HasKey(key) || prefs.GetInt(key) != value;
    prefs.SetInt(key, value);
    if (changed) changed_.Invoke();
}

int LevelProgress::TotalLevels() const {
    return engine::RT().prefs().GetInt(PrefKeys::TotalLevels, 0);
}

void LevelProgress::SetTotalLevels(int total) {
    Store(PrefKeys::TotalLevels, total);
}

int LevelProgress::ShippedLevels() const {
    return std::max(0, engine::RT().prefs().GetInt(PrefKeys::TotalLevels, LevelCount()));
}

int LevelProgress::LockFrom() const {
    return engine::RT().prefs().GetInt(PrefKeys::lockFrom, 0);
}

// Moves one step at most, however far ahead the level is. With 10 shipped levels and the frontier
// at 3, finishing level 3 or level 7 gives 4, while finishing level 9 leaves 3.
int LevelProgress::CompleteOnFrontier(int level) {
    const int frontier = LockFrom();
    // The last level has no level after it to open.
    if (level < ShippedLevels() - 1 && level >= frontier) {
        Store(PrefKeys::lockFrom, frontier + 1);
        return frontier + 1;
    }
    return frontier;
}

int LevelProgress::StoredUnlockedCount() const {
    return engine::RT().prefs().GetInt(PrefKeys::UnlockedLevelsCount, 0);
}

int LevelProgress::UnlockedCount() const {
    const int stored = StoredUnlockedCount();
    return stored == 0 ? 1 : stored;
}

void LevelProgress::OpenLevelMap() {
    if (StoredUnlockedCount() == 0) Store(PrefKeys::UnlockedLevelsCount, 1);
}

int LevelProgress::UnlockedAfterCompleting(int unlocked, int selected, int total) {
    // Wide arithmetic: stored values are outside input and may sit at the int limits.
    const int64_t next = static_cast<int64_t>(selected) + 1;
    // With 10 levels and 3 open, finishing index 2 gives 4. With all 10 open, finishing index 9
    // gives next = 10, which is not below the total, so the count stays. Passing the test also
    // means unlocked is below total, so adding 1 cannot overflow.
    if (static_cast<int64_t>(unlocked) == next && next < total) return unlocked + 1;
    return unlocked;
}

void LevelProgress::CompleteOnLevelMap(int level) {
    // A level map never opened has stored nothing: the first level is open all the same.
    const int unlocked = UnlockedCount();
    // While "TotalLevels" is unwritten it reads 0, and no level opens here.
    const int after = UnlockedAfterCompleting(unlocked, level, TotalLevels());
    if (after != unlocked) Store(PrefKeys::UnlockedLevelsCount, after);
}

bool LevelProgress::IsUnlocked(int level) const {
    if (level < 0 || level >= LevelCount()) return false;
    // The comparisons differ because LockFrom is an index and UnlockedCount a count: a frontier of
    // 2 opens levels 0 to 2, a count of 2 opens levels 0 and 1.
    return level <= LockFrom() || level < UnlockedCount();
}

int LevelProgress::Stars(int level) const {
    return engine::RT().prefs().GetInt(PrefKeys::Star(level), 0);
}

void LevelProgress::RecordStars(int level, int stars) {
    if (Stars(level) < stars) Store(PrefKeys::Star(level), stars);
}

}  // namespace game
