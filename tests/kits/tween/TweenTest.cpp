// The tweening library as the UI animations rely on it: the start delay, handlers at the start
// and end of every cycle, loop and ping-pong waits, "from" jumps, punch and shake, value tweens
// that end on their target, local space, unscaled time and stopping an object's tweens.
#include <gtest/gtest.h>

#include "kits/tween/TweenDriver.h"
#include "kits/tween/Tweens.h"
#include "tests/kits/tween/TweenFixture.h"

namespace {

using engine::Vec3;
using tween::EaseType;
using tween::LoopType;
using tween::TweenArgs;
using tweentest::Frames;
using tweentest::kFrame;
using tweentest::Recorder;

// Plays tweens in a real runtime and checks both where the object ends up and the exact times its
// handlers ran. A test launches tweens with arguments that point at the recorder, steps frames of
// 1/8 s, then reads the notes with Take. Take also clears them, so each expected string covers
// only what happened since the last one. The times in those strings count from the start of the
// runtime, not from the launch of the tween.
struct Scene {
    engine::Runtime rt;
    // Members are built in the order they are declared: the object needs the runtime and the
    // recorder needs the object, so this order must stay.
    engine::GameObject* o = rt.CreateObject("Panel");
    Recorder* rec = o->AddComponent<Recorder>();

    // Linear easing makes half the time half the way, which keeps the expected positions easy to
    // work out.
    TweenArgs Args(float time, LoopType loop = LoopType::none) {
        TweenArgs a;
        a.time = time;
        a.easeType = EaseType::linear;
        a.loopType = loop;
        a.callbackTarget = rec;
        a.onStart = "Started";
        a.onComplete = "Completed";
        return a;
    }
};

TEST(Tween, StartDelayPassesBeforeTheFirstCycleAndHandlersRunByName) {
    Scene s;
    TweenArgs a = s.Args(1);
    // The delay is four frames, so three frames show nothing and the fourth starts the cycle at
    // 0.5. It then runs to 1.5, and half way the scale is 1 + (3 - 1) / 2 = 2.
    a.delay = 0.5f;
    tween::ScaleTo(*s.o, {3, 3, 3}, a);
    Frames(s.rt, 3);
    EXPECT_EQ(s.o->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(s.rec->Take(), "");
    Frames(s.rt, 1);
    EXPECT_EQ(s.rec->Take(), "start@0.5");
    Frames(s.rt, 4);  // half way
    EXPECT_NEAR(s.o->transform().localScale().x, 2, 1e-5);
    Frames(s.rt, 4);
    EXPECT_EQ(s.rec->Take(), "complete@1.5");
    EXPECT_EQ(s.o->transform().localScale(), Vec3(3, 3, 3));
    // A finished tween leaves the count by itself, with no call to Stop.
    EXPECT_EQ(tween::Count(*s.o), 0);
}

TEST(Tween, LoopWaitsTheLoopDelayBeforeEachNewCycleAndFiresEveryCycle) {
    Scene s;
    TweenArgs a = s.Args(0.5f, LoopType::loop);
    // A period is 0.5 s of motion plus 0.25 s of waiting. The first cycle ends at 0.5, the second
    // runs from 0.75 to 1.25 and the third from 1.5 to 2, which is frame 16.
    a.loopDelay = 0.25f;
    tween::MoveTo(*s.o, {8, 0, 0}, a);
    // A cycle covers the half second after its start; the start handler runs in its first frame.
    Frames(s.rt, 16);
    EXPECT_EQ(s.rec->Take(),
              "start@0.125 complete@0.5 start@0.75 complete@1.25 start@1.5 complete@2");
    // Each cycle restarts from where the first began.
    Frames(s.rt, 2);
    // The wait after the cycle that ended at 2 is over at 2.25, exactly this frame, so the fourth
    // cycle is at its very beginning.
    EXPECT_NEAR(s.o->transform().position().x, 0, 1e-5);
}

TEST(Tween, PingPongTurnsBackAtOnceAndWaitsAfterTheBackwardHalf) {
    Scene s;
    TweenArgs a = s.Args(0.5f, LoopType::pingPong);
    // Only the way back is followed by the wait. Forward covers 0 to 0.5, backward 0.5 to 1, and
    // the next forward half 1.25 to 1.75, so 14 frames end at the far point.
    a.loopDelay = 0.25f;
    tween::MoveTo(*s.o, {8, 0, 0}, a);
    Frames(s.rt, 14);
    EXPECT_EQ(s.rec->Take(),
              "start@0.125 complete@0.5 start@0.625 complete@1 start@1.25 complete@1.75");
    EXPECT_NEAR(s.o->transform().position().x, 8, 1e-5);
}

TEST(Tween, PingPongWithTheLoopEndDelayAlsoWaitsBeforeTurning) {
    Scene s;
    TweenArgs a = s.Args(0.5f, LoopType::pingPong);
    a.loopDelay = 0.25f;
    // With this set, the turn at 0.5 waits as well: the backward half runs from 0.75 to 1.25.
    a.loopEndDelay = true;
    tween::MoveTo(*s.o, {8, 0, 0}, a);
    Frames(s.rt, 10);
    EXPECT_EQ(s.rec->Take(), "start@0.125 complete@0.5 start@0.75 complete@1.25");
    EXPECT_NEAR(s.o->transform().position().x, 0, 1e-5);  // back where it began
}

TEST(Tween, FromJumpsAtLaunchAndPlaysBackToWhereTheObjectStood) {
    Scene s;
    s.o->transform().set_localScale({2, 2, 2});
    // The vector given is the start, and the scale the object has now becomes the target. A jump
    // put off until the first frame would let the old scale show first.
    tween::ScaleFrom(*s.o, {0, 0, 0}, s.Args(1));
    EXPECT_EQ(s.o->transform().localScale(), Vec3(0, 0, 0));  // before any frame
    Frames(s.rt, 9);
    EXPECT_EQ(s.o->transform().localScale(), Vec3(2, 2, 2));
}

TEST(Tween, ValueTweensCallTheirHandlerWithEveryValueTheLastOneTheTarget) {
    Scene s;
    std::vector<float> seen;
    TweenArgs a = s.Args(0.5f);
    // This curve flattens out close to its end, so the last value shows whether the target itself
    // is delivered and not something just short of it.
    a.easeType = EaseType::easeOutExpo;
    tween::ValueTo(*s.o, 10.0f, 20.0f, a, [&](float v) { seen.push_back(v); });
    Frames(s.rt, 6);
    // Half a second is four frames, so the two further frames must not call the handler again.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.back(), 20.0f);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);

    std::vector<engine::Color> colours;
    tween::ValueTo(*s.o, engine::Color{0, 0, 0, 0}, engine::Color{1, 0.5f, 0.25f, 1}, s.Args(0.25f),
                   [&](engine::Color c) { colours.push_back(c); });
    Vec3 last{};
    tween::ValueTo(*s.o, Vec3{0, 0, 0}, Vec3{4, 2, 0}, s.Args(0.25f), [&](Vec3 v) { last = v; });
    Frames(s.rt, 3);
    EXPECT_EQ(colours.back(), (engine::Color{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(last, Vec3(4, 2, 0));
}

TEST(Tween, PunchAndShakeLeaveAndEndWhereTheyBegan) {
    Scene s;
    s.o->transform().set_localScale({1, 1, 1});
    // The punch is added to the present scale. It is sampled every frame, since only the peak
    // shows that anything moved: the end equals the start.
    tween::PunchScale(*s.o, {0.5f, 0.5f, 0}, s.Args(1));
    float furthest = 0;
    for (int i = 0; i < 9; ++i) {
        Frames(s.rt, 1);
        furthest = std::max(furthest, std::fabs(s.o->transform().localScale().x - 1));
    }
    EXPECT_GT(furthest, 0.1f);
    EXPECT_EQ(s.o->transform().localScale(), Vec3(1, 1, 1));

    engine::GameObject* other = s.rt.CreateObject("Shaken");
    // A start of 30 degrees shows that the shake swings about the object's own angle and does not
    // settle at zero.
    other->transform().set_localEulerAngles({0, 30, 0});
    TweenArgs a = s.Args(0.5f);
    a.isLocal = true;
    tween::ShakeRotation(*other, {0, 10, 0}, a);
    Frames(s.rt, 2);
    EXPECT_NE(other->transform().localEulerAngles().y, 30.0f);
    Frames(s.rt, 3);
    EXPECT_NEAR(other->transform().localEulerAngles().y, 30, 1e-3);
}

TEST(Tween, LocalSpaceMovesInTheParentsSpaceAndWorldSpaceDoesNot) {
    Scene s;
    engine::GameObject* parent = s.rt.CreateObject("Parent");
    parent->transform().set_position({100, 0, 0});
    engine::GameObject* local = s.rt.CreateObject("Local", &parent->transform());
    engine::GameObject* world = s.rt.CreateObject("World", &parent->transform());
    // The same arguments serve both launches with isLocal changed in between, so the first tween
    // has to keep the setting it was launched with. Under a parent at x = 100, local 5 is world
    // 105.
    TweenArgs a = s.Args(0.25f);
    a.isLocal = true;
    tween::MoveTo(*local, {5, 0, 0}, a);
    a.isLocal = false;
    tween::MoveTo(*world, {5, 0, 0}, a);
    Frames(s.rt, 3);
    EXPECT_NEAR(local->transform().position().x, 105, 1e-4);
    EXPECT_NEAR(world->transform().position().x, 5, 1e-4);
}

TEST(Tween, RotationGoesTheShorterWayRound) {
    Scene s;
    // From 350 to 10 is 20 degrees forward through 0. Blending the plain numbers would pass
    // through 180 instead.
    s.o->transform().set_localEulerAngles({0, 350, 0});
    TweenArgs a = s.Args(0.5f);
    a.isLocal = true;
    tween::RotateTo(*s.o, {0, 10, 0}, a);
    Frames(s.rt, 2);  // half way: 0, not 180
    EXPECT_NEAR(std::fmod(s.o->transform().localEulerAngles().y + 360, 360), 0, 0.1f);
}

TEST(Tween, UnscaledTweensRunWhileTimeStands) {
    Scene s;
    // The frozen object is the control: its tween differs only in following scaled time, which
    // does not advance at a scale of 0.
    s.rt.time().timeScale = 0;
    engine::GameObject* frozen = s.rt.CreateObject("Frozen");
    TweenArgs a = s.Args(0.25f);
    tween::MoveTo(*frozen, {1, 0, 0}, a);
    a.ignoreTimeScale = true;
    tween::MoveTo(*s.o, {1, 0, 0}, a);
    Frames(s.rt, 3);
    EXPECT_EQ(s.o->transform().position().x, 1);
    EXPECT_EQ(frozen->transform().position().x, 0);
}

TEST(Tween, StopEndsTheObjectsTweensWithoutHandlersButNotItsChildrens) {
    Scene s;
    engine::GameObject* child = s.rt.CreateObject("Child", &s.o->transform());
    tween::ScaleTo(*s.o, {2, 2, 2}, s.Args(1));
    tween::MoveTo(*s.o, {2, 0, 0}, s.Args(1));
    tween::ScaleTo(*child, {2, 2, 2}, s.Args(1));
    Frames(s.rt, 2);
    EXPECT_EQ(tween::Count(*s.o), 2);
    // Drops the start notes of the three tweens, so that only what happens after Stop is left. All
    // three would have completed at 1, and a single completion there belongs to the one that was
    // not stopped.
    s.rec->Take();
    tween::Stop(*s.o);
    EXPECT_EQ(tween::Count(*s.o), 0);
    const Vec3 stoppedAt = s.o->transform().localScale();
    Frames(s.rt, 10);
    EXPECT_EQ(s.o->transform().localScale(), stoppedAt);
    EXPECT_EQ(s.rec->Take(), "complete@1");  // the child's
    EXPECT_EQ(child->transform().localScale(), Vec3(2, 2, 2));
}

TEST(Tween, HandlersMayStopAndLaunchTweensOfTheirObject) {
    Scene s;
    int followUps = 0;
    // The handler stops its object's tweens while one of them is still completing. The first
    // completion launches a scale to 2, the second a scale to 3, and the third only stops, so x
    // ends at 3.
    s.rec->onCompleted = [&] {
        tween::Stop(*s.o);
        if (++followUps < 3) tween::ScaleTo(*s.o, {1.0f + followUps, 1, 1}, s.Args(0.25f));
    };
    tween::ScaleTo(*s.o, {5, 1, 1}, s.Args(0.25f));
    tween::MoveTo(*s.o, {5, 0, 0}, TweenArgs{});  // stopped by the first completion
    Frames(s.rt, 12);
    EXPECT_EQ(followUps, 3);
    EXPECT_EQ(s.o->transform().localScale().x, 3);
    EXPECT_LT(s.o->transform().position().x, 5);
}

TEST(Tween, WithoutATargetHandlersGoToTheObjectAsMessages) {
    Scene s;
    TweenArgs a = s.Args(0.25f);
    // The recorder sits on the tweened object, so a message sent there still reaches it. The
    // object has no renderer to fade, yet the tween keeps its timing and its handlers.
    a.callbackTarget = nullptr;
    tween::FadeTo(*s.o, 0, a);
    Frames(s.rt, 3);
    EXPECT_EQ(s.rec->Take(), "start@0.125 complete@0.25");
}

TEST(Tween, NoTimeCompletesInTheFrameItBeginsAndSpeedGivesTheTime) {
    Scene s;
    tween::MoveTo(*s.o, {4, 0, 0}, s.Args(0));
    Frames(s.rt, 1);
    EXPECT_EQ(s.rec->Take(), "start@0.125 complete@0.125");
    EXPECT_EQ(s.o->transform().position().x, 4);

    TweenArgs a = s.Args(99);
    // The speed overrides the time of 99. The object stands at 4, so the way to 8 is 4 units;
    // launched at 0.125, the tween completes at 0.625.
    a.useSpeed = true;
    a.speed = 8;  // 4 units at 8 per second: half a second
    tween::MoveTo(*s.o, {8, 0, 0}, a);
    Frames(s.rt, 5);
    EXPECT_EQ(s.rec->Take(), "start@0.25 complete@0.625");

    a.speed = 0;  // no speed: done at once rather than never
    tween::MoveTo(*s.o, {0, 0, 0}, a);
    Frames(s.rt, 1);
    EXPECT_EQ(s.rec->Take(), "start@0.875 complete@0.875");
}

TEST(Tween, ATweenOfAChannelReplacesTheOneBeforeButValueTweensRunSideBySide) {
    Scene s;
    tween::ScaleTo(*s.o, {9, 9, 9}, s.Args(1));
    Frames(s.rt, 2);
    // Default arguments name no handlers, so whatever the recorder notes comes from the first
    // scale tween.
    tween::ScaleTo(*s.o, {2, 2, 2}, TweenArgs{});
    int values = 0;
    tween::ValueTo(*s.o, 0.0f, 1.0f, TweenArgs{}, [&](float) { ++values; });
    tween::ValueTo(*s.o, 0.0f, 1.0f, TweenArgs{}, [&](float) { ++values; });
    Frames(s.rt, 1);
    // One scale tween, since the second took the place of the first, plus two value tweens.
    EXPECT_EQ(tween::Count(*s.o), 3);
    EXPECT_EQ(values, 2);
    Frames(s.rt, 10);
    EXPECT_EQ(s.o->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(s.rec->Take(), "start@0.125");  // the replaced one never completes
}

TEST(Tween, FadeAndColourReachTheRenderersOfTheObjectAndItsChildren) {
    Scene s;
    auto* mesh = s.o->AddComponent<engine::MeshRenderer>();
    engine::GameObject* child = s.rt.CreateObject("Child", &s.o->transform());
    auto* sprite = child->AddComponent<engine::SpriteRenderer>();
    tween::FadeTo(*s.o, 0.25f, s.Args(0.25f));
    Frames(s.rt, 3);
    EXPECT_EQ(mesh->color.a, 0.25f);
    EXPECT_EQ(sprite->color.a, 0.25f);

    TweenArgs a = s.Args(0.25f);
    // The sprite must keep its white and the 0.25 alpha left by the fade, while the mesh takes all
    // four components, alpha included.
    a.includeChildren = false;
    tween::ColorTo(*s.o, engine::Color{1, 0, 0, 1}, a);
    Frames(s.rt, 3);
    EXPECT_EQ(mesh->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(sprite->color, (engine::Color{1, 1, 1, 0.25f}));
}

TEST(Tween, TweensOfAnInactiveObjectWaitAndEndWithIt) {
    Scene s;
    tween::MoveTo(*s.o, {4, 0, 0}, s.Args(0.25f));
    // Four frames are twice the tween's length, so x still at 0 shows that it waits and does not
    // run on unseen.
    s.o->SetActive(false);
    Frames(s.rt, 4);
    EXPECT_EQ(s.o->transform().position().x, 0);
    s.o->SetActive(true);
    Frames(s.rt, 3);
    EXPECT_EQ(s.o->transform().position().x, 4);

    engine::GameObject* doomed = s.rt.CreateObject("Doomed");
    int updates = 0;
    tween::ValueTo(*doomed, 0.0f, 1.0f, s.Args(1), [&](float) { ++updates; });
    Frames(s.rt, 2);
    s.rt.Destroy(doomed);  // at the end of the next frame
    Frames(s.rt, 10);
    // Two frames before the call to Destroy and the one in which it takes effect.
    EXPECT_EQ(updates, 3);
}

TEST(Tween, LookTurnsTheObjectToFaceThePoint) {
    Scene s;
    tween::LookTo(*s.o, {10, 0, 0}, s.Args(0.25f));
    Frames(s.rt, 3);
    const Vec3 f = s.o->transform().forward();
    EXPECT_NEAR(f.x, 1, 1e-4);
    EXPECT_NEAR(f.z, 0, 1e-4);
}

}  // namespace

namespace {

// Handlers are found by name when the tween is made: a name nobody has is one debug line then,
// not a lookup and a line every cycle, and the tween still plays.
TEST(Tween, AHandlerNameNobodyHasIsReportedOnceAndTheTweenStillPlays) {
    Scene s;
    auto log = std::make_shared<engine::CaptureSink>();
    s.rt.log().AddSink(log);
    TweenArgs a = s.Args(0.25f, LoopType::loop);
    // The two tweens look the name up in different ways, on the target component and as a message
    // to the object, and each way has its own log line. One lookup per cycle would log each of
    // them four times.
    a.onComplete = "NoSuchHandler";
    tween::MoveTo(*s.o, {4, 0, 0}, a);
    a.callbackTarget = nullptr;  // as a message to the object
    tween::ScaleTo(*s.o, {2, 2, 2}, a);
    Frames(s.rt, 8);  // four cycles
    EXPECT_EQ(log->Count("Recorder has no operation NoSuchHandler"), 1u);
    EXPECT_EQ(log->Count("SendMessage NoSuchHandler has no receiver on Panel"), 1u);
    EXPECT_EQ(s.rec->Take(),
              "start@0.125 start@0.125 start@0.375 start@0.375 start@0.625 start@0.625 "
              "start@0.875 start@0.875");
}

// Every tween of a runtime lives in one list: a value handler launching many tweens in the
// middle of a frame must not disturb the tween it runs in, and the new ones move from the next.
TEST(Tween, AValueHandlerMayLaunchManyTweensInTheMiddleOfAFrame) {
    Scene s;
    std::vector<engine::GameObject*> others;
    // Sixty-four launches are enough to make a growing array move its contents, which would pull
    // the running tween from under its own handler if the list stored tweens that way.
    for (int i = 0; i < 64; ++i) others.push_back(s.rt.CreateObject("Other"));
    std::vector<float> seen;
    tween::ValueTo(*s.o, 0.0f, 1.0f, s.Args(0.5f), [&](float v) {
        seen.push_back(v);
        if (seen.size() == 1)
            for (auto* o : others) tween::MoveTo(*o, {1, 0, 0}, s.Args(0.25f));
    });
    Frames(s.rt, 1);
    for (auto* o : others) EXPECT_EQ(tween::Count(*o), 1);
    // Even the last one launched has not moved yet, though the frame in which it was launched is
    // over.
    EXPECT_EQ(others.back()->transform().position().x, 0);
    Frames(s.rt, 4);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    for (auto* o : others) EXPECT_EQ(o->transform().position().x, 1);
    EXPECT_EQ(tween::Count(*s.o), 0);
}

}  // namespace
