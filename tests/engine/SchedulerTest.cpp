#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace engine {
namespace {

// Counts its scheduled calls and can cancel or re-schedule from inside one.
class Ticker : public Component {
public:
    int pings = 0, pongs = 0;
    std::vector<std::string>* order = nullptr;
    std::string label;
    Ticker* cancelOnPing = nullptr;
    float reinvokeDelay = -1;  // >= 0: Ping schedules itself again with this delay
    void Ping() {
        ++pings;
        if (order) order->push_back(label);
        if (cancelOnPing) cancelOnPing->CancelInvoke("Ping");
        if (reinvokeDelay >= 0) Invoke("Ping", reinvokeDelay);
    }
    void Pong() { ++pongs; }
    const OperationTable* Operations() const override {
        static const auto table =
            OperationTable().Add("Ping", &Ticker::Ping).Add("Pong", &Ticker::Pong);
        return &table;
    }
};

Ticker* MakeTicker(Runtime& rt, const char* name = "ticker") {
    return rt.CreateObject(name)->AddComponent<Ticker>();
}

TEST(Scheduler, DelayedCallRunsOnceWhenItsScaledDelayHasPassed) {
    Runtime rt;
    Ticker* t = MakeTicker(rt);
    t->Invoke("Ping", 1.0f);
    EXPECT_TRUE(t->IsInvoking("Ping"));
    EXPECT_TRUE(t->IsInvoking());
    EXPECT_FALSE(t->IsInvoking("Pong"));
    rt.Run(0.9f, 100);
    EXPECT_EQ(t->pings, 0);
    rt.time().timeScale = 0.5f;  // the last 0.1 s of game time now takes 0.2 s
    rt.Run(0.15f, 100);
    EXPECT_EQ(t->pings, 0);
    rt.Run(0.06f, 100);
    EXPECT_EQ(t->pings, 1);
    EXPECT_FALSE(t->IsInvoking());
    rt.Run(2.0f, 100);
    EXPECT_EQ(t->pings, 1);
}

TEST(Scheduler, RepeatingCallKeepsItsPeriodAndZeroPeriodRunsOncePerFrame) {
    Runtime rt;
    Ticker* t = MakeTicker(rt);
    t->InvokeRepeating("Ping", 0.5f, 1.0f);  // at 0.5, 1.5, 2.5, 3.5
    rt.Run(3.6f, 100);
    EXPECT_EQ(t->pings, 4);
    EXPECT_TRUE(t->IsInvoking("Ping"));

    Ticker* spin = MakeTicker(rt, "spin");
    spin->InvokeRepeating("Pong", 0, 0);
    rt.Run(0.1f, 100);
    EXPECT_EQ(spin->pongs, 10);
    Ticker* negative = MakeTicker(rt, "negative");
    negative->InvokeRepeating("Pong", -3, -1);
    rt.Run(0.05f, 100);
    EXPECT_EQ(negative->pongs, 5);
}

TEST(Scheduler, ACallThatSchedulesItselfWithNoDelayWaitsForTheNextFrame) {
    Runtime rt;
    Ticker* t = MakeTicker(rt);
    t->reinvokeDelay = 0;
    t->Invoke("Ping", 0);
    rt.Step(0.01f);
    EXPECT_EQ(t->pings, 1);
    rt.Step(0.01f);
    EXPECT_EQ(t->pings, 2);
    EXPECT_TRUE(t->IsInvoking("Ping"));
}

TEST(Scheduler, CancelOneOrAll) {
    Runtime rt;
    Ticker* t = MakeTicker(rt);
    t->InvokeRepeating("Ping", 0.1f, 0.1f);
    t->Invoke("Pong", 0.1f);
    t->CancelInvoke("Ping");
    EXPECT_FALSE(t->IsInvoking("Ping"));
    EXPECT_TRUE(t->IsInvoking("Pong"));
    rt.Run(0.5f, 100);
    EXPECT_EQ(t->pings, 0);
    EXPECT_EQ(t->pongs, 1);

    t->Invoke("Ping", 0.1f);
    t->InvokeRepeating("Pong", 0.1f, 0.1f);
    t->CancelInvoke();
    EXPECT_FALSE(t->IsInvoking());
    rt.Run(0.5f, 100);
    EXPECT_EQ(t->pings, 0);
    EXPECT_EQ(t->pongs, 1);
}

TEST(Scheduler, CallsDueTogetherRunInScheduleOrderAndSeeEachOthersCancels) {
    Runtime rt;
    std::vector<std::string> order;
    Ticker* a = MakeTicker(rt, "a");
    Ticker* b = MakeTicker(rt, "b");
    Ticker* c = MakeTicker(rt, "c");
    for (auto [t, l] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}}) {
        t->order = &order;
        t->label = l;
    }
    a->cancelOnPing = c;  // a's call, due at the same moment, removes c's
    c->Invoke("Ping", 0.05f);
    a->Invoke("Ping", 0.05f);
    b->Invoke("Ping", 0.02f);
    rt.Run(0.1f, 100);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));

    order.clear();
    a->Invoke("Ping", 0.05f);
    c->Invoke("Ping", 0.05f);
    rt.Run(0.1f, 100);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
}

TEST(Scheduler, ManyCancelledCallsLeaveTheRestOnTime) {
    Runtime rt;
    Ticker* t = MakeTicker(rt);
    Ticker* other = MakeTicker(rt, "other");
    other->Invoke("Pong", 0.5f);
    other->Invoke("Pong", 30.0f);  // beyond the next second: waits among the later calls
    // A countdown restarted every time, as a reset timer would be: only the last one counts.
    for (int i = 0; i < 1000; ++i) {
        t->CancelInvoke("Ping");
        t->Invoke("Ping", i % 2 ? 0.2f : 20.0f);
    }
    rt.Run(0.6f, 100);
    EXPECT_EQ(t->pings, 1);
    EXPECT_EQ(other->pongs, 1);
    rt.Run(30.0f, 10);
    EXPECT_EQ(t->pings, 1);
    EXPECT_EQ(other->pongs, 2);
    EXPECT_EQ(rt.scheduler().pendingCount(), 0u);
}

TEST(Scheduler, NoCallReachesAComponentThatIsGone) {
    Runtime rt;
    Ticker* immediate = MakeTicker(rt, "immediate");
    Ticker* deferred = MakeTicker(rt, "deferred");
    Ticker* onChild = rt.CreateObject("child", &deferred->transform())->AddComponent<Ticker>();
    std::vector<std::string> order;
    for (Ticker* t : {immediate, deferred, onChild}) {
        t->order = &order;
        t->InvokeRepeating("Ping", 0.05f, 0.05f);
    }
    rt.DestroyImmediate(immediate);
    rt.Destroy(&deferred->gameObject());
    rt.Run(0.2f, 100);
    EXPECT_TRUE(order.empty());
    // The destroyed components were freed at the end of the frame: the queue keeps none of their
    // calls either.
    EXPECT_EQ(rt.scheduler().pendingCount(), 0u);

    Ticker* late = MakeTicker(rt, "late");
    Ref<Ticker> lateRef = late;
    rt.DestroyImmediate(late);
    late->Invoke("Ping", 0.01f);  // from code that still holds the raw pointer this frame
    EXPECT_EQ(rt.scheduler().pendingCount(), 0u);
    rt.Run(0.05f, 100);
    EXPECT_FALSE(lateRef);
}

TEST(Scheduler, CallsKeepTheirOrderWhereverTheyWaited) {
    // Calls wait in different places by how far off they are (the next moments, the next minute,
    // later); calls due at the same moment still run in the order they were scheduled, and calls
    // due at different moments in the order of their moments.
    Runtime rt;
    std::vector<std::string> order;
    auto make = [&](const char* label) {
        Ticker* t = MakeTicker(rt, label);
        t->order = &order;
        t->label = label;
        return t;
    };
    Ticker* early = make("early");
    Ticker* later = make("later");
    Ticker* soon = make("soon");
    Ticker* between = make("between");
    Scheduler& s = rt.scheduler();
    s.Schedule(*early, "Ping", 100.0, 0, false);  // beyond the next minute
    s.RunDue(50.0);
    s.Schedule(*later, "Ping", 100.0, 0, false);  // the same moment, now within the minute
    s.Schedule(*between, "Ping", 99.95, 0, false);
    s.RunDue(99.99);
    EXPECT_EQ(order, (std::vector<std::string>{"between"}));
    s.Schedule(*soon, "Ping", 100.0, 0, false);  // the same moment again, and close by now
    s.RunDue(100.0);
    EXPECT_EQ(order, (std::vector<std::string>{"between", "early", "later", "soon"}));
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Scheduler, ALongFrameRunsEveryCallItPassedInTheOrderOfTheirMoments) {
    Runtime rt;
    std::vector<std::string> order;
    const char* labels[] = {"a", "b", "c", "d", "e"};
    const float delays[] = {300.0f, 2.0f, 70.0f, 0.5f, 65.0f};
    for (int i = 0; i < 5; ++i) {
        Ticker* t = MakeTicker(rt, labels[i]);
        t->order = &order;
        t->label = labels[i];
        t->Invoke("Ping", delays[i]);
    }
    Ticker* never = MakeTicker(rt, "never");
    never->Invoke("Ping", INFINITY);
    rt.time().maxFixedStepsPerFrame = 1;
    rt.Step(1000.0f);  // one frame of a thousand seconds
    EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "e", "c", "a"}));
    EXPECT_EQ(never->pings, 0);
    EXPECT_TRUE(never->IsInvoking("Ping"));
    rt.Step(1e9f);
    EXPECT_EQ(never->pings, 0);
}

TEST(Scheduler, CancellingByNameLeavesTheOwnersOtherCalls) {
    Runtime rt;
    Ticker* t = MakeTicker(rt);
    for (int i = 0; i < 3; ++i) {
        t->Invoke("Ping", 0.1f * static_cast<float>(i + 1));
        t->Invoke("Pong", 0.1f * static_cast<float>(i + 1));
    }
    t->Invoke("Nope", 0.1f);
    t->CancelInvoke("Ping");
    EXPECT_FALSE(t->IsInvoking("Ping"));
    EXPECT_TRUE(t->IsInvoking("Pong"));
    EXPECT_TRUE(t->IsInvoking("Nope"));  // a name the component lacks is still a pending call
    EXPECT_EQ(rt.scheduler().pendingCount(), 4u);
    t->CancelInvoke("Nope");
    rt.Run(1.0f, 100);
    EXPECT_EQ(t->pings, 0);
    EXPECT_EQ(t->pongs, 3);
    EXPECT_FALSE(t->IsInvoking());
}

TEST(Scheduler, ManyCallsOfManyOwnersAllRunOnceOnTime) {
    Runtime rt;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 2000; ++i) {
        tickers.push_back(MakeTicker(rt));
        // Spread over the next two minutes, some far off, some every frame.
        tickers.back()->Invoke("Ping", static_cast<float>((i * 7919) % 12000) / 100.0f);
    }
    for (int i = 0; i < 2000; i += 3) tickers[static_cast<size_t>(i)]->CancelInvoke();
    rt.Run(59.0f, 20);
    int ran = 0;
    for (int i = 0; i < 2000; ++i) {
        const float at = static_cast<float>((i * 7919) % 12000) / 100.0f;
        const int expected = i % 3 == 0 || at > 59.0f ? 0 : 1;
        if (at > 58.9f && at < 59.1f) continue;  // at the edge of the run
        EXPECT_EQ(tickers[static_cast<size_t>(i)]->pings, expected) << i << " at " << at;
        ran += tickers[static_cast<size_t>(i)]->pings;
    }
    EXPECT_GT(ran, 600);
    rt.Run(62.0f, 20);
    for (int i = 0; i < 2000; ++i)
        EXPECT_EQ(tickers[static_cast<size_t>(i)]->pings, i % 3 == 0 ? 0 : 1) << i;
    EXPECT_EQ(rt.scheduler().pendingCount(), 0u);
}

TEST(Scheduler, ThousandsDueAtOneMomentRunInTheOrderTheyWereScheduled) {
    Runtime rt;
    std::vector<std::string> order, expected;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 3000; ++i) {
        Ticker* t = MakeTicker(rt);
        t->order = &order;
        t->label = std::to_string(i);
        tickers.push_back(t);
    }
    // Half of them scheduled beyond the next minute, half within it, for the same moment.
    for (int i = 0; i < 3000; i += 2) tickers[static_cast<size_t>(i)]->Invoke("Ping", 90.0f);
    rt.Run(40.0f, 10);
    const double at = 90.0 - rt.time().time;
    for (int i = 1; i < 3000; i += 2)
        rt.scheduler().Schedule(*tickers[static_cast<size_t>(i)], "Ping", 90.0, 0, false);
    for (int i = 0; i < 3000; i += 7) tickers[static_cast<size_t>(i)]->CancelInvoke("Ping");
    for (int i = 0; i < 3000; i += 2)
        if (i % 7) expected.push_back(std::to_string(i));
    for (int i = 1; i < 3000; i += 2)
        if (i % 7) expected.push_back(std::to_string(i));
    rt.Run(static_cast<float>(at) + 1.0f, 10);
    EXPECT_EQ(order, expected);
}

TEST(Scheduler, UnknownOperationIsADebugLine) {
    Runtime rt;
    auto cap = std::make_shared<CaptureSink>();
    rt.log().AddSink(cap);
    Ticker* t = MakeTicker(rt);
    t->Invoke("Nope", 0);
    rt.Step(0.01f);
    EXPECT_TRUE(cap->Contains(LogLevel::Debug, "Ticker has no operation Nope"));
    EXPECT_EQ(t->pings + t->pongs, 0);
}

}  // namespace
}  // namespace engine
