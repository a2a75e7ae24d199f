// A real mission, frame by frame: level 5's job mission (the one tests/scripts/levels/level5.hr
// plays), driven as the runner drives it, with the preference store on disk. Two figures:
// - allocations a frame makes (operator new, counted on the frame's thread while it steps):
//   none in steady driving is the target, and the physics step's share is shown apart;
// - the slowest frames: the p99 frame of the whole mission against the frame budget.
// HAULROAD_ALLOC_TRACE=1 prints where the allocations of steady driving come from.
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/CountingNew.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "kits/vehicle/Autopilot.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr double kFrameBudgetNs = 16.7e6;
constexpr int kLevel = 5;
// A drive's first second is not steady: the truck pulls away, lists grow to their size.
constexpr int kWarmUpFrames = 60;

// ---------------------------------------------------------------- the physics step's share

// The counter where physics starts and ends: one probe runs last in each fixed step's
// component pass (right before the physics step), another runs first in the next fixed step or
// in Update (right after it). Made before the scene and kept across its load, the second one
// heads the step lists; the first is made after the scene, so it ends them.
unsigned long long g_physics = 0;
unsigned long long g_beforePhysics = 0;
bool g_inPhysics = false;

class AfterPhysics : public engine::Component {
public:
    void FixedUpdate() override { Close(); }
    void Update() override { Close(); }

private:
    static void Close() {
        if (!g_inPhysics) return;
        g_physics += bench::allocs::count - g_beforePhysics;
        g_inPhysics = false;
    }
};

class BeforePhysics : public engine::Component {
public:
    void FixedUpdate() override {
        g_beforePhysics = bench::allocs::count;
        g_inPhysics = true;
    }
};

// ---------------------------------------------------------------- the mission

struct Frame {
    unsigned long long allocations;
    unsigned long long physics;
    double ns;
    bool steady;  // a driving frame past the drive's first second
};

class Mission {
public:
    explicit Mission(const std::string& dataFolder) {
        engine::RuntimeOptions o;
        o.assetsRoot = HAULROAD_ASSETS_DIR;
        o.dataFolder = dataFolder;
        rt_ = std::make_unique<engine::Runtime>(o);
        content::RegisterContent(*rt_);
        auto* probe = rt_->CreateObject("AfterPhysicsProbe");
        probe->AddComponent<AfterPhysics>();
        rt_->DontDestroyOnLoad(probe);
    }

    std::vector<Frame>& frames() { return frames_; }

    // The steps of tests/scripts/levels/level5.hr.
    bool Play() {
        rt_->prefs().SetInt("SelectedState", kLevel);
        rt_->prefs().SetInt("lockFrom", kLevel);
        rt_->scenes().LoadNow("GamePlay");
        ProbeBeforePhysics();
        return Frames(2) && DriveTo("PickupZone") && Seconds(6) && Click("JobRow0") &&
               Click("AcceptJobButton") && Seconds(2) && DriveTo("CouplingZone") && Seconds(6) &&
               DriveTo("DeliveryZone_Job0") && Seconds(6) && Click("CollectButton") &&
               Seconds(1.5) && Shown("RandomCardScreen") && Click("Card2Button") &&
               Click("CardDoneButton") && Frames(2) && Shown("GameCompleteScreen");
    }

private:
    // (Again) last in the fixed step list, after a component the mission added.
    void ProbeBeforePhysics() {
        if (engine::GameObject* old = beforePhysics_.get()) rt_->DestroyImmediate(old);
        beforePhysics_ = rt_->CreateObject("BeforePhysicsProbe");
        beforePhysics_->AddComponent<BeforePhysics>();
    }
    void Step(bool steady) {
        const unsigned long long allocations = bench::allocs::count, physics = g_physics;
        std::chrono::steady_clock::time_point start, end;
        {
            bench::allocs::Counting counting(steady);
            start = std::chrono::steady_clock::now();
            rt_->Step(kFrame);
            end = std::chrono::steady_clock::now();
        }
        frames_.push_back({bench::allocs::count - allocations, g_physics - physics,
                           std::chrono::duration<double, std::nano>(end - start).count(), steady});
    }
    bool Frames(int n) {
        for (int i = 0; i < n; ++i) Step(false);
        return true;
    }
    bool Seconds(double s) { return Frames(static_cast<int>(s * 60 + 0.5)); }
    bool Click(const char* name) {
        engine::GameObject* o = rt_->FindAny(name);
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        if (!b || !b->Press()) return Fail(std::string("cannot click ") + name);
        return true;
    }
    bool Shown(const char* name) {
        engine::GameObject* o = rt_->FindAny(name);
        return o && o->activeInHierarchy() ? true : Fail(std::string(name) + " is not shown");
    }
    // As the runner's drive-to: the autopilot drives until the truck stands in the zone,
    // following the new truck when a coupling swaps it.
    bool DriveTo(const char* name) {
        engine::Ref<engine::GameObject> target = rt_->FindAny(name);
        if (!target) return Fail(std::string("no ") + name);
        engine::Ref<kits::Autopilot> pilot;
        for (int frame = 0; frame < 120 * 60; ++frame) {
            if (!pilot || !pilot->isActiveAndEnabled()) {
                engine::GameObject* truck = rt_->FindWithTag("Player");
                if (!truck) return Fail("no truck");
                auto* p = truck->GetComponent<kits::Autopilot>();
                if (!p) p = truck->AddComponent<kits::Autopilot>();
                if (!p->enabled()) p->set_enabled(true);
                p->SetTarget(target.get());
                pilot = p;
                ProbeBeforePhysics();
            }
            if (pilot->arrived()) return true;
            Step(frame >= kWarmUpFrames);
        }
        return Fail(std::string("the truck did not reach ") + name);
    }
    bool Fail(const std::string& why) {
        std::fprintf(stderr, "mission_bench: %s\n", why.c_str());
        return false;
    }

    std::unique_ptr<engine::Runtime> rt_;
    engine::Ref<engine::GameObject> beforePhysics_;
    std::vector<Frame> frames_;
};

// The main menu as a first start opens it (the privacy notice, the news and the daily rewards
// over its panels), left standing: its frames are what a player idling in the menus costs.
struct MenuFrames {
    double median = -1;
    double allocations = -1;  // a steady frame's
};

MenuFrames MeasureMenu(const std::string& dataFolder) {
    engine::RuntimeOptions o;
    o.assetsRoot = HAULROAD_ASSETS_DIR;
    o.dataFolder = dataFolder;
    auto rt = std::make_unique<engine::Runtime>(o);
    content::RegisterContent(*rt);
    rt->scenes().LoadNow("MainMenu");
    for (int i = 0; i < 300; ++i) rt->Step(kFrame);  // its tweens and first-start steps done
    if (rt->scenes().currentSceneName() != "MainMenu") return {};
    std::vector<double> ns;
    unsigned long long allocations = 0;
    constexpr int kFrames = 600;
    for (int i = 0; i < kFrames; ++i) {
        const unsigned long long before = bench::allocs::count;
        std::chrono::steady_clock::time_point start, end;
        {
            bench::allocs::Counting counting(true);
            start = std::chrono::steady_clock::now();
            rt->Step(kFrame);
            end = std::chrono::steady_clock::now();
        }
        allocations += bench::allocs::count - before;
        ns.push_back(std::chrono::duration<double, std::nano>(end - start).count());
    }
    std::sort(ns.begin(), ns.end());
    return {ns[ns.size() / 2], static_cast<double>(allocations) / kFrames};
}

bool Target(const char* name, double ratio, double limit) {
    const bool ok = ratio <= limit;
    std::printf("%s ratio=%.4g target=%g %s\n", name, ratio, limit, ok ? "ok" : "FAIL");
    return ok;
}

}  // namespace

int main() {
    if (const char* trace = std::getenv("HAULROAD_ALLOC_TRACE"); trace && *trace == '1')
        bench::allocs::traces = new std::map<std::vector<void*>, int>;
    namespace fs = std::filesystem;
    const fs::path data =
        fs::temp_directory_path() / ("haulroad-mission-bench-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);

    // Three plays; the figures are those of the median play by p99 frame.
    struct Play {
        double p99, median;
        double steadyAllocations, steadyPhysics, allocations;
        size_t frames, steadyFrames;
    };
    std::vector<Play> plays;
    for (int run = 0; run < 3; ++run) {
        fs::remove_all(data / "run");
        fs::create_directories(data / "run");
        std::vector<Frame> frames;
        {
            Mission m((data / "run").string());
            if (!m.Play()) {
                fs::remove_all(data);
                std::printf("mission_frame_p99 ratio=-1 target=0 FAIL\n");
                return 1;
            }
            frames = std::move(m.frames());
        }
        // The set-up frames (the scene's first) are not part of play.
        frames.erase(frames.begin(), frames.begin() + 2);
        std::vector<double> ns;
        Play p{};
        for (const Frame& f : frames) {
            ns.push_back(f.ns);
            p.allocations += static_cast<double>(f.allocations);
            if (f.steady) {
                ++p.steadyFrames;
                p.steadyAllocations += static_cast<double>(f.allocations);
                p.steadyPhysics += static_cast<double>(f.physics);
            }
        }
        p.frames = frames.size();
        std::sort(ns.begin(), ns.end());
        p.p99 = ns[ns.size() * 99 / 100];
        p.median = ns[ns.size() / 2];
        plays.push_back(p);
    }
    fs::remove_all(data / "run");
    fs::create_directories(data / "menu");
    std::vector<MenuFrames> menus;
    for (int run = 0; run < 3; ++run) menus.push_back(MeasureMenu((data / "menu").string()));
    std::sort(menus.begin(), menus.end(), [](auto& a, auto& b) { return a.median < b.median; });
    const MenuFrames menu = menus[1];
    fs::remove_all(data);
    std::sort(plays.begin(), plays.end(), [](auto& a, auto& b) { return a.p99 < b.p99; });
    const Play& p = plays[plays.size() / 2];
    const double steady = p.steadyFrames ? p.steadyAllocations / p.steadyFrames : 0;
    const double physics = p.steadyFrames ? p.steadyPhysics / p.steadyFrames : 0;
    std::printf("mission: %zu frames, median %.0f ns, p99 %.0f ns\n", p.frames, p.median, p.p99);
    std::printf(
        "mission: %.2f allocations a frame; in steady driving (%zu frames) %.4f, of which "
        "%.4f in the physics step and its contacts, %.4f elsewhere\n",
        p.allocations / p.frames, p.steadyFrames, steady, physics, steady - physics);
    bench::allocs::PrintTraces("in steady driving");
    // About twice the p99 frame before the engine's lookups were made cheap (5 us).
    bool ok = Target("mission_frame_p99", p.p99 / kFrameBudgetNs, 0.0006);
    // Steady driving allocates nothing, the physics step and its contacts included (their share
    // is printed apart above, to tell where a regression comes from).
    ok = Target("mission_steady_allocations", steady, 0) && ok;
    // A menu frame costs at most two mission frames and allocates nothing either.
    std::printf("menu: median %.0f ns a frame, %.4f allocations a frame\n", menu.median,
                menu.allocations);
    ok = Target("menu_frame_vs_mission", menu.median > 0 ? menu.median / p.median : 1e9, 2) && ok;
    ok = Target("menu_steady_allocations", menu.allocations < 0 ? 1e9 : menu.allocations, 0) && ok;
    return ok ? 0 : 1;
}
