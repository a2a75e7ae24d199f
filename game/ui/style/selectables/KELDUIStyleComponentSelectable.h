#pragma once
// The base of the records of interactive controls: states, sprites, animation triggers, the
// animator of the animation transition and the sound of the main event.
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "game/ui/audio/KELDUISoundEffectSelectable.h"
#include "game/ui/style/records/KELDUIColorBlock.h"
#include "game/ui/style/components/KELDUIStyleComponent.h"
#include "game/ui/style/effects/KELDUIStyleEffectAnimator.h"
#include "game/ui/style/records/UIStyleValues.h"

namespace game {

class KELDUIStyleComponentSelectable : public KELDUIStyleComponent {
public:
    TransitionMode transition = TransitionMode::ColorTint;
    // Guards the transition mode, the colour block, the sprites, the triggers and the animator.
    bool transition_sync = true;
    KELDUIColorBlock colorBlock;
    std::shared_ptr<engine::Sprite> HighlitedSprite;
    std::shared_ptr<engine::Sprite> PressedSprite;
    std::shared_ptr<engine::Sprite> DisabledSprite;
    std::string NormalTrigger = "Normal";
    std::string HighlitedTrigger = "Highlited";
    std::string PressedTrigger = "Pressed";
    std::string DisabledTrigger = "Disabled";
    KELDUIStyleEffectAnimator Animtor;
    KELDUISoundEffectSelectable Sound;

protected:
    using KELDUIStyleComponent::KELDUIStyleComponent;
};

}  // namespace game
