// Start-up cost of the ad mediation: reading the shipped configuration and brand documents, and
// the frames of the facade's start-up (documents, stored copy, identifiers, SDK start, first
// loads), each against the 16.7 ms of a frame at 60 frames per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "bench/BenchRatio.h"
#include "content/Scenes.h"
#include "content/scenes/ads/AdScenes.h"
#include "engine/Runtime.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/documents/AdvertisementHandler.h"

namespace {

constexpr double kFrameBudgetNs = 1e9 / 60.0;

std::string ReadAsset(const char* name) {
    std::ifstream in(std::string(HAULROAD_ASSETS_DIR) + "/ads/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_ReadShippedDocuments(benchmark::State& state) {
    engine::Runtime rt;
    const std::string ads = ReadAsset("HaulroadAds.xml");
    const std::string brands = ReadAsset("HaulroadBrands.xml");
    for (auto _ : state) {
        game::AdvertisementHandler handler;
        handler.ParseConfigurationText(ads);
        handler.LoadBrandSettingsFromXMLData(brands, handler.ApplicationBrandNameSTR);
        benchmark::DoNotOptimize(handler.AdEvents.data());
    }
}
BENCHMARK(BM_ReadShippedDocuments);

const std::filesystem::path& DataFolder() {
    static const auto dir = [] {
        auto d = std::filesystem::temp_directory_path() / "haulroad_ads_bench";
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// Frame `which` of a launch: 0 is the frame that creates the facade (its whole start-up), 1 the
// next one (the SDK's start and the first loads).
void StartupFrame(benchmark::State& state, int which) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::Runtime rt(engine::RuntimeOptions{.dataFolder = DataFolder().string(),
                                                      .assetsRoot = HAULROAD_ASSETS_DIR});
            if (which == 1) {
                engine::Runtime::BuildScope scope(rt);
                rt.CreateObject("AdInitializer")->AddComponent<game::AdInitializer>();
            }
            if (which == 1) rt.Step(1.0f / 60);
            state.ResumeTiming();
            if (which == 0) {
                engine::Runtime::BuildScope scope(rt);
                auto* f = rt.CreateObject("AdInitializer")->AddComponent<game::AdInitializer>();
                f->IconAdGO = content::IconAdOverlayTemplate();
            }
            rt.Step(1.0f / 60);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

void BM_FacadeStartupFrame(benchmark::State& state) {
    StartupFrame(state, 0);
}
BENCHMARK(BM_FacadeStartupFrame)->Iterations(20);

void BM_FacadeNextFrame(benchmark::State& state) {
    StartupFrame(state, 1);
}
BENCHMARK(BM_FacadeNextFrame)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    std::string minTime = "--benchmark_min_time=0.1";
    std::vector<char*> args{argv[0], minTime.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    return bench::RunTargets(
        static_cast<int>(args.size()), args.data(),
        {
            {"ads_read_documents", "BM_ReadShippedDocuments", "", 0.05, kFrameBudgetNs},
            {"ads_startup_frame", "BM_FacadeStartupFrame/iterations:20", "", 1.0, kFrameBudgetNs},
            {"ads_startup_next_frame", "BM_FacadeNextFrame/iterations:20", "", 1.0, kFrameBudgetNs},
        });
}
