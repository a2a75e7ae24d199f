#pragma once
// A four-colour gradient multiplied over a text or image.
#include "engine/GraphicEffect.h"

namespace uieffects {

enum class GradientDirection : int { Horizontal = 0, Vertical = 1, Angle = 2, Diagonal = 3 };
enum class GradientStyle : int { Rect = 0, Fit = 1, Split = 2 };
enum class ColorSpaceSetting : int { Uninitialized = -1, Gamma = 0, Linear = 1 };

class Gradient : public engine::GraphicEffect {
public:
    GradientDirection direction = GradientDirection::Horizontal;
    engine::Color color1 = engine::Color::White();
    engine::Color color2 = engine::Color::White();
    engine::Color color3 = engine::Color::White();
    engine::Color color4 = engine::Color::White();
    float rotation = 0;  // degrees, for the angle direction
    float offset = 0;
    engine::Vec2 offset2{};
    GradientStyle gradientStyle = GradientStyle::Rect;
    ColorSpaceSetting colorSpace = ColorSpaceSetting::Uninitialized;
    bool ignoreAspectRatio = true;

    // Horizontal runs colour 1 to colour 2 left to right; vertical colour 1 to colour 2 top to
    // bottom; diagonal and angle use all four corners.
    engine::GraphicEffectLook Look() const override;
};

}  // namespace uieffects
