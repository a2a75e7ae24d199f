#pragma once
// A themed control: it takes the main or the secondary theme colours, optionally inverted
// (images and texts only). A button is themed through its state colours, and then its image is
// left alone. The colours come from the runtime's `ThemePalette`, which reads the store only when
// it has changed, so a new theme shows on the next frame and a steady frame reads no key.
#include <string>

#include "engine/Runtime.h"
#include "game/ui/settings/UI_ColorBlock.h"

namespace game {

class ThemePalette;

class UI_ColorApply : public engine::Component {
public:
    ContentType Type = ContentType::Main;
    bool Inverted = false;

    void Awake() override;
    void Update() override;
    engine::Color GetColorWithPrefix(const std::string& prefix) const;
    static engine::Color Inverse(engine::Color c) { return {1 - c.r, 1 - c.g, 1 - c.b, c.a}; }
    void SetButtonColor();
    void SetImageColor();
    void SetTextColor();

private:
    void FindTargets();

    engine::Color MainColor{0, 0, 0, 0};
    engine::Color SecondaryColor{0, 0, 0, 0};
    engine::Color TextColor{0, 0, 0, 0};
    engine::Color SecondaryTextColor{0, 0, 0, 0};
    ThemePalette* palette_ = nullptr;
    // The controls it colours, found when it wakes (and again if one was added since).
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> text_;
    size_t componentsSeen_ = 0;
};

}  // namespace game
