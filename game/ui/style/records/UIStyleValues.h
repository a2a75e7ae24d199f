/*
 * Gives names to the numbers held in style records, with no logic of its own. The values are
 * written out because they are stored data: names may be reordered here, but renumbering one would
 * change what existing assets mean. A cast from an integer does not check that the number is one
 * of those listed.
 */
#pragma once
// The value sets stored in the UI style records, each a 32-bit int with the numbers the style
// assets use.
#include <cstdint>

namespace game {

enum class TransitionMode : int32_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
enum class StyleImageType : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class StyleFillMethod : int32_t {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4
};
enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
// Counts row by row, three columns to a row: value = row * 3 + column, so LowerCenter is 2 * 3 + 1
// = 7.
enum class StyleTextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
enum class HorizontalWrapMode : int32_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int32_t { Truncate = 0, Overflow = 1 };
enum class InputContentType : int32_t {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9
};
enum class InputLineType : int32_t { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
// Names shared with the other input sets carry different numbers, so don't cast between them:
// Password is 2 here but 7 in InputContentType.
enum class InputType : int32_t { Standard = 0, AutoCorrect = 1, Password = 2 };
enum class KeyboardType : int32_t {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    NintendoNetworkAccount = 8,
    Social = 9,
    Search = 10,
    DecimalPad = 11,
    OneTimeCode = 12
};
enum class CharacterValidation : int32_t {
    None = 0,
    Integer = 1,
    Decimal = 2,
    Alphanumeric = 3,
    Name = 4,
    EmailAddress = 5
};
// Values 0 and 1 are horizontal, 2 and 3 vertical; the odd one of each pair runs opposite to the
// even one.
enum class SliderDirection : int32_t {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3
};
enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };
enum class ScrollbarVisibility : int32_t {
    Permanent = 0,
    AutoHide = 1,
    AutoHideAndExpandViewport = 2
};
enum class ToggleTransition : int32_t { None = 0, Fade = 1 };
// Used by both the animator and the shine records, so a change here affects both.
enum class AnimatorUpdateMode : int32_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
enum class AnimatorCullingMode : int32_t {
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,
    CullCompletely = 2
};
enum class GradientDirection : int32_t { Horizontal = 0, Vertical = 1, Angle = 2, Diagonal = 3 };
enum class GradientStyle : int32_t { Rect = 0, Fit = 1, Split = 2 };
// The one set here with a negative value, so it needs a signed type and can't index a table
// directly.
enum class StyleColorSpace : int32_t { Uninitialized = -1, Gamma = 0, Linear = 1 };
enum class ShineEffectArea : int32_t { RectTransform = 0, Fit = 1, Character = 2 };
enum class SoftShadowBlendMode : int32_t { Normal = 0, Additive = 1, Multiply = 2 };
enum class ColorBleedMode : int32_t {
    ImageColor = 0,
    ShadowColor = 1,
    Black = 2,
    White = 3,
    Plugin = 4
};

}  // namespace game
