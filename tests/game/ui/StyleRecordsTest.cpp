// Fresh style records, as the authoring tool makes them: kinds, names, sync flags, colours and
// the defaults of every effect, sound and option record.
#include <gtest/gtest.h>

#include "game/ui/style/records/KELDUIStyle.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace game;
using engine::Color;

// Builds style records through their constructors and compares the fields with the expected
// starting values, so a changed default fails in the test for its record. Records live on the
// stack without a runtime, except in the last test, which creates a uitest::Ui before it calls
// LoadFiles and then looks in that runtime's log. A record may start differently with and without
// a name, so several tests build both forms. The tests share no state and can run in any order.
TEST(StyleRecords, EveryKindSetsItsTypeAndKeepsTheNameItWasGiven) {
    EXPECT_EQ(KELDUIStyleComponentRectTransform("A").Type, UIComponentType::RectTransform);
    EXPECT_EQ(KELDUIStyleComponentText("A").Type, UIComponentType::Text);
    EXPECT_EQ(KELDUIStyleComponentImage("A").Type, UIComponentType::Image);
    EXPECT_EQ(KELDUIStyleComponentButton("A").Type, UIComponentType::Button);
    EXPECT_EQ(KELDUIStyleComponentToggle("A").Type, UIComponentType::Toggle);
    EXPECT_EQ(KELDUIStyleComponentSlider("A").Type, UIComponentType::Slider);
    EXPECT_EQ(KELDUIStyleComponentScrollBar("A").Type, UIComponentType::ScrollBar);
    EXPECT_EQ(KELDUIStyleComponentDropDown("A").Type, UIComponentType::DropDown);
    EXPECT_EQ(KELDUIStyleComponentInputField("A").Type, UIComponentType::InputField);
    EXPECT_EQ(KELDUIStyleComponentScrollRect("A").Type, UIComponentType::ScrollRect);
    EXPECT_EQ(KELDUIStyleComponentButton("Primary").stylename, "Primary");
    // Without an argument the record still gets a name, so a list of styles has text to show for
    // it.
    EXPECT_EQ(KELDUIStyleComponentText().stylename, "New Style");
    EXPECT_TRUE(KELDUIStyleComponentText().foldout);
    EXPECT_EQ(ToString(UIComponentType::ScrollRect), "ScrollRect");
    // A value outside the named kinds must give an empty text, not a crash or a neighbour's name.
    EXPECT_EQ(ToString(static_cast<UIComponentType>(10)), "");
}

TEST(StyleRecords, ARectangleChangesNothingUntilTicked) {
    KELDUIStyleComponentRectTransform r("Place");
    // One expression covers the five flags: a single flag that starts true makes the whole OR
    // true. The failure message doesn't say which one it was.
    EXPECT_FALSE(r.localPosition_sync || r.size_sync || r.pivot_sync || r.localRotation_sync ||
                 r.localScale_sync);
    // The extra parentheses keep the comma inside the braces from being read as a separator
    // between macro arguments.
    EXPECT_EQ(r.size, (engine::Vec2{160, 40}));
    EXPECT_EQ(r.pivot, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(r.localScale, (engine::Vec3{1, 1, 1}));
}

TEST(StyleRecords, TextSyncsEverythingAndItsColourDependsOnTheConstructor) {
    KELDUIStyleComponentText named("Body");
    // The divisor has to be a float: 50 / 255.0f is about 0.196, while 50 / 255 in integers would
    // be 0 and the expected colour would be black.
    EXPECT_EQ(named.color, (Color{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}));
    EXPECT_EQ(KELDUIStyleComponentText().color, (Color{1, 1, 1, 1}));
    // The flags are copied into a list of bool, so a failure tells that one of them was off but
    // not which. A new sync flag on the text record has to be added here by hand to be covered.
    for (bool flag :
         {named.color_sync, named.RayCastTarget_sync, named.material_sync, named.font_sync,
          named.fontStyle_sync, named.FontSize_sync, named.lineSpacing_sync, named.RichText_sync,
          named.Alignment_sync, named.alignByGeometry_sync, named.HorizontalOverflow_sync,
          named.VerticalOverflow_sync, named.BestFit_sync})
        EXPECT_TRUE(flag);
    EXPECT_EQ(named.FontSize, 14);
    EXPECT_EQ(named.Alignment, StyleTextAnchor::UpperLeft);
    // The range starts as the single size 1 to 1, below the FontSize of 14. A style that turns
    // BestFit on has to widen it as well.
    EXPECT_EQ(named.MinSize, 1);
    EXPECT_EQ(named.MaxSize, 1);
    EXPECT_FALSE(named.BestFit);
}

TEST(StyleRecords, AnImageIsWhiteOnlyWhenNamed) {
    EXPECT_EQ(KELDUIStyleComponentImage("Panel").color, (Color{1, 1, 1, 1}));
    // Without a name the colour stays at four zeros, alpha included, so it is fully transparent.
    // Text behaves differently: its unnamed form is opaque white and its named form dark grey.
    KELDUIStyleComponentImage plain;
    EXPECT_EQ(plain.color, (Color{0, 0, 0, 0}));
    EXPECT_EQ(plain.fillMethod, StyleFillMethod::Radial360);
    EXPECT_TRUE(plain.FillCenter);
    EXPECT_TRUE(plain.clockWise);
    EXPECT_EQ(plain.fillAmount, 1);
}

TEST(StyleRecords, SelectablesTintTheirStatesAndTheirSoundIsNotPlayedOnAwake) {
    KELDUIStyleComponentButton b("Primary");
    EXPECT_EQ(b.transition, TransitionMode::ColorTint);
    EXPECT_TRUE(b.transition_sync);
    EXPECT_EQ(b.colorBlock.normalColor, (Color{1, 1, 1, 1}));
    EXPECT_EQ(b.colorBlock.pressedColor, (Color{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1}));
    // Unlike the other states checked here, the selected colour starts at four zeros, so its alpha
    // is 0 too.
    EXPECT_EQ(b.colorBlock.selectedColor, (Color{0, 0, 0, 0}));
    // Disabled has the same grey as pressed, about 0.784 in each channel, and differs only in its
    // alpha of 128 / 255, about 0.502.
    EXPECT_EQ(b.colorBlock.disabledColor,
              (Color{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f}));
    EXPECT_EQ(b.colorBlock.colorMultiplier, 1);
    // Fractions such as 0.1 have no exact binary form, so they are compared with a small
    // tolerance; whole numbers such as the multiplier 1 are compared exactly.
    EXPECT_FLOAT_EQ(b.colorBlock.fadeDuration, 0.1f);
    // Trigger names are strings compared letter for letter, so any respelling of a default in the
    // record must be matched here.
    EXPECT_EQ(b.HighlitedTrigger, "Highlited");
    EXPECT_EQ(b.NormalTrigger, "Normal");
    EXPECT_TRUE(b.Animtor.enabled);
    // Two separate switches: the sound is disabled, and even once a style enables it, it still
    // isn't marked to play on awake.
    EXPECT_FALSE(b.Sound.eventSoundSource.enabled);
    EXPECT_FALSE(b.Sound.eventSoundSource.PlayOnAwake);
    EXPECT_EQ(KELDUIStyleComponentToggle("T").toggleTransition, ToggleTransition::Fade);
    KELDUIStyleComponentSlider s("S");
    EXPECT_EQ(s.MaxValue, 1);
    EXPECT_EQ(s.direction, SliderDirection::LeftToRight);
    KELDUIStyleComponentScrollBar bar("B");
    EXPECT_FLOAT_EQ(bar.Size, 0.2f);
    EXPECT_EQ(bar.NoofSteps, 0);
}

TEST(StyleRecords, AFreshInputFieldAutoCorrectsStandardContentAndItsEndOfEditSoundIsQuiet) {
    KELDUIStyleComponentInputField f("Name");
    EXPECT_EQ(f.inputType, InputType::AutoCorrect);
    EXPECT_EQ(f.contentType, InputContentType::Standard);
    // The same record type starts with PlayOnAwake true when made alone, so the false seen here
    // belongs to the input field's setup and is lost if the field takes the plain default.
    EXPECT_FALSE(f.onEndEdit.PlayOnAwake);
    EXPECT_TRUE(KELDUISoundEffectAudioSource().PlayOnAwake);  // a record made on its own
    EXPECT_FLOAT_EQ(f.CaretBlinkRate, 0.85f);
    EXPECT_EQ(f.CaretColor, (Color{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}));
    EXPECT_EQ(f.SelectionColor, (Color{168 / 255.0f, 206 / 255.0f, 1, 1}));
    // A sample of three sync flags, joined so that one false fails the line.
    EXPECT_TRUE(f.Text_sync && f.Readonly_sync && f.CaretColor_sync);
}

TEST(StyleRecords, AFreshDropDownListsThreeOptionsInOrder) {
    KELDUIStyleComponentDropDown d("D");
    // ASSERT stops the test on a wrong count; with EXPECT the lines below would index past the end
    // of a shorter list.
    ASSERT_EQ(d.optionsList.size(), 3u);
    EXPECT_EQ(d.optionsList[0].text, "Option A");
    EXPECT_EQ(d.optionsList[1].text, "Option B");
    EXPECT_EQ(d.optionsList[2].text, "Option C");
    for (const auto& o : d.optionsList) EXPECT_EQ(o.image, nullptr);
    EXPECT_EQ(d.value, 0);
}

TEST(StyleRecords, ScrollViewsAreNotSelectablesAndScrollElastically) {
    KELDUIStyleComponentScrollRect r("R");
    EXPECT_EQ(r.movementType, MovementType::Elastic);
    EXPECT_FLOAT_EQ(r.elasticity, 0.1f);
    EXPECT_FLOAT_EQ(r.DecelerationRate, 0.135f);
    EXPECT_EQ(r.HorizontalScrollbarVisibility, ScrollbarVisibility::AutoHideAndExpandViewport);
    EXPECT_EQ(r.VerticalScrollbarSpacing, -3);
    // As with the input field, the owner's record differs here from a sound record made on its
    // own.
    EXPECT_FALSE(r.onValueChange.PlayOnAwake);
}

TEST(StyleRecords, EffectsStartDisabledWithTheirPackagesDefaults) {
    KELDUIStyleComponentText t("T");
    // The enabled flags are separate from the settings: the values below are already filled in
    // while each of these five effects is off.
    EXPECT_FALSE(t.OutlineEffect.enabled || t.ShadowEffect.enabled || t.GradientEffect.enabled ||
                 t.ShinyEffect.enabled || t.SoftShadow.enabled);
    EXPECT_EQ(t.OutlineEffect.EffectColor, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(t.ShadowEffect.EffectDistance, (engine::Vec2{1, -1}));
    EXPECT_TRUE(t.ShadowEffect.UseGraphicAlpha);
    // No concrete colour space is chosen at the start, so code that reads this field has to cope
    // with Uninitialized.
    EXPECT_EQ(t.GradientEffect.m_ColorSpace, StyleColorSpace::Uninitialized);
    EXPECT_TRUE(t.GradientEffect.m_IgnoreAspectRatio);
    EXPECT_FLOAT_EQ(t.ShinyEffect.m_Width, 0.192f);
    EXPECT_EQ(t.ShinyEffect.m_Rotation, 135);
    EXPECT_EQ(t.ShinyEffect.m_LoopDelay, 1);
    EXPECT_EQ(t.SoftShadow.ShadowType, SoftShadowType::OuterShadow);
    EXPECT_EQ(t.SoftShadow.Size, 32);
    EXPECT_EQ(t.SoftShadow.offsetAngle, 90);
    EXPECT_EQ(t.SoftShadow.color, (Color{0, 0, 0, 0.3f}));
    EXPECT_EQ(t.SoftShadow.bleedMode, ColorBleedMode::Black);
}

TEST(StyleRecords, LoadFilesPutsTheDefaultClickOnTheEffectsGroup) {
    uitest::Ui ui;
    KELDUIStyleComponentInputField f("F");
    f.LoadFiles();
    // The null checks are ASSERTs because the next lines read through these pointers.
    ASSERT_NE(f.onEndEdit.Clip, nullptr);
    EXPECT_EQ(f.onEndEdit.Clip->name, "Sounds/Effects/Clicks/ClickSound");
    ASSERT_NE(f.onEndEdit.Mixer, nullptr);
    EXPECT_EQ(f.onEndEdit.Mixer->name, "Effects");
    KELDUISoundEffectSelectable sound;
    sound.LoadFiles();
    EXPECT_TRUE(ui.log->Contains("Clip Sounds/Effects/Clicks/ClickSound"));
    // Compares pointers: both records must hold the same mixer object, not two mixers that happen
    // to be called Effects.
    EXPECT_EQ(sound.eventSoundSource.Mixer, f.onEndEdit.Mixer);
}

}  // namespace
