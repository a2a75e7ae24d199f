// Interface sounds and volumes: the mixer lookups, click sounds on every event of a
// control, the two volume settings in decibels, the slider label and the two-way toggle.
#include <gtest/gtest.h>

#include "game/ui/audio/BackgroundMusicVolume.h"
#include "game/ui/audio/EffectsVolume.h"
#include "game/ui/audio/KELDUtility.h"
#include "game/ui/audio/SelectableSoundHandler.h"
#include "game/ui/audio/SliderValueText.h"
#include "game/ui/audio/TogleHandler.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace game;

// The mixer's parameters are in decibels while Gain is a linear factor, so full volume reads as 0
// from GetFloat and as 1 from Gain.
TEST(Sounds, TheMixerAssetGivesTheGroupsAndItsParametersStartAtFullVolume) {
    uitest::Ui ui;
    auto effects = KELDUtility::GetDefaultAudioMixerGroupEffects();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->name, "Effects");
    EXPECT_EQ(KELDUtility::GetDefaultAudioMixerGroupMusic()->name, "Music");
    EXPECT_TRUE(ui.log->Contains("Got Audio Mixer"));
    // Starting at -1 makes the 0 checked below a value that the mixer must have written.
    float v = -1;
    ASSERT_TRUE(ui.rt.mixer().GetFloat("MusicVolume", v));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(ui.rt.mixer().Gain(effects.get()), 1);
    // An unknown group name gives a null group, not a fallback to one of the existing groups.
    EXPECT_EQ(KELDUtility::GetDefaultAudioMixerGroupWithGroupName("Nope"), nullptr);
    ASSERT_NE(KELDUtility::GetButtonClickDefaultAudioClip(), nullptr);
    ASSERT_NE(KELDUtility::GetBackgroundMusicDefaultAudioClip(), nullptr);
    EXPECT_GT(KELDUtility::GetBackgroundMusicDefaultAudioClip()->length, 5);
}

// With the fixture pointed at a directory that does not exist, the group and clip lookups return
// null and the mixer lookup logs a message, so callers have to cope with null.
TEST(Sounds, WithoutTheMixerAssetTheGroupsAreNone) {
    uitest::Ui ui("/nonexistent");
    EXPECT_EQ(KELDUtility::GetDefaultAudioMixerGroupEffects(), nullptr);
    EXPECT_TRUE(ui.log->Contains("No Audio Mixer Found"));
    EXPECT_EQ(KELDUtility::GetButtonClickDefaultAudioClip(), nullptr);
}

TEST(Sounds, TheSoundManagerObjectIsMadeOnceAndHoldsNamedSources) {
    uitest::Ui ui;
    engine::GameObject* manager = KELDUtility::GetSoundManagerObject();
    EXPECT_EQ(manager->name(), "SoundManager");
    // The same pointer comes back on the second call, which is what keeps all named sources under
    // one parent.
    EXPECT_EQ(KELDUtility::GetSoundManagerObject(), manager);
    engine::AudioSource* s = KELDUtility::AddAudioSourceWithName("Horn");
    EXPECT_EQ(s->gameObject().name(), "Horn");
    EXPECT_EQ(s->transform().parent(), &manager->transform());
}

// Several controls can share one object: a single sound component listens to all of them and plays
// through one source, so the play counts of the controls add up.
TEST(Sounds, AClickSoundPlaysOnEveryEventOfItsObject) {
    uitest::Ui ui;
    engine::GameObject* o = ui.Control("Both");
    auto* button = o->AddComponent<engine::Button>();
    auto* toggle = o->AddComponent<engine::Toggle>();
    auto* click = o->AddComponent<ButtonClickSound>();
    click->Clip = ui.rt.resources().MakeAudioClip("click", 0.1f);
    click->Mixer = KELDUtility::GetDefaultAudioMixerGroupEffects();
    // Clip and group are filled in before this frame, and the source is looked at only after it.
    ui.Frames(1);
    engine::AudioSource* a = click->audio();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->playOnAwake);
    EXPECT_EQ(a->spatialBlend, 0);
    EXPECT_EQ(a->outputAudioMixerGroup->name, "Effects");
    button->Press();
    // The toggle starts on, so switching it off is a real change. One press and one change make
    // the two plays expected below.
    toggle->set_isOn(false);
    EXPECT_EQ(a->playCount(), 2u);

    engine::GameObject* s = ui.Control("Sliders");
    auto* slider = s->AddComponent<engine::Slider>();
    auto* dropdown = s->AddComponent<engine::Dropdown>();
    dropdown->options = {"a", "b"};
    auto* handler = s->AddComponent<SelectableSoundHandler>();
    handler->Clip = click->Clip;
    ui.Frames(1);
    // The slider move and the dropdown choice each raise one change event, which again gives two
    // plays on the one source.
    slider->set_value(0.5f);
    dropdown->set_value(1);
    EXPECT_EQ(handler->audio()->playCount(), 2u);
    EXPECT_EQ(handler->TypeName(), "SelectableSoundHandler");
}

// A music slider with its volume component, wired as in a scene. The constructor runs no frame, so
// a test can still put values in the preferences or the mixer and then see what the first frame
// makes of them.
struct Volumes : uitest::Ui {
    engine::Slider* slider = nullptr;
    BackgroundMusicVolume* music = nullptr;
    explicit Volumes(bool withSlider = true) {
        engine::Runtime::BuildScope scope(rt);
        engine::GameObject* o = Control("MusicSlider");
        if (withSlider) {
            slider = o->AddComponent<engine::Slider>();
            slider->minValue = -80;
            slider->maxValue = 0;
            // The range is widened first because -40 lies outside a slider's usual 0 to 1. The
            // value itself is neither 0 nor one a test stores, so a later reading shows that the
            // component moved the slider.
            slider->SetValueWithoutNotify(-40);
        }
        music = o->AddComponent<BackgroundMusicVolume>();
        music->Slide = slider;
        music->Mixer = KELDUtility::GetDefaultAudioMixer();
        // The listener drops the float it is given, since SetValue takes no argument and works
        // from the slider in Slide. Without a slider there is nothing to listen to.
        if (slider)
            slider->onValueChanged.AddListener(
                [m = engine::Ref<BackgroundMusicVolume>(music)](float) { m->SetValue(); });
    }
    float Param(const char* name) {
        // 99 is outside the -80 to 0 range of the slider, so a reading that the mixer did not fill
        // in would stand out.
        float v = 99;
        rt.mixer().GetFloat(name, v);
        return v;
    }
};

TEST(Sounds, WithNoStoredMusicVolumeTheSliderStartsAtZeroWhichIsFullVolume) {
    Volumes v;
    // The parameter is moved away from 0 beforehand, so the 0 found after the frame proves that
    // the component writes the default and does not just leave the mixer alone.
    v.rt.mixer().SetFloat("MusicVolume", -30);
    v.Frames(1);
    EXPECT_EQ(v.slider->value(), 0);
    EXPECT_EQ(v.Param("MusicVolume"), 0);
    EXPECT_EQ(v.rt.mixer().Gain(KELDUtility::GetDefaultAudioMixerGroupMusic().get()), 1);
}

TEST(Sounds, TheSliderValueReachesTheMixerUnchangedInDecibels) {
    Volumes v;
    v.Frames(1);
    // set_value notifies the listener, which calls SetValue, and that both stores the number and
    // hands it to the mixer.
    v.slider->set_value(-20);
    EXPECT_EQ(v.rt.prefs().GetFloat("BackgroundMusicVolume"), -20);
    EXPECT_EQ(v.Param("MusicVolume"), -20);
    auto music = KELDUtility::GetDefaultAudioMixerGroupMusic();
    // The gain follows 10^(dB/20), so -20 gives 10^-1 = 0.1.
    EXPECT_NEAR(v.rt.mixer().Gain(music.get()), 0.1f, 1e-6);
    // By the same formula -80 would give 0.0001, but the gain is expected to be exactly 0: the
    // bottom of the range is silence.
    v.slider->set_value(-80);
    EXPECT_EQ(v.rt.mixer().Gain(music.get()), 0);
    // The effects group is not touched by the music volume.
    EXPECT_EQ(v.rt.mixer().Gain(KELDUtility::GetDefaultAudioMixerGroupEffects().get()), 1);
}

TEST(Sounds, ResetStoresZeroAndSetsTheParameterToZero) {
    Volumes v;
    // Stored before the first frame, because that is when the component reads the preference and
    // passes it to both slider and mixer.
    v.rt.prefs().SetFloat("BackgroundMusicVolume", -55);
    v.Frames(1);
    EXPECT_EQ(v.slider->value(), -55);
    EXPECT_EQ(v.Param("MusicVolume"), -55);
    v.music->ResetToDefault();
    EXPECT_EQ(v.rt.prefs().GetFloat("BackgroundMusicVolume"), 0);
    // A missing key could also read as 0, so the key is checked separately to show that the reset
    // stores a value and does not delete the entry.
    EXPECT_TRUE(v.rt.prefs().HasKey("BackgroundMusicVolume"));
    EXPECT_EQ(v.Param("MusicVolume"), 0);
}

// Slide is null for both components here. Each volume has its own preference key and mixer
// parameter, so -12 and -6 must arrive without mixing.
TEST(Sounds, AVolumeWithoutASliderStillAppliesTheStoredValue) {
    Volumes v(false);
    v.rt.prefs().SetFloat("BackgroundMusicVolume", -12);
    auto* effects = v.rt.CreateObject("Fx")->AddComponent<EffectsVolume>();
    effects->Mixer = KELDUtility::GetDefaultAudioMixer();
    v.rt.prefs().SetFloat("EffectsVolume", -6);
    v.Frames(1);
    EXPECT_EQ(v.Param("MusicVolume"), -12);
    EXPECT_EQ(v.Param("EffectsVolume"), -6);
}

TEST(Sounds, TheSliderLabelShowsPrefixValueAndPostfixWhenEnabled) {
    uitest::Ui ui;
    engine::GameObject* s = ui.Control("Slider");
    auto* slider = s->AddComponent<engine::Slider>();
    slider->set_value(0.5f);
    engine::GameObject* label = ui.Control("Label");
    // The label stays inactive until prefix, postfix and slider are set, because the text is
    // composed at the moment the label is enabled.
    label->SetActive(false);
    label->AddComponent<engine::Text>();
    auto* text = label->AddComponent<SliderValueText>();
    text->Prefix = "Volume ";
    text->Postfix = " dB";
    text->SliderValue = slider;
    label->SetActive(true);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Volume 0.5 dB");
    // Moving the slider does not refresh the label. The new value shows up only after the label is
    // switched off and on again.
    slider->set_value(0.25f);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Volume 0.5 dB");
    label->SetActive(false);
    label->SetActive(true);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Volume 0.25 dB");
}

TEST(Sounds, TheToggleHandlerForcesItsObjectsEveryFrame) {
    uitest::Ui ui;
    engine::GameObject* t = ui.Control("Toggle");
    auto* toggle = t->AddComponent<engine::Toggle>();
    auto* handler = t->AddComponent<TogleHandler>();
    engine::GameObject* off = ui.Control("ShownWhileOff");
    handler->OnOff = off;
    ui.Frames(1);
    EXPECT_FALSE(off->activeSelf());  // the toggle starts on
    // Showing the object by hand lasts until the next frame, when the handler applies the toggle's
    // state again even though the toggle has not changed.
    off->SetActive(true);
    ui.Frames(1);
    EXPECT_FALSE(off->activeSelf());
    toggle->set_isOn(false);
    ui.Frames(1);
    EXPECT_TRUE(off->activeSelf());
    // OnOn was empty during the earlier frames, so a handler with just one of its two objects
    // works. The toggle is off by now, which is why this object gets hidden.
    engine::GameObject* on = ui.Control("ShownWhileOn");
    handler->OnOn = on;
    ui.Frames(1);
    EXPECT_FALSE(on->activeSelf());
}

}  // namespace
