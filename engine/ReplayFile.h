#pragma once
// A recorded run: the state a mission started from and the input of every frame after it, with
// the figures the run ended with. Replaying it through the same engine meets the same game time
// and the same figures, because everything else the game does follows from these.
//
// The file is small by construction: frames that repeat the previous frame's time step and
// carry no input cost a few bits of a shared byte; a changed time step that is a whole number of
// microseconds (the window rounds its frames to them) costs a byte or two.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Prefs.h"
#include "engine/Time.h"

namespace engine {

// Bumped whenever the layout below changes; a file of another format is refused whole.
inline constexpr uint32_t kReplayFormat = 1;

enum class ReplayKind : uint8_t {
    KeyDown = 1,
    KeyUp,
    MouseDown,  // number: the button
    MouseUp,
    MouseMove,  // a, b: the pointer's position
    Scroll,     // a
    Axis,       // text: the axis, a: its analog part
    PointerOverUI,
    Focus,       // number: 1 focused
    Pause,       // number: 1 paused (the application went to the background)
    Screen,      // number: width, a: height, b: density
    Control,     // path: the control's object, number: the ReplayControl, a / text: its value
    GuiPress,    // text: the label
    GuiPressAt,  // a, b
    Named,  // text: the kind, path: its argument (events the engine leaves to the layers above)
};

// What was done to a control, as the window's pointer or the runner does it.
enum class ReplayControl : uint8_t {
    PointerDown = 1,
    PointerUp,
    Press,  // a button's whole click
    Click,
    TogglePress,
    ToggleSet,    // number: on
    SliderSet,    // a
    DropdownSet,  // number
    Type,         // text
};

struct ReplayEvent {
    ReplayKind kind = ReplayKind::KeyDown;
    int32_t number = 0;
    float a = 0, b = 0;
    std::string text;
    std::string path;
    bool operator==(const ReplayEvent&) const = default;
};

struct ReplayFrame {
    float dt = 0;
    std::vector<ReplayEvent> events;
    bool operator==(const ReplayFrame&) const = default;
};

// The figures a mission ended with: what the player is shown, and where the truck stood.
struct ReplayFigures {
    std::string outcome;  // "complete" or "failed"
    int stars = 0;
    int coins = 0;
    float x = 0, z = 0;
    double gameSeconds = 0;
    int64_t frames = 0;
    bool operator==(const ReplayFigures&) const = default;
};

struct Replay {
    std::string gameVersion;
    std::string scene;  // the scene the recording began with
    uint32_t seed = 0;  // the random source's seed at that moment
    int fps = 0;        // the runner's frame rate, 0 for a window's frames of varying length
    int level = 0, truck = 0;
    std::string startedAt;  // local date and time, ISO 8601
    Time time;
    double fixedAccumulator = 0;
    int screenWidth = 0, screenHeight = 0;
    float screenDpi = 96;
    bool focused = true;
    InputSnapshot input;
    std::vector<std::pair<std::string, PrefValue>> prefs;
    std::vector<ReplayFrame> frames;
    // Input after the last frame: the press that ended the run (a pay collected) comes between
    // frames, and the run ends inside it.
    std::vector<ReplayEvent> tail;
    // What outside services told the game inside a frame (an ad shown, then closed), by frame
    // index, in order: played back at the same point of the same frame.
    std::vector<std::pair<uint64_t, ReplayEvent>> inFrame;
    // What outside services held when the recording began (an ad already loaded), by service.
    std::vector<std::pair<std::string, std::string>> services;
    ReplayFigures figures;
};

std::string EncodeReplay(const Replay& replay);

// Why a file cannot be played: a damaged or foreign file, or one of another format.
struct ReplayError {
    enum Kind { kNotAReplay, kOtherFormat, kDamaged };
    Kind kind = kDamaged;
    std::string message;
};
// The whole file is checked (its checksum first) before any of it is believed.
bool DecodeReplay(std::string_view bytes, Replay& out, ReplayError& error);
// Gives `bytes` (at least the 4 of a checksum) the checksum its other bytes have: for the fuzz
// target, which would otherwise hardly reach past the check.
void SealReplay(std::string& bytes);

// "Root/Child/Name", with "[k]" after a name shared by earlier siblings (or roots), so the path
// names one object of the scene whatever its neighbours are called.
class GameObject;
class Runtime;
std::string ObjectPath(const GameObject& object);
GameObject* FindByObjectPath(const Runtime& rt, std::string_view path);

}  // namespace engine
