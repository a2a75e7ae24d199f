/*
 * Finds the text on its own object in Awake and fills it on enable. If either the text or the
 * slider is absent, the label is left untouched.
 */
#include "game/ui/audio/SliderValueText.h"

#include "engine/Text.h"

namespace game {

void SliderValueText::Awake() {
    T = gameObject().GetComponent<engine::Text>();
}

void SliderValueText::OnEnable() {
    engine::Text* text = T.get();
    engine::Slider* slider = SliderValue.get();
    if (!text || !slider) return;
    // The float's shortest round-trip form: "0.5", "-80", "12.25".
    text->text = Prefix + engine::text::FormatFloat(slider->value()) + Postfix;
}

}  // namespace game
