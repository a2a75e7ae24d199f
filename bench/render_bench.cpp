// Drawing: a frame of the busiest mission at 1280 x 720 with the software renderer must leave
// half the frame to everything else, with its art baked once for the scene, not per frame; and
// the game must show its first frame soon after it is started.
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRatio.h"
#include "content/LevelData.h"
#include "content/Scenes.h"
#include "engine/Look.h"
#include "engine/Runtime.h"
#include "frontend/FrameRenderer.h"
#include "frontend/art/ArtBook.h"
#include "kits/vehicle/VehicleController.h"

extern char** environ;

namespace {

constexpr double kFrameBudgetNs = 16.7e6;
constexpr float kFrame = 1.0f / 60;
constexpr int kWidth = 1280, kHeight = 720;

// A software renderer drawing into a 1280 x 720 picture, as the offscreen screenshots do.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<frontend::FrameRenderer> frame;
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer) frame = std::make_unique<frontend::FrameRenderer>(renderer);
    }
    ~Canvas() {
        frame.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    double Draw(engine::Runtime& rt) {
        const auto t0 = std::chrono::steady_clock::now();
        frame->Draw(rt);
        SDL_RenderFlush(renderer);
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0)
            .count();
    }
};

// A mission under way: the truck circles near the start with its lights on, so the world, the
// lights, the weather, the trails and the HUD all draw.
struct DrivingMission {
    std::unique_ptr<engine::Runtime> rt;
    bool Start(int level) {
        engine::RuntimeOptions o;
        o.assetsRoot = HAULROAD_ASSETS_DIR;
        rt = std::make_unique<engine::Runtime>(o);
        rt->screen().width = kWidth;
        rt->screen().height = kHeight;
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

void BM_DrawBusiestFrame(benchmark::State& state) {
    DrivingMission m;
    Canvas c;
    if (!c.frame || !m.Start(BusiestLevel())) {
        state.SkipWithError("no mission or no renderer");
        return;
    }
    for (int i = 0; i < 30; ++i) {  // the scene's art is baked in its first frames
        m.rt->Step(kFrame);
        c.Draw(*m.rt);
    }
    const int baked = c.frame->painter().art().baked();
    for (auto _ : state) {
        m.rt->Step(kFrame);  // the game moves on between frames, off the clock
        state.SetIterationTime(c.Draw(*m.rt) / 1e9);
    }
    bakedWhileMeasured = std::max(bakedWhileMeasured, c.frame->painter().art().baked() - baked);
}
BENCHMARK(BM_DrawBusiestFrame)->UseManualTime();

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
        {{"render_busiest_frame", "BM_DrawBusiestFrame/manual_time", "", 0.5, kFrameBudgetNs}});
    // Pictures baked while frames were measured: 0 when the art is baked once per scene.
    const bool once = Line("render_art_baked_once", bakedWhileMeasured, 0);
    SDL_Quit();
    // Seconds against one second: the target is half of it.
    const bool start = Line("startup_first_frame", SecondsToFirstFrame(argv[0]), 0.5);
    return frames == 0 && once && start ? 0 : 1;
}
