#pragma once
// The screens a mission shows over play: pause, level complete, level fail and the random card.
// The static operations act on the current gameplay scene's handler; with none they log and do
// nothing.
#include "engine/Runtime.h"

namespace game {

class GameplayScreensHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> PauseScreen;       // "PauseScreen" when not set
    engine::Ref<engine::GameObject> GCScreen;          // level complete, "GameCompleteScreen"
    engine::Ref<engine::GameObject> GFScreen;          // level fail, "GameFailScreen"
    engine::Ref<engine::GameObject> RandomCardScreen;  // the card gift
    bool GiveCardOnLevelComplete = false;

    // The handler of the current gameplay scene, or nullptr.
    static GameplayScreensHandler* Instance();

    void Awake() override;
    void Start() override;

    void PauseButtonPressed();
    void ResumeButtonPressed();
    static void LevelDidCompleted();
    void LevelDidCompletedNonStatic() { LevelDidCompleted(); }
    // The card screen's done message.
    void GiftDidGivenNonStatic();
    static void ShowLevelCompleteScreen();
    static void LevelDidFailed();
    void LevelDidFailedNonStatic() { LevelDidFailed(); }
    void RestartButtonPressed();
    void HomeButtonPressed();
    void NextLevelButtonPressed();

    bool IsFailScreenShown() const;

    const engine::OperationTable* Operations() const override;

private:
    void ShowCompleteScreenHere();
    void ShowFailScreenHere();
};

}  // namespace game
