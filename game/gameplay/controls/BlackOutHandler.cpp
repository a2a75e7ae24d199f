/*
 * Switches objects on and off by name-called operations, and ShowO and HideO also change the time
 * scale of the whole runtime, so they must be called as a pair.
 */
#include "game/gameplay/controls/BlackOutHandler.h"

#include "game/gameplay/GameplayHelpers.h"

namespace game {

namespace {
constexpr float kObjectiveTimeScale = 0.1f;
}

void BlackOutHandler::HideBO() {
    gameObject().SetActive(false);
}

void BlackOutHandler::ShowO() {
    runtime().time().timeScale = kObjectiveTimeScale;
    gameplay::SetActive(Objective, true);
}

// Sets normal speed outright instead of restoring the value ShowO replaced, so any other scale in
// force before is lost.
void BlackOutHandler::HideO() {
    runtime().time().timeScale = 1.0f;
    gameplay::SetActive(Objective, false);
}

void BlackOutHandler::ShowBOImge() {
    gameplay::SetActive(Image, true);
}

const engine::OperationTable* BlackOutHandler::Operations() const {
    using C = BlackOutHandler;
    static const auto table = engine::OperationTable()
                                  .Add("HideBO", &C::HideBO)
                                  .Add("ShowO", &C::ShowO)
                                  .Add("HideO", &C::HideO)
                                  .Add("ShowBOImge", &C::ShowBOImge);
    return &table;
}

}  // namespace game
