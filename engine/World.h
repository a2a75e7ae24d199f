#pragma once
// The object world: every scene object and component of a runtime, the step lists a frame walks,
// the queues of starts, awakenings and destroys, and the routines. The runtime is the frame and
// its services; the world is what the frame runs. Its rules (deferred destroy, nothing freed
// before the lists are compacted, the lifecycle order) are written in docs/engine.md.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Runtime;

class World {
public:
    explicit World(Runtime& runtime) : rt_(runtime) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- Objects
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    void Destroy(GameObject* o, float delay = 0);
    void Destroy(Component* c);
    void DestroyImmediate(GameObject* o);
    void DestroyImmediate(Component* c);
    void DontDestroyOnLoad(GameObject* o);

    GameObject* Find(std::string_view name) const;
    GameObject* FindAny(std::string_view name) const;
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
    Component* FindComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;
    // Destroys every object that is not kept across loads (a scene change).
    void ClearScene();

    // ---- Building and the lifecycle
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    void RegisterComponent(Component* c);
    void ComponentEnabledChanged(Component* c);
    void ObjectActivated(GameObject* o);
    void ObjectDeactivated(GameObject* o);
    uint64_t NextId() { return ++nextId_; }
    // Runtime::sceneVersion: moved by every change to what the scene holds.
    uint64_t sceneVersion() const { return sceneVersion_; }
    void NoteSceneChange() { ++sceneVersion_; }

    // ---- Routines
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void StopRoutines(const GameObject& owner);

    // ---- What the frame runs, in the order docs/engine.md gives.
    enum StepList { kFixed = 0, kUpdate = 1, kLate = 2, kGui = 3 };
    void RunStarts();
    void RunStep(StepList list);
    void RunRoutines(bool endOfFrame);
    void ProcessDestroys();
    void CompactLists();
    void TellApplicationPause(bool paused);
    void TellApplicationQuit();

    // ---- The end of the runtime: every root destroyed and every routine ended, then, once the
    // scheduler holds no call into them, the objects freed.
    void DestroyAll();
    void Release();
    bool tearingDown() const { return tearingDown_; }

private:
    struct RoutineEntry {
        std::weak_ptr<Component> owner;
        const Component* ownerRaw;
        const GameObject* objectRaw;
        Routine::Handle handle;
        bool stopRequested = false;
    };
    static constexpr uint32_t kStepBits[4] = {kStepFixedUpdate, kStepUpdate, kStepLateUpdate,
                                              kStepOnGUI};
    void ResumeRoutine(size_t index);
    void DestroyNow(GameObject* o);
    void DestroyComponentNow(Component* c);
    void ForgetUnawoken(Component* c);
    void Awaken(Component* c);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void SetRunnable(Component* c, bool runnable);

    Runtime& rt_;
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
    int buildDepth_ = 0;
    uint64_t nextId_ = 0;
    uint64_t sceneVersion_ = 0;
    bool tearingDown_ = false;
};

}  // namespace engine
