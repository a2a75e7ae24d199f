/*
 * Keeps a table of scene builders and swaps scenes in two stages. Requests resolve a name and
 * store it in one pending slot; EndOfFrame empties that slot, clears the old scene and runs the
 * builder through LoadNow. Background loads are shared handles that gain progress on each advance
 * and then claim the same slot.
 */
#include "engine/Scenes.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

// The target is not checked here, so an alias may be added before its scene; Resolve checks it at
// each lookup.
void SceneManager::RegisterAlias(const std::string& alias, const std::string& target) {
    aliases_[alias] = target;
}

// A registered name wins over an alias of the same spelling. Aliases are followed one step only,
// and an empty result means unknown.
std::string SceneManager::Resolve(const std::string& name) const {
    if (builders_.count(name)) return name;
    auto it = aliases_.find(name);
    if (it != aliases_.end() && builders_.count(it->second)) return it->second;
    return "";
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return !Resolve(name).empty();
}

std::vector<std::string> SceneManager::SceneNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : builders_) out.push_back(k);
    return out;
}

bool SceneManager::LoadScene(const std::string& name) {
    std::string real = Resolve(name);
    if (real.empty()) {
        LogError("Scene '" + name +
                 "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    pending_ = real;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    std::string real = Resolve(name);
    if (real.empty()) {
        LogError("Scene '" + name +
                 "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = real;
    background_.push_back(op);
    return op;
}

void SceneManager::AdvanceBackgroundLoads() {
    for (auto& op : background_) {
        if (op->isDone) continue;
        // With the defaults progress goes 0.3, 0.6, 0.9 over three calls; a cap set above 0.9 has
        // no effect.
        float cap = std::min(0.9f, backgroundProgressCap);
        op->progress = std::min(cap, op->progress + backgroundProgressPerFrame);
        // Requiring an empty slot lets one load activate at a time; other ready ones stay at 0.9
        // and try again on a later call.
        if (op->progress >= 0.9f && op->allowSceneActivation && pending_.empty()) {
            pending_ = op->sceneName;
            activating_ = op;
        }
    }
}

bool SceneManager::LoadNow(const std::string& name) {
    std::string real = Resolve(name);
    if (real.empty()) {
        LogError("Scene '" + name +
                 "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    {
        // What a scene change does to controls (a held one let go) is no input from outside.
        ReplayRecorder::Nested nested(rt_.replayRecorder());
        rt_.ClearScene();
    }
    current_ = real;
    // Runs between the two Nested scopes, so the callback is inside neither, and current_ already
    // names the new scene.
    if (onSceneBuilding) onSceneBuilding(real);
    ReplayRecorder::Nested nested(rt_.replayRecorder());
    Runtime::BuildScope scope(rt_);
    builders_[real](rt_);
    return true;
}

void SceneManager::EndOfFrame() {
    if (pending_.empty()) return;
    // Taken out before the load, so a LoadScene made by the builder stays queued for the next
    // EndOfFrame.
    std::string name = std::move(pending_);
    pending_.clear();
    auto activating = std::move(activating_);
    activating_.reset();
    LoadNow(name);
    if (activating) {
        activating->progress = 1.0f;
        activating->isDone = true;
        std::erase(background_, activating);
    }
}

}  // namespace engine
