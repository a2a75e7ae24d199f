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
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "kits/tween/TweenArgs.h"

namespace engine {
class GameObject;
class Component;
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

struct Tween {
    enum class Phase : uint8_t { Delay, Run, Wait, Done };

    // What every frame reads comes first, in one cache line with the vector endpoints.
    float clock = 0;     // seconds into the current phase
    float duration = 0;  // of a cycle, once begun
    float waitFor = 0;   // length of the current wait
    TweenKind kind = TweenKind::Scale;
    Phase phase = Phase::Delay;
    bool backward = false;                  // in the backward half of a ping-pong
    bool dead = false;                      // stopped; dropped at the end of the driver's pass
    EaseType ease = EaseType::easeOutExpo;  // args.easeType, kept here for the frame
    bool unscaled = false;                  // args.ignoreTimeScale, likewise
    bool from = false;   // "from": jump to the given value at launch and play back
    bool begun = false;  // the first cycle began (start values are captured)
    long long launchFrame = 0;
    uint64_t id = 0;
    // Endpoints: a vector (scale, Euler angles, position, punch or shake amount), a colour or a
    // float (alpha, value). For "to" the start is read when the first cycle begins.
    engine::Vec3 a3{}, b3{};
    float af = 0, bf = 0;
    engine::Color ac{}, bc{};
    TweenArgs args;
    engine::Quat aq{}, bq{};  // look rotations
    engine::Vec3 lookPoint{};
    std::function<void(float)> onUpdateFloat;
    std::function<void(engine::Vec3)> onUpdateVector3;
    std::function<void(engine::Color)> onUpdateColor;
    // Renderers faded or coloured, found when the tween begins.
    std::vector<engine::Ref<engine::Component>> paints;
};

}  // namespace tween
