// Gamepads and touches reach the game as the keyboard and the mouse do: a virtual SDL game
// controller is read the way a real one is, and fingers are fed as SDL's finger events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/ScreenCapture.h"
#include "frontend/Capture.h"
#include "frontend/input/Gamepad.h"
#include "frontend/input/InputRouter.h"
#include "frontend/input/PadFocus.h"
#include "frontend/ScreenFit.h"
#include "frontend/input/Touch.h"

namespace {

using engine::GameObject;

struct Scene {
    engine::Runtime rt{engine::RuntimeOptions{}};
    GameObject* canvas = nullptr;
    Scene() {
        rt.screen().width = 400;
        rt.screen().height = 200;
        canvas = rt.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    // A button at (x, y) from the bottom-left, counting its clicks.
    engine::Button* Button(const std::string& name, float x, float y, float w, float h,
                           int* clicks) {
        GameObject* o = rt.CreateObject(name, &canvas->transform());
        auto* r = o->AddComponent<engine::RectTransform>();
        r->anchorMin = r->anchorMax = r->pivot = {0, 0};
        r->anchoredPosition = {x, y};
        r->sizeDelta = {w, h};
        o->AddComponent<engine::Image>();
        auto* b = o->AddComponent<engine::Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // One frame's end, as the runtime's step leaves the input.
    void EndFrame() { rt.input().EndFrame(); }
};

// Keeps SDL's game-controller support up for a test and a virtual pad plugged in.
class VirtualPad {
public:
    VirtualPad() {
        ok_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!ok_) return;
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
        // A virtual pad's triggers read from -32768 (let go) to 32767 (pressed in full).
        if (joystick_) {
            Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
            Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
        }
    }
    ~VirtualPad() {
        if (joystick_) SDL_JoystickClose(joystick_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    bool ok() const { return ok_ && joystick_; }
    void Axis(SDL_GameControllerAxis a, Sint16 v) { SDL_JoystickSetVirtualAxis(joystick_, a, v); }
    void Button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    }
    void Unplug() {
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
        index_ = -1;
    }

private:
    bool ok_ = false;
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST(Gamepad, TriggersStickAndButtonsGiveWhatTheKeyboardGives) {
    Scene s;
    // The driving screen: with its pedal in reach the pad drives rather than moving a focus.
    s.Button("RaceButton", 300, 20, 60, 60, nullptr);
    VirtualPad vpad;
    if (!vpad.ok()) GTEST_SKIP() << "SDL has no virtual joysticks here: " << SDL_GetError();
    frontend::Gamepad pad(s.rt);
    ASSERT_TRUE(pad.Open());
    ASSERT_EQ(pad.connected(), 1);
    auto& in = s.rt.input();

    // What a key gives, what the pad gives for it.
    struct Case {
        const char* key;
        SDL_GameControllerAxis axis;  // or a button, when axis is INVALID
        Sint16 value, rest;
        SDL_GameControllerButton button;
    };
    const Case cases[] = {
        {"up", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, -32768, SDL_CONTROLLER_BUTTON_INVALID},
        {"down", SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, -32768, SDL_CONTROLLER_BUTTON_INVALID},
        {"left", SDL_CONTROLLER_AXIS_LEFTX, -32768, 0, SDL_CONTROLLER_BUTTON_INVALID},
        {"right", SDL_CONTROLLER_AXIS_LEFTX, 32767, 0, SDL_CONTROLLER_BUTTON_INVALID},
        {"right", SDL_CONTROLLER_AXIS_INVALID, 0, 0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {"space", SDL_CONTROLLER_AXIS_INVALID, 0, 0, SDL_CONTROLLER_BUTTON_A},
        {"escape", SDL_CONTROLLER_AXIS_INVALID, 0, 0, SDL_CONTROLLER_BUTTON_B},
        {"escape", SDL_CONTROLLER_AXIS_INVALID, 0, 0, SDL_CONTROLLER_BUTTON_BACK},
    };
    for (const Case& c : cases) {
        in.KeyDown(c.key);
        const float wantH = in.GetAxis("Horizontal"), wantV = in.GetAxis("Vertical");
        const bool wantDown = in.GetKeyDown(c.key), wantBack = in.BackKeyDown();
        in.KeyUp(c.key);
        s.EndFrame();

        if (c.axis != SDL_CONTROLLER_AXIS_INVALID) vpad.Axis(c.axis, c.value);
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID) vpad.Button(c.button, true);
        pad.Update();
        EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), wantH) << c.key;
        EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), wantV) << c.key;
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID) {
            EXPECT_EQ(in.GetKeyDown(c.key), wantDown) << c.key;
            EXPECT_TRUE(in.GetKey(c.key)) << c.key;
        }
        EXPECT_EQ(in.BackKeyDown(), wantBack) << c.key;
        s.EndFrame();

        // Let go: the pad gives nothing again, and a held key is released once.
        if (c.axis != SDL_CONTROLLER_AXIS_INVALID) vpad.Axis(c.axis, c.rest);
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID) vpad.Button(c.button, false);
        pad.Update();
        EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0) << c.key;
        EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), 0) << c.key;
        EXPECT_FALSE(in.GetKey(c.key)) << c.key;
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID) {
            EXPECT_TRUE(in.GetKeyUp(c.key)) << c.key;
        }
        s.EndFrame();
    }

    // A trigger half down is half a pedal; a stick resting a little off centre steers nothing.
    vpad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    vpad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 5000);
    pad.Update();
    EXPECT_NEAR(in.GetAxis("Vertical"), 0.47f, 0.03f);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0);
    // The keyboard and the pad together still give a full axis at most.
    in.KeyDown("up");
    EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), 1);
    in.KeyUp("up");

    // Pulled out mid-drive: nothing stays held.
    vpad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pad.Update();
    ASSERT_TRUE(in.GetKey("space"));
    vpad.Unplug();
    SDL_Event e;
    while (SDL_PollEvent(&e)) pad.Handle(e);
    EXPECT_EQ(pad.connected(), 0);
    pad.Update();
    EXPECT_FALSE(in.GetKey("space"));
    EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), 0);
}

TEST(Gamepad, ButtonsWithoutAKeyPressTheDrivingScreensControlsWhenTheyCanBeReached) {
    Scene s;
    VirtualPad vpad;
    if (!vpad.ok()) GTEST_SKIP() << "SDL has no virtual joysticks here: " << SDL_GetError();
    int horn = 0, gear = 0;
    s.Button("HornButton", 300, 20, 60, 60, &horn);
    s.Button("GearButton", 20, 20, 60, 60, &gear);
    // A dialogue over the gear button: a pad reaches no further than a finger would.
    s.Button("Dialogue", 0, 0, 150, 150, nullptr);
    frontend::Gamepad pad(s.rt);
    ASSERT_TRUE(pad.Open());

    for (int press = 0; press < 2; ++press) {
        vpad.Button(SDL_CONTROLLER_BUTTON_X, true);
        vpad.Button(SDL_CONTROLLER_BUTTON_Y, true);
        pad.Update();
        pad.Update();  // held: no second press
        vpad.Button(SDL_CONTROLLER_BUTTON_X, false);
        vpad.Button(SDL_CONTROLLER_BUTTON_Y, false);
        pad.Update();
    }
    EXPECT_EQ(horn, 2);
    EXPECT_EQ(gear, 0);
}

TEST(Gamepad, InTheMenusTheDpadAndStickMoveAFocusThatAPressesAndTheFrameShows) {
    Scene s;
    // A menu: a big main action on top, two buttons side by side below it, and one under a
    // dialogue, which the focus must never reach.
    int play = 0, left = 0, right = 0, hidden = 0;
    s.Button("Play", 100, 130, 200, 60, &play);
    s.Button("Left", 100, 40, 90, 50, &left);
    s.Button("Right", 210, 40, 90, 50, &right);
    s.Button("Hidden", 330, 40, 50, 50, &hidden);
    // The dialogue is a plain panel: it catches the pointer and is no control itself.
    s.Button("Dialogue", 320, 0, 80, 200, nullptr)->set_enabled(false);
    VirtualPad vpad;
    if (!vpad.ok()) GTEST_SKIP() << "SDL has no virtual joysticks here: " << SDL_GetError();
    frontend::Gamepad pad(s.rt);
    ASSERT_TRUE(pad.Open());
    auto focused = [&]() -> std::string {
        engine::Selectable* f = s.rt.State<frontend::PadFocus>().control.get();
        return f ? f->gameObject().name() : "";
    };
    auto tap = [&](SDL_GameControllerButton b) {
        vpad.Button(b, true);
        pad.Update();
        s.EndFrame();
        vpad.Button(b, false);
        pad.Update();
        s.EndFrame();
    };

    // The first press only shows the focus, on the biggest control; A there presses nothing.
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(focused(), "Play");
    EXPECT_EQ(play, 0);
    EXPECT_FALSE(s.rt.input().GetKey("space")) << "A is not the brake in a menu";
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focused(), "Left");
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(focused(), "Right");
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // only the covered one lies that way
    EXPECT_EQ(focused(), "Right");
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(hidden, 0);

    // The stick moves it too, and held it keeps moving after a pause.
    vpad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    pad.Update();
    EXPECT_EQ(focused(), "Play");
    vpad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);  // down
    pad.Update();
    EXPECT_EQ(focused(), "Left");  // the nearest below Play's middle
    vpad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    vpad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pad.Update();
    EXPECT_EQ(focused(), "Right");
    vpad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    pad.Update();
    EXPECT_EQ(focused(), "Left");
    vpad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad.Update();

    // The frame shows where it is: a bright ring just outside the focused button.
    engine::CapturedImage shot;
    ASSERT_TRUE(frontend::RenderCapture(s.rt, {}, shot));
    // "Left" spans x 100..190 and y 40..90 from the bottom; the ring lies 2 to 6 px outside.
    const uint8_t* ring = shot.At(145, 94);
    EXPECT_GT(ring[0], 200);
    EXPECT_GT(ring[1], 170);
    EXPECT_LT(ring[2], 120);
    const uint8_t* elsewhere = shot.At(255, 94);  // the same row over "Right"
    EXPECT_LT(elsewhere[1], 170);

    // A focused button that goes away loses the focus; B is still the back key.
    s.rt.Find("Left")->SetActive(false);
    tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(focused(), "Play");
    vpad.Button(SDL_CONTROLLER_BUTTON_B, true);
    pad.Update();
    EXPECT_TRUE(s.rt.input().BackKeyDown());
    vpad.Button(SDL_CONTROLLER_BUTTON_B, false);
    pad.Update();
    s.EndFrame();

    // Once the driving screen's pedal can be reached, the pad drives and the focus is gone.
    s.Button("RaceButton", 20, 150, 40, 40, nullptr);
    vpad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pad.Update();
    EXPECT_TRUE(s.rt.input().GetKey("space"));
    EXPECT_EQ(focused(), "");
    EXPECT_EQ(play, 0);
}

// SDL's finger events: positions are shares of the drawing area, from the top-left.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, engine::Runtime& rt) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / static_cast<float>(rt.screen().width);
    e.tfinger.y = 1.0f - y / static_cast<float>(rt.screen().height);
    e.tfinger.pressure = 1;
    return e;
}

TEST(Touch, AFingerTapsAsTheMouseClicksAndASecondHoldsItsOwnControl) {
    Scene s;
    int steerClicks = 0, pedalClicks = 0;
    engine::Button* steer = s.Button("SteerLeftButton", 20, 20, 80, 80, &steerClicks);
    engine::Button* pedal = s.Button("RaceButton", 300, 20, 80, 80, &pedalClicks);
    frontend::InputRouter router(s.rt);
    frontend::TouchInput touch(s.rt, router);
    auto& in = s.rt.input();
    engine::Runtime& rt = s.rt;

    // The first finger is the pointer: the mouse's button, position and press.
    EXPECT_TRUE(touch.Handle(Finger(SDL_FINGERDOWN, 7, 60, 60, rt)));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_NEAR(in.mousePosition().x, 60, 1);
    EXPECT_NEAR(in.mousePosition().y, 60, 1);
    EXPECT_TRUE(steer->pressed());
    // The second holds the pedal at the same time.
    touch.Handle(Finger(SDL_FINGERDOWN, 9, 340, 60, rt));
    EXPECT_TRUE(steer->pressed());
    EXPECT_TRUE(pedal->pressed());
    touch.Refresh();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);
    EXPECT_EQ(in.GetTouch(1).phase, engine::TouchPhase::Began);
    EXPECT_NEAR(in.GetTouch(1).position.x, 340, 1);

    // Sliding the pedal finger off lets the pedal go; back on, it holds again.
    touch.Handle(Finger(SDL_FINGERMOTION, 9, 200, 60, rt));
    EXPECT_FALSE(pedal->pressed());
    touch.Handle(Finger(SDL_FINGERMOTION, 9, 330, 50, rt));
    EXPECT_TRUE(pedal->pressed());
    touch.Refresh();
    EXPECT_EQ(in.GetTouch(1).phase, engine::TouchPhase::Moved);
    EXPECT_NEAR(in.GetTouch(1).deltaPosition.x, -10, 1);
    touch.Refresh();
    EXPECT_EQ(in.GetTouch(1).phase, engine::TouchPhase::Stationary);

    // Lifted over their controls, both click, once each.
    touch.Handle(Finger(SDL_FINGERUP, 9, 330, 50, rt));
    touch.Handle(Finger(SDL_FINGERUP, 7, 60, 60, rt));
    EXPECT_EQ(pedalClicks, 1);
    EXPECT_EQ(steerClicks, 1);
    EXPECT_FALSE(pedal->pressed());
    EXPECT_FALSE(steer->pressed());
    EXPECT_FALSE(in.GetMouseButton(0));
    touch.Refresh();
    EXPECT_EQ(in.touchCount(), 2);  // the lift is seen for one frame
    EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Ended);
    touch.Refresh();
    EXPECT_EQ(in.touchCount(), 0);

    // Lifted elsewhere, a second finger clicks nothing; a lift or move of an unknown finger,
    // and SDL's own mouse copies of touches, do nothing.
    touch.Handle(Finger(SDL_FINGERDOWN, 1, 200, 150, rt));  // the pointer, on nothing
    touch.Handle(Finger(SDL_FINGERDOWN, 2, 340, 60, rt));
    touch.Handle(Finger(SDL_FINGERUP, 2, 200, 60, rt));
    touch.Handle(Finger(SDL_FINGERUP, 42, 340, 60, rt));
    touch.Handle(Finger(SDL_FINGERMOTION, 43, 340, 60, rt));
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(touch.Handle(copy));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(touch.Handle(key));
    EXPECT_EQ(pedalClicks, 1);
}

TEST(ScreenFit, TheReferenceScreenFitsInsideEveryWindowShape) {
    struct Case {
        int w, h, screenW, screenH;
    };
    const Case cases[] = {
        {1280, 720, 1280, 720},  {1920, 1080, 1280, 720}, {1024, 768, 1280, 960},
        {2560, 1080, 1707, 720}, {3440, 1440, 1720, 720}, {720, 1280, 1280, 2276},
        {0, 0, 1280, 720},       {-5, 300, 1280, 720},    {100000, 10, 2880, 720},
    };
    for (const Case& c : cases) {
        const engine::Screen s = frontend::FitScreen(c.w, c.h);
        EXPECT_EQ(s.width, c.screenW) << c.w << "x" << c.h;
        EXPECT_EQ(s.height, c.screenH) << c.w << "x" << c.h;
        EXPECT_GE(s.width, frontend::kReferenceWidth);
        EXPECT_GE(s.height, frontend::kReferenceHeight);
    }
}

}  // namespace
