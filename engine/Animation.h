#pragma once
// Animators with parameters and legacy animation components with named clips. Clip events call
// named operations of the object's components when the clip time passes them.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Animator : public Component {
public:
    void SetBool(const std::string& name, bool value) { Param(name).b = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { Param(name).f = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { Param(name).i = value; }
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
    // Consumes a set trigger (what a state machine transition does); false when not set.
    bool ConsumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }
    void Play(const std::string& state) { currentState_ = state; }
    const std::string& currentState() const { return currentState_; }
    float speed = 1.0f;
    // Set by the editor or a style; the state machine itself is not modelled.
    std::string runtimeAnimatorController;
    std::string avatar;
    bool applyRootMotion = false;
    int updateMode = 0;   // 0 normal, 1 with physics, 2 unscaled time
    int cullingMode = 0;  // 0 always animate, 1 cull transform updates, 2 cull completely
    bool HasParameter(const std::string& name) const;
    // A declared parameter has its room from the start: setting it in play allocates nothing.
    void DeclareParameter(const std::string& name) { Param(name); }

private:
    // One entry a name; each type keeps its own value, as separate parameters would.
    struct Values {
        bool b = false;
        float f = 0.0f;
        int i = 0;
    };
    Values& Param(const std::string& name) {
        auto it = params_.find(name);
        return it != params_.end() ? it->second : params_[name];
    }
    std::map<std::string, Values, std::less<>> params_;
    std::set<std::string> triggers_;
    std::string currentState_;
};

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationEventRecord {
    float time = 0;
    std::string functionName;
    Value argument;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEventRecord> events;
};

class Animation : public Component {
public:
    void AddClip(AnimationClip clip);
    // Valid until a clip of that name is added again or the component is destroyed.
    const AnimationClip* GetClip(const std::string& name) const;
    // The default clip's name.
    std::string clip;
    bool playAutomatically = true;
    // Plays a clip from its start; false when there is no such clip.
    bool Play(const std::string& name);
    bool Play() { return Play(clip); }
    void Stop();
    bool IsPlaying(const std::string& name) const { return playing_ && current_ == name; }
    bool isPlaying() const { return playing_; }
    const std::string& currentClip() const { return current_; }
    float time() const { return time_; }
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    void Start() override;
    void Update() override;

private:
    // Shared and never changed once added, so a frame keeps the clip it plays while an event
    // replaces it in the table, without copying it.
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::string current_;
    // Raises the clip's events in (from, to], or [from, to] when `withFrom`; false once a
    // handler played another clip or stopped this one.
    bool RaiseEvents(const AnimationClip& c, float from, float to, bool withFrom);
    bool playing_ = false;
    bool atStart_ = false;  // the next update also raises events at the current time
    unsigned playSerial_ = 0;
    float time_ = 0;
};

}  // namespace engine
