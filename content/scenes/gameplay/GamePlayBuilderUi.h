#pragma once
// Shorthands for laying out the gameplay screens: a rectangle anchored at a point of its parent
// (or stretched over it), panels, labels and buttons. Sizes are pixels of the 1280 x 720
// reference screen.
#include <string>

#include "engine/Runtime.h"

namespace content::ui {

struct Place {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position{};
    engine::Vec2 size{100, 100};
};

// Anchored (and pivoted) at (ax, ay) of the parent, offset by (x, y).
Place At(float ax, float ay, float x, float y, float w, float h);
// Covering the whole parent.
Place Fill();

engine::GameObject* Canvas(engine::Runtime& rt, const std::string& name, int sortingOrder);
// An object with a layout rectangle; with a colour of alpha above 0 it also draws an image.
engine::GameObject* Panel(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                          const Place& place, engine::Color color = engine::Color::Clear());
engine::Text* Label(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                    const std::string& text, const Place& place, int fontSize = 22,
                    engine::Color color = engine::Color::White(),
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A button with a caption child named "Label".
engine::Button* MakeButton(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                           const std::string& caption, const Place& place, engine::Color color);

// Colours of the gameplay screens.
inline constexpr engine::Color kPanel{0.08f, 0.1f, 0.14f, 0.88f};
inline constexpr engine::Color kButton{0.18f, 0.45f, 0.78f, 1};
inline constexpr engine::Color kGoButton{0.2f, 0.62f, 0.3f, 1};
inline constexpr engine::Color kStopButton{0.78f, 0.24f, 0.2f, 1};
inline constexpr engine::Color kMuted{0.3f, 0.33f, 0.38f, 0.9f};
inline constexpr engine::Color kGold{1.0f, 0.82f, 0.25f, 1};

}  // namespace content::ui
