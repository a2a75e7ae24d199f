#pragma once
// A runtime on the shipped assets with the gameplay scene built for one level, as the mission
// controller leaves it after the first frame.
#include <memory>
#include <string>

#include "content/LevelData.h"
#include "content/scenes/gameplay/GamePlayBuilder.h"
#include "engine/Runtime.h"

namespace contenttest {

inline engine::RuntimeOptions ShippedAssets() {
    engine::RuntimeOptions o;
    o.assetsRoot = HAULROAD_ASSETS_DIR;
    return o;
}

struct GamePlayRun {
    explicit GamePlayRun(int level, const engine::RuntimeOptions& options = ShippedAssets(),
                         int truck = 0)
        : rt(options) {
        rt.log().AddSink(log);
        rt.prefs().SetInt("SelectedState", level);
        rt.prefs().SetInt("SelectedBus", truck);
        rt.scenes().Register("GamePlay",
                             [](engine::Runtime& r) { content::BuildGamePlayFromLevels(r); });
        rt.scenes().LoadNow("GamePlay");
        rt.Step(1.0f / 60);
    }
    // Runs `seconds` of game time at 60 frames a second.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) rt.Step(1.0f / 60);
    }
    engine::GameObject* Find(const std::string& name) const { return rt.Find(name); }

    engine::Runtime rt;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

}  // namespace contenttest
