#pragma once
// One day's cell in the daily-reward row, and its three looks.
#include "engine/Runtime.h"

namespace game {

class DailyRewardUI : public engine::Component {
public:
    engine::Ref<engine::Text> Heading;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Ammount;
    engine::Ref<engine::GameObject> Icon;
    engine::Ref<engine::GameObject> Claimed;

    void MarkAsAlreadyClaimed();
    void MarkAsToClaimInFuture();
    void MarkAsClaim(engine::GameObject* Glow);
};

}  // namespace game
