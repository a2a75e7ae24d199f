#include "frontend/WorldIndex.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// A cell number along one axis, held to what a cell key can carry.
int32_t CellOf(float metres, float cell) {
    const float c = std::floor(metres / cell);
    if (!(c > -2e9f)) return -2000000000;  // also NaN
    if (c > 2e9f) return 2000000000;
    return static_cast<int32_t>(c);
}

}  // namespace

void WorldIndex::Begin(const engine::Runtime& rt) {
    built_ = true;
    version_ = rt.sceneVersion();
    scenery_.clear();
    movers_.clear();
    // The lists keep their room: a scene that changes shape often (a trailer coupled, a zone
    // switched on) rebuilds without making it again.
    for (auto& [key, list] : cells_) list.clear();
    seen_.clear();
    query_ = 0;
    player = nullptr;
    cameras.clear();
    sprites.clear();
    hasWorld = false;
}

void WorldIndex::AddScenery(const LookItem& item) {
    const uint32_t index = static_cast<uint32_t>(scenery_.size());
    scenery_.push_back(item);
    seen_.push_back(0);
    const float reach = item.halfWidth + item.halfLength + kReach;
    if (!std::isfinite(reach) || !std::isfinite(item.centre.x) || !std::isfinite(item.centre.z))
        return;  // nowhere on the ground: never drawn
    const int32_t x0 = CellOf(item.centre.x - reach, kCell),
                  x1 = CellOf(item.centre.x + reach, kCell);
    const int32_t z0 = CellOf(item.centre.z - reach, kCell),
                  z1 = CellOf(item.centre.z + reach, kCell);
    for (int64_t x = x0; x <= x1; ++x)
        for (int64_t z = z0; z <= z1; ++z)
            cells_[CellKey(static_cast<int32_t>(x), static_cast<int32_t>(z))].push_back(index);
}

void WorldIndex::Query(float x0, float z0, float x1, float z1, std::vector<uint32_t>& out) {
    out.clear();
    if (scenery_.empty()) return;
    if (++query_ == 0) {  // the stamps wrapped: start them over
        std::fill(seen_.begin(), seen_.end(), 0);
        query_ = 1;
    }
    const auto take = [&](const std::vector<uint32_t>& list) {
        for (uint32_t i : list)
            if (seen_[i] != query_) {
                seen_[i] = query_;
                out.push_back(i);
            }
    };
    const int32_t cx0 = CellOf(x0, kCell), cx1 = CellOf(x1, kCell);
    const int32_t cz0 = CellOf(z0, kCell), cz1 = CellOf(z1, kCell);
    const double span = (static_cast<double>(cx1) - cx0 + 1) * (static_cast<double>(cz1) - cz0 + 1);
    if (span > static_cast<double>(cells_.size())) {
        // A view wider than the scenery's cells (zoomed far out): visit the cells there are.
        for (const auto& [key, list] : cells_) {
            const auto x = static_cast<int32_t>(static_cast<uint32_t>(key >> 32));
            const auto z = static_cast<int32_t>(static_cast<uint32_t>(key));
            if (x >= cx0 && x <= cx1 && z >= cz0 && z <= cz1) take(list);
        }
    } else {
        for (int64_t x = cx0; x <= cx1; ++x)
            for (int64_t z = cz0; z <= cz1; ++z) {
                auto it = cells_.find(CellKey(static_cast<int32_t>(x), static_cast<int32_t>(z)));
                if (it != cells_.end()) take(it->second);
            }
    }
    std::sort(out.begin(), out.end());
}

}  // namespace frontend
