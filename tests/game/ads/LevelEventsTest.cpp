// Level progression through the facade reaches analytics with the right status, name and
// number, also when the number comes from a preference key.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "game/ads/AdInitializer.h"
#include "game/progress/store/PrefKeys.h"
#include "kits/analytics/Analytics.h"

namespace {

using game::AdInitializer;
using kits::ProgressionStatus;

// Sends six progression events through the static AdInitializer calls, three with a plain number
// and three with a preference key, then compares what the analytics singleton recorded with a
// table, in call order. A key is looked up in the runtime's preferences, so the runtime must exist
// and the value must be stored before the calls.
TEST(LevelEvents, BothFormsSendTheRightProgressionEvents) {
    engine::Runtime rt;
    rt.prefs().SetInt("SelectedState", 4);
    AdInitializer::LogLevelStartEvent(3);
    AdInitializer::LogLevelCompleteEvent(7);
    AdInitializer::LogLevelFailEvent(-1);
    AdInitializer::LogLevelStartEvent("SelectedState");
    AdInitializer::LogLevelCompleteEvent(game::PrefKeys::SelectedState);
    // No value is stored under this key, so the number falls back to 0 and the name becomes
    // TAP_Level_0.
    AdInitializer::LogLevelFailEvent("NothingStoredHere");

    struct Expected {
        ProgressionStatus status;
        const char* name;
        int level;
    } expected[] = {
        {ProgressionStatus::Start, "TAP_Level_3", 3},
        {ProgressionStatus::Complete, "TAP_Level_7", 7},
        {ProgressionStatus::Fail, "TAP_Level_-1", -1},
        {ProgressionStatus::Start, "TAP_Level_4", 4},
        {ProgressionStatus::Complete, "TAP_Level_4", 4},
        {ProgressionStatus::Fail, "TAP_Level_0", 0},
    };
    const auto& events = kits::Analytics::Instance().events();
    // The loop indexes the table by the event count, so a mismatch has to stop the test here.
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].status, expected[i].status) << i;
        EXPECT_EQ(events[i].name, expected[i].name) << i;
        EXPECT_EQ(events[i].level, expected[i].level) << i;
    }
}

}  // namespace
