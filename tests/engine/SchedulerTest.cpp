#include <gtest/gtest.h>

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
