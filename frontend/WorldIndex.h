#pragma once
// What the world draws, worked out when the scene changes shape instead of every frame: the
// scenery that stands still, in a grid of cells so a frame visits only the cells it shows, and a
// short list of everything else (vehicles, zones, plain meshes, world texts), looked at every
// frame. A level ten times larger costs a frame only what more of it is on screen.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Look.h"
#include "engine/Render.h"
#include "engine/Runtime.h"

namespace frontend {

// A Look and where it stands: its centre on the ground, and its half extents along its right
// and forward axes.
struct LookItem {
    engine::Look* look = nullptr;
    engine::Vec3 centre{}, right{1, 0, 0}, forward{0, 0, 1};
    float halfWidth = 1, halfLength = 1, height = 1;
    size_t order = 0;
    uint32_t variant = 1;  // picks among a kind's looks; stable for the thing, whatever else shows
    bool player = false;
    bool solid = false;  // it has a box a vehicle hits
};

class WorldIndex {
public:
    // Anything of the scene that may move or change what it shows, by its rank among the
    // scene's active objects (the order things are drawn in).
    struct Mover {
        engine::GameObject* object;
        size_t order;
        bool sceneryLook;  // its Look is indexed as scenery; only its text is looked at
    };

    // How far past its own extents a piece of scenery may draw (lamps' pools of light, a
    // yard's apron): a cell lists it when that much of its surroundings reaches the cell.
    static constexpr float kReach = 10;

    // True when the scene changed shape since the index was built for it.
    bool Stale(const engine::Runtime& rt) const { return !built_ || version_ != rt.sceneVersion(); }
    void Begin(const engine::Runtime& rt);
    // Scenery is added in drawing order.
    void AddScenery(const LookItem& item);
    void AddMover(const Mover& m) { movers_.push_back(m); }

    // Indices into scenery() of what may show inside the rectangle of the ground (x and z in
    // metres), in drawing order, into `out` (emptied first).
    void Query(float x0, float z0, float x1, float z1, std::vector<uint32_t>& out);

    const std::vector<LookItem>& scenery() const { return scenery_; }
    const std::vector<Mover>& movers() const { return movers_; }
    uint64_t version() const { return version_; }

    // Found once per shape of the scene, for the frames that need them.
    engine::GameObject* player = nullptr;          // the first active object tagged "Player"
    std::vector<engine::GameObject*> cameras;      // active objects tagged "MainCamera", in order
    std::vector<engine::SpriteRenderer*> sprites;  // enabled, on active objects
    bool hasWorld = false;

private:
    static constexpr float kCell = 32;  // metres
    static uint64_t CellKey(int32_t x, int32_t z) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
    }

    bool built_ = false;
    uint64_t version_ = 0;
    std::vector<LookItem> scenery_;
    std::vector<Mover> movers_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
    std::vector<uint32_t> seen_;  // the query that last listed each piece
    uint32_t query_ = 0;
};

}  // namespace frontend
