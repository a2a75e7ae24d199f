#pragma once
// The settings asset that lists project paths for the editor's clean-up. The game only reads it;
// deleting the files is the editor's business, so the delete and dirty calls do nothing here.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class DeleteProjectFilesUtility {
public:
    static constexpr const char* cbSettingsAssetName = "DeleteProjectFilesUtility";
    static constexpr const char* cbSettingsPath = "KELDAds/KELDAdsEditorUI/Resources";
    static constexpr const char* cbSettingsAssetExtension = ".asset";

    std::vector<std::string> Paths;
    bool isEditing = false;

    static std::vector<std::string> GetAllAssetsPaths();
    static bool isEditingPaths();
    static void StartEditingPaths();
    static void StopEditingPaths();
    static void DeleteAllAssets() {}
    static void DirtyEditor() {}

    // An asset from its JSON form; false when it is not one (not an object, or a field of the
    // wrong type).
    static bool FromJson(const nlohmann::json& j, DeleteProjectFilesUtility& out);

private:
    // The resource cbSettingsAssetName when it is this kind of asset, else a fresh one in
    // memory; kept for the process.
    static DeleteProjectFilesUtility& Instance();
};

}  // namespace game
