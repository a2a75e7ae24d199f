#pragma once
// Building blocks of the menu and loading screens: screen canvases, panels, labels, buttons and
// bars laid out in pixels of a 1280x720 screen around their parent's centre.
#include <functional>
#include <string>

#include "engine/Runtime.h"

namespace content::shellui {

// Centre offset from the parent's centre and size, in pixels.
struct Box {
    float x = 0, y = 0, w = 100, h = 40;
};

inline constexpr engine::Color kPanel{0.10f, 0.12f, 0.16f, 0.98f};
inline constexpr engine::Color kButton{0.93f, 0.62f, 0.12f, 1};
inline constexpr engine::Color kQuietButton{0.36f, 0.40f, 0.48f, 1};
inline constexpr engine::Color kText{0.97f, 0.97f, 0.95f, 1};
inline constexpr engine::Color kLock{0.05f, 0.05f, 0.07f, 0.82f};
inline constexpr engine::Color kStarUnlit{0.35f, 0.35f, 0.38f, 1};

engine::GameObject* MakeCamera(engine::Runtime& rt);
engine::GameObject* MakeCanvas(engine::Runtime& rt, const std::string& name, int order = 0);
// A rectangle with a flat picture; `stretch` covers the whole parent.
engine::GameObject* Panel(engine::Runtime& rt, const std::string& name, engine::GameObject* parent,
                          Box box, engine::Color color);
engine::GameObject* FullPanel(engine::Runtime& rt, const std::string& name,
                              engine::GameObject* parent, engine::Color color);
// A bare layout rectangle that groups children.
engine::GameObject* Group(engine::Runtime& rt, const std::string& name, engine::GameObject* parent,
                          Box box);
engine::Text* Label(engine::Runtime& rt, const std::string& name, engine::GameObject* parent,
                    Box box, const std::string& text, int fontSize = 22);
// A button; its caption is the child named `name` + "Label" unless `caption` is empty.
engine::Button* MakeButton(engine::Runtime& rt, const std::string& name, engine::GameObject* parent,
                           Box box, const std::string& caption, engine::Color color = kButton);
engine::Slider* Bar(engine::Runtime& rt, const std::string& name, engine::GameObject* parent,
                    Box box, float maxValue = 1);
// The slash path of an object from its root, as operations taking a button expect it.
std::string PathOf(engine::GameObject* o);
// A listener that shows or hides an object, through a weak reference.
std::function<void()> SetActiveListener(engine::GameObject* o, bool active);

}  // namespace content::shellui
