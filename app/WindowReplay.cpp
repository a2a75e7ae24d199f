/*
 * Plays a recorded mission back inside an SDL window, either in a window of its own or in that of
 * a running game. The recording is stepped in a runtime separate from the game that asked for it,
 * so that game stays where it was left. Each pass of the loop handles the events, turns real time
 * into recorded frames, draws the scene from a camera the watcher can move, and lays the control
 * bar over it. Both entry points load the recording first and then share that loop. Its result
 * tells a closed window from a replay that was merely left.
 */
#include "app/WindowReplay.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "app/Replays.h"
#include "app/Runner.h"
#include "frontend/FrameRenderer.h"
#include "frontend/Offscreen.h"
#include "frontend/ReplayBar.h"
#include "frontend/ScreenFit.h"
#include "game/gameplay/replays/MissionReplays.h"
#include "game/gameplay/replays/ReplayLibrary.h"

namespace app {

namespace {

// The replay is drawn at the screen it was recorded on, fitted into the window.
float FitReplay(engine::Runtime& rt, SDL_Window* window, SDL_Renderer* renderer) {
    // The runtime's screen stays as recorded and only the renderer's logical size follows it, so
    // resizing the window scales the picture without changing the layout the replay runs with.
    int w = 0, h = 0, pw = 0, ph = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    if (SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) {
        pw = w;
        ph = h;
    }
    SDL_RenderSetLogicalSize(renderer, rt.screen().width, rt.screen().height);
    return frontend::PixelScale(rt.screen(), pw, ph);
}

// Moves the game's camera by the watcher's offset for one drawing, and back.
class CameraShift {
public:
    // Flattens the camera's forward direction onto the ground, so panning keeps its height however
    // steeply it looks down. The sideways direction comes from the same vector: forward (0, 0, 1)
    // gives right (1, 0, 0). A camera looking straight down has no ground direction, so world z
    // stands in and nothing is divided by zero.
    CameraShift(const frontend::ReplayCamera& shift) {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        t_ = &cam->transform();
        saved_ = t_->position();
        engine::Vec3 f = t_->forward();
        f.y = 0;
        const float len = std::sqrt(f.x * f.x + f.z * f.z);
        f = len > 0 ? engine::Vec3{f.x / len, 0, f.z / len} : engine::Vec3{0, 0, 1};
        const engine::Vec3 r{f.z, 0, -f.x};
        t_->set_position({saved_.x + r.x * shift.dx + f.x * shift.dz, saved_.y + shift.dy,
                          saved_.z + r.z * shift.dx + f.z * shift.dz});
    }
    // Puts back the position the game set, so the next replayed step starts from its own camera
    // and offsets do not add up from frame to frame.
    ~CameraShift() {
        if (t_) t_->set_position(saved_);
    }
    // A copy would write the saved position back a second time.
    CameraShift(const CameraShift&) = delete;
    CameraShift& operator=(const CameraShift&) = delete;

private:
    engine::Transform* t_ = nullptr;
    engine::Vec3 saved_;
};

}  // namespace

// Returns false only when the window was closed, which the in-game caller takes as quitting the
// whole game. Leaving by the bar or Escape returns true, and so does a replay that cannot begin.
bool WatchInWindow(SDL_Window* window, SDL_Renderer* renderer, engine::Replay replay) {
    // The length and the level are taken before the replay is moved into the watch; later code
    // reads the frames through the watch.
    double total = 0;
    for (const auto& f : replay.frames) total += f.dt;
    const int level = replay.level;
    ReplayWatch watch(std::move(replay), engine::LogLevel::Warning);
    if (!watch.Begin()) return true;
    engine::Runtime& rt = watch.rt();
    const auto& frames = watch.replay().frames;
    frontend::FrameRenderer frame(renderer);
    frontend::ReplayBar bar(renderer);
    frontend::ReplayCamera camera;
    float scale = FitReplay(rt, window, renderer);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double budget = 0, watched = 0;
    bool dragging = false, closed = false, quit = false;
    while (!closed && !quit) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // Keys and clicks on the bar both end here, so the two ways of giving a command cannot
            // drift apart.
            const auto act = [&](frontend::ReplayBar::Action a) {
                using A = frontend::ReplayBar::Action;
                if (a == A::Pause) bar.paused = !bar.paused;
                if (a == A::Speed1) bar.speed = 1;
                if (a == A::Speed2) bar.speed = 2;
                if (a == A::Speed4) bar.speed = 4;
                if (a == A::Quit) quit = true;
            };
            using A = frontend::ReplayBar::Action;
            switch (e.type) {
                case SDL_QUIT:
                    closed = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        scale = FitReplay(rt, window, renderer);
                    break;
                case SDL_KEYDOWN:
                    switch (e.key.keysym.sym) {
                        case SDLK_SPACE:
                            act(A::Pause);
                            break;
                        case SDLK_1:
                            act(A::Speed1);
                            break;
                        case SDLK_2:
                            act(A::Speed2);
                            break;
                        case SDLK_4:
                            act(A::Speed4);
                            break;
                        case SDLK_ESCAPE:
                        case SDLK_AC_BACK:
                            act(A::Quit);
                            break;
                        case SDLK_LEFT:
                            camera.Pan(-2, 0);
                            break;
                        case SDLK_RIGHT:
                            camera.Pan(2, 0);
                            break;
                        case SDLK_UP:
                            camera.Pan(0, 2);
                            break;
                        case SDLK_DOWN:
                            camera.Pan(0, -2);
                            break;
                        case SDLK_c:
                            camera.Reset();
                            break;
                        default:
                            break;
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button != SDL_BUTTON_LEFT) break;
                    // SDL gives mouse positions in the renderer's logical size, which is the
                    // recorded screen, so they match the bar's layout at any window size. A press
                    // that hits no control starts a drag.
                    if (auto a =
                            bar.At({static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                                   rt.screen().width, rt.screen().height);
                        a != A::None)
                        act(a);
                    else
                        dragging = true;
                    break;
                case SDL_MOUSEBUTTONUP:
                    dragging = false;
                    break;
                case SDL_MOUSEMOTION:
                    // The camera goes against the sideways movement, so the scene follows the
                    // pointer: 50 pixels to the right pan by -4.
                    if (dragging)
                        camera.Pan(-static_cast<float>(e.motion.xrel) * 0.08f,
                                   static_cast<float>(e.motion.yrel) * 0.08f);
                    break;
                case SDL_MOUSEWHEEL:
                    // Scrolling up lowers the camera, within 20 units below and 60 above the
                    // game's own height.
                    camera.dy =
                        std::clamp(camera.dy - static_cast<float>(e.wheel.y), -20.0f, 60.0f);
                    break;
                default:
                    break;
            }
        }
        // The clock is read while paused too, so the time spent in a pause is not played back in a
        // burst afterwards. A stall counts as a quarter of a second at most.
        const Uint64 now = SDL_GetPerformanceCounter();
        const double real = std::min(static_cast<double>(now - last) / frequency, 0.25);
        last = now;
        if (!bar.paused && !watch.done()) {
            // The recorded frames at their own lengths, as fast as the chosen speed.
            budget += real * bar.speed;
            // Whole frames are paid for from the budget and the rest carries over: 0.016 s at
            // speed 4 adds 0.064, which buys three frames of 0.02 and leaves 0.004. The limit of
            // 64 steps lets events and drawing have their turn. Once the recorded frames are used
            // up, steps cost nothing and run until the watch is done.
            for (int steps = 0; !watch.done() && steps < 64; ++steps) {
                if (watch.frameIndex() < frames.size()) {
                    const double next = std::max(0.0f, frames[watch.frameIndex()].dt);
                    if (budget < next) break;
                    budget -= next;
                    watched += next;
                }
                watch.StepFrame();
            }
        }
        bar.finished = watch.done();
        {
            // The braces end the shift right after drawing, before any further step can see the
            // moved camera.
            CameraShift shift(camera);
            frame.painter().SetPixelScale(scale);
            frame.Draw(rt);
        }
        bar.SetPixelScale(scale);
        bar.Draw(rt.screen().width, rt.screen().height,
                 "level " + std::to_string(level + 1) + ", " + frontend::ClockText(watched) +
                     " of " + frontend::ClockText(total) + ", " + std::to_string(bar.speed) + "x");
        SDL_RenderPresent(renderer);
        // Gives up the processor briefly even when presenting does not wait for the display.
        SDL_Delay(1);
    }
    return !closed;
}

// A recording that fails to load is logged and returns true, so the game carries on. The replay
// leaves its own logical size on the renderer, and the caller must fit the window again.
bool WatchRequestedInWindow(engine::Runtime& rt, SDL_Window* window, SDL_Renderer* renderer) {
    auto& missions = rt.State<game::MissionReplays>();
    const std::string path = missions.TakeWatchRequest();
    engine::Replay replay;
    std::string message;
    if (!game::LoadReplay(path, rt.app().version, replay, message)) {
        rt.log().Error(message);
        return true;
    }
    // The volume is static, shared with the replay's runtime, so the game's value is restored
    // afterwards.
    const float volume = engine::AudioListener::volume;
    const bool open = WatchInWindow(window, renderer, std::move(replay));
    engine::AudioListener::volume = volume;
    return open;
}

// Loads before any video starts, so a bad recording is reported on the terminal without a window
// opening. Closing the window and leaving the replay both give 0.
int RunWindowReplay(const std::string& path) {
    engine::Replay replay;
    std::string message;
    if (!game::LoadReplay(path, GameVersion(), replay, message)) {
        std::cerr << "haulroad: " << message << std::endl;
        return kExitError;
    }
    frontend::PreferReachableVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "haulroad: no window can open: %s\n", SDL_GetError());
        return 1;
    }
    int code = 0;
    // The window takes the recorded size but at least 640x360: a 480x270 recording is scaled up to
    // fill it.
    SDL_Window* window =
        SDL_CreateWindow("Haulroad replay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(640, replay.screenWidth), std::max(360, replay.screenHeight),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    // Without an accelerated, synchronised renderer, whatever SDL offers is used.
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    // Also covers a window that failed to open, since the renderer is then null.
    if (!renderer) {
        std::fprintf(stderr, "haulroad: no window can open: %s\n", SDL_GetError());
        code = 1;
    } else {
        WatchInWindow(window, renderer, std::move(replay));
    }
    // The drawing objects made from this renderer ended with the watch loop, so it can go now,
    // ahead of its window.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    frontend::QuitVideo();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    return code;
}

}  // namespace app
