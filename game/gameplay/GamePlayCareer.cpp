// The mission's part in the career: one record per finished mission, and the distance driven
// kept however the mission ends, so leaving keeps what was earned on the road.
#include "game/gameplay/GamePlayController.h"
#include "game/progress/career/Career.h"

namespace game {

void GamePlayController::RecordCareerMission() {
    // The reward step may run more than once; the career counts the mission once.
    if (careerRecorded_) return;
    careerRecorded_ = true;
    KeepCareerDistance();
    const float seconds = static_cast<float>(runtime().time().time - missionStart_);
    Career::Instance().RecordMission(LevelNo, seconds, earnedCoinCount, jobPayCollected_);
}

void GamePlayController::OnDestroy() {
    // However the mission is left (its own buttons, the exit dialogue, the back key), the road
    // driven is kept; not while the whole game shuts down, when nothing more is stored.
    if (!runtime().tearingDown()) KeepCareerDistance();
}

void GamePlayController::KeepCareerDistance() {
    const float driven = distance - distanceKept_;
    if (!(driven > 0)) return;
    distanceKept_ = distance;
    Career::Instance().AddDistance(driven);
}

}  // namespace game
