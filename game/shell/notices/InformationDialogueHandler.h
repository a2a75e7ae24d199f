#pragma once
// On the information notice: its heading and text come with the ad configuration.
#include "engine/Runtime.h"

namespace game {

class InformationDialogueHandler : public engine::Component {
public:
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Text> Heading;

    void Start() override;
    void DoneInformation();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
