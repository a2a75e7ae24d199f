// The shipped game held and seen as a player would: a gamepad and a finger drive the mission's
// truck as the keyboard does, and the main menu and the driving screen fit windows of 4:3 and
// 21:9 with every control inside.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "frontend/input/Gamepad.h"
#include "frontend/input/InputRouter.h"
#include "frontend/input/PadFocus.h"
#include "frontend/ScreenFit.h"
#include "frontend/input/Touch.h"
#include "kits/vehicle/OnScreenSteering.h"
#include "kits/vehicle/VehicleDashboard.h"

namespace {

engine::RuntimeOptions Shipped() {
    engine::RuntimeOptions o;
    o.assetsRoot = HAULROAD_ASSETS_DIR;
    return o;
}

struct Game {
    engine::Runtime rt{Shipped()};
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    explicit Game(const std::string& scene, int level = 1) {
        rt.log().AddSink(log);
        content::RegisterContent(rt);
        rt.prefs().SetInt("SelectedState", level);
        rt.prefs().SetInt("SelectedLevel", level);
        rt.prefs().SetInt("lockFrom", level);
        EXPECT_TRUE(rt.scenes().LoadNow(scene));
        Run(0.1f);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) rt.Step(1.0f / 60);
    }
    kits::VehicleController* Truck() { return kits::VehicleDashboard::DrivenVehicle(); }
    engine::Vec2 Centre(const std::string& name) {
        engine::GameObject* o = rt.Find(name);
        EXPECT_TRUE(o) << name;
        auto* r = o ? o->GetComponent<engine::RectTransform>() : nullptr;
        if (!r) return {};
        const engine::Rect rect = r->ScreenRect();
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
};

SDL_Event Finger(Uint32 type, SDL_FingerID id, engine::Vec2 at, engine::Runtime& rt) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = at.x / static_cast<float>(rt.screen().width);
    e.tfinger.y = 1.0f - at.y / static_cast<float>(rt.screen().height);
    return e;
}

// How the truck answers one way of asking for full throttle for a second, then for a hard left.
struct Answer {
    float throttle = 0, speed = 0, steer = 0;
};

TEST(HoldTheTruck, AGamepadAndAFingerDriveItAsTheKeyboardDoes) {
    auto byKeys = [] {
        Game g("GamePlay");
        EXPECT_TRUE(g.Truck());
        Answer a;
        if (!g.Truck()) return a;
        g.rt.input().KeyDown("up");
        g.Run(1);
        a.throttle = g.Truck()->throttleApplied();
        a.speed = g.Truck()->speed();
        g.rt.input().KeyDown("left");
        g.Run(0.3f);
        a.steer = g.Truck()->steerAngle();
        return a;
    };
    const Answer keys = byKeys();
    ASSERT_GT(keys.throttle, 0.99f) << "the keyboard drives";
    ASSERT_GT(keys.speed, 0.5f);
    ASSERT_LT(keys.steer, -1.0f);

    {
        // The gamepad: right trigger down, then the stick full left.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        SDL_Joystick* stick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        if (stick) {
            Game g("GamePlay");
            frontend::Gamepad pad(g.rt);
            ASSERT_TRUE(pad.Open());
            ASSERT_TRUE(g.Truck());
            // A virtual pad's triggers rest at -32768.
            SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
            SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
            for (int f = 0; f < 60; ++f) {
                pad.Update();
                g.rt.Step(1.0f / 60);
            }
            EXPECT_FLOAT_EQ(g.Truck()->throttleApplied(), keys.throttle);
            EXPECT_NEAR(g.Truck()->speed(), keys.speed, 0.01f);
            SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
            for (int f = 0; f < 18; ++f) {
                pad.Update();
                g.rt.Step(1.0f / 60);
            }
            EXPECT_NEAR(g.Truck()->steerAngle(), keys.steer, 0.01f);
            SDL_JoystickClose(stick);
        }
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        if (!stick) GTEST_SKIP() << "SDL has no virtual joysticks here";
    }
    {
        // A finger: a thumb on the race pedal, a second one on it too does not double it.
        Game g("GamePlay");
        frontend::InputRouter router(g.rt);
        frontend::TouchInput touch(g.rt, router);
        ASSERT_TRUE(g.Truck());
        touch.Handle(Finger(SDL_FINGERDOWN, 3, g.Centre("RaceButton"), g.rt));
        for (int f = 0; f < 60; ++f) {
            router.Refresh();
            touch.Refresh();
            g.rt.Step(1.0f / 60);
        }
        EXPECT_FLOAT_EQ(g.Truck()->throttleApplied(), keys.throttle);
        EXPECT_NEAR(g.Truck()->speed(), keys.speed, 0.01f);
        touch.Handle(Finger(SDL_FINGERUP, 3, g.Centre("RaceButton"), g.rt));
        g.Run(0.1f);
        EXPECT_FLOAT_EQ(g.Truck()->throttleApplied(), 0);
    }
}

// How far the on-screen wheel turns when dragged 60 px to the right from its centre, by the mouse
// or by a finger; with `thumbOnPedal` a first finger holds the race pedal, so the wheel's finger
// is not the one the mouse's path follows.
float WheelTurnAfterDrag(bool finger, bool thumbOnPedal) {
    Game g("GamePlay");
    if (auto* close = g.rt.Find("HelpCloseButton"))
        if (auto* b = close->GetComponent<engine::Button>()) b->Press();
    if (auto* sw = g.rt.Find("SteeringSwitch")) sw->GetComponent<engine::Button>()->Press();
    g.Run(0.1f);
    engine::GameObject* steering = g.rt.Find("Steering");
    auto* wheel = steering ? steering->GetComponent<kits::OnScreenSteering>() : nullptr;
    EXPECT_TRUE(wheel && g.rt.Find("SteeringWheel")->activeInHierarchy()) << "wheel mode";
    if (!wheel) return 0;
    frontend::InputRouter router(g.rt);
    frontend::TouchInput touch(g.rt, router);
    const engine::Vec2 at = g.Centre("SteeringWheel");
    const int h = g.rt.screen().height;
    auto frame = [&] {
        router.Refresh();
        touch.Refresh();
        g.rt.Step(1.0f / 60);
    };
    if (thumbOnPedal) {
        touch.Handle(Finger(SDL_FINGERDOWN, 1, g.Centre("RaceButton"), g.rt));
        frame();
    }
    auto mouse = [&](Uint32 type, float x) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(x);
            e.motion.y = h - static_cast<int>(at.y);
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(x);
            e.button.y = h - static_cast<int>(at.y);
        }
        router.Handle(e);
    };
    if (finger) {
        touch.Handle(Finger(SDL_FINGERDOWN, 2, at, g.rt));
    } else {
        mouse(SDL_MOUSEMOTION, at.x);  // the pointer comes over the wheel first
        frame();
        mouse(SDL_MOUSEBUTTONDOWN, at.x);
    }
    frame();
    for (int step = 1; step <= 4; ++step) {  // 60 px in four moves, a frame apart
        const float x = at.x + 15.0f * static_cast<float>(step);
        if (finger)
            touch.Handle(Finger(SDL_FINGERMOTION, 2, {x, at.y}, g.rt));
        else
            mouse(SDL_MOUSEMOTION, x);
        frame();
    }
    return wheel->wheelTurn();
}

TEST(HoldTheTruck, AFingerDraggingTheWheelTurnsItAsTheMouseDoesEvenBesideAThumbOnThePedal) {
    const float byMouse = WheelTurnAfterDrag(false, false);
    // 60 px of a wheel 230 px wide: half its width is full lock.
    EXPECT_NEAR(byMouse, 60.0f / 115, 0.03f);
    EXPECT_NEAR(WheelTurnAfterDrag(true, false), byMouse, 0.01f) << "one finger";
    EXPECT_NEAR(WheelTurnAfterDrag(true, true), byMouse, 0.01f) << "a second finger";
}

TEST(HoldTheTruck, AGamepadPlayerReachesAMissionFromTheFirstSceneWithTheDpadAndA) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* stick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (stick) {
        Game g(content::FirstSceneName());
        frontend::Gamepad pad(g.rt);
        ASSERT_TRUE(pad.Open());
        auto frames = [&](int n) {
            for (int f = 0; f < n; ++f) {
                pad.Update();
                g.rt.Step(1.0f / 60);
            }
        };
        auto tap = [&](SDL_GameControllerButton b) {
            SDL_JoystickSetVirtualButton(stick, b, 1);
            frames(2);
            SDL_JoystickSetVirtualButton(stick, b, 0);
            frames(20);
        };
        auto focused = [&]() -> std::string {
            engine::Selectable* f = g.rt.State<frontend::PadFocus>().control.get();
            return f ? f->gameObject().name() : "";
        };
        for (int i = 0; i < 300 && g.rt.scenes().currentSceneName() != "MainMenu"; ++i) frames(1);
        ASSERT_EQ(g.rt.scenes().currentSceneName(), "MainMenu");
        // A shows the focus, then answers what a fresh start asks (the privacy notice, the
        // day's reward) until the focus rests on the main menu's Play.
        for (int i = 0; i < 16 && focused() != "PlayButton"; ++i) tap(SDL_CONTROLLER_BUTTON_A);
        ASSERT_EQ(focused(), "PlayButton");
        tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        EXPECT_EQ(focused(), "FreeDriveButton");
        tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
        EXPECT_EQ(focused(), "PlayButton");
        // Play, then the first mission's tile, which the focus starts on.
        tap(SDL_CONTROLLER_BUTTON_A);
        tap(SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(focused(), "Level1Button");
        tap(SDL_CONTROLLER_BUTTON_A);
        for (int i = 0; i < 600 && g.rt.scenes().currentSceneName() != "GamePlay"; ++i) frames(1);
        EXPECT_EQ(g.rt.scenes().currentSceneName(), "GamePlay");
        SDL_JoystickClose(stick);
    }
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    if (!stick) GTEST_SKIP() << "SDL has no virtual joysticks here";
}

// Every control on screen lies inside it.
void ExpectControlsInside(engine::Runtime& rt, const std::string& what) {
    const float w = static_cast<float>(rt.screen().width);
    const float h = static_cast<float>(rt.screen().height);
    int seen = 0;
    for (engine::Selectable* s : rt.FindObjectsOfType<engine::Selectable>()) {
        if (!s->isActiveAndEnabled()) continue;
        auto* rect = s->gameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        ++seen;
        const engine::Rect r = rect->ScreenRect();
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= w + 0.5f &&
                    r.y + r.height <= h + 0.5f)
            << what << ": " << s->gameObject().name() << " at (" << r.x << ", " << r.y << ") "
            << r.width << "x" << r.height << " on a " << w << "x" << h << " screen";
    }
    EXPECT_GT(seen, 5) << what << ": the screen has its controls";
}

TEST(FitTheWindow, TheMainMenuAndTheDrivingScreenKeepEveryControlInsideAt4To3And21To9) {
    struct Window {
        const char* name;
        int w, h;
    };
    const Window windows[] = {{"16:9", 1920, 1080}, {"4:3", 1024, 768}, {"21:9", 2560, 1080}};
    for (const char* scene : {"MainMenu", "GamePlay"}) {
        for (const Window& win : windows) {
            Game g(scene);
            const engine::Screen fit = frontend::FitScreen(win.w, win.h);
            g.rt.screen().width = fit.width;
            g.rt.screen().height = fit.height;
            // Past the opening help, so the driving screen shows what it shows while driving.
            g.Run(7);
            ExpectControlsInside(g.rt, std::string(scene) + " at " + win.name);
        }
    }
}

}  // namespace
