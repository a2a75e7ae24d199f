#pragma once
// Input as the game reads it in a frame. The window or the runner feeds it; keys are named in
// lower case: "a".."z", "0".."9", "left", "right", "up", "down", "space", "escape", "return",
// "f1".."f12", "left shift".
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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

// A key by number. A component resolves the names it reads once (`KeyIdOf`, when it wakes) and
// the frame compares numbers; reading by name still works for the rare check.
using KeyId = uint16_t;

enum class Axis : uint8_t { Horizontal, Vertical, MouseX, MouseY, MouseScrollWheel, None };

// Everything the input layer holds, edges included: a replay starts from it.
struct InputSnapshot {
    std::vector<std::string> held, down, up;
    bool mouseHeld[3] = {}, mouseDown[3] = {}, mouseUp[3] = {};
    Vec2 mousePosition, mouseDelta;
    float scroll = 0;
    float analogHorizontal = 0, analogVertical = 0;
    bool pointerOverUI = false;
    bool operator==(const InputSnapshot&) const = default;
};

class ReplayRecorder;

class Input {
public:
    Input();
    // The number of a key name, the same for the life of this input; a name never seen before
    // is given the next number.
    KeyId KeyIdOf(std::string_view key);
    // "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"; anything else is None.
    static Axis AxisOf(std::string_view axis);

    bool GetKey(KeyId key) const { return State(key) & kHeld; }
    bool GetKeyDown(KeyId key) const { return State(key) & kDown; }
    bool GetKeyUp(KeyId key) const { return State(key) & kUp; }
    bool GetKey(std::string_view key) const { return GetKey(Find(key)); }
    bool GetKeyDown(std::string_view key) const { return GetKeyDown(Find(key)); }
    bool GetKeyUp(std::string_view key) const { return GetKeyUp(Find(key)); }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // "Horizontal" and "Vertical" from the arrows and WASD (-1, 0 or 1) plus any analog feed
    // (a gamepad's stick and triggers), clamped to -1..1; "Mouse X", "Mouse Y" and
    // "Mouse ScrollWheel" from this frame's mouse movement.
    float GetAxis(Axis axis) const;
    float GetAxis(std::string_view axis) const { return GetAxis(AxisOf(axis)); }
    Vec2 mousePosition() const { return mousePosition_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // A touch by index; outside [0, touchCount) an error line and a cancelled touch of finger -1.
    const Touch& GetTouch(int i) const;
    const std::vector<Touch>& touches() const { return touches_; }
    // The platform's back key.
    bool BackKeyDown() const { return GetKeyDown(escape_); }
    // True while the pointer is over an interactable UI element (set by the front end).
    bool pointerOverUI = false;

    // Feeding, by the window or the runner.
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    void MouseButtonDown(int button);
    void MouseButtonUp(int button);
    void MoveMouse(Vec2 position);
    void Scroll(float amount);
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

    InputSnapshot TakeSnapshot() const;
    void Restore(const InputSnapshot& snapshot);
    // Set by the runtime while a recording runs: every feed above is noted.
    ReplayRecorder* recorder = nullptr;

private:
    static constexpr uint8_t kHeld = 1, kDown = 2, kUp = 4;
    static constexpr KeyId kNoKey = 0xFFFF;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    uint8_t State(KeyId key) const { return !muted_ && key < state_.size() ? state_[key] : 0; }
    KeyId Find(std::string_view key) const;

    std::unordered_map<std::string, KeyId, NameHash, std::equal_to<>> ids_;
    std::vector<uint8_t> state_;  // by key number: held, down this frame, up this frame
    std::vector<KeyId> edges_;    // keys that went down or up this frame, cleared at its end
    KeyId up_ = 0, down_ = 0, left_ = 0, right_ = 0, w_ = 0, a_ = 0, s_ = 0, d_ = 0, escape_ = 0;
    bool mouseHeld_[3] = {}, mouseDown_[3] = {}, mouseUp_[3] = {};
    Vec2 mousePosition_, mouseDelta_;
    float scroll_ = 0;
    std::vector<Touch> touches_;
    float analogHorizontal_ = 0, analogVertical_ = 0;
    bool muted_ = false;
};

}  // namespace engine
