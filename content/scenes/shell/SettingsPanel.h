#pragma once
// The main menu's settings panel: music and effects volumes, the quality level and the colour
// theme, every choice kept across runs; it opens and closes through a transition with the main
// panel's buttons.
#include "engine/Runtime.h"

namespace content {

struct SettingsPanelParts {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* settings = nullptr;  // the panel, with its title and Close button
    engine::GameObject* menu = nullptr;      // the main panel (with SettingsButton) it replaces
};

void BuildSettingsPanel(engine::Runtime& rt, const SettingsPanelParts& parts);

// The rest of the menu's dressing: themed buttons, click sounds, the authoring style of every
// control and the show animations of the panels and dialogues. After the panel is built.
void DressMainMenu(engine::Runtime& rt, engine::GameObject* canvas);

}  // namespace content
