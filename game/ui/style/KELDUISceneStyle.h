#pragma once
// The saved result of the editor's style pass for one scene: which style asset the scene's
// styled controls take. The pass's result is a style applied to a scene built by code, so what is
// saved is the style's name ("settings/SceneStyles/<scene>.json", {"style": NAME}); the scene's
// builder applies it again each time the scene is built.
#include <string>

#include "engine/Runtime.h"

namespace game {

class KELDUISceneStyle {
public:
    // The settings asset of a scene's saved style.
    static std::string AssetName(const std::string& scene);
    // Writes the scene's file under the assets folder. False, with the reason, when the scene
    // name would leave the folder or the file cannot be written.
    static bool Save(engine::Runtime& rt, const std::string& scene, const std::string& style,
                     std::string& error);
    // Applies the scene's saved style to every styled control of the loaded scene, as the
    // editor's pass does; the selected style of the process is left as it was. Nothing when no
    // style was saved for the scene; a saved name that is no style asset is logged and skipped.
    static void ApplySaved(engine::Runtime& rt, const std::string& scene);
};

}  // namespace game
