/*
 * Offers the calls that start, stop and count tweens on an object. Each starter fills a fresh
 * record with its kind, direction and known endpoints, then moves it into the runtime's TweenList,
 * which adds the timing and returns the id. Endpoint a is the start and b the end, except that
 * punches and shakes use b for their amount. The end that is not given is read from the object by
 * the list: at launch for "from", when the first cycle begins for "to".
 */
#include "kits/tween/Tweens.h"

#include "kits/tween/TweenDriver.h"

#include "engine/Runtime.h"

namespace tween {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

void Set(float* v, Vec3 x) {
    v[0] = x.x;
    v[1] = x.y;
    v[2] = x.z;
}
// Writes four floats where the vector form writes three, so v must have room for the alpha.
void Set(float* v, Color c) {
    v[0] = c.r;
    v[1] = c.g;
    v[2] = c.b;
    v[3] = c.a;
}

// Serves the kinds whose value is one vector on the transform. Punches and shakes must pass false
// for `from`, or their amount would land in a.
uint64_t Launch(GameObject& o, TweenKind kind, bool from, Vec3 value, const TweenArgs& args) {
    Tween t;
    t.kind = kind;
    t.from = from;
    // "To" keeps the target in b; "from" keeps the start in a (its end is read at launch).
    // Punch and shake keep their amount in b.
    Set(from ? t.a : t.b, value);
    return TweenList::Of(o.runtime()).Launch(o, std::move(t), args);
}

// Only the point is stored; the list turns it into rotations later, from where the object then
// stands. The side record is made here because the point lives in it.
uint64_t LaunchLook(GameObject& o, bool from, Vec3 point, const TweenArgs& args) {
    Tween t;
    t.kind = TweenKind::Look;
    t.from = from;
    t.side = std::make_unique<TweenSide>();
    t.side->lookPoint = point;
    return TweenList::Of(o.runtime()).Launch(o, std::move(t), args);
}

// A fade puts its alpha in the first float, where Apply reads it, and drops the other three parts
// of the colour.
uint64_t LaunchPaint(GameObject& o, TweenKind kind, bool from, Color value, const TweenArgs& args) {
    Tween t;
    t.kind = kind;
    t.from = from;
    float* end = from ? t.a : t.b;
    if (kind == TweenKind::Fade)
        end[0] = value.a;
    else
        Set(end, value);
    return TweenList::Of(o.runtime()).Launch(o, std::move(t), args);
}

}  // namespace

uint64_t ScaleTo(GameObject& o, Vec3 scale, const TweenArgs& args) {
    return Launch(o, TweenKind::Scale, false, scale, args);
}
// The object takes this scale at once, even when args has a delay, and then plays back to the
// scale it had.
uint64_t ScaleFrom(GameObject& o, Vec3 scale, const TweenArgs& args) {
    return Launch(o, TweenKind::Scale, true, scale, args);
}
uint64_t PunchScale(GameObject& o, Vec3 amount, const TweenArgs& args) {
    return Launch(o, TweenKind::PunchScale, false, amount, args);
}
uint64_t ShakeScale(GameObject& o, Vec3 amount, const TweenArgs& args) {
    return Launch(o, TweenKind::ShakeScale, false, amount, args);
}

// The point is in world space whatever args.isLocal says. The direction is worked out once, when
// the tween begins, so it does not follow a target that moves afterwards.
uint64_t LookTo(GameObject& o, Vec3 point, const TweenArgs& args) {
    return LaunchLook(o, false, point, args);
}
uint64_t LookFrom(GameObject& o, Vec3 point, const TweenArgs& args) {
    return LaunchLook(o, true, point, args);
}

// Each axis turns by its delta from the present angle, not by the plain difference of the numbers.
uint64_t RotateTo(GameObject& o, Vec3 euler, const TweenArgs& args) {
    return Launch(o, TweenKind::Rotate, false, euler, args);
}
uint64_t RotateFrom(GameObject& o, Vec3 euler, const TweenArgs& args) {
    return Launch(o, TweenKind::Rotate, true, euler, args);
}
uint64_t PunchRotation(GameObject& o, Vec3 amount, const TweenArgs& args) {
    return Launch(o, TweenKind::PunchRotation, false, amount, args);
}
uint64_t ShakeRotation(GameObject& o, Vec3 amount, const TweenArgs& args) {
    return Launch(o, TweenKind::ShakeRotation, false, amount, args);
}

// args.isLocal decides whether the position is read in the parent's space or the world's.
uint64_t MoveTo(GameObject& o, Vec3 position, const TweenArgs& args) {
    return Launch(o, TweenKind::Move, false, position, args);
}
uint64_t MoveFrom(GameObject& o, Vec3 position, const TweenArgs& args) {
    return Launch(o, TweenKind::Move, true, position, args);
}
uint64_t PunchPosition(GameObject& o, Vec3 amount, const TweenArgs& args) {
    return Launch(o, TweenKind::PunchPosition, false, amount, args);
}
uint64_t ShakePosition(GameObject& o, Vec3 amount, const TweenArgs& args) {
    return Launch(o, TweenKind::ShakePosition, false, amount, args);
}

// The ones are filler: a fade uses only the alpha and leaves the red, green and blue of each
// renderer alone.
uint64_t FadeTo(GameObject& o, float alpha, const TweenArgs& args) {
    return LaunchPaint(o, TweenKind::Fade, false, Color{1, 1, 1, alpha}, args);
}
uint64_t FadeFrom(GameObject& o, float alpha, const TweenArgs& args) {
    return LaunchPaint(o, TweenKind::Fade, true, Color{1, 1, 1, alpha}, args);
}
uint64_t ColorTo(GameObject& o, Color color, const TweenArgs& args) {
    return LaunchPaint(o, TweenKind::Color, false, color, args);
}
uint64_t ColorFrom(GameObject& o, Color color, const TweenArgs& args) {
    return LaunchPaint(o, TweenKind::Color, true, color, args);
}

// Both ends are given, so nothing is read from the object; it only lends its lifetime and active
// state. onUpdate is first called when the first cycle begins, not at launch, and may be empty.
// Value tweens do not replace each other, so several can run on one object.
uint64_t ValueTo(GameObject& o, float from, float to, const TweenArgs& args,
                 std::function<void(float)> onUpdate) {
    Tween t;
    t.kind = TweenKind::ValueFloat;
    t.a[0] = from;
    t.b[0] = to;
    t.side = std::make_unique<TweenSide>();
    t.side->onUpdateFloat = std::move(onUpdate);
    return TweenList::Of(o.runtime()).Launch(o, std::move(t), args);
}

uint64_t ValueTo(GameObject& o, Vec3 from, Vec3 to, const TweenArgs& args,
                 std::function<void(Vec3)> onUpdate) {
    Tween t;
    t.kind = TweenKind::ValueVector3;
    Set(t.a, from);
    Set(t.b, to);
    t.side = std::make_unique<TweenSide>();
    t.side->onUpdateVector3 = std::move(onUpdate);
    return TweenList::Of(o.runtime()).Launch(o, std::move(t), args);
}

// With useSpeed the distance counts all four parts: opaque black to opaque white is about 1.73, so
// speed 1 takes 1.73 seconds.
uint64_t ValueTo(GameObject& o, Color from, Color to, const TweenArgs& args,
                 std::function<void(Color)> onUpdate) {
    Tween t;
    t.kind = TweenKind::ValueColor;
    Set(t.a, from);
    Set(t.b, to);
    t.side = std::make_unique<TweenSide>();
    t.side->onUpdateColor = std::move(onUpdate);
    return TweenList::Of(o.runtime()).Launch(o, std::move(t), args);
}

// Includes tweens still in their delay. Values stay as they are, so a "from" tween stopped early
// leaves the object short of its old place.
void Stop(GameObject& o) {
    TweenList::Of(o.runtime()).StopAll(o);
}

// Tweens in a delay or between cycles count too; a destroyed object gives zero.
int Count(GameObject& o) {
    return TweenList::Of(o.runtime()).RunningCount(o);
}

}  // namespace tween
