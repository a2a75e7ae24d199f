/*
 * Keeps the state of keys, mouse and analog axes for the frame being run. Key names are numbered
 * once, and each number indexes a byte of held, down and up bits. Events from outside are handed
 * to the recorder first, then change the state; a changed key is also listed in edges_, so
 * EndFrame can clear the one-frame bits without walking all the keys. Snapshots store names
 * instead of numbers, and Restore rebuilds bits and edges from them.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/ReplayRecorder.h"

namespace engine {

Input::Input() {
    // The keys the axes and the back key read, numbered first; edges keep room for a busy frame.
    up_ = KeyIdOf("up");
    down_ = KeyIdOf("down");
    left_ = KeyIdOf("left");
    right_ = KeyIdOf("right");
    w_ = KeyIdOf("w");
    a_ = KeyIdOf("a");
    s_ = KeyIdOf("s");
    d_ = KeyIdOf("d");
    escape_ = KeyIdOf("escape");
    edges_.reserve(32);
}

KeyId Input::KeyIdOf(std::string_view key) {
    if (auto it = ids_.find(key); it != ids_.end()) return it->second;
    // kNoKey is kept as the answer for no key, so real numbers stay below it.
    if (ids_.size() >= kNoKey) {
        LogWarning("Input: too many key names; \"" + std::string(key) + "\" is never pressed");
        return kNoKey;
    }
    // The next number is the count so far, and state_ grows by one with it, so every number has
    // its own entry.
    const auto id = static_cast<KeyId>(ids_.size());
    ids_.emplace(std::string(key), id);
    state_.push_back(0);
    return id;
}

// Unlike KeyIdOf, this adds nothing to the table for an unknown name.
KeyId Input::Find(std::string_view key) const {
    auto it = ids_.find(key);
    return it == ids_.end() ? kNoKey : it->second;
}

Axis Input::AxisOf(std::string_view axis) {
    if (axis == "Horizontal") return Axis::Horizontal;
    if (axis == "Vertical") return Axis::Vertical;
    if (axis == "Mouse X") return Axis::MouseX;
    if (axis == "Mouse Y") return Axis::MouseY;
    if (axis == "Mouse ScrollWheel") return Axis::MouseScrollWheel;
    return Axis::None;
}

const Touch& Input::GetTouch(int i) const {
    if (i < 0 || i >= touchCount()) {
        // Static, because the caller gets a reference that must outlive this call.
        static const Touch none{-1, {}, {}, TouchPhase::Canceled};
        LogError("GetTouch: no touch " + std::to_string(i) + " among " +
                 std::to_string(touches_.size()));
        return none;
    }
    return touches_[static_cast<size_t>(i)];
}

// Guards the three-element button arrays: any other number reads as not pressed and is ignored
// when set.
static bool ValidButton(int b) {
    return b >= 0 && b < 3;
}
bool Input::GetMouseButton(int b) const {
    return ValidButton(b) && mouseHeld_[b];
}
bool Input::GetMouseButtonDown(int b) const {
    return ValidButton(b) && mouseDown_[b];
}
bool Input::GetMouseButtonUp(int b) const {
    return ValidButton(b) && mouseUp_[b];
}

float Input::GetAxis(Axis axis) const {
    // Muting covers the mouse axes as well, which read their fields directly below.
    if (muted_) return 0;
    switch (axis) {
        case Axis::Horizontal: {
            float v = 0;
            if (GetKey(right_) || GetKey(d_)) v += 1;
            if (GetKey(left_) || GetKey(a_)) v -= 1;
            // Keys and stick add up within one unit: right with 0.5 gives 1, left with 0.5 gives
            // -0.5.
            return std::clamp(v + analogHorizontal_, -1.0f, 1.0f);
        }
        case Axis::Vertical: {
            float v = 0;
            if (GetKey(up_) || GetKey(w_)) v += 1;
            if (GetKey(down_) || GetKey(s_)) v -= 1;
            return std::clamp(v + analogVertical_, -1.0f, 1.0f);
        }
        case Axis::MouseX:
            return mouseDelta_.x * 0.1f;
        case Axis::MouseY:
            return mouseDelta_.y * 0.1f;
        case Axis::MouseScrollWheel:
            return scroll_ * 0.1f;
        case Axis::None:
            break;
    }
    return 0;
}

void Input::SetAnalogAxis(std::string_view axis, float value) {
    if (recorder && recorder->Wants())
        recorder->Add({.kind = ReplayKind::Axis, .a = value, .text = std::string(axis)});
    // The finite test is needed because clamp lets a NaN through. The recorder above has already
    // taken the value as given.
    value = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    if (axis == "Horizontal")
        analogHorizontal_ = value;
    else if (axis == "Vertical")
        analogVertical_ = value;
    else
        LogWarning("SetAnalogAxis: no analog axis named " + std::string(axis));
}

void Input::KeyDown(const std::string& k) {
    if (recorder && recorder->Wants()) recorder->Add({.kind = ReplayKind::KeyDown, .text = k});
    const KeyId id = KeyIdOf(k);
    // A repeated press of a held key makes no second down edge.
    if (id == kNoKey || (state_[id] & kHeld)) return;
    state_[id] |= kHeld | kDown;
    edges_.push_back(id);
}
void Input::KeyUp(const std::string& k) {
    if (recorder && recorder->Wants()) recorder->Add({.kind = ReplayKind::KeyUp, .text = k});
    // A name without a number cannot be held, so a release does not give it one.
    const KeyId id = Find(k);
    if (id == kNoKey || !(state_[id] & kHeld)) return;
    // The down bit stays, so a key pressed and released within one frame shows both edges. Its
    // number is then listed twice in edges_, which is harmless as clearing twice changes nothing.
    state_[id] = static_cast<uint8_t>((state_[id] & ~kHeld) | kUp);
    edges_.push_back(id);
}
void Input::MouseButtonDown(int b) {
    if (recorder && recorder->Wants()) recorder->Add({.kind = ReplayKind::MouseDown, .number = b});
    if (!ValidButton(b)) return;
    // The edge is set before the held flag, which would otherwise hide that the button was up.
    if (!mouseHeld_[b]) mouseDown_[b] = true;
    mouseHeld_[b] = true;
}
void Input::MouseButtonUp(int b) {
    if (recorder && recorder->Wants()) recorder->Add({.kind = ReplayKind::MouseUp, .number = b});
    if (!ValidButton(b)) return;
    // A release without a press before it makes no edge.
    if (mouseHeld_[b]) mouseUp_[b] = true;
    mouseHeld_[b] = false;
}
void Input::MoveMouse(Vec2 p) {
    if (recorder && recorder->Wants() && !(p == mousePosition_))
        recorder->Add({.kind = ReplayKind::MouseMove, .a = p.x, .b = p.y});
    // Moves within a frame add up: from x 10 to 14 and then 11 leaves a delta of 1.
    mouseDelta_ = mouseDelta_ + (p - mousePosition_);
    mousePosition_ = p;
}
void Input::Scroll(float amount) {
    if (recorder && recorder->Wants()) recorder->Add({.kind = ReplayKind::Scroll, .a = amount});
    scroll_ += amount;
}

InputSnapshot Input::TakeSnapshot() const {
    InputSnapshot s;
    // By name: numbers are this input's own, and a replay's input gives its own.
    for (const auto& [name, id] : ids_) {
        const uint8_t st = State(id);
        if (st & kHeld) s.held.push_back(name);
        if (st & kDown) s.down.push_back(name);
        if (st & kUp) s.up.push_back(name);
    }
    // Sorted, so equal states give equal lists whatever order the names were numbered in.
    for (auto* list : {&s.held, &s.down, &s.up}) std::sort(list->begin(), list->end());
    for (int i = 0; i < 3; ++i) {
        s.mouseHeld[i] = mouseHeld_[i];
        s.mouseDown[i] = mouseDown_[i];
        s.mouseUp[i] = mouseUp_[i];
    }
    s.mousePosition = mousePosition_;
    s.mouseDelta = mouseDelta_;
    s.scroll = scroll_;
    s.analogHorizontal = analogHorizontal_;
    s.analogVertical = analogVertical_;
    s.pointerOverUI = pointerOverUI;
    return s;
}

void Input::Restore(const InputSnapshot& s) {
    // Names keep their numbers; only their bits are reset.
    std::fill(state_.begin(), state_.end(), uint8_t{0});
    edges_.clear();
    auto mark = [&](const std::vector<std::string>& names, uint8_t bit) {
        for (const auto& name : names) {
            const KeyId id = KeyIdOf(name);
            if (id == kNoKey) continue;
            // Tested before the bit is set, so a key with both edges is listed once. Held keys
            // need no entry, as EndFrame leaves that bit alone.
            if (bit != kHeld && !(state_[id] & (kDown | kUp))) edges_.push_back(id);
            state_[id] |= bit;
        }
    };
    mark(s.held, kHeld);
    mark(s.down, kDown);
    mark(s.up, kUp);
    for (int i = 0; i < 3; ++i) {
        mouseHeld_[i] = s.mouseHeld[i];
        mouseDown_[i] = s.mouseDown[i];
        mouseUp_[i] = s.mouseUp[i];
    }
    mousePosition_ = s.mousePosition;
    mouseDelta_ = s.mouseDelta;
    scroll_ = s.scroll;
    // A value that is not finite becomes 0, as in SetAnalogAxis; GetAxis clamps the sum later.
    analogHorizontal_ = std::isfinite(s.analogHorizontal) ? s.analogHorizontal : 0.0f;
    analogVertical_ = std::isfinite(s.analogVertical) ? s.analogVertical : 0.0f;
    pointerOverUI = s.pointerOverUI;
    // A snapshot holds no touches, so those from before the restore must not linger.
    touches_.clear();
}

// Call after the frame's readers have run: down and up edges, mouse movement and scroll last until
// here, while held keys, held buttons, analog values and the mouse position carry over.
void Input::EndFrame() {
    for (KeyId id : edges_) state_[id] = static_cast<uint8_t>(state_[id] & kHeld);
    edges_.clear();
    for (int i = 0; i < 3; ++i) mouseDown_[i] = mouseUp_[i] = false;
    mouseDelta_ = {};
    scroll_ = 0;
}

}  // namespace engine
