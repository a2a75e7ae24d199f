#pragma once
// A dialogue's generic close: play resumes and the dialogue goes.
#include "engine/Runtime.h"

namespace game {

class DialogueHandler : public engine::Component {
public:
    void Close();
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
