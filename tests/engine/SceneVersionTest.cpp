// The scene's version is what a renderer keeps its index of drawn things by: every change to
// what the scene holds must move it (or a drawn thing goes stale), and a frame that changes
// nothing must leave it (or the index is rebuilt every frame).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace engine {
namespace {

class SteadyMover : public Component {
public:
    void Update() override {
        transform().set_position(transform().position() + Vec3{1, 0, 0});
        gameObject().SetActive(true);    // already so
        set_enabled(true);               // already so
        gameObject().set_tag("Moving");  // already so
    }
};

struct VersionedScene {
    Runtime rt;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    BoxCollider* box = nullptr;
    VersionedScene() {
        a = rt.CreateObject("a");
        b = rt.CreateObject("b");
        box = b->AddComponent<BoxCollider>();
        a->set_tag("Moving");
        a->AddComponent<SteadyMover>();
        rt.Step(1.0f / 60);
    }
};

TEST(SceneVersion, EveryChangeToWhatTheSceneHoldsMovesIt) {
    const std::vector<std::pair<const char*, std::function<void(VersionedScene&)>>> changes = {
        {"an object made", [](VersionedScene& s) { s.rt.CreateObject("c"); }},
        {"a component added", [](VersionedScene& s) { s.a->AddComponent<SphereCollider>(); }},
        {"a component disabled", [](VersionedScene& s) { s.box->set_enabled(false); }},
        {"a component destroyed", [](VersionedScene& s) { s.rt.DestroyImmediate(s.box); }},
        {"a component destroyed at the frame's end",
         [](VersionedScene& s) {
             s.rt.Destroy(s.box);
             s.rt.Step(1.0f / 60);
         }},
        {"an object switched off", [](VersionedScene& s) { s.b->SetActive(false); }},
        {"an object under another parent",
         [](VersionedScene& s) { s.b->transform().SetParent(&s.a->transform()); }},
        {"an object retagged", [](VersionedScene& s) { s.b->set_tag("Player"); }},
        {"an object destroyed", [](VersionedScene& s) { s.rt.DestroyImmediate(s.b); }},
    };
    for (const auto& [what, change] : changes) {
        VersionedScene s;
        const uint64_t before = s.rt.sceneVersion();
        change(s);
        EXPECT_NE(s.rt.sceneVersion(), before) << what;
    }
}

TEST(SceneVersion, FramesThatMoveThingsButChangeNothingElseLeaveIt) {
    VersionedScene s;
    const uint64_t before = s.rt.sceneVersion();
    for (int i = 0; i < 30; ++i) s.rt.Step(1.0f / 60);
    EXPECT_EQ(s.rt.sceneVersion(), before);
    EXPECT_GT(s.a->transform().position().x, 20.0f);  // the frames did run
    // Switching off and on again is two changes, whatever the end state.
    s.b->SetActive(false);
    s.b->SetActive(true);
    EXPECT_GE(s.rt.sceneVersion(), before + 2);
}

}  // namespace
}  // namespace engine
