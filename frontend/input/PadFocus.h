#pragma once
// A gamepad player's way round the menus: a focus on one of the controls on screen, moved by the
// d-pad or the stick to the nearest control in that direction, pressed with A. Only controls a
// finger could press are focused: on screen, on top and interactable.
#include <vector>

#include "engine/Runtime.h"

namespace frontend {

// The focused control, kept in the runtime so the UI pass draws it wherever the frame is drawn.
struct PadFocus {
    engine::Ref<engine::Selectable> control;
};

// Buttons, toggles and sliders a press at their centre would reach, in scene order.
std::vector<engine::Selectable*> FocusableControls(engine::Runtime& rt);
// Where the focus starts: the largest focusable control (a screen's main action is its biggest
// button), the upper then the left one of those alike. Nothing when there is none.
engine::Selectable* FirstFocus(engine::Runtime& rt);
// The focusable control nearest ahead of `from` in `direction` (screen axes, y up), a step across
// the direction counting twice a step along it; nothing when none lies that way.
engine::Selectable* NextFocus(engine::Runtime& rt, engine::Selectable& from,
                              engine::Vec2 direction);
// The control's rectangle in screen pixels, origin bottom-left.
engine::Rect ControlRect(engine::Selectable& control);

}  // namespace frontend
