// Drawing: a frame of the busiest mission at 1280 x 720 with the software renderer must leave
// half the frame to everything else, with its art baked once for the scene, not per frame, and
// no allocation of ours in a steady frame; a level with ten times the scenery out of sight must
// cost about what the level costs; and the game must show its first frame soon after it is
// started. HAULROAD_ALLOC_TRACE=1 prints where a frame's allocations come from.
#include <SDL.h>
#include <execinfo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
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

#include "bench/BenchRatio.h"
#include "bench/CountingNew.h"
#include "content/LevelData.h"
#include "content/Scenes.h"
#include "engine/Look.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "frontend/FrameRenderer.h"
#include "frontend/art/ArtBook.h"
#include "kits/vehicle/VehicleController.h"

extern char** environ;

// Our operator new is counted while a frame is drawn: bench/CountingNew.h.

namespace {

constexpr double kFrameBudgetNs = 16.7e6;
constexpr float kFrame = 1.0f / 60;
constexpr int kWidth = 1280, kHeight = 720;
// A small window, where filling pixels costs little and what grows with the level shows.
constexpr int kSmallWidth = 320, kSmallHeight = 180;

// A software renderer drawing into a 1280 x 720 picture, as the offscreen screenshots do.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<frontend::FrameRenderer> frame;
    explicit Canvas(int width = kWidth, int height = kHeight) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer) frame = std::make_unique<frontend::FrameRenderer>(renderer);
    }
    ~Canvas() {
        frame.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // `counted`: the frame's allocations count towards the steady-frame figure.
    double Draw(engine::Runtime& rt, bool counted = false) {
        const auto t0 = std::chrono::steady_clock::now();
        if (counted) {
            bench::allocs::Counting counting(true);
            frame->Draw(rt);
        } else {
            frame->Draw(rt);
        }
        SDL_RenderFlush(renderer);
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0)
            .count();
    }
};

// A mission under way: the truck circles near the start with its lights on, so the world, the
// lights, the weather, the trails and the HUD all draw.
struct DrivingMission {
    std::unique_ptr<engine::Runtime> rt;
    bool Start(int level, int width = kWidth, int height = kHeight) {
        engine::RuntimeOptions o;
        o.assetsRoot = HAULROAD_ASSETS_DIR;
        rt = std::make_unique<engine::Runtime>(o);
        rt->screen().width = width;
        rt->screen().height = height;
        content::RegisterContent(*rt);
        rt->prefs().SetInt("SelectedState", level);
        rt->scenes().LoadNow("GamePlay");
        rt->Step(kFrame);
        // The most the world draws: every prop, shadow, trail and raindrop.
        rt->quality().SetQualityLevel(static_cast<int>(rt->quality().levels.size()) - 1);
        auto* truck = rt->FindWithTag("Player");
        auto* drive = truck ? truck->GetComponent<kits::VehicleController>() : nullptr;
        if (!drive) return false;
        drive->SetThrottle(0.6f);
        drive->SetSteer(0.4f);
        if (auto* look = truck->GetComponent<engine::Look>()) look->headlights = true;
        for (int i = 0; i < 240; ++i) rt->Step(kFrame);
        return true;
    }
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// The level whose frames cost the most to draw, found by drawing a second of each.
int BusiestLevel() {
    static const int busiest = [] {
        int best = 0;
        double most = -1;
        for (int i = 0; i < content::kLevelCount; ++i) {
            DrivingMission m;
            Canvas c;
            if (!c.frame || !m.Start(i)) continue;
            std::vector<double> ns;
            for (int f = 0; f < 60; ++f) {
                m.rt->Step(kFrame);
                ns.push_back(c.Draw(*m.rt));
            }
            const double cost = Median(ns);
            if (cost > most) {
                most = cost;
                best = i;
            }
        }
        std::printf("busiest level to draw: %d (%.2f ms a frame)\n", best, most / 1e6);
        return best;
    }();
    return busiest;
}

int bakedWhileMeasured = -1;
unsigned long long steadyFrames = 0, steadyAllocations = 0, sceneChanges = 0;

// Ten times the level's scenery, every copy far beyond the level's edge: what a frame must not
// pay for. The copies stand where no view of the level reaches.
int AddSceneryOutOfSight(engine::Runtime& rt, int copies) {
    struct Piece {
        engine::LookKind kind;
        int model;
        engine::Color paint;
        uint32_t variant;
        engine::Vec3 at, scale, size;
        engine::Quat turn;
        bool box;
    };
    std::vector<Piece> pieces;
    for (const auto& o : rt.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        auto* look = o->GetComponent<engine::Look>();
        if (!look || look->kind == engine::LookKind::Hidden ||
            look->kind == engine::LookKind::Truck || look->kind == engine::LookKind::Trailer ||
            o->GetComponentInParent<engine::Rigidbody>())
            continue;
        Piece p{};
        p.kind = look->kind;
        p.model = look->model;
        p.paint = look->paint;
        p.variant = look->variant;
        p.at = o->transform().position();
        p.scale = o->transform().lossyScale();
        p.turn = o->transform().rotation();
        auto* box = o->GetComponent<engine::BoxCollider>();
        p.box = box != nullptr;
        if (box) p.size = box->size;
        pieces.push_back(p);
    }
    int made = 0;
    for (int k = 1; k <= copies; ++k)
        for (const Piece& p : pieces) {
            engine::GameObject* o = rt.CreateObject("FarScenery");
            o->transform().set_position(p.at + engine::Vec3{20000.0f * static_cast<float>(k), 0,
                                                            -15000.0f * static_cast<float>(k)});
            o->transform().set_rotation(p.turn);
            o->transform().set_localScale(p.scale);
            auto* look = o->AddComponent<engine::Look>();
            look->kind = p.kind;
            look->model = p.model;
            look->paint = p.paint;
            look->variant = p.variant;
            if (p.box) {
                // Its footprint only: a far copy takes no part in the physics.
                auto* box = o->AddComponent<engine::BoxCollider>();
                box->size = p.size;
                box->set_enabled(false);
            }
            ++made;
        }
    return made;
}

void DrawMission(benchmark::State& state, int farCopies, int width = kWidth, int height = kHeight) {
    DrivingMission m;
    Canvas c(width, height);
    if (!c.frame || !m.Start(BusiestLevel(), width, height)) {
        state.SkipWithError("no mission or no renderer");
        return;
    }
    if (farCopies > 0) {
        static bool told = false;
        const int made = AddSceneryOutOfSight(*m.rt, farCopies);
        if (!told) std::printf("out of sight: %d more pieces of scenery\n", made);
        told = true;
        m.rt->Step(kFrame);
    }
    for (int i = 0; i < 30; ++i) {  // the scene's art is baked in its first frames
        m.rt->Step(kFrame);
        c.Draw(*m.rt);
    }
    const int baked = c.frame->painter().art().baked();
    const uint64_t shapes = m.rt->sceneVersion();
    for (auto _ : state) {
        m.rt->Step(kFrame);  // the game moves on between frames, off the clock
        const unsigned long long before = bench::allocs::count;
        state.SetIterationTime(c.Draw(*m.rt, true) / 1e9);
        steadyAllocations += bench::allocs::count - before;
        ++steadyFrames;
    }
    bakedWhileMeasured = std::max(bakedWhileMeasured, c.frame->painter().art().baked() - baked);
    sceneChanges += m.rt->sceneVersion() - shapes;
}

void BM_DrawBusiestFrame(benchmark::State& state) {
    DrawMission(state, 0);
}
BENCHMARK(BM_DrawBusiestFrame)->UseManualTime();

void BM_DrawBusiestFrameSmall(benchmark::State& state) {
    DrawMission(state, 0, kSmallWidth, kSmallHeight);
}
BENCHMARK(BM_DrawBusiestFrameSmall)->UseManualTime();

void BM_DrawBusiestFrameTenfoldScenery(benchmark::State& state) {
    DrawMission(state, 9, kSmallWidth, kSmallHeight);
}
BENCHMARK(BM_DrawBusiestFrameTenfoldScenery)->UseManualTime();

// The main menu as a first start opens it (the privacy notice, the news and the daily rewards
// over its panels and the yard behind them), left standing.
unsigned long long menuFrames = 0, menuAllocations = 0;

void BM_DrawMenuFrame(benchmark::State& state) {
    engine::RuntimeOptions o;
    o.assetsRoot = HAULROAD_ASSETS_DIR;
    auto rt = std::make_unique<engine::Runtime>(o);
    rt->screen().width = kWidth;
    rt->screen().height = kHeight;
    content::RegisterContent(*rt);
    rt->scenes().LoadNow("MainMenu");
    Canvas c;
    if (!c.frame) {
        state.SkipWithError("no renderer");
        return;
    }
    for (int i = 0; i < 300; ++i) {  // its tweens and first-start steps done
        rt->Step(kFrame);
        c.Draw(*rt);
    }
    for (auto _ : state) {
        rt->Step(kFrame);
        const unsigned long long before = bench::allocs::count;
        state.SetIterationTime(c.Draw(*rt, true) / 1e9);
        menuAllocations += bench::allocs::count - before;
        ++menuFrames;
    }
}
BENCHMARK(BM_DrawMenuFrame)->UseManualTime();

// Wall time from starting the built game to its first frame drawn and saved (the start-up
// scene, offscreen), the median of a few starts. The game sits beside this benchmark.
double SecondsToFirstFrame(const std::string& self) {
    const auto dir = std::filesystem::path(self).parent_path();
    const std::string game = (dir / "haulroad").string();
    if (access(game.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "the game is not built at %s\n", game.c_str());
        return -1;
    }
    char tmpl[] = "/tmp/haulroad-bench-XXXXXX";
    const char* data = mkdtemp(tmpl);
    if (!data) return -1;
    const std::string shot = std::string(data) + "/first.png";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::vector<double> seconds;
    for (int run = 0; run < 5; ++run) {
        std::vector<std::string> words{game, "--screenshot", shot, "--at",
                                       "0",  "--data-dir",   data, "--fresh-data"};
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const auto t0 = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int err = posix_spawn(&pid, game.c_str(), &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        int status = 0;
        if (err != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0 || !std::filesystem::exists(shot)) {
            std::fprintf(stderr, "the game did not draw its first frame\n");
            std::filesystem::remove_all(data);
            return -1;
        }
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        std::filesystem::remove(shot);
    }
    std::filesystem::remove_all(data);
    return Median(seconds);
}

bool Line(const char* name, double ratio, double target) {
    const bool ok = ratio >= 0 && ratio <= target;
    std::printf("%s ratio=%.4g target=%g %s\n", name, ratio, target, ok ? "ok" : "FAIL");
    std::fflush(stdout);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* trace = std::getenv("HAULROAD_ALLOC_TRACE"); trace && *trace == '1')
        bench::allocs::traces = new std::map<std::vector<void*>, int>;
    // The renderer needs no display; the offscreen driver stands in for one.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        return 1;
    }
    std::string minTime = "--benchmark_min_time=0.2";
    std::vector<char*> args{argv[0], minTime.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    BusiestLevel();
    const int frames = bench::RunTargets(
        static_cast<int>(args.size()), args.data(),
        {{"render_busiest_frame", "BM_DrawBusiestFrame/manual_time", "", 0.5, kFrameBudgetNs},
         // What is out of sight costs next to nothing: a frame grows with what it shows. Both in
         // a small window, so the pixels do not hide what the level's size costs; a frame that
         // walks every object of the scene measures about 1.2 here.
         {"render_tenfold_scenery_out_of_sight", "BM_DrawBusiestFrameTenfoldScenery/manual_time",
          "BM_DrawBusiestFrameSmall/manual_time", 1.1}});
    // Pictures baked while frames were measured: 0 when the art is baked once per scene.
    const bool once = Line("render_art_baked_once", bakedWhileMeasured, 0);
    bench::allocs::PrintTraces("while drawing");
    const double perFrame =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames)
                     : -1;
    std::printf(
        "drawing: %.2f allocations a frame over %llu frames, the scene changing shape %llu "
        "times\n",
        perFrame, steadyFrames, sceneChanges);
    const bool quiet = Line("render_frame_allocations", perFrame, 0);
    const double menuPerFrame =
        menuFrames ? static_cast<double>(menuAllocations) / static_cast<double>(menuFrames) : -1;
    std::printf("drawing the menu: %.2f allocations a frame over %llu frames\n", menuPerFrame,
                menuFrames);
    const bool quietMenu = Line("render_menu_frame_allocations", menuPerFrame, 0);
    SDL_Quit();
    // Seconds against one second: the target is half of it.
    const bool start = Line("startup_first_frame", SecondsToFirstFrame(argv[0]), 0.5);
    return frames == 0 && once && quiet && quietMenu && start ? 0 : 1;
}
