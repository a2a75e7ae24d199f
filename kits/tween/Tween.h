#pragma once
// One running tween and how it moves through time.
//
// A tween waits its start delay, then plays cycles. Each cycle fires the start handler when it
// begins and the completion handler when it ends. Loop type none ends after one cycle; loop
// waits the loop delay and plays again from the start; ping-pong plays forwards, then
// backwards, and so on: after a forward half it turns back at once unless the loop-end delay
// switch is on (then it waits the loop delay), and after a backward half it always waits the
// loop delay. A cycle of no time (zero duration, or speed <= 0) ends in the frame it begins.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Operations.h"
#include "engine/Ref.h"
#include "kits/tween/EaseType.h"

namespace engine {
class GameObject;
class Component;
class Transform;
}  // namespace engine

namespace tween {

enum class TweenKind : uint8_t {
    Scale,
    PunchScale,
    ShakeScale,
    Look,
    Rotate,
    PunchRotation,
    ShakeRotation,
    Move,
    PunchPosition,
    ShakePosition,
    Fade,
    Color,
    ValueFloat,
    ValueVector3,
    ValueColor,
};

// Tweens of one channel replace each other on an object; value tweens have no channel.
enum class TweenChannel : uint8_t { None, Scale, Rotation, Position, Alpha, Color };
TweenChannel ChannelOf(TweenKind kind);

// A handler found by name when its tween was made: the component and its operation.
struct ResolvedHandler {
    engine::Ref<engine::Component> component;
    const engine::OperationTable::Entry* operation = nullptr;
};

// What a tween needs only at its starts and ends, or for the rarer kinds: kept apart so the
// records a frame walks stay small. The value sinks are here too; a value tween reaches them
// through one pointer, and their address holds while a sink launches more tweens.
struct TweenSide {
    std::function<void(float)> onUpdateFloat;
    std::function<void(engine::Vec3)> onUpdateVector3;
    std::function<void(engine::Color)> onUpdateColor;
    // Renderers faded or coloured, found when the tween begins, with the kind of each.
    struct Paint {
        engine::Ref<engine::Component> component;
        uint8_t type = 0;
    };
    std::vector<Paint> paints;
    engine::Quat aq{}, bq{};  // look rotations
    engine::Vec3 lookPoint{};
    std::vector<ResolvedHandler> onStart, onComplete;
    bool toObject = false;  // the handlers are messages to the tweened object
};

// A running tween as a frame reads it: plain values, one after another in the runtime's list.
struct Tween {
    enum class Phase : uint8_t { Delay, Run, Wait, Done };

    // What the common frame reads: the clock, the curve, where the value goes, the endpoints.
    float clock = 0;     // seconds into the current phase
    float duration = 0;  // of a cycle, once begun
    EaseFn ease = nullptr;
    engine::GameObject* object = nullptr;
    engine::Transform* transform = nullptr;  // the object's
    std::weak_ptr<const void> life;          // the object's: tests false once it is gone
    std::unique_ptr<TweenSide> side;
    TweenKind kind = TweenKind::Scale;
    Phase phase = Phase::Delay;
    bool backward = false;  // in the backward half of a ping-pong
    bool unscaled = false;  // runs on unscaled time
    bool local = false;     // moves and turns in the parent's space
    // Endpoints: a vector (scale, Euler angles, position, punch or shake amount) in x, y, z, a
    // colour in r, g, b, a or a float (alpha, value) in the first. For "to" the start is read
    // when the first cycle begins.
    float a[4]{}, b[4]{};
    bool from = false;     // jumped to the given value at launch and plays back
    bool begun = false;    // the first cycle began (start values are captured)
    bool stopped = false;  // ended by a stop or a newer tween of its channel, not by finishing
    bool loopEndDelay = false;
    // Read at starts and ends of cycles.
    LoopType loop = LoopType::none;
    float waitFor = 0;  // length of the current wait
    float delay = 0, loopDelay = 0;
    float time = 1, speed = 1;
    bool useSpeed = false;
    bool includeChildren = true;
    long long launchFrame = 0;
    uint64_t id = 0;
};

}  // namespace tween
