#include "game/gameplay/controls/DrivingKeys.h"

namespace game {

void DrivingKeys::Awake() {
    for (auto& b : bindings) b.id = runtime().input().KeyIdOf(b.key);
}

void DrivingKeys::Update() {
    const engine::Input& in = runtime().input();
    const float scale = runtime().time().timeScale;
    // The pause screen all but stops time (0.0001); a dialogue over the mission slows it to a
    // crawl (0.01): neither driving nor stopped means something covers the screen.
    const bool driving = scale >= 1.0f, stopped = scale < 0.001f;
    for (auto& b : bindings) {
        if (!in.GetKeyDown(b.id) || !(b.whileDriving ? driving : stopped)) continue;
        for (auto& ref : b.buttons) {
            engine::Button* button = ref.get();
            if (button && button->isActiveAndEnabled() && button->IsInteractable()) {
                button->Press();
                break;
            }
        }
    }
}

}  // namespace game
