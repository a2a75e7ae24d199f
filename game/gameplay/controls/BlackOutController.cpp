/*
 * Switches off the object it sits on; the operation table makes HideBO callable by name.
 */
#include "game/gameplay/controls/BlackOutController.h"

namespace game {

void BlackOutController::HideBO() {
    gameObject().SetActive(false);
}

const engine::OperationTable* BlackOutController::Operations() const {
    static const auto table = engine::OperationTable().Add("HideBO", &BlackOutController::HideBO);
    return &table;
}

}  // namespace game
