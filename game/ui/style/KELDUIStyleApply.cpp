/*
 * Copies one record of the current style onto the control beside this component, and plays the
 * control's sounds in play mode. In the editor outside play, LateUpdate runs one apply method
 * chosen by Type, which takes the record at selectedStyleIndex and writes the fields whose _sync
 * flag is on. Shared steps then handle graphics, selectable states, the animator, visual effects
 * and audio sources. Those edit passes create and fill Source1 and Source2; in play no style is
 * applied, and Start only connects the sources that exist by then to the control's events.
 */
#include "game/ui/style/KELDUIStyleApply.h"

#include <typeinfo>

#include "game/ui/layout/RectLayout.h"
#include "kits/uieffects/Gradient.h"
#include "kits/uieffects/Outline.h"
#include "kits/uieffects/Shiny.h"
#include "kits/uieffects/SoftShadow.h"

namespace game {

namespace {

// The first or the last component of a type, as the effects step picks them.
template <class T>
T* Last(engine::GameObject& o) {
    // With several components of the type on one object, the last is used and the earlier ones are
    // left untouched.
    auto all = o.GetComponents<T>();
    return all.empty() ? nullptr : all.back();
}

}  // namespace

// The wiring happens once and tests the sources at that moment, so a source assigned after Start
// gets no listener.
void KELDUIStyleApply::Start() {
    if (runtime().app().isPlaying) AddComponentsSouds();
}

void KELDUIStyleApply::LateUpdate() {
    ApplyUIStyle();
}

// Outside the editor and during play this returns at once, so a control keeps the values it
// already has. While editing it runs every late update, which means a hand edit to a synced field
// is overwritten on the next pass.
void KELDUIStyleApply::ApplyUIStyle() {
    const auto& app = runtime().app();
    if (!app.isEditor || app.isPlaying) return;
    // There is no default case: a Type outside the listed kinds falls through and changes nothing.
    switch (Type) {
        case UIComponentType::RectTransform:
            return ApplyRectTransformStyles();
        case UIComponentType::Text:
            return ApplyTextStyles();
        case UIComponentType::Image:
            return ApplyImageStyles();
        case UIComponentType::Button:
            return ApplyButtonStyles();
        case UIComponentType::Toggle:
            return ApplyToggleStyles();
        case UIComponentType::Slider:
            return ApplySliderStyles();
        case UIComponentType::ScrollBar:
            return ApplyScrollBarStyles();
        case UIComponentType::DropDown:
            return ApplyDropDownStyles();
        case UIComponentType::InputField:
            return ApplyInputFieldStyles();
        case UIComponentType::ScrollRect:
            return ApplyScrollRectStyles();
    }
}

// Returns a pointer into the list, not a copy, so it is good only until the list changes. With
// three records the indices 0 to 2 give a record, while -1 and 3 give null.
template <class Record>
const Record* KELDUIStyleApply::Picked(const std::vector<Record>& list) const {
    // An index outside the list changes nothing, as an empty list does.
    if (list.empty() || selectedStyleIndex < 0 ||
        selectedStyleIndex >= static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<size_t>(selectedStyleIndex)];
}

// Refills the names from the whole list, in list order, so position i here is the record that
// selectedStyleIndex i picks. The apply methods call it only after finding both a record and the
// control; when they return early the old names stay.
template <class Record>
void KELDUIStyleApply::RebuildNames(const std::vector<Record>& list) {
    selectedStyleNames.clear();
    for (const auto& r : list) selectedStyleNames.push_back(r.stylename);
}

// ---- Kinds

void KELDUIStyleApply::ApplyRectTransformStyles() {
    // The list belongs to the current style held in the shared state, so the reference outlives
    // the temporary pointer that Instance() returns. Instance() also makes sure a style is
    // resolved before the list is read.
    const auto& list = KELDUIStyle::Instance()->GetRectTransformStyles();
    const auto* r = Picked(list);
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!r || !rect) return;
    if (r->localPosition_sync) rectlayout::SetLocalPosition(*rect, r->localPosition);
    // One flag covers both axes: axis 0 takes the width from size.x and axis 1 the height from
    // size.y. The size is set while the old pivot is still in place, since the pivot is written
    // afterwards.
    if (r->size_sync) {
        rectlayout::SetSizeWithCurrentAnchors(*rect, 0, r->size.x);
        rectlayout::SetSizeWithCurrentAnchors(*rect, 1, r->size.y);
    }
    if (r->pivot_sync) rect->pivot = r->pivot;
    if (r->localRotation_sync) transform().set_eulerAngles(r->localRotation);
    if (r->localScale_sync) transform().set_localScale(r->localScale);
    RebuildNames(list);
}

void KELDUIStyleApply::ApplyTextStyles() {
    const auto& list = KELDUIStyle::Instance()->GetTextStyles();
    const auto* r = Picked(list);
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!r || !text) return;
    // The control stores the font by name, so a record without a font clears the name to an empty
    // string when the flag is on.
    if (r->font_sync) text->font = r->font ? r->font->name : std::string();
    // The style's enums are cast to the control's plain integers without a mapping table. The
    // numbering on both sides must stay equal, so reordering one enum would silently change the
    // look.
    if (r->fontStyle_sync) text->settings.fontStyle = static_cast<int>(r->fontStyle);
    if (r->FontSize_sync) text->fontSize = r->FontSize;
    if (r->lineSpacing_sync) text->settings.lineSpacing = r->lineSpacing;
    if (r->RichText_sync) text->settings.supportRichText = r->RichText;
    if (r->Alignment_sync) text->alignment = static_cast<engine::TextAnchor>(r->Alignment);
    if (r->alignByGeometry_sync) text->settings.alignByGeometry = r->alignByGeometry;
    if (r->HorizontalOverflow_sync)
        text->settings.horizontalOverflow = static_cast<int>(r->HorizontalOverflow);
    if (r->VerticalOverflow_sync)
        text->settings.verticalOverflow = static_cast<int>(r->VerticalOverflow);
    // The size limits have no flags of their own and travel with BestFit. They are written even
    // when BestFit is being turned off.
    if (r->BestFit_sync) {
        text->bestFit = r->BestFit;
        text->settings.resizeTextMinSize = r->MinSize;
        text->settings.resizeTextMaxSize = r->MaxSize;
    }
    ApplyGraphicStyle(*text, *r);
    RebuildNames(list);
    // Effects have no _sync flags: each one follows its own enabled switch, so this step acts on
    // every pass that reaches it.
    ApplyEffects(*r);
}

void KELDUIStyleApply::ApplyImageStyles() {
    const auto& list = KELDUIStyle::Instance()->GetImageStyles();
    const auto* r = Picked(list);
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!r || !image) return;
    // Colour and raycast target are shared with text, so both kinds take them from the same step.
    ApplyGraphicStyle(*image, *r);
    if (r->sourceImage_sync) image->sprite = r->sourceImage;
    // The type flag carries the whole group of fill and mesh settings, including those the chosen
    // image type may not use. Syncing the type alone is therefore not possible from a record.
    if (r->type_sync) {
        image->type = static_cast<engine::ImageType>(r->type);
        image->fillMethod = static_cast<engine::FillMethod>(r->fillMethod);
        image->fillOrigin = r->fillOrigin;
        image->set_fillAmount(r->fillAmount);
        image->preserveAspect = r->PreserveAspect;
        image->settings.useSpriteMesh = r->UseSpriteMesh;
        image->settings.fillCenter = r->FillCenter;
    }
    RebuildNames(list);
    ApplyEffects(*r);
}

void KELDUIStyleApply::ApplyButtonStyles() {
    const auto& list = KELDUIStyle::Instance()->GetButtonStyles();
    const auto* r = Picked(list);
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!r || !button) return;
    // A button has no fields of its own to copy; its transition, animator and sound come from the
    // shared selectable step.
    ApplySelectable(*button, *r);
    RebuildNames(list);
}

void KELDUIStyleApply::ApplyToggleStyles() {
    const auto& list = KELDUIStyle::Instance()->GetToggleStyles();
    const auto* r = Picked(list);
    auto* toggle = gameObject().GetComponent<engine::Toggle>();
    if (!r || !toggle) return;
    ApplySelectable(*toggle, *r);
    // This flag is separate from transition_sync, which governs the state colours and sprites
    // applied just above.
    if (r->toggleTransition_sync) toggle->toggleTransition = static_cast<int>(r->toggleTransition);
    RebuildNames(list);
}

void KELDUIStyleApply::ApplySliderStyles() {
    const auto& list = KELDUIStyle::Instance()->GetSliderStyles();
    const auto* r = Picked(list);
    auto* slider = gameObject().GetComponent<engine::Slider>();
    if (!r || !slider) return;
    ApplySelectable(*slider, *r);
    // The direction is changed before the value is written, so the value setter already works with
    // the new direction.
    if (r->direction_sync) rectlayout::SetDirection(*slider, static_cast<int>(r->direction), true);
    // The value first, so it is held to the range the slider had until now.
    if (r->value_sync) slider->set_value(r->value);
    // The new limits take effect for the value on the following pass. For a slider at 0 to 1 and a
    // synced record with value 5 and maximum 10, the first pass stores 1 and then raises the
    // maximum; the next pass stores 5.
    if (r->MinValue_sync) slider->minValue = r->MinValue;
    if (r->MaxValue_sync) slider->maxValue = r->MaxValue;
    if (r->WholeNumbers_sync) slider->wholeNumbers = r->WholeNumbers;
    RebuildNames(list);
}

void KELDUIStyleApply::ApplyScrollBarStyles() {
    const auto& list = KELDUIStyle::Instance()->GetScrollBarStyles();
    const auto* r = Picked(list);
    auto* bar = gameObject().GetComponent<engine::Scrollbar>();
    if (!r || !bar) return;
    ApplySelectable(*bar, *r);
    if (r->direction_sync) rectlayout::SetDirection(*bar, static_cast<int>(r->direction), true);
    // The value goes through its setter before the new size and step count are written, so the
    // setter sees the old ones. Later passes repeat the write with the new ones in place.
    if (r->value_sync) bar->set_value(r->value);
    if (r->Size_sync) bar->size = r->Size;
    if (r->NoofSteps_sync) bar->numberOfSteps = r->NoofSteps;
    RebuildNames(list);
}

void KELDUIStyleApply::ApplyDropDownStyles() {
    const auto& list = KELDUIStyle::Instance()->GetDropDownStyles();
    const auto* r = Picked(list);
    auto* dropdown = gameObject().GetComponent<engine::Dropdown>();
    if (!r || !dropdown) return;
    ApplySelectable(*dropdown, *r);
    // The value before the options: it is held to the options the control had.
    if (r->Value_sync) dropdown->set_value(r->value);
    // The options have no flag, so they are replaced on every pass and any added elsewhere while
    // editing are lost. An empty optionsList leaves the control without options.
    dropdown->options.clear();
    dropdown->optionImages.clear();
    // Texts and images are two parallel lists matched by index. Both get an entry for each option,
    // even one without an image, or later images would move to the wrong text.
    for (const auto& option : r->optionsList) {
        dropdown->options.push_back(option.text);
        dropdown->optionImages.push_back(option.image);
    }
    // The shown value is refreshed only after both lists are complete, because it depends on the
    // new options and not on the ones just cleared.
    dropdown->RefreshShownValue();
    RebuildNames(list);
}

void KELDUIStyleApply::ApplyInputFieldStyles() {
    const auto& list = KELDUIStyle::Instance()->GetInputFieldStyles();
    const auto* r = Picked(list);
    auto* input = gameObject().GetComponent<engine::InputField>();
    if (!r || !input) return;
    auto& s = input->settings;
    // The text is set before the character limit and content type, so on the first pass the setter
    // still works under the old rules.
    if (r->Text_sync) input->set_text(r->Text);
    if (r->characterLimit_sync) input->characterLimit = r->characterLimit;
    if (r->contentType_sync) s.contentType = static_cast<int>(r->contentType);
    if (r->lineType_sync) s.lineType = static_cast<int>(r->lineType);
    if (r->inputType_sync) s.inputType = static_cast<int>(r->inputType);
    if (r->keyBoardType_sync) s.keyboardType = static_cast<int>(r->keyBoardType);
    if (r->CharacterValidation_sync)
        s.characterValidation = static_cast<int>(r->CharacterValidation);
    if (r->CaretBlinkRate_sync) s.caretBlinkRate = r->CaretBlinkRate;
    if (r->CaretWidth_sync) s.caretWidth = r->CaretWidth;
    if (r->CustomCaretColor_sync) s.customCaretColor = r->CustomCaretColor;
    if (r->CaretColor_sync) s.caretColor = r->CaretColor;
    if (r->SelectionColor_sync) s.selectionColor = r->SelectionColor;
    if (r->HideMobileInput_sync) s.shouldHideMobileInput = r->HideMobileInput;
    if (r->Readonly_sync) s.readOnly = r->Readonly;
    // An input field uses both audio sources: the selectable step manages Source1, and the step
    // after it manages Source2 for the end of editing.
    ApplySelectable(*input, *r);
    ApplyInputFieldSoundsEffects(*input, *r);
    RebuildNames(list);
}

// A scroll rect does not go through the selectable step, so it gets no state colours or animator
// here, and its sound comes from the record's onValueChange settings.
void KELDUIStyleApply::ApplyScrollRectStyles() {
    const auto& list = KELDUIStyle::Instance()->GetScrollRectFieldStyles();
    const auto* r = Picked(list);
    auto* scroll = gameObject().GetComponent<engine::ScrollRect>();
    if (!r || !scroll) return;
    auto& s = scroll->settings;
    if (r->Horizontal_sync) scroll->horizontal = r->Horizontal;
    if (r->Vertical_sync) scroll->vertical = r->Vertical;
    // Elasticity travels with the movement type, as the deceleration rate does with inertia and
    // the spacing with each scrollbar's visibility. These companions have no flags, so turning a
    // flag on also overwrites the companion value.
    if (r->movementType_sync) {
        s.movementType = static_cast<int>(r->movementType);
        s.elasticity = r->elasticity;
    }
    if (r->Inertia_sync) {
        s.inertia = r->Inertia;
        s.decelerationRate = r->DecelerationRate;
    }
    if (r->ScrollSensativity_sync) s.scrollSensitivity = r->ScrollSensativity;
    if (r->HorizontalScrollbarVisibility_sync) {
        s.horizontalScrollbarVisibility = static_cast<int>(r->HorizontalScrollbarVisibility);
        s.horizontalScrollbarSpacing = r->HorizontalScrollbarSpacing;
    }
    if (r->VerticalScrollbarVisibility_sync) {
        s.verticalScrollbarVisibility = static_cast<int>(r->VerticalScrollbarVisibility);
        s.verticalScrollbarSpacing = r->VerticalScrollbarSpacing;
    }
    ApplyScrollRectSoundsEffects(*scroll, *r);
    RebuildNames(list);
}

// ---- Shared steps

void KELDUIStyleApply::ApplyGraphicStyle(engine::Graphic& graphic,
                                         const KELDUIStyleComponentGraphic& record) {
    // The graphic is taken by its base class, which is why one step can serve both the text and
    // the image methods.
    if (record.color_sync) graphic.color = record.color;
    if (record.RayCastTarget_sync) graphic.raycastTarget = record.RayCastTarget;
}

void KELDUIStyleApply::ApplySelectable(engine::Selectable& control,
                                       const KELDUIStyleComponentSelectable& record) {
    // One flag governs the whole block: colours, sprites, triggers and even whether an Animator
    // may stay on the object. With the flag off, none of these are touched.
    if (record.transition_sync) {
        auto& s = control.transitionSettings;
        s.transition = static_cast<int>(record.transition);
        // A new colour block and sprite set; the control's selected colour and sprite stay.
        const KELDUIColorBlock& block = record.colorBlock;
        control.normalColor = block.normalColor;
        control.highlightedColor = block.highlightedColor;
        control.pressedColor = block.pressedColor;
        control.disabledColor = block.disabledColor;
        s.colorMultiplier = block.colorMultiplier;
        s.fadeDuration = block.fadeDuration;
        control.highlightedSprite = record.HighlitedSprite;
        control.pressedSprite = record.PressedSprite;
        control.disabledSprite = record.DisabledSprite;
        s.normalTrigger = record.NormalTrigger;
        s.highlightedTrigger = record.HighlitedTrigger;
        s.pressedTrigger = record.PressedTrigger;
        s.disabledTrigger = record.DisabledTrigger;
        // An Animator is kept only for the Animation transition. Any other mode removes the one
        // found on the object, even if it was added by hand for another purpose.
        if (record.transition == TransitionMode::Animation)
            ApplyAnimator(record.Animtor);
        else if (auto* animator = gameObject().GetComponent<engine::Animator>())
            runtime().DestroyImmediate(animator);
    }
    // This sits outside the transition flag, so the sound source is created, updated or removed
    // even when the transition is not synced.
    ApplySelectableSoundEffect(control, record.Sound);
}

// Reached only for the Animation transition, yet the record's own switch still decides: with
// enabled off, an existing Animator is removed. A newly added one is filled in the same pass,
// unlike a new audio source.
void KELDUIStyleApply::ApplyAnimator(const KELDUIStyleEffectAnimator& record) {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    if (record.enabled) {
        if (!animator) animator = gameObject().AddComponent<engine::Animator>();
        animator->set_enabled(true);
        animator->runtimeAnimatorController = record.controller;
        animator->avatar = record.avatar;
        animator->applyRootMotion = record.ApplyRootMotion;
        animator->updateMode = static_cast<int>(record.UpdateMode);
        animator->cullingMode = static_cast<int>(record.CullingMode);
    } else {
        engine::LogDebug("Destroying Animator");
        if (animator) runtime().DestroyImmediate(animator);
    }
}

// Brings one source in line with its record. The source is passed by reference because this step
// may replace the Source1 or Source2 member itself: enabled with a source copies the settings,
// enabled without one creates it, and disabled with one removes it. A null createdMessage means
// the creation is not logged.
void KELDUIStyleApply::ApplySound(engine::Ref<engine::AudioSource>& source,
                                  const KELDUISoundEffectAudioSource& r,
                                  const char* createdMessage) {
    if (r.enabled && source) {
        engine::AudioSource& s = *source;
        s.clip = r.Clip;
        s.outputAudioMixerGroup = r.Mixer;
        s.mute = r.Mute;
        s.bypassEffects = r.BypassEffects;
        s.bypassListenerEffects = r.BypassLinstenerEffects;
        s.bypassReverbZones = r.BypassReverbZones;
        s.playOnAwake = r.PlayOnAwake;
        s.loop = r.Loop;
        s.priority = r.Priority;
        s.volume = r.Volume;
        s.pitch = r.Pitch;
        s.panStereo = r.StereoPan;
        s.spatialBlend = r.SpatialBlend;
        s.reverbZoneMix = r.ReverbZoneMix;
    } else if (r.enabled) {
        // The record's values reach the new source on the next pass.
        if (createdMessage) engine::LogDebug(createdMessage);
        source = gameObject().AddComponent<engine::AudioSource>();
    } else if (source) {
        // The member is cleared after the removal so that it reads as empty, and a later pass with
        // the record enabled takes the creating branch again.
        runtime().DestroyImmediate(source.get());
        source = nullptr;
    }
}

void KELDUIStyleApply::ApplySelectableSoundEffect(engine::Selectable&,
                                                  const KELDUISoundEffectSelectable& sound) {
    // Source1 serves selectable controls here and scroll rects below. Type picks a single apply
    // method per pass, so the two uses do not compete for it.
    ApplySound(Source1, sound.eventSoundSource, "Source 1 Init");
}

void KELDUIStyleApply::ApplyInputFieldSoundsEffects(engine::InputField&,
                                                    const KELDUIStyleComponentInputField& record) {
    // A second source is needed because the selectable step already owns Source1 for the same
    // input field.
    ApplySound(Source2, record.onEndEdit, "Source 2 Init");
}

void KELDUIStyleApply::ApplyScrollRectSoundsEffects(engine::ScrollRect&,
                                                    const KELDUIStyleComponentScrollRect& record) {
    ApplySound(Source1, record.onValueChange, nullptr);
}

// Handles outline, shadow, soft shadow, gradient and shine by one pattern: an enabled record finds
// or adds the component and overwrites its settings, and a disabled record removes it. An effect
// added by hand is therefore destroyed on the next pass unless the record enables it.
void KELDUIStyleApply::ApplyEffects(const KELDUIStyleComponentGraphic& record) {
    engine::GameObject& o = gameObject();
    engine::Runtime& rt = runtime();

    auto* outline = o.GetComponent<uieffects::Outline>();
    if (record.OutlineEffect.enabled) {
        // The existing component is reused, so repeated passes do not stack up outlines.
        if (!outline) outline = o.AddComponent<uieffects::Outline>();
        outline->effectColor = record.OutlineEffect.EffectColor;
        outline->effectDistance = record.OutlineEffect.EffectDistance;
        outline->useGraphicAlpha = record.OutlineEffect.UseGraphicAlpha;
    } else if (outline) {
        rt.DestroyImmediate(outline);
    }

    // An outline is a kind of drop shadow: the shadow is the last one that is exactly a shadow.
    uieffects::Shadow* shadow = nullptr;
    // Asking for shadows also returns outlines, and typeid tells them apart by the object's real
    // type. Without the test, a record with the outline on and the shadow off could destroy the
    // outline set just above. For a shadow, an outline and a second shadow in that order, the loop
    // ends on the second shadow.
    for (auto* s : o.GetComponents<uieffects::Shadow>())
        if (typeid(*s) != typeid(uieffects::Outline)) shadow = s;
    if (record.ShadowEffect.enabled) {
        if (!shadow) shadow = o.AddComponent<uieffects::Shadow>();
        shadow->effectColor = record.ShadowEffect.EffectColor;
        shadow->effectDistance = record.ShadowEffect.EffectDistance;
        shadow->useGraphicAlpha = record.ShadowEffect.UseGraphicAlpha;
    } else if (shadow) {
        rt.DestroyImmediate(shadow);
    }

    // Looked up after the plain shadow has been settled, and kept as a separate component, so both
    // kinds of shadow can be on at once.
    auto* soft = Last<uieffects::SoftShadow>(o);
    const auto& sr = record.SoftShadow;
    if (sr.enabled) {
        if (!soft) soft = o.AddComponent<uieffects::SoftShadow>();
        // The component has a yes-or-no inset where the record has a type: InnerShadow gives true
        // and any other type gives false.
        soft->inset = sr.ShadowType == SoftShadowType::InnerShadow;
        soft->size = sr.Size;
        soft->spread = sr.spread;
        soft->offsetAngle = sr.offsetAngle;
        soft->offsetDistance = sr.offsetDistance;
        soft->color = sr.color;
        // Here too the record's enums are cast by number, so both sides must keep the same order
        // of values.
        soft->blendMode = static_cast<uieffects::ShadowBlendMode>(sr.blendMode);
        soft->useCasterAlpha = sr.useCasterAlpha;
        soft->ignoreCasterColor = sr.ignoreCasterColor;
        soft->colorBleedMode = static_cast<uieffects::ColorBleedMode>(sr.bleedMode);
    } else if (soft) {
        rt.DestroyImmediate(soft);
    }

    auto* gradient = o.GetComponent<uieffects::Gradient>();
    const auto& gr = record.GradientEffect;
    // The four colours and both offsets are copied whatever the direction is, so changing the
    // direction in the record needs no other edit.
    if (gr.enabled) {
        if (!gradient) gradient = o.AddComponent<uieffects::Gradient>();
        gradient->direction = static_cast<uieffects::GradientDirection>(gr.m_Direction);
        gradient->color1 = gr.m_Color1;
        gradient->color2 = gr.m_Color2;
        gradient->color3 = gr.m_Color3;
        gradient->color4 = gr.m_Color4;
        gradient->rotation = gr.m_Rotation;
        gradient->offset = gr.m_Offset;
        gradient->offset2 = gr.m_Offset2;
        gradient->gradientStyle = static_cast<uieffects::GradientStyle>(gr.m_GradientStyle);
        gradient->colorSpace = static_cast<uieffects::ColorSpaceSetting>(gr.m_ColorSpace);
        gradient->ignoreAspectRatio = gr.m_IgnoreAspectRatio;
    } else if (gradient) {
        rt.DestroyImmediate(gradient);
    }

    auto* shiny = o.GetComponent<uieffects::Shiny>();
    const auto& sh = record.ShinyEffect;
    if (sh.enabled) {
        if (!shiny) shiny = o.AddComponent<uieffects::Shiny>();
        // The factor is written on every edit pass, so the shine is put back to the record's
        // position each time. In play these writes stop and the component keeps the last values.
        shiny->effectFactor = sh.m_EffectFactor;
        shiny->width = sh.m_Width;
        shiny->rotation = sh.m_Rotation;
        shiny->softness = sh.m_Softness;
        shiny->brightness = sh.m_Brightness;
        shiny->gloss = sh.m_Gloss;
        shiny->effectArea = static_cast<uieffects::EffectArea>(sh.m_EffectArea);
        shiny->play = sh.m_Play;
        shiny->duration = sh.m_Duration;
        shiny->loop = sh.m_Loop;
        shiny->loopDelay = sh.m_LoopDelay;
        shiny->updateMode = static_cast<uieffects::UpdateMode>(sh.m_UpdateMode);
    } else if (shiny) {
        rt.DestroyImmediate(shiny);
    }
}

// ---- Sound wiring (before the first frame, in play)

void KELDUIStyleApply::PlayAudio(engine::AudioSource* source) {
    // The line is logged for each kind of control that plays a sound, not just buttons, and also
    // when the source is null and nothing plays.
    engine::LogDebug("You have clicked the button!");
    if (source) source->Play();
}

// Builds the callback that the Add methods register. It holds references instead of raw pointers
// and looks both objects up when the event fires, since the event may come after either is gone. A
// null component ends the call, and a null source is caught in PlayAudio.
std::function<void()> KELDUIStyleApply::Player(engine::AudioSource* source) {
    engine::Ref<KELDUIStyleApply> self(this);
    engine::Ref<engine::AudioSource> src(source);
    return [self, src] {
        if (KELDUIStyleApply* s = self.get()) s->PlayAudio(src.get());
    };
}

// Each call adds listeners without removing earlier ones, so a second call would play the sound
// twice per event. It must stay a one-time step.
void KELDUIStyleApply::AddComponentsSouds() {
    switch (Type) {
        case UIComponentType::Button:
            return AddButtonSounds();
        case UIComponentType::Toggle:
            return AddToggleSounds();
        case UIComponentType::Slider:
            return AddSliderSounds();
        case UIComponentType::ScrollBar:
            return AddScrollbarSounds();
        case UIComponentType::DropDown:
            return AddDropdownSounds();
        case UIComponentType::InputField:
            return AddInputFieldSounds();
        case UIComponentType::ScrollRect:
            return AddScrollRectSounds();
        // Rect transforms, texts and images have no sound wiring and end here.
        default:
            return;
    }
}

void KELDUIStyleApply::AddButtonSounds() {
    // The click event carries no value, so the callback is registered as it is. The other controls
    // wrap it in a lambda that drops the event's value.
    auto* c = gameObject().GetComponent<engine::Button>();
    if (c && Source1) c->onClick.AddListener(Player(Source1.get()));
}

// The new state is ignored, so the sound plays when the toggle goes on and also when it goes off.
void KELDUIStyleApply::AddToggleSounds() {
    auto* c = gameObject().GetComponent<engine::Toggle>();
    if (c && Source1)
        c->onValueChanged.AddListener([play = Player(Source1.get())](bool) { play(); });
}

// Play is called once per change event, so a single drag can trigger it many times.
void KELDUIStyleApply::AddSliderSounds() {
    auto* c = gameObject().GetComponent<engine::Slider>();
    if (c && Source1)
        c->onValueChanged.AddListener([play = Player(Source1.get())](float) { play(); });
}

// Works as the slider does: the callback is built once at registration and kept inside the lambda,
// and the new position is dropped.
void KELDUIStyleApply::AddScrollbarSounds() {
    auto* c = gameObject().GetComponent<engine::Scrollbar>();
    if (c && Source1)
        c->onValueChanged.AddListener([play = Player(Source1.get())](float) { play(); });
}

// The chosen index is dropped, so every option plays the same sound.
void KELDUIStyleApply::AddDropdownSounds() {
    auto* c = gameObject().GetComponent<engine::Dropdown>();
    if (c && Source1)
        c->onValueChanged.AddListener([play = Player(Source1.get())](int) { play(); });
}

void KELDUIStyleApply::AddInputFieldSounds() {
    auto* c = gameObject().GetComponent<engine::InputField>();
    // The control is tested once here because the two sources below are independent: either can be
    // missing and the other is still connected.
    if (!c) return;
    if (Source1)
        c->onValueChanged.AddListener(
            [play = Player(Source1.get())](const std::string&) { play(); });
    // Source2 plays when editing ends, while Source1 plays on each change of the text.
    if (Source2)
        c->onEndEdit.AddListener([play = Player(Source2.get())](const std::string&) { play(); });
}

// Uses Source1, the source that the scroll rect's style step manages, and drops the scroll
// position that the event passes.
void KELDUIStyleApply::AddScrollRectSounds() {
    auto* c = gameObject().GetComponent<engine::ScrollRect>();
    if (c && Source1)
        c->onValueChanged.AddListener([play = Player(Source1.get())](engine::Vec2) { play(); });
}

}  // namespace game
