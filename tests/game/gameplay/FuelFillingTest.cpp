// The fuel-station goal: a full hold after coming back, the refuelling cut-scene and the
// completion 3 + 0.5 s after it starts.
#include <gtest/gtest.h>

#include "game/gameplay/zones/FuelFilling.h"
#include "tests/game/gameplay/ZoneFixture.h"

namespace {

using zonetest::ZoneMission;

TEST(FuelStation, NeedsAFullHoldAfterComingBackAndCompletesThreeAndAHalfSecondsIntoTheCutScene) {
    engine::Runtime rt;
    ZoneMission m(rt);
    engine::GameObject *pump = nullptr, *cam = nullptr, *cutScene = nullptr;
    game::FuelFilling* fuel = nullptr;
    {
        engine::Runtime::BuildScope build(rt);
        pump = zonetest::MakeZone(rt, "Pump", {0, 0, 50});
        pump->AddComponent<engine::MeshRenderer>();
        cam = rt.CreateObject("MainCam");
        cutScene = rt.CreateObject("Refuelling");
        fuel = pump->AddComponent<game::FuelFilling>();
        fuel->mainCam = cam;
        fuel->animation = cutScene;
        fuel->invokeTime = 3;
    }
    EXPECT_EQ(fuel->gPController.get(), m.gp);  // found by type, not set
    EXPECT_FALSE(cutScene->activeSelf());
    m.Frames(1);

    ZoneMission::Put(m.truck, {0, 0, 50});
    m.Seconds(3);
    ZoneMission::Put(m.truck, ZoneMission::kStart);
    m.Frames(1);
    ZoneMission::Put(m.truck, {0, 0, 50});
    m.Seconds(4.9f);
    EXPECT_FALSE(cutScene->activeSelf());
    for (int i = 0; i < 10 && !cutScene->activeSelf(); ++i) m.Frames(1);
    ASSERT_TRUE(cutScene->activeSelf());
    EXPECT_FALSE(m.truck->activeSelf());
    EXPECT_FALSE(cam->activeSelf());
    EXPECT_FALSE(pump->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(m.parking->activeSelf());

    m.Seconds(3.46f);
    EXPECT_FALSE(m.complete->activeSelf());
    m.Seconds(0.1f);  // each delayed step lands on the first frame at or after its time
    EXPECT_TRUE(m.complete->activeSelf());
    EXPECT_FLOAT_EQ(rt.time().timeScale, 0.01f);
}

}  // namespace
