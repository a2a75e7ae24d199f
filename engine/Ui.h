#pragma once
// UI controls as data with events. The front end lays them out and draws them; the runner and
// tests press them by name.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ControlSettings.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

// A layout rectangle inside its parent's rectangle.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    // The rectangle in screen pixels (origin bottom-left), from the parents' rectangles up to
    // the canvas, which covers the screen below any reserved band (see ScreenBands).
    Rect ScreenRect() const;
    Vec2 size() const { return {ScreenRect().width, ScreenRect().height}; }
    // Sets anchors to stretch over the whole parent.
    void Stretch();
};

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Bands of the screen that something outside the game's UI covers (a banner ad at the top), in
// layout pixels. Canvases lay out in what is left, so no control is drawn under them.
struct ScreenBands {
    float top = 0;
    // Called when a band changes: the platform fits its layout screen again, so the game's
    // reference layout still fits below the band.
    std::function<void()> onChanged;
};

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // The canvas covers the whole screen, bands included: for what covers the bands itself (the
    // banner, a full-screen ad).
    bool ignoresScreenBands = false;
    // The rectangle the canvas lays its children out in.
    Rect Area() const;
};

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void set_alpha(float a);  // clamped to [0, 1]
    bool interactable = true;
    bool blocksRaycasts = true;
    // Product of the alphas of this object's groups and its ancestors'.
    static float EffectiveAlpha(GameObject& o);
    static bool EffectiveInteractable(GameObject& o);

private:
    float alpha_ = 1.0f;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    std::string font;  // resource name; the front end falls back to its default font
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bestFit = false;
    TextSettings settings;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    ImageSettings settings;
    float fillAmount() const { return fillAmount_; }

    // The alpha hit test. The alpha of the sprite at a spot, 0-1, given where the spot lies on
    // the sprite (0-1 from its bottom-left corner); nothing when it cannot be read.
    using SpriteAlphaAt = std::function<std::optional<float>(const Sprite&, Vec2 uv)>;
    // Whether the test needs the sprite's alpha: a threshold above 0 and a sprite to read.
    bool TestsSpriteAlpha() const;
    // Where `point` lies on the sprite of an image drawn over `rect` (stretched, or fitted and
    // centred when it keeps its aspect), or nothing when the point misses the drawn sprite.
    std::optional<Vec2> SpritePointAt(const Rect& rect, Vec2 point) const;
    // Whether a pointer where the sprite's alpha is `spriteAlpha` hits the image: at least the
    // threshold does. A threshold of 0 (or not a number) lets every spot hit.
    bool AcceptsHit(float spriteAlpha) const;
    // The whole test for a pointer at `point` on an image drawn over `rect`, for the pointer
    // routing: true without a threshold; a sprite whose alpha cannot be read counts as opaque
    // (the control keeps working rather than going dead), with one warning for the image.
    bool CatchesPointerAt(const Rect& rect, Vec2 point, const SpriteAlphaAt& alphaAt);
    void set_fillAmount(float v);  // clamped to [0, 1]

private:
    float fillAmount_ = 1.0f;
    bool unreadableReported_ = false;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Sprite> texture;
};

// Base of the controls a pointer can use.
class Selectable : public Component {
public:
    bool interactable = true;
    // Interactable here and not blocked by a canvas group above.
    bool IsInteractable() const;
    std::shared_ptr<Sprite> normalSprite, highlightedSprite, pressedSprite, disabledSprite;
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool hovered = false;
    SelectableSettings transitionSettings;

    // Held down by a pointer now (the pressed look). Changed only by PointerDown and PointerUp,
    // so the look and the events below never disagree.
    bool pressed() const { return pressed_; }
    // The control became pressed: a pointer went down on it, or the pointer holding it came back
    // onto it. Something that lasts while a control is held (a pedal) starts here.
    Event<> onPointerDown;
    // The control stopped being pressed: the pointer let go, slid off it, or the control was
    // covered, hidden or switched off under it. Raised once for each onPointerDown.
    Event<> onPointerUp;
    // Presses the control, raising onPointerDown; nothing when it is pressed already or is not
    // active and interactable. The front end calls these as the pointer moves; Button::Press
    // calls both for a whole click.
    void PointerDown();
    // Lets the control go, raising onPointerUp; nothing when it is not pressed.
    void PointerUp();
    // A control switched off while held is let go.
    void OnDisable() override;

private:
    bool pressed_ = false;
};

class Button : public Selectable {
public:
    Event<> onClick;
    // A whole click, as the runner and tests make one: pointer down, pointer up, click. Does
    // nothing (false) unless active and interactable.
    bool Press();
    // The click alone, for a pointer released over the button it went down on: raises onClick
    // when the button is active and interactable.
    bool Click();
};

class ToggleGroup;

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    bool isOn() const { return isOn_; }
    void set_isOn(bool value);  // raises onValueChanged on change
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
    ToggleGroup* group = nullptr;
    Ref<GameObject> graphic;   // shown while on
    int toggleTransition = 1;  // 0 none, 1 fade
    bool Press();

private:
    bool isOn_ = true;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    std::vector<Toggle*> ActiveToggles() const;
    void NotifyToggleOn(Toggle* t);
};

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;
    float value() const { return value_; }
    void set_value(float v);  // clamped, rounded when wholeNumbers; raises on change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    Ref<GameObject> fillRect;
    Ref<GameObject> handleRect;
    int direction = 0;  // 0 left to right, 1 right to left, 2 bottom to top, 3 top to bottom

private:
    float Clamp(float v) const;
    float value_ = 0;
};

class Scrollbar : public Selectable {
public:
    float size = 0.2f;
    int numberOfSteps = 0;
    int direction = 0;  // as the slider's
    Event<float> onValueChanged;
    float value() const { return value_; }
    void set_value(float v);

private:
    float value_ = 0;
};

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    std::vector<std::shared_ptr<Sprite>> optionImages;  // beside `options`, none for text only
    Event<int> onValueChanged;
    int value() const { return value_; }
    void set_value(int v);  // clamped to the options; raises on change
    Ref<Text> captionText;
    void RefreshShownValue();

    // The list of options, opened by a click on the control as a pointer, a finger, a pad or
    // the runner makes one. It is a canvas of its own over everything, one button per option
    // ("<name>Option<i>") and a screen-wide catcher behind it that closes it, so every input
    // that presses buttons picks an option.
    bool Press();
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The height of one option's row, in canvas units.
    float itemHeight = 40;
    Color listColor{0.12f, 0.13f, 0.16f, 0.97f};
    Color itemColor{0.22f, 0.24f, 0.29f, 1};
    Color selectedItemColor{0.30f, 0.42f, 0.62f, 1};
    Color itemTextColor = Color::White();
    void OnDisable() override;
    void OnDestroy() override;

private:
    int value_ = 0;
    Ref<GameObject> list_;
};

class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    int characterLimit = 0;  // 0 = no limit
    const std::string& text() const { return text_; }
    void set_text(const std::string& t);
    // What typing does: the text changes, then editing ends.
    void Type(const std::string& t);
    Ref<Text> textComponent;
    InputFieldSettings settings;

private:
    std::string text_;
};

class ScrollRect : public Component {
public:
    Ref<GameObject> content;
    bool horizontal = true;
    bool vertical = true;
    Vec2 normalizedPosition{0, 1};
    Event<Vec2> onValueChanged;
    void SetNormalizedPosition(Vec2 p);
    ScrollRectSettings settings;
};

// Builds a listener that calls a named operation on a component, through a weak reference:
// nothing happens once the component is gone.
std::function<void()> BindOperation(Component* target, std::string operation, Value arg = {});
// The same for every component of an object (a named message).
std::function<void()> BindMessage(GameObject* target, std::string operation, Value arg = {});

}  // namespace engine
