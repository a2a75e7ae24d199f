#pragma once
// Effects drawn with a UI graphic (a text or an image): drop shadows, outlines, soft shadows,
// gradients and shines. The effect components live in a kit; each tells the front end what to
// draw through Look(), so the front end needs no kit headers.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

struct GraphicEffectLook {
    enum class Kind { Shadow, Outline, SoftShadow, Gradient, Shine };
    Kind kind = Kind::Shadow;
    // Shadow and outline: a copy of the graphic in `color`, moved by `distance` (y up; an
    // outline draws four copies, one per corner direction). Soft shadow: `color` too.
    Color color{0, 0, 0, 0.5f};
    Vec2 distance{1, -1};
    bool useGraphicAlpha = true;
    // Soft shadow: blur size and spread in layout units; inset shadows fall inside.
    float size = 0;
    float spread = 0;
    bool inset = false;
    // Gradient: corner colours (upper left, upper right, lower left, lower right) multiplied
    // over the graphic.
    Color corners[4]{};
    // Shine: where the band of light stands (0 to 1 across), its width and brightness.
    float position = 0;
    float width = 0;
    float brightness = 0;
    float rotation = 0;  // degrees
};

class GraphicEffect : public Component {
public:
    virtual GraphicEffectLook Look() const = 0;
};

}  // namespace engine
