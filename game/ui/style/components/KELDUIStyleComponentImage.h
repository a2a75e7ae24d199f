#pragma once
// The style of an image control.
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "game/ui/style/components/KELDUIStyleComponentGraphic.h"
#include "game/ui/style/records/UIStyleValues.h"

namespace game {

class KELDUIStyleComponentImage : public KELDUIStyleComponentGraphic {
public:
    // Without a name the tint stays (0, 0, 0, 0); a named style is white.
    KELDUIStyleComponentImage();
    explicit KELDUIStyleComponentImage(std::string name);

    std::shared_ptr<engine::Sprite> sourceImage;
    bool sourceImage_sync = true;
    // Guards type, fillMethod, fillOrigin, fillAmount, PreserveAspect, UseSpriteMesh and
    // FillCenter together.
    bool type_sync = true;
    StyleImageType type = StyleImageType::Simple;
    bool UseSpriteMesh = false;
    bool PreserveAspect = false;
    bool FillCenter = true;
    StyleFillMethod fillMethod = StyleFillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool clockWise = true;  // kept, never applied
};

}  // namespace game
