// The engine's frame loop sits under everything the game does: a component's every-frame step
// must cost about a virtual call, and a frame must cost the scheduled calls that are due, not
// the ones waiting.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchRatio.h"
#include "engine/Runtime.h"

// The baseline: the same work behind a plain virtual call on a heap object. Outside the
// anonymous namespace and with a second override, so the compiler cannot prove the target and
// turn the loop into plain increments.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainSpinner : PlainBase {
    int turns = 0;
    void Update() override { ++turns; }
};
struct PlainIdle : PlainBase {
    void Update() override {}
};
PlainBase* MakePlain(bool spinning);

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Spinner : public engine::Component {
public:
    int turns = 0;
    void Update() override { ++turns; }
};

void BM_FrameUpdate(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    engine::Runtime rt;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < n; ++i) spinners.push_back(rt.CreateObject("o")->AddComponent<Spinner>());
    rt.Step(kFrame);  // every Start runs here, outside the measured frames
    for (auto _ : state) rt.Step(kFrame);
    if (spinners.back()->turns < 2) state.SkipWithError("the components did not run");
}
BENCHMARK(BM_FrameUpdate)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_PlainVirtualLoop(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<PlainBase>> objects;
    bool spinning = true;
    benchmark::DoNotOptimize(spinning);
    for (int i = 0; i < n; ++i) objects.emplace_back(MakePlain(spinning));
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000)->Arg(100000);

class Timer : public engine::Component {
public:
    int fired = 0;
    void Tick() { ++fired; }
    const engine::OperationTable* Operations() const override {
        static const auto table = engine::OperationTable().Add("Tick", &Timer::Tick);
        return &table;
    }
};

// `pending` scheduled calls, of which ten are due every frame; the others wait for moments
// spread far beyond the run, as long timers of many objects would.
void BM_SchedulerFrame(benchmark::State& state) {
    const auto pending = static_cast<int>(state.range(0));
    constexpr int kDue = 10;
    engine::Runtime rt;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> later(1e5f, 1e6f);
    for (int i = 0; i < pending - kDue; ++i)
        rt.CreateObject("waiting")->AddComponent<Timer>()->Invoke("Tick", later(random));
    std::vector<Timer*> due;
    for (int i = 0; i < kDue; ++i) {
        due.push_back(rt.CreateObject("due")->AddComponent<Timer>());
        due.back()->InvokeRepeating("Tick", 0, 0);
    }
    rt.Step(kFrame);
    for (auto _ : state) rt.Step(kFrame);
    if (due.back()->fired < 2 || rt.scheduler().pendingCount() != static_cast<size_t>(pending))
        state.SkipWithError("the scheduled calls did not run as set up");
}
BENCHMARK(BM_SchedulerFrame)->Arg(1000)->Arg(100000);

}  // namespace

PlainBase* MakePlain(bool spinning) {
    if (spinning) return new PlainSpinner;
    return new PlainIdle;
}

int main(int argc, char** argv) {
    // Short runs keep the whole benchmark to a few seconds; a flag given by hand still wins.
    // Interleaved repetitions spread a busy moment of the machine over every case alike, so it
    // shifts a ratio less.
    std::string minTime = "--benchmark_min_time=0.05";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], minTime.data(), interleave.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    return bench::RunTargets(
        static_cast<int>(args.size()), args.data(),
        {
            {"frame_update_1k", "BM_FrameUpdate/1000", "BM_PlainVirtualLoop/1000", 2.0},
            {"frame_update_10k", "BM_FrameUpdate/10000", "BM_PlainVirtualLoop/10000", 2.0},
            {"frame_update_100k", "BM_FrameUpdate/100000", "BM_PlainVirtualLoop/100000", 2.0},
            {"scheduler_100k_vs_1k", "BM_SchedulerFrame/100000", "BM_SchedulerFrame/1000", 1.5},
        });
}
