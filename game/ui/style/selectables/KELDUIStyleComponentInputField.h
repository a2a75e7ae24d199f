#pragma once
// The style of an input field: its own properties, the selectable part and the end-of-edit
// sound. Every sync flag starts true.
#include <string>

#include "game/ui/audio/KELDUISoundEffectAudioSource.h"
#include "game/ui/style/selectables/KELDUIStyleComponentSelectable.h"

namespace game {

class KELDUIStyleComponentInputField : public KELDUIStyleComponentSelectable {
public:
    explicit KELDUIStyleComponentInputField(std::string name = "New Style");
    bool Text_sync = true;
    std::string Text;
    bool characterLimit_sync = true;
    int characterLimit = 0;
    bool contentType_sync = true;
    InputContentType contentType = InputContentType::Standard;
    bool lineType_sync = true;
    InputLineType lineType = InputLineType::SingleLine;
    bool inputType_sync = true;
    InputType inputType = InputType::AutoCorrect;
    bool keyBoardType_sync = true;
    KeyboardType keyBoardType = KeyboardType::Default;
    bool CharacterValidation_sync = true;
    game::CharacterValidation CharacterValidation = game::CharacterValidation::None;
    bool CaretBlinkRate_sync = true;
    float CaretBlinkRate = 0.85f;
    bool CaretWidth_sync = true;
    int CaretWidth = 1;
    bool CustomCaretColor_sync = true;
    bool CustomCaretColor = false;
    bool CaretColor_sync = true;
    engine::Color CaretColor{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
    bool SelectionColor_sync = true;
    engine::Color SelectionColor{168 / 255.0f, 206 / 255.0f, 1, 1};
    bool HideMobileInput_sync = true;
    bool HideMobileInput = false;
    bool Readonly_sync = true;
    bool Readonly = false;
    KELDUISoundEffectAudioSource onEndEdit = KELDUISoundEffectAudioSource::Quiet();

    // The default click clip on the effects group for the end-of-edit sound (no log line).
    void LoadFiles();
};

}  // namespace game
