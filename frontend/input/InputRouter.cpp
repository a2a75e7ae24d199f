/*
 * SDL events arrive one at a time and leave as calls on the runtime's input state, the UI controls
 * and the immediate-mode GUI. A pointer event first stores its position in two coordinate systems
 * and picks the control under it again, so a button is judged at its own event's position. A press
 * is remembered until its release, either as a held control or as one begun on an immediate-mode
 * button, and the release decides whether it becomes a click. Refresh repeats the picking at the
 * last known position when no event comes.
 */
#include "frontend/input/InputRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/Text.h"
#include "frontend/ui/UiTree.h"

namespace frontend {

std::string InputRouter::KeyName(SDL_Keycode key) {
    // SDL's keycodes for letters and digits are their ASCII values, letters in lower case, so the
    // code itself is the name.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return std::string(1, static_cast<char>(key));
    // The codes F1 to F12 are consecutive: SDLK_F5 lies 4 above SDLK_F1 and gives "f5".
    if (key >= SDLK_F1 && key <= SDLK_F12) return "f" + std::to_string(key - SDLK_F1 + 1);
    switch (key) {
        case SDLK_LEFT:
            return "left";
        case SDLK_RIGHT:
            return "right";
        case SDLK_UP:
            return "up";
        case SDLK_DOWN:
            return "down";
        case SDLK_SPACE:
            return "space";
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return "escape";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "return";
        case SDLK_PLUS:
        case SDLK_EQUALS:  // "+" without shift on most layouts
        case SDLK_KP_PLUS:
            return "+";
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return "-";
        case SDLK_LSHIFT:
            return "left shift";
        case SDLK_RSHIFT:
            return "right shift";
        default:
            break;
    }
    // Any other key takes SDL's own name in lower case, so Tab becomes "tab". SDL gives an empty
    // string for a key it cannot name, and Handle drops those.
    const char* name = SDL_GetKeyName(key);
    return name ? engine::text::ToLower(name) : std::string();
}

void InputRouter::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system repeats the down event while a key is held; only the first one counts as
            // a press.
            if (e.key.repeat) break;
            std::string name = KeyName(e.key.keysym.sym);
            if (name.empty()) break;
            if (e.type == SDL_KEYDOWN) {
                rt_.input().KeyDown(name);
                if (e.key.keysym.sym == SDLK_F12 && onScreenshot) onScreenshot();
            } else {
                rt_.input().KeyUp(name);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            PointerMoved(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The position goes first, so the press or release lands where it happened even when
            // no motion event came before it.
            PointerMoved(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            // Other buttons, such as the side ones, still move the pointer but press nothing.
            if (button < 0) break;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                PointerDown(button);
            else
                PointerUp(button);
            break;
        }
        case SDL_MOUSEWHEEL: {
            float y = e.wheel.preciseY;
            // With natural scrolling SDL reports the wheel with its sign reversed; negating it
            // makes both settings scroll the same way.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            rt_.input().Scroll(y);
            break;
        }
        case SDL_WINDOWEVENT:
            // A click outside the window only takes the focus (the window loop holds play while
            // the player is away); minimising and restoring are the application's pause and
            // resume, as a phone's home button and return are.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                rt_.app().isFocused = false;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                rt_.app().isFocused = true;
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !rt_.applicationPaused()) {
                rt_.SetApplicationPause(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && rt_.applicationPaused()) {
                rt_.SetApplicationPause(false);
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE && !rt_.app().quitRequested()) {
                rt_.Quit();
            }
            break;
        case SDL_QUIT:
            // Closing the last window makes SDL send a window close and then SDL_QUIT, so a quit
            // already requested is not asked for twice.
            if (!rt_.app().quitRequested()) rt_.Quit();
            break;
        default:
            break;
    }
}

void InputRouter::PointerMoved(float x, float y) {
    // Pixel centres, so a pointer on the last row or column is still inside the screen.
    guiPointer_ = {x + 0.5f, y + 0.5f};
    // Engine y runs upward: on a screen 720 high, row 0 at the top becomes 719.5 and row 719 at
    // the bottom 0.5.
    pointer_ = {x + 0.5f, static_cast<float>(rt_.screen().height) - (y + 0.5f)};
    pointerKnown_ = true;
    rt_.input().MoveMouse(pointer_);
    Refresh();
    // A held slider follows the pointer even off its rectangle, where SlideTo stops at the nearer
    // end.
    if (auto* slider = dynamic_cast<engine::Slider*>(pressed_.get()))
        if (rt_.input().GetMouseButton(0)) SlideTo(*slider);
}

bool InputRouter::OverGuiButton() const {
    // Immediate-mode rectangles have their origin top-left, hence guiPointer_ here and pointer_
    // for the UI controls.
    for (const auto& c : rt_.gui().lastPass())
        if (c.isButton && c.rect.Contains(guiPointer_)) return true;
    return false;
}

void InputRouter::Hover(engine::Selectable* control) {
    engine::Selectable* old = hovered_.get();
    if (old != control) {
        if (old) old->hovered = false;
        hovered_ = control;
    }
    // Set on every call, even for an unchanged control, so a flag cleared elsewhere comes back at
    // the next Refresh.
    if (control) control->hovered = true;
}

void InputRouter::Refresh() {
    // Until the first pointer event the stored position is 0,0, a real corner of the screen, and
    // picking there would hover whatever lies in it.
    if (!pointerKnown_) return;
    bool overGui = OverGuiButton();
    // Immediate-mode controls are drawn over everything, so they shield the UI below them.
    engine::Selectable* control = overGui ? nullptr : PickControl(rt_, pointer_);
    Hover(control);
    // The held control is pressed while the pointer stays on it (a slider while held at all):
    // sliding off lets it go and sliding back presses it again, each change an event.
    if (engine::Selectable* p = pressed_.get()) {
        if (dynamic_cast<engine::Slider*>(p) || p == control)
            p->PointerDown();
        else
            p->PointerUp();
    }
    rt_.input().pointerOverUI = overGui || control != nullptr;
}

void InputRouter::SlideTo(engine::Slider& slider) {
    engine::Rect r = slider.gameObject().GetComponent<engine::RectTransform>()
                         ? slider.gameObject().GetComponent<engine::RectTransform>()->ScreenRect()
                         : engine::Rect{};
    // Without a RectTransform the width is 0, and dividing by it would give no usable share. The
    // negated test also stops a NaN width.
    if (!(r.width > 0)) return;
    float t = std::clamp((pointer_.x - r.x) / r.width, 0.0f, 1.0f);
    // For a range of 0 to 10 on a rectangle starting at x 100 and 200 wide, a pointer at x 150
    // gives t = 0.25 and the value 2.5.
    slider.set_value(slider.minValue + (slider.maxValue - slider.minValue) * t);
}

void InputRouter::PointerDown(int button) {
    rt_.input().MouseButtonDown(button);
    if (button != 0) return;
    // Decided once for the whole press: one begun on an immediate-mode button never reaches the UI
    // control beneath it, neither on the way down nor on release.
    guiPressStarted_ = OverGuiButton();
    if (guiPressStarted_) return;
    engine::Selectable* control = PickControl(rt_, pointer_);
    // A second down with no up in between lets the earlier control go first, or it would stay
    // pressed.
    if (engine::Selectable* old = pressed_.get()) old->PointerUp();
    pressed_ = control;
    if (!control) return;
    control->PointerDown();
    if (auto* slider = dynamic_cast<engine::Slider*>(control)) SlideTo(*slider);
}

void InputRouter::PointerUp(int button) {
    rt_.input().MouseButtonUp(button);
    if (button != 0) return;
    if (guiPressStarted_) {
        guiPressStarted_ = false;
        if (OverGuiButton()) rt_.gui().PressAt(guiPointer_);
        return;
    }
    engine::Selectable* pressed = pressed_.get();
    // Cleared before the click runs, so whatever the click sets off finds no control held.
    pressed_ = nullptr;
    if (!pressed) return;
    pressed->PointerUp();
    // A click is a press and a release on the same control; sliding off cancels it.
    if (PickControl(rt_, pointer_) != pressed) return;
    // A slider has no case here, as SlideTo has already set its value during the press.
    if (auto* b = dynamic_cast<engine::Button*>(pressed))
        b->Click();
    else if (auto* t = dynamic_cast<engine::Toggle*>(pressed))
        t->Press();
    else if (auto* d = dynamic_cast<engine::Dropdown*>(pressed))
        d->Press();
}

}  // namespace frontend
