// The main menu's shell: store, item store, daily reward, privacy and exit buttons, the
// publisher's links, the rate-us dialogue, the back key and the notice watchers.
#include "content/scenes/shell/ShellScreens.h"
#include "content/ui/Ui.h"
#include "game/shell/menus/BackHandler.h"
#include "game/shell/menus/MainMenuBackHandler.h"
#include "game/shell/menus/MainMenuButtons.h"
#include "game/shell/menus/MainMenuHandler.h"
#include "game/shell/notices/InformationDialogueCheck.h"
#include "game/shell/notices/PrivacyPolicyCheck.h"
#include "game/shell/SceneNames.h"
#include "game/shell/notices/UpdateDialogueShowTest.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Runtime;
using namespace ui;

// Puts the dialogue on a canvas of its own and returns that canvas's root, so hiding the one
// object hides the dim and the box together. Both buttons call back into the component passed in,
// which must therefore exist first.
GameObject* RateUsDialogue(Runtime& rt, game::MainMenuButtons* buttons) {
    auto* root = Canvas(rt, "RateUsDialogue", 30);
    Panel(rt, root, "RateUsDim", Fill(), theme().dim);
    auto* box = Panel(rt, root, "RateUsBox", Centered(0, 0, 640, 340), theme().panel);
    Label(rt, box, "RateUsTitle", Centered(0, 110, 600, 60),
          ShellText(rt, "RateUsTitle", "Enjoying the game?"), 34)
        ->color = theme().gold;
    Label(rt, box, "RateUsText", Centered(0, 20, 580, 80),
          ShellText(rt, "RateUsText", "Please rate us."), 22);
    ui::OnClick(Button(rt, box, "RateUsRateButton", Centered(-130, -100, 220, 64), "Rate now"),
                buttons, "RateUsButtonClick");
    auto* later = Button(rt, box, "RateUsCloseButton", Centered(130, -100, 220, 64), "Later",
                         theme().quietButton);
    ui::OnClick(later, buttons, "CloseRateUs");
    return root;
}

}  // namespace

// Hangs the shell components on a new object under the canvas and the visible buttons on the
// panel. Call it once the menu's dialogues are built, because it looks up the level map's open
// button by name.
void AddMainMenuButtons(Runtime& rt, GameObject* canvas, GameObject* panel) {
    auto* shell = rt.CreateObject("MainMenuShell", &canvas->transform());
    auto* buttons = shell->AddComponent<game::MainMenuButtons>();
    shell->AddComponent<game::MainMenuHandler>();
    auto* back = shell->AddComponent<game::MainMenuBackHandler>();
    // The back handler finds what to close by button name, and several of those buttons are
    // created in the main menu scene's builders. Renaming one there means renaming it in this list
    // too.
    back->ExitDialogue = MainMenuExitDialogue();
    // An open drop-down list first: it lies over its panel.
    back->CloseButtons = {"QualityDropdownListCatcher",
                          "TrafficDropdownListCatcher",
                          "DailyRewardCloseButton",
                          "RateUsCloseButton",
                          "EnvBackButton",
                          "VehicleBackButton",
                          "LevelPanelBackButton",
                          "SettingsCloseButton",
                          "LevelSelectionCloseButton",
                          "GarageCloseButton"};
    shell->AddComponent<game::PrivacyPolicyCheck>()->PrivacyDialogue = PrivacyNotice();
    shell->AddComponent<game::InformationDialogueCheck>()->InformationDialogue =
        InformationNotice();
    shell->AddComponent<game::UpdateDialogueShowTest>()->UpdateDialogue = UpdateRequest();

    struct Entry {
        const char* name;
        const char* caption;
        engine::Component* target;
        const char* operation;
    };
    const Entry column[] = {
        {"StoreButton", "Store", buttons, "StoreButtonPressed"},
        {"ItemStoreButton", "Item store", buttons, "ProductsPurchaseButtonPressed"},
        {"DailyRewardButton", "Daily reward", buttons, "DailyRewardButtonClick"},
        {"PrivacyButton", "Privacy", buttons, "PrivacyPolicyButtonPress"},
    };
    // Four buttons step down by 70 from 200, landing at 200, 130, 60 and -10; at 56 high that
    // leaves gaps of 14.
    float y = 200;
    for (const Entry& e : column) {
        ui::OnClick(
            Button(rt, panel, e.name, Centered(520, y, 200, 56), e.caption, theme().quietButton),
            e.target, e.operation);
        y -= 70;
    }
    // Exit is bound to the back handler, not to the shell's buttons component, because the handler
    // is the one holding the exit dialogue.
    ui::OnClick(
        Button(rt, panel, "ExitButton", Centered(520, -260, 200, 50), "Exit", theme().stopButton),
        back, "GameExitButtonPressed");

    const Entry social[] = {
        {"FacebookButton", "Facebook", buttons, "FBButtonClick"},
        {"TwitterButton", "Twitter", buttons, "TwitterButtonClick"},
        {"YoutubeButton", "Youtube", buttons, "YoutubeButtonClick"},
        {"InstagramButton", "Instagram", buttons, "InstagramButtonClick"},
        {"GPlusButton", "Google+", buttons, "GPlusButtonClick"},
    };
    // Five links at -260, -130, 0, 130 and 260 keep the row centred; at 120 wide they sit 10
    // apart.
    float x = -260;
    for (const Entry& e : social) {
        ui::OnClick(
            Button(rt, panel, e.name, Centered(x, -322, 120, 40), e.caption, theme().quietButton),
            e.target, e.operation);
        x += 130;
    }

    // The level map's open button is the menu's start: it goes through the play-button moment.
    if (auto* open = rt.FindAny("OpenLevelMapButton"))
        if (auto* b = open->GetComponent<engine::Button>()) {
            // The button already carries the scene loader's listener from when the map dialogue
            // was built. Without clearing it, one press would both load the scene directly and run
            // StartButtonPressed.
            b->onClick.RemoveAllListeners();
            ui::OnClick(b, buttons, "StartButtonPressed");
        }

    buttons->RateusDialogue = RateUsDialogue(rt, buttons);
}

// Picks the scene the back key leads to from the preferences entry under the given key. There are
// two fallbacks to the main menu: one for a missing entry, one for a stored name that is not
// registered.
void AddBackKey(Runtime& rt, const std::string& backSceneKey) {
    std::string back = rt.prefs().GetString(backSceneKey, game::SceneNames::MainMenu);
    // Preferences can outlast the build that wrote them, so a stored name is checked against the
    // registered scenes before the handler gets it.
    if (!rt.scenes().IsRegistered(back)) {
        engine::LogWarning("Back key: stored scene '" + back + "' is not in the build; going to " +
                           game::SceneNames::MainMenu);
        back = game::SceneNames::MainMenu;
    }
    rt.CreateObject("BackKey")->AddComponent<game::BackHandler>()->BackSceneName = back;
}

}  // namespace content
