#include "kits/tween/TweenDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"

namespace tween {

namespace {

using engine::Color;
using engine::Vec3;

Color ReadPaint(engine::Component* c) {
    if (auto* g = dynamic_cast<engine::Graphic*>(c)) return g->color;
    if (auto* s = dynamic_cast<engine::SpriteRenderer*>(c)) return s->color;
    if (auto* m = dynamic_cast<engine::MeshRenderer*>(c)) return m->color;
    if (auto* t = dynamic_cast<engine::TextMesh*>(c)) return t->color;
    return Color::White();
}

void WritePaint(engine::Component* c, Color v) {
    if (auto* g = dynamic_cast<engine::Graphic*>(c))
        g->color = v;
    else if (auto* s = dynamic_cast<engine::SpriteRenderer*>(c))
        s->color = v;
    else if (auto* m = dynamic_cast<engine::MeshRenderer*>(c))
        m->color = v;
    else if (auto* t = dynamic_cast<engine::TextMesh*>(c))
        t->color = v;
}

void CollectPaints(engine::GameObject& o, bool children,
                   std::vector<engine::Ref<engine::Component>>& out) {
    for (auto& c : o.components()) {
        engine::Component* raw = c.get();
        if (raw->destroyed()) continue;
        if (dynamic_cast<engine::Graphic*>(raw) || dynamic_cast<engine::SpriteRenderer*>(raw) ||
            dynamic_cast<engine::MeshRenderer*>(raw) || dynamic_cast<engine::TextMesh*>(raw))
            out.emplace_back(raw);
    }
    if (!children) return;
    for (engine::Transform* ch : o.transform().children())
        CollectPaints(ch->gameObject(), true, out);
}

float ColorDistance(Color a, Color b) {
    float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}

Vec3 Shortest(Vec3 from, Vec3 to) {
    return {from.x + engine::mathf::DeltaAngle(from.x, to.x),
            from.y + engine::mathf::DeltaAngle(from.y, to.y),
            from.z + engine::mathf::DeltaAngle(from.z, to.z)};
}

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

}  // namespace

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

TweenDriver& TweenDriver::Of(engine::GameObject& o) {
    if (TweenDriver* d = Find(o)) return *d;
    return *o.AddComponent<TweenDriver>();
}

TweenDriver* TweenDriver::Find(engine::GameObject& o) {
    return o.GetComponent<TweenDriver>();
}

uint64_t TweenDriver::Launch(Tween t) {
    t.id = nextId_++;
    t.ease = t.args.easeType;
    t.unscaled = t.args.ignoreTimeScale;
    t.launchFrame = runtime().time().frameCount;
    t.phase = Tween::Phase::Delay;
    if (t.from) {
        // A "from" tween knows both ends now: it plays back to where the object stands.
        const TweenChannel ch = ChannelOf(t.kind);
        engine::Transform& tr = transform();
        if (t.kind == TweenKind::Look) {
            t.bq = tr.rotation();
            t.aq = engine::Quat::LookRotation(t.lookPoint - tr.position());
            tr.set_rotation(t.aq);
        } else if (t.kind == TweenKind::Fade || t.kind == TweenKind::Color) {
            CollectPaints(gameObject(), t.args.includeChildren, t.paints);
            Color now = t.paints.empty() ? Color::White() : ReadPaint(t.paints.front().get());
            t.bf = now.a;
            t.bc = now;
        } else if (ch != TweenChannel::None) {
            t.b3 = Current(tr, ch, t.args.isLocal);
            if (ch == TweenChannel::Rotation) t.a3 = Shortest(t.b3, t.a3);
        }
        tweens_.push_back(std::move(t));
        Apply(tweens_.back(), 0);
    } else {
        tweens_.push_back(std::move(t));
    }
    return tweens_.back().id;
}

void TweenDriver::StopAll() {
    for (auto& t : tweens_) t.dead = true;
    anyOver_ = true;
    if (!inPass_) tweens_.clear();
}

int TweenDriver::runningCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) {
        return !t.dead && t.phase != Tween::Phase::Done;
    }));
}

Tween* TweenDriver::ById(uint64_t id) {
    for (auto& t : tweens_)
        if (t.id == id) return &t;
    return nullptr;
}

void TweenDriver::Begin(Tween& t) {
    const TweenChannel ch = ChannelOf(t.kind);
    if (ch != TweenChannel::None)
        for (auto& o : tweens_)
            if (o.id != t.id && !o.dead && o.begun && ChannelOf(o.kind) == ch) {
                o.dead = true;
                anyOver_ = true;
            }
    engine::Transform& tr = transform();
    if (!t.from) {
        switch (t.kind) {
            case TweenKind::Look:
                t.aq = tr.rotation();
                t.bq = engine::Quat::LookRotation(t.lookPoint - tr.position());
                break;
            case TweenKind::Fade:
            case TweenKind::Color: {
                CollectPaints(gameObject(), t.args.includeChildren, t.paints);
                Color now = t.paints.empty() ? Color::White() : ReadPaint(t.paints.front().get());
                t.af = now.a;
                t.ac = now;
                break;
            }
            case TweenKind::ValueFloat:
            case TweenKind::ValueVector3:
            case TweenKind::ValueColor:
                break;
            default:
                t.a3 = Current(tr, ch, t.args.isLocal);
                if (t.kind == TweenKind::Rotate) t.b3 = Shortest(t.a3, t.b3);
        }
    }
    float distance = 0;
    switch (t.kind) {
        case TweenKind::Look:
            distance = engine::Quat::Angle(t.aq, t.bq);
            break;
        case TweenKind::Fade:
        case TweenKind::ValueFloat:
            distance = std::fabs(t.bf - t.af);
            break;
        case TweenKind::Color:
        case TweenKind::ValueColor:
            distance = ColorDistance(t.ac, t.bc);
            break;
        case TweenKind::PunchScale:
        case TweenKind::ShakeScale:
        case TweenKind::PunchRotation:
        case TweenKind::ShakeRotation:
        case TweenKind::PunchPosition:
        case TweenKind::ShakePosition:
            distance = t.b3.Length();
            break;
        default:
            distance = (t.b3 - t.a3).Length();
    }
    if (t.args.useSpeed)
        t.duration = t.args.speed > 0 && std::isfinite(distance) ? distance / t.args.speed : 0;
    else
        t.duration = std::isfinite(t.args.time) && t.args.time > 0 ? t.args.time : 0;
    t.begun = true;
}

void TweenDriver::Apply(Tween& t, float along) {
    engine::Transform& tr = gameObject().transform();
    const TweenChannel ch = ChannelOf(t.kind);
    const bool local = t.args.isLocal;
    switch (t.kind) {
        case TweenKind::Scale:
        case TweenKind::Rotate:
        case TweenKind::Move: {
            const float e = Ease(t.ease, along);
            Put(tr, ch, local, t.a3 + (t.b3 - t.a3) * e);
            break;
        }
        case TweenKind::PunchScale:
        case TweenKind::PunchRotation:
        case TweenKind::PunchPosition:
            Put(tr, ch, local, t.a3 + t.b3 * Punch(1, along));
            break;
        case TweenKind::ShakeScale:
        case TweenKind::ShakeRotation:
        case TweenKind::ShakePosition: {
            if (along >= 1 || along <= 0) {
                Put(tr, ch, local, t.a3);
                break;
            }
            // The shake dies down over the cycle and ends where it began.
            auto& random = runtime().random();
            const float k = 1 - along;
            Vec3 jolt{random.Range(-t.b3.x, t.b3.x), random.Range(-t.b3.y, t.b3.y),
                      random.Range(-t.b3.z, t.b3.z)};
            Put(tr, ch, local, t.a3 + jolt * k);
            break;
        }
        case TweenKind::Look:
            tr.set_rotation(engine::Quat::Slerp(t.aq, t.bq, Ease(t.ease, along)));
            break;
        case TweenKind::Fade: {
            const float a = t.af + (t.bf - t.af) * Ease(t.ease, along);
            for (auto& p : t.paints)
                if (engine::Component* c = p.get()) {
                    Color v = ReadPaint(c);
                    v.a = a;
                    WritePaint(c, v);
                }
            break;
        }
        case TweenKind::Color: {
            const Color v = Color::Lerp(t.ac, t.bc, Ease(t.ease, along));
            for (auto& p : t.paints)
                if (engine::Component* c = p.get()) WritePaint(c, v);
            break;
        }
        case TweenKind::ValueFloat:
            if (t.onUpdateFloat) t.onUpdateFloat(t.af + (t.bf - t.af) * Ease(t.ease, along));
            break;
        case TweenKind::ValueVector3:
            if (t.onUpdateVector3) t.onUpdateVector3(t.a3 + (t.b3 - t.a3) * Ease(t.ease, along));
            break;
        case TweenKind::ValueColor:
            if (t.onUpdateColor) t.onUpdateColor(Color::Lerp(t.ac, t.bc, Ease(t.ease, along)));
            break;
    }
}

void TweenDriver::NextCycle(Tween& t) {
    t.clock = 0;
    t.waitFor = 0;
    switch (t.args.loopType) {
        case LoopType::none:
            t.phase = Tween::Phase::Done;
            anyOver_ = true;
            return;
        case LoopType::loop:
            t.phase = Tween::Phase::Wait;
            t.waitFor = t.args.loopDelay;
            return;
        case LoopType::pingPong:
            t.phase = Tween::Phase::Wait;
            if (!t.backward) {
                t.backward = true;
                if (t.args.loopEndDelay) t.waitFor = t.args.loopDelay;
            } else {
                t.backward = false;
                t.waitFor = t.args.loopDelay;
            }
            return;
    }
}

uint8_t TweenDriver::Advance(size_t index, float dt) {
    Tween& t = tweens_[index];
    float left = dt;
    uint8_t events = 0;
    if (t.phase == Tween::Phase::Delay) {
        t.clock += left;
        if (t.clock < t.args.delay) return 0;
        left = t.clock - std::max(t.args.delay, 0.0f);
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
    float p = t.duration > 0 ? t.clock / t.duration : 1;
    if (!(p < 1)) p = 1;
    Apply(t, t.backward ? 1 - p : p);
    if (p >= 1) {
        events |= kCompleted;
        NextCycle(tweens_[index]);  // the value handler may have moved the list
    }
    return events;
}

void TweenDriver::Fire(uint64_t id, uint8_t events) {
    for (uint8_t which : {uint8_t{kStarted}, uint8_t{kCompleted}}) {
        if (!(events & which)) continue;
        Tween* t = ById(id);
        // A handler may have stopped this tween: then nothing more of it runs.
        if (!t || t->dead) return;
        const std::string name = which == kStarted ? t->args.onStart : t->args.onComplete;
        if (name.empty()) continue;
        engine::Ref<engine::Component> target = t->args.callbackTarget;
        if (engine::Component* c = target.get())
            c->CallOperation(name);
        else
            gameObject().SendMessage(name);
    }
}

void TweenDriver::Update() {
    const engine::Time& time = gameObject().runtime().time();
    const long long frame = time.frameCount;
    inPass_ = true;
    const float scaled = time.deltaTime, unscaled = time.unscaledDeltaTime;
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        const Tween& t = tweens_[i];
        if (t.dead || t.phase == Tween::Phase::Done || t.launchFrame == frame) continue;
        const float dt = t.unscaled ? unscaled : scaled;
        if (t.phase == Tween::Phase::Run && t.clock + dt < t.duration) {
            // Most frames of most tweens: on along the cycle, no phase to change.
            Tween& run = tweens_[i];
            run.clock += dt;
            const float p = run.clock / run.duration;
            Apply(run, run.backward ? 1 - p : p);
            continue;
        }
        const uint64_t id = t.id;
        const uint8_t events = Advance(i, dt);
        if (events) Fire(id, events);  // the list may move while the handlers run
    }
    inPass_ = false;
    if (anyOver_) {
        anyOver_ = false;
        std::erase_if(tweens_,
                      [](const Tween& t) { return t.dead || t.phase == Tween::Phase::Done; });
    }
}

}  // namespace tween
