/*
 * Sorts the solids' bounding circles into a uniform grid, then has each lane look only at the
 * cells under its own box and measure the distance to what it finds there. One keep flag per solid
 * gathers the hits, so a solid met in several cells or by several lanes comes out once, in input
 * order.
 */
#include "kits/traffic/SolidsBeside.h"

#include <algorithm>
#include <cmath>

namespace kits::traffic {

namespace {

constexpr float kCell = 32.0f;  // m: a few lane widths, so a lane touches a short row of cells

struct Grid {
    float x0 = 0, z0 = 0;
    int cols = 0, rows = 0;
    std::vector<std::vector<int>> cells;

    // Positions outside the grid fall into its border cells: with x0 = 0, x = 70 gives column 2,
    // and x = -5 gives -1, clamped to 0.
    int Col(float x) const {
        return std::clamp(static_cast<int>(std::floor((x - x0) / kCell)), 0, cols - 1);
    }
    int Row(float z) const {
        return std::clamp(static_cast<int>(std::floor((z - z0) / kCell)), 0, rows - 1);
    }
};

}  // namespace

std::vector<KeepOut> SolidsBeside(const LaneGraph& graph, const std::vector<KeepOut>& solids,
                                  float reach) {
    if (solids.empty() || graph.lanes().empty()) return {};
    // Each solid as the circle round its rectangle: cheap to weigh and never smaller than it.
    std::vector<float> radius(solids.size());
    float minX = solids[0].x, maxX = minX, minZ = solids[0].z, maxZ = minZ;
    for (size_t i = 0; i < solids.size(); ++i) {
        const KeepOut& k = solids[i];
        radius[i] = std::hypot(k.width, k.length) / 2;
        if (!std::isfinite(radius[i]) || !std::isfinite(k.x) || !std::isfinite(k.z)) {
            radius[i] = -1;  // kept as it is: the lanes' own check decides
            continue;
        }
        minX = std::min(minX, k.x - radius[i]);
        maxX = std::max(maxX, k.x + radius[i]);
        minZ = std::min(minZ, k.z - radius[i]);
        maxZ = std::max(maxZ, k.z + radius[i]);
    }
    Grid grid;
    grid.x0 = minX;
    grid.z0 = minZ;
    // The + 1 takes in the far edge: a 100 m span gives 3 + 1 = 4 columns. Past 512 cells (16384
    // m) the rest shares the last one, which costs extra distance checks but loses no solid.
    grid.cols = std::clamp(static_cast<int>((maxX - minX) / kCell) + 1, 1, 512);
    grid.rows = std::clamp(static_cast<int>((maxZ - minZ) / kCell) + 1, 1, 512);
    grid.cells.resize(static_cast<size_t>(grid.cols) * static_cast<size_t>(grid.rows));
    std::vector<char> keep(solids.size(), 0);
    for (size_t i = 0; i < solids.size(); ++i) {
        const KeepOut& k = solids[i];
        if (radius[i] < 0) {
            keep[i] = 1;
            continue;
        }
        for (int r = grid.Row(k.z - radius[i]); r <= grid.Row(k.z + radius[i]); ++r)
            for (int c = grid.Col(k.x - radius[i]); c <= grid.Col(k.x + radius[i]); ++c)
                grid.cells[static_cast<size_t>(r * grid.cols + c)].push_back(static_cast<int>(i));
    }
    for (const Lane& l : graph.lanes()) {
        // The box grows by reach alone, because each circle's radius was already counted when it
        // was entered in the cells.
        const float lo_x = std::min(l.a.x, l.b.x) - reach, hi_x = std::max(l.a.x, l.b.x) + reach;
        const float lo_z = std::min(l.a.z, l.b.z) - reach, hi_z = std::max(l.a.z, l.b.z) + reach;
        for (int r = grid.Row(lo_z); r <= grid.Row(hi_z); ++r)
            for (int c = grid.Col(lo_x); c <= grid.Col(hi_x); ++c)
                for (int i : grid.cells[static_cast<size_t>(r * grid.cols + c)]) {
                    if (keep[static_cast<size_t>(i)]) continue;
                    const KeepOut& k = solids[static_cast<size_t>(i)];
                    // Measured from the centre, hence the added radius: a 3 by 4 m solid has
                    // radius 2.5, so with a reach of 10 it is kept up to 12.5 m away.
                    if (DistanceToSegment({k.x, k.z}, l.a, l.b) <=
                        reach + radius[static_cast<size_t>(i)])
                        keep[static_cast<size_t>(i)] = 1;
                }
    }
    std::vector<KeepOut> out;
    for (size_t i = 0; i < solids.size(); ++i)
        if (keep[i]) out.push_back(solids[i]);
    return out;
}

}  // namespace kits::traffic
