#pragma once
// The bar over a watched replay: pause, the speed (1x, 2x, 4x) and quit, with where the replay
// stands; and the camera the watcher moves, apart from the game's own. Drawn over the frame by
// the front end: nothing of it is in the replay's scene, so watching cannot change the run.
#include <SDL.h>

#include <string>

#include "engine/Math.h"
#include "frontend/Painter.h"

namespace frontend {

class ReplayBar {
public:
    enum class Action { None, Pause, Speed1, Speed2, Speed4, Quit };

    explicit ReplayBar(SDL_Renderer* renderer) : painter_(renderer) {}
    void SetPixelScale(float scale) { painter_.SetPixelScale(scale); }

    // The control under a point of the screen (layout pixels, origin top-left).
    Action At(SDL_FPoint point, int screenWidth, int screenHeight) const;
    // Draws the bar along the bottom of the screen. `caption`: what the replay shows ("Level 3,
    // 0:42 of 1:58").
    void Draw(int screenWidth, int screenHeight, const std::string& caption);

    bool paused = false;
    int speed = 1;
    bool finished = false;

private:
    SDL_FRect Button(Action a, int screenWidth, int screenHeight) const;
    Painter painter_;
};

// Where the watcher has moved the camera to, from where the game's camera stands: a shift along
// the ground and a change of height, in metres.
struct ReplayCamera {
    float dx = 0, dz = 0, dy = 0;
    void Pan(float right, float forward) {
        dx += right;
        dz += forward;
    }
    void Reset() { *this = {}; }
};

// "0:42" for 42.3 seconds.
std::string ClockText(double seconds);

}  // namespace frontend
