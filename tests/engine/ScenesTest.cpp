/*
 * Scenes are registered as builder functions, and the tests check when one scene replaces another
 * and what survives the change. LoadNow builds a scene at once, LoadScene leaves the swap to the
 * end of the next frame, and LoadSceneAsync hands back an operation that has to reach its
 * activation point first. Most tests drive a World and read its journal, log or object lookups
 * between frames. The last one uses a bare Runtime and objects that ask for further destroys
 * during teardown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "tests/engine/Probe.h"

namespace engine {
namespace {

using testing::AddProbe;
using testing::Journal;

// Two scenes whose objects write into one journal: "A" holds "a", "B" holds "b".
struct World {
    // Declared before rt, so it is destroyed after it: probes owned by the runtime write here and
    // must not outlive it.
    Journal j;
    Runtime rt;
    std::shared_ptr<CaptureSink> cap = std::make_shared<CaptureSink>();
    World() {
        rt.log().AddSink(cap);
        for (std::string name : {"A", "B"}) {
            // The name is captured by copy because the loop variable is gone when the builder
            // runs. Capturing this ties the builder to this World's address.
            rt.scenes().Register(name, [this, name](Runtime& r) {
                std::string label = name == "A" ? "a" : "b";
                AddProbe(r.CreateObject(label), j, label);
            });
        }
        rt.scenes().RegisterAlias("Gameplay", "B");
    }
};

TEST(Scenes, LoadTakesEffectAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    World w;
    ASSERT_TRUE(w.rt.scenes().LoadNow("A"));
    EXPECT_EQ(w.j.Take(), "a:Awake a:OnEnable");
    GameObject* keeper = w.rt.CreateObject("keeper");
    AddProbe(keeper, w.j, "k");
    w.rt.DontDestroyOnLoad(keeper);
    // A 0.02 s frame holds exactly one physics step. Running it here also uses up the Start calls,
    // so the next journal shows a plain frame.
    w.rt.Step(0.02f);
    w.j.Take();

    // Loading through the alias only queues the change: until the Step below ends, A is still
    // current and its objects can be found.
    EXPECT_TRUE(w.rt.scenes().LoadScene("Gameplay"));
    EXPECT_EQ(w.rt.scenes().currentSceneName(), "A");
    EXPECT_NE(w.rt.Find("a"), nullptr);
    w.rt.Step(0.02f);
    // The old scene ran its whole frame, went at the end of it, and the new one was built.
    EXPECT_EQ(w.j.Take(),
              "a:FixedUpdate k:FixedUpdate a:Update k:Update a:LateUpdate k:LateUpdate a:OnGUI "
              "k:OnGUI a:OnDisable a:OnDestroy b:Awake b:OnEnable");
    EXPECT_EQ(w.rt.scenes().currentSceneName(), "B");
    EXPECT_EQ(w.rt.Find("a"), nullptr);
    EXPECT_NE(w.rt.Find("b"), nullptr);
    EXPECT_EQ(w.rt.Find("keeper"), keeper);
    w.rt.Step(0.02f);
    // Only b gets a Start, since k had its own in the first frame. The survivor k now runs ahead
    // of the newly built b.
    EXPECT_EQ(w.j.Take(),
              "b:Start k:FixedUpdate b:FixedUpdate k:Update b:Update k:LateUpdate b:LateUpdate "
              "k:OnGUI b:OnGUI");
}

TEST(Scenes, UnknownNamesLogAnErrorAndChangeNothing) {
    World w;
    w.rt.scenes().LoadNow("A");
    EXPECT_FALSE(w.rt.scenes().LoadScene("Nowhere"));
    // A path-like name must not resolve to the registered A.
    EXPECT_EQ(w.rt.scenes().LoadSceneAsync("../A"), nullptr);
    EXPECT_FALSE(w.rt.scenes().LoadNow(""));
    // Ten frames give a wrongly queued load the time to show itself.
    w.rt.Run(0.1f, 100);
    // One error for each of the three refused calls, and none added by the frames.
    EXPECT_EQ(w.cap->Count("couldn't be loaded because it has not been added to the build"), 3u);
    EXPECT_TRUE(w.cap->Contains(LogLevel::Error, "Scene 'Nowhere'"));
    EXPECT_EQ(w.rt.scenes().currentSceneName(), "A");
    EXPECT_NE(w.rt.Find("a"), nullptr);
    EXPECT_TRUE(w.rt.scenes().IsRegistered("Gameplay"));
    EXPECT_FALSE(w.rt.scenes().IsRegistered("Nowhere"));
}

TEST(Scenes, BackgroundLoadRisesThenHoldsAtNineTenthsUntilActivationIsAllowed) {
    World w;
    w.rt.scenes().LoadNow("A");
    auto op = w.rt.scenes().LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // Must be cleared before the first Step, or the load could activate during the loop.
    op->allowSceneActivation = false;
    float last = 0;
    for (int frame = 0; frame < 10; ++frame) {
        w.rt.Step(0.01f);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(w.rt.scenes().currentSceneName(), "A");

    op->allowSceneActivation = true;
    // A single frame is enough to take the held load from 0.9 to 1 and swap the scenes.
    w.rt.Step(0.01f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(w.rt.scenes().currentSceneName(), "B");
    EXPECT_EQ(w.rt.Find("a"), nullptr);
}

TEST(Scenes, AHeldBackgroundLoadNeverActivatesEarly) {
    World w;
    w.rt.scenes().LoadNow("A");
    // Capped below 0.9, the load stays unfinished for a hundred frames although activation is
    // allowed.
    w.rt.scenes().backgroundProgressCap = 0.5f;
    auto op = w.rt.scenes().LoadSceneAsync("B");  // activation allowed from the start
    ASSERT_TRUE(op);
    w.rt.Run(1.0f, 100);
    EXPECT_FLOAT_EQ(op->progress, 0.5f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(w.rt.scenes().currentSceneName(), "A");
    w.rt.scenes().backgroundProgressCap = 0.9f;
    w.rt.Run(0.05f, 100);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(w.rt.scenes().currentSceneName(), "B");
}

// Destroys a partner object of the same scene when it goes itself: a common clean-up.
class PartnerKiller : public Component {
public:
    GameObject* partner = nullptr;
    Component* partnerPart = nullptr;
    // The PartnerKiller on "holder" keeps both pointers null, so these calls also cover destroying
    // null.
    void OnDestroy() override {
        runtime().Destroy(partner);
        runtime().Destroy(partnerPart);
    }
};

TEST(Scenes, DestroysAskedWhileASceneIsTornDownDoNotOutliveIt) {
    Runtime rt;
    rt.scenes().Register("Old", [](Runtime& r) {
        auto* k = r.CreateObject("killer")->AddComponent<PartnerKiller>();
        k->partner = r.CreateObject("partner");
        k->partnerPart = r.CreateObject("holder")->AddComponent<PartnerKiller>();
    });
    rt.scenes().Register("New", [](Runtime& r) { r.CreateObject("fresh"); });
    rt.scenes().LoadNow("Old");
    // Only queued here. The first of the five frames below does the teardown, and the other four
    // would expose a stale destroy request.
    rt.scenes().LoadScene("New");
    // The teardown queues destroys of objects it frees itself in the same pass; the frames after
    // it must not touch them (the sanitizers watch this).
    rt.Run(0.05f, 100);
    EXPECT_EQ(rt.FindAny("partner"), nullptr);
    EXPECT_NE(rt.Find("fresh"), nullptr);
}

}  // namespace
}  // namespace engine
