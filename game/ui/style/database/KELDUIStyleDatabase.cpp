/*
 * Finds the style assets under the resource root, turns them into style records and tracks which
 * one is selected. The single database lives in the runtime's UIStyleState and is built on first
 * request from its own settings asset. That load brings only the selected index; the style list
 * stays absent until RefreshDatabase scans the folder. Selection then goes by index into that
 * list.
 */
#include "game/ui/style/database/KELDUIStyleDatabase.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "game/ui/style/database/KELDUIStyleJson.h"
#include "game/ui/style/records/UIStyleState.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// Names of every settings asset, as the resource loader takes them ("Folder/Name"), sorted so
// the order is the same on every machine.
std::vector<std::string> SettingsAssetNames(const std::string& root) {
    std::vector<std::string> names;
    if (root.empty()) return names;
    const fs::path base = fs::path(root) / "settings";
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing: the walk just
    // ends, and the names found so far are returned.
    for (auto it = fs::recursive_directory_iterator(base, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        // UI/Blue.json under the settings folder becomes UI/Blue: relative to the base, without
        // its extension, and with forward slashes on every platform.
        fs::path rel = fs::relative(it->path(), base, ec);
        if (ec) continue;
        rel.replace_extension();
        names.push_back(rel.generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// An asset's "type", or "" when it has none or has something other than text there (a lookup
// with a default would throw on a number, and end the game).
std::string TypeOf(const nlohmann::json& asset) {
    auto it = asset.find("type");
    return it != asset.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The last path part: UI/Blue gives Blue, and a name without a slash comes back whole.
std::string BaseName(const std::string& resource) {
    auto slash = resource.rfind('/');
    return slash == std::string::npos ? resource : resource.substr(slash + 1);
}

}  // namespace

KELDUIStyleDatabase& KELDUIStyleDatabase::Instance() {
    auto& state = engine::RT().State<UIStyleState>();
    if (state.database) return *state.database;
    const std::string name = std::string(styleResourcesRelativePath) + styleAssetName;
    auto asset = engine::RT().resources().LoadSettings(name);
    // An asset of that name with another type, or one that is not an object, counts as missing.
    const bool isDatabase = asset && asset->is_object() && TypeOf(*asset) == kAssetType;
    engine::LogDebug("Loading Style Asset " + name);
    if (!isDatabase) {
        engine::LogDebug("Creating Arrays 2");
        state.database = std::make_shared<KELDUIStyleDatabase>();
    } else {
        engine::LogDebug("Not Null KELD UI Styling Database");
        state.database = std::make_shared<KELDUIStyleDatabase>(FromJson(*asset));
    }
    return *state.database;
}

KELDUIStyleDatabase KELDUIStyleDatabase::FromJson(const nlohmann::json& j) {
    KELDUIStyleDatabase db;
    if (auto it = j.find("selectedStyleIndex"); it != j.end()) {
        // The type test must come first, because get would throw on text; the range test then
        // keeps a large number from being cut down to int. A value written as 2.0 is a float and
        // is refused too.
        if (it->is_number_integer() && it->get<long long>() >= INT32_MIN &&
            it->get<long long>() <= INT32_MAX)
            db.selectedStyleIndex = static_cast<int>(it->get<long long>());
        else
            engine::LogWarning(std::string(styleAssetName) +
                               ": selectedStyleIndex is not a whole number; keeping 0");
    }
    return db;
}

void KELDUIStyleDatabase::RefreshDatabase() {
    if (!AllFileNamesOnlyInDirectory)
        AllFileNamesOnlyInDirectory.emplace();
    else
        AllFileNamesOnlyInDirectory->clear();
    // The new list is built apart and moved in at the end. Parsing also loads the sprites, fonts
    // and clips the styles name.
    std::vector<std::shared_ptr<KELDUIStyle>> found;
    engine::Resources& res = engine::RT().resources();
    for (const std::string& resource : SettingsAssetNames(res.root())) {
        auto asset = res.LoadSettings(resource);
        if (!asset || !asset->is_object() || TypeOf(*asset) != KELDUIStyle::kAssetType) continue;
        found.push_back(KELDUIStyleFromJson(BaseName(resource), *asset));
    }
    allstyles = std::move(found);
    // Keeps the names parallel to allstyles, so one index serves both lists.
    for (const auto& style : *allstyles) AllFileNamesOnlyInDirectory->push_back(style->name);
}

std::vector<std::shared_ptr<KELDUIStyle>> KELDUIStyleDatabase::GetAllStyles() const {
    return allstyles ? *allstyles : std::vector<std::shared_ptr<KELDUIStyle>>{};
}

std::vector<std::string> KELDUIStyleDatabase::GetAllFileNamesOnlyInDirectory() const {
    return AllFileNamesOnlyInDirectory ? *AllFileNamesOnlyInDirectory : std::vector<std::string>{};
}

std::shared_ptr<KELDUIStyle> KELDUIStyleDatabase::GetSelectedStyle() const {
    // The setter stores the index unchecked and a rescan can shorten the list, so the range is
    // tested at every read.
    if (!allstyles || selectedStyleIndex < 0 ||
        selectedStyleIndex >= static_cast<int>(allstyles->size()))
        return nullptr;
    return (*allstyles)[static_cast<size_t>(selectedStyleIndex)];
}

void KELDUIStyleDatabase::ApplySelectedKELDUIStyle() {
    KELDUIStyle::SetInstance(GetSelectedStyle());
}

void KELDUIStyleDatabase::SetSelectedStyleIndexWithStyleName(const std::string& name) {
    if (!allstyles) return;
    // Styles in different folders can share a file name; the first in sorted order wins.
    for (size_t i = 0; i < allstyles->size(); ++i) {
        const auto& style = (*allstyles)[i];
        if (style && style->name == name) {
            selectedStyleIndex = static_cast<int>(i);
            return;
        }
    }
}

std::string KELDUIStyleDatabase::GetStylesDirectoryFullPath() const {
    return engine::RT().app().dataPath + "/" + styleAbsolutePath;
}

}  // namespace game
