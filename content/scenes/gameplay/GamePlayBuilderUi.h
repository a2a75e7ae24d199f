#pragma once
// The earlier form of the UI helper, kept for the screens not yet moved to content/ui/Ui.h:
// the same pieces with the caption before the rectangle. New code uses Ui.h directly.
#include <string>

#include "content/ui/Ui.h"

namespace content::ui {

using Place = Rect;

inline engine::Text* Label(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                           const std::string& text, const Place& place, int fontSize = 22,
                           engine::Color color = engine::Color::White(),
                           engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    return Label(rt, parent, name, place, text, fontSize, color, alignment);
}

inline engine::Button* MakeButton(engine::Runtime& rt, engine::GameObject* parent,
                                  const std::string& name, const std::string& caption,
                                  const Place& place, engine::Color color) {
    return Button(rt, parent, name, place, caption, color);
}

inline constexpr engine::Color kPanel{0.08f, 0.1f, 0.14f, 0.88f};
inline constexpr engine::Color kButton{0.18f, 0.45f, 0.78f, 1};
inline constexpr engine::Color kGoButton{0.2f, 0.62f, 0.3f, 1};
inline constexpr engine::Color kStopButton{0.78f, 0.24f, 0.2f, 1};
inline constexpr engine::Color kMuted{0.3f, 0.33f, 0.38f, 0.9f};
inline constexpr engine::Color kGold{1.0f, 0.82f, 0.25f, 1};

}  // namespace content::ui
