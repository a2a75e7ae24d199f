/*
 * Recolours the control on its own object from the stored theme, every frame. Update first
 * refreshes the four colour fields and then calls the setters, which choose among those fields by
 * Type, so the refresh has to come first.
 */
#include "game/ui/settings/UI_ColorApply.h"

#include "game/ui/settings/ThemeKeys.h"

namespace game {

void UI_ColorApply::Update() {
    // Read afresh every frame: a choice shows on the next frame everywhere.
    MainColor = GetColorWithPrefix(themekeys::kMain);
    SecondaryColor = GetColorWithPrefix(themekeys::kSecondary);
    TextColor = GetColorWithPrefix(themekeys::kText);
    SecondaryTextColor = GetColorWithPrefix(themekeys::kSecondaryText);
    engine::GameObject& o = gameObject();
    // A button takes precedence over an image on the same object: its state colours are set and
    // the image's own colour is left alone. Text is checked separately and can accompany either.
    if (o.GetComponent<engine::Button>())
        SetButtonColor();
    else if (o.GetComponent<engine::Image>())
        SetImageColor();
    if (o.GetComponent<engine::Text>()) SetTextColor();
}

engine::Color UI_ColorApply::GetColorWithPrefix(const std::string& prefix) const {
    return themekeys::Read(runtime().prefs(), prefix);
}

void UI_ColorApply::SetButtonColor() {
    engine::Button* b = gameObject().GetComponent<engine::Button>();
    if (!b) return;
    const bool main = Type == ContentType::Main;
    b->normalColor = main ? MainColor : SecondaryColor;
    b->highlightedColor = main ? MainColor : SecondaryColor;
    // The pressed colour is the other one of the pair, so a press is visible: a Main button goes
    // from MainColor to SecondaryColor. Inverted plays no part for buttons.
    b->pressedColor = main ? SecondaryColor : MainColor;
}

void UI_ColorApply::SetImageColor() {
    engine::Image* i = gameObject().GetComponent<engine::Image>();
    if (!i) return;
    const engine::Color c = Type == ContentType::Main ? MainColor : SecondaryColor;
    // The inverse goes to the image alone; the colour fields keep the theme's values.
    i->color = Inverted ? Inverse(c) : c;
}

void UI_ColorApply::SetTextColor() {
    engine::Text* t = gameObject().GetComponent<engine::Text>();
    if (!t) return;
    const engine::Color c = Type == ContentType::Main ? TextColor : SecondaryTextColor;
    t->color = Inverted ? Inverse(c) : c;
}

}  // namespace game
