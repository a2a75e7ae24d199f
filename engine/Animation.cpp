/*
 * Looks up animator parameters and steps the current clip of an animation component. Play selects
 * a clip and rewinds it, Update moves the time on by the frame's delta, and RaiseEvents sends the
 * messages that fall in the span crossed. A message handler may itself play, stop or add clips, so
 * Update gives up as soon as RaiseEvents reports a change.
 */
#include "engine/Animation.h"

#include <cmath>

#include "engine/Runtime.h"

namespace engine {

bool Animator::GetBool(const std::string& n) const {
    // find, not operator[]: asking for an unknown name must not add an entry, or HasParameter
    // would turn true.
    auto it = params_.find(n);
    return it != params_.end() && it->second.b;
}
float Animator::GetFloat(const std::string& n) const {
    auto it = params_.find(n);
    return it == params_.end() ? 0.0f : it->second.f;
}
int Animator::GetInteger(const std::string& n) const {
    auto it = params_.find(n);
    return it == params_.end() ? 0 : it->second.i;
}
bool Animator::HasParameter(const std::string& n) const {
    return params_.count(n) > 0;
}

void Animation::AddClip(AnimationClip c) {
    if (clip.empty()) clip = c.name;
    // Copied first: the right side of the assignment below moves c away before the index is
    // evaluated.
    const std::string name = c.name;
    clips_[name] = std::make_shared<const AnimationClip>(std::move(c));
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

bool Animation::Play(const std::string& name) {
    if (!clips_.count(name)) {
        LogDebug("Animation " + name + " not found on " + gameObject().name());
        return false;
    }
    current_ = name;
    playing_ = true;
    atStart_ = true;
    // Lets RaiseEvents notice a restart even when the same clip is played again.
    ++playSerial_;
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

bool Animation::RaiseEvents(const AnimationClip& c, float from, float to, bool withFrom) {
    const unsigned serial = playSerial_;
    for (const auto& e : c.events) {
        if (e.time > to || e.time < from || (e.time == from && !withFrom)) continue;
        gameObject().SendMessage(e.functionName, e.argument);
        if (playSerial_ != serial || !playing_) return false;
    }
    return true;
}

void Animation::Update() {
    if (!playing_) return;
    auto it = clips_.find(current_);
    if (it == clips_.end()) {
        playing_ = false;
        return;
    }
    // Events may change the clip table: the played clip is kept alive, not copied.
    const std::shared_ptr<const AnimationClip> kept = it->second;
    const AnimationClip& c = *kept;
    float from = time_;
    bool withFrom = atStart_;
    atStart_ = false;
    float to = time_ + runtime().time().deltaTime;
    if (c.wrapMode == WrapMode::Loop && c.length > 0) {
        // Each cycle the frame crossed raises its events; a frame far longer than the clip
        // raises a few cycles, not thousands.
        for (int cycles = 0; to >= c.length; ++cycles) {
            // With length 1 and `to` at 10.3, four passes leave 6.3, which is cut to 0.3.
            if (cycles == 4) {
                to = std::fmod(to, c.length);
                break;
            }
            // With length 1, `from` 0.9 and `to` 1.2, this raises (0.9, 1]; the call after the
            // loop then covers [0, 0.2].
            if (!RaiseEvents(c, from, c.length, withFrom)) return;
            from = 0;
            withFrom = true;
            to -= c.length;
        }
        time_ = to;
        RaiseEvents(c, from, to, withFrom);
        return;
    }
    // Stored before the events are raised, so a handler's Play or Stop is not overwritten.
    time_ = to;
    if (!RaiseEvents(c, from, to, withFrom)) return;
    if (time_ >= c.length && c.wrapMode != WrapMode::ClampForever) {
        playing_ = false;
        time_ = c.length;
    }
}

}  // namespace engine
