/*
 * Keeps lifetime totals and best times in the preference store and adds them up on request. The
 * Record methods and AddDistance write their keys first and then fire changed_, so a listener
 * calling Get sees the new figures. Stored values are checked when read, since the store may hold
 * anything.
 */
#include "game/progress/career/Career.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Runtime.h"
#include "game/progress/levels/LevelProgress.h"

namespace game {

namespace {

// Keys of the career's own; none of them is a key of the progress table.
constexpr std::string_view kDeliveries = "CareerDeliveries";
constexpr std::string_view kKilometres = "CareerKilometres";
constexpr std::string_view kCoinsEarned = "CareerCoinsEarned";

std::string BestTimeKey(int level) {
    return "CareerBestTime" + std::to_string(level);
}

}  // namespace

Career& Career::Instance() {
    return engine::RT().State<Career>();
}

Career::Summary Career::Get() const {
    auto& prefs = engine::RT().prefs();
    Summary s;
    const auto& progress = LevelProgress::Instance();
    s.levels = progress.ShippedLevels();
    for (int i = 0; i < s.levels; ++i) {
        // A hand-edited store may hold any number: a level gives 0 to 3 stars.
        const int stars = std::clamp(progress.Stars(i), 0, 3);
        s.stars += stars;
        s.levelsDone += stars > 0 ? 1 : 0;
        s.bestTimes += BestTime(i) > 0 ? 1 : 0;
    }
    s.deliveries = std::max(0, prefs.GetInt(kDeliveries));
    const float km = prefs.GetFloat(kKilometres);
    // A NaN, infinite or negative distance reads as 0.
    s.kilometres = std::isfinite(km) && km > 0 ? km : 0;
    s.coinsEarned = std::max(0, prefs.GetInt(kCoinsEarned));
    return s;
}

bool Career::RecordMission(int level, float seconds, int coins, bool delivered) {
    auto& prefs = engine::RT().prefs();
    if (coins > 0)
        prefs.SetInt(kCoinsEarned, engine::mathf::SaturatingAdd(prefs.GetInt(kCoinsEarned), coins));
    if (delivered)
        prefs.SetInt(kDeliveries, engine::mathf::SaturatingAdd(prefs.GetInt(kDeliveries), 1));
    // Replaced on every mission, even one with an unusable time, and before changed_ fires, so
    // listeners find the current mission in Last().
    last_ = {level, seconds, false};
    if (level >= 0 && std::isfinite(seconds) && seconds > 0) {
        const float best = BestTime(level);
        // A best of 0 means none yet, so the first valid time is always kept. An equal time is not
        // a new best.
        if (best <= 0 || seconds < best) {
            prefs.SetFloat(BestTimeKey(level), seconds);
            last_.newBest = true;
        }
    }
    changed_.Invoke();
    return last_.newBest;
}

// Counts the delivery even when it pays nothing, and leaves last_ as it was.
void Career::RecordDelivery(int coins) {
    auto& prefs = engine::RT().prefs();
    if (coins > 0)
        prefs.SetInt(kCoinsEarned, engine::mathf::SaturatingAdd(prefs.GetInt(kCoinsEarned), coins));
    prefs.SetInt(kDeliveries, engine::mathf::SaturatingAdd(prefs.GetInt(kDeliveries), 1));
    changed_.Invoke();
}

void Career::AddDistance(float kilometres) {
    if (!std::isfinite(kilometres) || kilometres <= 0) return;
    auto& prefs = engine::RT().prefs();
    const float before = prefs.GetFloat(kKilometres);
    const float now = (std::isfinite(before) && before > 0 ? before : 0) + kilometres;
    // A sum that overflows to infinity is dropped, so the stored total survives.
    if (!std::isfinite(now)) return;
    prefs.SetFloat(kKilometres, now);
    changed_.Invoke();
}

// An unusable stored time reads as 0, which lets RecordMission replace it with the next valid one.
float Career::BestTime(int level) const {
    const float t = engine::RT().prefs().GetFloat(BestTimeKey(level));
    return std::isfinite(t) && t > 0 ? t : 0;
}

std::string Career::FormatTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // Tenths, rounded once, so 59.96 s shows as 1:00.0 and never as 0:60.0.
    const long long tenths = std::llround(std::min(seconds, 359999.0f) * 10.0f);
    char buf[32];
    // 62.5 s is 625 tenths: 625 / 600 gives 1 minute, 62 % 60 gives 02 seconds and 625 % 10 gives
    // 5, so 1:02.5.
    std::snprintf(buf, sizeof buf, "%lld:%02lld.%lld", tenths / 600, tenths / 10 % 60, tenths % 10);
    return buf;
}

}  // namespace game
