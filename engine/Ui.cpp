/*
 * Implements the behaviour of the UI components: layout of rectangles, pointer hit tests, and
 * controls that hold a value and raise events. Layout and group state are worked out on demand by
 * walking up the parents, with nothing cached. Control setters bring the input into range, return
 * early if nothing changes, store the value and only then call listeners, so a listener reads the
 * new state. Many control entry points also open a ReplayControlScope that lasts until their
 * listeners have returned.
 */
#include "engine/Ui.h"

#include <algorithm>
#include <cmath>

#include "engine/ReplayRecorder.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace engine {

Rect Canvas::Area() const {
    const auto& screen = runtime().screen();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    if (ignoresScreenBands) return {0, 0, w, h};
    // The band is cut from the top and y counts from the bottom, so the origin stays at 0: height
    // 1000 with a band of 100 leaves 0 to 900. The clamp keeps the height from going negative.
    const float top = std::clamp(runtime().State<ScreenBands>().top, 0.0f, h);
    return {0, 0, w, h - top};
}

// An object with a Canvas takes the canvas area and ignores its own anchors. Otherwise the
// parent's rectangle is found by recursion; a parent with neither a RectTransform nor a Canvas
// counts as the whole screen, whatever lies above it.
Rect RectTransform::ScreenRect() const {
    if (auto* canvas = gameObject().GetComponent<Canvas>()) return canvas->Area();
    Rect parent{0, 0, static_cast<float>(runtime().screen().width),
                static_cast<float>(runtime().screen().height)};
    if (Transform* p = transform().parent()) {
        if (auto* prt = p->gameObject().GetComponent<RectTransform>())
            parent = prt->ScreenRect();
        else if (auto* pc = p->gameObject().GetComponent<Canvas>())
            parent = pc->Area();
    }
    float minX = parent.x + parent.width * anchorMin.x;
    float maxX = parent.x + parent.width * anchorMax.x;
    float minY = parent.y + parent.height * anchorMin.y;
    float maxY = parent.y + parent.height * anchorMax.y;
    // sizeDelta is added to the span between the anchors. With a parent 800 wide at x 0, both
    // anchors and the pivot at 0.5, sizeDelta 200 and anchoredPosition 10, the span is 0, w is
    // 200, ax is 410 and the left edge is 310.
    float w = (maxX - minX) + sizeDelta.x;
    float h = (maxY - minY) + sizeDelta.y;
    float ax = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    float ay = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return {ax - w * pivot.x, ay - h * pivot.y, w, h};
}

// The pivot is left alone: with no size delta or offset it cancels out and the rectangle equals
// the parent's.
void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void CanvasGroup::set_alpha(float a) {
    // std::clamp passes NaN through, so it is caught first and becomes 0.
    alpha_ = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f);
}

// Multiplies the alpha of each enabled group on the object and its ancestors: 0.5 inside 0.5 gives
// 0.25.
float CanvasGroup::EffectiveAlpha(GameObject& o) {
    float a = 1;
    for (Transform* t = &o.transform(); t; t = t->parent())
        t->gameObject().ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
            if (g.enabled()) a *= g.alpha();
        });
    return a;
}

// One enabled group that is not interactable, on the object or an ancestor, is enough to block it;
// an inner group cannot lift that.
bool CanvasGroup::EffectiveInteractable(GameObject& o) {
    for (Transform* t = &o.transform(); t; t = t->parent())
        if (t->gameObject().FindComponent<CanvasGroup>(
                [](const CanvasGroup& g) { return g.enabled() && !g.interactable; }))
            return false;
    return true;
}

void Image::set_fillAmount(float v) {
    fillAmount_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// NaN counts as 0, which turns the alpha test off. TestsSpriteAlpha and AcceptsHit both read the
// threshold through here so that they agree.
float HitThreshold(const ImageSettings& s) {
    const float t = s.alphaHitTestMinimumThreshold;
    return std::isnan(t) ? 0.0f : t;
}

bool Image::TestsSpriteAlpha() const {
    return HitThreshold(settings) > 0 && sprite != nullptr;
}

std::optional<Vec2> Image::SpritePointAt(const Rect& rect, Vec2 point) const {
    Rect drawn = rect;
    if (preserveAspect && sprite && sprite->width > 0 && sprite->height > 0 && rect.width > 0 &&
        rect.height > 0) {
        const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
        // The sprite is fitted inside the rectangle and centred. A square sprite in a 200 by 100
        // rectangle is drawn 100 wide, starting 50 in; points in the side margins give no sprite
        // point.
        if (rect.width / rect.height > aspect) {
            drawn.width = rect.height * aspect;
            drawn.x += (rect.width - drawn.width) / 2;
        } else {
            drawn.height = rect.width / aspect;
            drawn.y += (rect.height - drawn.height) / 2;
        }
    }
    // Written as negated comparisons so that NaN sizes are refused along with zero ones, before
    // the division below.
    if (!(drawn.width > 0) || !(drawn.height > 0) || !drawn.Contains(point)) return std::nullopt;
    return Vec2{(point.x - drawn.x) / drawn.width, (point.y - drawn.y) / drawn.height};
}

bool Image::AcceptsHit(float spriteAlpha) const {
    const float threshold = HitThreshold(settings);
    if (threshold <= 0) return true;
    return spriteAlpha >= threshold;
}

// Without an alpha test this returns true without looking at the point, so the caller must already
// know that it lies in the rectangle.
bool Image::CatchesPointerAt(const Rect& rect, Vec2 point, const SpriteAlphaAt& alphaAt) {
    if (!TestsSpriteAlpha()) return true;
    const std::optional<Vec2> uv = SpritePointAt(rect, point);
    if (!uv) return false;
    const std::optional<float> alpha = alphaAt ? alphaAt(*sprite, *uv) : std::nullopt;
    if (!alpha) {
        // The flag limits the warning to the first failed read, since a hit test may run very
        // often.
        if (!unreadableReported_)
            LogWarning("The alpha of sprite " + sprite->name +
                       " cannot be read for the hit test of " + gameObject().name() +
                       "; every spot of it hits");
        unreadableReported_ = true;
        return true;
    }
    return AcceptsHit(*alpha);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectiveInteractable(gameObject());
}

void Selectable::PointerDown() {
    ReplayControlScope noted(*this, ReplayControl::PointerDown);
    // The flag is set before the listeners run, so a nested PointerDown does nothing.
    if (pressed_ || !isActiveAndEnabled() || !IsInteractable()) return;
    pressed_ = true;
    onPointerDown.Invoke();
}

void Selectable::PointerUp() {
    // Only a held control is released. Interactability is not asked, so one locked during the
    // press still gets its release.
    if (!pressed_) return;
    ReplayControlScope noted(*this, ReplayControl::PointerUp);
    pressed_ = false;
    onPointerUp.Invoke();
}

// A control disabled while held is let go, so listeners get the release that matches their press.
void Selectable::OnDisable() {
    PointerUp();
}

bool Button::Press() {
    ReplayControlScope noted(*this, ReplayControl::Press);
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    PointerDown();
    PointerUp();
    // A listener of the pointer may have hidden or locked the button: then there is no click,
    // as a pointer released over a button that is gone clicks nothing.
    return Click();
}

bool Button::Click() {
    ReplayControlScope noted(*this, ReplayControl::Click);
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Toggle::set_isOn(bool value) {
    if (isOn_ == value) return;
    ReplayControlScope noted(*this, ReplayControl::ToggleSet, value ? 1 : 0);
    // This toggle is still on here and so appears in the list itself; only another one that is on
    // allows it to switch off.
    if (!value && group && !group->allowSwitchOff) {
        bool otherOn = false;
        for (Toggle* t : group->ActiveToggles())
            if (t != this) otherOn = true;
        if (!otherOn) return;  // a group keeps one toggle on
    }
    isOn_ = value;
    if (GameObject* g = graphic.get()) g->SetActive(value);
    // isOn_ must be set before this call. When B goes on while A is on, A's switch-off looks for
    // another toggle that is on and finds B. A's listeners therefore hear false before B's hear
    // true.
    if (value && group) group->NotifyToggleOn(this);
    onValueChanged.Invoke(value);
}

bool Toggle::Press() {
    ReplayControlScope noted(*this, ReplayControl::TogglePress);
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    set_isOn(!isOn_);
    return true;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : runtime().FindObjectsOfType<Toggle>(true))
        if (t->group == this && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // isOn is read again for each toggle, as listeners run by an earlier switch-off may have
    // changed it.
    for (Toggle* t : runtime().FindObjectsOfType<Toggle>(true))
        if (t != on && t->group == this && t->isOn()) t->set_isOn(false);
}

float Slider::Clamp(float v) const {
    // Reversed bounds are put in order because std::clamp needs lo <= hi.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::set_value(float v) {
    ReplayControlScope noted(*this, ReplayControl::SliderSet, 0, v);
    v = Clamp(v);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

// Applies the same limits as set_value but raises no event and opens no replay scope.
void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also holds for reversed bounds: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return (value_ - minValue) / (maxValue - minValue);
}

void Scrollbar::set_value(float v) {
    v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    // Snaps to evenly spaced stops that include both ends: with 5 steps, 0.3 becomes round(1.2) /
    // 4 = 0.25. One step or fewer means no snapping, which also avoids dividing by zero.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void Dropdown::set_value(int v) {
    ReplayControlScope noted(*this, ReplayControl::DropdownSet, v);
    int hi = static_cast<int>(options.size()) - 1;
    // With no options the value is 0, and RefreshShownValue then shows an empty caption.
    v = hi < 0 ? 0 : std::clamp(v, 0, hi);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    onValueChanged.Invoke(v);
}

void Dropdown::RefreshShownValue() {
    if (Text* t = captionText.get())
        t->text = value_ >= 0 && value_ < static_cast<int>(options.size())
                      ? options[static_cast<size_t>(value_)]
                      : "";
}

void InputField::set_text(const std::string& t) {
    std::string v = t;
    // The limit counts code points, not bytes, so a cut never splits a UTF-8 sequence. Cutting
    // before the comparison means that "abcd" with limit 3 raises no event if the text is already
    // "abc".
    if (characterLimit > 0 && text::CodePointCount(v) > static_cast<size_t>(characterLimit))
        v = text::CodePointPrefix(v, static_cast<size_t>(characterLimit));
    if (v == text_) return;
    text_ = v;
    if (Text* tc = textComponent.get()) tc->text = text_;
    onValueChanged.Invoke(text_);
}

// Replaces the whole text rather than appending. onEndEdit fires even when the text did not
// change, and passes the text as stored after the limit.
void InputField::Type(const std::string& t) {
    ReplayControlScope noted(*this, ReplayControl::Type, 0, 0, t);
    set_text(t);
    onEndEdit.Invoke(text_);
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    p.x = std::clamp(p.x, 0.0f, 1.0f);
    p.y = std::clamp(p.y, 0.0f, 1.0f);
    normalizedPosition = p;
    // Raised on each call, even when the position is the same.
    onValueChanged.Invoke(p);
}

// The closure holds a Ref instead of the raw pointer, so a call made after the target is gone does
// nothing.
std::function<void()> BindOperation(Component* target, std::string op, Value arg) {
    Ref<Component> ref(target);
    return [ref, op = std::move(op), arg = std::move(arg)] {
        if (Component* c = ref.get()) c->CallOperation(op, arg);
    };
}

std::function<void()> BindMessage(GameObject* target, std::string op, Value arg) {
    Ref<GameObject> ref(target);
    return [ref, op = std::move(op), arg = std::move(arg)] {
        if (GameObject* o = ref.get()) o->SendMessage(op, arg);
    };
}

}  // namespace engine
