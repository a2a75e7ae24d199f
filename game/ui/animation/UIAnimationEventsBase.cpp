/*
 * Plays a UIAnimationEvent as tweens on the component's own object and keeps a snapshot of its
 * resting state to go back to. Awake finds the drawable parts and takes the snapshot; enabling and
 * disabling stop the tweens and write it back. PlayWithHandlers is the way in for playing: it
 * hands the event to PlayTween if some tween would start, and otherwise reports start and
 * completion directly. Tweens on values such as colour or anchored position come back through the
 * update methods, which pick the part to write.
 */
#include "game/ui/animation/UIAnimationEventsBase.h"

#include <cstdio>

#include "kits/tween/Tweens.h"

namespace game {

namespace {

// Used for log text only. snprintf cuts the text to the buffer, so huge coordinates are shortened
// instead of overrunning it.
std::string VectorText(engine::Vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", v.x, v.y, v.z);
    return buf;
}

}  // namespace

// The parts must be looked up before UpdateInitialValues, which reads the colour and the group
// alpha through them. A missing part leaves its reference empty, and the methods below test for
// that.
void UIAnimationEventsBase::Awake() {
    engine::GameObject& o = gameObject();
    _spriteRenderer = o.GetComponent<engine::SpriteRenderer>();
    _uiImage = o.GetComponent<engine::Image>();
    _uiText = o.GetComponent<engine::Text>();
    _uiRawImage = o.GetComponent<engine::RawImage>();
    _uiCanvasGroup = o.GetComponent<engine::CanvasGroup>();
    UpdateInitialValues();
}

void UIAnimationEventsBase::OnEnable() {
    ResetAll();
}

void UIAnimationEventsBase::OnDisable() {
    ResetAll();
}

// Tweens are stopped first; one still running could overwrite the values just restored.
void UIAnimationEventsBase::ResetAll() {
    ResetTweens();
    ResetInitialValues();
}

engine::RectTransform* UIAnimationEventsBase::GetRectTranfrom() const {
    return gameObject().GetComponent<engine::RectTransform>();
}

// Records the current state as the one ResetInitialValues returns to, so calling it in
// mid-animation makes the half-way values the new resting state. InitialPosition holds an anchored
// position when there is a RectTransform and a local position when there is none, and the reset
// must branch the same way to read it correctly.
void UIAnimationEventsBase::UpdateInitialValues() {
    engine::Transform& t = transform();
    InitialScale = t.localScale();
    InitialRotation = t.localEulerAngles();
    if (engine::RectTransform* r = GetRectTranfrom()) {
        InitialPosition = {r->anchoredPosition.x, r->anchoredPosition.y, 0};
        InitialdeltaSize = {r->sizeDelta.x, r->sizeDelta.y, 0};
        InitialColor = GetUIComponentColor();
        if (engine::CanvasGroup* g = _uiCanvasGroup.get()) CanvasGroupInitialFade = g->alpha();
    } else {
        InitialPosition = t.localPosition();
    }
}

void UIAnimationEventsBase::ResetInitialValues() {
    engine::Transform& t = transform();
    if (engine::RectTransform* r = GetRectTranfrom()) {
        r->anchoredPosition = {InitialPosition.x, InitialPosition.y};
        t.set_localScale(InitialScale);
        t.set_localEulerAngles(InitialRotation);
        r->sizeDelta = {InitialdeltaSize.x, InitialdeltaSize.y};
        ColorUpdate(InitialColor);
        if (engine::CanvasGroup* g = _uiCanvasGroup.get()) g->set_alpha(CanvasGroupInitialFade);
    } else {
        t.set_localPosition(InitialPosition);
        t.set_localScale(InitialScale);
        t.set_localEulerAngles(InitialRotation);
    }
}

void UIAnimationEventsBase::ResetTweens() {
    tween::Stop(gameObject());
}

engine::Color UIAnimationEventsBase::GetUIComponentColor() const {
    if (auto* s = _spriteRenderer.get()) return s->color;
    if (auto* i = _uiImage.get()) return i->color;
    if (auto* r = _uiRawImage.get()) return r->color;
    if (auto* t = _uiText.get()) return t->color;
    return engine::Color::White();
}

// A canvas group takes precedence over the parts' own colours, as in FadeUpdate. The result -1
// means that no part exists; PlayTween rules that case out with HasNoParts before it uses the
// value as a starting point.
float UIAnimationEventsBase::GetUIComponentAlpha() const {
    if (auto* g = _uiCanvasGroup.get()) return g->alpha();
    if (auto* s = _spriteRenderer.get()) return s->color.a;
    if (auto* i = _uiImage.get()) return i->color.a;
    if (auto* r = _uiRawImage.get()) return r->color.a;
    if (auto* t = _uiText.get()) return t->color.a;
    return -1;
}

void UIAnimationEventsBase::ColorUpdate(engine::Color c) {
    // The colour target: the first of the sprite renderer, image, text and raw image.
    if (auto* s = _spriteRenderer.get())
        s->color = c;
    else if (auto* i = _uiImage.get())
        i->color = c;
    else if (auto* t = _uiText.get())
        t->color = c;
    else if (auto* r = _uiRawImage.get())
        r->color = c;
}

// With a canvas group only the group's alpha changes and the parts keep their own. Otherwise a
// pointer to the chosen part's colour is taken, so that alpha is replaced while red, green and
// blue stay as they are.
void UIAnimationEventsBase::FadeUpdate(float alpha) {
    if (auto* g = _uiCanvasGroup.get()) {
        g->set_alpha(alpha);
        return;
    }
    engine::Color* c = nullptr;
    if (auto* s = _spriteRenderer.get())
        c = &s->color;
    else if (auto* t = _uiText.get())
        c = &t->color;
    else if (auto* i = _uiImage.get())
        c = &i->color;
    else if (auto* r = _uiRawImage.get())
        c = &r->color;
    if (c) c->a = alpha;
}

// Takes a Vec3 because the position tween runs on that type; z is dropped. Without a RectTransform
// it does nothing.
void UIAnimationEventsBase::AnchoredPositionUpdate(engine::Vec3 position) {
    if (engine::RectTransform* r = GetRectTranfrom())
        r->anchoredPosition = {position.x, position.y};
}

void UIAnimationEventsBase::DeltaSizeUpdate(engine::Vec2 size) {
    if (engine::RectTransform* r = GetRectTranfrom()) r->sizeDelta = size;
}

// Translates the event's settings into the tween library's arguments. Time and speed exclude each
// other: with TimeBase::speed and a Speed of 3, useSpeed and speed are set and time keeps its
// default. The handlers are operation names called on this component, and callbackTarget is set
// only when at least one of them is attached.
tween::TweenArgs UIAnimationEventsBase::GetDefaultTweenArgsWithAnim(
    const UIAnimationEvent& e, const std::string& startHandler, const std::string& completeHandler,
    bool callbacksRequired) {
    tween::TweenArgs a;
    if (e.timeBase == TimeBase::time) {
        a.time = e.Time;
    } else {
        a.useSpeed = true;
        a.speed = e.Speed;
    }
    a.loopDelay = e.LoopDelay;
    a.delay = e.StartDelay;
    a.loopEndDelay = e.LoopEndDelay;
    a.isLocal = e.isLocal;
    a.easeType = tween::EaseFromInt(e.easeType);
    a.ignoreTimeScale = e.IgnoreTimeScale;
    if (callbacksRequired && !completeHandler.empty()) {
        a.callbackTarget = this;
        a.onComplete = completeHandler;
    }
    if (callbacksRequired && !startHandler.empty()) {
        a.callbackTarget = this;
        a.onStart = startHandler;
    }
    a.loopType = tween::LoopFromInt(e.loopType);
    return a;
}

// True when there is neither a drawable part nor a canvas group, in which case fades and colour
// changes are left to the tween library's own object tweens.
bool UIAnimationEventsBase::HasNoParts() const {
    return !_spriteRenderer && !_uiImage && !_uiRawImage && !_uiCanvasGroup && !_uiText;
}

// Must agree with what PlayTween really starts. A size change counts only with a RectTransform
// because PlayTween skips it otherwise, and an event with nothing else enabled would then wait for
// a completion that no tween reports. This makes it stricter than isAnyAnimationEnabled.
bool UIAnimationEventsBase::HasPlayableKinds(const UIAnimationEvent& e) const {
    return e.Scale.enabled || e.Look.enabled || e.Move.enabled || e.Rotate.enabled ||
           e.Fade.enabled || e.ColorAnim.enabled ||
           (e.sizeDelta.enabled && ifContainsRectTransform());
}

// Starts one tween for each enabled kind that can run, all side by side on the same object. The
// order of the blocks matters, because the first tween started is the one that carries the
// handlers.
void UIAnimationEventsBase::PlayTween(const UIAnimationEvent& e, const std::string& startHandler,
                                      const std::string& completeHandler) {
    engine::GameObject& o = gameObject();
    bool carried = false;  // the first tween started takes the handlers
    // Attaches the handlers once. With Scale and Fade enabled, the scale tween gets them and the
    // fade tween gets none, so completion is reported once instead of twice. Call this exactly
    // once per tween started, since the first call uses the handlers up.
    auto args = [&] {
        tween::TweenArgs a =
            GetDefaultTweenArgsWithAnim(e, startHandler, completeHandler, !carried);
        carried = true;
        return a;
    };
    // The update callbacks run later, from the tween library, when this component may be gone.
    // They hold this reference instead of a raw pointer and do nothing once it is empty.
    engine::Ref<UIAnimationEventsBase> self(this);

    if (e.Scale.enabled) {
        const auto& k = e.Scale;
        // Shake and punch are tested first, so with either effect Method is ignored.
        if (k.ScaleEffect == AnimationEffect::Shake)
            tween::ShakeScale(o, k.Scale, args());
        else if (k.ScaleEffect == AnimationEffect::Punch)
            tween::PunchScale(o, k.Scale, args());
        else if (k.Method == AnimationMethod::From)
            tween::ScaleFrom(o, k.Scale, args());
        else
            tween::ScaleTo(o, k.Scale, args());
    }
    if (e.Look.enabled) {
        if (e.Look.Method == AnimationMethod::From)
            tween::LookFrom(o, e.Look.Look, args());
        else
            tween::LookTo(o, e.Look.Look, args());
    }
    if (e.Rotate.enabled) {
        const auto& k = e.Rotate;
        if (k.RotateEffect == AnimationEffect::Shake)
            tween::ShakeRotation(o, k.Rotate, args());
        else if (k.RotateEffect == AnimationEffect::Punch)
            tween::PunchRotation(o, k.Rotate, args());
        else if (k.Method == AnimationMethod::From)
            tween::RotateFrom(o, k.Rotate, args());
        else
            tween::RotateTo(o, k.Rotate, args());
    }
    if (e.Move.enabled) {
        const auto& k = e.Move;
        // Under a RectTransform the layout position is animated through a value tween; other
        // objects use the library's own move.
        if (engine::RectTransform* r = GetRectTranfrom()) {
            const engine::Vec3 current{r->anchoredPosition.x, r->anchoredPosition.y, 0};
            engine::LogDebug(" Current " + VectorText(current));
            engine::LogDebug(" Target " + VectorText(k.Move));
            auto update = [self](engine::Vec3 v) {
                if (auto* s = self.get()) s->AnchoredPositionUpdate(v);
            };
            if (k.Method == AnimationMethod::From) {
                // The current position was read above, before this jump, because it is where the
                // tween ends. With the object at x 0 and a Move of x 200, it is put at 200 now and
                // runs back to 0. Jumping here also keeps it from showing at its old place until
                // the tween's first update, for instance during a start delay.
                AnchoredPositionUpdate(k.Move);
                tween::ValueTo(o, k.Move, current, args(), update);
            } else {
                tween::ValueTo(o, current, k.Move, args(), update);
            }
        } else {
            engine::LogDebug(" Position " + VectorText(k.Move));
            if (k.Method == AnimationMethod::From)
                tween::MoveFrom(o, k.Move, args());
            else
                tween::MoveTo(o, k.Move, args());
        }
    }
    if (e.Fade.enabled) {
        const auto& k = e.Fade;
        if (HasNoParts()) {
            if (k.Method == AnimationMethod::From)
                tween::FadeFrom(o, k.Alpha, args());
            else
                tween::FadeTo(o, k.Alpha, args());
        } else {
            const float current = GetUIComponentAlpha();
            auto update = [self](float a) {
                if (auto* s = self.get()) s->FadeUpdate(a);
            };
            if (k.Method == AnimationMethod::From) {
                // As with the move, the resting alpha is read before the jump: from 1 with an
                // Alpha of 0, the object turns invisible at once and fades back to 1.
                FadeUpdate(k.Alpha);
                tween::ValueTo(o, k.Alpha, current, args(), update);
            } else {
                tween::ValueTo(o, current, k.Alpha, args(), update);
            }
        }
    }
    if (e.ColorAnim.enabled) {
        const auto& k = e.ColorAnim;
        if (HasNoParts()) {
            if (k.Method == AnimationMethod::From)
                tween::ColorFrom(o, k.Color, args());
            else
                tween::ColorTo(o, k.Color, args());
        } else {
            const engine::Color current = GetUIComponentColor();
            // Carries all four channels, so a colour tween writes alpha along with red, green and
            // blue.
            auto update = [self](engine::Color c) {
                if (auto* s = self.get()) s->ColorUpdate(c);
            };
            if (k.Method == AnimationMethod::From) {
                ColorUpdate(k.Color);
                tween::ValueTo(o, k.Color, current, args(), update);
            } else {
                tween::ValueTo(o, current, k.Color, args(), update);
            }
        }
    }
    if (e.sizeDelta.enabled) {
        // There is no other branch: without a layout rectangle there is no size to change, and
        // HasPlayableKinds counts on that.
        if (engine::RectTransform* r = GetRectTranfrom()) {
            // Sizes are padded with z 0 to run as a Vec3 tween, and the callback drops z again.
            const engine::Vec3 current{r->sizeDelta.x, r->sizeDelta.y, 0};
            const engine::Vec3 target{e.sizeDelta.Size.x, e.sizeDelta.Size.y, 0};
            auto update = [self](engine::Vec3 v) {
                if (auto* s = self.get()) s->DeltaSizeUpdate({v.x, v.y});
            };
            if (e.sizeDelta.Method == AnimationMethod::From) {
                DeltaSizeUpdate(e.sizeDelta.Size);
                tween::ValueTo(o, target, current, args(), update);
            } else {
                tween::ValueTo(o, current, target, args(), update);
            }
        }
    }
}

// Makes sure an event without playable kinds still reports its start and its completion, so that
// whatever follows the animation is not left waiting. On that path the event's start event fires
// directly and startHandler is not called, while the completion goes through the named operation,
// both before this method returns. Both names must be non-null because PlayTween takes them as
// std::string; an empty one attaches no handler there.
void UIAnimationEventsBase::PlayWithHandlers(const UIAnimationEvent& e, const char* startHandler,
                                             const char* completeHandler) {
    if (HasPlayableKinds(e)) {
        PlayTween(e, startHandler, completeHandler);
        return;
    }
    e.OnAnimationStarted();
    CallOperation(completeHandler);
}

// The table is built on the first call and shared by all instances. Its strings are the names by
// which these methods can be called, so renaming one breaks callers that use the name.
const engine::OperationTable* UIAnimationEventsBase::BaseOperations() const {
    static const auto table =
        engine::OperationTable()
            .Add("ResetAll", &UIAnimationEventsBase::ResetAll)
            .Add("ResetTweens", &UIAnimationEventsBase::ResetTweens)
            .Add("UpdateInitialValues", &UIAnimationEventsBase::UpdateInitialValues)
            .Add("ResetInitialValues", &UIAnimationEventsBase::ResetInitialValues);
    return &table;
}

}  // namespace game
