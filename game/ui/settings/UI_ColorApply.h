#pragma once
// A themed control: every frame it takes the main or the secondary theme colours from the
// preference store, optionally inverted (images and texts only). A button is themed through its
// state colours, and then its image is left alone.
#include <string>

#include "engine/Runtime.h"
#include "game/ui/settings/UI_ColorBlock.h"

namespace game {

class UI_ColorApply : public engine::Component {
public:
    ContentType Type = ContentType::Main;
    bool Inverted = false;

    void Update() override;
    engine::Color GetColorWithPrefix(const std::string& prefix) const;
    static engine::Color Inverse(engine::Color c) { return {1 - c.r, 1 - c.g, 1 - c.b, c.a}; }
    void SetButtonColor();
    void SetImageColor();
    void SetTextColor();

private:
    engine::Color MainColor{0, 0, 0, 0};
    engine::Color SecondaryColor{0, 0, 0, 0};
    engine::Color TextColor{0, 0, 0, 0};
    engine::Color SecondaryTextColor{0, 0, 0, 0};
};

}  // namespace game
