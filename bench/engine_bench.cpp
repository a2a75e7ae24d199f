// The engine's frame loop sits under everything the game does: a component's every-frame step
// must cost about a virtual call, and a frame must cost the scheduled calls that are due, not
// the ones waiting.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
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

// A thousand objects and their list fill about the first-level data cache, so whether they fit
// depends on where the heap happens to start, which changes from run to run: that made the 1k
// figures jump between two values on both sides. Each case is measured at eight placements
// (a block of `shift` times 512 bytes allocated first) and the figure is the best of them.
std::unique_ptr<char[]> Shift(const benchmark::State& state) {
    const auto shift = static_cast<size_t>(state.range(1));
    auto pad = std::make_unique<char[]>(shift * 512 + 16);
    benchmark::DoNotOptimize(pad.get());
    return pad;
}

void Placements(benchmark::internal::Benchmark* b) {
    for (int64_t shift = 0; shift < 8; ++shift) b->Args({1000, shift});
    b->Args({10000, 0});
    b->Args({100000, 0});
}

void BM_FrameUpdate(benchmark::State& state) {
    const auto pad = Shift(state);
    const auto n = static_cast<int>(state.range(0));
    engine::Runtime rt;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < n; ++i) spinners.push_back(rt.CreateObject("o")->AddComponent<Spinner>());
    rt.Step(kFrame);  // every Start runs here, outside the measured frames
    for (auto _ : state) rt.Step(kFrame);
    if (spinners.back()->turns < 2) state.SkipWithError("the components did not run");
}
BENCHMARK(BM_FrameUpdate)->Apply(Placements);

void BM_PlainVirtualLoop(benchmark::State& state) {
    const auto pad = Shift(state);
    const auto n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<PlainBase>> objects;
    bool spinning = true;
    benchmark::DoNotOptimize(spinning);
    objects.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) objects.emplace_back(MakePlain(spinning));
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainVirtualLoop)->Apply(Placements);

class Timer : public engine::Component {
public:
    int fired = 0;
    void Tick() { ++fired; }
    const engine::OperationTable* Operations() const override {
        static const auto table = engine::OperationTable().Add("Tick", &Timer::Tick);
        return &table;
    }
};

// `pending` scheduled calls, of which ten are due every frame; the others are due within the
// next five to ten seconds, as a level's many short timers are, so a frame that looked at the
// calls coming up soon (not only those due) would pay for them. A run is the first four seconds:
// the waiting calls stay pending throughout, so both sizes do the same due work.
constexpr int kSchedulerFrames = 240;

void BM_SchedulerFrame(benchmark::State& state) {
    const auto pending = static_cast<int>(state.range(0));
    constexpr int kDue = 10;
    for (auto _ : state) {
        state.PauseTiming();
        auto owned = std::make_unique<engine::Runtime>();  // torn down off the clock
        engine::Runtime& rt = *owned;
        std::mt19937 random(7);
        std::uniform_real_distribution<float> soon(5.0f, 10.0f);
        for (int i = 0; i < pending - kDue; ++i)
            rt.CreateObject("waiting")->AddComponent<Timer>()->Invoke("Tick", soon(random));
        std::vector<Timer*> due;
        for (int i = 0; i < kDue; ++i) {
            due.push_back(rt.CreateObject("due")->AddComponent<Timer>());
            due.back()->InvokeRepeating("Tick", 0, 0);
        }
        rt.Step(kFrame);
        state.ResumeTiming();
        for (int f = 0; f < kSchedulerFrames; ++f) rt.Step(kFrame);
        state.PauseTiming();
        if (due.back()->fired < kSchedulerFrames ||
            rt.scheduler().pendingCount() != static_cast<size_t>(pending))
            state.SkipWithError("the scheduled calls did not run as set up");
        owned.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SchedulerFrame)->Arg(1000)->Arg(100000)->Iterations(5);

// `count` one-off calls due at moments spread evenly over the next ten seconds, run by sixty
// frames a second until the last is done: the figure is the cost of one call that falls due.
// The components and their objects stay between iterations; only the calls are new.
std::map<int, std::vector<double>> g_dueCallNs;  // by timer count, for the closing line

struct DueTimers {
    engine::Runtime rt;
    std::vector<Timer*> timers;
    std::mt19937 random{11};
    explicit DueTimers(int count) {
        for (int i = 0; i < count; ++i)
            timers.push_back(rt.CreateObject("timer")->AddComponent<Timer>());
        rt.Step(kFrame);
    }
};

void BM_SchedulerDue(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    DueTimers d(count);
    std::uniform_real_distribution<double> within(0.0, 10.0);
    double now = 0;
    for (auto _ : state) {
        engine::Scheduler& s = d.rt.scheduler();
        for (Timer* t : d.timers) s.Schedule(*t, "Tick", now + within(d.random), 0, false);
        const auto start = std::chrono::steady_clock::now();
        const double end = now + 10.0 + kFrame;
        for (; now < end; now += kFrame) s.RunDue(now);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds / count);  // a call's share
        g_dueCallNs[count].push_back(seconds / count * 1e9);
        if (s.pendingCount() != 0) state.SkipWithError("calls were left waiting");
    }
}
BENCHMARK(BM_SchedulerDue)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(6);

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
    const int code = bench::RunTargets(
        static_cast<int>(args.size()), args.data(),
        {
            {"frame_update_1k", "BM_FrameUpdate/1000/*", "BM_PlainVirtualLoop/1000/*", 2.0},
            {"frame_update_10k", "BM_FrameUpdate/10000/0", "BM_PlainVirtualLoop/10000/0", 2.0},
            {"frame_update_100k", "BM_FrameUpdate/100000/0", "BM_PlainVirtualLoop/100000/0", 2.0},
            {"scheduler_100k_vs_1k", "BM_SchedulerFrame/100000/iterations:5",
             "BM_SchedulerFrame/1000/iterations:5", 1.5},
            {"scheduler_due_100k_vs_10k", "BM_SchedulerDue/100000/iterations:6/manual_time",
             "BM_SchedulerDue/10000/iterations:6/manual_time", 1.5},
        });
    for (auto& [count, ns] : g_dueCallNs) {
        if (ns.empty()) continue;
        std::nth_element(ns.begin(), ns.begin() + ns.size() / 2, ns.end());
        std::printf("scheduler: %d calls due within 10 s cost %.0f ns a call (median)\n", count,
                    ns[ns.size() / 2]);
    }
    return code;
}
