#include "engine/Input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/ReplayRecorder.h"

namespace engine {

bool Input::GetKey(std::string_view k) const {
    return held_.count(k) > 0;
}
bool Input::GetKeyDown(std::string_view k) const {
    return down_.count(k) > 0;
}
bool Input::GetKeyUp(std::string_view k) const {
    return up_.count(k) > 0;
}

const Touch& Input::GetTouch(int i) const {
    if (i < 0 || i >= touchCount()) {
        static const Touch none{-1, {}, {}, TouchPhase::Canceled};
        LogError("GetTouch: no touch " + std::to_string(i) + " among " +
                 std::to_string(touches_.size()));
        return none;
    }
    return touches_[static_cast<size_t>(i)];
}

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

float Input::GetAxis(std::string_view axis) const {
    if (axis == "Horizontal") {
        float v = 0;
        if (GetKey("right") || GetKey("d")) v += 1;
        if (GetKey("left") || GetKey("a")) v -= 1;
        return std::clamp(v + analogHorizontal_, -1.0f, 1.0f);
    }
    if (axis == "Vertical") {
        float v = 0;
        if (GetKey("up") || GetKey("w")) v += 1;
        if (GetKey("down") || GetKey("s")) v -= 1;
        return std::clamp(v + analogVertical_, -1.0f, 1.0f);
    }
    if (axis == "Mouse X") return mouseDelta_.x * 0.1f;
    if (axis == "Mouse Y") return mouseDelta_.y * 0.1f;
    if (axis == "Mouse ScrollWheel") return scroll_ * 0.1f;
    return 0;
}

void Input::SetAnalogAxis(std::string_view axis, float value) {
    if (recorder && recorder->Wants())
        recorder->Add({.kind = ReplayKind::Axis, .a = value, .text = std::string(axis)});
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
    if (held_.insert(k).second) down_.insert(k);
}
void Input::KeyUp(const std::string& k) {
    if (recorder && recorder->Wants()) recorder->Add({.kind = ReplayKind::KeyUp, .text = k});
    if (held_.erase(k)) up_.insert(k);
}
void Input::MouseButtonDown(int b) {
    if (recorder && recorder->Wants()) recorder->Add({.kind = ReplayKind::MouseDown, .number = b});
    if (!ValidButton(b)) return;
    if (!mouseHeld_[b]) mouseDown_[b] = true;
    mouseHeld_[b] = true;
}
void Input::MouseButtonUp(int b) {
    if (recorder && recorder->Wants()) recorder->Add({.kind = ReplayKind::MouseUp, .number = b});
    if (!ValidButton(b)) return;
    if (mouseHeld_[b]) mouseUp_[b] = true;
    mouseHeld_[b] = false;
}
void Input::MoveMouse(Vec2 p) {
    if (recorder && recorder->Wants() && !(p == mousePosition_))
        recorder->Add({.kind = ReplayKind::MouseMove, .a = p.x, .b = p.y});
    mouseDelta_ = mouseDelta_ + (p - mousePosition_);
    mousePosition_ = p;
}
void Input::Scroll(float amount) {
    if (recorder && recorder->Wants()) recorder->Add({.kind = ReplayKind::Scroll, .a = amount});
    scroll_ += amount;
}

InputSnapshot Input::TakeSnapshot() const {
    InputSnapshot s;
    s.held.assign(held_.begin(), held_.end());
    s.down.assign(down_.begin(), down_.end());
    s.up.assign(up_.begin(), up_.end());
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
    held_ = {s.held.begin(), s.held.end()};
    down_ = {s.down.begin(), s.down.end()};
    up_ = {s.up.begin(), s.up.end()};
    for (int i = 0; i < 3; ++i) {
        mouseHeld_[i] = s.mouseHeld[i];
        mouseDown_[i] = s.mouseDown[i];
        mouseUp_[i] = s.mouseUp[i];
    }
    mousePosition_ = s.mousePosition;
    mouseDelta_ = s.mouseDelta;
    scroll_ = s.scroll;
    analogHorizontal_ = std::isfinite(s.analogHorizontal) ? s.analogHorizontal : 0.0f;
    analogVertical_ = std::isfinite(s.analogVertical) ? s.analogVertical : 0.0f;
    pointerOverUI = s.pointerOverUI;
    touches_.clear();
}

void Input::EndFrame() {
    down_.clear();
    up_.clear();
    for (int i = 0; i < 3; ++i) mouseDown_[i] = mouseUp_[i] = false;
    mouseDelta_ = {};
    scroll_ = 0;
}

}  // namespace engine
