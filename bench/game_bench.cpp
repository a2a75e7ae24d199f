// The game on its hot paths: a frame of mission logic and physics must leave nearly the whole
// frame budget to drawing, the headless runner must play missions far faster than real time
// (bots and tests play many), and no scene may take a visible hitch to build.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "bench/BenchRatio.h"
#include "content/LevelData.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "kits/traffic/TrafficDriver.h"
#include "kits/traffic/TrafficSystem.h"
#include "kits/vehicle/VehicleController.h"

namespace {

constexpr double kFrameBudgetNs = 16.7e6;
constexpr float kFrame = 1.0f / 60;

engine::RuntimeOptions Options() {
    engine::RuntimeOptions o;
    o.assetsRoot = HAULROAD_ASSETS_DIR;
    return o;
}

std::unique_ptr<engine::Runtime> GameRuntime() {
    auto rt = std::make_unique<engine::Runtime>(Options());
    content::RegisterContent(*rt);
    return rt;
}

// As the level has it (normal density), or a fixed number of AI vehicles.
constexpr int kLevelTraffic = -1;

// Builds the gameplay scene on `level` and runs its set-up frame, with `vehicles` AI vehicles.
std::unique_ptr<engine::Runtime> Mission(int level, int vehicles = kLevelTraffic) {
    auto rt = GameRuntime();
    rt->prefs().SetInt("SelectedState", level);
    rt->scenes().LoadNow("GamePlay");
    if (vehicles != kLevelTraffic) {
        // The level's traffic, set before it starts (on the scene's first frame).
        auto* root = rt->FindAny("Level" + std::to_string(level));
        auto* traffic =
            root ? root->GetComponentInChildren<kits::traffic::TrafficSystem>(true) : nullptr;
        if (!traffic) return nullptr;
        traffic->followSetting = false;
        traffic->density =
            vehicles > 0 ? kits::traffic::Density::Normal : kits::traffic::Density::Off;
        traffic->maxVehicles = vehicles;
        traffic->metresPerVehicle = 1;
    }
    rt->Step(kFrame);
    return rt;
}

// Median cost of a frame of `level` with its truck circling near the start, nanoseconds.
double FrameCost(int level);

// The level whose frames cost the most, found by timing a few seconds of each.
int BusiestLevel() {
    static const int busiest = [] {
        int best = 0;
        double most = -1;
        for (int i = 0; i < content::kLevelCount; ++i) {
            const double ns = FrameCost(i);
            if (ns > most) {
                most = ns;
                best = i;
            }
        }
        std::printf("busiest level: %d (%.0f ns a frame)\n", best, most);
        return best;
    }();
    return busiest;
}

// Where the truck can circle clear of everything solid: the nearest spot to the start whose
// circle (about 20 m round a point 18 m to its right, wider as it gathers speed) has nothing
// within reach. The level's scenery and
// colliders all stay in the world, so the frame still pays for them.
bool OpenGround(engine::Runtime& rt, engine::GameObject& truck) {
    constexpr float kRadius = 18.0f, kClear = 40.0f;
    const engine::Vec3 start = truck.transform().position();
    auto* body = truck.GetComponent<engine::Rigidbody>();
    for (float ring = 0; ring <= 200; ring += 10)
        for (int k = 0; k < (ring > 0 ? 16 : 1); ++k) {
            const float a = static_cast<float>(k) * engine::kPi / 8;
            const engine::Vec3 p = start + engine::Vec3{std::sin(a), 0, std::cos(a)} * ring;
            const engine::Vec3 centre = p + engine::Vec3{kRadius, 0, 0};
            bool clear = true;
            // Rays close enough together that not even a lamp post stands between two of them.
            for (int d = 0; d < 160 && clear; ++d) {
                const float b = static_cast<float>(d) * engine::kPi / 80;
                engine::RaycastHit hit;
                clear =
                    !rt.physics().Raycast(centre, {std::sin(b), 0, std::cos(b)}, kClear, hit, body);
            }
            if (!clear) continue;
            truck.transform().set_position(p);
            truck.transform().set_rotation(engine::Quat::Euler(0, 0, 0));
            return true;
        }
    return false;
}

// A frame of the mission with the truck under way: it drives in wide circles on open ground
// near the start, so the vehicle, the distance counter, the camera, the zones and the physics
// all work. The mission is set up afresh (off the clock) well before its countdown could end
// it: a failed mission's frames cost next to nothing and would flatter the median.
struct DrivingMission {
    std::unique_ptr<engine::Runtime> rt;
    kits::VehicleController* drive = nullptr;

    bool Start(int level, int vehicles = kLevelTraffic) {
        rt = Mission(level, vehicles);
        if (!rt) return false;
        auto* truck = rt->FindWithTag("Player");
        drive = truck ? truck->GetComponent<kits::VehicleController>() : nullptr;
        if (!drive) return false;
        // The roadside is dressed on the first frame; its colliders join the world on the next.
        for (int i = 0; i < 3; ++i) rt->Step(kFrame);
        if (!OpenGround(*rt, *truck)) return false;
        drive->StopAtOnce();
        drive->SetThrottle(0.6f);
        drive->SetSteer(0.4f);
        for (int i = 0; i < 300; ++i) rt->Step(kFrame);  // under way, past the start-up steps
        return true;
    }
    bool Running() const { return rt->time().timeScale == 1.0f && drive->speedKmh() > 5; }
};

void GameplayFrame(benchmark::State& state, int vehicles) {
    constexpr int kFramesPerMission = 1800;  // 30 s of play
    DrivingMission m;
    const int level = BusiestLevel();
    if (!m.Start(level, vehicles)) {
        state.SkipWithError("no truck to drive");
        return;
    }
    if (static bool told = false; vehicles > 0 && !told) {
        told = true;
        int onRoads = 0, onRails = 0;
        if (auto* traffic = m.rt->FindObjectOfType<kits::traffic::TrafficSystem>())
            for (const auto& d : traffic->drivers())
                if (d && d->lane() >= 0 && d->gameObject().activeSelf()) {
                    ++onRoads;
                    if (d->onRails()) ++onRails;
                }
        std::printf("level %d with %d AI vehicles asked: %d on its roads, %d of them on rails\n",
                    level + 1, vehicles, onRoads, onRails);
    }
    int frames = 0;
    for (auto _ : state) {
        if (++frames > kFramesPerMission) {
            state.PauseTiming();
            if (!m.Running()) state.SkipWithError("the mission stopped while measured");
            m.Start(level, vehicles);
            frames = 1;
            state.ResumeTiming();
        }
        m.rt->Step(kFrame);
    }
    if (!m.Running()) state.SkipWithError("the mission stopped while measured");
}
void BM_GameplayFrame(benchmark::State& state) {
    GameplayFrame(state, kLevelTraffic);
}
// The busiest level with 50 AI vehicles on its roads, and with none.
void BM_GameplayFrameTraffic50(benchmark::State& state) {
    GameplayFrame(state, 50);
}
void BM_GameplayFrameNoTraffic(benchmark::State& state) {
    GameplayFrame(state, 0);
}
BENCHMARK(BM_GameplayFrame);
BENCHMARK(BM_GameplayFrameTraffic50);
BENCHMARK(BM_GameplayFrameNoTraffic);

double FrameCost(int level) {
    DrivingMission m;
    if (!m.Start(level)) return 0;
    std::vector<double> ns;
    for (int i = 0; i < 600; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        m.rt->Step(kFrame);
        ns.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0)
                         .count());
    }
    std::nth_element(ns.begin(), ns.begin() + ns.size() / 2, ns.end());
    return ns[ns.size() / 2];
}

void BuildScene(benchmark::State& state, const std::string& name, int level) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = GameRuntime();
        rt->prefs().SetInt("SelectedState", level);
        state.ResumeTiming();
        // Built, set up and ready: the load and the scene's first frame.
        rt->scenes().LoadNow(name);
        rt->Step(kFrame);
        state.PauseTiming();
        if (rt->scenes().currentSceneName() != name) state.SkipWithError("the scene did not load");
        rt.reset();
        state.ResumeTiming();
    }
}

void BM_BuildStartup(benchmark::State& s) {
    BuildScene(s, content::FirstSceneName(), 0);
}
void BM_BuildLoading(benchmark::State& s) {
    BuildScene(s, "KELDInGameLoadingAnimated", 0);
}
void BM_BuildMainMenu(benchmark::State& s) {
    BuildScene(s, "MainMenu", 0);
}
void BM_BuildLevelSelection(benchmark::State& s) {
    BuildScene(s, "LevelSelection", 0);
}
void BM_BuildGamePlay(benchmark::State& s) {
    BuildScene(s, "GamePlay", BusiestLevel());
}
BENCHMARK(BM_BuildStartup);
BENCHMARK(BM_BuildLoading);
BENCHMARK(BM_BuildMainMenu);
BENCHMARK(BM_BuildLevelSelection);
BENCHMARK(BM_BuildGamePlay);

// The first level's job mission as the runner plays it: pickup, board, hitch, delivery.
const char* kJobMission = R"(
pref set int SelectedState 0
scene GamePlay
frames 2
drive-to PickupZone
run 6
click JobRow0
click AcceptJobButton
run 2
drive-to CouplingZone
run 6
drive-to DeliveryZone_Job0
run 6
click CollectButton
run 1.5
expect active RandomCardScreen
click Card2Button
click CardDoneButton
frames 2
expect active GameCompleteScreen
expect pref Star0 3
)";

// Game seconds played per wall-clock second, median of a few whole missions.
bool MissionSpeed() {
    constexpr double kAtLeast = 300;
    std::vector<double> ratios;
    for (int run = 0; run < 3; ++run) {
        auto rt = GameRuntime();
        rt->scenes().LoadNow("MainMenu");
        std::ostringstream out, err;
        app::Runner runner(*rt, 60, out, err);
        const auto start = std::chrono::steady_clock::now();
        const int code = runner.RunText(kJobMission);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (code != 0) {
            std::printf("mission_speed: the mission did not finish: %s\n", err.str().c_str());
            std::printf("mission_speed ratio=-1 target=%g FAIL\n", kAtLeast);
            return false;
        }
        ratios.push_back(wall > 0 ? rt->time().time / wall : 0);
    }
    std::sort(ratios.begin(), ratios.end());
    const double ratio = ratios[ratios.size() / 2];
    const bool ok = ratio >= kAtLeast;
    std::printf("mission_speed ratio=%.4g target=%g %s\n", ratio, kAtLeast, ok ? "ok" : "FAIL");
    std::fflush(stdout);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Short runs keep the whole benchmark to a few seconds; a flag given by hand still wins.
    std::string minTime = "--benchmark_min_time=0.1";
    std::vector<char*> args{argv[0], minTime.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    BusiestLevel();
    const int frames = bench::RunTargets(
        static_cast<int>(args.size()), args.data(),
        {
            // The gate the physics engine must keep: about twice a frame's cost before the
            // engine's lookups were made cheap (2.3 us of the 16.7 ms budget).
            {"gameplay_frame", "BM_GameplayFrame", "", 0.0003, kFrameBudgetNs},
            // Fifty AI vehicles in the same level keep the same gate: most drive on rails, out
            // of sight; beside it, what they cost against the level with no traffic at all, with
            // a ceiling that every vehicle driving in full physics would break.
            {"gameplay_frame_traffic_50", "BM_GameplayFrameTraffic50", "", 0.0003, kFrameBudgetNs},
            {"gameplay_traffic_50_vs_none", "BM_GameplayFrameTraffic50",
             "BM_GameplayFrameNoTraffic", 3},
            {"scene_build_startup", "BM_BuildStartup", "", 0.3, kFrameBudgetNs},
            {"scene_build_loading", "BM_BuildLoading", "", 0.3, kFrameBudgetNs},
            {"scene_build_main_menu", "BM_BuildMainMenu", "", 0.3, kFrameBudgetNs},
            {"scene_build_level_selection", "BM_BuildLevelSelection", "", 0.3, kFrameBudgetNs},
            {"scene_build_gameplay", "BM_BuildGamePlay", "", 0.3, kFrameBudgetNs},
        });
    const bool fast = MissionSpeed();
    return frames == 0 && fast ? 0 : 1;
}
