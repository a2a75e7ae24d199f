#pragma once
// The base of the text and image records: tint, pointer hits, material and the five effects.
#include <memory>

#include "engine/Render.h"
#include "game/ui/style/components/KELDUIStyleComponent.h"
#include "game/ui/style/effects/KELDUIStyleEffectGradient.h"
#include "game/ui/style/effects/KELDUIStyleEffectOutline.h"
#include "game/ui/style/effects/KELDUIStyleEffectShadow.h"
#include "game/ui/style/effects/KELDUIStyleEffectShiny.h"
#include "game/ui/style/effects/KELDUIStyleEffectSoftShadow.h"

namespace game {

class KELDUIStyleComponentGraphic : public KELDUIStyleComponent {
public:
    bool color_sync = true;
    engine::Color color{0, 0, 0, 0};
    bool RayCastTarget_sync = true;
    bool RayCastTarget = true;
    std::shared_ptr<engine::Material> material;  // kept with the style, never applied
    bool material_sync = true;                   // kept, never consulted
    KELDUIStyleEffectOutline OutlineEffect;
    KELDUIStyleEffectShadow ShadowEffect;
    KELDUIStyleEffectGradient GradientEffect;
    KELDUIStyleEffectShiny ShinyEffect;
    KELDUIStyleEffectSoftShadow SoftShadow;

protected:
    using KELDUIStyleComponent::KELDUIStyleComponent;
};

}  // namespace game
