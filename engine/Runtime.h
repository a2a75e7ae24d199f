#pragma once
// One Runtime is one process of the game: it owns the clock, the scenes and the world of their
// objects (engine/World.h), the scheduler, the preference store, resources, the log, the random
// source, the platform services and every process-wide value of the game (State<T>()). A test makes
// a fresh Runtime, which is a fresh process; nothing leaks between tests.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Prefs.h"
#include "engine/RandomSource.h"
#include "engine/Render.h"
#include "engine/ReplayRecorder.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scenes.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace engine {

struct RuntimeOptions {
    std::string dataFolder{};  // empty: the preference store stays in memory
    std::string assetsRoot{};  // empty: $HAULROAD_ASSETS, else none
    uint32_t seed = 1;
};

namespace detail {
uint32_t NextStateSlot();
template <class T>
uint32_t StateSlotOf() {
    static const uint32_t slot = NextStateSlot();
    return slot;
}
}  // namespace detail

class Runtime {
public:
    Runtime();
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process (the most recently made one that still exists).
    static Runtime* Current();
    static Runtime& Get();

    Log& log() { return log_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    PreferenceStore& prefs() { return prefs_; }
    Resources& resources() { return resources_; }
    Input& input() { return input_; }
    Application& app() { return app_; }
    WallClock& clock() { return clock_; }
    DateTime Now() const { return clock_.Now(time_.unscaledTime); }
    RandomSource& random() { return random_; }
    Gui& gui() { return gui_; }
    AudioMixer& mixer() { return mixer_; }
    RenderSettings& renderSettings() { return renderSettings_; }
    QualitySettings& quality() { return quality_; }
    Screen& screen() { return screen_; }
    PhysicsWorld& physics() { return physics_; }

    // Opens the preference store in the data folder (also sets the application's folders).
    void SetDataFolder(const std::string& folder);

    // ---- Objects: the world's, reached through the runtime as every component reaches it.
    World& world() { return world_; }
    const World& world() const { return world_; }
    GameObject* CreateObject(std::string name, Transform* parent = nullptr) {
        return world_.CreateObject(std::move(name), parent);
    }
    // Creates a copy of a template (calls its builder inside a build scope).
    GameObject* Instantiate(const Template& t, Transform* parent = nullptr) {
        return world_.Instantiate(t, parent);
    }
    // Destroyed at the end of the frame (or after `delay` seconds of scaled time).
    void Destroy(GameObject* o, float delay = 0) { world_.Destroy(o, delay); }
    void Destroy(Component* c) { world_.Destroy(c); }
    void DestroyImmediate(GameObject* o) { world_.DestroyImmediate(o); }
    void DestroyImmediate(Component* c) { world_.DestroyImmediate(c); }
    void DontDestroyOnLoad(GameObject* o) { world_.DontDestroyOnLoad(o); }

    // First active object with that name.
    GameObject* Find(std::string_view name) const { return world_.Find(name); }
    // First object with that name, active or not, preferring active ones.
    GameObject* FindAny(std::string_view name) const { return world_.FindAny(name); }
    // "Root/Child/Grandchild" from a root object; inactive objects included.
    GameObject* FindPath(std::string_view path) const { return world_.FindPath(path); }
    GameObject* FindWithTag(std::string_view tag) const { return world_.FindWithTag(tag); }
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const {
        return world_.FindGameObjectsWithTag(tag);
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return world_.FindObjectOfType<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return world_.FindObjectsOfType<T>(includeInactive);
    }
    // First component whose class name is `typeName`, on an active object when there is one.
    Component* FindComponentByTypeName(std::string_view typeName) const {
        return world_.FindComponentByTypeName(typeName);
    }
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return world_.objects(); }
    // Changes whenever what the scene holds may have changed shape: an object made, destroyed,
    // switched on or off, moved under another parent or retagged, a component added, removed,
    // enabled or disabled. What is worked out from the whole scene (a renderer's index of what
    // it draws) is kept while this stays the same, so a frame does not walk every object.
    uint64_t sceneVersion() const { return world_.sceneVersion(); }
    std::vector<GameObject*> RootObjects() const { return world_.RootObjects(); }

    // Objects and components made inside a build scope get Awake and OnEnable once the
    // outermost scope ends, after their fields were set, as when a scene is loaded.
    void BeginBuild() { world_.BeginBuild(); }
    void EndBuild() { world_.EndBuild(); }
    struct BuildScope {
        Runtime& rt;
        explicit BuildScope(Runtime& r) : rt(r) { rt.BeginBuild(); }
        ~BuildScope() { rt.EndBuild(); }
    };

    // ---- Frames
    // Runs one whole frame of `realDeltaTime` seconds.
    void Step(float realDeltaTime);
    // Runs whole frames of 1/fps until `seconds` of real time passed.
    void Run(float seconds, int fps = 60);
    // Called after the immediate-mode pass of each frame, before end-of-frame work (drawing).
    std::function<void()> onRender;
    void SetApplicationPause(bool paused);
    // True while Step runs: input fed now comes from the game itself, not from outside.
    bool inFrame() const { return inFrame_; }

    // ---- Recording and playback of input (ReplayRecorder.h)
    ReplayRecorder* replayRecorder() const { return recorder_; }
    void SetReplayRecorder(ReplayRecorder* recorder);
    // The recording being played into this runtime, for services that replay what they told the
    // recorded run (nullptr when none).
    ReplayPlayer* replayPlayer() const { return player_; }
    void SetReplayPlayer(ReplayPlayer* player) { player_ = player; }
    // The scaled time the fixed steps still owe; with the Time, all a replay needs of the clock.
    double fixedAccumulator() const { return fixedAccumulator_; }
    void RestoreClock(const Time& time, double fixedAccumulator);
    bool applicationPaused() const { return paused_; }
    // The game under a full-screen overlay it does not own (an ad): as a phone suspends a game
    // behind another app, no scaled time reaches it (no physics step, no scheduled call or timed
    // wait falls due) and its key and axis input reads as idle. The time scale is left as the
    // game set it, so whatever phase the game was in resumes as it was.
    void SetGameSuspended(bool suspended);
    bool gameSuspended() const { return suspended_; }
    // Tells every component the application quits and commits the preference store.
    void Quit();

    // ---- Process-wide values: one T per runtime, made on first use, ended with the runtime in
    // the reverse order of their making. Each T has a slot number of its own, so a use costs an
    // index into a list, not a lookup by type.
    template <class T>
    T& State() {
        const uint32_t slot = detail::StateSlotOf<T>();
        if (slot < stateSlots_.size() && stateSlots_[slot])
            return *static_cast<T*>(stateSlots_[slot]);
        auto made = std::make_shared<T>();
        T* raw = made.get();
        AddState(slot, std::move(made));
        return *raw;
    }

    // ---- Used by the engine's own classes.
    void RegisterComponent(Component* c) { world_.RegisterComponent(c); }
    void ComponentEnabledChanged(Component* c) { world_.ComponentEnabledChanged(c); }
    void ObjectActivated(GameObject* o) { world_.ObjectActivated(o); }
    void ObjectDeactivated(GameObject* o) { world_.ObjectDeactivated(o); }
    void StartRoutine(Component& owner, Routine routine) {
        world_.StartRoutine(owner, std::move(routine));
    }
    void StopRoutines(const Component& owner) { world_.StopRoutines(owner); }
    void StopRoutines(const GameObject& owner) { world_.StopRoutines(owner); }
    uint64_t NextId() { return world_.NextId(); }
    void NoteSceneChange() { world_.NoteSceneChange(); }
    bool building() const { return world_.building(); }
    bool tearingDown() const { return world_.tearingDown(); }
    // Destroys every object that is not kept across loads (a scene change).
    void ClearScene() { world_.ClearScene(); }

private:
    void Init(const RuntimeOptions& options);
    void AddState(uint32_t slot, std::shared_ptr<void> state);

    Log log_;
    Time time_;
    Scheduler scheduler_;
    SceneManager scenes_;
    PreferenceStore prefs_;
    Resources resources_;
    Input input_;
    Application app_;
    WallClock clock_;
    RandomSource random_;
    Gui gui_;
    AudioMixer mixer_;
    RenderSettings renderSettings_;
    QualitySettings quality_;
    Screen screen_;
    PhysicsWorld physics_;
    World world_;

    std::vector<void*> stateSlots_;                  // by State slot; nullptr: not made yet
    std::vector<std::shared_ptr<void>> stateOrder_;  // the owners, in the order of their making
    double fixedAccumulator_ = 0;
    bool paused_ = false;
    bool inFrame_ = false;
    ReplayRecorder* recorder_ = nullptr;
    ReplayPlayer* player_ = nullptr;
    bool suspended_ = false;
};

// Shorthands for the current runtime, for game code that is not a component.
inline Runtime& RT() {
    return Runtime::Get();
}

}  // namespace engine
