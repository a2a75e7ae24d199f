// The style apply pass: what it writes to each kind of control and in which order, what it
// leaves alone, the audio sources it makes and sets, the effects it adds, sets and removes, and
// the sound wiring before the first frame in play.
#include <gtest/gtest.h>

#include "game/ui/style/KELDUIStyleApply.h"
#include "game/ui/style/database/KELDUIStyleEditorPass.h"
#include "kits/uieffects/Gradient.h"
#include "kits/uieffects/Outline.h"
#include "kits/uieffects/Shiny.h"
#include "kits/uieffects/SoftShadow.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace game;
using engine::Color;

// An editing session: the editor is open and not playing, with a style of our own as the
// current one.
struct Editing : uitest::Ui {
    std::shared_ptr<KELDUIStyle> style = std::make_shared<KELDUIStyle>();
    // Editor open and play off is the state in which the pass writes. The plain fixture starts in
    // play, so a test that builds on it instead gets no styling from the frames it runs.
    Editing() {
        rt.app().isEditor = true;
        rt.app().isPlaying = false;
        // The style is shared with the current one and not copied, so a test may push or change
        // records through `style` after this point and the next pass sees them.
        KELDUIStyle::SetInstance(style);
    }
    // Adds the control component first, then the apply component beside it, and sets Type by hand.
    // Kind and type must name the same sort of control, as nothing here checks that they match.
    // The index is left at its starting value, which the tests rely on being 0, the first record
    // of the list for that type.
    template <class Kind>
    std::pair<engine::GameObject*, KELDUIStyleApply*> Styled(const std::string& name,
                                                             UIComponentType type) {
        engine::GameObject* o = Control(name);
        o->AddComponent<Kind>();
        auto* apply = o->AddComponent<KELDUIStyleApply>();
        apply->Type = type;
        return {o, apply};
    }
};

TEST(StyleApply, InARunningGameThePassChangesNothing) {
    Editing e;
    // Undoes half of the fixture's setup. isEditor stays true, so it is play alone that holds the
    // pass back here.
    e.rt.app().isPlaying = true;
    KELDUIStyleComponentText record("Big");
    record.FontSize = 40;
    e.style->TextStyles.push_back(record);
    auto [o, apply] = e.Styled<engine::Text>("Label", UIComponentType::Text);
    e.Frames(3);
    // A matching record with size 40 sits at the selected index during all three frames, yet the
    // text keeps its starting size of 14 and the list of names is not filled either.
    EXPECT_EQ(o->GetComponent<engine::Text>()->fontSize, 14);
    EXPECT_TRUE(apply->selectedStyleNames.empty());
    e.rt.app().isPlaying = false;
    // ApplyUIStyle is not called in this test. One frame outside play is enough, because the
    // component runs the pass itself from its frame update, and the size goes from 14 to 40.
    e.Frames(1);
    EXPECT_EQ(o->GetComponent<engine::Text>()->fontSize, 40);
    EXPECT_EQ(apply->selectedStyleNames, std::vector<std::string>{"Big"});
}

TEST(StyleApply, AnEmptyListOrAnIndexOutsideItChangesNothingNotEvenTheNames) {
    Editing e;
    auto [o, apply] = e.Styled<engine::Text>("Label", UIComponentType::Text);
    // A marker that no record carries. If the pass refreshed the names before it checked the list
    // and the index, this entry would be gone.
    apply->selectedStyleNames = {"kept"};
    apply->ApplyUIStyle();
    EXPECT_EQ(apply->selectedStyleNames, std::vector<std::string>{"kept"});
    e.style->TextStyles.emplace_back("Only");
    // The list holds one record, so 0 is its one valid index and 1 is the first value outside it.
    // This is the boundary that a check written with "greater than" would let through.
    apply->selectedStyleIndex = 1;
    apply->ApplyUIStyle();
    EXPECT_EQ(apply->selectedStyleNames, std::vector<std::string>{"kept"});
    apply->selectedStyleIndex = 0;
    apply->ApplyUIStyle();
    EXPECT_EQ(apply->selectedStyleNames, std::vector<std::string>{"Only"});
}

TEST(StyleApply, TextWritesItsPropertiesAndBestFitSizesEvenWithoutBestFit) {
    Editing e;
    KELDUIStyleComponentText r("Body");
    r.FontSize = 30;
    r.fontStyle = FontStyle::Italic;
    r.Alignment = StyleTextAnchor::LowerRight;
    r.BestFit = false;
    r.MinSize = 12;
    r.MaxSize = 48;
    r.RayCastTarget = false;
    // With its flag off the 3 on the next line must not reach the control, which keeps its own
    // spacing of 1.
    r.lineSpacing_sync = false;
    r.lineSpacing = 3;
    e.style->TextStyles.push_back(r);
    auto [o, apply] = e.Styled<engine::Text>("Label", UIComponentType::Text);
    auto* text = o->GetComponent<engine::Text>();
    // Starts as true so that the false expected below has to be written by the pass and cannot be
    // the control's starting value.
    text->bestFit = true;
    apply->ApplyUIStyle();
    EXPECT_EQ(text->fontSize, 30);
    // The control's settings hold the font style as a plain number, and Italic arrives there as 2.
    // Reordering the record's enum would change what is written.
    EXPECT_EQ(text->settings.fontStyle, 2);
    EXPECT_EQ(text->alignment, engine::TextAnchor::LowerRight);
    EXPECT_FALSE(text->bestFit);
    // The two sizes are written although BestFit is false, so they are in place should best fit be
    // turned on later.
    EXPECT_EQ(text->settings.resizeTextMinSize, 12);
    EXPECT_EQ(text->settings.resizeTextMaxSize, 48);
    // The record in this test sets no colour, so this dark grey is the record's own default. A
    // property left alone in a record is still written with its default as long as its flag allows
    // it.
    EXPECT_EQ(text->color, (Color{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}));
    EXPECT_FALSE(text->raycastTarget);
    EXPECT_EQ(text->settings.lineSpacing, 1);  // its flag is off
}

TEST(StyleApply, ImageTakesItsTintFirstAndItsFillUnderOneFlag) {
    Editing e;
    KELDUIStyleComponentImage r("Gauge");
    r.type = StyleImageType::Filled;
    r.fillMethod = StyleFillMethod::Horizontal;
    r.fillAmount = 0.25f;
    r.PreserveAspect = true;
    r.color = {0.5f, 0.5f, 0.5f, 1};
    e.style->ImageStyles.push_back(r);
    // push_back copied the first record, so changing r now makes a second one with the same fill
    // and tint that differs in its name and its type flag.
    r.stylename = "Still";
    r.type_sync = false;
    e.style->ImageStyles.push_back(r);
    auto [o, apply] = e.Styled<engine::Image>("Bar", UIComponentType::Image);
    auto* image = o->GetComponent<engine::Image>();
    // The record with the flag off goes first, while the image is still Simple. After the other
    // record the image would already be Filled, and a skipped write could not be told from a
    // repeated one.
    apply->selectedStyleIndex = 1;
    apply->ApplyUIStyle();
    EXPECT_EQ(image->type, engine::ImageType::Simple);
    // The tint arrives although the type flag is off, so the colour does not depend on that flag.
    EXPECT_EQ(image->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    apply->selectedStyleIndex = 0;
    apply->ApplyUIStyle();
    EXPECT_EQ(image->type, engine::ImageType::Filled);
    EXPECT_EQ(image->fillMethod, engine::FillMethod::Horizontal);
    EXPECT_EQ(image->fillAmount(), 0.25f);
    EXPECT_TRUE(image->preserveAspect);
    // The list takes the names of both records in their stored order, not just the selected one,
    // so a position in it matches selectedStyleIndex.
    EXPECT_EQ(apply->selectedStyleNames, (std::vector<std::string>{"Gauge", "Still"}));
}

TEST(StyleApply, SelectablesTakeTheirStatesButKeepTheirSelectedColourAndSprite) {
    Editing e;
    KELDUIStyleComponentButton r("Primary");
    r.colorBlock.normalColor = {1, 0, 0, 1};
    // The record does carry a selected colour. It is green here so that it would show if the pass
    // copied the whole colour block.
    r.colorBlock.selectedColor = {0, 1, 0, 1};
    r.colorBlock.fadeDuration = 0.3f;
    r.PressedSprite = e.rt.resources().MakeSprite("pressed", 4, 4);
    r.PressedTrigger = "Push";
    e.style->ButtonStyles.push_back(r);
    auto [o, apply] = e.Styled<engine::Button>("Play", UIComponentType::Button);
    auto* b = o->GetComponent<engine::Button>();
    // This colour differs from the record's green. The pass fills the other states from the record
    // but must leave the selected colour and sprite as they were set on the control.
    b->transitionSettings.selectedColor = {0.1f, 0.2f, 0.3f, 1};
    auto selected = e.rt.resources().MakeSprite("selected", 4, 4);
    b->transitionSettings.selectedSprite = selected;
    apply->ApplyUIStyle();
    EXPECT_EQ(b->normalColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(b->transitionSettings.selectedColor, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(b->transitionSettings.selectedSprite, selected);
    EXPECT_EQ(b->pressedSprite->name, "pressed");
    EXPECT_EQ(b->transitionSettings.pressedTrigger, "Push");
    EXPECT_FLOAT_EQ(b->transitionSettings.fadeDuration, 0.3f);
}

TEST(StyleApply, WithoutTheTransitionFlagOnlyTheSoundStepRuns) {
    Editing e;
    KELDUIStyleComponentButton r("Loud");
    r.transition_sync = false;
    r.transition = TransitionMode::Animation;
    r.colorBlock.normalColor = {1, 0, 0, 1};
    // The sound sits outside the transition flag, so the source must still be made while the mode
    // and colours of this record are skipped.
    r.Sound.eventSoundSource.enabled = true;
    e.style->ButtonStyles.push_back(r);
    auto [o, apply] = e.Styled<engine::Button>("Play", UIComponentType::Button);
    auto* animator = o->AddComponent<engine::Animator>();
    apply->ApplyUIStyle();
    auto* b = o->GetComponent<engine::Button>();
    EXPECT_EQ(b->normalColor, Color::White());
    // This is the mode the button started with. The record asks for Animation, which was not
    // written.
    EXPECT_EQ(b->transitionSettings.transition, 1);
    EXPECT_EQ(o->GetComponent<engine::Animator>(), animator);
    EXPECT_TRUE(apply->Source1);
}

TEST(StyleApply, TheAnimatorFollowsTheTransitionMode) {
    Editing e;
    KELDUIStyleComponentButton animated("Animated");
    animated.transition = TransitionMode::Animation;
    animated.Animtor.controller = "ButtonPulse";
    animated.Animtor.UpdateMode = AnimatorUpdateMode::UnscaledTime;
    e.style->ButtonStyles.push_back(animated);
    KELDUIStyleComponentButton tinted("Tinted");
    // The mode is left unset, so this record relies on colour tint being a record's default
    // transition.
    e.style->ButtonStyles.push_back(tinted);
    KELDUIStyleComponentButton off("Off");
    off.transition = TransitionMode::Animation;
    // Covers the second reason for having no animator: the mode asks for one, but the animator
    // record is switched off.
    off.Animtor.enabled = false;
    e.style->ButtonStyles.push_back(off);
    auto [o, apply] = e.Styled<engine::Button>("Play", UIComponentType::Button);

    apply->ApplyUIStyle();
    // There was no animator before the pass, so this one was added by it, and its controller and
    // update mode were set in the same pass. Sound sources differ: they are made on one pass and
    // set on the next.
    auto* a = o->GetComponent<engine::Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->runtimeAnimatorController, "ButtonPulse");
    EXPECT_EQ(a->updateMode, 2);
    apply->selectedStyleIndex = 1;  // colour tint: the animator goes at once
    apply->ApplyUIStyle();
    EXPECT_EQ(o->GetComponent<engine::Animator>(), nullptr);
    // The previous pass removed the animator. One is put back by hand, since otherwise finding
    // none after the third record would prove nothing.
    o->AddComponent<engine::Animator>();
    apply->selectedStyleIndex = 2;
    apply->ApplyUIStyle();
    EXPECT_EQ(o->GetComponent<engine::Animator>(), nullptr);
    EXPECT_TRUE(e.log->Contains("Destroying Animator"));
}

TEST(StyleApply, ASliderTakesItsValueBeforeItsRange) {
    Editing e;
    KELDUIStyleComponentSlider r("Volume");
    // 5 fits the record's range of 0 to 10 but not the range the slider starts with. The value is
    // written first and is held to 1, and then the maximum becomes 10 without raising the value
    // again.
    r.value = 5;
    r.MinValue = 0;
    r.MaxValue = 10;
    r.WholeNumbers = true;
    r.direction = SliderDirection::RightToLeft;
    e.style->SliderStyles.push_back(r);
    auto [o, apply] = e.Styled<engine::Slider>("Volume", UIComponentType::Slider);
    auto* handle = e.Control("Handle", o);
    handle->GetComponent<engine::RectTransform>()->anchorMin = {0, 0};
    // The handle covers the left fifth of the slider. Mirroring swaps and inverts the two anchors:
    // the new minimum is 1 - 0.2 = 0.8 and the new maximum is 1 - 0 = 1, so the width of 0.2 is
    // kept.
    handle->GetComponent<engine::RectTransform>()->anchorMax = {0.2f, 1};
    apply->ApplyUIStyle();
    auto* s = o->GetComponent<engine::Slider>();
    EXPECT_EQ(s->value(), 1);  // held to the range it had
    EXPECT_EQ(s->maxValue, 10);
    EXPECT_TRUE(s->wholeNumbers);
    // RightToLeft is stored on the slider as 1.
    EXPECT_EQ(s->direction, 1);
    // The children mirror with the direction: the handle's anchors now run from the right.
    EXPECT_FLOAT_EQ(handle->GetComponent<engine::RectTransform>()->anchorMin.x, 0.8f);
    EXPECT_FLOAT_EQ(handle->GetComponent<engine::RectTransform>()->anchorMax.x, 1.0f);
}

TEST(StyleApply, ADropDownTakesItsValueBeforeItsOptionsAndAlwaysGetsThemReplaced) {
    Editing e;
    KELDUIStyleComponentDropDown r("Quality");
    // Index 2 is valid for the record's three options but not for the two that the control holds
    // when the value is written, so it is held to 1, the last of those two.
    r.value = 2;
    auto icon = e.rt.resources().MakeSprite("icon", 4, 4);
    r.optionsList = {{"Low", nullptr}, {"Mid", icon}, {"High", nullptr}};
    e.style->DropDownStyles.push_back(r);
    r.stylename = "Unsynced";
    // Turns off the value's flag only. The options have no part in it, which is why the list is
    // still replaced by "Only" below.
    r.Value_sync = false;
    r.optionsList = {{"Only", nullptr}};
    e.style->DropDownStyles.push_back(r);
    auto [o, apply] = e.Styled<engine::Dropdown>("Quality", UIComponentType::DropDown);
    auto* d = o->GetComponent<engine::Dropdown>();
    d->options = {"one", "two"};
    apply->ApplyUIStyle();
    EXPECT_EQ(d->value(), 1);  // held to the two options it had
    EXPECT_EQ(d->options, (std::vector<std::string>{"Low", "Mid", "High"}));
    // Images lie in a list parallel to the texts, so the icon given with "Mid" must come out at
    // position 1.
    EXPECT_EQ(d->optionImages[1], icon);
    apply->selectedStyleIndex = 1;
    apply->ApplyUIStyle();
    EXPECT_EQ(d->options, std::vector<std::string>{"Only"});
    // The value was not written this time, and replacing the list does not move it either, so it
    // is still the 1 from the first pass.
    EXPECT_EQ(d->value(), 1);
}

TEST(StyleApply, AnInputFieldTakesItsOwnPropertiesBeforeItsColoursAndStates) {
    Editing e;
    KELDUIStyleComponentInputField r("Name");
    r.Text = "Driver";
    r.characterLimit = 12;
    r.contentType = InputContentType::Name;
    r.Readonly = true;
    r.colorBlock.normalColor = {0, 0, 1, 1};
    // Only the end-of-edit sound is enabled. That one belongs to Source2, so the pass must make
    // Source2 and leave Source1 empty.
    r.onEndEdit.enabled = true;
    e.style->InputFieldStyles.push_back(r);
    auto [o, apply] = e.Styled<engine::InputField>("Name", UIComponentType::InputField);
    auto* f = o->GetComponent<engine::InputField>();
    Color colourWhenTextArrived{};
    // Writing the text raises this event in the middle of the pass, which lets the listener note
    // the colour at that moment. The end result alone could not show the order of the steps.
    f->onValueChanged.AddListener(
        [&](const std::string&) { colourWhenTextArrived = f->normalColor; });
    apply->ApplyUIStyle();
    // Still white, not the record's blue, so the text was written before the colours. Listeners on
    // the field see it half styled.
    EXPECT_EQ(colourWhenTextArrived, Color::White());
    EXPECT_EQ(f->normalColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(f->text(), "Driver");
    EXPECT_EQ(f->characterLimit, 12);
    // The settings hold the content type as a number, and Name arrives as 5.
    EXPECT_EQ(f->settings.contentType, 5);
    EXPECT_TRUE(f->settings.readOnly);
    EXPECT_FALSE(apply->Source1);
    EXPECT_TRUE(apply->Source2);
    EXPECT_TRUE(e.log->Contains("Source 2 Init"));
}

TEST(StyleApply, ASoundSourceIsMadeOnOnePassSetOnTheNextAndRemovedWhenNotWanted) {
    Editing e;
    KELDUIStyleComponentButton r("Click");
    // This refers to the local record, so it has to be filled in before push_back copies r. Later
    // changes must go through the style's own list, as further down.
    auto& sound = r.Sound.eventSoundSource;
    sound.enabled = true;
    sound.Clip = e.rt.resources().MakeAudioClip("click", 0.1f);
    sound.Volume = 0.5f;
    sound.Priority = 64;
    e.style->ButtonStyles.push_back(r);
    auto [o, apply] = e.Styled<engine::Button>("Play", UIComponentType::Button);
    apply->ApplyUIStyle();
    ASSERT_TRUE(apply->Source1);
    EXPECT_TRUE(e.log->Contains("Source 1 Init"));
    EXPECT_EQ(apply->Source1->clip, nullptr);  // not yet
    // The second pass finds the source that the first one made and now copies clip, volume and
    // priority to it. Code that applies a style once must reckon with a source that has no clip
    // yet.
    apply->ApplyUIStyle();
    EXPECT_EQ(apply->Source1->clip->name, "click");
    EXPECT_EQ(apply->Source1->volume, 0.5f);
    EXPECT_EQ(apply->Source1->priority, 64);
    // The record does not set this, and its default is false. A control's sound should wait for
    // the control's event.
    EXPECT_FALSE(apply->Source1->playOnAwake);

    e.style->ButtonStyles[0].Sound.eventSoundSource.enabled = false;
    // Switching the sound off takes away the component and empties Source1 in the same pass, so no
    // pointer to a removed source stays behind.
    apply->ApplyUIStyle();
    EXPECT_FALSE(apply->Source1);
    EXPECT_EQ(o->GetComponent<engine::AudioSource>(), nullptr);
    e.style->ButtonStyles[0].Sound.eventSoundSource.enabled = true;
    apply->ApplyUIStyle();
    ASSERT_TRUE(apply->Source1);
    // The new source starts without a clip, so nothing was carried over from the removed one and
    // the two passes are needed again.
    EXPECT_EQ(apply->Source1->clip, nullptr);
    apply->ApplyUIStyle();
    EXPECT_EQ(apply->Source1->clip->name, "click");
}

TEST(StyleApply, TheSecondOfTwoDropShadowsBesideAnOutlineIsTheOneSet) {
    Editing e;
    KELDUIStyleComponentText r("Shadowed");
    r.ShadowEffect.enabled = true;
    r.ShadowEffect.EffectColor = {1, 0, 0, 1};
    r.OutlineEffect.enabled = true;
    r.OutlineEffect.EffectDistance = {3, -3};
    e.style->TextStyles.push_back(r);
    auto [o, apply] = e.Styled<engine::Text>("Label", UIComponentType::Text);
    // The order of these three matters. An Outline is also found when asking for Shadow
    // components, so the object appears to hold three shadows: first, outline, second. The pass
    // must not take the outline for a drop shadow, and of the two real ones it sets the later.
    auto* first = o->AddComponent<uieffects::Shadow>();
    auto* outline = o->AddComponent<uieffects::Outline>();
    auto* second = o->AddComponent<uieffects::Shadow>();
    apply->ApplyUIStyle();
    EXPECT_EQ(second->effectColor, (Color{1, 0, 0, 1}));
    // The first shadow keeps its half-transparent black, so the red went to one component and not
    // to each one that counts as a shadow.
    EXPECT_EQ(first->effectColor, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(outline->effectDistance, (engine::Vec2{3, -3}));
    EXPECT_EQ(outline->effectColor, (Color{0, 0, 0, 0.5f}));

    e.style->TextStyles[0].ShadowEffect.enabled = false;
    // Removal picks the same component that was set before. Taking the first match instead would
    // delete the wrong shadow and leave the red one on the control.
    apply->ApplyUIStyle();
    auto shadows = o->GetComponents<uieffects::Shadow>();
    ASSERT_EQ(shadows.size(), 2u);  // the first shadow and the outline
    EXPECT_EQ(shadows[0], first);
    EXPECT_EQ(shadows[1], outline);
}

TEST(StyleApply, EffectsAreAddedSetAndRemovedAsTheirRecordsSay) {
    Editing e;
    KELDUIStyleComponentImage r("Fancy");
    r.SoftShadow.enabled = true;
    // The component knows the kind of shadow only as a flag, so InnerShadow has to arrive as inset
    // being true.
    r.SoftShadow.ShadowType = SoftShadowType::InnerShadow;
    r.SoftShadow.Size = 12;
    r.GradientEffect.enabled = true;
    r.GradientEffect.m_Color2 = {0, 0, 1, 1};
    r.ShinyEffect.enabled = true;
    r.ShinyEffect.m_Duration = 4;
    e.style->ImageStyles.push_back(r);
    auto [o, apply] = e.Styled<engine::Image>("Card", UIComponentType::Image);
    apply->ApplyUIStyle();
    auto* soft = o->GetComponent<uieffects::SoftShadow>();
    ASSERT_NE(soft, nullptr);
    EXPECT_TRUE(soft->inset);
    EXPECT_EQ(soft->size, 12);
    ASSERT_NE(o->GetComponent<uieffects::Gradient>(), nullptr);
    EXPECT_EQ(o->GetComponent<uieffects::Gradient>()->color2, (Color{0, 0, 1, 1}));
    ASSERT_NE(o->GetComponent<uieffects::Shiny>(), nullptr);
    EXPECT_EQ(o->GetComponent<uieffects::Shiny>()->duration, 4);
    // The outline's record was left off, and the pass does not add a component for it.
    EXPECT_EQ(o->GetComponent<uieffects::Outline>(), nullptr);

    // A fresh record has its effects switched off, so swapping it in at the same index makes one
    // pass remove all three components.
    e.style->ImageStyles[0] = KELDUIStyleComponentImage("Plain");
    apply->ApplyUIStyle();
    EXPECT_EQ(o->GetComponent<uieffects::SoftShadow>(), nullptr);
    EXPECT_EQ(o->GetComponent<uieffects::Gradient>(), nullptr);
    EXPECT_EQ(o->GetComponent<uieffects::Shiny>(), nullptr);
}

TEST(StyleApply, ARectangleKeepsItsAnchorsAndTurnsInWorldSpace) {
    Editing e;
    KELDUIStyleComponentRectTransform r("Wide");
    r.size_sync = true;
    r.size = {300, 50};
    r.localRotation_sync = true;
    r.localRotation = {0, 0, 90};
    r.localPosition_sync = true;
    r.localPosition = {20, 10, 0};
    e.style->RectTransformStyles.push_back(r);
    engine::GameObject* parent = e.Control("Parent");
    // The parent's 400 width and 45 degree turn are chosen so that size and sizeDelta differ, and
    // so do world and local rotation. With an unturned parent the last two checks would expect the
    // same angle.
    parent->GetComponent<engine::RectTransform>()->sizeDelta = {400, 200};
    parent->transform().set_localEulerAngles({0, 0, 45});
    engine::GameObject* o = e.Control("Bar", parent);
    auto* rect = o->GetComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0.5f};
    rect->anchorMax = {1, 0.5f};  // stretched across its parent's width
    // The fixture's helper is not used because there is no further control component to add: the
    // rectangle is already on the object.
    auto* apply = o->AddComponent<KELDUIStyleApply>();
    apply->Type = UIComponentType::RectTransform;
    apply->ApplyUIStyle();
    // sizeDelta is the size less the span between the anchors. Across, the anchors span the
    // parent's 400, giving 300 - 400 = -100. Upwards they meet at 0.5, so the span is 0 and the
    // delta is the full 50.
    EXPECT_EQ(rect->sizeDelta, (engine::Vec2{300 - 400, 50}));
    EXPECT_EQ(rect->ScreenRect().width, 300);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{20, 10}));
    EXPECT_NEAR(o->transform().eulerAngles().z, 90, 1e-3);  // world, not local
    // The record's field is called localRotation, but its 90 degrees are the world angle. The
    // parent gives 45 of them, leaving 45 for the control itself.
    EXPECT_NEAR(o->transform().localEulerAngles().z, 45, 1e-3);
}

TEST(StyleApply, InPlayTheControlsEventPlaysTheSourceThatWasSetBeforeTheFirstFrame) {
    uitest::Ui ui;
    auto clip = ui.rt.resources().MakeAudioClip("click", 0.1f);
    engine::GameObject* withSound = ui.Control("WithSound");
    auto* b1 = withSound->AddComponent<engine::Button>();
    auto* a1 = withSound->AddComponent<KELDUIStyleApply>();
    a1->Type = UIComponentType::Button;
    auto* s1 = withSound->AddComponent<engine::AudioSource>();
    s1->clip = clip;
    // Without this the source could play on its own at the start, and the count of 1 below would
    // no longer stand for the press.
    s1->playOnAwake = false;
    // Set by hand because the game is in play here, where the pass makes no sources. In an edited
    // scene the pass would have made it beforehand.
    a1->Source1 = s1;
    engine::GameObject* late = ui.Control("Late");
    auto* b2 = late->AddComponent<engine::Button>();
    auto* a2 = late->AddComponent<KELDUIStyleApply>();
    a2->Type = UIComponentType::Button;
    ui.Frames(1);
    auto* s2 = late->AddComponent<engine::AudioSource>();
    s2->clip = clip;
    a2->Source1 = s2;  // too late: the wiring was before the first frame
    // This source keeps its starting playOnAwake and may already have played, so the test compares
    // with the count before the press and not with 0.
    const unsigned before = s2->playCount();
    b1->Press();
    b2->Press();
    EXPECT_EQ(s1->playCount(), 1u);
    EXPECT_EQ(s2->playCount(), before);
    // The message comes from the wired listener. Two presses give one line, so the late control
    // has no listener at all, not merely a silent one.
    EXPECT_EQ(ui.log->Count("You have clicked the button!"), 1u);
}

TEST(StyleApply, InputFieldsPlayOnEveryEditAndOnTheEndOfEditing) {
    uitest::Ui ui;
    auto clip = ui.rt.resources().MakeAudioClip("key", 0.1f);
    engine::GameObject* o = ui.Control("Name");
    auto* f = o->AddComponent<engine::InputField>();
    auto* apply = o->AddComponent<KELDUIStyleApply>();
    apply->Type = UIComponentType::InputField;
    auto* typing = o->AddComponent<engine::AudioSource>();
    auto* done = o->AddComponent<engine::AudioSource>();
    typing->clip = done->clip = clip;
    apply->Source1 = typing;
    apply->Source2 = done;
    ui.Frames(1);
    // Neither source had playOnAwake turned off, so the counts are taken after the wiring frame
    // and the test looks at the increase.
    const unsigned t0 = typing->playCount(), d0 = done->playCount();
    // One call enters the whole text and ends the editing. The typing sound therefore plays once
    // for the three letters, and the closing sound once.
    f->Type("Ana");
    EXPECT_EQ(typing->playCount(), t0 + 1);
    EXPECT_EQ(done->playCount(), d0 + 1);
}

}  // namespace

namespace {

// The editor's apply pass on a built scene: every styled control, active or not, takes the
// current style, twice so new sound sources are also set, and the report names each change.
TEST(StyleEditorPass, AppliesToEveryStyledControlAndReportsWhatChanged) {
    uitest::Ui ui;
    auto style = std::make_shared<game::KELDUIStyle>();
    game::KELDUIStyleComponentText big("Big");
    big.FontSize = 40;
    style->TextStyles.push_back(big);
    game::KELDUIStyleComponentButton loud("Loud");
    loud.Sound.eventSoundSource.enabled = true;
    loud.Sound.eventSoundSource.Clip = ui.rt.resources().MakeAudioClip("click", 0.1f);
    style->ButtonStyles.push_back(loud);
    game::KELDUIStyle::SetInstance(style);
    auto* hidden = ui.Control("Hidden");
    // Frames alone would not be a fair test of this object. It is inactive so that the pass has to
    // look through the whole scene and not just the active part.
    hidden->SetActive(false);
    hidden->AddComponent<engine::Text>();
    hidden->AddComponent<game::KELDUIStyleApply>()->Type = game::UIComponentType::Text;
    auto* button = ui.Control("Go");
    button->AddComponent<engine::Button>();
    button->AddComponent<game::KELDUIStyleApply>()->Type = game::UIComponentType::Button;

    const auto before = game::KELDUIStyleEditorPass::Take(ui.rt);
    // The fixture is in play, where styling is held back, so this call has to leave play for its
    // work and restore the flag afterwards.
    game::KELDUIStyleEditorPass::Apply(ui.rt);
    const auto after = game::KELDUIStyleEditorPass::Take(ui.rt);
    EXPECT_TRUE(ui.rt.app().isPlaying);  // the application's state is put back
    const auto lines = game::KELDUIStyleEditorPass::Changes(before, after);
    auto has = [&](const std::string& text) {
        // Compares whole lines, so the wording and punctuation of the report are fixed by this
        // test and not just its content.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l == text; });
    };
    EXPECT_TRUE(has("Canvas/Hidden [Text \"Big\"]: fontSize: 14 -> 40"));
    // The clip is already named in this line. A single pass would have reported a new source
    // without one, so this also proves the second pass.
    EXPECT_TRUE(
        has("Canvas/Go [Button \"Loud\"]: Source1: none -> clip click, group none, "
            "volume 1, playOnAwake false"));
    // Comparing a snapshot with itself gives no lines, so the report holds differences only and
    // stays empty for a scene that already matches its style.
    EXPECT_TRUE(game::KELDUIStyleEditorPass::Changes(after, after).empty());
}

}  // namespace
