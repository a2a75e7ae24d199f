/*
 * Runs a runtime's tweens: Launch turns a tween and its arguments into a record, and the driver
 * component calls Step each frame to walk the records. A running record mid-cycle is only moved on
 * and applied; near its ends it goes through Advance, which calls Begin once to capture endpoints,
 * NextCycle to choose what follows, and hands back events for Fire to deliver. The walk holds
 * references into the list, so while inPass_ is set launches go to a second list, and stops only
 * mark records Done. Step merges and sweeps once the walk is over.
 */
#include "kits/tween/TweenDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"

namespace tween {

namespace {

using engine::Color;
using engine::Vec3;
using Paint = TweenSide::Paint;

// kNoPaint must stay zero, since CollectPaints tests the tag as a truth value.
enum : uint8_t { kNoPaint, kGraphic, kSprite, kMesh, kTextMesh };

// The tag is worked out once per component and stored beside it, so PaintOf can cast without
// testing the type again each frame.
uint8_t PaintTypeOf(engine::Component* c) {
    if (engine::ComponentCast<engine::Graphic>(c)) return kGraphic;
    if (engine::ComponentCast<engine::SpriteRenderer>(c)) return kSprite;
    if (engine::ComponentCast<engine::MeshRenderer>(c)) return kMesh;
    if (engine::ComponentCast<engine::TextMesh>(c)) return kTextMesh;
    return kNoPaint;
}

// Gives a pointer to the live colour, or null when the component is gone. The casts are unchecked,
// so p.type must be what PaintTypeOf returned for this same component.
Color* PaintOf(const Paint& p) {
    engine::Component* c = p.component.get();
    if (!c) return nullptr;
    switch (p.type) {
        case kGraphic:
            return &static_cast<engine::Graphic*>(c)->color;
        case kSprite:
            return &static_cast<engine::SpriteRenderer*>(c)->color;
        case kMesh:
            return &static_cast<engine::MeshRenderer*>(c)->color;
        case kTextMesh:
            return &static_cast<engine::TextMesh*>(c)->color;
        default:
            return nullptr;
    }
}

// Walks depth first and adds an object's own renderers before those of its children, so the front
// entry belongs to the tweened object itself whenever it has one. It appends without clearing,
// which is why a tween collects only once: in Launch for a "from" tween, in Begin for the others.
void CollectPaints(engine::GameObject& o, bool children, std::vector<Paint>& out) {
    for (auto& c : o.components()) {
        engine::Component* raw = c.get();
        if (raw->destroyed()) continue;
        if (const uint8_t type = PaintTypeOf(raw)) out.push_back({raw, type});
    }
    if (!children) return;
    for (engine::Transform* ch : o.transform().children())
        CollectPaints(ch->gameObject(), true, out);
}

// One renderer speaks for the whole set. With sprites at alpha 0.2 and 0.8 and a fade to 1, both
// play from 0.2, so the second jumps at the first step. With nothing to paint the answer is white,
// alpha 1.
Color FirstPaint(const std::vector<Paint>& paints) {
    const Color* c = paints.empty() ? nullptr : PaintOf(paints.front());
    return c ? *c : Color::White();
}

Vec3 V3(const float* v) {
    return {v[0], v[1], v[2]};
}
void Set3(float* v, Vec3 x) {
    v[0] = x.x;
    v[1] = x.y;
    v[2] = x.z;
}
Color C4(const float* v) {
    return {v[0], v[1], v[2], v[3]};
}
void Set4(float* v, Color c) {
    v[0] = c.r;
    v[1] = c.g;
    v[2] = c.b;
    v[3] = c.a;
}

float ColorDistance(Color a, Color b) {
    float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}

// Rewrites the target angle so that a plain lerp turns the short way on each axis. From 350 to 10
// the delta is 20, so the end becomes 370 and the lerp climbs 20 degrees instead of falling 340.
Vec3 Shortest(Vec3 from, Vec3 to) {
    return {from.x + engine::mathf::DeltaAngle(from.x, to.x),
            from.y + engine::mathf::DeltaAngle(from.y, to.y),
            from.z + engine::mathf::DeltaAngle(from.z, to.z)};
}

// Anything but scale and rotation is read as a position, so callers must pass only the three
// transform channels. Scale has no world form here and ignores `local`. Put mirrors these choices,
// so a value read here goes back to the same place.
Vec3 Current(engine::Transform& tr, TweenChannel ch, bool local) {
    switch (ch) {
        case TweenChannel::Scale:
            return tr.localScale();
        case TweenChannel::Rotation:
            return local ? tr.localEulerAngles() : tr.eulerAngles();
        default:
            return local ? tr.localPosition() : tr.position();
    }
}

void Put(engine::Transform& tr, TweenChannel ch, bool local, Vec3 v) {
    switch (ch) {
        case TweenChannel::Scale:
            tr.set_localScale(v);
            break;
        case TweenChannel::Rotation:
            if (local)
                tr.set_localEulerAngles(v);
            else
                tr.set_eulerAngles(v);
            break;
        default:
            if (local)
                tr.set_localPosition(v);
            else
                tr.set_position(v);
    }
}

// The factor is not clamped: a curve that returns 1.1 puts the value a tenth of the way past b.
Vec3 Lerp3(const Tween& t, float e) {
    return {t.a[0] + (t.b[0] - t.a[0]) * e, t.a[1] + (t.b[1] - t.a[1]) * e,
            t.a[2] + (t.b[2] - t.a[2]) * e};
}
Color Lerp4(const Tween& t, float e) {
    return {t.a[0] + (t.b[0] - t.a[0]) * e, t.a[1] + (t.b[1] - t.a[1]) * e,
            t.a[2] + (t.b[2] - t.a[2]) * e, t.a[3] + (t.b[3] - t.a[3]) * e};
}

// Puts the value `along` (0 to 1 of the cycle) where the tween's kind puts it.
void Apply(Tween& t, float along) {
    // Taken before the kind is known, so value tweens need a transform too; Launch sets it for
    // every record.
    engine::Transform& tr = *t.transform;
    switch (t.kind) {
        case TweenKind::Scale:
            tr.set_localScale(Lerp3(t, t.ease(along)));
            return;
        case TweenKind::Move: {
            const Vec3 v = Lerp3(t, t.ease(along));
            if (t.local)
                tr.set_localPosition(v);
            else
                tr.set_position(v);
            return;
        }
        case TweenKind::Rotate: {
            const Vec3 v = Lerp3(t, t.ease(along));
            if (t.local)
                tr.set_localEulerAngles(v);
            else
                tr.set_eulerAngles(v);
            return;
        }
        case TweenKind::ValueFloat: {
            const float v = t.a[0] + (t.b[0] - t.a[0]) * t.ease(along);
            // The handler may launch or stop tweens. Within a pass neither moves this record, so t
            // stays valid after the call, and Advance checks t.stopped afterwards.
            if (auto& f = t.side->onUpdateFloat) f(v);
            return;
        }
        case TweenKind::ValueVector3: {
            const Vec3 v = Lerp3(t, t.ease(along));
            if (auto& f = t.side->onUpdateVector3) f(v);
            return;
        }
        case TweenKind::ValueColor: {
            const Color v = Lerp4(t, t.ease(along));
            if (auto& f = t.side->onUpdateColor) f(v);
            return;
        }
        case TweenKind::PunchScale:
        case TweenKind::PunchRotation:
        case TweenKind::PunchPosition:
            // Here a is the resting value captured in Begin and b the amount, so the result is an
            // offset around a rather than a path from a to b. The chosen ease plays no part for
            // punches and shakes.
            Put(tr, ChannelOf(t.kind), t.local, V3(t.a) + V3(t.b) * Punch(1, along));
            return;
        case TweenKind::ShakeScale:
        case TweenKind::ShakeRotation:
        case TweenKind::ShakePosition: {
            const TweenChannel ch = ChannelOf(t.kind);
            // Both ends put back the exact resting value, so no random offset is left behind when
            // a cycle ends.
            if (along >= 1 || along <= 0) {
                Put(tr, ch, t.local, V3(t.a));
                return;
            }
            // The shake dies down over the cycle and ends where it began.
            auto& random = t.object->runtime().random();
            // With an amount of 2 on an axis, a quarter of the way along gives k = 0.75 and an
            // offset of at most 1.5 either way. A new jolt is drawn at each step.
            const float k = 1 - along;
            Vec3 jolt{random.Range(-t.b[0], t.b[0]), random.Range(-t.b[1], t.b[1]),
                      random.Range(-t.b[2], t.b[2])};
            Put(tr, ch, t.local, V3(t.a) + jolt * k);
            return;
        }
        case TweenKind::Look:
            tr.set_rotation(engine::Quat::Slerp(t.side->aq, t.side->bq, t.ease(along)));
            return;
        case TweenKind::Fade: {
            const float a = t.a[0] + (t.b[0] - t.a[0]) * t.ease(along);
            // Only alpha is written here, while the Color kind writes all four parts. The two have
            // separate channels and so can run together on one object; the one later in the list
            // then decides the alpha.
            for (auto& p : t.side->paints)
                if (Color* c = PaintOf(p)) c->a = a;
            return;
        }
        case TweenKind::Color: {
            const Color v = Lerp4(t, t.ease(along));
            for (auto& p : t.side->paints)
                if (Color* c = PaintOf(p)) *c = v;
            return;
        }
    }
}

// The handlers of one name, found now: on the target, or on every component of the object
// that has the operation (as a message would reach them).
std::vector<ResolvedHandler> Resolve(engine::GameObject& o, const TweenArgs& args,
                                     const std::string& name) {
    // A live callback target is the only place searched, even if it lacks the operation. A name
    // that is not found is just logged, and the tween runs without that handler. Entries stored
    // here always have a non-null operation, which Fire relies on.
    std::vector<ResolvedHandler> out;
    if (name.empty()) return out;
    if (engine::Component* c = args.callbackTarget.get()) {
        const engine::OperationTable* table = c->Operations();
        if (const auto* e = table ? table->FindEntry(name) : nullptr)
            out.push_back({c, e});
        else
            engine::LogDebug(c->TypeName() + " has no operation " + name);
        return out;
    }
    o.ForEachComponent([&](engine::Component& c) {
        const engine::OperationTable* table = c.Operations();
        if (const auto* e = table ? table->FindEntry(name) : nullptr) out.push_back({&c, e});
    });
    if (out.empty()) engine::LogDebug("SendMessage " + name + " has no receiver on " + o.name());
    return out;
}

}  // namespace

// Punches and shakes share the channel of the plain kind, so a position punch ends a running move
// when it begins. None exempts value tweens from replacement in Begin.
TweenChannel ChannelOf(TweenKind kind) {
    switch (kind) {
        case TweenKind::Scale:
        case TweenKind::PunchScale:
        case TweenKind::ShakeScale:
            return TweenChannel::Scale;
        case TweenKind::Look:
        case TweenKind::Rotate:
        case TweenKind::PunchRotation:
        case TweenKind::ShakeRotation:
            return TweenChannel::Rotation;
        case TweenKind::Move:
        case TweenKind::PunchPosition:
        case TweenKind::ShakePosition:
            return TweenChannel::Position;
        case TweenKind::Fade:
            return TweenChannel::Alpha;
        case TweenKind::Color:
            return TweenChannel::Color;
        default:
            return TweenChannel::None;
    }
}

TweenList& TweenList::Of(engine::Runtime& rt) {
    return rt.State<TweenList>();
}

// Called by each launch, so a driver that is gone is made anew by the next tween.
void TweenList::EnsureDriver(engine::Runtime& rt) {
    if (driver_.get()) return;
    engine::GameObject* o = rt.CreateObject("Tweens");
    o->AddComponent<TweenDriver>();
    rt.DontDestroyOnLoad(o);
    driver_ = o;
}

// Fills in everything but what the caller chose: the kind, the direction, the known endpoints and
// any side record. A "from" tween also takes its starting value here, before its delay has run.
uint64_t TweenList::Launch(engine::GameObject& o, Tween t, const TweenArgs& args) {
    engine::Runtime& rt = o.runtime();
    t.id = nextId_++;
    t.object = &o;
    t.transform = &o.transform();
    t.life = o.weak_from_this();
    t.ease = EaseCurve(args.easeType);
    t.unscaled = args.ignoreTimeScale;
    t.local = args.isLocal;
    t.loop = args.loopType;
    t.loopEndDelay = args.loopEndDelay;
    t.delay = args.delay;
    t.loopDelay = args.loopDelay;
    t.time = args.time;
    t.speed = args.speed;
    t.useSpeed = args.useSpeed;
    t.includeChildren = args.includeChildren;
    t.launchFrame = rt.time().frameCount;
    t.phase = Tween::Phase::Delay;
    // Begin and Apply use the side record of these kinds without a null test, so it must exist by
    // now. One that the caller supplied is kept, because it holds the look point or the value
    // handler.
    switch (t.kind) {
        case TweenKind::Look:
        case TweenKind::Fade:
        case TweenKind::Color:
        case TweenKind::ValueFloat:
        case TweenKind::ValueVector3:
        case TweenKind::ValueColor:
            if (!t.side) t.side = std::make_unique<TweenSide>();
            break;
        default:
            break;
    }
    // Handlers are looked up now, so components or operations that appear during the delay are not
    // picked up.
    if (!args.onStart.empty() || !args.onComplete.empty()) {
        if (!t.side) t.side = std::make_unique<TweenSide>();
        t.side->toObject = !args.callbackTarget;
        t.side->onStart = Resolve(o, args, args.onStart);
        t.side->onComplete = Resolve(o, args, args.onComplete);
    }
    // The end is read before the jump, since afterwards the object no longer stands there. Begin
    // skips its own capture for these tweens.
    if (t.from) {
        // A "from" tween knows both ends now: it plays back to where the object stands.
        const TweenChannel ch = ChannelOf(t.kind);
        engine::Transform& tr = o.transform();
        if (t.kind == TweenKind::Look) {
            t.side->bq = tr.rotation();
            t.side->aq = engine::Quat::LookRotation(t.side->lookPoint - tr.position());
            tr.set_rotation(t.side->aq);
        } else if (t.kind == TweenKind::Fade || t.kind == TweenKind::Color) {
            CollectPaints(o, t.includeChildren, t.side->paints);
            const Color now = FirstPaint(t.side->paints);
            if (t.kind == TweenKind::Fade)
                t.b[0] = now.a;
            else
                Set4(t.b, now);
        } else if (ch != TweenChannel::None) {
            Set3(t.b, Current(tr, ch, t.local));
            // The given start is shifted, not the end, so the tween finishes on the angles just
            // read. Coming from 350 to a present 10, the start becomes -10.
            if (ch == TweenChannel::Rotation) Set3(t.a, Shortest(V3(t.b), V3(t.a)));
        }
        Apply(t, 0);
    }
    // Kept aside because t is moved into a list below.
    const uint64_t id = t.id;
    if (rt.tearingDown()) return id;  // nothing will step it
    // During a pass the record goes to launched_: growing tweens_ could reallocate it under the
    // references that Step, Advance and Fire hold.
    EnsureDriver(rt);
    (inPass_ ? launched_ : tweens_).push_back(std::move(t));
    return id;
}

// Both lists are searched, so a tween launched by a handler can be stopped before it ever joins.
// Marking is enough during a pass; erasing then would shift records under the walk, so Step sweeps
// at its end.
void TweenList::StopAll(const engine::GameObject& o) {
    for (auto* list : {&tweens_, &launched_})
        for (Tween& t : *list)
            if (t.object == &o && t.phase != Tween::Phase::Done) {
                t.phase = Tween::Phase::Done;
                t.stopped = true;
                anyOver_ = true;
            }
    if (!inPass_) Sweep();
}

// The life test matters even though the address matches: a new object may be given the address of
// one that is gone, whose records have not been swept yet.
int TweenList::RunningCount(const engine::GameObject& o) const {
    int n = 0;
    for (auto* list : {&tweens_, &launched_})
        for (const Tween& t : *list)
            n += t.object == &o && t.phase != Tween::Phase::Done && !t.life.expired() &&
                 !o.destroyed();
    return n;
}

// The life test must come before t.object is read, since the pointer dangles once the object is
// gone.
int TweenList::RunningCount() const {
    int n = 0;
    for (auto* list : {&tweens_, &launched_})
        for (const Tween& t : *list)
            n += t.phase != Tween::Phase::Done && !t.life.expired() && !t.object->destroyed();
    return n;
}

// Runs once per tween, when its delay is over; later cycles reuse the endpoints. Replacement
// happens here and not at launch, so an older tween plays on through the newer one's delay. Only
// begun tweens are ended: one still in its delay survives and will end this one in its turn.
// launched_ needs no search, as nothing in it has begun.
void TweenList::Begin(Tween& t) {
    const TweenChannel ch = ChannelOf(t.kind);
    if (ch != TweenChannel::None)
        for (Tween& o : tweens_)
            if (o.object == t.object && &o != &t && o.begun && o.phase != Tween::Phase::Done &&
                ChannelOf(o.kind) == ch) {
                o.phase = Tween::Phase::Done;
                o.stopped = true;
                anyOver_ = true;
            }
    engine::Transform& tr = *t.transform;
    if (!t.from) {
        switch (t.kind) {
            case TweenKind::Look:
                t.side->aq = tr.rotation();
                t.side->bq = engine::Quat::LookRotation(t.side->lookPoint - tr.position());
                break;
            case TweenKind::Fade:
            case TweenKind::Color: {
                CollectPaints(*t.object, t.includeChildren, t.side->paints);
                const Color now = FirstPaint(t.side->paints);
                if (t.kind == TweenKind::Fade)
                    t.a[0] = now.a;
                else
                    Set4(t.a, now);
                break;
            }
            case TweenKind::ValueFloat:
            case TweenKind::ValueVector3:
            case TweenKind::ValueColor:
                break;
            default:
                // Moves, scales and rotations start from wherever the replaced tween left the
                // object. For punches and shakes this is the resting value, and b keeps the
                // amount.
                Set3(t.a, Current(tr, ch, t.local));
                if (t.kind == TweenKind::Rotate) Set3(t.b, Shortest(V3(t.a), V3(t.b)));
        }
    }
    // Used only for speed: a move of 10 units at speed 4 lasts 2.5 seconds. Punches and shakes
    // have no path, so the length of the amount stands in. Rotate measures the Euler difference
    // after it was shortened, so this must follow the capture above.
    float distance = 0;
    switch (t.kind) {
        case TweenKind::Look:
            distance = engine::Quat::Angle(t.side->aq, t.side->bq);
            break;
        case TweenKind::Fade:
        case TweenKind::ValueFloat:
            distance = std::fabs(t.b[0] - t.a[0]);
            break;
        case TweenKind::Color:
        case TweenKind::ValueColor:
            distance = ColorDistance(C4(t.a), C4(t.b));
            break;
        case TweenKind::PunchScale:
        case TweenKind::ShakeScale:
        case TweenKind::PunchRotation:
        case TweenKind::ShakeRotation:
        case TweenKind::PunchPosition:
        case TweenKind::ShakePosition:
            distance = V3(t.b).Length();
            break;
        default:
            distance = (V3(t.b) - V3(t.a)).Length();
    }
    // A NaN fails these comparisons as well, so the duration is always zero or more. Zero is a
    // valid result, also when the object already stands at its target, and Advance takes it as a
    // finished cycle.
    if (t.useSpeed)
        t.duration = t.speed > 0 && std::isfinite(distance) ? distance / t.speed : 0;
    else
        t.duration = std::isfinite(t.time) && t.time > 0 ? t.time : 0;
    t.begun = true;
}

void TweenList::NextCycle(Tween& t) {
    t.clock = 0;
    t.waitFor = 0;
    switch (t.loop) {
        case LoopType::none:
            t.phase = Tween::Phase::Done;
            anyOver_ = true;
            return;
        case LoopType::loop:
            t.phase = Tween::Phase::Wait;
            t.waitFor = t.loopDelay;
            return;
        case LoopType::pingPong:
            t.phase = Tween::Phase::Wait;
            // The direction flips before the wait. Nothing is applied while waiting, so the value
            // stays put until the next half begins.
            if (!t.backward) {
                t.backward = true;
                if (t.loopEndDelay) t.waitFor = t.loopDelay;
            } else {
                t.backward = false;
                t.waitFor = t.loopDelay;
            }
            return;
    }
}

// Handles a step that may change phase and returns what Fire must announce. Events are returned
// rather than fired here, so the handlers find the value applied and the next phase set.
uint8_t TweenList::Advance(Tween& t, float dt) {
    float left = dt;
    uint8_t events = 0;
    if (t.phase == Tween::Phase::Delay) {
        t.clock += left;
        if (t.clock < t.delay) return 0;
        // Time past the delay goes into the cycle: a delay of 0.5 reached at 0.51 leaves 0.01. The
        // max keeps a negative delay from adding time; with -1 and a clock of 0.02, left is 0.02
        // and not 1.02.
        left = t.clock - std::max(t.delay, 0.0f);
        Begin(t);
        t.phase = Tween::Phase::Run;
        t.clock = 0;
        events |= kStarted;
    } else if (t.phase == Tween::Phase::Wait) {
        t.clock += left;
        if (t.clock < t.waitFor) return 0;
        left = t.clock - std::max(t.waitFor, 0.0f);
        t.phase = Tween::Phase::Run;
        t.clock = 0;
        events |= kStarted;
    }
    // One cycle ends per frame at most: a cycle of no time cannot spin inside a frame.
    t.clock += left;
    // No duration counts as complete, and the negated test also turns a NaN into 1. The clamp
    // makes the last step of a cycle land exactly on its end.
    float p = t.duration > 0 ? t.clock / t.duration : 1;
    if (!(p < 1)) p = 1;
    Apply(t, t.backward ? 1 - p : p);
    // Without this return NextCycle could overwrite the Done phase with Wait and bring a stopped
    // looping tween back to life.
    if (t.stopped) return 0;  // by the value handler
    if (p >= 1) {
        events |= kCompleted;
        NextCycle(t);
    }
    return events;
}

// A single call can carry both events when a cycle begins and ends in one step; the start handlers
// then run first.
void TweenList::Fire(Tween& t, uint8_t events) {
    if (!t.side) return;
    // The record holds still while its handlers run: launches wait in their own list and a
    // stop only marks it.
    for (uint8_t which : {uint8_t{kStarted}, uint8_t{kCompleted}}) {
        if (!(events & which)) continue;
        // A handler may have stopped this tween: then nothing more of it runs.
        if (t.stopped) return;
        // Tested for each event, since a start handler may have deactivated the object. Handlers
        // on a named target run without this check.
        if (t.side->toObject && !t.object->activeInHierarchy()) continue;
        for (const ResolvedHandler& h : which == kStarted ? t.side->onStart : t.side->onComplete)
            if (engine::Component* c = h.component.get()) h.operation->second(*c, engine::Value{});
    }
}

// Erasing shifts the later records, so this must not run during a pass. Their order is kept, and
// with it which tween begins or writes last.
void TweenList::Sweep() {
    anyOver_ = false;
    std::erase_if(tweens_, [](const Tween& t) { return t.phase == Tween::Phase::Done; });
}

void TweenList::Step(const engine::Time& time) {
    if (inPass_) return;  // a handler that ran a frame of its own
    inPass_ = true;
    // Read once, so a handler that alters the clock does not give later tweens a different step.
    const long long frame = time.frameCount;
    const float scaled = time.deltaTime, unscaled = time.unscaledDeltaTime;
    for (Tween& t : tweens_) {
        if (t.phase == Tween::Phase::Done) continue;
        // Life comes first because the object pointer may dangle. A tween whose object is gone
        // ends without any handler.
        if (t.life.expired() || t.object->destroyed()) {
            t.phase = Tween::Phase::Done;
            anyOver_ = true;
            continue;
        }
        // No clock moves here, so delays and waits are paused along with the motion.
        if (!t.object->activeInHierarchy()) continue;
        const float dt = t.unscaled ? unscaled : scaled;
        // The comparison is strict: a step that reaches the duration goes to Advance, which adds
        // dt itself. Passing it also means the duration is above zero, so the division holds.
        if (t.phase == Tween::Phase::Run && t.clock + dt < t.duration) {
            // Most frames of most tweens: on along the cycle, no phase to change.
            t.clock += dt;
            const float p = t.clock / t.duration;
            Apply(t, t.backward ? 1 - p : p);
            continue;
        }
        // A tween launched earlier in this frame would otherwise be charged time from before it
        // existed. The branch above needs no such test, since a tween cannot reach Run in its
        // launch frame.
        if (t.launchFrame == frame) continue;
        if (const uint8_t events = Advance(t, dt)) Fire(t, events);
    }
    inPass_ = false;
    if (!launched_.empty()) {
        // New tweens join at the back, so they begin after the older ones, and those stopped in
        // the meantime are left out.
        for (Tween& t : launched_)
            if (t.phase != Tween::Phase::Done) tweens_.push_back(std::move(t));
        launched_.clear();
    }
    if (anyOver_) Sweep();
}

void TweenDriver::Update() {
    TweenList::Of(runtime()).Step(runtime().time());
}

}  // namespace tween
