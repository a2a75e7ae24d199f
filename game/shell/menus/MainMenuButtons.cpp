/*
 * Routes main menu button presses to scene loads, ads and FacadeLinks, and decides at Start
 * whether the rate-us dialogue appears. The decision rests on a display counter owned by
 * KELDApplication, which Start reads before raising it. Buttons that lead to a store first save
 * the main menu as the back scene in the preferences, then load the scene. The button methods are
 * registered by name in Operations.
 */
#include "game/shell/menus/MainMenuButtons.h"

#include <limits>

#include "game/ads/AdInitializer.h"
#include "game/progress/store/PrefKeys.h"
#include "game/shell/FacadeLinks.h"
#include "game/shell/KELDApplication.h"
#include "game/shell/SceneNames.h"

namespace game {

bool MainMenuButtons::ShowsRateUsOnDisplay(int n) {
    // The n > 0 test is needed because 0 % 3 is 0, which would otherwise show the dialogue on the
    // very first opening. For n = 0 to 6 the results are no, yes, no, yes, no, no, yes.
    return n > 0 && (n == 1 || n % 3 == 0);
}

void MainMenuButtons::Start() {
    if (!RateusDialogue) RateusDialogue = runtime().FindAny("RateUsDialogue");
    // Hidden first, so a dialogue left active in the scene is visible only when the count below
    // asks for it.
    CloseRateUs();
    // Taken by reference: the increment below changes KELDApplication's own counter, not a copy,
    // which lets the count outlive this component.
    int& count = KELDApplication::MainMenuDisplayCount();
    if (ShowsRateUsOnDisplay(count))
        if (auto* d = RateusDialogue.get()) d->SetActive(true);
    // Raised after the test, so the test sees the number of earlier openings. The count stops at
    // the int maximum because going past it would be signed overflow; 2147483647 % 3 is 1, so the
    // dialogue stays hidden from there on.
    if (count < std::numeric_limits<int>::max()) ++count;
}

void MainMenuButtons::StartButtonPressed() {
    KELDApplication::LoadLevel(SceneNames::LevelSelection);
    AdInitializer::ShowStartButtonPressAdd();
    FacadeLinks::CheckTrackingConsent();
}

void MainMenuButtons::StoreButtonPressed() {
    // Written before the load is requested, so the back scene is already stored when the store
    // scene starts.
    runtime().prefs().SetString(PrefKeys::StoreBackScene, SceneNames::MainMenu);
    KELDApplication::LoadLevel(SceneNames::Store);
}

void MainMenuButtons::ProductsPurchaseButtonPressed() {
    // Same order as for the store, but under a key of its own.
    runtime().prefs().SetString(PrefKeys::ProductBackScene, SceneNames::MainMenu);
    KELDApplication::LoadLevel(SceneNames::ProductPurchase);
}

void MainMenuButtons::ShowGameCompleteAd() {
    AdInitializer::ShowGameCompleteScreenAdd();
}

void MainMenuButtons::RateUsButtonClick() {
    // The dialogue stays open here; hiding it is left to CloseRateUs.
    FacadeLinks::OpenStorePage();
}

void MainMenuButtons::CloseRateUs() {
    if (auto* d = RateusDialogue.get()) d->SetActive(false);
}

void MainMenuButtons::PrivacyPolicyButtonPress() {
    // Read at the press and not kept from Start, so an address that arrives in AdsState after the
    // menu opened is still used.
    const std::string url = AdsState::Get().PrivacyDialogueURL;
    engine::LogDebug("Opening URL " + url);
    runtime().app().OpenURL(url);
}

void MainMenuButtons::MoreAppsButtonClick() {
    FacadeLinks::OpenMoreApps();
}
void MainMenuButtons::FBButtonClick() {
    FacadeLinks::OpenFacebook();
}
void MainMenuButtons::TwitterButtonClick() {
    FacadeLinks::OpenTwitter();
}
void MainMenuButtons::GPlusButtonClick() {
    FacadeLinks::OpenGPlus();
}
void MainMenuButtons::YoutubeButtonClick() {
    FacadeLinks::OpenYoutube();
}
void MainMenuButtons::InstagramButtonClick() {
    FacadeLinks::OpenInstagram();
}

void MainMenuButtons::DailyRewardButtonClick() {
    FacadeLinks::OpenDailyReward();
}

void MainMenuButtons::AppLovinMediationDebugger() {
    engine::LogDebug("AppLovin Debugger");
    FacadeLinks::ShowMediationDebugger();
}

const engine::OperationTable* MainMenuButtons::Operations() const {
    using C = MainMenuButtons;
    // Built on the first call and shared by all instances; being static, it stays valid behind the
    // returned pointer.
    static const auto table =
        engine::OperationTable()
            .Add("StartButtonPressed", &C::StartButtonPressed)
            .Add("StoreButtonPressed", &C::StoreButtonPressed)
            .Add("ProductsPurchaseButtonPressed", &C::ProductsPurchaseButtonPressed)
            .Add("ShowGameCompleteAd", &C::ShowGameCompleteAd)
            .Add("RateUsButtonClick", &C::RateUsButtonClick)
            .Add("CloseRateUs", &C::CloseRateUs)
            .Add("PrivacyPolicyButtonPress", &C::PrivacyPolicyButtonPress)
            .Add("MoreAppsButtonClick", &C::MoreAppsButtonClick)
            .Add("FBButtonClick", &C::FBButtonClick)
            .Add("TwitterButtonClick", &C::TwitterButtonClick)
            .Add("GPlusButtonClick", &C::GPlusButtonClick)
            .Add("YoutubeButtonClick", &C::YoutubeButtonClick)
            .Add("InstagramButtonClick", &C::InstagramButtonClick)
            .Add("MoreAppsCBButtonClick", &C::MoreAppsCBButtonClick)
            .Add("DailyRewardButtonClick", &C::DailyRewardButtonClick)
            .Add("AppLovinMediationDebugger", &C::AppLovinMediationDebugger);
    return &table;
}

}  // namespace game
