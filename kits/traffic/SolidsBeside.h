#pragma once
// Of everything solid in a level, the few things that stand beside its lanes. A town has
// thousands of buildings and posts and a lane passes a handful of them: moving the lanes clear
// of them (LaneGraph::KeepClearOf) then weighs only those, instead of every lane against every
// solid at every scene build.
#include <vector>

#include "kits/traffic/LaneGraph.h"

namespace kits::traffic {

// The solids that reach within `reach` metres of a lane's line or of either of its ends, in
// their given order. Conservative: a solid dropped is farther than `reach` from every lane.
std::vector<KeepOut> SolidsBeside(const LaneGraph& graph, const std::vector<KeepOut>& solids,
                                  float reach);

}  // namespace kits::traffic
