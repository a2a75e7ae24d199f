#pragma once
// The level map's markers beyond their locks: the stars won on each level, and a ring on the
// level to play next (the newest unlocked one), so a returning player sees where the route goes
// on at a glance.
#include <vector>

#include "engine/Runtime.h"

namespace game {

class LevelMapMarkers : public engine::Component {
public:
    // Per level, in level order: a holder whose children are its star images, and its ring.
    std::vector<engine::Ref<engine::GameObject>> Stars;
    std::vector<engine::Ref<engine::GameObject>> Rings;
    engine::Color unlit{0.35f, 0.35f, 0.38f, 1};

    void Start() override;
    // The level whose ring shows: the newest unlocked one, never past the last marker.
    int NextLevel() const;

private:
    void ShowStars(size_t level, int stars);
};

}  // namespace game
