#pragma once
// On the update request: update opens the app's store page, not now just closes it.
#include "engine/Runtime.h"

namespace game {

class UpdateDialogueHandler : public engine::Component {
public:
    engine::Ref<engine::Text> UpdateText;

    void Start() override;
    void UpdateButtonPress();
    void NotNowButtonPressed();
    void Done();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
