#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "tests/engine/Probe.h"

namespace engine {
namespace {

// Each routine writes what it reached into a shared list, with the frame it reached it in.
class Runner : public Component {
public:
    std::vector<std::string>* seen = nullptr;
    bool flag = false;

    void Mark(const std::string& what) {
        seen->push_back(what + "@" + std::to_string(runtime().time().frameCount));
    }
    Routine Seconds(float s) {
        Mark("begin");
        co_await WaitForSeconds(s);
        Mark("scaled");
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        Mark("real");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            Mark("frame");
        }
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        Mark("until");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        Mark("end");
    }
    Routine Forever() {
        for (;;) {
            co_await WaitForSeconds(0);  // a zero wait lasts until the next frame
            Mark("tick");
        }
    }
    Routine Load(std::shared_ptr<AsyncOperation> op) {
        co_await WaitFor(op);
        Mark("loaded");
    }
    void Update() override {
        if (seen) Mark("update");
    }
    void OnGUI() override {
        if (seen) Mark("gui");
    }
};

struct Fixture {
    Runtime rt;
    std::vector<std::string> seen;
    Runner* runner = nullptr;
    Fixture() {
        runner = rt.CreateObject("runner")->AddComponent<Runner>();
        runner->seen = &seen;
    }
    // Only the routine's own marks, without the Update and OnGUI ones.
    std::vector<std::string> Marks() const {
        std::vector<std::string> out;
        for (auto& s : seen)
            if (s.rfind("update", 0) != 0 && s.rfind("gui", 0) != 0) out.push_back(s);
        return out;
    }
};

using Marks = std::vector<std::string>;

// Frames of 1/64 s keep every sum of frame times exact.
constexpr int kFps = 64;

TEST(Routine, ScaledWaitFollowsTheTimeScaleAndRealWaitDoesNot) {
    Fixture f;
    f.rt.time().timeScale = 0.5f;
    f.runner->StartCoroutine(f.runner->Seconds(0.125f));  // runs up to its first wait at once
    f.runner->StartCoroutine(f.runner->Realtime(0.125f));
    EXPECT_EQ(f.Marks(), (Marks{"begin@0"}));
    f.rt.Run(0.1875f, kFps);
    EXPECT_EQ(f.Marks(), (Marks{"begin@0", "real@8"}));
    f.rt.Run(0.125f, kFps);
    EXPECT_EQ(f.Marks(), (Marks{"begin@0", "real@8", "scaled@16"}));

    Fixture stopped;
    stopped.rt.time().timeScale = 0;
    stopped.runner->StartCoroutine(stopped.runner->Seconds(0.015625f));
    stopped.runner->StartCoroutine(stopped.runner->Realtime(0.015625f));
    stopped.rt.Run(1.0f, kFps);
    EXPECT_EQ(stopped.Marks(), (Marks{"begin@0", "real@1"}));
}

TEST(Routine, FrameAndZeroWaitsResumeOncePerFrame) {
    Fixture f;
    f.runner->StartCoroutine(f.runner->Frames(3));
    f.runner->StartCoroutine(f.runner->Forever());
    for (int i = 0; i < 4; ++i) f.rt.Step(0.01f);
    EXPECT_EQ(f.Marks(),
              (Marks{"frame@1", "tick@1", "frame@2", "tick@2", "frame@3", "tick@3", "tick@4"}));
}

TEST(Routine, UntilChecksEachFrameAndEndOfFrameComesAfterTheGuiPass) {
    Fixture f;
    f.runner->StartCoroutine(f.runner->Until());
    f.rt.Run(0.05f, 100);
    EXPECT_TRUE(f.Marks().empty());
    f.runner->flag = true;
    f.seen.clear();
    f.rt.Step(0.01f);
    // Routines resume after Update of the frame, as the usual engines do.
    EXPECT_EQ(f.seen, (Marks{"update@6", "until@6", "gui@6"}));

    f.seen.clear();
    f.rt.Step(0.01f);
    f.runner->StartCoroutine(f.runner->EndOfFrame());
    f.rt.Step(0.01f);
    EXPECT_EQ(f.seen, (Marks{"update@7", "gui@7", "update@8", "gui@8", "end@8"}));
}

TEST(Routine, RoutinesEndWithTheirObjectButNotWhenTheComponentIsDisabled) {
    Fixture f;
    f.runner->StartCoroutine(f.runner->Forever());
    f.rt.Step(0.01f);
    f.runner->set_enabled(false);  // a disabled component keeps its routines
    f.rt.Step(0.01f);
    EXPECT_EQ(f.Marks(), (Marks{"tick@1", "tick@2"}));

    f.runner->set_enabled(true);
    f.runner->gameObject().SetActive(false);  // deactivating the object stops them
    f.runner->gameObject().SetActive(true);
    f.rt.Run(0.05f, 100);
    EXPECT_EQ(f.Marks(), (Marks{"tick@1", "tick@2"}));

    f.seen.clear();
    f.runner->StartCoroutine(f.runner->Forever());
    f.runner->StopAllCoroutines();
    f.rt.Run(0.05f, 100);
    EXPECT_EQ(f.Marks(), Marks{});

    // A deferred destroy lets the routine have this frame; after that it must never resume into
    // the freed component (the sanitizers watch this one).
    f.runner->StartCoroutine(f.runner->Frames(5));
    f.rt.Destroy(f.runner);
    const auto next = std::to_string(f.rt.time().frameCount + 1);
    f.rt.Run(0.05f, 100);
    EXPECT_EQ(f.Marks(), (Marks{"frame@" + next}));
}

TEST(Routine, ARoutineCannotStartOnAnInactiveObject) {
    Fixture f;
    auto cap = std::make_shared<CaptureSink>();
    f.rt.log().AddSink(cap);
    f.runner->gameObject().SetActive(false);
    f.runner->StartCoroutine(f.runner->Seconds(0));
    EXPECT_TRUE(f.seen.empty());
    EXPECT_TRUE(cap->Contains(LogLevel::Warning, "Coroutine couldn't be started"));
}

// Destroys its own object from inside a routine, then would go on.
class SelfDestroyer : public Component {
public:
    int after = 0;
    Routine Run() {
        co_await NextFrame();
        runtime().DestroyImmediate(&gameObject());
        co_await NextFrame();
        ++after;
    }
};

TEST(Routine, ARoutineThatDestroysItsOwnObjectStopsThere) {
    Runtime rt;
    auto* s = rt.CreateObject("s")->AddComponent<SelfDestroyer>();
    Ref<SelfDestroyer> ref = s;
    s->StartCoroutine(s->Run());
    rt.Step(0.01f);
    EXPECT_FALSE(ref);
    rt.Run(0.05f, 100);  // under the sanitizers, a resumed routine would be a use after free
}

TEST(Routine, WaitForABackgroundLoad) {
    Fixture f;
    f.rt.scenes().Register("Next", [](Runtime&) {});
    f.rt.DontDestroyOnLoad(&f.runner->gameObject());
    auto op = f.rt.scenes().LoadSceneAsync("Next");
    ASSERT_TRUE(op);
    f.runner->StartCoroutine(f.runner->Load(op));
    f.rt.Run(0.02f, 100);
    EXPECT_TRUE(f.Marks().empty());
    f.rt.Run(0.05f, 100);
    ASSERT_EQ(f.Marks().size(), 1u);
    EXPECT_TRUE(op->isDone);
}

}  // namespace
}  // namespace engine
