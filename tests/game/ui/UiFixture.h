#pragma once
// A runtime for the UI framework tests: log capture, frames of 1/8 s (exact in binary, so
// animation ends land on frames), and small builders of controls.
#include <memory>
#include <string>

#include "engine/Runtime.h"

namespace uitest {

constexpr float kFrame = 0.125f;

struct Ui {
    engine::Runtime rt;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();

    explicit Ui(const std::string& assets = HAULROAD_ASSETS_DIR)
        : rt(engine::RuntimeOptions{.dataFolder = {}, .assetsRoot = assets, .seed = 1}) {
        rt.log().AddSink(log);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kFrame);
    }
    // An object with a layout rectangle under a screen canvas.
    engine::GameObject* Control(const std::string& name, engine::GameObject* parent = nullptr) {
        if (!parent) parent = Canvas();
        auto* o = rt.CreateObject(name, &parent->transform());
        o->AddComponent<engine::RectTransform>();
        return o;
    }
    engine::GameObject* Canvas() {
        if (!canvas) {
            canvas = rt.CreateObject("Canvas");
            canvas->AddComponent<engine::RectTransform>()->Stretch();
            canvas->AddComponent<engine::Canvas>();
        }
        return canvas;
    }
    engine::GameObject* canvas = nullptr;
};

}  // namespace uitest
