/*
 * Keeps one style name per scene in a small JSON file and puts that style back on the scene's
 * controls later. Save checks the scene name, makes the folder and writes the file; ApplySaved
 * reads it back, checks the style name against the database and runs the style pass. The database
 * selection and the current style are shared state, so ApplySaved borrows both for the pass and
 * then restores them.
 */
#include "game/ui/style/KELDUISceneStyle.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/SafeFile.h"
#include "game/ui/style/database/KELDUIStyleDatabase.h"
#include "game/ui/style/database/KELDUIStyleEditorPass.h"

namespace game {

namespace {

// Scene names are registered names; one that could climb out of the folder names no file.
bool PlainName(const std::string& scene) {
    // The empty name needs its own test because all_of is true on an empty range. Dots and slashes
    // fail the character test, so "Level 2" passes and "../x" does not.
    if (scene.empty() || scene == "." || scene == "..") return false;
    return std::all_of(scene.begin(), scene.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ';
    });
}

}  // namespace

std::string KELDUISceneStyle::AssetName(const std::string& scene) {
    return "SceneStyles/" + scene;
}

bool KELDUISceneStyle::Save(engine::Runtime& rt, const std::string& scene, const std::string& style,
                            std::string& error) {
    if (!PlainName(scene)) {
        error = "'" + scene + "' cannot name a file";
        return false;
    }
    const std::string& root = rt.resources().root();
    if (root.empty()) {
        error = "no assets folder to save into";
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(root) / "settings" / "SceneStyles";
    if (!engine::MakeOwnFolder(folder.string(), error)) return false;
    const nlohmann::json j = {{"style", style}};
    return engine::WriteFileAtomic((folder / (scene + ".json")).string(), j.dump(2) + "\n", error);
}

void KELDUISceneStyle::ApplySaved(engine::Runtime& rt, const std::string& scene) {
    if (!PlainName(scene)) return;
    const std::string asset = AssetName(scene);
    // Most scenes have none: ask quietly before loading, so no missing-asset warning is logged.
    std::error_code ec;
    // The error_code overload returns false instead of throwing, so a path that cannot be examined
    // counts as no saved style.
    if (!std::filesystem::is_regular_file(
            std::filesystem::path(rt.resources().root()) / "settings" / (asset + ".json"), ec))
        return;
    auto saved = rt.resources().LoadSettings(asset);
    const std::string name =
        saved && saved->is_object() && saved->contains("style") && (*saved)["style"].is_string()
            ? (*saved)["style"].get<std::string>()
            : std::string();
    auto& db = KELDUIStyleDatabase::Instance();
    db.RefreshDatabase();
    const auto names = db.GetAllFileNamesOnlyInDirectory();
    if (name.empty() || std::find(names.begin(), names.end(), name) == names.end()) {
        engine::LogWarning("The saved style of " + scene + " names no style asset ('" + name +
                           "'); the scene keeps its built look");
        return;
    }
    // Both are read before the selection changes: Instance() resolves from the selected style when
    // none is current, so a later call could pick up the saved style instead.
    const int before = db.GetSelectedStyleIndex();
    const auto current = KELDUIStyle::Instance();
    db.SetSelectedStyleIndexWithStyleName(name);
    db.ApplySelectedKELDUIStyle();
    KELDUIStyleEditorPass::Apply(rt);
    db.SetSelectedStyleIndex(before);
    KELDUIStyle::SetInstance(current);
}

}  // namespace game
