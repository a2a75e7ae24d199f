#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
// Live runtimes, newest last. A list rather than a saved "previous" pointer, so runtimes may end
// in any order without leaving a dangling current one behind.
std::vector<Runtime*>& Live() {
    static std::vector<Runtime*> live;
    return live;
}
constexpr int kFixed = 0, kUpdate = 1, kLate = 2, kGui = 3;
constexpr uint32_t kStepBits[4] = {kStepFixedUpdate, kStepUpdate, kStepLateUpdate, kStepOnGUI};
}  // namespace

Runtime::Runtime() : scenes_(*this) {
    Init({});
}
Runtime::Runtime(const RuntimeOptions& options) : scenes_(*this) {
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
    tearingDown_ = true;
    for (auto& o : std::vector<std::shared_ptr<GameObject>>(objects_))
        if (!o->transform_.parent_ && !o->destroyed_) DestroyNow(o.get());
    for (auto& e : routines_)
        if (e.handle) e.handle.destroy();
    routines_.clear();
    scheduler_.Clear();
    objects_.clear();
    graveyard_.clear();
    while (!stateOrder_.empty()) {
        states_.clear();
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

// ---------------------------------------------------------------- objects

GameObject* Runtime::CreateObject(std::string name, Transform* parent) {
    auto o = std::make_shared<GameObject>(*this, std::move(name));
    o->id_ = NextId();
    GameObject* raw = o.get();
    objects_.push_back(std::move(o));
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
        raw->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        raw->activeInHierarchy_ = true;
    }
    return raw;
}

GameObject* Runtime::Instantiate(const Template& t, Transform* parent) {
    if (!t) {
        LogError("Instantiate: the template is not set");
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        BuildScope scope(*this);
        root = t(*this);
        if (root && parent) root->transform().SetParent(parent, false);
    }
    return root;
}

void Runtime::Destroy(GameObject* o, float delay) {
    if (!o || o->destroyed_ || o->destroyQueued_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({o, time_.time + delay});
        return;
    }
    o->destroyQueued_ = true;
    destroyQueue_.push_back(o);
}

void Runtime::Destroy(Component* c) {
    if (!c || c->destroyed_ || c->destroyQueued_) return;
    c->destroyQueued_ = true;
    componentDestroyQueue_.push_back(c);
}

void Runtime::DestroyImmediate(GameObject* o) {
    if (o && !o->destroyed_) DestroyNow(o);
}
void Runtime::DestroyImmediate(Component* c) {
    if (c && !c->destroyed_) DestroyComponentNow(c);
}

void Runtime::DontDestroyOnLoad(GameObject* o) {
    if (!o) return;
    o->transform_.root()->gameObject().persistent_ = true;
}

void Runtime::DestroyNow(GameObject* o) {
    if (o->destroyed_) return;
    if (o->activeInHierarchy_) {
        o->activeInHierarchy_ = false;
        ObjectDeactivated(o);
    }
    auto children = o->transform_.children_;
    for (Transform* c : children) DestroyNow(&c->gameObject());
    // A copy: OnDestroy may add components. The marking pass then walks the live list, so
    // those are marked as well and leave the step lists with their object.
    auto comps = o->components_;
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        if (c->awoken_) c->OnDestroy();
    }
    for (auto& c : o->components_) {
        c->destroyed_ = true;
        c->runnable_ = 0;
        scheduler_.CancelAll(*c);
        StopRoutines(*c);
    }
    o->destroyed_ = true;
    if (o->transform_.parent_) {
        auto& v = o->transform_.parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), &o->transform_), v.end());
        o->transform_.parent_ = nullptr;
    }
    listsDirty_ = true;
}

void Runtime::DestroyComponentNow(Component* c) {
    DeactivateComponent(c);
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    c->runnable_ = 0;
    listsDirty_ = true;
    scheduler_.CancelAll(*c);
    StopRoutines(*c);
    auto& v = c->owner_->components_;
    auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
    if (it != v.end()) {
        graveyard_.push_back(*it);  // freed at the end of the frame, never mid-step
        v.erase(it);
    }
}

GameObject* Runtime::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Runtime::FindAny(std::string_view name) const {
    if (GameObject* o = Find(name)) return o;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Runtime::FindPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    GameObject* fallback = nullptr;
    for (auto& o : objects_) {
        if (o->destroyed_ || o->transform_.parent_ || o->name_ != rootName) continue;
        if (slash == std::string_view::npos) {
            if (o->activeInHierarchy_) return o.get();
            if (!fallback) fallback = o.get();
            continue;
        }
        if (Transform* t = o->transform_.Find(path.substr(slash + 1))) {
            if (t->gameObject().activeInHierarchy()) return &t->gameObject();
            if (!fallback) fallback = &t->gameObject();
        }
    }
    return fallback;
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

Component* Runtime::FindComponentByTypeName(std::string_view typeName) const {
    Component* fallback = nullptr;
    for (auto& o : objects_) {
        if (o->destroyed_) continue;
        for (auto& c : o->components_) {
            if (c->destroyed_ || c->TypeName() != typeName) continue;
            if (o->activeInHierarchy_) return c.get();
            if (!fallback) fallback = c.get();
        }
    }
    return fallback;
}

std::vector<GameObject*> Runtime::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->transform_.parent_) out.push_back(o.get());
    return out;
}

void Runtime::ClearScene() {
    for (auto& o : std::vector<std::shared_ptr<GameObject>>(objects_))
        if (!o->destroyed_ && !o->transform_.parent_ && !o->persistent_) DestroyNow(o.get());
}

// ---------------------------------------------------------------- lifecycle

void Runtime::BeginBuild() {
    ++buildDepth_;
}

void Runtime::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Awake and OnEnable in creation order, once every field of the build was set.
    while (!pendingAwake_.empty()) {
        auto batch = std::move(pendingAwake_);
        pendingAwake_.clear();
        for (auto& r : batch) {
            Component* c = r.get();
            if (!c || !c->owner_->activeInHierarchy()) continue;
            Awaken(c);
            if (!c->destroyed_) ActivateComponent(c);
        }
    }
}

void Runtime::RegisterComponent(Component* c) {
    for (int i = 0; i < 4; ++i)
        if (ComponentTypeAt(c->typeIndex_).steps & kStepBits[i]) steps_[i].push_back(c);
    if (building()) {
        pendingAwake_.push_back(c);
        return;
    }
    if (c->owner_->activeInHierarchy()) {
        Awaken(c);
        if (!c->destroyed_) ActivateComponent(c);
    }
}

void Runtime::Awaken(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    c->awoken_ = true;
    c->Awake();
}

void Runtime::ActivateComponent(Component* c) {
    if (c->enabledCalled_ || !c->enabled_ || c->destroyed_ || !c->owner_->activeInHierarchy())
        return;
    c->enabledCalled_ = true;
    c->OnEnable();
    if (c->started_ && c->enabledCalled_ && !c->destroyed_) SetRunnable(c, true);
    if (!c->started_ && !c->startQueued_ && c->enabledCalled_) {
        c->startQueued_ = true;
        pendingStarts_.push_back(c);
    }
}

void Runtime::DeactivateComponent(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    SetRunnable(c, false);
    c->OnDisable();
}

void Runtime::SetRunnable(Component* c, bool runnable) {
    c->runnable_ = runnable ? static_cast<uint8_t>(ComponentTypeAt(c->typeIndex_).steps) : 0;
}

void Runtime::ComponentEnabledChanged(Component* c) {
    if (c->enabled_ && c->owner_->activeInHierarchy()) {
        if (!c->awoken_) {
            if (building()) return;
            Awaken(c);
        }
        ActivateComponent(c);
    } else {
        DeactivateComponent(c);
    }
}

void Runtime::ObjectActivated(GameObject* o) {
    auto comps = o->components_;
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        if (building() && !c->awoken_) {
            pendingAwake_.push_back(c.get());
            continue;
        }
        Awaken(c.get());
        ActivateComponent(c.get());
    }
}

void Runtime::ObjectDeactivated(GameObject* o) {
    auto comps = o->components_;
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        DeactivateComponent(c.get());
    }
    StopRoutines(*o);
}

void Runtime::RunStarts() {
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& r : batch) {
            Component* c = r.get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_) continue;
            if (!c->enabledCalled_) continue;  // queued again when next enabled
            c->started_ = true;
            c->Start();
            if (c->enabledCalled_ && !c->destroyed_) SetRunnable(c, true);
        }
    }
}

void Runtime::RunStep(uint32_t step) {
    auto& v = steps_[step];
    const uint32_t bit = kStepBits[step];
    const ComponentType* const* types = ComponentTypeTable();
    const size_t n = v.size();  // components added by a step wait for the next frame
    for (size_t k = 0; k < n; ++k) {
        Component* c = v[k];  // read again each time: a step may grow the list
        if (c->runnable_ & bit) types[c->typeIndex_]->fns[step](*c);
    }
}

void Runtime::CompactLists() {
    if (!listsDirty_) {
        graveyard_.clear();
        return;
    }
    listsDirty_ = false;
    // Lists first, while every removed component is still in memory to be recognised.
    for (auto& v : steps_) std::erase_if(v, [](const Component* c) { return c->destroyed_; });
    graveyard_.clear();
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->destroyed_; });
}

void Runtime::ProcessDestroys() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (!it->object) {
            it = delayedDestroys_.erase(it);
        } else if (it->at <= time_.time) {
            Destroy(it->object.get());
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyComponentNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objs)
            if (GameObject* o = r.get()) DestroyNow(o);
    }
}

// ---------------------------------------------------------------- routines

void Runtime::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return;
    if (owner.destroyed_ || !owner.owner_->activeInHierarchy()) {
        LogWarning("Coroutine couldn't be started because the object " + owner.owner_->name() +
                   " is inactive");
        return;
    }
    Routine::Handle h = routine.release();
    routines_.push_back({owner.weak_from_this(), &owner, owner.owner_, h});
    ResumeRoutine(routines_.size() - 1);
}

void Runtime::ResumeRoutine(size_t index) {
    Routine::Handle h = routines_[index].handle;
    Routine::Handle saved = running_;
    running_ = h;
    h.resume();
    running_ = saved;
    // routines_ may have grown while it ran; find the entry again by handle.
    if (index >= routines_.size() || routines_[index].handle != h) {
        for (size_t i = 0; i < routines_.size(); ++i)
            if (routines_[i].handle == h) index = i;
    }
    if (index < routines_.size() && routines_[index].handle == h) {
        if (h.promise().finished || routines_[index].stopRequested) {
            h.destroy();
            routines_[index].handle = {};
        }
    }
}

void Runtime::StopRoutines(const Component& owner) {
    for (auto& e : routines_) {
        if (!e.handle || e.ownerRaw != &owner) continue;
        if (e.handle == running_) {
            e.stopRequested = true;
        } else {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

void Runtime::StopRoutines(const GameObject& owner) {
    for (auto& e : routines_) {
        if (!e.handle || e.objectRaw != &owner) continue;
        if (e.handle == running_) {
            e.stopRequested = true;
        } else {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

void Runtime::RunRoutines(bool endOfFrame) {
    const size_t n = routines_.size();
    for (size_t k = 0; k < n && k < routines_.size(); ++k) {
        auto& e = routines_[k];
        if (!e.handle) continue;
        if (e.owner.expired() || e.ownerRaw->destroyed_) {
            e.handle.destroy();
            e.handle = {};
            continue;
        }
        const RoutineWait& w = e.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
                ready = !endOfFrame;
                break;
            case RoutineWait::Kind::Seconds:
                ready = !endOfFrame && time_.time >= w.until;
                break;
            case RoutineWait::Kind::RealSeconds:
                ready = !endOfFrame && time_.unscaledTime >= w.until;
                break;
            case RoutineWait::Kind::Frame:
                ready = !endOfFrame && time_.frameCount > w.frame;
                break;
            case RoutineWait::Kind::Until:
                ready = !endOfFrame && (!w.condition || w.condition());
                break;
            case RoutineWait::Kind::EndOfFrame:
                ready = endOfFrame;
                break;
        }
        if (ready) ResumeRoutine(k);
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

// ---------------------------------------------------------------- frames

void Runtime::Step(float dt) {
    if (!(dt >= 0)) dt = 0;  // NaN or negative frame times count as zero
    float scale = std::isfinite(time_.timeScale) && time_.timeScale > 0 ? time_.timeScale : 0.0f;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * scale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    RunStarts();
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
        RunStarts();
        RunStep(kFixed);
        physics_.Step(static_cast<float>(fixed));
        time_.inFixedStep = false;
        time_.deltaTime = saved;
        fixedAccumulator_ -= fixed;
        ++steps;
    }
    RunStarts();
    RunStep(kUpdate);
    scheduler_.RunDue(time_.time);
    RunRoutines(false);
    RunStep(kLate);
    scenes_.AdvanceBackgroundLoads();
    gui_.BeginPass();
    RunStep(kGui);
    gui_.EndPass();
    if (onRender) onRender();
    RunRoutines(true);
    ProcessDestroys();
    scenes_.EndOfFrame();
    CompactLists();
    prefs_.Commit();
    input_.EndFrame();
}

void Runtime::Run(float seconds, int fps) {
    if (fps <= 0) fps = 60;
    float dt = 1.0f / static_cast<float>(fps);
    long long frames = std::llround(static_cast<double>(seconds) * fps);
    for (long long i = 0; i < frames && !app_.quitRequested(); ++i) Step(dt);
}

void Runtime::SetApplicationPause(bool paused) {
    paused_ = paused;
    for (auto& o : std::vector<std::shared_ptr<GameObject>>(objects_)) {
        if (o->destroyed_ || !o->activeInHierarchy_) continue;
        for (auto& c : std::vector<std::shared_ptr<Component>>(o->components_))
            if (c->enabledCalled_) c->OnApplicationPause(paused);
    }
    prefs_.Commit();
}

void Runtime::Quit() {
    for (auto& o : std::vector<std::shared_ptr<GameObject>>(objects_)) {
        if (o->destroyed_) continue;
        for (auto& c : std::vector<std::shared_ptr<Component>>(o->components_))
            if (c->awoken_ && !c->destroyed_) c->OnApplicationQuit();
    }
    app_.Quit();
    prefs_.Commit();
}

}  // namespace engine
