// Route markers and the level's reactive pieces: the direction icon and its 15-unit rule, map
// points following the player across a swap, the checkpoint chain, the parking bay, barriers
// and city switches.
#include <gtest/gtest.h>

#include "game/gameplay/zones/ActivateCity.h"
#include "game/gameplay/zones/BarrierController.h"
#include "game/gameplay/zones/DeactivateCity.h"
#include "game/gameplay/markers/MapPoint.h"
#include "game/gameplay/markers/MidPoint.h"
#include "game/gameplay/markers/ObjectController.h"
#include "game/gameplay/markers/ObjectsHander.h"
#include "game/gameplay/zones/ParkingHandler.h"
#include "tests/game/gameplay/ZoneFixture.h"

namespace {

using engine::Vec3;
using zonetest::ZoneMission;

// The small tolerance absorbs float rounding from normalising directions. A failure prints the
// first point, the one actually reached, after the name of the case.
void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_LT(Vec3::Distance(a, b), 1e-4f)
        << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

// The result is a plus x units along the direction from a to b. From the origin to (0, 3, 4), a
// distance of 5, the direction is (0, 0.6, 0.8), and 10 units along it give (0, 6, 8). Points
// 0.000005 apart count as the same point, so a is returned instead of a 15-unit step in a
// direction made of rounding noise.
TEST(MidPoint, LerpByDistanceStepsAlongTheLineAndStaysPutOnAPoint) {
    struct Case {
        Vec3 a, b;
        float x;
        Vec3 expected;
    } cases[] = {
        {{0, 0, 0}, {40, 0, 0}, 15, {15, 0, 0}},
        {{1, 2, 3}, {1, 2, 13}, 15, {1, 2, 18}},  // past a near target: the formula does not stop
        {{0, 0, 0}, {0, 3, 4}, 10, {0, 6, 8}},
        {{5, 5, 5}, {5, 5, 5}, 15, {5, 5, 5}},
        {{5, 5, 5}, {5.000005f, 5, 5}, 15, {5, 5, 5}},
    };
    for (const Case& c : cases)
        ExpectNear(game::MidPoint::LerpByDistance(c.a, c.b, c.x), c.expected, "lerp");
}

// Exactly 15 still shows the icon, only less hides it. The target at (10, 12, 0) is just 10 away
// on the ground and would hide the icon if height were ignored. The icon is moved even while
// hidden: for the target at 14.9 it still stands at 15.
TEST(MidPoint, ShowsTheDirectionIconUnlessTheTargetIsNearerThanFifteenCountingHeight) {
    struct Case {
        Vec3 target;
        bool iconShown;
        Vec3 iconAt;
    } cases[] = {
        {{40, 0, 0}, true, {15, 0, 0}},
        {{15, 0, 0}, true, {15, 0, 0}},
        {{14.9f, 0, 0}, false, {15, 0, 0}},
        {{10, 12, 0}, true, Vec3{10, 12, 0}.Normalized() * 15},  // about 15.6 away
        {{0, 0, 0}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::Runtime rt;
        game::MidPoint* icon = nullptr;
        engine::SpriteRenderer *own = nullptr, *targetImage = nullptr;
        {
            engine::Runtime::BuildScope build(rt);
            // The icon is given no player by the test, so it has to find this truck by its tag.
            // The truck stays at the origin, which makes each expected position simply 15 units
            // towards the target.
            rt.CreateObject("Truck")->set_tag("Player");
            auto* target = rt.CreateObject("Target");
            target->transform().set_position(c.target);
            targetImage = target->AddComponent<engine::SpriteRenderer>();
            auto* o = rt.CreateObject("Icon");
            own = o->AddComponent<engine::SpriteRenderer>();
            icon = o->AddComponent<game::MidPoint>();
            icon->MapPoint = target;
        }
        // This single step does both the set-up and the first placement of the icon.
        rt.Step(0.02f);
        const std::string what = "target at x " + std::to_string(c.target.x);
        EXPECT_EQ(own->enabled(), c.iconShown) << what;
        // The two sprites are always in opposite states, so either the direction icon or the
        // target's own image is visible, not both.
        EXPECT_EQ(targetImage->enabled(), !c.iconShown) << what;
        ExpectNear(icon->transform().position(), c.iconAt, what);
    }
}

// A map point makes its own icon in the set-up frame, points it at itself and at the current
// player, and switches it on and off along with its own enabled state.
TEST(MapPoint, MakesItsIconFollowsItsEnabledStateAndTheNewPlayerAfterASwap) {
    engine::Runtime rt;
    auto log = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(log);
    game::MapPoint *point = nullptr, *bare = nullptr;
    engine::GameObject *first = nullptr, *second = nullptr;
    {
        engine::Runtime::BuildScope build(rt);
        first = rt.CreateObject("Truck");
        first->set_tag("Player");
        second = rt.CreateObject("JobTruck");
        auto* marker = rt.CreateObject("Marker");
        marker->transform().set_position({0, 0, 100});
        point = marker->AddComponent<game::MapPoint>();
        // MapPointMidPoint is a function that builds the icon object. What it returns needs a
        // MidPoint component, because the map point fills in that component's MapPoint and Player.
        point->MapPointMidPoint = [](engine::Runtime& r) {
            auto* o = r.CreateObject("MarkerIcon");
            o->AddComponent<engine::SpriteRenderer>();
            o->AddComponent<game::MidPoint>();
            return o;
        };
        // This point has no function to build an icon, so it must get through set-up without an
        // instance.
        bare = rt.CreateObject("Bare")->AddComponent<game::MapPoint>();
    }
    rt.Step(0.02f);
    auto* instance = point->MapPointMidPointInstance.get();
    ASSERT_NE(instance, nullptr);
    auto* icon = instance->GetComponent<game::MidPoint>();
    EXPECT_EQ(icon->MapPoint.get(), &point->gameObject());
    EXPECT_EQ(icon->Player.get(), first);
    // One line is expected although there are two points, as only one of them could make an icon.
    EXPECT_EQ(log->Count("Initialized all mappoint"), 1u);
    EXPECT_FALSE(bare->MapPointMidPointInstance);

    point->set_enabled(false);
    EXPECT_FALSE(instance->activeSelf());
    point->set_enabled(true);
    EXPECT_TRUE(instance->activeSelf());
    // Despite its wording, the message has been logged twice after one disable and one enable.
    EXPECT_EQ(log->Count("script was removed"), 2u);

    // Without a mission controller to announce the swap, the point is told to follow again.
    first->set_tag("Untagged");
    second->set_tag("Player");
    second->transform().set_position({0, 0, 50});
    rt.Step(0.02f);
    EXPECT_EQ(icon->Player.get(), first) << "no lookup by tag per frame";
    point->FollowPlayer();
    rt.Step(0.02f);
    EXPECT_EQ(icon->Player.get(), second);
    // The new truck is at z 50 and the marker at z 100, so the icon stands 15 further on, at z 65.
    ExpectNear(instance->transform().position(), {0, 0, 65}, "icon from the new truck");
}

// Four checkpoints under one handler; the truck's two colliders (cab and trailer) carry the
// "Car Collider" tag, so each checkpoint sees the truck arrive twice.
struct Chain {
    // The runtime comes first because the mission is built from it.
    engine::Runtime rt;
    ZoneMission m{rt};
    game::ObjectsHander* handler = nullptr;
    std::vector<engine::GameObject*> points;
    engine::GameObject *timer, *targetPanel, *car, *trailer;
    engine::Text* count = nullptr;

    Chain() {
        engine::Runtime::BuildScope build(rt);
        auto* root = rt.CreateObject("Checkpoints");
        handler = root->AddComponent<game::ObjectsHander>();
        timer = rt.CreateObject("ObjectTimer");
        // Timer and panel start switched off so that the test can see the handler turn them on
        // about a second after the start.
        timer->SetActive(false);
        targetPanel = rt.CreateObject("ObjectTarget");
        targetPanel->SetActive(false);
        count = targetPanel->AddComponent<engine::Text>();
        handler->ObjectTimer = timer;
        handler->ObjectTarget = targetPanel;
        handler->TargetText = count;
        // Checkpoints stand at z 40, 80, 120 and 160. With 40 between them, the last stop in Pass,
        // 20 beyond one checkpoint, is still 20 short of the next.
        for (int i = 0; i < 4; ++i) {
            auto* p =
                zonetest::MakeZone(rt, "Checkpoint" + std::to_string(i), {0, 0, 40.0f * (i + 1)});
            p->transform().SetParent(&root->transform());
            points.push_back(p);
            handler->Objects.push_back(p);
        }
        // A second loop is needed because NextObject refers to the following checkpoint, which
        // must exist by then. The last one has no next object and is marked as final instead.
        for (int i = 0; i < 4; ++i) {
            auto* c = points[static_cast<size_t>(i)]->AddComponent<game::ObjectController>();
            c->objHandler = handler;
            c->TruckGamePlayHandler = &m.gp->gameObject();
            c->isFinalObj = i == 3;
            if (i < 3) c->NextObject = points[static_cast<size_t>(i + 1)];
        }
        // Both colliders are children of the truck, so placing the truck moves them together. The
        // tag that counts sits on them and not on the truck.
        car = rt.CreateObject("CarCollider", &m.truck->transform());
        car->set_tag("Car Collider");
        car->AddComponent<engine::BoxCollider>()->size = {2, 2, 4};
        trailer = rt.CreateObject("TrailerCollider", &m.truck->transform());
        trailer->set_tag("Car Collider");
        // Six units behind the cab, which is the distance Pass drives on to bring the trailer into
        // the checkpoint.
        trailer->transform().set_localPosition({0, 0, -6});
        trailer->AddComponent<engine::BoxCollider>()->size = {2, 2, 6};
    }
    // Drives the truck through checkpoint i: cab first, then the trailer, then clear of it.
    void Pass(int i) {
        const Vec3 at = points[static_cast<size_t>(i)]->transform().position();
        ZoneMission::Put(m.truck, at);
        m.Frames(1);
        // The trailer's centre is now on the checkpoint and the cab is 6 units past it. Each stop
        // gets a frame of its own, because positions are set directly and an arrival that no frame
        // saw would not be noticed.
        ZoneMission::Put(m.truck, at + Vec3{0, 0, 6});
        m.Frames(1);
        ZoneMission::Put(m.truck, at + Vec3{0, 0, 20});
        m.Frames(1);
    }
};

// The handler leaves only the first checkpoint active, and passing one switches on the next. Since
// two tagged colliders arrive at each, the text would read "2 / 4" after the first pass if
// arrivals were counted instead of checkpoints.
TEST(CheckpointChain, CountsEachCheckpointOnceSwitchesOnTheNextAndCompletesAtTheLast) {
    Chain c;
    c.m.Frames(1);
    EXPECT_TRUE(c.points[0]->activeSelf());
    for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(c.points[i]->activeSelf()) << i;
    // 0.9 s and then 0.2 s more bracket the one-second delay before the timer and the target panel
    // appear.
    c.m.Seconds(0.9f);
    EXPECT_FALSE(c.timer->activeSelf());
    c.m.Seconds(0.2f);
    EXPECT_TRUE(c.timer->activeSelf());
    EXPECT_TRUE(c.targetPanel->activeSelf());
    EXPECT_EQ(c.count->text, "0 / 4");

    for (int i = 0; i < 3; ++i) {
        c.Pass(i);
        EXPECT_EQ(c.count->text, std::to_string(i + 1) + " / 4");
        EXPECT_TRUE(c.points[static_cast<size_t>(i + 1)]->activeSelf());
        EXPECT_TRUE(c.m.log->Contains("NextObject Checkpoint" + std::to_string(i + 1)));
    }
    // The wait gives the removal of passed checkpoints time to take effect. They are gone from the
    // scene and not just inactive, while the one not yet reached remains.
    c.m.Seconds(0.3f);
    EXPECT_EQ(c.rt.FindAny("Checkpoint0"), nullptr);
    EXPECT_NE(c.rt.FindAny("Checkpoint3"), nullptr);

    c.Pass(3);
    EXPECT_EQ(c.count->text, "4 / 4");
    // The count reaches 4 at once, but the completion screen must still be hidden, since two
    // delays lie between them.
    EXPECT_FALSE(c.m.complete->activeSelf());
    c.m.Seconds(1.1f);  // "JeepGameCompleted": 0.5 s to the completion, 0.5 s to the screen
    EXPECT_TRUE(c.m.complete->activeSelf());
    // The chain ends in the mission's normal completion, so the saved stars and coins are checked
    // along with the screen.
    EXPECT_EQ(c.rt.prefs().GetInt("Star0", 0), 3);
    EXPECT_EQ(c.rt.prefs().GetInt("BusTotalCoins", 0), 300);
    EXPECT_EQ(c.rt.FindAny("Checkpoint3"), nullptr);
}

TEST(CheckpointChain, CollidersThatAreNotTheCarChangeNothing) {
    Chain c;
    engine::GameObject* other = nullptr;
    {
        engine::Runtime::BuildScope build(c.rt);
        other = zonetest::MakeBody(c.rt, "OtherTruck", {60, 0, 0});
        other->set_tag("Player");  // the body's tag does not count, only the collider's
        // These two were the only colliders tagged "Car Collider", so nothing left in the scene
        // can count as the car.
        c.car->set_tag("Untagged");
        c.trailer->set_tag("Trailer");
    }
    // Waiting out the start-up delay first ensures that "0 / 4" is on the panel before anything
    // touches a checkpoint.
    c.m.Seconds(1.1f);
    // The other truck stays on the checkpoint while the player's truck drives through it, so both
    // kinds of wrong collider are tried in one run.
    ZoneMission::Put(other, c.points[0]->transform().position());
    c.Pass(0);
    c.m.Seconds(1.0f);
    EXPECT_EQ(c.count->text, "0 / 4");
    EXPECT_FALSE(c.points[1]->activeSelf());
    EXPECT_NE(c.rt.FindAny("Checkpoint0"), nullptr);
}

// The hold takes 5 s, then invokeTime adds 2 s and the controller 0.5 s, so the screen is due
// about 7.5 s after arrival. The checks fall at 4.9, 5.1, 7.4 and 7.7 s, just before and just
// after each change.
TEST(ParkingBay, HoldThenCutSceneThenTheControllersCompletion) {
    engine::Runtime rt;
    ZoneMission m(rt);
    engine::GameObject *bay = nullptr, *cam = nullptr, *cutScene = nullptr;
    {
        engine::Runtime::BuildScope build(rt);
        bay = zonetest::MakeZone(rt, "ParkingBay", {0, 0, 50});
        // The renderer is there so that the test can see the bay's own image being hidden when the
        // hold completes.
        bay->AddComponent<engine::MeshRenderer>();
        cam = rt.CreateObject("MainCam");
        cutScene = rt.CreateObject("CutScene");
        auto* p = bay->AddComponent<game::ParkingHandler>();
        p->gPController = m.gp;
        p->mainCam = cam;
        p->animation = cutScene;
        p->invokeTime = 2;
    }
    m.Frames(1);
    // The cut scene was created active, so it is the handler's set-up that switched it off.
    EXPECT_FALSE(cutScene->activeSelf());
    ZoneMission::Put(m.truck, {0, 0, 50});
    m.Seconds(4.9f);
    EXPECT_TRUE(m.truck->activeSelf());
    m.Seconds(0.2f);
    EXPECT_FALSE(m.truck->activeSelf());
    EXPECT_FALSE(cam->activeSelf());
    EXPECT_TRUE(cutScene->activeSelf());
    EXPECT_FALSE(bay->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(m.parking->activeSelf());
    m.Seconds(2.3f);
    EXPECT_FALSE(m.complete->activeSelf());
    m.Seconds(0.3f);  // invokeTime and the controller's own 0.5 s
    EXPECT_TRUE(m.complete->activeSelf());
    EXPECT_EQ(rt.prefs().GetInt("Star0", 0), 3);
    EXPECT_EQ(rt.prefs().GetInt("lockFrom", 0), 1);
}

// Open and Close are two separate flags on the animator that must hold opposite values: entering
// sets Open and clears Close, and leaving does the reverse.
TEST(BarrierAndCity, BarrierOpensWhileSomethingStandsInItAndCitySwitchesFollowEntries) {
    engine::Runtime rt;
    ZoneMission m(rt);
    engine::Animator* gate = nullptr;
    engine::GameObject *city = nullptr, *bare = nullptr;
    {
        engine::Runtime::BuildScope build(rt);
        auto* barrierZone = zonetest::MakeZone(rt, "BarrierZone", {0, 0, 50});
        auto* barrier = rt.CreateObject("Barrier");
        gate = barrier->AddComponent<engine::Animator>();
        barrierZone->AddComponent<game::BarrierController>()->Barrier = barrier;
        // This zone shares the barrier's place but has no Barrier assigned. Nothing is asserted
        // about it; the truck entering and leaving it must simply do no harm to the run.
        bare = zonetest::MakeZone(rt, "BareBarrier", {0, 0, 50});
        bare->AddComponent<game::BarrierController>();
        city = rt.CreateObject("City");
        city->SetActive(false);
        zonetest::MakeZone(rt, "CityOn", {0, 0, 100})->AddComponent<game::ActivateCity>()->city =
            city;
        zonetest::MakeZone(rt, "CityOff", {0, 0, 150})->AddComponent<game::DeactivateCity>()->city =
            city;
    }
    m.Frames(1);
    ZoneMission::Put(m.truck, {0, 0, 50});
    m.Frames(2);
    EXPECT_TRUE(gate->GetBool("Open"));
    EXPECT_FALSE(gate->GetBool("Close"));
    // This one move both leaves the barrier and enters the zone that switches the city on, so both
    // effects are expected after the same frame.
    ZoneMission::Put(m.truck, {0, 0, 100});
    m.Frames(1);
    EXPECT_FALSE(gate->GetBool("Open"));
    EXPECT_TRUE(gate->GetBool("Close"));
    EXPECT_TRUE(city->activeSelf());
    ZoneMission::Put(m.truck, {0, 0, 150});
    m.Frames(1);
    EXPECT_FALSE(city->activeSelf());
}

}  // namespace
