#pragma once
// The style of a scroll view (not a selectable control) and its scroll sound.
#include <string>

#include "game/ui/audio/KELDUISoundEffectAudioSource.h"
#include "game/ui/style/components/KELDUIStyleComponent.h"
#include "game/ui/style/records/UIStyleValues.h"

namespace game {

class KELDUIStyleComponentScrollRect : public KELDUIStyleComponent {
public:
    explicit KELDUIStyleComponentScrollRect(std::string name = "New Style");
    bool Horizontal = true;
    bool Horizontal_sync = true;
    bool Vertical = true;
    bool Vertical_sync = true;
    MovementType movementType = MovementType::Elastic;
    bool movementType_sync = true;  // guards movementType and elasticity
    float elasticity = 0.1f;
    bool Inertia = true;
    bool Inertia_sync = true;  // guards Inertia and DecelerationRate
    float DecelerationRate = 0.135f;
    float ScrollSensativity = 1;
    bool ScrollSensativity_sync = true;
    ScrollbarVisibility HorizontalScrollbarVisibility =
        ScrollbarVisibility::AutoHideAndExpandViewport;
    bool HorizontalScrollbarVisibility_sync = true;  // with HorizontalScrollbarSpacing
    float HorizontalScrollbarSpacing = -3;
    ScrollbarVisibility VerticalScrollbarVisibility =
        ScrollbarVisibility::AutoHideAndExpandViewport;
    bool VerticalScrollbarVisibility_sync = true;  // with VerticalScrollbarSpacing
    float VerticalScrollbarSpacing = -3;
    KELDUISoundEffectAudioSource onValueChange = KELDUISoundEffectAudioSource::Quiet();

    // The default click clip on the effects group for the scroll sound (no log line).
    void LoadFiles();
};

}  // namespace game
