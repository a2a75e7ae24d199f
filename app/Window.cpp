// The window front end: SDL2 video, input and audio around one running game. Screenshots
// render through SDL's offscreen driver and a software renderer, so they need no display.
#include "app/Window.h"

#include "app/App.h"
#include "app/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/QuitSave.h"
#include "app/QuitSignals.h"
#include "app/Replays.h"
#include "app/Runner.h"
#include "app/RunnerNotifications.h"
#include "app/WindowReplay.h"
#include "content/ui/SaveNotice.h"
#include "content/Scenes.h"
#include "content/scenes/tools/Tools.h"
#include "engine/Log.h"
#include "frontend/audio/AudioPlayer.h"
#include "frontend/Capture.h"
#include "frontend/PictureDecode.h"
#include "frontend/audio/EngineVoice.h"
#include "frontend/FrameRenderer.h"
#include "frontend/input/Gamepad.h"
#include "frontend/input/InputRouter.h"
#include "frontend/Offscreen.h"
#include "game/gameplay/replays/MissionReplays.h"
#include "game/shell/menus/ExitButtonMainMenuHandler.h"
#include "frontend/ScreenFit.h"
#include "frontend/input/Touch.h"
#include "kits/vehicle/VehicleDashboard.h"

namespace app {

namespace {

// The smallest window the 1280x720 layout stays readable in (three quarters of it).
constexpr int kMinimumWidth = 960, kMinimumHeight = 540;

std::string ScreenshotPath(engine::Runtime& rt) {
    engine::DateTime now = rt.Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(),
                  now.Day(), now.Hour(), now.Minute(), now.Second());
    std::string base = rt.app().dataPath + "/screenshot-" + stamp;
    std::string path = base + ".png";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n)
        path = base + "-" + std::to_string(n) + ".png";
    return path;
}

struct WindowParts {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~WindowParts() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

bool OpenWindow(engine::Runtime& rt, WindowParts& parts, bool& vsync) {
    int w = rt.screen().width, h = rt.screen().height;
    // The window fits the desktop; the game keeps laying out at its own screen size.
    int winW = w, winH = h;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
        double fit = std::min({1.0, desktop.w * 0.9 / w, desktop.h * 0.9 / h});
        winW = static_cast<int>(w * fit);
        winH = static_cast<int>(h * fit);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches are routed by the front end itself, finger by finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    parts.window = SDL_CreateWindow("Haulroad", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    winW, winH, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!parts.window) {
        engine::LogError(std::string("The window cannot open: ") + SDL_GetError());
        return false;
    }
    // Below this the panels' text no longer fits its boxes.
    SDL_SetWindowMinimumSize(parts.window, kMinimumWidth, kMinimumHeight);
    parts.renderer =
        SDL_CreateRenderer(parts.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!parts.renderer) parts.renderer = SDL_CreateRenderer(parts.window, -1, 0);
    if (!parts.renderer) {
        engine::LogError(std::string("The window has no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    vsync = SDL_GetRendererInfo(parts.renderer, &info) == 0 &&
            (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return true;
}

// The UI lays out for the window's shape, and the renderer draws that onto all of the
// drawable's pixels, which on a high-density display are more than the window's points.
// Texts are rendered at the drawable's density: the returned scale is drawable pixels per
// layout pixel.
float FitToWindow(engine::Runtime& rt, WindowParts& parts) {
    int w = 0, h = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(parts.window, &w, &h);
    if (SDL_GetRendererOutputSize(parts.renderer, &pixelsW, &pixelsH) != 0) {
        pixelsW = w;
        pixelsH = h;
    }
    engine::Screen fit = frontend::FitScreen(w, h, rt.State<engine::ScreenBands>().top);
    rt.screen().width = fit.width;
    rt.screen().height = fit.height;
    rt.screen().dpi = w > 0 && pixelsW > 0 ? 96.0f * pixelsW / w : 96.0f;
    SDL_RenderSetLogicalSize(parts.renderer, fit.width, fit.height);
    return frontend::PixelScale(fit, pixelsW, pixelsH);
}

void ToggleFullscreen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine::LogWarning(std::string("Fullscreen cannot be toggled: ") + SDL_GetError());
}

// What the driven truck does, for its engine note.
frontend::DriveSound DriveSoundNow() {
    frontend::DriveSound s;
    kits::VehicleController* v = kits::VehicleDashboard::DrivenVehicle();
    if (!v || !v->isActiveAndEnabled() || !v->engineRunning) return s;
    s.driving = true;
    s.reversing = v->reverse();
    s.speed = v->speed();
    const float top = v->reverse() ? v->maxReverseSpeed : v->maxForwardSpeed;
    s.speedShare = top > 0 ? v->speedKmh() / top : 0.0f;
    s.throttle = v->throttleApplied();
    s.brake = v->brakeApplied();
    return s;
}

int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

// Everything a played window holds, kept off the stack: in a browser page the frame loop outlives
// the call that starts it.
struct WindowSession {
    explicit WindowSession(const WindowOptions& options)
        : rt(engine::RuntimeOptions{
              options.dataDir.empty() ? engine::Application::DefaultDataFolder() : options.dataDir,
              AssetsRoot(), options.seed}) {}

    engine::Runtime rt;
    engine::Ref<content::SaveNotice> notice;
    WindowParts parts;
    bool vsync = false;
    // Remade when the quality level turns smoothing on or off: the filter is taken by each
    // picture as it is cached.
    std::optional<frontend::FrameRenderer> frame;
    bool smoothing = true;
    std::optional<frontend::InputRouter> input;
    std::optional<frontend::TouchInput> touch;
    std::optional<frontend::Gamepad> pad;
    float pixelScale = 1.0f;
    frontend::AudioPlayer audio;
    // After the player, so it is gone before the audio device closes.
    frontend::EngineVoice voice;
    std::optional<frontend::Toast> toast;
    bool screenshotAsked = false;
    double frequency = 1.0;
    double displayFrame = 0.0;
    Uint64 last = 0;
    int exitCode = 0;

    void Handle(const SDL_Event& ev) {
        // The window's close button is the main menu's exit "yes": the same quit, logged.
        const bool close = ev.type == SDL_QUIT ||
                           (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE);
        if (close && !rt.app().quitRequested()) game::ExitButtonMainMenuHandler::QuitApplication();
        if (ev.type == SDL_KEYDOWN && !ev.key.repeat && ev.key.keysym.sym == SDLK_F11)
            ToggleFullscreen(parts.window);
        // A window moved to a screen of another density keeps its size in points.
        if (ev.type == SDL_WINDOWEVENT && (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                           ev.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
            pixelScale = FitToWindow(rt, parts);
        pad->Handle(ev);
        if (!touch->Handle(ev)) input->Handle(ev);
    }

    // One frame; false once the game has quit.
    bool Frame() {
        if (HandleQuitSignal(rt)) return false;
        SDL_Event e;
        if (rt.applicationPaused() || !rt.app().isFocused) {
            // A paused game, or one whose player is away, does not run; it only redraws and
            // waits (where the platform paces the frames, the wait is the next frame).
            if (!FramesArePaced() && SDL_WaitEventTimeout(&e, 100)) Handle(e);
            while (SDL_PollEvent(&e)) Handle(e);
            frame->painter().SetPixelScale(pixelScale);
            frame->Draw(rt);
            SDL_RenderPresent(parts.renderer);
            audio.Update(rt);
            voice.Update(rt, DriveSoundNow(), 0);
            last = SDL_GetPerformanceCounter();
            KeepDataFolder(rt);
            return !rt.app().quitRequested();
        }
        while (SDL_PollEvent(&e)) Handle(e);
        if (rt.app().quitRequested()) return false;
        Uint64 now = SDL_GetPerformanceCounter();
        // A stall (a dragged window, a debugger) must not become one giant step.
        double dt = std::min(static_cast<double>(now - last) / frequency, 0.25);
        // Whole microseconds: a mission's recording of them stays small.
        const float step = engine::FrameTimeFromMicros(std::llround(dt * 1e6));
        last = now;
        input->Refresh();
        touch->Refresh();
        pad->Update();
        rt.Step(step);
        if (rt.State<game::MissionReplays>().watchRequested()) {
            // The complete screen's "Watch replay": the window shows the replay, then this game
            // again, where it was left.
            if (!WatchRequestedInWindow(rt, parts.window, parts.renderer))
                game::ExitButtonMainMenuHandler::QuitApplication();
            pixelScale = FitToWindow(rt, parts);
            last = SDL_GetPerformanceCounter();
        }
        if (rt.app().cursorLocked != (SDL_GetRelativeMouseMode() == SDL_TRUE))
            SDL_SetRelativeMouseMode(rt.app().cursorLocked ? SDL_TRUE : SDL_FALSE);
        audio.Update(rt);
        voice.Update(rt, DriveSoundNow(), static_cast<float>(dt));
        SDL_RenderPresent(parts.renderer);
        if (screenshotAsked) {
            screenshotAsked = false;
            frontend::SaveScreenshot(rt, ScreenshotPath(rt));
        }
        if (rt.quality().smoothingInEffect != smoothing) {
            smoothing = rt.quality().smoothingInEffect;
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, smoothing ? "linear" : "nearest");
            frame.emplace(parts.renderer);
        }
        KeepDataFolder(rt);
        if (FramesArePaced()) return !rt.app().quitRequested();
        // The quality level's frame-rate cap, when it is below the display's.
        const int cap = rt.quality().frameRateCap();
        const double minFrame = std::max(displayFrame, cap > 0 ? 1.0 / cap : 0.0);
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
        if (spent < minFrame) SDL_Delay(static_cast<Uint32>((minFrame - spent) * 1000));
        return !rt.app().quitRequested();
    }

    // Opens the window and starts the first scene; false (with the reason logged) when either
    // cannot be done.
    bool Start(const WindowOptions& options) {
        rt.app().version = GameVersion();
        rt.log().AddSink(std::make_shared<engine::ConsoleSink>(options.logLevel));
        frontend::InstallScreenCapture(rt);
        frontend::InstallPictureDecoder(rt);
        content::RegisterContent(rt);
        if (options.tools) content::AddMakersTools(rt);
        notice = engine::Ref<content::SaveNotice>(content::AddSaveNotice(rt));
        std::string first = options.scene.empty() ? content::FirstSceneName() : options.scene;
        if (!OpenWindow(rt, parts, vsync)) return false;
        if (!rt.scenes().LoadNow(first)) {
            engine::LogError("No scene named " + first);
            return false;
        }
        frame.emplace(parts.renderer);
        input.emplace(rt);
        touch.emplace(rt, *input);
        pad.emplace(rt);
        pad->Open();
        pixelScale = FitToWindow(rt, parts);
        // A banner that comes or goes changes the room below it: the layout is fitted again.
        rt.State<engine::ScreenBands>().onChanged = [this] { pixelScale = FitToWindow(rt, parts); };
        audio.Open();
        if (audio.open()) {
            voice.Load(rt);
            voice.Attach();
        }
        input->onScreenshot = [this] { screenshotAsked = true; };
        toast.emplace(parts.renderer);
        DeliverDueNotifications(rt);
        rt.onRender = [this] {
            frame->painter().SetPixelScale(pixelScale);
            frame->Draw(rt);
            FeedToast(*toast);
            toast->Draw(rt.time().unscaledTime, rt.screen().width);
        };
        frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        displayFrame = vsync ? 0.0 : 1.0 / RefreshRate(parts.window);
        last = SDL_GetPerformanceCounter();
        return true;
    }

    void Stop() {
        // A full disk at quit: the player reads why before the window closes, while the save is
        // tried again.
        if (!rt.prefs().Flush()) {
            const auto tell = [this] {
                if (auto* n = notice.get())
                    n->ShowAtQuit(rt.prefs().saveProblem().empty() ? "saving failed"
                                                                   : rt.prefs().saveProblem());
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                }
                frame->painter().SetPixelScale(pixelScale);
                frame->Draw(rt);
                SDL_RenderPresent(parts.renderer);
            };
            tell();
            if (!SaveAtQuit(rt, tell)) exitCode = kExitNotSaved;
        }
        rt.onRender = nullptr;
        rt.State<engine::ScreenBands>().onChanged = nullptr;
    }
};

void CloseVideo() {
    frontend::QuitVideo();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace

void ShowMessage(const std::string& text) {
    if (!frontend::DisplayAvailable()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Haulroad", text.c_str(), nullptr);
}

int RunWindow(const WindowOptions& options) {
    // The game's own handlers quit on SIGTERM, SIGHUP and SIGINT, with a flush and a log line.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    frontend::PreferReachableVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "haulroad: no window can open: %s\n", SDL_GetError());
        return 1;
    }
    auto session = std::make_unique<WindowSession>(options);
    if (!session->Start(options)) {
        session.reset();
        CloseVideo();
        return 1;
    }
    // Where the loop returns (the desktop), the code is read after it; in a page it never does.
    auto code = std::make_shared<int>(0);
    WindowSession* s = session.release();
    RunFrames([s] { return s->Frame(); },
              [s, code] {
                  s->Stop();
                  *code = s->exitCode;
                  delete s;  // the store's last batch is written as the runtime closes
                  CloseVideo();
              });
    return *code;
}

}  // namespace app
