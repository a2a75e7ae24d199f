#pragma once
// The top-down view of the world: north (+Z) up, centred on the driven vehicle.
#include <SDL.h>

#include "engine/Runtime.h"

namespace frontend {

struct WorldView {
    engine::Vec3 focus{};
    float pixelsPerMetre = 12;
    float width = 0, height = 0;  // screen pixels

    // SDL pixel position (origin top-left) of a world point seen from above.
    SDL_FPoint Project(engine::Vec3 p) const {
        return {width * 0.5f + (p.x - focus.x) * pixelsPerMetre,
                height * 0.5f - (p.z - focus.z) * pixelsPerMetre};
    }
};

// The driven vehicle is the active object tagged "Player"; without one the view follows the
// main camera, and without that it looks at the origin. The main camera's lens sets how much
// of the world shows, so the game's zoom reaches the map.
WorldView FrameWorld(engine::Runtime& rt);

}  // namespace frontend
