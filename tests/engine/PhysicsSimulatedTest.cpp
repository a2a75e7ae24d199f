// A body taken out of the physics step meets nothing and moves only by its transform; put back,
// it goes on from where its transform stands, at the velocity it is given.
#include <gtest/gtest.h>

#include "engine/Physics.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

class HitCount : public Component {
public:
    int hits = 0;
    void OnCollisionEnter(const Collision&) override { ++hits; }
};

TEST(PhysicsSimulated, ABodyOutOfTheStepMeetsNothingAndComesBackWhereItsTransformStands) {
    Runtime rt;
    auto* wall = rt.CreateObject("Wall");
    wall->transform().set_position({10, 0, 0});
    wall->AddComponent<BoxCollider>()->size = {1, 2, 10};
    auto* car = rt.CreateObject("Car");
    car->AddComponent<BoxCollider>()->size = {2, 2, 2};
    auto* body = car->AddComponent<Rigidbody>();
    auto* log = car->AddComponent<HitCount>();
    const float dt = 1.0f / 60;
    rt.Step(dt);

    body->simulated = false;
    car->transform().set_position({10, 0, 0});  // right inside the wall
    body->velocity = {5, 0, 0};
    for (int i = 0; i < 30; ++i) rt.Step(dt);
    EXPECT_EQ(car->transform().position().x, 10.0f) << "neither pushed out nor moved";
    EXPECT_EQ(log->hits, 0);
    car->transform().set_position({4, 0, 0});
    rt.Step(dt);
    RaycastHit hit;
    ASSERT_TRUE(rt.physics().Raycast({0, 0, 0}, {1, 0, 0}, 20, hit));
    EXPECT_EQ(&hit.collider->gameObject(), wall) << "a ray goes through it";

    body->simulated = true;
    body->velocity = {5, 0, 0};
    rt.Step(dt);
    // One frame at 5 m/s from where it was put: a fixed step or so on, not from the wall.
    EXPECT_GT(car->transform().position().x, 4.0f);
    EXPECT_LT(car->transform().position().x, 4.2f);
    ASSERT_TRUE(rt.physics().Raycast({0, 0, 0}, {1, 0, 0}, 20, hit));
    EXPECT_EQ(&hit.collider->gameObject(), car);
    for (int i = 0; i < 60; ++i) rt.Step(dt);
    EXPECT_GE(log->hits, 1) << "back in the step, it meets the wall";
    EXPECT_LT(car->transform().position().x, 10.0f - 0.5f - 1.0f + 0.05f);
}

}  // namespace
}  // namespace engine
