#pragma once
// A bottle of nitrous: for a few seconds the engine pulls harder and the truck runs past its
// usual top speed, with a flame at the exhaust and a hiss. How strong a shot is comes from the
// truck (its garage rating), how many shots the player holds from the game.
#include <memory>

#include "engine/Event.h"
#include "engine/Runtime.h"

namespace kits {

class NitroBoost : public engine::Component {
public:
    float duration = 4.0f;  // seconds of one shot
    float strength = 0.5f;  // extra share of drive force and top speed while it burns
    // Shown while a shot burns (the exhaust flame); may be absent.
    engine::Ref<engine::GameObject> flame;
    // Played when a shot fires; may be absent.
    std::shared_ptr<engine::AudioClip> sound;

    // False while a shot still burns: two shots never stack.
    bool Fire();
    bool burning() const { return left_ > 0; }
    float secondsLeft() const { return left_; }
    engine::Event<>& OnChanged() { return changed_; }

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void Stop();
    float left_ = 0;
    engine::Ref<engine::AudioSource> source_;
    engine::Event<> changed_;
};

}  // namespace kits
