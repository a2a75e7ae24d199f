#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

// A process-wide value of the game, like a static instance's counters.
struct Counters {
    int launches = 0;
};

TEST(Runtime, EveryRuntimeIsAFreshProcess) {
    {
        Runtime rt;
        rt.State<Counters>().launches = 5;
        RT().State<Counters>().launches += 1;
        EXPECT_EQ(rt.State<Counters>().launches, 6);
        AudioListener::volume = 0.25f;
        rt.time().timeScale = 0.01f;
    }
    Runtime rt;
    EXPECT_EQ(rt.State<Counters>().launches, 0);
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
    EXPECT_FLOAT_EQ(rt.time().timeScale, 1.0f);
    EXPECT_TRUE(rt.objects().empty());
}

TEST(Runtime, CurrentIsTheNewestRuntimeStillAlive) {
    EXPECT_EQ(Runtime::Current(), nullptr);
    auto first = std::make_unique<Runtime>();
    EXPECT_EQ(Runtime::Current(), first.get());
    auto second = std::make_unique<Runtime>();
    EXPECT_EQ(&RT(), second.get());
    // Ending the older one first leaves the newer one current.
    first.reset();
    EXPECT_EQ(Runtime::Current(), second.get());
    auto third = std::make_unique<Runtime>();
    third.reset();
    EXPECT_EQ(Runtime::Current(), second.get());
    second.reset();
    EXPECT_EQ(Runtime::Current(), nullptr);
}

// A state whose destructor reaches the runtime, as a static instance's clean-up might.
struct Farewell {
    bool* said = nullptr;
    ~Farewell() {
        if (said && Runtime::Current()) *said = true;
    }
};

TEST(Runtime, StatesAreTornDownWhileTheRuntimeIsStillCurrent) {
    bool said = false;
    {
        Runtime rt;
        rt.State<Farewell>().said = &said;
    }
    EXPECT_TRUE(said);
}

// Kinds of process-wide values, each remembering the order values were made and ended in.
std::vector<std::string>* g_stateLog = nullptr;
template <int N>
struct Counted {
    Counted() {
        if (g_stateLog) g_stateLog->push_back("make " + std::to_string(N));
    }
    ~Counted() {
        if (g_stateLog) g_stateLog->push_back("end " + std::to_string(N));
    }
    int value = N;
};

TEST(Runtime, EachKindOfStateIsOnePerRuntimeMadeOnFirstUseAndEndedNewestFirst) {
    std::vector<std::string> log;
    g_stateLog = &log;
    {
        Runtime first;
        first.State<Counted<2>>().value = 20;
        first.State<Counted<1>>().value = 10;
        EXPECT_EQ(&first.State<Counted<2>>(), &first.State<Counted<2>>());
        EXPECT_EQ(first.State<Counted<2>>().value, 20);
        {
            // Another runtime has values of its own, made in its own order.
            Runtime second;
            EXPECT_EQ(second.State<Counted<1>>().value, 1);
            EXPECT_EQ(second.State<Counted<3>>().value, 3);
            EXPECT_EQ(first.State<Counted<1>>().value, 10);
        }
        EXPECT_EQ(first.State<Counted<1>>().value, 10);
    }
    g_stateLog = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"make 2", "make 1", "make 1", "make 3", "end 3",
                                             "end 1", "end 1", "end 2"}));
}

}  // namespace
}  // namespace engine
