/*
 * Fills, restores and spends the point counters that live in the mission controller, keeping no
 * copy of its own. Start picks the level's points and publishes them, LosePoint hands the loss to
 * the controller, and Restore refills. Each of them raises the change event only after the
 * counters are updated, so listeners see the new values.
 */
#include "game/gameplay/damage/RigIntegrity.h"

#include <string>

#include "engine/SafeRefs.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

namespace {
// A rig with no point could not take one hit; one with dozens would never feel a bump.
constexpr int kFewest = 1, kMost = 9;
}  // namespace

int RigIntegrity::kept() const {
    auto* c = controller.get();
    return c ? c->currenttarget : 0;
}

int RigIntegrity::max() const {
    auto* c = controller.get();
    return c ? c->maxtarget : 0;
}

void RigIntegrity::Start() {
    auto* c = controller.get();
    if (!c) {
        engine::LogError("RigIntegrity has no mission controller; the rig counts no damage");
        return;
    }
    const int level = c->StoredLevelIndex();
    // The index is checked from both sides, so a negative level or one past the list takes the
    // default.
    int points = level >= 0 && level < static_cast<int>(levelPoints.size())
                     ? levelPoints[static_cast<size_t>(level)]
                     : defaultPoints;
    // With the default of 4, a level entry of 0 or 12 is replaced by 4, while 1 and 9 are kept.
    if (points < kFewest || points > kMost) {
        engine::LogWarning("Rig integrity of level " + std::to_string(level) + " is " +
                           std::to_string(points) + "; playing with " +
                           std::to_string(defaultPoints));
        points = defaultPoints;
    }
    c->maxtarget = points;
    c->currenttarget = points;
    engine::SetText(c->TargetText, std::to_string(points) + " / " + std::to_string(points));
    changed_.Invoke(points, points);
}

void RigIntegrity::Restore() {
    auto* c = controller.get();
    // A full rig raises no event, so listeners are not told of a change that did not happen.
    if (!c || c->maxtarget <= 0 || c->currenttarget == c->maxtarget) return;
    c->currenttarget = c->maxtarget;
    engine::SetText(c->TargetText,
                    std::to_string(c->maxtarget) + " / " + std::to_string(c->maxtarget));
    changed_.Invoke(c->currenttarget, c->maxtarget);
}

void RigIntegrity::LosePoint() {
    auto* c = controller.get();
    // Stops at zero, so the controller's target step is not run again once the last point is gone.
    if (!c || c->currenttarget <= 0) return;
    c->ResetTarget();
    changed_.Invoke(c->currenttarget, c->maxtarget);
}

}  // namespace game
