// The chase camera sits behind and above the driven truck and swings round after it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Runtime.h"
#include "kits/vehicle/FollowCamera.h"
#include "kits/vehicle/VehicleDashboard.h"
#include "tests/kits/vehicle/VehicleFixture.h"

namespace {

TEST(FollowCamera, RestsBehindAndAboveTheDrivenVehicleAndFollowsIt) {
    engine::Runtime rt;
    auto* truck = vehicletest::MakeTruck(rt, "Truck", {10, 0, 10}, 90);  // facing +X
    kits::FollowCamera* cam;
    {
        engine::Runtime::BuildScope build(rt);
        cam = rt.CreateObject("Camera")->AddComponent<kits::FollowCamera>();
        cam->distance = 12;
        cam->height = 6;
    }
    rt.Step(1.0f / 60);
    const auto p = cam->transform().position();
    EXPECT_NEAR(p.x, -2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 6.0f, 1e-3f);
    EXPECT_NEAR(p.z, 10.0f, 1e-3f);
    // Looking at the truck.
    const auto toTruck = (truck->transform().position() - p).Normalized();
    EXPECT_GT(engine::Vec3::Dot(cam->transform().forward(), toTruck), 0.99f);

    // Driving away and turning: the camera keeps its distance behind within a little lag.
    truck->SetThrottle(1);
    truck->SetSteer(0.3f);
    vehicletest::RunFor(rt, 8);
    truck->SetSteer(0);
    vehicletest::RunFor(rt, 6);
    const auto tp = truck->transform().position();
    const auto cp = cam->transform().position();
    engine::Vec3 flat = tp - cp;
    flat.y = 0;
    EXPECT_NEAR(flat.Length(), 12.0f, 1.0f);
    EXPECT_NEAR(cp.y, 6.0f, 0.1f);
    EXPECT_GT(engine::Vec3::Dot(flat.Normalized(), truck->transform().forward()), 0.95f);
}

}  // namespace
