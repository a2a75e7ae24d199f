#pragma once
// The component that plays the tweens of its object, added to an object the first time it is
// tweened. Tweens of an inactive object wait; they end with their object.
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "kits/tween/Tween.h"

namespace tween {

class TweenDriver : public engine::Component {
public:
    // The driver of `o`, made when it has none.
    static TweenDriver& Of(engine::GameObject& o);
    // The driver of `o`, or nullptr.
    static TweenDriver* Find(engine::GameObject& o);

    // Starts a tween; it first moves in the next frame. Returns its id.
    uint64_t Launch(Tween t);
    // Stops every tween of this object, where they stand; no handler runs.
    void StopAll();
    // Tweens that are neither stopped nor finished.
    int runningCount() const;
    const std::vector<Tween>& tweens() const { return tweens_; }

    void Update() override;

private:
    enum : uint8_t { kStarted = 1, kCompleted = 2 };
    // By index: the value handlers may launch tweens, which can move the list.
    uint8_t Advance(size_t index, float dt);
    void Begin(Tween& t);
    void Apply(Tween& t, float along);
    void NextCycle(Tween& t);
    void Fire(uint64_t id, uint8_t events);
    Tween* ById(uint64_t id);

    std::vector<Tween> tweens_;
    uint64_t nextId_ = 1;
    bool inPass_ = false;
    bool anyOver_ = false;  // a tween finished or was stopped: the list is swept after the pass
};

}  // namespace tween
