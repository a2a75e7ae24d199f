// The five-second parking hold shared by every stopping zone: the fill, the completion on the
// crossing frame, resets on leaving and re-entry, and that any collider starts it.
#include <gtest/gtest.h>

#include "game/gameplay/zones/ParkingHold.h"
#include "tests/game/gameplay/ZoneFixture.h"

namespace {

using zonetest::kFrame;
using zonetest::ZoneMission;

// A zone whose completion only counts, so a second completion of one hold shows.
class CountingZone : public game::ParkingHold {
public:
    engine::Ref<game::GamePlayController> gp;
    int completions = 0;

protected:
    game::GamePlayController* HoldController() const override { return gp.get(); }
    void OnHoldCompleted() override { ++completions; }
};

struct HoldScene {
    engine::Runtime rt;
    ZoneMission m{rt};
    CountingZone* zone = nullptr;
    static constexpr engine::Vec3 kZoneAt{0, 0, 50};

    HoldScene() {
        {
            engine::Runtime::BuildScope build(rt);
            zone = zonetest::MakeZone(rt, "Zone", kZoneAt)->AddComponent<CountingZone>();
            zone->gp = m.gp;
        }
        m.Frames(1);
    }
};

TEST(ParkingHold, FourPointNineSecondsFillsTo98HundredthsAndLeavingStartsOver) {
    HoldScene s;
    EXPECT_FALSE(s.m.parking->activeSelf());
    ZoneMission::Put(s.m.truck, HoldScene::kZoneAt);
    s.m.Frames(245);  // 4.9 s inside
    EXPECT_TRUE(s.zone->TimeStarted);
    EXPECT_TRUE(s.m.parking->activeSelf());
    EXPECT_NEAR(s.zone->value, 0.98f, 1e-3f);
    EXPECT_NEAR(s.m.fill->fillAmount(), 0.98f, 1e-3f);
    EXPECT_EQ(s.zone->completions, 0);

    ZoneMission::Put(s.m.truck, ZoneMission::kStart);
    s.m.Frames(1);
    EXPECT_FALSE(s.zone->TimeStarted);
    EXPECT_EQ(s.zone->TimeValue, 0.0f);
    EXPECT_FALSE(s.m.parking->activeSelf());

    // Coming back counts from zero: another 4.9 s is still not enough.
    ZoneMission::Put(s.m.truck, HoldScene::kZoneAt);
    s.m.Frames(245);
    EXPECT_EQ(s.zone->completions, 0);
    EXPECT_NEAR(s.zone->TimeValue, 4.9f, 1e-3f);
    s.m.Frames(10);
    EXPECT_EQ(s.zone->completions, 1);
}

TEST(ParkingHold, TheFrameThatCrossesFiveSecondsCompletesOnceAndTheHoldStopsThere) {
    HoldScene s;
    ZoneMission::Put(s.m.truck, HoldScene::kZoneAt);
    s.m.Frames(248);  // 4.96 s
    EXPECT_EQ(s.zone->completions, 0);
    s.rt.Step(0.1f);  // to 5.06 s in one frame
    EXPECT_EQ(s.zone->completions, 1);
    EXPECT_FALSE(s.zone->TimeStarted);
    EXPECT_EQ(s.zone->TimeValue, 0.0f);
    EXPECT_FALSE(s.m.parking->activeSelf());

    // Staying on does not run the hold again; only a fresh entry does.
    s.m.Seconds(12);
    EXPECT_EQ(s.zone->completions, 1);
    ZoneMission::Put(s.m.truck, ZoneMission::kStart);
    s.m.Frames(1);
    ZoneMission::Put(s.m.truck, HoldScene::kZoneAt);
    s.m.Seconds(5.1f);
    EXPECT_EQ(s.zone->completions, 2);
}

TEST(ParkingHold, AnyColliderStartsItAndAnyColliderLeavingStopsIt) {
    HoldScene s;
    engine::GameObject* trailer = nullptr;
    {
        engine::Runtime::BuildScope build(s.rt);
        trailer = zonetest::MakeBody(s.rt, "Trailer", {40, 0, 0});
        trailer->set_tag("Trailer");
    }
    ZoneMission::Put(trailer, HoldScene::kZoneAt);
    s.m.Frames(50);
    EXPECT_TRUE(s.zone->TimeStarted);
    EXPECT_NEAR(s.zone->TimeValue, 1.0f, 1e-3f);

    // The truck arriving restarts the count; the trailer leaving ends the hold, truck or not.
    ZoneMission::Put(s.m.truck, HoldScene::kZoneAt);
    s.m.Frames(1);
    EXPECT_NEAR(s.zone->TimeValue, kFrame, 1e-5f);
    ZoneMission::Put(trailer, {40, 0, 0});
    s.m.Frames(1);
    EXPECT_FALSE(s.zone->TimeStarted);
    s.m.Seconds(6);
    EXPECT_EQ(s.zone->completions, 0);
}

}  // namespace
