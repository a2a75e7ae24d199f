#pragma once
// Turns SDL events into the game's input: named keys, the mouse in the engine's bottom-left
// coordinates, pointer down and up on the UI controls under the pointer (and clicks, a down and
// an up on the same control), presses on immediate-mode GUI buttons, focus changes as
// application pauses, and the window's close as a quit.
#include <SDL.h>

#include <functional>
#include <string>

#include "engine/Runtime.h"

namespace frontend {

class InputRouter {
public:
    explicit InputRouter(engine::Runtime& rt) : rt_(rt) {}

    // Pointer positions in events are renderer pixels of rt.screen(), origin top-left.
    void Handle(const SDL_Event& e);
    // The UI can change under a pointer that stands still; run once a frame before the step.
    void Refresh();
    // Asked for with F12.
    std::function<void()> onScreenshot;

    // The engine's name of a key ("a", "7", "left", "space", "escape", "f12", "left shift");
    // empty for keys the game has no name for.
    static std::string KeyName(SDL_Keycode key);

private:
    void PointerMoved(float x, float y);
    void PointerDown(int button);
    void PointerUp(int button);
    void Hover(engine::Selectable* control);
    bool OverGuiButton() const;
    void SlideTo(engine::Slider& slider);

    engine::Runtime& rt_;
    engine::Vec2 pointer_{};     // engine coordinates, origin bottom-left
    engine::Vec2 guiPointer_{};  // top-left coordinates, as immediate-mode rectangles use
    bool pointerKnown_ = false;
    bool guiPressStarted_ = false;  // the press began on an immediate-mode button
    engine::Ref<engine::Selectable> hovered_, pressed_;
};

}  // namespace frontend
