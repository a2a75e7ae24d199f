// Trucks on Box2D: walls stop them at any angle, speed and frame rate; a hitched trailer swings
// out on a turn, straightens behind, stops at its jack-knife limit and turns the other way when
// the rig backs up; and the same drive gives the same positions bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Runtime.h"
#include "kits/vehicle/Trailer.h"
#include "kits/vehicle/VehicleController.h"
#include "tests/kits/vehicle/VehicleFixture.h"

namespace {

using vehicletest::MakeTruck;
using vehicletest::RunFor;

float Yaw(const engine::GameObject& o) {
    const engine::Vec3 f = o.transform().forward();
    return std::atan2(f.x, f.z) * engine::kRad2Deg;
}

// A truck with the shipped rig's trailer: 12 m long, 10 m behind, hitched 3 m behind the truck's
// centre, wheels 3.5 m behind its own centre.
struct Rig {
    engine::Runtime rt;
    kits::VehicleController* truck = nullptr;
    engine::GameObject* trailer = nullptr;
    engine::HingeJoint* hinge = nullptr;

    explicit Rig(float limit = 70) {
        truck = MakeTruck(rt);
        engine::Runtime::BuildScope build(rt);
        trailer = rt.CreateObject("Trailer", &truck->transform());
        trailer->transform().set_localPosition({0, 1.6f, -10});
        trailer->transform().set_localScale({2.6f, 3.2f, 12});
        trailer->AddComponent<engine::Rigidbody>()->mass = 6000;
        trailer->AddComponent<engine::BoxCollider>()->meetsTriggers = false;
        hinge = trailer->AddComponent<engine::HingeJoint>();
        hinge->connectedBody = truck->gameObject().GetComponent<engine::Rigidbody>();
        hinge->anchor = {0, 0, 7.0f / 12.0f};
        hinge->useLimits = true;
        hinge->minAngle = -limit;
        hinge->maxAngle = limit;
        trailer->AddComponent<kits::Trailer>();
    }
    // The trailer's heading against the truck's, degrees, positive to the right.
    float Articulation() const {
        return engine::mathf::DeltaAngle(Yaw(truck->gameObject()), Yaw(*trailer));
    }
};

TEST(TruckPhysics, AWallStopsTheTruckAtEveryAngleSpeedAndFrameRate) {
    // A wall across the road 30 m ahead; the truck comes at it at an angle, rolling.
    for (int fps : {1, 60, 1000}) {
        for (float angle : {0.0f, 30.0f, 60.0f}) {
            for (float speed : {4.0f, 14.0f, 19.4f}) {
                engine::Runtime rt;
                auto* v = MakeTruck(rt, "Truck", {}, angle);
                {
                    engine::Runtime::BuildScope build(rt);
                    auto* wall = rt.CreateObject("Wall");
                    wall->transform().set_position({0, 1, 30});
                    wall->AddComponent<engine::BoxCollider>()->size = {400, 2, 1};
                }
                const float frame = 1.0f / static_cast<float>(fps);
                rt.Step(frame);
                v->SetSpeed(speed);
                v->SetThrottle(1);
                float deepest = -1e9f;
                // At the lowest rates a frame runs at most ten physics steps.
                const int frames = static_cast<int>(8.0f / std::min(frame, 0.2f));
                for (int i = 0; i < frames; ++i) {
                    rt.Step(frame);
                    // The truck's four corners never pass the wall's near face (z = 29.5).
                    auto& t = v->transform();
                    for (float sx : {-1.25f, 1.25f})
                        for (float sz : {-3.5f, 3.5f})
                            deepest = std::max(deepest, t.TransformPoint({sx, 0, sz}).z);
                }
                SCOPED_TRACE(testing::Message()
                             << fps << " fps, " << angle << " deg, " << speed << " m/s");
                EXPECT_LT(deepest, 29.5f + 0.05f);
                EXPECT_GT(deepest, 28.0f);  // it did reach the wall
                EXPECT_GE(v->bumps(), 1);   // and felt it
                // Nothing left of its speed into the wall (it may scrape along it).
                auto* rb = v->gameObject().GetComponent<engine::Rigidbody>();
                EXPECT_LT(rb->velocity.z, 1.0f);
            }
        }
    }
}

TEST(TruckPhysics, TyresSlideALittleWhenTheTruckIsThrownIntoABendAtSpeed) {
    auto slip = [](float speed) {
        engine::Runtime rt;
        auto* v = MakeTruck(rt);
        RunFor(rt, 0.1f);
        v->SetSpeed(speed);
        v->SetThrottle(0.5f);
        v->SetSteer(1);
        float most = 0;
        for (int i = 0; i < 60; ++i) {
            RunFor(rt, 1.0f / 60);
            auto* rb = v->gameObject().GetComponent<engine::Rigidbody>();
            most =
                std::max(most, std::fabs(engine::Vec3::Dot(rb->velocity, v->transform().right())));
        }
        return most;
    };
    EXPECT_LT(slip(4), 0.1f);   // slow: the tyres hold
    EXPECT_GT(slip(18), 0.5f);  // fast: it slides
}

TEST(TrailerPhysics, SwingsOutOnATurnAndFollowsBackStraight) {
    Rig rig;
    rig.truck->SetThrottle(0.6f);
    RunFor(rig.rt, 4);
    EXPECT_NEAR(rig.Articulation(), 0, 0.5f);
    rig.truck->SetSteer(1);  // a right turn: the trailer trails on the inside, turned left of it
    RunFor(rig.rt, 2.5f);
    const float turning = rig.Articulation();
    EXPECT_LT(turning, -10.0f);
    rig.truck->SetSteer(0);
    RunFor(rig.rt, 8);
    EXPECT_NEAR(rig.Articulation(), 0, 2.0f);
    // The trailer really followed: it stands behind the truck, hitched.
    engine::Vec3 gap = rig.truck->transform().TransformPoint({0, 0, -3}) -
                       rig.trailer->transform().TransformPoint({0, 0, 7.0f / 12.0f});
    gap.y = 0;
    EXPECT_LT(gap.Length(), 0.1f);
}

TEST(TrailerPhysics, BackingUpTurnsTheTrailerTheOtherWayAndTheHitchStopsAJackKnife) {
    Rig rig(45);
    rig.truck->ToggleGear();
    rig.truck->SetThrottle(1);
    rig.truck->SetSteer(1);
    const float truckBefore = Yaw(rig.truck->gameObject());
    const float trailerBefore = Yaw(*rig.trailer);
    RunFor(rig.rt, 1.5f);
    const float truckTurn = engine::mathf::DeltaAngle(truckBefore, Yaw(rig.truck->gameObject()));
    const float trailerTurn = engine::mathf::DeltaAngle(trailerBefore, Yaw(*rig.trailer));
    ASSERT_LT(truckTurn, -3.0f);   // backing with the wheels right swings the nose left
    EXPECT_GT(trailerTurn, 3.0f);  // and pushes the trailer round to the right
    RunFor(rig.rt, 10);            // keep backing: the trailer folds up to the limit
    EXPECT_NEAR(rig.hinge->angle(), 45.0f, 2.0f);
    EXPECT_NEAR(rig.Articulation(), 45.0f, 2.0f);
}

TEST(TrailerPhysics, TheTrailerIsSolidButNoTriggerSeesIt) {
    Rig rig;
    struct Probe : engine::Component {
        std::vector<std::string> seen;
        void OnTriggerEnter(engine::Collider& c) override { seen.push_back(c.gameObject().name()); }
    };
    Probe* zone;
    {
        engine::Runtime::BuildScope build(rig.rt);
        auto* o = rig.rt.CreateObject("Zone");
        o->transform().set_position({0, 0, -10});  // under the trailer only
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {6, 4, 6};
        zone = o->AddComponent<Probe>();
        auto* post = rig.rt.CreateObject("Post");
        post->transform().set_position({3.5f, 0, -10});
        post->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    }
    RunFor(rig.rt, 0.5f);
    EXPECT_TRUE(zone->seen.empty());
    // Backing with the trailer swung right drives it into the post, which stops it.
    rig.truck->ToggleGear();
    rig.truck->SetThrottle(1);
    rig.truck->SetSteer(1);
    RunFor(rig.rt, 3);
    EXPECT_LT(rig.trailer->transform().TransformPoint({0.5f, 0, 0}).x, 2.6f);
    // The trailer felt the post, and says so: the level runs look for these lines.
    EXPECT_GE(rig.trailer->GetComponent<kits::Trailer>()->touches(), 1);
}

TEST(TrailerPhysics, TheSameDriveGivesTheSamePositionsBitForBit) {
    auto drive = [](int fps) {
        Rig rig;
        std::vector<float> trace;
        rig.truck->SetThrottle(1);
        for (int i = 0; i < 40; ++i) {
            rig.truck->SetSteer(i % 10 < 5 ? 0.8f : -0.6f);
            RunFor(rig.rt, 0.25f, fps);
            for (auto* o : {&rig.truck->gameObject(), rig.trailer}) {
                const engine::Vec3 p = o->transform().position();
                trace.insert(trace.end(), {p.x, p.z, Yaw(*o)});
            }
        }
        return trace;
    };
    for (int fps : {30, 60, 144}) EXPECT_EQ(drive(fps), drive(fps)) << fps;
}

}  // namespace
