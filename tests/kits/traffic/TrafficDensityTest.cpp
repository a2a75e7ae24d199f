// The traffic density setting: kept under its own key, announced when it changes, and held
// down by the quality level.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "kits/traffic/TrafficDensity.h"

namespace {

using kits::traffic::Density;
using kits::traffic::TrafficDensity;

TEST(TrafficDensity, StoresTheChoiceAndTellsListenersOnlyOfChanges) {
    engine::Runtime rt;
    EXPECT_EQ(TrafficDensity::Get(rt), TrafficDensity::kDefault);
    int told = 0;
    TrafficDensity::OnChanged(rt).AddListener([&] { ++told; });
    TrafficDensity::Set(rt, Density::Light);
    // The fallback of -1 can't pass for a stored choice, so this fails if Set wrote nothing under
    // the key; Light is kept as the number 1.
    EXPECT_EQ(rt.prefs().GetInt("TrafficDensity", -1), 1);
    EXPECT_EQ(told, 1);
    TrafficDensity::Set(rt, Density::Light);
    EXPECT_EQ(told, 1);
    TrafficDensity::Set(rt, Density::Off);
    EXPECT_EQ(TrafficDensity::Get(rt), Density::Off);
    EXPECT_EQ(told, 2);
}

TEST(TrafficDensity, AStoredValueOutOfRangePlaysTheDefault) {
    engine::Runtime rt;
    for (int bad : {-1, 3, 99}) {
        // Written straight to the prefs, past Set, so it is Get that has to turn the bad number
        // into the default.
        rt.prefs().SetInt("TrafficDensity", bad);
        EXPECT_EQ(TrafficDensity::Get(rt), TrafficDensity::kDefault) << bad;
    }
}

TEST(TrafficDensity, TheLowestQualityDrivesLightTrafficAtMost) {
    engine::Runtime rt;
    TrafficDensity::Set(rt, Density::Normal);
    rt.quality().SetQualityLevel(0);
    EXPECT_EQ(TrafficDensity::Effective(rt), Density::Light);
    // No new Set comes before this: the cap works on reading, so raising the level from 0 to 2
    // brings the stored Normal back.
    rt.quality().SetQualityLevel(2);
    EXPECT_EQ(TrafficDensity::Effective(rt), Density::Normal);
    // The cap only lowers: Off at level 0 must not be lifted to Light.
    TrafficDensity::Set(rt, Density::Off);
    rt.quality().SetQualityLevel(0);
    EXPECT_EQ(TrafficDensity::Effective(rt), Density::Off);
}

}  // namespace
