#pragma once
// The tweening library's operations, each applied to one scene object with a parameter set.
// "To" animates from the current value to the given one; "from" jumps to the given value at
// once and animates back to where the object stood. Punch kicks by an amount and settles back;
// shake jolts at random by up to an amount, dying down, and ends where it began. Each returns
// the tween's id.
#include <cstdint>
#include <functional>

#include "engine/Object.h"
#include "kits/tween/TweenArgs.h"

namespace tween {

uint64_t ScaleTo(engine::GameObject& o, engine::Vec3 scale, const TweenArgs& args);
uint64_t ScaleFrom(engine::GameObject& o, engine::Vec3 scale, const TweenArgs& args);
uint64_t PunchScale(engine::GameObject& o, engine::Vec3 amount, const TweenArgs& args);
uint64_t ShakeScale(engine::GameObject& o, engine::Vec3 amount, const TweenArgs& args);

// Turns the object to face a world point.
uint64_t LookTo(engine::GameObject& o, engine::Vec3 point, const TweenArgs& args);
uint64_t LookFrom(engine::GameObject& o, engine::Vec3 point, const TweenArgs& args);

// Euler angles in degrees, each the shorter way round; local or world by `args.isLocal`.
uint64_t RotateTo(engine::GameObject& o, engine::Vec3 euler, const TweenArgs& args);
uint64_t RotateFrom(engine::GameObject& o, engine::Vec3 euler, const TweenArgs& args);
uint64_t PunchRotation(engine::GameObject& o, engine::Vec3 amount, const TweenArgs& args);
uint64_t ShakeRotation(engine::GameObject& o, engine::Vec3 amount, const TweenArgs& args);

uint64_t MoveTo(engine::GameObject& o, engine::Vec3 position, const TweenArgs& args);
uint64_t MoveFrom(engine::GameObject& o, engine::Vec3 position, const TweenArgs& args);
uint64_t PunchPosition(engine::GameObject& o, engine::Vec3 amount, const TweenArgs& args);
uint64_t ShakePosition(engine::GameObject& o, engine::Vec3 amount, const TweenArgs& args);

// The alpha or colour of the object's graphics and renderers (and its children's, unless
// `args.includeChildren` is false); the start is read from the first one found.
uint64_t FadeTo(engine::GameObject& o, float alpha, const TweenArgs& args);
uint64_t FadeFrom(engine::GameObject& o, float alpha, const TweenArgs& args);
uint64_t ColorTo(engine::GameObject& o, engine::Color color, const TweenArgs& args);
uint64_t ColorFrom(engine::GameObject& o, engine::Color color, const TweenArgs& args);

// Value tweens: `onUpdate` receives every new value, the last one (`to`) included.
uint64_t ValueTo(engine::GameObject& o, float from, float to, const TweenArgs& args,
                 std::function<void(float)> onUpdate);
uint64_t ValueTo(engine::GameObject& o, engine::Vec3 from, engine::Vec3 to, const TweenArgs& args,
                 std::function<void(engine::Vec3)> onUpdate);
uint64_t ValueTo(engine::GameObject& o, engine::Color from, engine::Color to, const TweenArgs& args,
                 std::function<void(engine::Color)> onUpdate);

// Stops every tween of the object (not of its children) where it stands; no handler runs.
void Stop(engine::GameObject& o);
// Tweens of the object that have not finished or been stopped.
int Count(engine::GameObject& o);

}  // namespace tween
