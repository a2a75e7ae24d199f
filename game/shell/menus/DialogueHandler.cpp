/*
 * Close sets the running time scale, whatever scale held before, and destroys the object this
 * component sits on.
 */
#include "game/shell/menus/DialogueHandler.h"

#include "game/shell/TimeScales.h"

namespace game {

void DialogueHandler::Close() {
    runtime().time().timeScale = TimeScales::kRunning;
    runtime().Destroy(&gameObject());
}

const engine::OperationTable* DialogueHandler::Operations() const {
    static const auto table = engine::OperationTable().Add("Close", &DialogueHandler::Close);
    return &table;
}

}  // namespace game
