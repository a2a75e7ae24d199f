#pragma once
// Scene changes through a loading scene the caller picks (the racing loading scene by default).
#include <string>

namespace game {

class KELDSceneManager {
public:
    static void LoadLevel(const std::string& name);
    static void LoadLevel(const std::string& name, const std::string& loadingscenename);
    // Declared beside the application's count; only that one is used.
    static int& MainMenuDisplayCount();
};

}  // namespace game
