#pragma once
// The facade's process-wide values: any scene reads and writes them without holding the facade.
// One set per runtime (a runtime is a process), reached through AdsState::Get().
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/ads/IconAd.h"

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

    // Interstitial failures counted in the current request.
    int CurrentFailureIndex = 0;

    // The most recently created facade; empty once it is destroyed.
    engine::Ref<AdInitializer> intance;

    // Where entry points report their rating events ("GameComplete", ...). The rating system
    // sets it while it exists; left empty, a report does nothing.
    std::function<void(const std::string& eventName)> ratingEventDidOccur;
};

}  // namespace game
