// The level map's markers: each level's stars lit from its stored rating (never more than the
// images, never a stray value), and the ring on the level to play next, also when every level is
// open and when the map was never opened.
#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"
#include "game/progress/selection/levelmap/LevelMapMarkers.h"
#include "game/progress/selection/panels/TaskSelection.h"

namespace {

struct Map {
    explicit Map(engine::Runtime& rt, int levels) {
        markers = rt.CreateObject("Map")->AddComponent<game::LevelMapMarkers>();
        for (int i = 0; i < levels; ++i) {
            auto* stars = rt.CreateObject("Stars" + std::to_string(i));
            for (int s = 0; s < 3; ++s)
                rt.CreateObject("Star", &stars->transform())->AddComponent<engine::Image>();
            markers->Stars.emplace_back(stars);
            markers->Rings.emplace_back(rt.CreateObject("Ring" + std::to_string(i)));
        }
        rt.Step(1.0f / 60);
    }
    int Lit(size_t level) const {
        int lit = 0;
        auto& t = markers->Stars[level]->transform();
        for (int k = 0; k < t.childCount(); ++k)
            lit += t.GetChild(k)->gameObject().GetComponent<engine::Image>()->color ==
                           game::TaskSelection::kStarColor
                       ? 1
                       : 0;
        return lit;
    }
    int Ring() const {
        int shown = -1, count = 0;
        for (size_t i = 0; i < markers->Rings.size(); ++i)
            if (markers->Rings[i]->activeSelf()) {
                shown = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? shown : -2;  // -2: not exactly one ring
    }
    game::LevelMapMarkers* markers;
};

TEST(LevelMapMarkers, StarsShowTheStoredRatingWithinWhatALevelCanGive) {
    engine::Runtime rt;
    const int stored[] = {3, 2, 0, 7, -1};
    for (int i = 0; i < 5; ++i) rt.prefs().SetInt("Star" + std::to_string(i), stored[i]);
    Map map(rt, 5);
    const int lit[] = {3, 2, 0, 3, 0};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(map.Lit(i), lit[i]) << i;
}

TEST(LevelMapMarkers, TheRingMarksTheNewestUnlockedLevel) {
    const struct {
        int unlocked;  // "UnlockedLevelsCount"; -1 leaves it unset
        int ring;
    } cases[] = {{-1, 0}, {0, 0}, {1, 0}, {13, 12}, {30, 29}, {31, 29}, {1000, 29}};
    for (const auto& c : cases) {
        engine::Runtime rt;
        if (c.unlocked >= 0) rt.prefs().SetInt("UnlockedLevelsCount", c.unlocked);
        Map map(rt, 30);
        EXPECT_EQ(map.Ring(), c.ring) << c.unlocked;
    }
}

}  // namespace
