/*
 * Start schedules Perform and Perform schedules TurnOff, both by the names in the operation table.
 */
#include "game/ui/behaviours/activation/SetState.h"

namespace game {

void SetState::Start() {
    Invoke("Perform", Delay);
}

void SetState::Perform() {
    if (engine::Animator* a = Anim.get()) a->SetBool(boolStateName, value);
    // A duration of 0 still schedules the switch back; only a negative one leaves `value` in
    // place.
    if (Duration >= 0) Invoke("TurnOff", Duration);
}

void SetState::TurnOff() {
    if (engine::Animator* a = Anim.get()) a->SetBool(boolStateName, !value);
}

const engine::OperationTable* SetState::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("Perform", &SetState::Perform)
                                  .Add("TurnOff", &SetState::TurnOff);
    return &table;
}

}  // namespace game
