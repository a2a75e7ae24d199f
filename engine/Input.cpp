#include "engine/Input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace engine {

bool Input::GetKey(std::string_view k) const {
    return !muted_ && held_.count(k) > 0;
}
bool Input::GetKeyDown(std::string_view k) const {
    return !muted_ && down_.count(k) > 0;
}
bool Input::GetKeyUp(std::string_view k) const {
    return !muted_ && up_.count(k) > 0;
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
    if (muted_) return 0;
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
    value = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    if (axis == "Horizontal")
        analogHorizontal_ = value;
    else if (axis == "Vertical")
        analogVertical_ = value;
    else
        LogWarning("SetAnalogAxis: no analog axis named " + std::string(axis));
}

void Input::KeyDown(const std::string& k) {
    if (held_.insert(k).second) down_.insert(k);
}
void Input::KeyUp(const std::string& k) {
    if (held_.erase(k)) up_.insert(k);
}
void Input::MouseButtonDown(int b) {
    if (!ValidButton(b)) return;
    if (!mouseHeld_[b]) mouseDown_[b] = true;
    mouseHeld_[b] = true;
}
void Input::MouseButtonUp(int b) {
    if (!ValidButton(b)) return;
    if (mouseHeld_[b]) mouseUp_[b] = true;
    mouseHeld_[b] = false;
}
void Input::MoveMouse(Vec2 p) {
    mouseDelta_ = mouseDelta_ + (p - mousePosition_);
    mousePosition_ = p;
}
void Input::EndFrame() {
    down_.clear();
    up_.clear();
    for (int i = 0; i < 3; ++i) mouseDown_[i] = mouseUp_[i] = false;
    mouseDelta_ = {};
    scroll_ = 0;
}

}  // namespace engine
