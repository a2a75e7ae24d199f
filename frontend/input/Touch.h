#pragma once
// Touch screens: SDL's finger events on the on-screen controls. The first finger down is the
// pointer and goes down the mouse's own path (hover, press, click, slide, drag), so a control
// answers a tap as it answers a click. Each further finger holds the control under it, so one
// thumb keeps a pedal down while the other steers; lifting a finger over the control it pressed
// clicks it. Every finger is also one of the engine's touches.
#include <SDL.h>

#include <vector>

#include "engine/Runtime.h"
#include "frontend/input/InputRouter.h"

namespace frontend {

class TouchInput {
public:
    TouchInput(engine::Runtime& rt, InputRouter& pointer) : rt_(rt), pointer_(pointer) {}

    // True when the event was a finger's. SDL's own mouse events made up from touches are
    // swallowed too: they would press everything twice.
    bool Handle(const SDL_Event& e);
    // Once a frame before the step: the touches go to the input, and the extra fingers' holds
    // follow a UI that changed under them.
    void Refresh();
    int fingers() const { return static_cast<int>(fingers_.size()); }

private:
    struct Finger {
        SDL_FingerID id = 0;
        int number = 0;         // the engine's finger id: the lowest one free when it touched
        engine::Vec2 position;  // engine coordinates, origin bottom-left
        engine::Vec2 delta;
        engine::TouchPhase phase = engine::TouchPhase::Began;
        bool pointer = false;
        engine::Ref<engine::Selectable> control;  // held by a finger that is not the pointer
    };
    Finger* Find(SDL_FingerID id);
    engine::Vec2 ToEngine(float x, float y) const;
    void SendPointer(Uint32 type, engine::Vec2 position);
    void Down(const SDL_TouchFingerEvent& f);
    void Move(const SDL_TouchFingerEvent& f);
    void Up(const SDL_TouchFingerEvent& f);

    engine::Runtime& rt_;
    InputRouter& pointer_;
    std::vector<Finger> fingers_;
};

}  // namespace frontend
