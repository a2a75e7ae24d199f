/*
 * Finishes a delivery. The completed hold delays MissionCompleted, which writes distance and coins
 * to the complete screen, unlocks one more job for the level and then shows the screen. Without a
 * controller both figures are shown as zero, but the unlock is still stored.
 */
#include "game/gameplay/zones/finalConnecter.h"

#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameplayHelpers.h"
#include "game/progress/store/PrefKeys.h"

namespace game {

namespace {
constexpr float kCompleteAfter = 0.8f;
}

GamePlayController* finalConnecter::HoldController() const {
    return gPController.get();
}

void finalConnecter::OnHoldCompleted() {
    gameplay::SetActive(blackout, true);
    Invoke("MissionCompleted", kCompleteAfter);
}

void finalConnecter::MissionCompleted() {
    auto* c = gPController.get();
    gameplay::SetText(gameCompleteDist, GamePlayController::FormatDistance(c ? c->distance : 0));
    gameplay::SetText(gameCompleteCoins, std::to_string(c ? c->coins : 0));

    auto& prefs = runtime().prefs();
    const std::string key = PrefKeys::UnlockedJobs(LevelOfMission());
    // ConnectorScript::Start reads the same key, so raising 2 to 3 also opens job 2 the next time
    // its zone starts. The saturating add keeps a full counter from wrapping to a negative number,
    // which would be read there as no unlocked jobs.
    prefs.SetInt(key,
                 engine::mathf::SaturatingAdd(prefs.GetInt(key, PrefKeys::UnlockedJobsDefault), 1));

    gameObject().SetActive(false);
    gameplay::SetActive(MissionCompleteScreen, true);
    gameplay::SetActive(blackout, false);
}

const engine::OperationTable* finalConnecter::Operations() const {
    static const auto table =
        engine::OperationTable().Add("MissionCompleted", &finalConnecter::MissionCompleted);
    return &table;
}

}  // namespace game
