/*
 * Runs the main menu: Start hides the other panels and shows the coin balance, and the click
 * handlers turn panels on without hiding the menu itself. Play and free drive also tell
 * MissionChoice which kind of mission follows. The two store buttons take their links from
 * StoreLinks and share one method that opens them.
 */
#include "game/progress/selection/panels/MainMenu.h"

#include "game/ads/AdInitializer.h"
#include "game/progress/store/MissionCoins.h"
#include "game/progress/store/PrefKeys.h"
#include "game/progress/selection/MissionChoice.h"
#include "game/progress/selection/SelectionHelpers.h"
#include "game/progress/selection/panels/StoreLinks.h"

namespace game {

using selection::SetActive;

void MainMenu::Start() {
    // The list holds pointers to the members, so no reference is copied. blackOut is not in it and
    // keeps the state the scene gave it.
    for (auto* panel : {&mapSelection, &SettingController, &BusSelection, &EnvSelection,
                        &LevelSelection, &Loading})
        SetActive(*panel, false);
    selection::SetText(TotalCoins, MissionCoins::Instance().Get());
}

void MainMenu::PlayClick() {
    // The mission choice is settled before the level panel appears, so code that runs as the panel
    // turns on already sees it.
    MissionChoice::Instance().ResumeMission();
    SetActive(mapSelection, true);
    SetActive(blackOut, true);
    AdInitializer::ShowStartButtonPressAdd();
}

// Free drive skips the level panel; once used, the vehicle panel always leads to the spinner.
// "FreeMode" never goes back to 0, so the level played says it is a free drive.
void MainMenu::FreeClick() {
    // The panel may appear before the flag is written, because BusSelection::PlayClick reads the
    // flag only when play is pressed.
    SetActive(BusSelection, true);
    SetActive(blackOut, true);
    runtime().prefs().SetInt(PrefKeys::FreeMode, 1);
    MissionChoice::Instance().ChooseFreeDrive();
}

void MainMenu::SettingClick() {
    SetActive(SettingController, true);
    SetActive(blackOut, true);
}

// Acts on LevelSelection, not on mapSelection, which is the field PlayClick opens.
void MainMenu::close() {
    SetActive(LevelSelection, false);
}

void MainMenu::MoreAppsClick() {
    OpenThisUrl(StoreLinks::Get().DeveloperPageURL);
}

void MainMenu::rateUs() {
    OpenThisUrl(StoreLinks::Get().StorePageURL);
}

// Serves both store buttons and is in the operation table itself, so a caller can also pass a link
// of its own.
void MainMenu::OpenThisUrl(const std::string& url) {
    runtime().app().OpenURL(url);
}

const engine::OperationTable* MainMenu::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("FreeClick", &MainMenu::FreeClick)
                                  .Add("PlayClick", &MainMenu::PlayClick)
                                  .Add("SettingClick", &MainMenu::SettingClick)
                                  .Add("MoreAppsClick", &MainMenu::MoreAppsClick)
                                  .Add("rateUs", &MainMenu::rateUs)
                                  .Add("OpenThisUrl", &MainMenu::OpenThisUrl)
                                  .Add("close", &MainMenu::close);
    return &table;
}

}  // namespace game
