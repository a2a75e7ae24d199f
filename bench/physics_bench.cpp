// A town's worth of static scenery must cost the physics step almost nothing: only the bodies
// that move are worked on, and a step that changes nothing in the world allocates nothing.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include <unistd.h>

#include "app/App.h"
#include "bench/BenchRatio.h"

#include "bench/CountingNew.h"
#include "engine/Runtime.h"

namespace {

constexpr float kStep = 0.02f;
constexpr double kFrameNs = 16.7e6;
constexpr int kMovers = 20;

// Blocks on a grid, one in twenty a trigger zone, and bodies crossing it that bounce off blocks
// and are thrown again when they stop.
struct Town {
    engine::Runtime rt;
    std::vector<engine::Rigidbody*> movers;

    explicit Town(int blocks) {
        engine::Runtime::BuildScope build(rt);
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(blocks))));
        for (int i = 0; i < blocks; ++i) {
            auto* o = rt.CreateObject("Block");
            o->transform().set_position(
                {static_cast<float>(i % side) * 20.0f, 0, static_cast<float>(i / side) * 20.0f});
            auto* box = o->AddComponent<engine::BoxCollider>();
            box->size = {6, 4, 6};
            box->isTrigger = i % 20 == 0;
        }
        for (int k = 0; k < kMovers; ++k) {
            auto* o = rt.CreateObject("Mover");
            o->transform().set_position({10.0f + 20.0f * static_cast<float>(k % 5), 0,
                                         10.0f + 20.0f * static_cast<float>(k / 5)});
            o->AddComponent<engine::BoxCollider>()->size = {2.5f, 3, 7};
            auto* rb = o->AddComponent<engine::Rigidbody>();
            rb->mass = 8000;
            movers.push_back(rb);
        }
    }
    void Throw(int salt) {
        for (size_t k = 0; k < movers.size(); ++k) {
            auto* rb = movers[k];
            if (rb->velocity.SqrLength() > 1.0f) continue;
            const float a = static_cast<float>((k * 37 + static_cast<size_t>(salt) * 11) % 360) *
                            engine::kDeg2Rad;
            rb->velocity = {std::sin(a) * 14.0f, 0, std::cos(a) * 14.0f};
        }
    }
    void Step(int i) {
        Throw(i);
        rt.physics().Step(kStep);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Town town(static_cast<int>(state.range(0)));
    int i = 0;
    for (int w = 0; w < 50; ++w) town.Step(i++);  // bodies, fixtures and pools made
    for (auto _ : state) town.Step(i++);
}
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Arg(10000);

// Allocations of steady steps: bodies moving and meeting blocks and zones, nothing added.
long SteadyAllocations(int blocks, int steps) {
    Town town(blocks);
    int i = 0;
    for (int w = 0; w < 500; ++w) town.Step(i++);
    bench::allocs::Counting counting;
    const auto before = bench::allocs::count;
    for (int s = 0; s < steps; ++s) town.Step(i++);
    return static_cast<long>(bench::allocs::count - before);
}

// Pushes everything out of the caches, as the frames of play between building a city and
// switching it off do: a city measured the moment it was built sits in the last-level cache up
// to some size and in memory past it, and the slope would show that edge, not the work.
void EvictCaches() {
    long l3 = sysconf(_SC_LEVEL3_CACHE_SIZE);
    const size_t bytes = 2 * static_cast<size_t>(l3 > 0 ? l3 : 32L << 20);
    static std::vector<unsigned char> junk;
    if (junk.size() < bytes) junk.assign(bytes, 1);
    unsigned sum = 0;
    for (size_t i = 0; i < junk.size(); i += 64) sum += junk[i]++;
    benchmark::DoNotOptimize(sum);
}

// A city of `buildings` solid blocks under one root, in a scene of its own, as a level's city
// switch or a scene change meets it. Returns the nanoseconds of the frame that switches the city
// off (`leave` false) or of the frame that leaves its scene for an empty one (`leave` true); with
// `cold` the caches are emptied first.
double CityChangeNs(int buildings, bool leave, bool cold) {
    engine::Runtime rt;
    rt.scenes().Register("City", [buildings](engine::Runtime& r) {
        auto* city = r.CreateObject("City");
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(buildings))));
        for (int i = 0; i < buildings; ++i) {
            auto* o = r.CreateObject("Building");
            o->transform().SetParent(&city->transform(), false);
            o->transform().set_position(
                {static_cast<float>(i % side) * 12.0f, 0, static_cast<float>(i / side) * 12.0f});
            o->AddComponent<engine::BoxCollider>()->size = {8, 10, 8};
        }
    });
    rt.scenes().Register("Empty", [](engine::Runtime&) {});
    rt.scenes().LoadNow("City");
    for (int f = 0; f < 3; ++f) rt.Step(kStep);  // every fixture built
    engine::GameObject* city = rt.Find("City");
    if (!city || rt.physics().colliderCount() < static_cast<size_t>(buildings)) return -1;
    if (cold) EvictCaches();
    const auto t0 = std::chrono::steady_clock::now();
    if (leave)
        rt.scenes().LoadScene("Empty");
    else
        city->SetActive(false);
    rt.Step(kStep);
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    const bool gone = leave ? rt.physics().colliderCount() == 0 : true;
    return gone ? ns : -1;
}

// The least-squares slope of log(cost) over log(count): 1 for a cost that grows linearly.
double GrowthExponent(const std::vector<int>& counts, const std::vector<double>& ns) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(counts.size());
    for (size_t i = 0; i < counts.size(); ++i) {
        const double x = std::log(counts[i]), y = std::log(std::max(ns[i], 1.0));
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The quickest of a few runs: what the work costs when nothing else on the machine gets in.
double FastestOf(const std::vector<double>& v) {
    if (v.empty() || *std::min_element(v.begin(), v.end()) < 0) return -1;
    return *std::min_element(v.begin(), v.end());
}

bool SceneChangeLines() {
    // Every size measured from cold caches, so the slope shows how the work grows, not where the
    // city stops fitting in them. The figures of a city still in the caches are printed beside,
    // ungated: the smallest city fits in a large last-level cache whole.
    const std::vector<int> counts{30000, 60000, 120000, 240000};
    bool ok = true;
    for (const bool leave : {false, true}) {
        std::vector<double> ns, warm;
        for (int c : counts) {
            std::vector<double> runs, warmRuns;
            for (int r = 0; r < 5; ++r) runs.push_back(CityChangeNs(c, leave, true));
            for (int r = 0; r < 2; ++r) warmRuns.push_back(CityChangeNs(c, leave, false));
            ns.push_back(FastestOf(runs));
            warm.push_back(FastestOf(warmRuns));
        }
        const char* what = leave ? "scene_leave_city" : "city_switch_off";
        for (size_t i = 0; i < counts.size(); ++i)
            std::printf("%s: %d buildings in %.2f ms (%.2f ms with the city in the caches)\n", what,
                        counts[i], ns[i] / 1e6, warm[i] / 1e6);
        const double exponent = GrowthExponent(counts, ns);
        std::printf("%s: growth exponent %.3g with the city in the caches (not a target)\n", what,
                    GrowthExponent(counts, warm));
        const double ofFrame = ns.front() / kFrameNs;  // 30k
        const bool linear = exponent <= 1.1 && ns.front() > 0;
        const bool inFrame = ofFrame > 0 && ofFrame <= 1.0;
        std::printf("%s_growth_exponent ratio=%.4g target=1.1 %s\n", what, exponent,
                    linear ? "ok" : "FAIL");
        std::printf("%s_30k_of_frame ratio=%.4g target=1 %s\n", what, ofFrame,
                    inFrame ? "ok" : "FAIL");
        ok = ok && linear && inFrame;
    }
    std::fflush(stdout);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // As the game's process does (app/main.cpp): freed memory is kept for the next scene.
    app::KeepFreedMemory();
    const int status = bench::RunTargets(
        argc, argv,
        {
            {"physics_step_1k_static_of_frame", "BM_PhysicsStep/1000", "", 0.0012, kFrameNs},
            {"physics_step_10k_static_of_frame", "BM_PhysicsStep/10000", "", 0.0015, kFrameNs},
        });
    const int steps = 1000;
    const long n = SteadyAllocations(10000, steps);
    const double perStep = static_cast<double>(n) / steps;
    const bool ok = n == 0;
    std::printf("physics_steady_step_allocations ratio=%.4g target=0 %s\n", perStep,
                ok ? "ok" : "FAIL");
    std::fflush(stdout);
    const bool scenes = SceneChangeLines();
    return status == 0 && ok && scenes ? 0 : 1;
}
