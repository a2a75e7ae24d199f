/*
 * Turns SDL finger events into UI input and the engine's touch list. Handle sorts events to Down,
 * Move and Up, which keep one entry per contact: the pointer finger is replayed as left-button
 * mouse events, while further fingers press and release the control under them directly. Refresh
 * hands the entries to the engine once a frame and then drops the ended ones, so a lifted finger
 * stays listed until it has been reported.
 */
#include "frontend/input/Touch.h"

#include <algorithm>
#include <cmath>

#include "frontend/ui/UiTree.h"

namespace frontend {

// Ended entries linger until Refresh and are passed over here, so an id that touches again in the
// same frame gets a fresh entry. The result points into fingers_ and lasts only until the vector
// is changed.
TouchInput::Finger* TouchInput::Find(SDL_FingerID id) {
    for (Finger& f : fingers_)
        if (f.id == id && f.phase != engine::TouchPhase::Ended) return &f;
    return nullptr;
}

engine::Vec2 TouchInput::ToEngine(float x, float y) const {
    // Finger positions are shares of the drawing area; odd values are kept on the screen.
    const float w = static_cast<float>(rt_.screen().width);
    const float h = static_cast<float>(rt_.screen().height);
    x = std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 0.0f;
    y = std::isfinite(y) ? std::clamp(y, 0.0f, 1.0f) : 0.0f;
    // SDL's y runs down and the engine's runs up: y 0.25 on a screen 800 high becomes 600.
    return {x * w, h - y * h};
}

// Undoes ToEngine's flip, so 600 of 800 comes back as 200. A position on the far edge, 1280 of
// 1280, becomes pixel 1279, and the inner max keeps the clamp's bounds in order when the screen
// has no size.
void TouchInput::SendPointer(Uint32 type, engine::Vec2 position) {
    // The mouse's path counts pixels from the top-left corner.
    const int x = std::clamp(static_cast<int>(position.x), 0, std::max(0, rt_.screen().width - 1));
    const int y = std::clamp(static_cast<int>(static_cast<float>(rt_.screen().height) - position.y),
                             0, std::max(0, rt_.screen().height - 1));
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    pointer_.Handle(e);
}

void TouchInput::Down(const SDL_TouchFingerEvent& f) {
    if (Find(f.fingerId)) return;  // a second down of a finger already down
    Finger finger;
    finger.id = f.fingerId;
    // Ended fingers still count, so no two entries of one frame share a number: with 0 and 2
    // taken, the new finger gets 1.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& o) { return o.number == finger.number; }))
        ++finger.number;
    finger.position = ToEngine(f.x, f.y);
    finger.pointer = std::none_of(fingers_.begin(), fingers_.end(), [](const Finger& o) {
        return o.pointer && o.phase != engine::TouchPhase::Ended;
    });
    if (finger.pointer) {
        SendPointer(SDL_MOUSEMOTION, finger.position);
        SendPointer(SDL_MOUSEBUTTONDOWN, finger.position);
    } else if (engine::Selectable* control = PickControl(rt_, finger.position)) {
        control->PointerDown();
        finger.control = control;
    }
    fingers_.push_back(finger);
}

void TouchInput::Move(const SDL_TouchFingerEvent& f) {
    Finger* finger = Find(f.fingerId);
    if (!finger) return;
    const engine::Vec2 to = ToEngine(f.x, f.y);
    // Added up, not replaced, because several motions can arrive between two Refresh calls.
    finger->delta = finger->delta + (to - finger->position);
    finger->position = to;
    // A finger that touches and moves within one frame stays Began, or the engine would miss its
    // start.
    if (finger->phase != engine::TouchPhase::Began) finger->phase = engine::TouchPhase::Moved;
    if (finger->pointer)
        SendPointer(SDL_MOUSEMOTION, to);
    else if (engine::Selectable* control = finger->control.get()) {
        if (PickControl(rt_, to) == control)
            control->PointerDown();
        else
            control->PointerUp();
    }
}

void TouchInput::Up(const SDL_TouchFingerEvent& f) {
    Finger* finger = Find(f.fingerId);
    if (!finger) return;
    const engine::Vec2 at = ToEngine(f.x, f.y);
    finger->delta = finger->delta + (at - finger->position);
    finger->position = at;
    finger->phase = engine::TouchPhase::Ended;
    if (finger->pointer) {
        SendPointer(SDL_MOUSEMOTION, at);
        SendPointer(SDL_MOUSEBUTTONUP, at);
        return;
    }
    engine::Selectable* control = finger->control.get();
    // Let go here because Refresh still visits this ended entry and would press the control again.
    finger->control = nullptr;
    if (!control) return;
    control->PointerUp();
    // A tap is a touch and a lift on the same control, as a click is.
    if (PickControl(rt_, at) != control) return;
    if (auto* b = dynamic_cast<engine::Button*>(control))
        b->Press();
    else if (auto* t = dynamic_cast<engine::Toggle*>(control))
        t->Press();
    else if (auto* d = dynamic_cast<engine::Dropdown*>(control))
        d->Press();
}

bool TouchInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN:
            Down(e.tfinger);
            return true;
        case SDL_FINGERMOTION:
            Move(e.tfinger);
            return true;
        case SDL_FINGERUP:
            Up(e.tfinger);
            return true;
        case SDL_MOUSEMOTION:
            return e.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return e.button.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEWHEEL:
            return e.wheel.which == SDL_TOUCH_MOUSEID;
        default:
            return false;
    }
}

void TouchInput::Refresh() {
    std::vector<engine::Touch> touches;
    for (Finger& f : fingers_) {
        touches.push_back({f.number, f.position, f.delta, f.phase});
        if (engine::Selectable* control = f.control.get()) {
            if (PickControl(rt_, f.position) == control)
                control->PointerDown();
            else
                control->PointerUp();
        }
    }
    // The list goes out before the reset below, which wipes the phases and deltas it carries.
    rt_.input().SetTouches(std::move(touches));
    // What the game saw this frame is over: lifted fingers go, the others rest until they move.
    std::erase_if(fingers_, [](const Finger& f) { return f.phase == engine::TouchPhase::Ended; });
    for (Finger& f : fingers_) {
        f.phase = engine::TouchPhase::Stationary;
        f.delta = {};
    }
}

}  // namespace frontend
