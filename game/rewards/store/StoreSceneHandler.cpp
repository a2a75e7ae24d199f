#include "game/rewards/store/StoreSceneHandler.h"

#include "game/progress/store/PrefKeys.h"
#include "game/shell/KELDApplication.h"

namespace game {

namespace {
// The loading scene itself falls back to the main menu when the stored name is not a scene.
void Back(std::string_view key) {
    KELDApplication::LoadLevel(engine::RT().prefs().GetString(key));
}
}  // namespace

void StoreSceneHandler::StoreBackPressed() {
    Back(PrefKeys::StoreBackScene);
}

void ProductSceneHandler::StoreBackPressed() {
    Back(PrefKeys::ProductBackScene);
}

const engine::OperationTable* StoreSceneHandler::Operations() const {
    static const auto table =
        engine::OperationTable().Add("StoreBackPressed", &StoreSceneHandler::StoreBackPressed);
    return &table;
}

const engine::OperationTable* ProductSceneHandler::Operations() const {
    static const auto table =
        engine::OperationTable().Add("StoreBackPressed", &ProductSceneHandler::StoreBackPressed);
    return &table;
}

}  // namespace game
