#pragma once
// Reports level progress to the analytics SDK. Game code reaches it only through the ad
// facade's LogLevel*Event operations.
#include <string>

#include "kits/analytics/Analytics.h"

namespace game {

class AnalyticsHandler {
public:
    static AnalyticsHandler& Instance();

    // Not sent with the events; kept for the SDK's dashboard naming.
    std::string levelEventParamterName = "Current_Level";

    void Init();
    // One progression event named "TAP_Level_" followed by the level number.
    void SendProgressEvent(kits::ProgressionStatus status, int level);
    void LevelStarted(int level);
    void LevelComplete(int level);
    void LevelFail(int level);
};

}  // namespace game
