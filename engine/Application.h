#pragma once
// What the platform offers the game outside the scene: URLs, quitting, folders, reachability.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class Application {
public:
    // Opens http, https and market addresses (recorded, then handed to the desktop opener when
    // one is set); anything else is logged and refused. Returns whether it was opened.
    bool OpenURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return opened_; }
    std::function<void(const std::string&)> urlOpener;

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    std::string dataPath;            // the game's data folder
    std::string persistentDataPath;  // folder kept across updates (same as dataPath here)
    bool isEditor = false;
    bool isPlaying = true;
    bool isFocused = true;
    // The pointer held in the window and hidden (the cursor lock); the front end applies it.
    bool cursorLocked = false;
    // A recorded run is being watched: whatever the run does is shown, and nothing of it may be
    // kept or sent (no preference stored, no payment, no analytics event, no ad request).
    bool watchingReplay = false;
    std::string platform = "Linux";
    std::string identifier = "com.haulroad.game";
    std::string version = "1.0";
    int targetFrameRate = -1;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    // The default data folder: $XDG_DATA_HOME/haulroad, else ~/.local/share/haulroad.
    static std::string DefaultDataFolder();

private:
    std::vector<std::string> opened_;
    bool quitRequested_ = false;
};

}  // namespace engine
