#include "game/rewards/daily/RewardsTime.h"

#include "engine/Runtime.h"

namespace game::rewardstime {

namespace {
// Year 1 to year 2026 and beyond: far more than any threshold in hours, well inside a double
// and a float.
constexpr double kSinceEarliestDate = 63.9e9;
}  // namespace

std::string NowText() {
    return engine::RT().Now().ToIso8601();
}

double SecondsSince(std::string_view stored) {
    auto then = engine::DateTime::ParseIso8601(stored);
    if (!then) return kSinceEarliestDate;
    return static_cast<double>(engine::RT().Now().UtcSeconds()) -
           static_cast<double>(then->UtcSeconds());
}

}  // namespace game::rewardstime
