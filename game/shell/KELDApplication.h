#pragma once
// The usual road between screens: remember the wanted scene, then show the loading scene,
// which loads it in the background.
#include <string>

namespace game {

class KELDApplication {
public:
    // Stores `name` under "KELDSceneToLoadName" and replaces the scene with the loading scene.
    static void LoadLevel(const std::string& name);
    // Main-menu visits in this process (read and counted by the main menu).
    static int& MainMenuDisplayCount();

    // The scene the loading scene is to load: the stored name, or the main menu (logged) when
    // nothing usable was stored, so a bad name never strands the player on a loading screen.
    static std::string SceneToLoad();
};

}  // namespace game
