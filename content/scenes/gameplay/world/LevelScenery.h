#pragma once
// Everything that stands in a level besides its roads, buildings and mission stops: the trees,
// lamps, parked cars, props and fences beside its roads (derived from the roads, the same for
// every run), the entries its file lists, and the fence round its edge. One list says both what
// is drawn and what a truck hits, so the two cannot drift apart.
#include <cstdint>
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "engine/Look.h"

namespace content {

struct SceneryItem {
    std::string name;  // "Tree", "ParkedCar", "Prop", "Fence", "StreetLamp", "Bollard", "Decal"
    engine::LookKind kind = engine::LookKind::Tree;
    int model = 0;
    engine::Color paint = engine::Color::White();
    float x = 0, z = 0, yaw = 0;
    engine::Vec3 size{1, 1, 1};  // what is drawn, metres
    // The part a truck stops against, in the item's own units (a share of `size`): a tree's
    // trunk, not its crown. Unused when the item is driven over.
    engine::Vec3 solidShare{1, 1, 1};
    bool solid = true;
    uint32_t variant = 1;  // stable per item: from its place in the list
};

// The level's scenery in the order it is made. `theme` is the level's prop theme (LevelTheme).
std::vector<SceneryItem> LevelScenery(const LevelData& level, int theme);

// The rectangle the level's edge fence encloses: everything the level places, with room to
// turn round.
Area LevelBounds(const LevelData& level);

}  // namespace content
