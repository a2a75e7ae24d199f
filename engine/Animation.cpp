#include "engine/Animation.h"

#include <cmath>

#include "engine/Runtime.h"

namespace engine {

bool Animator::GetBool(const std::string& n) const {
    auto it = bools_.find(n);
    return it != bools_.end() && it->second;
}
float Animator::GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}
int Animator::GetInteger(const std::string& n) const {
    auto it = ints_.find(n);
    return it == ints_.end() ? 0 : it->second;
}
bool Animator::HasParameter(const std::string& n) const {
    return declared_.count(n) || bools_.count(n) || floats_.count(n) || ints_.count(n);
}

void Animation::AddClip(AnimationClip c) {
    if (clip.empty()) clip = c.name;
    clips_[c.name] = std::move(c);
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

bool Animation::Play(const std::string& name) {
    if (!clips_.count(name)) {
        LogDebug("Animation " + name + " not found on " + gameObject().name());
        return false;
    }
    current_ = name;
    playing_ = true;
    time_ = 0;
    return true;
}

void Animation::Stop() {
    playing_ = false;
    time_ = 0;
}

void Animation::Start() {
    if (playAutomatically && !clip.empty() && !playing_) Play(clip);
}

void Animation::Update() {
    if (!playing_) return;
    auto it = clips_.find(current_);
    if (it == clips_.end()) {
        playing_ = false;
        return;
    }
    const AnimationClip c = it->second;  // events may change the clip table
    float before = time_;
    time_ += runtime().time().deltaTime;
    for (const auto& e : c.events)
        if (e.time > before - 1e-6f && e.time <= time_ && !(before > 0 && e.time <= before))
            gameObject().SendMessage(e.functionName, e.argument);
    if (time_ >= c.length) {
        if (c.wrapMode == WrapMode::Loop && c.length > 0) {
            time_ = std::fmod(time_, c.length);
        } else if (c.wrapMode != WrapMode::ClampForever) {
            playing_ = false;
            time_ = c.length;
        }
    }
}

}  // namespace engine
