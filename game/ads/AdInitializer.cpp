#include "game/ads/AdInitializer.h"

#include "game/ads/AnalyticsHandler.h"
#include "game/progress/store/PrefKeys.h"

namespace game {

namespace {

void RequestAds(AdvertisementEventType type) {
    AdInitializer::ShowAdWithEventType(type);
    AdInitializer::ShowIconAdWithEventType(type);
}

}  // namespace

AdInitializer* AdInitializer::Instance() {
    return AdsState::Get().intance.get();
}

void AdInitializer::ReportRatingEvent(const std::string& eventName) {
    // Copied first: a listener that replaces itself must not destroy the function it runs in.
    auto hook = AdsState::Get().ratingEventDidOccur;
    if (hook) hook(eventName);
}

// ---- Game moments

void AdInitializer::ShowGameStartedAdd() {
    engine::LogDebug("Game start");
    RequestAds(AdvertisementEventType::GameStart);
}

void AdInitializer::ShowStartButtonPressAdd() {
    ShowAdWithEventType(AdvertisementEventType::PlayButtonPress);
    ReportRatingEvent(std::string(PrefKeys::StartButtonPress));
    ShowIconAdWithEventType(AdvertisementEventType::PlayButtonPress);
}

void AdInitializer::ShowSelectionScreenEntredAd() {
    RequestAds(AdvertisementEventType::SelectionScene);
}

void AdInitializer::ShowGamePlayStartAdd() {
    ReportRatingEvent(std::string(PrefKeys::GameStart));
    LogFlurryEvent("GamePlay Start " +
                   std::to_string(engine::RT().prefs().GetInt(PrefKeys::CurrentLevel)));
    RequestAds(AdvertisementEventType::GameplayStart);
}

void AdInitializer::ShowGamePausedAdd() {
    RequestAds(AdvertisementEventType::GamePause);
}

void AdInitializer::ShowGameCompleteScreenAdd() {
    ReportRatingEvent(std::string(PrefKeys::GameComplete));
    RequestAds(AdvertisementEventType::GameComplete);
}

void AdInitializer::ShowGameFaillScreenAdd() {
    ReportRatingEvent(std::string(PrefKeys::GameFail));
    RequestAds(AdvertisementEventType::GameFail);
}

void AdInitializer::ShowBackToMainMenuScreenAdd() {
    RequestAds(AdvertisementEventType::GameplayHome);
}

void AdInitializer::ShowMainMenuExitDialogueAdd() {
    ShowAdWithEventType(AdvertisementEventType::MainMenuExitDialogue);
    ReportRatingEvent(std::string(PrefKeys::MainMenuExit));
    ShowIconAdWithEventType(AdvertisementEventType::MainMenuExitDialogue);
}

void AdInitializer::ShowGameplayExitDialogueAdd() {
    ShowAdWithEventType(AdvertisementEventType::GameplayExitDialogue);
    ReportRatingEvent(std::string(PrefKeys::GameplayExit));
    ShowIconAdWithEventType(AdvertisementEventType::GameplayExitDialogue);
}

void AdInitializer::ShowGameStartedAddNonStatic() {
    ShowGameStartedAdd();
}
void AdInitializer::ShowStartButtonPressAddNonStatic() {
    ShowStartButtonPressAdd();
}
void AdInitializer::ShowSelectionScreenEntredAdNonStatic() {
    ShowSelectionScreenEntredAd();
}
void AdInitializer::ShowGamePlayStartAddNonStatic() {
    ShowGamePlayStartAdd();
}
void AdInitializer::ShowGamePausedAddNonStatic() {
    ShowGamePausedAdd();
}
void AdInitializer::ShowGameCompleteScreenAddNonStatic() {
    ShowGameCompleteScreenAdd();
}
void AdInitializer::ShowGameFaillScreenAddNonStatic() {
    ShowGameFaillScreenAdd();
}
void AdInitializer::ShowBackToMainMenuScreenAddNonStatic() {
    ShowBackToMainMenuScreenAdd();
}

// ---- Ad requests

void AdInitializer::ShowAdWithEventType(AdvertisementEventType type) {
    const std::string name(ToString(type));
    engine::LogDebug("Trying To Show Ad" + name);
    AdsState::Get().CurrentFailureIndex = 0;
    LogFlurryEvent(name);
    // No ad configuration is loaded, so no network is picked for any moment: the request
    // ends here without an ad.
}

void AdInitializer::ShowIconAdWithEventType(AdvertisementEventType type) {
    // Icon ads come only from the ad configuration; without one no moment lists an icon.
    engine::LogDebug("No Icon Ad At " + std::string(ToString(type)));
}

// ---- Other operations

bool AdInitializer::TestInternetReachability(bool showDialogueOnNotReachable) {
    auto& rt = engine::RT();
    if (rt.app().internetReachability != engine::NetworkReachability::NotReachable) return true;
    if (showDialogueOnNotReachable) {
        AdInitializer* facade = Instance();
        if (facade && facade->NoInternetAvailableDialogue)
            rt.Instantiate(facade->NoInternetAvailableDialogue);
        else
            engine::LogWarning("No Internet dialogue: no facade with a dialogue template");
    }
    return false;
}

void AdInitializer::LogLevelStartEvent(int level) {
    AnalyticsHandler::Instance().LevelStarted(level);
}

void AdInitializer::LogLevelCompleteEvent(int level) {
    AnalyticsHandler::Instance().LevelComplete(level);
}

void AdInitializer::LogLevelFailEvent(int level) {
    AnalyticsHandler::Instance().LevelFail(level);
}

void AdInitializer::LogLevelStartEvent(std::string_view prefKey) {
    LogLevelStartEvent(engine::RT().prefs().GetInt(prefKey));
}

void AdInitializer::LogLevelCompleteEvent(std::string_view prefKey) {
    LogLevelCompleteEvent(engine::RT().prefs().GetInt(prefKey));
}

void AdInitializer::LogLevelFailEvent(std::string_view prefKey) {
    LogLevelFailEvent(engine::RT().prefs().GetInt(prefKey));
}

void AdInitializer::StoreSceneEntred() {
    LogFlurryEvent("Store Scene");
}

void AdInitializer::LogFlurryEvent(const std::string& name) {
    engine::LogDebug("Trying to Log Flurry Event " + name);
}

const engine::OperationTable* AdInitializer::Operations() const {
    auto call = [](void (*fn)()) {
        return [fn](engine::Component&, const engine::Value&) { fn(); };
    };
    static const auto table =
        engine::OperationTable()
            .Add("ShowGameStartedAddNonStatic", &AdInitializer::ShowGameStartedAddNonStatic)
            .Add("ShowStartButtonPressAddNonStatic",
                 &AdInitializer::ShowStartButtonPressAddNonStatic)
            .Add("ShowSelectionScreenEntredAdNonStatic",
                 &AdInitializer::ShowSelectionScreenEntredAdNonStatic)
            .Add("ShowGamePlayStartAddNonStatic", &AdInitializer::ShowGamePlayStartAddNonStatic)
            .Add("ShowGamePausedAddNonStatic", &AdInitializer::ShowGamePausedAddNonStatic)
            .Add("ShowGameCompleteScreenAddNonStatic",
                 &AdInitializer::ShowGameCompleteScreenAddNonStatic)
            .Add("ShowGameFaillScreenAddNonStatic", &AdInitializer::ShowGameFaillScreenAddNonStatic)
            .Add("ShowBackToMainMenuScreenAddNonStatic",
                 &AdInitializer::ShowBackToMainMenuScreenAddNonStatic)
            // The static moments too, so editor bindings and scripts can reach every one.
            .AddHandler("ShowGameStartedAdd", call(&AdInitializer::ShowGameStartedAdd))
            .AddHandler("ShowStartButtonPressAdd", call(&AdInitializer::ShowStartButtonPressAdd))
            .AddHandler("ShowSelectionScreenEntredAd",
                        call(&AdInitializer::ShowSelectionScreenEntredAd))
            .AddHandler("ShowGamePlayStartAdd", call(&AdInitializer::ShowGamePlayStartAdd))
            .AddHandler("ShowGamePausedAdd", call(&AdInitializer::ShowGamePausedAdd))
            .AddHandler("ShowGameCompleteScreenAdd",
                        call(&AdInitializer::ShowGameCompleteScreenAdd))
            .AddHandler("ShowGameFaillScreenAdd", call(&AdInitializer::ShowGameFaillScreenAdd))
            .AddHandler("ShowBackToMainMenuScreenAdd",
                        call(&AdInitializer::ShowBackToMainMenuScreenAdd))
            .AddHandler("ShowMainMenuExitDialogueAdd",
                        call(&AdInitializer::ShowMainMenuExitDialogueAdd))
            .AddHandler("ShowGameplayExitDialogueAdd",
                        call(&AdInitializer::ShowGameplayExitDialogueAdd))
            .AddHandler("StoreSceneEntred", call(&AdInitializer::StoreSceneEntred))
            .AddHandler("LogFlurryEvent", [](engine::Component&, const engine::Value& v) {
                LogFlurryEvent(engine::ValueToString(v));
            });
    return &table;
}

}  // namespace game
