#pragma once
// Recording and playing back the input of a run, at the engine's input layer: keys, axes, the
// pointer, presses of controls (by the control's object path), the immediate-mode GUI's presses,
// the application's pause and focus and the screen's shape, with each frame's time step. Whatever
// a feature reads from input is recorded without the feature knowing of it.
//
// Only what reaches the game from outside is noted: feeds made between frames, and of those only
// the outermost (a button's click is noted, not the pointer events it makes, nor what its
// listeners press in turn), because playing the outer one back does the rest again.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/ReplayFile.h"

namespace engine {

class Component;
class Runtime;

// Outside services whose state a mission starts from (the ad SDK's loaded ads): each gives its
// state as text when a recording begins and takes it back when a replay begins. A service
// registers once, as it is made: rt.State<ReplayServices>().Register(...).
struct ReplayServices {
    struct Service {
        std::function<std::string()> save;
        std::function<void(const std::string&)> restore;
    };
    std::map<std::string, Service> byName;
    void Register(const std::string& name, Service service) { byName[name] = std::move(service); }
};

class ReplayRecorder {
public:
    explicit ReplayRecorder(Runtime& rt) : rt_(rt) {}
    // Takes the start state (preferences, clocks, input, screen) into `replay()` and begins
    // noting input. The random source is seeded with `seed` first, so the run draws from it.
    void Begin(std::string scene, uint32_t seed, int fps);
    void Stop();
    // Something changed the game other than through its input (a test harness's direct call):
    // the recording would not play back the same, and says why.
    void Taint(std::string why);
    const std::string& tainted() const { return tainted_; }
    bool recording() const { return recording_; }
    // The recording so far, every frame in place.
    Replay& replay() {
        FlushQuiet();
        return replay_;
    }

    // Whether a feed made now is input from outside.
    bool Wants() const;
    void Add(ReplayEvent event);
    // What an outside service tells the game (an ad shown, closed, rewarded): noted whatever
    // caused it, inside a frame at its frame, else as input before the next frame.
    void NoteOutside(ReplayEvent event);
    // The runtime's first step of each frame: the inputs noted since the last frame become this
    // frame's, with its time step.
    void FrameStart(float dt);
    // The input noted since the last frame, taken out (a recording's tail).
    std::vector<ReplayEvent> TakePending() { return std::exchange(pending_, {}); }

    // Held while a noted feed runs, so what it does in turn is not noted again.
    struct Nested {
        explicit Nested(ReplayRecorder* r);
        ~Nested();
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;
        ReplayRecorder* recorder;
    };

private:
    Runtime& rt_;
    Replay replay_;
    // Frames that repeat the last one's time step with no input are counted, not stored, until
    // a frame differs: a steady frame allocates nothing.
    void FlushQuiet();
    uint64_t quiet_ = 0;
    std::vector<ReplayEvent> pending_;
    std::string tainted_;
    bool recording_ = false;
    int depth_ = 0;
    bool pointerOverUI_ = false, focused_ = true;
    int width_ = 0, height_ = 0;
    float dpi_ = 0;
};

// Notes a press of a control (when it is input from outside) and keeps what the press does in
// turn from being noted. Used by the controls' own operations.
class ReplayControlScope {
public:
    ReplayControlScope(Component& control, ReplayControl action, int number = 0, float value = 0,
                       std::string_view text = {});

private:
    ReplayRecorder::Nested nested_;
};

// Plays a recording into a fresh runtime: Begin restores the start state and builds the scene;
// each StepFrame feeds one frame's inputs and runs the frame.
class ReplayPlayer {
public:
    using Handler = std::function<void(Runtime&, const std::string& argument)>;
    ReplayPlayer(Runtime& rt, const Replay& replay) : rt_(rt), replay_(replay) {}
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;
    // Events the engine leaves to the layers above (ReplayKind::Named), by kind.
    void On(const std::string& kind, Handler handler) { handlers_[kind] = std::move(handler); }
    // The same, given the whole event.
    using EventHandler = std::function<void(Runtime&, const ReplayEvent&)>;
    void OnEvent(const std::string& kind, EventHandler handler) {
        eventHandlers_[kind] = std::move(handler);
    }
    // Restores the start state and builds the recording's scene. `beforeScene` runs once the
    // preferences are in place and before the clocks are set (a start-up scene of the app).
    bool Begin(const std::function<void()>& beforeScene = {});
    // Every frame stepped, and the input after the last one fed.
    bool done() const { return next_ >= replay_.frames.size() && tailFed_; }
    size_t frame() const { return next_; }
    void StepFrame();
    void Apply(const ReplayEvent& event);
    // Inside a frame: the next event of `kind` an outside service told the game at this point
    // of the recorded frame, or nullptr when there is none (left).
    const ReplayEvent* NextInFrame(std::string_view kind);

private:
    void RestorePrefs();
    Runtime& rt_;
    const Replay& replay_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, EventHandler> eventHandlers_;
    size_t next_ = 0;
    size_t inFrameNext_ = 0;
    bool tailFed_ = false;
};

// A time step of whole microseconds, as the window rounds its frames so that a recording of them
// stays small; the replay computes the same float from the same number.
float FrameTimeFromMicros(int64_t micros);

}  // namespace engine
