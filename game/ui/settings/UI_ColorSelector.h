#pragma once
// Chooses the theme: while active it writes its four colours to the preference store every
// frame, where every themed control picks them up.
#include <string>

#include "engine/Runtime.h"
#include "game/ui/settings/UI_ColorBlock.h"

namespace game {

class UI_ColorSelector : public engine::Component {
public:
    UI_ColorBlock SelectedColorBlock;

    void Update() override;
    // Stores red, green, blue and alpha under prefix + "R", "G", "B", "A".
    void SetColorWithPrefix(const std::string& prefix, engine::Color c);
    void SetColor(int) {}
};

}  // namespace game
