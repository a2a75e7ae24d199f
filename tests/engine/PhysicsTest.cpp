#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Physics.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

// Counts the contacts its object receives, by kind and by the other object's name.
class ContactLog : public Component {
public:
    std::map<std::string, int> count;
    void OnTriggerEnter(Collider& other) override { Note("enter", other.gameObject()); }
    void OnTriggerStay(Collider& other) override { Note("stay", other.gameObject()); }
    void OnTriggerExit(Collider& other) override { Note("exit", other.gameObject()); }
    void OnCollisionEnter(const Collision& c) override { Note("hit", *c.gameObject); }
    void OnCollisionExit(const Collision& c) override { Note("unhit", *c.gameObject); }

private:
    void Note(const std::string& kind, GameObject& other) { ++count[kind + " " + other.name()]; }
};

struct Scene {
    Runtime rt;
    GameObject* car = nullptr;
    GameObject* zone = nullptr;
    ContactLog* carLog = nullptr;
    ContactLog* zoneLog = nullptr;
    Rigidbody* body = nullptr;

    // A car (sphere with a rigid body) at x = -3 and a unit box zone at the origin.
    explicit Scene(bool zoneIsTrigger = true, bool carHasBody = true) {
        car = rt.CreateObject("Car");
        car->transform().set_position({-3, 0, 0});
        car->AddComponent<SphereCollider>()->radius = 0.5f;
        if (carHasBody) body = car->AddComponent<Rigidbody>();
        carLog = car->AddComponent<ContactLog>();
        zone = rt.CreateObject("Zone");
        zone->AddComponent<BoxCollider>()->isTrigger = zoneIsTrigger;
        zoneLog = zone->AddComponent<ContactLog>();
    }
    void MoveCarTo(float x) { car->transform().set_position({x, 0, 0}); }
};

TEST(Physics, TriggerEnterStayAndExitReachBothSidesAtPhysicsSteps) {
    Scene s;
    s.rt.Step(0.02f);
    EXPECT_TRUE(s.zoneLog->count.empty());

    s.MoveCarTo(0.8f);  // the sphere's edge reaches into the box
    s.rt.Step(0.01f);   // no physics step in this frame: nothing yet
    EXPECT_TRUE(s.zoneLog->count.empty());
    s.rt.Step(0.01f);
    EXPECT_EQ(s.zoneLog->count, (std::map<std::string, int>{{"enter Car", 1}}));
    EXPECT_EQ(s.carLog->count, (std::map<std::string, int>{{"enter Zone", 1}}));

    s.rt.Step(0.06f);  // three steps inside
    EXPECT_EQ(s.zoneLog->count["stay Car"], 3);
    EXPECT_EQ(s.carLog->count["stay Zone"], 3);

    s.MoveCarTo(3);
    s.rt.Step(0.02f);
    s.rt.Step(0.02f);
    EXPECT_EQ(s.zoneLog->count["exit Car"], 1);
    EXPECT_EQ(s.carLog->count["exit Zone"], 1);
    EXPECT_EQ(s.zoneLog->count["enter Car"], 1);
    EXPECT_EQ(s.zoneLog->count.count("hit Car"), 0u);
}

TEST(Physics, MovingBodiesMeetSolidCollidersOnBothSidesAndStopThere) {
    Scene s(/*zoneIsTrigger=*/false);
    s.body->velocity = {50, 0, 0};  // 1 m per physics step
    s.rt.Run(0.06f, 50);            // three steps: the car reaches the box and is stopped
    EXPECT_EQ(s.zoneLog->count["hit Car"], 1);
    EXPECT_EQ(s.carLog->count["hit Zone"], 1);
    EXPECT_EQ(s.zoneLog->count.count("enter Car"), 0u);
    s.rt.Run(0.1f, 50);  // the box is solid: the car stays against it, never through
    EXPECT_LT(s.car->transform().position().x, -0.9f);
    EXPECT_EQ(s.zoneLog->count.count("unhit Car"), 0u);
    // Thrown back the way it came, it leaves the box.
    s.body->velocity = {-10, 0, 0};
    s.rt.Run(0.1f, 50);
    EXPECT_EQ(s.zoneLog->count["unhit Car"], 1);
    EXPECT_EQ(s.carLog->count["unhit Zone"], 1);
    EXPECT_EQ(s.zoneLog->count["hit Car"], 1);
}

TEST(Physics, NoContactsWithoutARigidBodyOrWithADisabledCollider) {
    Scene still(true, /*carHasBody=*/false);
    still.MoveCarTo(0);
    still.rt.Run(0.1f, 50);
    EXPECT_TRUE(still.zoneLog->count.empty());

    Scene off;
    off.zone->GetComponent<BoxCollider>()->set_enabled(false);
    off.MoveCarTo(0);
    off.rt.Run(0.1f, 50);
    EXPECT_TRUE(off.zoneLog->count.empty());
    // Enabling it again inside the zone is an enter, as arriving would be.
    off.zone->GetComponent<BoxCollider>()->set_enabled(true);
    off.rt.Step(0.02f);
    EXPECT_EQ(off.zoneLog->count["enter Car"], 1);

    // A disabled listener hears nothing; the other side still does.
    Scene deaf;
    deaf.zoneLog->set_enabled(false);
    deaf.MoveCarTo(0);
    deaf.rt.Step(0.02f);
    EXPECT_TRUE(deaf.zoneLog->count.empty());
    EXPECT_EQ(deaf.carLog->count["enter Zone"], 1);
}

TEST(Physics, AChildColliderReportsToItsBodysObjectToo) {
    Runtime rt;
    GameObject* truck = rt.CreateObject("Truck");
    truck->AddComponent<Rigidbody>();
    auto* truckLog = truck->AddComponent<ContactLog>();
    GameObject* bumper = rt.CreateObject("Bumper", &truck->transform());
    bumper->AddComponent<BoxCollider>();
    auto* bumperLog = bumper->AddComponent<ContactLog>();
    GameObject* gate = rt.CreateObject("Gate");
    gate->AddComponent<BoxCollider>()->isTrigger = true;
    rt.Step(0.02f);
    EXPECT_EQ(bumperLog->count["enter Gate"], 1);
    EXPECT_EQ(truckLog->count["enter Gate"], 1);
}

// A city's worth of scenery (more than one block of the world's records) switched off and on,
// half of it destroyed, and new scenery taking the records it left: rays still find the nearest
// block standing and the count follows what is in the world.
TEST(Physics, SceneryInBulkLeavesComesBackAndItsRecordsServeNewColliders) {
    Runtime rt;
    GameObject* city = rt.CreateObject("City");
    std::vector<GameObject*> blocks;
    for (int i = 0; i < 1100; ++i) {
        GameObject* o = rt.CreateObject("Block" + std::to_string(i), &city->transform());
        o->transform().set_position({10.0f + 3.0f * static_cast<float>(i), 0, 0});
        o->AddComponent<BoxCollider>();
        blocks.push_back(o);
    }
    auto nearest = [&](Vec3 direction) -> std::string {
        RaycastHit hit;
        if (!rt.physics().Raycast({0, 0, 0}, direction, 10000, hit)) return "nothing";
        return hit.collider ? hit.collider->gameObject().name() : "no collider";
    };
    rt.Step(0.02f);
    EXPECT_EQ(nearest({1, 0, 0}), "Block0");
    EXPECT_EQ(rt.physics().colliderCount(), 1100u);

    city->SetActive(false);
    EXPECT_EQ(nearest({1, 0, 0}), "nothing") << "switched off, before the next step";
    rt.Step(0.02f);
    EXPECT_EQ(nearest({1, 0, 0}), "nothing");
    EXPECT_EQ(rt.physics().colliderCount(), 0u);

    city->SetActive(true);
    rt.Step(0.02f);
    EXPECT_EQ(nearest({1, 0, 0}), "Block0");

    for (int i = 0; i < 600; ++i) rt.Destroy(blocks[static_cast<size_t>(i)]);
    rt.Step(0.02f);
    rt.Step(0.02f);
    EXPECT_EQ(nearest({1, 0, 0}), "Block600");
    EXPECT_EQ(rt.physics().colliderCount(), 500u);

    for (int i = 0; i < 700; ++i) {
        GameObject* o = rt.CreateObject("West" + std::to_string(i));
        o->transform().set_position({-10.0f - 3.0f * static_cast<float>(i), 0, 0});
        o->AddComponent<BoxCollider>();
    }
    rt.Step(0.02f);
    EXPECT_EQ(nearest({-1, 0, 0}), "West0");
    EXPECT_EQ(nearest({1, 0, 0}), "Block600");
    EXPECT_EQ(rt.physics().colliderCount(), 1200u);

    // A body thrown at the remaining city still meets its first block.
    GameObject* car = rt.CreateObject("Car");
    car->transform().set_position({1805, 0, 0});
    car->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* log = car->AddComponent<ContactLog>();
    car->AddComponent<Rigidbody>()->velocity = {20, 0, 0};
    rt.Run(0.5f, 50);
    EXPECT_EQ(log->count["hit Block600"], 1);
}

TEST(Physics, OverlapOfTurnedBoxesAndSpheres) {
    Runtime rt;
    auto box = [&](Vec3 at, float yaw, Vec3 size) {
        GameObject* o = rt.CreateObject("box");
        o->transform().set_position(at);
        o->transform().set_eulerAngles({0, yaw, 0});
        auto* b = o->AddComponent<BoxCollider>();
        b->size = size;
        return b;
    };
    auto sphere = [&](Vec3 at, float r) {
        GameObject* o = rt.CreateObject("sphere");
        o->transform().set_position(at);
        auto* s = o->AddComponent<SphereCollider>();
        s->radius = r;
        return s;
    };
    // A long thin box turned 45 degrees reaches a box its bounds would miss when straight.
    EXPECT_TRUE(PhysicsWorld::Overlap(*box({0, 0, 0}, 45, {6, 1, 0.2f}),
                                      *box({1.9f, 0, -1.9f}, 0, {0.5f, 1, 0.5f})));
    EXPECT_FALSE(PhysicsWorld::Overlap(*box({0, 0, 0}, 0, {6, 1, 0.2f}),
                                       *box({1.9f, 0, -1.9f}, 0, {0.5f, 1, 0.5f})));
    // A sphere near a box corner: inside the bounds, outside the box.
    EXPECT_FALSE(
        PhysicsWorld::Overlap(*box({0, 0, 0}, 0, {2, 2, 2}), *sphere({1.4f, 1.4f, 0}, 0.5f)));
    EXPECT_TRUE(
        PhysicsWorld::Overlap(*box({0, 0, 0}, 0, {2, 2, 2}), *sphere({1.3f, 1.3f, 0}, 0.5f)));
    EXPECT_TRUE(PhysicsWorld::Overlap(*sphere({0, 0, 0}, 1), *sphere({1.9f, 0, 0}, 1)));
    EXPECT_FALSE(PhysicsWorld::Overlap(*sphere({0, 0, 0}, 1), *sphere({2.1f, 0, 0}, 1)));
}

}  // namespace
}  // namespace engine
