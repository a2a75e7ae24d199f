// Key families and the checked index reads that keep stale or hand-edited values from indexing
// past the level, job and vehicle arrays.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "game/progress/store/PrefKeys.h"

namespace {

namespace keys = game::PrefKeys;

TEST(PrefKeys, FamiliesJoinWithoutSeparator) {
    struct Case {
        std::string got, expected;
    } cases[] = {
        {keys::Star(3), "Star3"},
        {keys::UnlockedJobs(0), "UnlockedJobs0"},
        {keys::Vehicle(2), "Vehicle2"},
        {keys::VehicleKey("Truck", 4), "Truck4"},
        {keys::Product(3), "Product3"},
        {keys::SkipCount("GameComplete"), "GameCompleteSkipCount"},
        {keys::ColorChannel(keys::MainColor, 'R'), "MainColorR"},
        // The shortest round-trip text: "2", not "2.0" or "2.000000"; 1.1f stays "1.1".
        {keys::InformationVersion(2.0f), "InformationVersion2"},
        {keys::InformationVersion(1.1f), "InformationVersion1.1"},
        {keys::InformationVersion(0.25f), "InformationVersion0.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(PrefKeys, FreshInstallReadsTheUnsetValues) {
    engine::Runtime rt;
    auto& prefs = rt.prefs();
    for (auto key : {keys::SelectedState, keys::lockFrom, keys::BusTotalCoins, keys::SelectedBus,
                     keys::TotalCoins, keys::TotalDiamonds, keys::TotalLevels})
        EXPECT_EQ(prefs.GetInt(key), 0) << key;
    EXPECT_EQ(prefs.GetInt(keys::Star(5)), 0);
    EXPECT_EQ(prefs.GetInt(keys::UnlockedJobs(5), keys::UnlockedJobsDefault), 1);
    EXPECT_EQ(prefs.GetInt(keys::JobNo, keys::JobNoDefault), -1);
}

TEST(PrefKeys, ReadIndexKeepsStoredIndicesInsideTheArray) {
    engine::Runtime rt;
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    auto& prefs = rt.prefs();

    // Unset: the unset value as is, also when it means "none" (-1) and lies outside the array.
    EXPECT_EQ(keys::ReadIndex(keys::SelectedState, 10), 0);
    EXPECT_EQ(keys::ReadIndex(keys::JobNo, 3, -1, keys::JobNoDefault), -1);
    EXPECT_FALSE(cap->Contains("outside"));

    struct Case {
        int stored, count, fallback, expected;
    } cases[] = {
        {9, 10, 0, 9}, {10, 10, 0, 0}, {-1, 10, 0, 0}, {5, 0, 0, 0}, {7, 3, -1, -1},
    };
    for (const Case& c : cases) {
        cap->Clear();
        prefs.SetInt(keys::SelectedState, c.stored);
        EXPECT_EQ(keys::ReadIndex(keys::SelectedState, c.count, c.fallback), c.expected)
            << c.stored << " of " << c.count;
        EXPECT_EQ(cap->Contains(engine::LogLevel::Error, "SelectedState"), c.stored != c.expected);
    }

    // A stored "none" is not a fault either.
    cap->Clear();
    prefs.SetInt(keys::JobNo, -1);
    EXPECT_EQ(keys::ReadIndex(keys::JobNo, 3, 0, keys::JobNoDefault), -1);
    EXPECT_FALSE(cap->Contains("outside"));
}

}  // namespace
