/*
 * Repaints the button, image or text on its own object with the theme's colours. Awake takes the
 * palette shared through the runtime's state and finds the targets. Update copies the palette's
 * colours into this component's fields, and the setters read them from there, so a setter called
 * before the first Update paints with whatever the fields then hold.
 */
#include "game/ui/settings/UI_ColorApply.h"

#include "game/ui/settings/ThemeKeys.h"
#include "game/ui/settings/ThemePalette.h"

namespace game {

void UI_ColorApply::Awake() {
    palette_ = &runtime().State<ThemePalette>();
    FindTargets();
}

void UI_ColorApply::FindTargets() {
    engine::GameObject& o = gameObject();
    button_ = o.GetComponent<engine::Button>();
    image_ = o.GetComponent<engine::Image>();
    text_ = o.GetComponent<engine::Text>();
    // The count lets Update notice that components were added or removed and look for its targets
    // again.
    componentsSeen_ = o.components().size();
}

void UI_ColorApply::Update() {
    // Covers an Update that finds no palette because Awake has not run.
    if (!palette_) Awake();
    // The colours are applied every frame, as before, so a style or a state that repainted the
    // control is painted over again; only their reading is cached.
    const UI_ColorBlock& colours = palette_->Colours(runtime().prefs());
    MainColor = colours.MainColor;
    SecondaryColor = colours.SecondaryColor;
    TextColor = colours.TextColor;
    SecondaryTextColor = colours.SecondaryTextColor;
    if (gameObject().components().size() != componentsSeen_) FindTargets();
    // A button goes before an image, which is then not coloured here; a text is coloured in either
    // case.
    if (button_)
        SetButtonColor();
    else if (image_)
        SetImageColor();
    if (text_) SetTextColor();
}

// Reads the store directly, past the cached palette.
engine::Color UI_ColorApply::GetColorWithPrefix(const std::string& prefix) const {
    return themekeys::Read(runtime().prefs(), prefix);
}

void UI_ColorApply::SetButtonColor() {
    engine::Button* b = button_ ? button_.get() : gameObject().GetComponent<engine::Button>();
    if (!b) return;
    const bool main = Type == ContentType::Main;
    b->normalColor = main ? MainColor : SecondaryColor;
    b->highlightedColor = main ? MainColor : SecondaryColor;
    // Pressing shows the other colour of the pair; `Inverted` plays no part for buttons.
    b->pressedColor = main ? SecondaryColor : MainColor;
}

void UI_ColorApply::SetImageColor() {
    engine::Image* i = image_ ? image_.get() : gameObject().GetComponent<engine::Image>();
    if (!i) return;
    const engine::Color c = Type == ContentType::Main ? MainColor : SecondaryColor;
    i->color = Inverted ? Inverse(c) : c;
}

void UI_ColorApply::SetTextColor() {
    // Looks the text up on the spot when no target is held, so the setter also works before
    // FindTargets.
    engine::Text* t = text_ ? text_.get() : gameObject().GetComponent<engine::Text>();
    if (!t) return;
    const engine::Color c = Type == ContentType::Main ? TextColor : SecondaryTextColor;
    t->color = Inverted ? Inverse(c) : c;
}

}  // namespace game
