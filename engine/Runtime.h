#pragma once
// One Runtime is one process of the game: it owns the clock, the scenes and their objects, the
// scheduler, the preference store, resources, the log, the random source, the platform services
// and every process-wide value of the game (State<T>()). A test makes a fresh Runtime, which is
// a fresh process; nothing leaks between tests.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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

    // ---- Objects
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Creates a copy of a template (calls its builder inside a build scope).
    GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    // Destroyed at the end of the frame (or after `delay` seconds of scaled time).
    void Destroy(GameObject* o, float delay = 0);
    void Destroy(Component* c);
    void DestroyImmediate(GameObject* o);
    void DestroyImmediate(Component* c);
    void DontDestroyOnLoad(GameObject* o);

    // First active object with that name.
    GameObject* Find(std::string_view name) const;
    // First object with that name, active or not, preferring active ones.
    GameObject* FindAny(std::string_view name) const;
    // "Root/Child/Grandchild" from a root object; inactive objects included.
    GameObject* FindPath(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            if (auto* t = o->GetComponent<T>()) {
                if (includeInactive || t->enabled()) return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            for (auto* t : o->GetComponents<T>())
                if (includeInactive || t->enabled()) out.push_back(t);
        }
        return out;
    }
    // First component whose class name is `typeName`, on an active object when there is one.
    Component* FindComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;

    // Objects and components made inside a build scope get Awake and OnEnable once the
    // outermost scope ends, after their fields were set, as when a scene is loaded.
    void BeginBuild();
    void EndBuild();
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
    void RegisterComponent(Component* c);
    void ComponentEnabledChanged(Component* c);
    void ObjectActivated(GameObject* o);
    void ObjectDeactivated(GameObject* o);
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void StopRoutines(const GameObject& owner);
    uint64_t NextId() { return ++nextId_; }
    bool building() const { return buildDepth_ > 0; }
    bool tearingDown() const { return tearingDown_; }
    // Destroys every object that is not kept across loads (a scene change).
    void ClearScene();

private:
    friend class GameObject;
    friend class Component;
    struct RoutineEntry {
        std::weak_ptr<Component> owner;
        const Component* ownerRaw;
        const GameObject* objectRaw;
        Routine::Handle handle;
        bool stopRequested = false;
    };
    // The step lists, in the order a frame runs them.
    enum StepList { kFixed = 0, kUpdate = 1, kLate = 2, kGui = 3 };
    static constexpr uint32_t kStepBits[4] = {kStepFixedUpdate, kStepUpdate, kStepLateUpdate,
                                              kStepOnGUI};
    void Init(const RuntimeOptions& options);
    void AddState(uint32_t slot, std::shared_ptr<void> state);
    void RunStarts();
    void RunStep(uint32_t step);
    void RunRoutines(bool endOfFrame);
    void ResumeRoutine(size_t index);
    void ProcessDestroys();
    void DestroyNow(GameObject* o);
    void DestroyComponentNow(Component* c);
    void ForgetUnawoken(Component* c);
    void Awaken(Component* c);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void SetRunnable(Component* c, bool runnable);
    void CompactLists();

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

    std::vector<std::shared_ptr<GameObject>> objects_;
    // Fixed, update, late and gui lists. A removed component stays listed, with no runnable
    // bits, until the end of the frame compacts the lists, before any component is freed.
    std::vector<Component*> steps_[4];
    // Registered while a step walks the lists; they join the lists once it is done.
    std::vector<Component*> addedDuringStep_[4];
    int stepDepth_ = 0;
    bool listsDirty_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> startBatch_;  // RunStarts' spare list
    std::vector<Ref<Component>> pendingAwake_;
    // Weak: a scene change can free a queued object before the queue is next read.
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<RoutineEntry> routines_;
    Routine::Handle running_{};
    std::vector<std::shared_ptr<Component>> graveyard_;
    std::vector<void*> stateSlots_;                  // by State slot; nullptr: not made yet
    std::vector<std::shared_ptr<void>> stateOrder_;  // the owners, in the order of their making
    double fixedAccumulator_ = 0;
    int buildDepth_ = 0;
    uint64_t nextId_ = 0;
    bool paused_ = false;
    bool inFrame_ = false;
    ReplayRecorder* recorder_ = nullptr;
    ReplayPlayer* player_ = nullptr;
    bool suspended_ = false;
    bool tearingDown_ = false;
    bool inRoutinePass_ = false;
};

// Shorthands for the current runtime, for game code that is not a component.
inline Runtime& RT() {
    return Runtime::Get();
}

}  // namespace engine
