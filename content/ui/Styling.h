#pragma once
// What the UI framework adds to a built menu: themed buttons and labels, click sounds, the
// authoring style of every control, and the show animations of panels and dialogues.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/ui/animation/views/UIViewAnimationEventsManager.h"

namespace content::ui {

// Every button under `root` drawn in the theme's main or quiet colour takes the stored theme
// (its picture turns white, so the state colours show as they are), and so does its caption.
void ThemeButtons(engine::Runtime& rt, engine::GameObject* root);
// Every button under `root` clicks.
void AddClickSounds(engine::Runtime& rt, engine::GameObject* root);
// Every control under `root` picks its style record by role (primary or quiet button, title,
// body or button label, panel or backdrop, volume slider, quality drop-down); the records only
// reach the controls in the editor's apply pass.
void AttachStyles(engine::GameObject* root);

// All of the above for every screen-space canvas of the loaded scene, and the saved result of
// the editor's style pass for the scene, when one was saved (SceneStyleFile). Safe to run twice.
void DressScene(engine::Runtime& rt, const std::string& scene);
// The same for a dialogue made when it opens; returns `root`.
engine::GameObject* Dressed(engine::Runtime& rt, engine::GameObject* root);

// A panel or dialogue that fades and grows in whenever it is shown, and fades out when hidden
// through its view (a canvas group is added so the whole panel fades).
game::UIViewAnimationEvents* AnimatePanel(engine::GameObject* panel, float grow = 0.92f);
// Buttons that slide up one after the other when their panel shows, pop when clicked and
// shrink away when the panel is hidden; returns the manager that shows and hides them together.
game::UIViewAnimationEventsManager* AnimateButtons(engine::GameObject* holder,
                                                   const std::vector<engine::GameObject*>& buttons);

}  // namespace content::ui
