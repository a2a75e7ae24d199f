#pragma once
// On the privacy notice. Closing it is the moment the app asks for tracking consent and starts
// its local notifications.
#include "engine/Runtime.h"

namespace game {

class PrivacyPolicyHandler : public engine::Component {
public:
    engine::Ref<engine::Text> Text;

    void Start() override;
    void Done();
    void PrivacyButtonPress();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
