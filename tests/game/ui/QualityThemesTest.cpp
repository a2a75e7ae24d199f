// Quality levels and colour themes: the stored level and its fall-backs, what a level
// does, themed buttons, images and texts, the colour picker, and the default theme of a first
// start.
#include <gtest/gtest.h>

#include "game/ui/settings/ColorPick.h"
#include "game/ui/settings/QualitySettingsDropDown.h"
#include "game/ui/settings/QualitySettingsToggleGroup.h"
#include "game/ui/settings/UIThemes.h"
#include "game/ui/settings/UI_ColorApply.h"
#include "game/ui/settings/UI_ColorSelector.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace game;
using engine::Color;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Puts a theme into the store by way of a selector that lives for one frame. That frame also runs
// the other objects in the runtime, so controls made earlier may read the store before the
// selector has written to it.
void Theme(uitest::Ui& ui, Color main, Color secondary, Color text, Color secondaryText) {
    auto* o = ui.rt.CreateObject("Selector");
    auto* s = o->AddComponent<UI_ColorSelector>();
    s->SelectedColorBlock = {main, secondary, text, secondaryText};
    ui.Frames(1);
    // With the selector gone, the theme remains as stored values alone, which later steps can
    // change directly.
    ui.rt.Destroy(o);
}

TEST(Themes, ASecondaryButtonIsSecondaryWhenIdleAndMainWhenPressed) {
    uitest::Ui ui;
    Theme(ui, kRed, kBlue, kRed, kBlue);
    auto* o = ui.Control("Quiet");
    auto* b = o->AddComponent<engine::Button>();
    // An unusual grey, so that the last check can tell an untouched disabled colour from a themed
    // one.
    b->disabledColor = {0.3f, 0.3f, 0.3f, 1};
    o->AddComponent<UI_ColorApply>()->Type = ContentType::Secondary;
    ui.Frames(1);
    EXPECT_EQ(b->normalColor, kBlue);
    EXPECT_EQ(b->highlightedColor, kBlue);
    EXPECT_EQ(b->pressedColor, kRed);
    EXPECT_EQ(b->disabledColor, (Color{0.3f, 0.3f, 0.3f, 1}));
}

// The colours are read only when the store changed, yet a value written straight to the store
// (not through the picker) reaches every themed control on the next frame, and an image given
// to a themed control later is themed too.
TEST(Themes, AColourWrittenStraightToTheStoreShowsOnTheNextFrame) {
    uitest::Ui ui;
    Theme(ui, kRed, kBlue, kRed, kBlue);
    auto* a = ui.Control("A");
    auto* imageA = a->AddComponent<engine::Image>();
    a->AddComponent<UI_ColorApply>();
    auto* b = ui.Control("B");
    b->AddComponent<UI_ColorApply>();
    ui.Frames(2);
    EXPECT_EQ(imageA->color, kRed);
    // Colours are stored one channel per key. Adding green to the stored red gives yellow, (1, 1,
    // 0).
    ui.rt.prefs().SetFloat("MainColorG", 1);
    // B has already been themed for two frames without an image, so the new image must be found
    // although the component started earlier.
    auto* imageB = b->AddComponent<engine::Image>();
    ui.Frames(1);
    EXPECT_EQ(imageA->color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(imageB->color, (Color{1, 1, 0, 1}));
    // A missing channel reads as 0, which turns the yellow into pure green.
    ui.rt.prefs().DeleteKey("MainColorR");
    ui.Frames(1);
    EXPECT_EQ(imageA->color, (Color{0, 1, 0, 1}));
}

// Inverting takes each of red, green and blue from 1 and keeps alpha: (0.2, 0.4, 0.6, 0.8) becomes
// (0.8, 0.6, 0.4, 0.8). The text colour is set equal to the main one, so the text expects the same
// 0.8 in red. The tolerance covers float rounding.
TEST(Themes, InvertedImagesAndTextsInvertButInvertedButtonsDoNot) {
    uitest::Ui ui;
    const Color main{0.2f, 0.4f, 0.6f, 0.8f};
    Theme(ui, main, kBlue, main, kBlue);
    auto* img = ui.Control("Image");
    auto* image = img->AddComponent<engine::Image>();
    auto* apply = img->AddComponent<UI_ColorApply>();
    apply->Inverted = true;
    auto* btn = ui.Control("Button");
    auto* button = btn->AddComponent<engine::Button>();
    btn->AddComponent<UI_ColorApply>()->Inverted = true;
    auto* txt = ui.Control("Text");
    auto* text = txt->AddComponent<engine::Text>();
    txt->AddComponent<UI_ColorApply>()->Inverted = true;
    ui.Frames(1);
    EXPECT_NEAR(image->color.r, 0.8f, 1e-6);
    EXPECT_NEAR(image->color.g, 0.6f, 1e-6);
    EXPECT_NEAR(image->color.b, 0.4f, 1e-6);
    EXPECT_NEAR(image->color.a, 0.8f, 1e-6);
    EXPECT_EQ(button->normalColor, main);
    EXPECT_NEAR(text->color.r, 0.8f, 1e-6);
    EXPECT_EQ(UI_ColorApply::Inverse({0, 1, 0.25f, 0.5f}), (Color{1, 0, 0.75f, 0.5f}));
}

TEST(Themes, AButtonOverAnImageIsThemedAsAButtonAndItsLabelAsAText) {
    uitest::Ui ui;
    // The text gets a green of its own, so the label's colour cannot be mistaken for the main
    // colour of the button.
    Theme(ui, kRed, kBlue, {0, 1, 0, 1}, kBlue);
    auto* o = ui.Control("Play");
    auto* image = o->AddComponent<engine::Image>();
    // A grey found nowhere in the theme shows that the image is left alone when a button shares
    // its object.
    image->color = {0.5f, 0.5f, 0.5f, 1};
    o->AddComponent<engine::Button>();
    auto* text = o->AddComponent<engine::Text>();
    o->AddComponent<UI_ColorApply>();
    ui.Frames(1);
    EXPECT_EQ(image->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(o->GetComponent<engine::Button>()->normalColor, kRed);
    EXPECT_EQ(text->color, (Color{0, 1, 0, 1}));
}

TEST(Themes, ChangesShowOnTheNextFrameEverywhere) {
    uitest::Ui ui;
    Theme(ui, kRed, kBlue, kRed, kBlue);
    auto* o = ui.Control("Panel");
    auto* image = o->AddComponent<engine::Image>();
    o->AddComponent<UI_ColorApply>();
    ui.Frames(1);
    EXPECT_EQ(image->color, kRed);
    Theme(ui, kBlue, kRed, kRed, kBlue);  // the selector wrote after the image had read
    // Theme ran one frame in which the panel was updated ahead of the selector, so the old colour
    // is expected for now. One more frame shows the new one.
    EXPECT_EQ(image->color, kRed);
    ui.Frames(1);
    EXPECT_EQ(image->color, kBlue);
}

// With an empty store each channel reads 0, so a control is black with alpha 0. Inverting gives
// white but keeps alpha 0, so it stays invisible either way; writing the default theme is what
// makes it show.
TEST(Themes, WithNoThemeStoredThemedControlsWouldBeClearSoTheFirstStartWritesTheDefault) {
    uitest::Ui ui;
    auto* o = ui.Control("Panel");
    auto* image = o->AddComponent<engine::Image>();
    auto* apply = o->AddComponent<UI_ColorApply>();
    ui.Frames(1);
    EXPECT_EQ(image->color, (Color{0, 0, 0, 0}));
    apply->Inverted = true;
    ui.Frames(1);
    EXPECT_EQ(image->color, (Color{1, 1, 1, 0}));

    EXPECT_TRUE(UIThemes::WriteDefaultIfAbsent(ui.rt));
    EXPECT_TRUE(ui.log->Contains("First start: the Harbour theme is written"));
    apply->Inverted = false;
    ui.Frames(1);
    // The default is the first of the loaded themes, hence index 0 below.
    EXPECT_EQ(image->color, UIThemes::Load(ui.rt).front().colors.MainColor);
    EXPECT_GT(image->color.a, 0);
    EXPECT_EQ(UIThemes::StoredThemeIndex(ui.rt, UIThemes::Load(ui.rt)), 0);

    // Plain red and blue match no loaded theme, so the index is -1. They still count as a stored
    // theme, and the default does not replace them.
    Theme(ui, kRed, kBlue, kRed, kBlue);
    EXPECT_FALSE(UIThemes::WriteDefaultIfAbsent(ui.rt));  // a chosen theme stays
    EXPECT_EQ(UIThemes::StoredThemeIndex(ui.rt, UIThemes::Load(ui.rt)), -1);
}

TEST(Themes, TheShippedThemesAreAllVisible) {
    uitest::Ui ui;
    auto themes = UIThemes::Load(ui.rt);
    // At least two themes must load, because a runtime whose assets folder does not exist also
    // gets one theme; a single entry could not tell the real list from that fallback.
    ASSERT_GE(themes.size(), 2u);
    for (const auto& t : themes)
        for (Color c : {t.colors.MainColor, t.colors.SecondaryColor, t.colors.TextColor,
                        t.colors.SecondaryTextColor})
            EXPECT_EQ(c.a, 1) << t.name;
    uitest::Ui bare("/nonexistent");
    EXPECT_EQ(UIThemes::Load(bare.rt).size(), 1u);
}

TEST(Themes, TheColourPickerPaintsTheWallAndNamesTheSwatch) {
    uitest::Ui ui;
    auto* picker = ui.Control("Swatches");
    // Each swatch is a child carrying its colour in an Image and its name as the object name, and
    // the picker's results are taken from these two.
    for (auto [name, colour] : {std::pair{"Red", kRed}, std::pair{"Blue", kBlue}}) {
        auto* s = ui.Control(name, picker);
        s->AddComponent<engine::Image>()->color = colour;
        s->AddComponent<engine::Button>();
    }
    auto* wall = ui.Control("Wall")->AddComponent<engine::Image>();
    auto* label = ui.Control("Name")->AddComponent<engine::Text>();
    auto* pick = picker->AddComponent<ColorPick>();
    pick->Wall = wall;
    pick->Name = label;
    // The swatches exist before the picker's first frame, in which it goes through its children;
    // the press below relies on that frame having run.
    ui.Frames(1);
    EXPECT_TRUE(ui.log->Contains("Index i 1"));
    picker->transform().GetChild(1)->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(wall->color, kBlue);
    EXPECT_EQ(label->text, "Blue");
    EXPECT_TRUE(ui.log->Contains("Color Selected Index 1"));
}

// The dropdown takes its options from the runtime's quality names, so an option's index is also
// the level. The listener ignores the index it is given and calls SetValue, so a change of value
// is stored and applied without a frame in between.
struct QualityDropDown : uitest::Ui {
    engine::Dropdown* dropdown = nullptr;
    QualitySettingsDropDown* quality = nullptr;
    QualityDropDown() {
        auto* o = Control("Quality");
        dropdown = o->AddComponent<engine::Dropdown>();
        dropdown->options = rt.quality().names;
        quality = o->AddComponent<QualitySettingsDropDown>();
        dropdown->onValueChanged.AddListener(
            [q = engine::Ref<QualitySettingsDropDown>(quality)](int) { q->SetValue(); });
    }
};

TEST(Quality, AFirstStartStoresAndAppliesLevelOne) {
    QualityDropDown q;
    // The runtime starts at level 2, so finding 1 later proves that the component applied it.
    ASSERT_EQ(q.rt.quality().GetQualityLevel(), 2);
    q.Frames(1);
    // The fallback of -9 separates a missing key from a stored 1.
    EXPECT_EQ(q.rt.prefs().GetInt("QualityLevel", -9), 1);
    EXPECT_EQ(q.rt.quality().GetQualityLevel(), 1);
    EXPECT_EQ(q.dropdown->value(), 1);
}

TEST(Quality, AChoiceIsStoredAndAppliedAtOnceAndResetGoesBackToOne) {
    QualityDropDown q;
    q.Frames(1);
    // No frame is run after this or after the reset, so storing and applying must both happen
    // inside the calls.
    q.dropdown->set_value(4);
    EXPECT_EQ(q.rt.prefs().GetInt("QualityLevel"), 4);
    EXPECT_EQ(q.rt.quality().GetQualityLevel(), 4);
    EXPECT_EQ(q.rt.quality().frameRateCap(), 120);
    q.quality->ResetToDefault();
    EXPECT_EQ(q.rt.prefs().GetInt("QualityLevel"), 1);
    EXPECT_EQ(q.rt.quality().GetQualityLevel(), 1);
}

TEST(Quality, AStoredLevelOutsideTheChoicesFallsBackToOne) {
    QualityDropDown q;
    // Stored before the first frame, so the component meets it on starting. The bad value is
    // overwritten with 1 and not just ignored.
    q.rt.prefs().SetInt("QualityLevel", 17);
    q.Frames(1);
    EXPECT_EQ(q.rt.prefs().GetInt("QualityLevel"), 1);
    EXPECT_EQ(q.rt.quality().GetQualityLevel(), 1);
    EXPECT_TRUE(q.log->Contains(engine::LogLevel::Warning, "QualityLevel 17"));
}

// The second argument says whether the expensive changes are made too. Level 3 without them
// changes worldDetail at once but leaves smoothing as it was; level 5 with them turns smoothing
// on.
TEST(Quality, LevelsSetTheFrameRateCapAndSmoothingWithTheExpensiveChanges) {
    uitest::Ui ui;
    auto& q = ui.rt.quality();
    ASSERT_EQ(q.levels.size(), q.names.size());
    q.SetQualityLevel(0, true);
    EXPECT_EQ(q.frameRateCap(), 30);
    EXPECT_FALSE(q.smoothingInEffect);
    q.SetQualityLevel(3, false);
    EXPECT_EQ(q.worldDetail(), 3);
    EXPECT_FALSE(q.smoothingInEffect);  // waits for the expensive changes
    q.SetQualityLevel(5, true);
    EXPECT_EQ(q.frameRateCap(), 0);
    EXPECT_TRUE(q.smoothingInEffect);
}

// Three toggles in one group, added to AllToggles in order, so a toggle's position in that list is
// its level.
struct QualityToggles : uitest::Ui {
    std::vector<engine::Toggle*> toggles;
    QualitySettingsToggleGroup* group = nullptr;
    QualityToggles() {
        auto* holder = Control("QualityToggles");
        auto* tg = holder->AddComponent<engine::ToggleGroup>();
        group = holder->AddComponent<QualitySettingsToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            auto* t = Control("Level" + std::to_string(i), holder)->AddComponent<engine::Toggle>();
            // Switched off without notifying and before joining the group, so no toggle is on when
            // the component runs its first frame.
            t->SetIsOnWithoutNotify(false);
            t->group = tg;
            toggles.push_back(t);
            group->AllToggles.emplace_back(t);
        }
        // Lets the group have no toggle on, a state the -1 check needs.
        tg->allowSwitchOff = true;
    }
};

TEST(Quality, TogglesResetToTheSecondAndNoneOnStoresNothing) {
    QualityToggles q;
    q.Frames(1);
    EXPECT_TRUE(q.toggles[1]->isOn());
    EXPECT_EQ(q.rt.prefs().GetInt("QualityLevel"), 1);
    q.toggles[2]->set_isOn(true);
    // Nothing here connects the toggles to the component, so the test calls SetValue itself after
    // changing one.
    q.group->SetValue();
    EXPECT_EQ(q.group->GetSelectedToggleIndex(), 2);
    EXPECT_EQ(q.rt.quality().GetQualityLevel(), 2);
    // With no toggle on, the index is -1 and SetValue must leave both the stored and the applied
    // level at 2.
    q.toggles[2]->set_isOn(false);
    EXPECT_EQ(q.group->GetSelectedToggleIndex(), -1);
    q.group->SetValue();  // -1 is never stored or applied
    EXPECT_EQ(q.rt.prefs().GetInt("QualityLevel"), 2);
    EXPECT_EQ(q.rt.quality().GetQualityLevel(), 2);
    q.group->ResetToDefault();
    EXPECT_TRUE(q.toggles[1]->isOn());
    EXPECT_EQ(q.rt.prefs().GetInt("QualityLevel"), 1);
}

}  // namespace
