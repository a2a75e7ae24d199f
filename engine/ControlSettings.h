#pragma once
// Properties of the UI controls that a style sets and a scene keeps, beyond what the front end
// draws today (font styles, overflow, caret, scroll inertia and the like). Held by the controls
// in engine/Ui.h; the numbers are the value sets of the UI style records.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

struct TextSettings {
    int fontStyle = 0;  // 0 normal, 1 bold, 2 italic, 3 bold and italic
    float lineSpacing = 1;
    bool supportRichText = true;
    bool alignByGeometry = false;
    int horizontalOverflow = 0;  // 0 wrap, 1 overflow
    int verticalOverflow = 0;    // 0 truncate, 1 overflow
    int resizeTextMinSize = 10;  // best-fit limits
    int resizeTextMaxSize = 40;
};

struct ImageSettings {
    bool useSpriteMesh = false;
    bool fillCenter = true;
    // Touches on parts of the sprite less opaque than this do not hit the image.
    float alphaHitTestMinimumThreshold = 0;
};

// The rest of a selectable's colour block, sprite set and animation triggers.
struct SelectableSettings {
    int transition = 1;  // 0 none, 1 colour tint, 2 sprite swap, 3 animation
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    std::shared_ptr<Sprite> selectedSprite;
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

struct InputFieldSettings {
    int contentType = 0;          // 0 standard ... 9 custom
    int lineType = 0;             // 0 single line, 1 multi-line submit, 2 multi-line newline
    int inputType = 0;            // 0 standard, 1 auto-correct, 2 password
    int keyboardType = 0;         // 0 default ... 12 one-time code
    int characterValidation = 0;  // 0 none ... 5 e-mail address
    float caretBlinkRate = 0.85f;
    int caretWidth = 1;
    bool customCaretColor = false;
    Color caretColor{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
    Color selectionColor{168 / 255.0f, 206 / 255.0f, 1, 192 / 255.0f};
    bool shouldHideMobileInput = false;
    bool readOnly = false;
};

struct ScrollRectSettings {
    int movementType = 1;  // 0 unrestricted, 1 elastic, 2 clamped
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    int horizontalScrollbarVisibility = 0;  // 0 permanent, 1 auto-hide, 2 auto-hide and expand
    int verticalScrollbarVisibility = 0;
    float horizontalScrollbarSpacing = 0;
    float verticalScrollbarSpacing = 0;
};

}  // namespace engine
