#include "kits/tween/Tweens.h"

#include "kits/tween/TweenDriver.h"

namespace tween {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

uint64_t Launch(GameObject& o, TweenKind kind, bool from, Vec3 value, const TweenArgs& args) {
    Tween t;
    t.kind = kind;
    t.from = from;
    t.args = args;
    // "To" keeps the target in b3; "from" keeps the start in a3 (its end is read at launch).
    // Punch and shake keep their amount in b3.
    if (from)
        t.a3 = value;
    else
        t.b3 = value;
    return TweenDriver::Of(o).Launch(std::move(t));
}

uint64_t LaunchLook(GameObject& o, bool from, Vec3 point, const TweenArgs& args) {
    Tween t;
    t.kind = TweenKind::Look;
    t.from = from;
    t.args = args;
    t.lookPoint = point;
    return TweenDriver::Of(o).Launch(std::move(t));
}

uint64_t LaunchPaint(GameObject& o, TweenKind kind, bool from, Color value, const TweenArgs& args) {
    Tween t;
    t.kind = kind;
    t.from = from;
    t.args = args;
    if (from) {
        t.ac = value;
        t.af = value.a;
    } else {
        t.bc = value;
        t.bf = value.a;
    }
    return TweenDriver::Of(o).Launch(std::move(t));
}

}  // namespace

uint64_t ScaleTo(GameObject& o, Vec3 scale, const TweenArgs& args) {
    return Launch(o, TweenKind::Scale, false, scale, args);
}
uint64_t ScaleFrom(GameObject& o, Vec3 scale, const TweenArgs& args) {
    return Launch(o, TweenKind::Scale, true, scale, args);
}
uint64_t PunchScale(GameObject& o, Vec3 amount, const TweenArgs& args) {
    return Launch(o, TweenKind::PunchScale, false, amount, args);
}
uint64_t ShakeScale(GameObject& o, Vec3 amount, const TweenArgs& args) {
    return Launch(o, TweenKind::ShakeScale, false, amount, args);
}

uint64_t LookTo(GameObject& o, Vec3 point, const TweenArgs& args) {
    return LaunchLook(o, false, point, args);
}
uint64_t LookFrom(GameObject& o, Vec3 point, const TweenArgs& args) {
    return LaunchLook(o, true, point, args);
}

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

uint64_t ValueTo(GameObject& o, float from, float to, const TweenArgs& args,
                 std::function<void(float)> onUpdate) {
    Tween t;
    t.kind = TweenKind::ValueFloat;
    t.args = args;
    t.af = from;
    t.bf = to;
    t.onUpdateFloat = std::move(onUpdate);
    return TweenDriver::Of(o).Launch(std::move(t));
}

uint64_t ValueTo(GameObject& o, Vec3 from, Vec3 to, const TweenArgs& args,
                 std::function<void(Vec3)> onUpdate) {
    Tween t;
    t.kind = TweenKind::ValueVector3;
    t.args = args;
    t.a3 = from;
    t.b3 = to;
    t.onUpdateVector3 = std::move(onUpdate);
    return TweenDriver::Of(o).Launch(std::move(t));
}

uint64_t ValueTo(GameObject& o, Color from, Color to, const TweenArgs& args,
                 std::function<void(Color)> onUpdate) {
    Tween t;
    t.kind = TweenKind::ValueColor;
    t.args = args;
    t.ac = from;
    t.bc = to;
    t.onUpdateColor = std::move(onUpdate);
    return TweenDriver::Of(o).Launch(std::move(t));
}

void Stop(GameObject& o) {
    if (TweenDriver* d = TweenDriver::Find(o)) d->StopAll();
}

int Count(GameObject& o) {
    TweenDriver* d = TweenDriver::Find(o);
    return d ? d->runningCount() : 0;
}

}  // namespace tween
