#include "frontend/input/Gamepad.h"

#include <algorithm>
#include <cmath>

#include "frontend/input/PadFocus.h"
#include "frontend/ui/UiTree.h"

namespace frontend {

namespace {

struct ButtonKey {
    SDL_GameControllerButton button;
    const char* key;
};
constexpr ButtonKey kKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, "space"},          {SDL_CONTROLLER_BUTTON_B, "escape"},
    {SDL_CONTROLLER_BUTTON_BACK, "escape"},      {SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"},   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"},
};

struct ButtonControl {
    SDL_GameControllerButton button;
    const char* control;  // an object name of the driving screen
};
constexpr ButtonControl kControls[] = {
    {SDL_CONTROLLER_BUTTON_X, "HornButton"},
    {SDL_CONTROLLER_BUTTON_Y, "GearButton"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "ZoomOutButton"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "ZoomInButton"},
    {SDL_CONTROLLER_BUTTON_START, "PauseButton"},
};

// Worn sticks rest a little off centre and triggers a little open.
constexpr float kStickDeadZone = 0.24f;
constexpr float kTriggerDeadZone = 0.05f;

float OutsideDeadZone(float v, float dead) {
    const float a = std::fabs(v);
    if (!(a > dead)) return 0;
    return std::copysign(std::min(1.0f, (a - dead) / (1.0f - dead)), v);
}

// A control is reached as a finger on its centre would reach it: only when it is on screen,
// on top and interactable, so a pad cannot reach a button a dialogue covers.
engine::Button* Reachable(engine::Runtime& rt, const char* name) {
    engine::GameObject* o = rt.Find(name);
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!button || !rect) return nullptr;
    engine::Rect r = rect->ScreenRect();
    engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    return PickControl(rt, centre) == button ? button : nullptr;
}

void PressControl(engine::Runtime& rt, const char* name) {
    if (engine::Button* b = Reachable(rt, name)) b->Press();
}

// The pad drives while the driving screen's pedals can be reached; anywhere else (menus, a
// pause, a dialogue over the road) it moves a focus between the controls.
constexpr const char* kDrivingControl = "RaceButton";
// A direction held goes on moving the focus: after this long, then at this pace.
constexpr double kRepeatAfter = 0.45, kRepeatEvery = 0.15;
constexpr float kStickPush = 0.5f;

}  // namespace

float Gamepad::Stick(Sint16 raw) {
    return OutsideDeadZone(std::max(-1.0f, raw / 32767.0f), kStickDeadZone);
}

float Gamepad::Trigger(Sint16 raw) {
    return OutsideDeadZone(std::max(0.0f, raw / 32767.0f), kTriggerDeadZone);
}

Gamepad::~Gamepad() {
    for (Pad& p : pads_) SDL_GameControllerClose(p.controller);
    if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepad::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::LogInfo(std::string("No gamepad support, keyboard and pointer only: ") +
                        SDL_GetError());
        return false;
    }
    open_ = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
    return true;
}

void Gamepad::OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // Pads plugged in before the start are announced once more by SDL.
    for (const Pad& p : pads_)
        if (p.id == id) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        engine::LogWarning(std::string("A gamepad cannot be opened: ") + SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(c);
    engine::LogInfo(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
    pads_.push_back({c, id});
}

void Gamepad::ClosePad(SDL_JoystickID id) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it)
        if (it->id == id) {
            SDL_GameControllerClose(it->controller);
            pads_.erase(it);
            engine::LogInfo("Gamepad disconnected");
            return;
        }
}

void Gamepad::Handle(const SDL_Event& e) {
    if (!open_) return;
    if (e.type == SDL_CONTROLLERDEVICEADDED)
        OpenPad(e.cdevice.which);
    else if (e.type == SDL_CONTROLLERDEVICEREMOVED)
        ClosePad(e.cdevice.which);
}

void Gamepad::SetKey(const std::string& key, bool down) {
    auto it = std::find(keysHeld_.begin(), keysHeld_.end(), key);
    if (down && it == keysHeld_.end()) {
        keysHeld_.push_back(key);
        rt_.input().KeyDown(key);
    } else if (!down && it != keysHeld_.end()) {
        keysHeld_.erase(it);
        rt_.input().KeyUp(key);
    }
}

void Gamepad::Navigate(const bool* now, float stickX, float stickY) {
    engine::Selectable* focus = rt_.State<PadFocus>().control.get();
    if (focus) {
        // A focus that can no longer be reached (its screen closed, a dialogue over it) is lost.
        const auto all = FocusableControls(rt_);
        if (std::find(all.begin(), all.end(), focus) == all.end()) focus = nullptr;
    }
    engine::Vec2 heading{};
    if (now[SDL_CONTROLLER_BUTTON_DPAD_LEFT] || stickX < -kStickPush) heading.x = -1;
    if (now[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] || stickX > kStickPush) heading.x = 1;
    // Screen axes point up; the pad's down is positive.
    if (now[SDL_CONTROLLER_BUTTON_DPAD_UP] || stickY < -kStickPush) heading.y = 1;
    if (now[SDL_CONTROLLER_BUTTON_DPAD_DOWN] || stickY > kStickPush) heading.y = -1;
    if (heading.x != 0 && heading.y != 0) heading.y = 0;  // one way at a time
    const double t = rt_.time().unscaledTime;
    bool step = false;
    if (heading.x != heading_.x || heading.y != heading_.y) {
        step = heading.x != 0 || heading.y != 0;
        nextStep_ = t + kRepeatAfter;
    } else if ((heading.x != 0 || heading.y != 0) && t >= nextStep_) {
        step = true;
        nextStep_ = t + kRepeatEvery;
    }
    heading_ = heading;
    if (step) {
        auto* slider = dynamic_cast<engine::Slider*>(focus);
        if (!focus) {
            focus = FirstFocus(rt_);
        } else if (slider && heading.x != 0) {
            // Sideways on a slider moves its value a tenth of its range.
            slider->set_value(slider->value() +
                              heading.x * (slider->maxValue - slider->minValue) / 10);
        } else if (engine::Selectable* next = NextFocus(rt_, *focus, heading)) {
            focus = next;
        }
    }
    if (now[SDL_CONTROLLER_BUTTON_A] && !held_[SDL_CONTROLLER_BUTTON_A]) {
        // The first press only shows where the focus is, so it cannot press a button unseen.
        if (!focus)
            focus = FirstFocus(rt_);
        else if (auto* b = dynamic_cast<engine::Button*>(focus))
            b->Press();
        else if (auto* toggle = dynamic_cast<engine::Toggle*>(focus))
            toggle->Press();
        else if (auto* dropdown = dynamic_cast<engine::Dropdown*>(focus))
            dropdown->Press();
    }
    rt_.State<PadFocus>().control = focus;
}

void Gamepad::ReleaseAll() {
    for (const std::string& k : std::vector<std::string>(keysHeld_)) SetKey(k, false);
    std::fill(std::begin(held_), std::end(held_), false);
    if (feedingAxes_) {
        rt_.input().SetAnalogAxis("Horizontal", 0);
        rt_.input().SetAnalogAxis("Vertical", 0);
        feedingAxes_ = false;
    }
}

void Gamepad::Update() {
    if (!open_) return;
    // A pad whose removal went unannounced is closed all the same.
    for (size_t i = pads_.size(); i-- > 0;)
        if (!SDL_GameControllerGetAttached(pads_[i].controller)) ClosePad(pads_[i].id);
    if (pads_.empty()) {
        // A pad pulled out while held must not keep the truck going.
        ReleaseAll();
        rt_.State<PadFocus>().control = nullptr;
        return;
    }
    SDL_GameControllerUpdate();
    // Every pad drives: what any of them holds is held; their sticks and triggers add up.
    bool now[SDL_CONTROLLER_BUTTON_MAX] = {};
    float horizontal = 0, vertical = 0;
    for (const Pad& p : pads_) {
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
            now[b] = now[b] || SDL_GameControllerGetButton(
                                   p.controller, static_cast<SDL_GameControllerButton>(b)) != 0;
        horizontal += Stick(SDL_GameControllerGetAxis(p.controller, SDL_CONTROLLER_AXIS_LEFTX));
        vertical +=
            Trigger(SDL_GameControllerGetAxis(p.controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)) -
            Trigger(SDL_GameControllerGetAxis(p.controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    }
    rt_.input().SetAnalogAxis("Horizontal", horizontal);
    rt_.input().SetAnalogAxis("Vertical", vertical);
    feedingAxes_ = true;

    const bool navigating = !Reachable(rt_, kDrivingControl);
    if (navigating) {
        float stickX = 0, stickY = 0;
        for (const Pad& p : pads_) {
            stickX += Stick(SDL_GameControllerGetAxis(p.controller, SDL_CONTROLLER_AXIS_LEFTX));
            stickY += Stick(SDL_GameControllerGetAxis(p.controller, SDL_CONTROLLER_AXIS_LEFTY));
        }
        Navigate(now, stickX, stickY);
    } else {
        rt_.State<PadFocus>().control = nullptr;
        heading_ = {};
    }

    // Two buttons may stand for one key (B and Back): the key is held while either is. In the
    // menus A presses the focused control instead of the brake's key.
    std::vector<std::string> wanted;
    for (const ButtonKey& k : kKeys)
        if (now[k.button] && !(navigating && k.button == SDL_CONTROLLER_BUTTON_A))
            wanted.emplace_back(k.key);
    for (const std::string& k : std::vector<std::string>(keysHeld_))
        if (std::find(wanted.begin(), wanted.end(), k) == wanted.end()) SetKey(k, false);
    for (const std::string& k : wanted) SetKey(k, true);

    for (const ButtonControl& c : kControls)
        if (now[c.button] && !held_[c.button]) PressControl(rt_, c.control);
    std::copy(std::begin(now), std::end(now), std::begin(held_));
}

}  // namespace frontend
