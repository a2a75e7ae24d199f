#pragma once
// Gamepads through SDL's game-controller API, fed into the same inputs the keyboard feeds: the
// right trigger is the up arrow and the left trigger the down arrow ("Vertical": throttle, and
// brake then reverse), the left stick is left and right ("Horizontal"), the d-pad the arrows, A
// the space bar (brake), B and Back the back key. The buttons that have no key press the driving
// screen's own controls, if they are on screen: X the horn, Y the gear, the shoulders the zoom,
// Start the pause. Where the pedals cannot be reached (menus, pauses, dialogues), the d-pad and
// the stick move a focus between the controls on screen and A presses the focused one
// (frontend/input/PadFocus.h).
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace frontend {

class Gamepad {
public:
    explicit Gamepad(engine::Runtime& rt) : rt_(rt) {}
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Starts SDL's game-controller support and opens the pads already plugged in; false, with an
    // info line, when SDL has none (the game is played without).
    bool Open();
    // Pads plugged in or out.
    void Handle(const SDL_Event& e);
    // Once a frame before the game's step: reads the pads and feeds the input.
    void Update();
    int connected() const { return static_cast<int>(pads_.size()); }

    // A stick or trigger reading (-32768..32767) as -1..1 with the dead zone taken out.
    static float Stick(Sint16 raw);
    static float Trigger(Sint16 raw);

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
    };
    void OpenPad(int deviceIndex);
    void ClosePad(SDL_JoystickID id);
    void ReleaseAll();
    void SetKey(const std::string& key, bool down);
    void Navigate(const bool* now, float stickX, float stickY);

    engine::Runtime& rt_;
    bool open_ = false;
    std::vector<Pad> pads_;
    bool held_[SDL_CONTROLLER_BUTTON_MAX] = {};
    std::vector<std::string> keysHeld_;  // keys this pad holds down, so it lets go of only them
    bool feedingAxes_ = false;
    engine::Vec2 heading_{};  // the way the focus is being moved, held
    double nextStep_ = 0;
};

}  // namespace frontend
