/*
 * Drives small object trees through a Runtime and compares the callbacks they receive, in order,
 * with an expected string. Probes write "name:Step" entries into the Journal of their test, and
 * Take returns the entries joined by spaces and empties it, so an expectation covers only what
 * happened since the previous Take. Helper components add or destroy objects from inside a frame,
 * where the order of steps matters most. Weak Refs show at which point an object or component is
 * gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"
#include "tests/engine/Probe.h"

namespace engine {
namespace {

using testing::AddProbe;
using testing::Journal;
using testing::Probe;

// One 0.02 s frame holds exactly one physics step, so every step shows up once.
constexpr float kFrame = 0.02f;

TEST(Lifecycle, StepsRunInTheUsualOrderAndStartRunsOnceBeforeTheFirstUpdate) {
    Journal j;  // outlives the runtime, whose teardown still writes to it
    Runtime rt;
    GameObject* o = rt.CreateObject("o");
    AddProbe(o, j, "a");
    EXPECT_EQ(j.Take(), "a:Awake a:OnEnable");
    // Start comes ahead of the first FixedUpdate too, not just ahead of Update. The second frame
    // has the same steps without it.
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "a:Start a:FixedUpdate a:Update a:LateUpdate a:OnGUI");
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "a:FixedUpdate a:Update a:LateUpdate a:OnGUI");
    // Pause and resume are delivered inside these calls; no Step is needed before the journal
    // holds them.
    rt.SetApplicationPause(true);
    rt.SetApplicationPause(false);
    EXPECT_EQ(j.Take(), "a:Pause a:Resume");
}

TEST(Lifecycle, ABuildGivesAwakeAfterEveryFieldWasSetInCreationOrder) {
    Journal j;
    Runtime rt;
    Probe* a = nullptr;
    {
        // While the scope is open, new components are held back from Awake, which is why the Take
        // inside it is empty. Closing it wakes them object by object, each getting its OnEnable
        // before the next one's Awake.
        Runtime::BuildScope build(rt);
        GameObject* o = rt.CreateObject("o");
        a = AddProbe(o, j, "a");
        // Set after AddProbe has returned, yet Awake sees the 7. Without the scope Awake would
        // already have run inside AddProbe.
        a->field = 7;
        AddProbe(rt.CreateObject("child", &o->transform()), j, "b");
        EXPECT_EQ(j.Take(), "");
    }
    EXPECT_EQ(j.Take(), "a:Awake a:OnEnable b:Awake b:OnEnable");
    EXPECT_EQ(a->fieldSeenInAwake, 7);
}

TEST(Lifecycle, InactiveObjectsGetNothingUntilActivated) {
    Journal j;
    Runtime rt;
    GameObject* parent = rt.CreateObject("parent");
    // Switched off before the child exists, so the child is never active in the hierarchy while
    // its own flag stays true, and adding the probe does not wake it.
    parent->SetActive(false);
    GameObject* child = rt.CreateObject("child", &parent->transform());
    AddProbe(child, j, "c");
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "");

    // Awake and OnEnable run inside SetActive itself, while Start waits for the next Step.
    parent->SetActive(true);
    EXPECT_EQ(j.Take(), "c:Awake c:OnEnable");
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "c:Start c:FixedUpdate c:Update c:LateUpdate c:OnGUI");

    parent->SetActive(false);
    EXPECT_EQ(j.Take(), "c:OnDisable");
    rt.Step(kFrame);
    rt.SetApplicationPause(true);
    EXPECT_EQ(j.Take(), "");
    // Awake belongs to the first activation only; later ones bring just OnEnable.
    parent->SetActive(true);
    EXPECT_EQ(j.Take(), "c:OnEnable");
}

TEST(Lifecycle, DisabledComponentAwakesButRunsNoStepAndStartsWhenFirstEnabled) {
    Journal j;
    Runtime rt;
    Probe* p = nullptr;
    {
        Runtime::BuildScope build(rt);
        p = AddProbe(rt.CreateObject("o"), j, "p");
        // Disabled before the scope closes, so Awake is not followed by OnEnable. Awake depends on
        // the object being active, not on the component being enabled.
        p->set_enabled(false);
    }
    EXPECT_EQ(j.Take(), "p:Awake");
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "");

    p->set_enabled(true);
    EXPECT_EQ(j.Take(), "p:OnEnable");
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "p:Start p:FixedUpdate p:Update p:LateUpdate p:OnGUI");

    p->set_enabled(false);
    p->set_enabled(false);  // no second OnDisable
    EXPECT_EQ(j.Take(), "p:OnDisable");
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "");
    // Start was spent on the first enabled frame, so enabling again goes straight to the frame
    // steps.
    p->set_enabled(true);
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "p:OnEnable p:FixedUpdate p:Update p:LateUpdate p:OnGUI");
}

// Adds a probe to another object from its own Update.
class Spawner : public Component {
public:
    Journal* journal = nullptr;
    GameObject* target = nullptr;
    bool done = false;
    // The probe is added while the Update steps are running. The flag keeps later frames from
    // adding another.
    void Update() override {
        if (done) return;
        done = true;
        AddProbe(target, *journal, "late");
    }
};

TEST(Lifecycle, ComponentAddedDuringAFrameStartsInTheNextOne) {
    Journal j;
    Runtime rt;
    auto* s = rt.CreateObject("spawner")->AddComponent<Spawner>();
    s->journal = &j;
    s->target = rt.CreateObject("target");
    rt.Step(kFrame);
    // The frame still had its LateUpdate and OnGUI to come, but the new probe gets neither: a
    // component joins the frame steps only after its Start, and here that falls in the next frame.
    EXPECT_EQ(j.Take(), "late:Awake late:OnEnable");
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "late:Start late:FixedUpdate late:Update late:LateUpdate late:OnGUI");
}

// Adds many probes from its FixedUpdate, more than the step lists have room for.
class BulkSpawner : public Component {
public:
    Journal* journal = nullptr;
    GameObject* target = nullptr;
    int count = 0;
    bool done = false;
    void FixedUpdate() override {
        if (done) return;
        done = true;
        // Each probe wakes inside its own AddProbe call, so the journal reads p0:Awake p0:OnEnable
        // p1:Awake and so on. None of them joins the fixed step that is running.
        for (int i = 0; i < count; ++i) AddProbe(target, *journal, "p" + std::to_string(i));
    }
};

TEST(Lifecycle, ComponentsAddedByAFixedStepStartBeforeUpdateAndJoinTheListsInOrder) {
    Journal j;
    Runtime rt;
    auto* s = rt.CreateObject("spawner")->AddComponent<BulkSpawner>();
    s->journal = &j;
    s->target = rt.CreateObject("target");
    s->count = 300;
    rt.Step(kFrame);
    std::string expected;
    for (int i = 0; i < 300; ++i)
        expected +=
            (i ? " p" : "p") + std::to_string(i) + ":Awake p" + std::to_string(i) + ":OnEnable";
    // Added in the fixed step: they start before Update and take this frame's later steps.
    for (const char* step : {"Start", "Update", "LateUpdate", "OnGUI"})
        for (int i = 0; i < 300; ++i) expected += " p" + std::to_string(i) + ":" + step;
    EXPECT_EQ(j.Take(), expected);
    // From the second frame on the probes take FixedUpdate as well, have no Start, and keep the
    // order they were added in, p0 to p299, within each step.
    rt.Step(kFrame);
    expected.clear();
    for (const char* step : {"FixedUpdate", "Update", "LateUpdate", "OnGUI"})
        for (int i = 0; i < 300; ++i)
            expected += (expected.empty() ? "p" : " p") + std::to_string(i) + ":" + step;
    EXPECT_EQ(j.Take(), expected);
}

// Destroys its target once, from the middle of the Update steps, either at once or at the end of
// the frame.
class DestroyerOnUpdate : public Component {
public:
    GameObject* target = nullptr;
    bool immediate = false;
    void Update() override {
        if (!target) return;
        if (immediate)
            runtime().DestroyImmediate(target);
        else
            runtime().Destroy(target);
        // Cleared because the object is gone by the next Update, and a plain pointer, unlike a
        // Ref, would not show it.
        target = nullptr;
    }
};

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndWeakReferencesThenTestFalse) {
    Journal j;
    Runtime rt;
    GameObject* victim = rt.CreateObject("victim");
    Probe* p = AddProbe(victim, j, "v");
    GameObject* child = rt.CreateObject("child", &victim->transform());
    // One Ref each for the object, its component and its child: destroying the object must take
    // all three.
    Ref<GameObject> victimRef = victim;
    Ref<Probe> probeRef = p;
    Ref<GameObject> childRef = child;
    // This frame uses up Start, and the Take after it drops these entries, so the expectation
    // below holds only the frame of the destroy.
    rt.Step(kFrame);
    j.Take();

    // The destroyer comes after the victim in the update order: the victim still had its Update
    // and gets its LateUpdate and OnGUI before it goes.
    rt.CreateObject("destroyer")->AddComponent<DestroyerOnUpdate>()->target = victim;
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "v:FixedUpdate v:Update v:LateUpdate v:OnGUI v:OnDisable v:OnDestroy");
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(victimRef.get(), nullptr);
    EXPECT_EQ(rt.Find("victim"), nullptr);
    EXPECT_EQ(rt.Find("child"), nullptr);
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "");
}

TEST(Lifecycle, DestroyImmediateTakesEffectAtOnceInTheMiddleOfAFrame) {
    Journal j;
    Runtime rt;
    // The destroyer runs first, so the victim's Update of this frame never comes.
    auto* d = rt.CreateObject("destroyer")->AddComponent<DestroyerOnUpdate>();
    d->immediate = true;
    GameObject* victim = rt.CreateObject("victim");
    Ref<Probe> ref = AddProbe(victim, j, "v");
    j.Take();
    d->target = victim;
    // Start is given to the victim before the Update steps begin, so it still appears although the
    // victim dies in the first of them.
    rt.Step(0.01f);  // no physics step in this frame
    EXPECT_EQ(j.Take(), "v:Start v:OnDisable v:OnDestroy");
    EXPECT_FALSE(ref);

    GameObject* other = rt.CreateObject("other");
    Ref<GameObject> otherRef = other;
    // Works between frames as well: the Ref tests false without a Step.
    rt.DestroyImmediate(other);
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(rt.FindAny("other"), nullptr);
}

TEST(Lifecycle, DelayedDestroyCountsScaledTime) {
    Runtime rt;
    Ref<GameObject> o = rt.CreateObject("o");
    // Of the 0.5 s delay, the first run uses 0.45 s. The second adds nothing at time scale 0,
    // though a full second passes. The last 0.1 s brings the count to 0.55 s, past the delay.
    rt.Destroy(o.get(), 0.5f);
    rt.Run(0.45f, 100);
    EXPECT_TRUE(o);
    rt.time().timeScale = 0;
    rt.Run(1.0f, 100);
    EXPECT_TRUE(o);
    rt.time().timeScale = 1;
    rt.Run(0.1f, 100);
    EXPECT_FALSE(o);
}

TEST(Lifecycle, ObjectsThatNeverAwokeGetNoDestroyStep) {
    Journal j;
    Runtime rt;
    GameObject* o = rt.CreateObject("o");
    // Inactive before the probe is added, so Awake never runs. The destroy then brings neither
    // OnDisable nor OnDestroy, yet the object itself is removed.
    o->SetActive(false);
    AddProbe(o, j, "sleeper");
    rt.Destroy(o);
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "");
    EXPECT_EQ(rt.FindAny("o"), nullptr);
}

TEST(Lifecycle, RemovingAComponentDisablesAndDestroysOnlyThatOne) {
    Journal j;
    Runtime rt;
    GameObject* o = rt.CreateObject("o");
    Ref<Probe> p = AddProbe(o, j, "p");
    rt.Step(kFrame);
    j.Take();
    // True means a component was found to remove, so the second call below returns false. The
    // removed probe still takes every step of the coming frame.
    EXPECT_TRUE(o->RemoveComponent<Probe>());
    EXPECT_TRUE(p);  // gone at the end of the frame
    rt.Step(kFrame);
    EXPECT_EQ(j.Take(), "p:FixedUpdate p:Update p:LateUpdate p:OnGUI p:OnDisable p:OnDestroy");
    EXPECT_FALSE(p);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_FALSE(o->RemoveComponent<Probe>());
    EXPECT_FALSE(o->destroyed());
}

// An object's OnDestroy that takes a sibling with it at once, and one that adds a component:
// each component hears OnDestroy once, and the one taken is not told again from the list the
// object's destroy walks.
TEST(Lifecycle, AnOnDestroyThatRemovesOrAddsASiblingLeavesEveryOneToldOnce) {
    class Counted : public Component {
    public:
        int* destroys = nullptr;
        void OnDestroy() override { ++*destroys; }
    };
    class TakesSibling : public Component {
    public:
        int* destroys = nullptr;
        Component* sibling = nullptr;
        bool add = false;
        void OnDestroy() override {
            ++*destroys;
            if (sibling) runtime().DestroyImmediate(sibling);
            // The new component gets the shared counter, so an OnDestroy reaching it would show in
            // the total.
            if (add) gameObject().AddComponent<Counted>()->destroys = destroys;
        }
    };
    Runtime rt;
    int destroys = 0;
    GameObject* o = rt.CreateObject("o");
    auto* first = o->AddComponent<TakesSibling>();
    auto* second = o->AddComponent<Counted>();
    auto* third = o->AddComponent<TakesSibling>();
    first->destroys = second->destroys = third->destroys = &destroys;
    first->sibling = second;
    third->add = true;
    rt.Step(kFrame);
    // The count goes to 1 for the first component, 2 for the sibling it takes along and 3 for the
    // third. Telling the sibling again, or telling the added one, would make it 4.
    rt.Destroy(o);
    rt.Step(kFrame);
    EXPECT_EQ(destroys, 3) << "the added one never woke, so it hears nothing";
    EXPECT_EQ(rt.FindAny("o"), nullptr);
}

TEST(Lifecycle, QuitTellsEveryAwokenComponent) {
    class QuitProbe : public Component {
    public:
        int quits = 0;
        void OnApplicationQuit() override { ++quits; }
    };
    Runtime rt;
    auto* q = rt.CreateObject("o")->AddComponent<QuitProbe>();
    // Components hear of the quit inside this call, with no Step after it, and the application
    // keeps the request as a flag.
    rt.Quit();
    EXPECT_EQ(q->quits, 1);
    EXPECT_TRUE(rt.app().quitRequested());
}

}  // namespace
}  // namespace engine
