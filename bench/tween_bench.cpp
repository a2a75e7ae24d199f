// A frame of the UI's tweens must cost about what the easing itself costs: the library's
// bookkeeping (phases, delays, loops, handlers, writing the values) may at most double a plain
// loop that evaluates the same curves and writes the same values into arrays.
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
};

void BM_TweenFrame(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    engine::Runtime rt;
    Sinks sinks{std::vector<float>(n), std::vector<engine::Vec3>(n), std::vector<engine::Color>(n)};
    // Two tweens to an object, as a view's show animation starts them (a scale with a fade,
    // a move with a colour).
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < n; ++i) {
        if (i % 2 == 0) objects.push_back(rt.CreateObject("o"));
        engine::GameObject* o = objects.back();
        tween::TweenArgs a;
        a.time = TimeOf(i);
        a.easeType = EaseOf(i);
        a.loopType = i % 2 ? tween::LoopType::pingPong : tween::LoopType::loop;
        a.isLocal = true;
        switch (KindOf(i)) {
            case Kind::Scale:
                tween::ScaleTo(*o, {2, 2, 2}, a);
                break;
            case Kind::Move:
                tween::MoveTo(*o, {10, 5, 0}, a);
                break;
            case Kind::Alpha:
                tween::ValueTo(*o, 0.0f, 1.0f, a, [&sinks, i](float v) { sinks.alpha[i] = v; });
                break;
            case Kind::Position:
                tween::ValueTo(*o, engine::Vec3{0, -300, 0}, engine::Vec3{0, 0, 0}, a,
                               [&sinks, i](engine::Vec3 v) { sinks.position[i] = v; });
                break;
            case Kind::Colour:
                tween::ValueTo(*o, engine::Color{1, 1, 1, 0}, engine::Color{1, 0.5f, 0, 1}, a,
                               [&sinks, i](engine::Color c) { sinks.colour[i] = c; });
                break;
        }
    }
    rt.Step(kFrame);  // the drivers' first steps and the tweens' starts, outside the measure
    rt.Step(kFrame);
    for (auto _ : state) rt.Step(kFrame);
    int running = 0;
    for (auto* o : objects) running += tween::Count(*o);
    if (running != n) state.SkipWithError("not every tween kept running");
}
BENCHMARK(BM_TweenFrame)->Arg(1000);

// The same curves and values, in plain arrays: a clock per entry, the ease, the lerp.
void BM_PlainEaseLoop(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    std::vector<float> clock(n, 0), time(n);
    std::vector<tween::EaseType> ease(n);
    std::vector<Kind> kind(n);
    std::vector<engine::Vec3> vectors(n);
    Sinks sinks{std::vector<float>(n), std::vector<engine::Vec3>(n), std::vector<engine::Color>(n)};
    for (int i = 0; i < n; ++i) {
        time[i] = TimeOf(i);
        ease[i] = EaseOf(i);
        kind[i] = KindOf(i);
    }
    float dt = kFrame;
    benchmark::DoNotOptimize(dt);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            clock[i] += dt;
            if (clock[i] >= time[i]) clock[i] -= time[i];
            const float e = tween::Ease(ease[i], clock[i] / time[i]);
            switch (kind[i]) {
                case Kind::Scale:
                    vectors[i] = engine::Vec3{1, 1, 1} + engine::Vec3{1, 1, 1} * e;
                    break;
                case Kind::Move:
                    vectors[i] = engine::Vec3{10, 5, 0} * e;
                    break;
                case Kind::Alpha:
                    sinks.alpha[i] = e;
                    break;
                case Kind::Position:
                    sinks.position[i] = engine::Vec3{0, -300, 0} + engine::Vec3{0, 300, 0} * e;
                    break;
                case Kind::Colour:
                    sinks.colour[i] = engine::Color::Lerp(engine::Color{1, 1, 1, 0},
                                                          engine::Color{1, 0.5f, 0, 1}, e);
                    break;
            }
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sinks.alpha.data());
    benchmark::DoNotOptimize(vectors.data());
}
BENCHMARK(BM_PlainEaseLoop)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
    std::string minTime = "--benchmark_min_time=0.05";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], minTime.data(), interleave.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    return bench::RunTargets(
        static_cast<int>(args.size()), args.data(),
        {
            {"tween_frame_1k", "BM_TweenFrame/1000", "BM_PlainEaseLoop/1000", 2.0},
        });
}
