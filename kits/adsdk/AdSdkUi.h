#pragma once
// What the SDK draws itself: the house network's full-screen creative and banner, and the
// mediation debugger. All of it is made of the engine's UI controls on persistent canvases above
// every scene, so the front end draws it and the runner presses its buttons by name like any
// other control ("HouseAdClose", "MediationDebuggerClose").
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Text;
class Button;
}  // namespace engine

namespace kits::adsdk_ui {

// Sorting orders above any scene canvas.
inline constexpr int kBannerOrder = 900;
inline constexpr int kFullScreenOrder = 1000;
inline constexpr int kDebuggerOrder = 1100;

struct FullScreenAd {
    engine::GameObject* root = nullptr;
    engine::Text* countdown = nullptr;  // rewarded only
    engine::Button* close = nullptr;
};

// A full-screen creative: the picture `sprite` (a sprite resource; a plain card when absent),
// a title and a close button. `countdown` adds the rewarded countdown text above the button.
FullScreenAd MakeFullScreenAd(const std::string& sprite, const std::string& title, bool countdown,
                              std::function<void()> onClose);
// The banner strip at the top centre over `background`, full width, with the creative centred.
engine::GameObject* MakeBanner(const std::string& sprite, engine::Color background);

void ShowDebugger(const std::vector<std::string>& lines, std::function<void()> onClose);
void RemoveDebugger();

}  // namespace kits::adsdk_ui
