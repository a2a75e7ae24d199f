#pragma once
// The career on the main menu: one line per figure, refreshed whenever the career changes.
#include "engine/Runtime.h"

namespace game {

class CareerSummary : public engine::Component {
public:
    engine::Ref<engine::Text> Levels, Stars, Deliveries, Distance, Coins, BestTimes;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    int listener_ = 0;
};

}  // namespace game
