#pragma once
// The main menu's buttons: play, the two stores, the store page, the privacy policy, the
// publisher's links, the daily reward and the mediation debugger; and the rate-us dialogue,
// which shows on the 2nd, 4th, 7th, 10th ... opening of the main menu within one run.
#include "engine/Runtime.h"

namespace game {

class MainMenuButtons : public engine::Component {
public:
    engine::Ref<engine::GameObject> RateusDialogue;  // "RateUsDialogue" when not set

    // Whether the main menu's n-th opening of this run (counting from 0) shows the rate-us
    // dialogue.
    static bool ShowsRateUsOnDisplay(int n);

    void Start() override;

    void StartButtonPressed();
    void StoreButtonPressed();
    void ProductsPurchaseButtonPressed();
    void ShowGameCompleteAd();
    void RateUsButtonClick();
    void CloseRateUs();
    void PrivacyPolicyButtonPress();
    void MoreAppsButtonClick();
    void FBButtonClick();
    void TwitterButtonClick();
    void GPlusButtonClick();
    void YoutubeButtonClick();
    void InstagramButtonClick();
    void MoreAppsCBButtonClick() {}
    void DailyRewardButtonClick();
    void AppLovinMediationDebugger();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
