// A frame of the UI's tweens must cost about what the easing itself costs: the library's
// bookkeeping (phases, delays, loops, handlers, liveness) may at most double a plain loop that
// evaluates the same curves at the same points and writes the same values to the same targets:
// the same transforms for scales and moves, the same handlers for value tweens. The measured
// side is a whole frame of the runtime, not the tween pass alone.
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchRatio.h"
#include "engine/Runtime.h"
#include "kits/tween/EaseType.h"
#include "kits/tween/Tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// What the UI animations start: scales, moves, and value tweens of alphas, anchored positions
// and colours, over every ease type, looping so every one keeps running.
enum class Kind { Scale, Move, Alpha, Position, Colour };
constexpr int kKinds = 5;

Kind KindOf(int i) {
    return static_cast<Kind>(i % kKinds);
}
tween::EaseType EaseOf(int i) {
    return static_cast<tween::EaseType>((i / kKinds) % tween::kEaseTypeCount);
}
float TimeOf(int i) {
    return 0.5f + 0.01f * static_cast<float>(i % 97);
}

struct Sinks {
    std::vector<float> alpha;
    std::vector<engine::Vec3> position;
    std::vector<engine::Color> colour;
    explicit Sinks(int n) : alpha(n), position(n), colour(n) {}
};

// The targets both sides write: two tweens to an object, as a view's show animation starts
// them (a scale with a fade, a move with a colour), and the value handlers.
struct Targets {
    engine::Runtime rt;
    Sinks sinks;
    std::vector<engine::GameObject*> objects;  // of entry i: objects[i / 2]
    std::vector<std::function<void(float)>> onAlpha;
    std::vector<std::function<void(engine::Vec3)>> onPosition;
    std::vector<std::function<void(engine::Color)>> onColour;

    explicit Targets(int n) : sinks(n), onAlpha(n), onPosition(n), onColour(n) {
        for (int i = 0; i < n; ++i) {
            if (i % 2 == 0) objects.push_back(rt.CreateObject("o"));
            onAlpha[i] = [this, i](float v) { sinks.alpha[i] = v; };
            onPosition[i] = [this, i](engine::Vec3 v) { sinks.position[i] = v; };
            onColour[i] = [this, i](engine::Color c) { sinks.colour[i] = c; };
        }
    }
    engine::GameObject& ObjectOf(int i) { return *objects[i / 2]; }
};

constexpr engine::Vec3 kScaleFrom{1, 1, 1}, kScaleTo{2, 2, 2};
constexpr engine::Vec3 kMoveFrom{0, 0, 0}, kMoveTo{10, 5, 0};
constexpr engine::Vec3 kPositionFrom{0, -300, 0}, kPositionTo{0, 0, 0};
constexpr engine::Color kColourFrom{1, 1, 1, 0}, kColourTo{1, 0.5f, 0, 1};

bool PingPongs(int i) {
    return i % 2 == 1;
}

void BM_TweenFrame(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    Targets targets(n);
    for (int i = 0; i < n; ++i) {
        engine::GameObject& o = targets.ObjectOf(i);
        tween::TweenArgs a;
        a.time = TimeOf(i);
        a.easeType = EaseOf(i);
        a.loopType = PingPongs(i) ? tween::LoopType::pingPong : tween::LoopType::loop;
        a.isLocal = true;
        switch (KindOf(i)) {
            case Kind::Scale:
                tween::ScaleTo(o, kScaleTo, a);
                break;
            case Kind::Move:
                tween::MoveTo(o, kMoveTo, a);
                break;
            case Kind::Alpha:
                tween::ValueTo(o, 0.0f, 1.0f, a, targets.onAlpha[i]);
                break;
            case Kind::Position:
                tween::ValueTo(o, kPositionFrom, kPositionTo, a, targets.onPosition[i]);
                break;
            case Kind::Colour:
                tween::ValueTo(o, kColourFrom, kColourTo, a, targets.onColour[i]);
                break;
        }
    }
    targets.rt.Step(kFrame);  // the tweens' starts, outside the measure
    targets.rt.Step(kFrame);
    for (auto _ : state) targets.rt.Step(kFrame);
    int running = 0;
    for (auto* o : targets.objects) running += tween::Count(*o);
    if (running != n) state.SkipWithError("not every tween kept running");
}
BENCHMARK(BM_TweenFrame)->Arg(1000);

// The same curves at the same points, written to the same targets: a clock per entry, the
// turn of a loop or a ping-pong, the ease, the lerp, the write.
void BM_PlainEaseLoop(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    Targets targets(n);
    std::vector<float> clock(n, 0), time(n);
    std::vector<tween::EaseType> ease(n);
    std::vector<Kind> kind(n);
    std::vector<char> pingPong(n), backward(n, 0);
    std::vector<engine::Transform*> transform(n);
    for (int i = 0; i < n; ++i) {
        time[i] = TimeOf(i);
        ease[i] = EaseOf(i);
        kind[i] = KindOf(i);
        pingPong[i] = PingPongs(i);
        transform[i] = &targets.ObjectOf(i).transform();
    }
    float dt = kFrame;
    benchmark::DoNotOptimize(dt);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            clock[i] += dt;
            if (clock[i] >= time[i]) {
                clock[i] -= time[i];
                if (pingPong[i]) backward[i] = !backward[i];
            }
            const float p = clock[i] / time[i];
            const float e = tween::Ease(ease[i], backward[i] ? 1 - p : p);
            switch (kind[i]) {
                case Kind::Scale:
                    transform[i]->set_localScale(kScaleFrom + (kScaleTo - kScaleFrom) * e);
                    break;
                case Kind::Move:
                    transform[i]->set_localPosition(kMoveFrom + (kMoveTo - kMoveFrom) * e);
                    break;
                case Kind::Alpha:
                    targets.onAlpha[i](e);
                    break;
                case Kind::Position:
                    targets.onPosition[i](kPositionFrom + (kPositionTo - kPositionFrom) * e);
                    break;
                case Kind::Colour:
                    targets.onColour[i](engine::Color::Lerp(kColourFrom, kColourTo, e));
                    break;
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainEaseLoop)->Arg(1000);
}  // namespace

int main(int argc, char** argv) {
    std::string minTime = "--benchmark_min_time=0.05";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], minTime.data(), interleave.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    // "--times": Google Benchmark's own table of both cases instead of the target line.
    if (argc > 1 && std::string(argv[1]) == "--times") {
        args.erase(args.begin() + 3);
        int n = static_cast<int>(args.size());
        benchmark::Initialize(&n, args.data());
        benchmark::RunSpecifiedBenchmarks();
        return 0;
    }
    return bench::RunTargets(
        static_cast<int>(args.size()), args.data(),
        {
            {"tween_frame_1k", "BM_TweenFrame/1000", "BM_PlainEaseLoop/1000", 2.0},
        });
}
