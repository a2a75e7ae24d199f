#pragma once
// The one way every scene builds its UI: canvases, panels, labels, buttons and bars, laid out
// in pixels of the 1280 x 720 reference screen. Every builder takes (runtime, parent, name,
// rectangle, ...) in that order, and colours come from the theme, so the menus and the gameplay
// screens look like one game.
#include <functional>
#include <string>

#include "engine/Runtime.h"

namespace content::ui {

// Where a control sits in its parent: anchors and pivot as fractions of the parent, position
// and size in pixels. With both anchors at one point the size is the control's own.
struct Rect {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position{};
    engine::Vec2 size{100, 40};

    float w() const { return size.x; }
    float h() const { return size.y; }
};

// Offset (x, y) from the parent's centre, w by h pixels.
Rect Centered(float x, float y, float w, float h);
// Anchored and pivoted at (ax, ay) of the parent, offset by (x, y).
Rect At(float ax, float ay, float x, float y, float w, float h);
// Covering the whole parent.
Rect Fill();

// The colours of every screen, by role.
struct Theme {
    engine::Color panel{0.10f, 0.12f, 0.16f, 0.98f};    // menus and dialogues: opaque
    engine::Color hudPanel{0.08f, 0.1f, 0.14f, 0.88f};  // over the road while driving
    engine::Color dim{0.0f, 0.0f, 0.0f, 0.6f};          // behind a dialogue
    engine::Color button{0.93f, 0.62f, 0.12f, 1};       // the main action of a menu
    engine::Color quietButton{0.36f, 0.40f, 0.48f, 1};  // back, close, secondary choices
    engine::Color driveButton{0.18f, 0.45f, 0.78f, 1};  // controls of the driving screen
    engine::Color goButton{0.2f, 0.62f, 0.3f, 1};
    engine::Color stopButton{0.78f, 0.24f, 0.2f, 1};
    engine::Color muted{0.3f, 0.33f, 0.38f, 0.9f};
    engine::Color text{0.97f, 0.97f, 0.95f, 1};
    engine::Color darkText{0.08f, 0.08f, 0.1f, 1};
    engine::Color lock{0.05f, 0.05f, 0.07f, 0.82f};
    engine::Color starUnlit{0.35f, 0.35f, 0.38f, 1};
    engine::Color gold{1.0f, 0.82f, 0.25f, 1};
};
const Theme& theme();

// The layer UI objects are on, so world cameras can leave them out.
inline constexpr int kUiLayer = 5;

engine::GameObject* Camera(engine::Runtime& rt);
engine::GameObject* Canvas(engine::Runtime& rt, const std::string& name, int sortingOrder = 0);
// A layout rectangle; with a colour of alpha above 0 it also draws a flat image.
engine::GameObject* Panel(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                          const Rect& rect, engine::Color color = engine::Color::Clear());
engine::Text* Label(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                    const Rect& rect, const std::string& text, int fontSize = 22,
                    engine::Color color = theme().text,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A button; its caption, unless empty, is the child named `name` + "Label", dark on light
// buttons and light on dark ones.
engine::Button* Button(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                       const Rect& rect, const std::string& caption,
                       engine::Color color = theme().button);
// A progress bar: a display, not a control.
engine::Slider* Bar(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                    const Rect& rect, float maxValue = 1);

// The slash path of an object from its root, as operations taking a button expect it.
std::string PathOf(engine::GameObject* o);
// A listener that shows or hides an object, through a weak reference.
std::function<void()> SetActiveListener(engine::GameObject* o, bool active);

// A click handler; the operation form calls a named operation of `target` on each click.
void OnClick(engine::Button* b, std::function<void()> fn);
void OnClick(engine::Button* b, engine::Component* target, const char* operation);

}  // namespace content::ui
