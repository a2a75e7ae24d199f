#include "content/scenes/shell/SettingsPanel.h"

#include <algorithm>

#include "content/ui/Styling.h"
#include "content/ui/Ui.h"
#include "game/ui/animation/views/UIViewAnimationEventsTransitionManager.h"
#include "game/ui/audio/BackgroundMusicVolume.h"
#include "game/ui/audio/EffectsVolume.h"
#include "game/ui/audio/KELDUtility.h"
#include "game/ui/audio/SliderValueText.h"
#include "game/ui/settings/ColorPick.h"
#include "game/ui/settings/QualityLevelChoice.h"
#include "game/ui/settings/QualitySettingsDropDown.h"
#include "game/ui/settings/UIThemes.h"
#include "game/ui/settings/UI_ColorSelector.h"
#include "game/ui/style/KELDUIStyleApply.h"
#include "kits/traffic/TrafficDensity.h"
#include "game/ui/settings/ThemeKeys.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Runtime;
using namespace ui;

constexpr float kRowLabelX = -200;
constexpr float kRowControlX = 40;

// A volume row: caption, slider from -60 dB (as good as silent) to 0 dB (full) and its value
// in dB. Below about -58 dB nothing is heard, so a longer range would be dead travel.
engine::Slider* VolumeRow(Runtime& rt, GameObject* panel, const std::string& name,
                          const std::string& caption, float y) {
    Label(rt, panel, name + "Caption", Centered(kRowLabelX, y, 160, 40), caption, 22);
    GameObject* o = Panel(rt, panel, name + "Slider", Centered(kRowControlX, y, 260, 28));
    auto* slider = o->AddComponent<engine::Slider>();
    slider->minValue = -60;
    slider->maxValue = 0;
    slider->wholeNumbers = true;
    auto* text = Label(rt, panel, name + "ValueText", Centered(230, y, 100, 40), "0 dB", 20);
    auto* shown = text->gameObject().AddComponent<game::SliderValueText>();
    shown->Postfix = " dB";
    shown->SliderValue = slider;
    // The label writes itself when enabled: it is enabled again on each change.
    engine::Ref<game::SliderValueText> ref(shown);
    slider->onValueChanged.AddListener([ref](float) {
        if (auto* s = ref.get()) {
            s->set_enabled(false);
            s->set_enabled(true);
        }
    });
    return slider;
}

// The choice of a volume lives on an object that is active from the start, so the stored
// volumes reach the mixer when the menu opens, not only when the panel does.
template <class Volume>
void Bind(GameObject* holder, engine::Slider* slider) {
    auto* volume = holder->AddComponent<Volume>();
    volume->Slide = slider;
    volume->Mixer = game::KELDUtility::GetDefaultAudioMixer();
    slider->onValueChanged.AddListener([v = engine::Ref<Volume>(volume)](float) {
        if (auto* s = v.get()) s->SetValue();
    });
}

void QualityRow(Runtime& rt, GameObject* panel, float y) {
    Label(rt, panel, "QualityCaption", Centered(kRowLabelX, y, 160, 40), "Quality", 22);
    GameObject* o = Panel(rt, panel, "QualityDropdown", Centered(kRowControlX + 40, y, 340, 40),
                          theme().quietButton);
    auto* dropdown = o->AddComponent<engine::Dropdown>();
    dropdown->options = rt.quality().names;
    dropdown->captionText = Label(rt, o, "QualityDropdownLabel", Fill(), "", 20);
    auto* quality = o->AddComponent<game::QualitySettingsDropDown>();
    dropdown->onValueChanged.AddListener(
        [q = engine::Ref<game::QualitySettingsDropDown>(quality)](int) {
            if (auto* s = q.get()) s->SetValue();
        });
    // The stored level applies as the menu opens; the drop-down shows it once the panel opens.
    const int level = game::qualitylevel::Initial(rt, static_cast<int>(dropdown->options.size()));
    game::qualitylevel::Apply(rt, level);
    dropdown->set_value(level);
    dropdown->RefreshShownValue();
}

// How much traffic drives the levels' roads: a drop-down over the traffic density setting.
void TrafficRow(Runtime& rt, GameObject* panel, float y) {
    Label(rt, panel, "TrafficCaption", Centered(kRowLabelX, y, 160, 40), "Traffic", 22);
    GameObject* o = Panel(rt, panel, "TrafficDropdown", Centered(kRowControlX + 40, y, 340, 40),
                          theme().quietButton);
    auto* dropdown = o->AddComponent<engine::Dropdown>();
    dropdown->options = {"Off", "Light", "Normal"};
    dropdown->captionText = Label(rt, o, "TrafficDropdownLabel", Fill(), "", 20);
    // Its own style: the drop-down style of the quality row would give it the quality levels.
    auto* style = o->AddComponent<game::KELDUIStyleApply>();
    style->Type = game::UIComponentType::DropDown;
    style->selectedStyleIndex = 1;
    // Shown first, listened to after: opening the menu stores nothing.
    dropdown->set_value(static_cast<int>(kits::traffic::TrafficDensity::Get(rt)));
    dropdown->RefreshShownValue();
    dropdown->onValueChanged.AddListener([&rt](int value) {
        const int v = std::clamp(value, 0, static_cast<int>(kits::traffic::Density::Normal));
        kits::traffic::TrafficDensity::Set(rt, static_cast<kits::traffic::Density>(v));
    });
}

void ThemeRow(Runtime& rt, GameObject* panel, float y) {
    const std::vector<game::UITheme> themes = game::UIThemes::Load(rt);
    Label(rt, panel, "ThemeCaption", Centered(kRowLabelX, y, 160, 40), "Theme", 22);
    auto* selector = panel->AddComponent<game::UI_ColorSelector>();
    // The selector writes its colours every frame while the panel is open, so it must start
    // from the theme that is kept, not from nothing.
    selector->SelectedColorBlock = game::themekeys::ReadBlock(rt.prefs());
    GameObject* row = Panel(rt, panel, "ThemeSwatches", Centered(kRowControlX - 20, y, 220, 44));
    const float step = 52;
    const float first = -step * static_cast<float>(themes.size() - 1) / 2;
    engine::Ref<game::UI_ColorSelector> chosen(selector);
    for (size_t i = 0; i < themes.size(); ++i) {
        const game::UITheme& t = themes[i];
        auto* swatch =
            Button(rt, row, t.name, Centered(first + step * static_cast<float>(i), 0, 44, 44), "",
                   t.colors.MainColor);
        swatch->onClick.AddListener([chosen, colors = t.colors] {
            if (auto* s = chosen.get()) s->SelectedColorBlock = colors;
        });
    }
    auto* preview = Panel(rt, panel, "ThemePreview", Centered(170, y, 28, 28),
                          selector->SelectedColorBlock.MainColor);
    const int stored = game::UIThemes::StoredThemeIndex(rt, themes);
    auto* name = Label(rt, panel, "ThemeName", Centered(240, y, 110, 40),
                       stored >= 0 ? themes[static_cast<size_t>(stored)].name : "Custom", 20);
    auto* pick = row->AddComponent<game::ColorPick>();
    pick->Wall = preview->GetComponent<engine::Image>();
    pick->Name = name;
}

}  // namespace

void BuildSettingsPanel(Runtime& rt, const SettingsPanelParts& parts) {
    GameObject* panel = parts.settings;
    // The panel dims the menu behind its card; the rows go on the card, the transition moves
    // the whole panel.
    GameObject* card = panel;
    if (engine::Transform* t = panel->transform().Find("SettingsPanelCard"))
        card = &t->gameObject();
    // Fresh theme colours would leave every themed control invisible.
    game::UIThemes::WriteDefaultIfAbsent(rt);

    // Room for four rows between the title and Close.
    card->GetComponent<engine::RectTransform>()->sizeDelta = {680, 520};
    if (engine::Transform* t = card->transform().Find("SettingsTitle"))
        t->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition = {0, 205};
    GameObject* holder = rt.CreateObject("AudioSettings", &parts.canvas->transform());
    holder->AddComponent<engine::RectTransform>();
    Bind<game::BackgroundMusicVolume>(holder, VolumeRow(rt, card, "Music", "Music", 120));
    Bind<game::EffectsVolume>(holder, VolumeRow(rt, card, "Effects", "Effects", 50));
    QualityRow(rt, card, -20);
    TrafficRow(rt, card, -80);
    ThemeRow(rt, card, -145);

    // The menu's music, on the music group, so its volume is the music volume.
    auto* music = holder->AddComponent<engine::AudioSource>();
    music->clip = game::KELDUtility::GetBackgroundMusicDefaultAudioClip();
    music->outputAudioMixerGroup = game::KELDUtility::GetDefaultAudioMixerGroupMusic();
    music->loop = true;
    music->playOnAwake = true;

    // Open and close through a transition: the main panel's buttons shrink away while the
    // settings grow in, and come back when the settings have gone.
    GameObject* close = nullptr;
    if (engine::Transform* t = card->transform().Find("SettingsCloseButton")) {
        close = &t->gameObject();
        close->GetComponent<engine::RectTransform>()->anchoredPosition = {0, -215};
    }
    std::vector<GameObject*> buttons;
    for (const char* n : {"PlayButton", "FreeDriveButton", "GarageButton", "LevelMapButton"})
        if (engine::Transform* t = parts.menu->transform().Find(n))
            buttons.push_back(&t->gameObject());
    auto* menuViews = AnimateButtons(parts.menu, buttons);
    auto* settingsViews = panel->AddComponent<game::UIViewAnimationEventsManager>();
    settingsViews->Events.emplace_back(AnimatePanel(panel));
    auto* transition = holder->AddComponent<game::UIViewAnimationEventsTransitionManager>();
    transition->View1 = menuViews;
    transition->View1HideDuration = 0.2f;
    transition->View1ShowDuration = 0.35f;
    transition->View2 = settingsViews;
    transition->View2HideDuration = 0.2f;
    transition->View2ShowDuration = 0.25f;
    if (engine::Transform* t = parts.menu->transform().Find("SettingsButton"))
        if (auto* open = t->gameObject().GetComponent<engine::Button>())
            open->onClick.AddListener(engine::BindOperation(transition, "Forward"));
    if (auto* b = close ? close->GetComponent<engine::Button>() : nullptr) {
        b->onClick.RemoveAllListeners();  // the transition closes the panel now
        b->onClick.AddListener(engine::BindOperation(transition, "Backward"));
    }
}

void DressMainMenu(Runtime& rt, GameObject* canvas) {
    ThemeButtons(rt, canvas);
    AddClickSounds(rt, canvas);
    AttachStyles(canvas);
    for (const char* name :
         {"LevelPanel", "VehiclePanel", "EnvPanel", "GaragePanel", "LevelSelectionPanel"})
        if (GameObject* o = rt.FindAny(name)) AnimatePanel(o, 0.97f);
    if (GameObject* dialog = rt.FindAny("GarageNotEnoughCoinsDialog")) {
        auto* view = AnimatePanel(dialog, 0.8f);
        view->OnShow->easeType = 27;  // back out: the dialogue pops
    }
}

}  // namespace content
