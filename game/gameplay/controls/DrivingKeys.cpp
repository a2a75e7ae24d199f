#include "game/gameplay/controls/DrivingKeys.h"

#include "game/ads/networks/AppLovinAdHander.h"

namespace game {

void DrivingKeys::Awake() {
    for (auto& b : bindings) b.id = runtime().input().KeyIdOf(b.key);
}

void DrivingKeys::Update() {
    const engine::Input& in = runtime().input();
    // A full-screen ad stands over the whole game: no key reaches the road under it.
    if (AppLovinAdHander::Instance().AnyFullScreenOpen()) return;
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
