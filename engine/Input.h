#pragma once
// Input as the game reads it in a frame. The window or the runner feeds it; keys are named in
// lower case: "a".."z", "0".."9", "left", "right", "up", "down", "space", "escape", "return",
// "f1".."f12", "left shift".
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    bool GetKey(std::string_view key) const;
    bool GetKeyDown(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // "Horizontal" and "Vertical" from the arrows and WASD (-1, 0 or 1) plus any analog feed
    // (a gamepad's stick and triggers), clamped to -1..1; "Mouse X", "Mouse Y" and
    // "Mouse ScrollWheel" from this frame's mouse movement.
    float GetAxis(std::string_view axis) const;
    Vec2 mousePosition() const { return mousePosition_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // A touch by index; outside [0, touchCount) an error line and a cancelled touch of finger -1.
    const Touch& GetTouch(int i) const;
    const std::vector<Touch>& touches() const { return touches_; }
    // The platform's back key.
    bool BackKeyDown() const { return GetKeyDown("escape"); }
    // True while the pointer is over an interactable UI element (set by the front end).
    bool pointerOverUI = false;

    // Feeding, by the window or the runner.
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    void MouseButtonDown(int button);
    void MouseButtonUp(int button);
    void MoveMouse(Vec2 position);
    void Scroll(float amount) { scroll_ += amount; }
    void SetTouches(std::vector<Touch> t) { touches_ = std::move(t); }
    // An analog device's part of "Horizontal" or "Vertical" (-1..1; NaN counts as 0). It is
    // held until set again, as a stick stays where it is left.
    void SetAnalogAxis(std::string_view axis, float value);
    // While muted, keys and axes read as idle (what is held stays recorded, so a key still down
    // afterwards reads as held again); the pointer still reaches the controls.
    void SetMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }
    // Clears this frame's edges; called once a frame has run.
    void EndFrame();

private:
    std::set<std::string, std::less<>> held_, down_, up_;
    bool mouseHeld_[3] = {}, mouseDown_[3] = {}, mouseUp_[3] = {};
    Vec2 mousePosition_, mouseDelta_;
    float scroll_ = 0;
    std::vector<Touch> touches_;
    float analogHorizontal_ = 0, analogVertical_ = 0;
    bool muted_ = false;
};

}  // namespace engine
