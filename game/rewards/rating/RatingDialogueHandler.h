#pragma once
// The rating prompt's three buttons.
#include "engine/Runtime.h"
#include "game/rewards/rating/RatingSystem.h"

namespace game {

class RatingDialogueHandler : public engine::Component {
public:
    RatingDialogueType Type = RatingDialogueType::None;

    void RateButtonPressed();
    void NotNowButtonPressed();
    void RemindMeLatterButtonPressed();
    void DoneRating();
    void Awake() override;
    void OnDestroy() override;
    const engine::OperationTable* Operations() const override;

private:
    bool answered_ = false;  // a second press in the frame of the first does nothing
    float foundTimeScale_ = 1;
};

}  // namespace game
