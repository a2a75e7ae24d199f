#pragma once
// The ad facade: every screen calls one static entry point per game moment and never talks to
// an ad network, the rating prompt or analytics itself. The work lives in process-wide state
// (AdsState) so callers need no reference to the facade.
#include <string>
#include <string_view>

#include "engine/Runtime.h"
#include "game/ads/AdvertisementEventType.h"
#include "game/ads/AdsState.h"

namespace game {

class AdInitializer : public engine::Component {
public:
    // Inspector-set templates.
    engine::Template IconAdGO;
    engine::Template NoInternetAvailableDialogue;
    engine::Template NoAdAvailableDialogue;

    // The static instance `intance` of the current runtime; nullptr when there is none.
    static AdInitializer* Instance();

    // Creation: becomes the static instance and starts the ad system once per process.
    void Awake() override;
    // Frame settings and "TotalLevels" from the gameplay settings asset.
    void InitializeSettings();

    // Game moments. Each reports its rating event, requests the interstitial of its moment and
    // then the icon ad of the same moment.
    static void ShowGameStartedAdd();
    static void ShowStartButtonPressAdd();
    static void ShowSelectionScreenEntredAd();
    static void ShowGamePlayStartAdd();
    static void ShowGamePausedAdd();
    static void ShowGameCompleteScreenAdd();
    static void ShowGameFaillScreenAdd();
    static void ShowBackToMainMenuScreenAdd();
    static void ShowMainMenuExitDialogueAdd();
    static void ShowGameplayExitDialogueAdd();

    // Twins for button bindings (also in Operations()).
    void ShowGameStartedAddNonStatic();
    void ShowStartButtonPressAddNonStatic();
    void ShowSelectionScreenEntredAdNonStatic();
    void ShowGamePlayStartAddNonStatic();
    void ShowGamePausedAddNonStatic();
    void ShowGameCompleteScreenAddNonStatic();
    void ShowGameFaillScreenAddNonStatic();
    void ShowBackToMainMenuScreenAddNonStatic();

    // Interstitial and icon-ad requests of a game moment.
    static void ShowAdWithEventType(AdvertisementEventType type);
    static void ShowIconAdWithEventType(AdvertisementEventType type);

    // False when the platform reports no network; then, if asked, opens the facade's
    // no-internet dialogue.
    static bool TestInternetReachability(bool showDialogueOnNotReachable);

    // Level progression to analytics, by level number or by the preference key holding it.
    static void LogLevelStartEvent(int level);
    static void LogLevelCompleteEvent(int level);
    static void LogLevelFailEvent(int level);
    static void LogLevelStartEvent(std::string_view prefKey);
    static void LogLevelCompleteEvent(std::string_view prefKey);
    static void LogLevelFailEvent(std::string_view prefKey);

    static void StoreSceneEntred();
    // Flurry is not carried: the event only reaches the log.
    static void LogFlurryEvent(const std::string& name);

    // Passes a rating event to the rating system, when one is listening.
    static void ReportRatingEvent(const std::string& eventName);

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
