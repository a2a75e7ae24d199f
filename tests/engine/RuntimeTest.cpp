#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace engine
