#pragma once
// The shell's dialogues and the parts the main menu and the loading scenes add to their scenes:
// the main menu's buttons, its rate-us, exit and notice dialogues, and the loading scenes' tips
// and animations.
#include <string>

#include "engine/Runtime.h"

namespace content {

// A text of the shell's texts asset, or `fallback` when the asset or the key is missing.
std::string ShellText(engine::Runtime& rt, const std::string& key, const std::string& fallback);

// Dialogue templates: each builds its own canvas above the scene's screens.
engine::Template MainMenuExitDialogue();
engine::Template GameplayExitDialogue();
engine::Template PrivacyNotice();
engine::Template InformationNotice();
engine::Template UpdateRequest();

// The main menu's buttons, the rate-us dialogue, the back key and the notice watchers.
void AddMainMenuButtons(engine::Runtime& rt, engine::GameObject* canvas, engine::GameObject* panel);
// The back key of a screen that returns to the scene stored under `backSceneKey` (the main menu
// when nothing usable is stored), loaded directly.
void AddBackKey(engine::Runtime& rt, const std::string& backSceneKey);
// Rotating driving tips and the loading animation; `animation` picks one of the authored ones.
void AddLoadingDisplays(engine::Runtime& rt, engine::GameObject* canvas, int animation);

}  // namespace content
