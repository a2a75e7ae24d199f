// The runtime's ownership and its frame: making and ending a runtime, its process-wide values,
// and the frame step. The objects, their lifecycle and routines are the world's (World.h and its
// files); docs/engine.md describes them.
#include "engine/Runtime.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// Live runtimes, newest last. A list rather than a saved "previous" pointer, so runtimes may end
// in any order without leaving a dangling current one behind.
std::vector<Runtime*>& Live() {
    static std::vector<Runtime*> live;
    return live;
}
}  // namespace

uint32_t detail::NextStateSlot() {
    static std::atomic<uint32_t> next{0};
    return next++;
}

Runtime::Runtime() : scenes_(*this), world_(*this) {
    Init({});
}
Runtime::Runtime(const RuntimeOptions& options) : scenes_(*this), world_(*this) {
    Init(options);
}

void Runtime::Init(const RuntimeOptions& options) {
    Live().push_back(this);
    // A static of the listener model, reset so each runtime starts as a fresh process would.
    AudioListener::volume = 1.0f;
    random_.Seed(options.seed);
    std::string assets = options.assetsRoot;
    if (assets.empty())
        if (const char* env = std::getenv("HAULROAD_ASSETS")) assets = env;
    resources_.SetRoot(assets);
    if (!options.dataFolder.empty()) SetDataFolder(options.dataFolder);
}

Runtime::~Runtime() {
    // Current while it tears down, even when a newer runtime exists: its components' clean-up
    // must reach this one.
    auto& live = Live();
    std::erase(live, this);
    live.push_back(this);
    world_.DestroyAll();
    scheduler_.Clear();
    world_.Release();
    // Process-wide values end newest first. One that is used again while another ends is made
    // afresh and ends next.
    while (!stateOrder_.empty()) {
        stateSlots_.clear();
        stateOrder_.pop_back();
    }
    prefs_.Commit();
    std::erase(live, this);
}

Runtime* Runtime::Current() {
    auto& live = Live();
    return live.empty() ? nullptr : live.back();
}
Runtime& Runtime::Get() {
    Runtime* rt = Current();
    if (!rt) {
        std::fprintf(stderr, "no engine runtime exists\n");
        std::abort();
    }
    return *rt;
}

void Runtime::SetDataFolder(const std::string& folder) {
    app_.dataPath = folder;
    app_.persistentDataPath = folder;
    prefs_.Open(folder);
}

void Runtime::AddState(uint32_t slot, std::shared_ptr<void> state) {
    if (stateSlots_.size() <= slot) stateSlots_.resize(slot + 1, nullptr);
    stateSlots_[slot] = state.get();
    stateOrder_.push_back(std::move(state));
}

// ---------------------------------------------------------------- the frame

// The order of a frame, and why it is this order. The game's components were written for the
// usual engine order (fixed steps and physics, Update, timed calls and routines, LateUpdate,
// GUI, drawing, end of frame); each step below relies on what the steps above it did.
void Runtime::Step(float dt) {
    // 1. Time. Every step of the frame reads this frame's times, so they are set before any runs.
    //    A recording notes the step as it was given, with the input fed since the last frame.
    if (recorder_) recorder_->FrameStart(dt);
    inFrame_ = true;
    if (!(dt >= 0)) dt = 0;  // NaN or negative frame times count as zero
    float scale = std::isfinite(time_.timeScale) && time_.timeScale > 0 ? time_.timeScale : 0.0f;
    if (suspended_) scale = 0;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * scale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    // 2. Starts. A component enabled since the last frame gets Start before its first step of
    //    any kind, and after every Awake and OnEnable of the objects built with it, so Start may
    //    use its neighbours. Starts run again before each fixed step and before Update: a
    //    component made by a step starts before the next step that would run it.
    world_.RunStarts();

    // 3. Fixed steps: as many as the scaled time owes, at most maxFixedStepsPerFrame (a slow
    //    frame drops the rest instead of falling further behind). FixedUpdate comes before the
    //    physics step, so forces and velocities set by the game are integrated in the same step;
    //    physics then raises its contacts on the moved positions.
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    const double fixed = time_.fixedDeltaTime > 0 ? time_.fixedDeltaTime : 0.02;
    while (fixedAccumulator_ + 1e-7 >= fixed) {
        if (steps >= time_.maxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
        float saved = time_.deltaTime;
        time_.deltaTime = static_cast<float>(fixed);
        time_.inFixedStep = true;
        world_.RunStarts();
        world_.RunStep(World::kFixed);
        physics_.Step(static_cast<float>(fixed));
        time_.inFixedStep = false;
        time_.deltaTime = saved;
        fixedAccumulator_ -= fixed;
        ++steps;
    }

    // 4. Update: the frame's game logic, on the positions physics left.
    world_.RunStarts();
    world_.RunStep(World::kUpdate);

    // 5. Scheduled calls, then routines: after Update, so a call or a routine that falls due sees
    //    what Update did this frame; before LateUpdate, so what they change is seen by the
    //    followers below. Calls go first, so a routine waiting on something a call sets resumes
    //    in the same frame.
    scheduler_.RunDue(time_.time);
    world_.RunRoutines(false);

    // 6. LateUpdate: cameras, labels and followers, once everything they follow has moved.
    world_.RunStep(World::kLate);

    // 7. Background scene loads gain their progress once the game logic is done, so Update and
    //    LateUpdate of one frame read the same progress; a load that reaches its activation
    //    point is switched in at the end of this frame, in step 12.
    scenes_.AdvanceBackgroundLoads();

    // 8. The immediate-mode GUI pass, built from the frame's final state; a button press queued
    //    by input since the last pass is answered in it.
    gui_.BeginPass();
    world_.RunStep(World::kGui);
    gui_.EndPass();

    // 9. Drawing (the front end), after the GUI pass so the frame shows this frame's controls.
    if (onRender) onRender();

    // 10. End-of-frame routines, after drawing: a routine that waits for the end of the frame
    //     (a screenshot, a fade) sees the frame as drawn.
    world_.RunRoutines(true);

    // 11. Destroys queued by this frame's code, now that no step of the frame is running: every
    //     step saw the same objects, and their OnDestroy runs before a scene change below would
    //     take the rest of their scene.
    world_.ProcessDestroys();

    // 12. A scene change: the old scene is destroyed and the new one built; its components'
    //     Starts run at the start of the next frame, in step 2.
    scenes_.EndOfFrame();

    // 13. The step lists drop removed components, and only then are those freed: a raw pointer
    //     taken during the frame stayed valid until here.
    world_.CompactLists();

    // 14. The preference store's batch: every change of the frame, the OnDestroy and scene
    //     changes above included, as one batch handed to the store's writer thread (committed
    //     in order, all or nothing; see docs/engine.md).
    prefs_.Commit();

    // 15. Input last: the keys and buttons that went down or up this frame were seen by every
    //     step above, and are cleared for the next frame.
    input_.EndFrame();
    inFrame_ = false;
}

void Runtime::SetReplayRecorder(ReplayRecorder* recorder) {
    recorder_ = recorder;
    input_.recorder = recorder;
    gui_.recorder = recorder;
}

void Runtime::RestoreClock(const Time& time, double fixedAccumulator) {
    time_ = time;
    time_.inFixedStep = false;
    // Values no running game has (a damaged recording's) fall back to the defaults, so a frame
    // can neither run unbounded physics steps nor start from a time that is not a number.
    const Time defaults;
    if (!std::isfinite(time_.time)) time_.time = 0;
    if (!std::isfinite(time_.unscaledTime)) time_.unscaledTime = 0;
    if (!(time_.fixedDeltaTime >= 0.001f && time_.fixedDeltaTime <= 1.0f))
        time_.fixedDeltaTime = defaults.fixedDeltaTime;
    if (time_.maxFixedStepsPerFrame < 1 || time_.maxFixedStepsPerFrame > 100)
        time_.maxFixedStepsPerFrame = defaults.maxFixedStepsPerFrame;
    fixedAccumulator_ =
        std::isfinite(fixedAccumulator) && fixedAccumulator >= 0 ? fixedAccumulator : 0;
}

void Runtime::Run(float seconds, int fps) {
    if (fps <= 0) fps = 60;
    float dt = 1.0f / static_cast<float>(fps);
    long long frames = std::llround(static_cast<double>(seconds) * fps);
    for (long long i = 0; i < frames && !app_.quitRequested(); ++i) Step(dt);
}

void Runtime::SetApplicationPause(bool paused) {
    if (recorder_ && recorder_->Wants())
        recorder_->Add({.kind = ReplayKind::Pause,
                        .number = paused ? 1 : 0,
                        .a = app_.isFocused ? 1.0f : 0.0f});
    ReplayRecorder::Nested nested(recorder_);
    paused_ = paused;
    world_.TellApplicationPause(paused);
    prefs_.Commit();
    // A paused game may be killed without another word (as phones do): what it kept must be
    // on disk before the pause returns, so this one waits for the writer.
    if (paused) prefs_.Flush();
}

void Runtime::SetGameSuspended(bool suspended) {
    suspended_ = suspended;
    input_.SetMuted(suspended);
}

void Runtime::Quit() {
    world_.TellApplicationQuit();
    app_.Quit();
    prefs_.Commit();
}

}  // namespace engine
