#pragma once
// Plays animation events on its own object through the tweening library, and puts the object's
// initial placement and colour back whenever it is enabled or disabled. The colour
// and alpha it reads and writes belong to whichever of its sprite renderer, image, text, raw
// image and canvas group the object has.
#include <string>

#include "engine/Runtime.h"
#include "game/ui/animation/UIAnimationEvent.h"
#include "kits/tween/TweenArgs.h"

namespace game {

class UIAnimationEventsBase : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Stops the tweens and restores the initial values.
    void ResetAll();

    void UpdateInitialValues();
    void ResetInitialValues();
    // Stops every tween running on this object.
    void ResetTweens();
    // Starts the enabled kinds of `e` side by side; only the first carries the handlers.
    void PlayTween(const UIAnimationEvent& e, const std::string& startHandler,
                   const std::string& completeHandler);
    tween::TweenArgs GetDefaultTweenArgsWithAnim(const UIAnimationEvent& e,
                                                 const std::string& startHandler,
                                                 const std::string& completeHandler,
                                                 bool callbacksRequired);
    engine::RectTransform* GetRectTranfrom() const;
    bool ifContainsRectTransform() const { return GetRectTranfrom() != nullptr; }
    engine::Color GetUIComponentColor() const;
    float GetUIComponentAlpha() const;
    void ColorUpdate(engine::Color c);
    void FadeUpdate(float alpha);
    void AnchoredPositionUpdate(engine::Vec3 position);
    void DeltaSizeUpdate(engine::Vec2 size);

    engine::Vec3 InitialPosition{};
    engine::Vec3 InitialScale{1, 1, 1};
    engine::Vec3 InitialRotation{};
    engine::Vec3 InitialdeltaSize{};
    engine::Color InitialColor{1, 1, 1, 1};
    float CanvasGroupInitialFade = 1;

protected:
    // Whether playing `e` here starts a tween: some kind is enabled, and not only a size change
    // on an object without a layout rectangle (which counts as no kinds: it would start no tween,
    // so no handler would ever run).
    bool HasPlayableKinds(const UIAnimationEvent& e) const;
    // Plays `e` with its handlers, or, when it has no kinds to play, fire
    // its start event and run the completion handler at once.
    void PlayWithHandlers(const UIAnimationEvent& e, const char* startHandler,
                          const char* completeHandler);
    const engine::OperationTable* BaseOperations() const;

private:
    bool HasNoParts() const;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Image> _uiImage;
    engine::Ref<engine::Text> _uiText;
    engine::Ref<engine::RawImage> _uiRawImage;
    engine::Ref<engine::CanvasGroup> _uiCanvasGroup;
};

}  // namespace game
