// A level file (content/assets/levels/REGION/levelN.json): read, then the gameplay scene built from
// it and played for a few frames, as a mission starts.
#include "content/LevelData.h"

#include <nlohmann/json.hpp>
#include "content/scenes/gameplay/GamePlayBuilder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Runtime rt(fuzz::ShippedAssets());
    content::LevelData level;
    std::string error;
    if (!content::ParseLevel(fuzz::Text(data, size), level, error)) return 0;
    rt.prefs().SetInt("SelectedState", 0);
    rt.prefs().SetInt("SelectedLevel", 0);
    // With traffic on its lanes, so the lane graph and the drivers see the file too.
    rt.prefs().SetInt("TrafficDensity", 2);
    rt.scenes().Register(
        "GamePlay", [level](engine::Runtime& r) { content::BuildGamePlayFromLevels(r, {level}); });
    rt.scenes().LoadNow("GamePlay");
    for (int frame = 0; frame < 30; ++frame) rt.Step(1.0f / 60);
    return 0;
}
