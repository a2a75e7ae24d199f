#pragma once
// The player's career across every mission: levels done, stars, deliveries, distance driven,
// coins earned and the best time on each level. It keeps its own keys next to the rest of the
// progress, and every display of it follows OnChanged.
#include <string>

#include "engine/Event.h"

namespace game {

class Career {
public:
    static Career& Instance();

    struct Summary {
        int levelsDone = 0;  // levels with at least one star
        int stars = 0;
        int levels = 0;  // levels shipped
        int deliveries = 0;
        float kilometres = 0;
        int coinsEarned = 0;
        int bestTimes = 0;  // levels with a best time
    };
    Summary Get() const;

    // A finished mission: its coins, whether it delivered a job, and its time. True when the
    // time beats the level's best (or is its first); the best is kept then.
    bool RecordMission(int level, float seconds, int coins, bool delivered);
    // A delivery of a drive that goes on after it (the free drive): its pay and one more
    // delivery, with no level, time or stars.
    void RecordDelivery(int coins);
    // Kilometres driven, counted whatever the mission's end: leaving keeps them.
    void AddDistance(float kilometres);
    // The level's best time in seconds, or 0 when it has none.
    float BestTime(int level) const;

    // The last mission recorded in this run of the game, for the complete screen.
    struct LastMission {
        int level = -1;
        float seconds = 0;
        bool newBest = false;
    };
    const LastMission& Last() const { return last_; }

    engine::Event<>& OnChanged() { return changed_; }

    // "1:02.5": minutes, seconds and tenths, as the complete screen and the menu show a time.
    static std::string FormatTime(float seconds);

private:
    LastMission last_;
    engine::Event<> changed_;
};

}  // namespace game
