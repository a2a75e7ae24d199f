#pragma once
// The outline of a text or image: four shadows, one towards each corner. As in the engines it
// stands in for, an outline is a kind of shadow.
#include "kits/uieffects/Shadow.h"

namespace uieffects {

class Outline : public Shadow {
public:
    engine::GraphicEffectLook Look() const override;
};

}  // namespace uieffects
