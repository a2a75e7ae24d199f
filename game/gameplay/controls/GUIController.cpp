/*
 * Start fills the panel's labels and OnGUI hands the panel the GUI to draw with; a press changes
 * only the stored selection and logs it.
 */
#include "game/gameplay/controls/GUIController.h"

namespace game {

void FormationSwitchPanel::Init() {
    for (int i = 0; i < kEntries; ++i)
        labels_[static_cast<size_t>(i)] = "Formation " + std::to_string(i + 1);
    selected_ = 0;
}

void FormationSwitchPanel::Draw(engine::Gui& gui) {
    constexpr float kX = 10, kY = 10, kW = 110, kH = 24, kGap = 4;
    gui.Label({kX, kY, kW, kH}, "Now: " + labels_[static_cast<size_t>(selected_)]);
    for (int i = 0; i < kEntries; ++i) {
        // Row 0 belongs to the "Now" label, so entry 0 starts at 10 + 28 = 38.
        const engine::Rect r{kX, kY + (kH + kGap) * static_cast<float>(i + 1), kW, kH};
        // The button call comes first so that the selected entry is drawn too.
        if (gui.Button(r, labels_[static_cast<size_t>(i)]) && i != selected_) {
            selected_ = i;
            engine::LogDebug("Formation switched to " + labels_[static_cast<size_t>(i)]);
        }
    }
}

void GUIController::Start() {
    formationHandler.Init();
}

void GUIController::OnGUI() {
    formationHandler.Draw(runtime().gui());
}

}  // namespace game
