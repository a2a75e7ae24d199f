#pragma once
// The facade's process-wide values: any scene reads and writes them without holding the facade.
// One set per runtime (a runtime is a process), reached through AdsState::Get().
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "game/ads/icons/IconAd.h"

namespace game {

class AdInitializer;

struct AdsState {
    static AdsState& Get();

    bool initialized = false;
    bool DailyRewardCheck = false;

    bool ShouldShowUpdateDialogue = false;
    int UpdateDialogueSkipCount = 0;
    std::string UpdateDialogueText;
    float UpdateDialogueVersion = 0;
    bool WillShowUpdateDialogueOnMainMenu = false;

    bool ShouldShowInformationDialogue = false;
    std::string InformationDialogueText;
    std::string InformationDialogueHeading;
    float InformationDialogueVersion = 0;
    bool WillShowInformationDialogue = false;

    bool ShouldShowPrivacyDialogue = false;
    std::string PrivacyDialogueText;
    std::string PrivacyDialogueURL;
    bool WillShowPrivacyDialogue = false;

    std::vector<IconAd> Icons;
    float DelayPerIconAd = 0;

    // Interstitial and banner failures counted in the current request, and their limits.
    int TotalFailuresToTest = 10;
    int CurrentFailureIndex = 0;
    int TotalBannerFailuresToTest = 10;
    int CurrentBannerFailureIndex = 0;
    // Failure-stack entries visited in the current request without reaching AppLovin.
    int StackStepsWithoutAppLovin = 0;

    // The minimum ad gap, copied from "KELD Ids" at start-up.
    float AD_SHOW_DELAY = 0;
    // Unscaled time of the last request that passed the gap; -1: none yet.
    double LastTime = -1;

    // The most recently created facade; empty once it is destroyed.
    engine::Ref<AdInitializer> intance;
    // The templates of the most recently created facade. Kept here, not on the facade, so the
    // dialogues can still be opened after the scene that carried the facade is gone.
    engine::Template IconAdGO;
    engine::Template NoInternetAvailableDialogue;
    engine::Template NoAdAvailableDialogue;

    // Where entry points report their rating events ("GameComplete", ...). The rating system
    // sets it while it exists; left empty, a report does nothing.
    std::function<void(const std::string& eventName)> ratingEventDidOccur;
};

}  // namespace game
