#pragma once
// Scenes registered by name with a builder; loads take effect at the end of the frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;

// A background scene load. Progress rises over a few frames and holds at 0.9 until
// allowSceneActivation is set; the scene then replaces the current one at the end of a frame.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void(Runtime&)>;

    explicit SceneManager(Runtime& rt) : rt_(rt) {}
    void Register(const std::string& name, Builder builder);
    // Another name for a registered scene.
    void RegisterAlias(const std::string& alias, const std::string& target);
    bool IsRegistered(const std::string& name) const;
    std::vector<std::string> SceneNames() const;

    // Replaces the current scene at the end of this frame. Unknown names log an error and
    // change nothing. Returns false for an unknown name.
    bool LoadScene(const std::string& name);
    // Starts a background load; nullptr for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    const std::string& currentSceneName() const { return current_; }
    // Progress a background load gains per frame before the 0.9 hold.
    float backgroundProgressPerFrame = 0.3f;
    // Tests lower this to hold every background load below the activation point.
    float backgroundProgressCap = 0.9f;

    // Runs by the runtime at the end of each frame.
    void EndOfFrame();
    void AdvanceBackgroundLoads();
    bool loadPending() const { return !pending_.empty(); }
    // Builds a scene now, replacing the current one (the runner's first scene and tests).
    bool LoadNow(const std::string& name);
    // Called with a scene's name once the old scene is gone and before the new one is built:
    // the moment a recording of the new scene begins.
    std::function<void(const std::string&)> onSceneBuilding;

private:
    std::string Resolve(const std::string& name) const;
    Runtime& rt_;
    std::map<std::string, Builder> builders_;
    std::map<std::string, std::string> aliases_;
    std::string current_;
    std::string pending_;
    std::vector<std::shared_ptr<AsyncOperation>> background_;
    std::shared_ptr<AsyncOperation> activating_;
};

}  // namespace engine
