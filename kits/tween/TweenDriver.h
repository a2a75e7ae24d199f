#pragma once
// Every running tween of a runtime, in one list, stepped once a frame by one driver component
// on an object of its own (kept across scene loads). A frame walks the list in order: no
// component per tweened object, no lookups by name, the curve picked when the tween was made.
// Tweens of an inactive object wait; they end with their object.
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "kits/tween/Tween.h"
#include "kits/tween/TweenArgs.h"

namespace tween {

class TweenList {
public:
    // The list of the current runtime.
    static TweenList& Of(engine::Runtime& rt);

    // Starts a tween of `o` with the timing of `args`; it first moves in the next frame.
    // Returns its id.
    uint64_t Launch(engine::GameObject& o, Tween t, const TweenArgs& args);
    // Stops every tween of `o`, where they stand; no handler runs.
    void StopAll(const engine::GameObject& o);
    // Tweens of `o` that are neither stopped nor finished.
    int RunningCount(const engine::GameObject& o) const;
    // All tweens not stopped or finished.
    int RunningCount() const;

    // One frame of every tween.
    void Step(const engine::Time& time);

private:
    enum : uint8_t { kStarted = 1, kCompleted = 2 };
    void EnsureDriver(engine::Runtime& rt);
    uint8_t Advance(Tween& t, float dt);
    void Begin(Tween& t);
    void NextCycle(Tween& t);
    void Fire(Tween& t, uint8_t events);
    void Sweep();

    // The list does not grow while a frame walks it: tweens launched meanwhile (by handlers)
    // wait in `launched_` and join once the walk is done.
    std::vector<Tween> tweens_;
    std::vector<Tween> launched_;
    engine::Ref<engine::GameObject> driver_;
    uint64_t nextId_ = 1;
    bool inPass_ = false;
    bool anyOver_ = false;  // a tween finished or was stopped: the list is swept after the pass
};

// The one component that steps its runtime's list.
class TweenDriver : public engine::Component {
public:
    void Update() override;
};

}  // namespace tween
