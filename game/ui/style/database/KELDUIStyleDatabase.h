#pragma once
// The style database: every style asset among the built-in resources, and which one is
// selected. Settings assets in JSON: the database is "KELD UI Styling Database"
// ({"type": "KELDUIStyleDatabase", "selectedStyleIndex": N}); style assets are the settings
// assets whose "type" is "KELDUIStyle", named after their files.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ui/style/records/KELDUIStyle.h"

namespace game {

class KELDUIStyleDatabase {
public:
    static constexpr const char* styleAssetName = "KELD UI Styling Database";
    static constexpr const char* styleAbsolutePath =
        "KELDAds/KELDAdsEditorUI/KELDUIStyle/Resources";
    static constexpr const char* styleResourcesRelativePath = "";
    static constexpr const char* styleExtension = ".asset";
    static constexpr const char* kAssetType = "KELDUIStyleDatabase";

    int selectedStyleIndex = 0;
    // Both absent until the first refresh.
    std::optional<std::vector<std::string>> AllFileNamesOnlyInDirectory;
    std::optional<std::vector<std::shared_ptr<KELDUIStyle>>> allstyles;

    // The database, loaded on first use; a fresh one in memory when the asset is missing.
    static KELDUIStyleDatabase& Instance();
    static KELDUIStyleDatabase FromJson(const nlohmann::json& j);

    // Rescans the built-in resources for style assets, in the loader's order (resource names
    // sorted); leaves the selected index and the current style alone.
    void RefreshDatabase();
    std::vector<std::shared_ptr<KELDUIStyle>> GetAllStyles() const;
    std::vector<std::string> GetAllFileNamesOnlyInDirectory() const;
    int GetSelectedStyleIndex() const { return selectedStyleIndex; }
    void SetSelectedStyleIndex(int v) { selectedStyleIndex = v; }
    // The entry at the selected index; none outside the list.
    std::shared_ptr<KELDUIStyle> GetSelectedStyle() const;
    // Makes the selected style the current one.
    void ApplySelectedKELDUIStyle();
    // The first style asset of that name; the index stays when none has it.
    void SetSelectedStyleIndexWithStyleName(const std::string& name);
    std::string GetStylesDirectoryFullPath() const;
    static void DirtyEditor() {}
};

}  // namespace game
