/*
 * Turns level starts, completions and failures into progression events for the analytics SDK; the
 * three level methods differ only in the status they pass to one shared sender.
 */
#include "game/ads/networks/AnalyticsHandler.h"

#include "engine/Runtime.h"

namespace game {

AnalyticsHandler& AnalyticsHandler::Instance() {
    return engine::RT().State<AnalyticsHandler>();
}

void AnalyticsHandler::Init() {
    kits::Analytics::Instance().Initialize();
}

void AnalyticsHandler::SendProgressEvent(kits::ProgressionStatus status, int level) {
    // Level 7 goes out under the name "TAP_Level_7", with 7 passed again as the number argument.
    kits::Analytics::Instance().NewProgressionEvent(status, "TAP_Level_" + std::to_string(level),
                                                    level);
}

void AnalyticsHandler::LevelStarted(int level) {
    SendProgressEvent(kits::ProgressionStatus::Start, level);
}

void AnalyticsHandler::LevelComplete(int level) {
    SendProgressEvent(kits::ProgressionStatus::Complete, level);
}

void AnalyticsHandler::LevelFail(int level) {
    SendProgressEvent(kits::ProgressionStatus::Fail, level);
}

}  // namespace game
