#pragma once
// The lamps of a level's traffic lights: one at the stop line of every lane into a junction with
// lights, lit green while that lane's turn lets it in and red otherwise.
#include <memory>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "kits/traffic/LaneGraph.h"

namespace content {

class SignalLamps : public engine::Component {
public:
    std::shared_ptr<const kits::traffic::LaneGraph> graph;
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, int>> lamps;  // with their lane

    void Update() override;
};

}  // namespace content
