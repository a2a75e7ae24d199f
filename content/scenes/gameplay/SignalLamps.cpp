/*
 * Recolours each lamp every frame by asking the lane graph whether the lamp's lane is green at the
 * current time.
 */
#include "content/scenes/gameplay/SignalLamps.h"

namespace content {

void SignalLamps::Update() {
    if (!graph) return;
    const double now = runtime().time().time;
    for (auto& [ref, lane] : lamps)
        if (auto* lamp = ref.get())
            lamp->color = graph->Green(lane, now) ? engine::Color{0.2f, 0.95f, 0.35f, 1}
                                                  : engine::Color{0.95f, 0.15f, 0.1f, 1};
}

}  // namespace content
