/*
 * Loads a list of project paths and an editing flag from a settings resource and keeps them in the
 * runtime's ToolsState. Every static accessor goes through Instance, so the first one called
 * triggers the load and the later ones share that object.
 */
#include "game/tools/DeleteProjectFilesUtility.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "game/tools/ToolsState.h"

namespace game {

bool DeleteProjectFilesUtility::FromJson(const nlohmann::json& j, DeleteProjectFilesUtility& out) {
    if (!j.is_object()) return false;
    // Filled separately and moved to the output at the end, so a failure halfway through the list
    // leaves the caller's object untouched. Both fields may be absent and then keep their
    // defaults: an empty list and false.
    DeleteProjectFilesUtility asset;
    if (auto it = j.find("Paths"); it != j.end()) {
        if (!it->is_array()) return false;
        for (const auto& p : *it) {
            if (!p.is_string()) return false;
            asset.Paths.push_back(p.get<std::string>());
        }
    }
    if (auto it = j.find("isEditing"); it != j.end()) {
        if (!it->is_boolean()) return false;
        asset.isEditing = it->get<bool>();
    }
    out = std::move(asset);
    return true;
}

DeleteProjectFilesUtility& DeleteProjectFilesUtility::Instance() {
    auto& state = engine::RT().State<ToolsState>();
    if (!state.deleteProjectFilesUtility) {
        auto asset = std::make_shared<DeleteProjectFilesUtility>();
        // A resource that can't be loaded gives the default object silently; the warning is for
        // one that loads but has the wrong shape.
        if (auto j = engine::RT().resources().LoadSettings(cbSettingsAssetName);
            j && !FromJson(*j, *asset))
            engine::LogWarning(std::string(cbSettingsAssetName) +
                               " is not a list of paths; using an empty one");
        state.deleteProjectFilesUtility = std::move(asset);
    }
    return *state.deleteProjectFilesUtility;
}

std::vector<std::string> DeleteProjectFilesUtility::GetAllAssetsPaths() {
    // Returned by value, so callers can change their list without touching the shared asset.
    return Instance().Paths;
}

bool DeleteProjectFilesUtility::isEditingPaths() {
    return Instance().isEditing;
}

void DeleteProjectFilesUtility::StartEditingPaths() {
    // Changes the object in memory; nothing here writes it back to the resource.
    Instance().isEditing = true;
}

void DeleteProjectFilesUtility::StopEditingPaths() {
    Instance().isEditing = false;
}

}  // namespace game
