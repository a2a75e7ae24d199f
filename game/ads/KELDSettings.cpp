/*
 * Builds the settings object from JSON and keeps one per engine runtime. Instance first stores the
 * defaults, then replaces them with what FromJson reads from the asset. FromJson itself starts
 * from defaults and overwrites only the keys that hold a value of the right type. The text files
 * named in the JSON are loaded in the same pass, so later reads of them touch no disk.
 */
#include "game/ads/KELDSettings.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"

namespace game {

namespace {

constexpr const char* kAssetName = "KELD Ids";

// Held by pointer so that null can mean "not loaded yet".
struct KELDSettingsHolder {
    std::unique_ptr<KELDSettings> settings;
};

// A text asset of the ad documents, by plain name, from the assets' "ads" folder.
std::shared_ptr<const TextAsset> LoadAdsText(const std::string& name) {
    // An empty name means that no file is configured, so it gives null without a log entry.
    if (name.empty()) return nullptr;
    // The name becomes part of a path, so separators and ".." are refused: "list" leads to
    // root/ads/list.xml, while "../list" gives null.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        engine::LogError("KELD Ids: text asset name '" + name + "' is not a plain name; unset");
        return nullptr;
    }
    auto& res = engine::RT().resources();
    if (res.root().empty()) return nullptr;
    std::FILE* f = std::fopen((res.root() + "/ads/" + name + ".xml").c_str(), "rb");
    if (!f) {
        engine::LogWarning("KELD Ids: text asset " + name + " not found");
        return nullptr;
    }
    std::string data;
    // The file is read in blocks until fread returns 0; 10000 bytes arrive as 8192 and then 1808.
    char buf[8192];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    std::fclose(f);
    return std::make_shared<const TextAsset>(TextAsset{name, std::move(data)});
}

// A missing key leaves `out` untouched without a message; a value of another type leaves it too,
// but is logged.
void ReadString(const nlohmann::json& j, const char* key, std::string& out) {
    if (auto it = j.find(key); it != j.end()) {
        if (it->is_string())
            out = it->get<std::string>();
        else
            engine::LogWarning(std::string("KELD Ids: ") + key + " is not a string; default kept");
    }
}

}  // namespace

KELDSettings KELDSettings::FromJson(const std::string& jsonText) {
    KELDSettings s;
    // With exceptions turned off, broken text yields a discarded value. That is not an object, so
    // it takes the same exit as a JSON array or number.
    auto j = nlohmann::json::parse(jsonText, nullptr, false);
    if (!j.is_object()) {
        engine::LogError("KELD Ids: not a settings object; defaults used");
        return s;
    }
// The field list expands to one ReadString call per name, with the member's own name as the JSON
// key.
#define KELD_READ(name) ReadString(j, #name, s.name);
    KELD_SETTINGS_STRING_FIELDS(KELD_READ)
#undef KELD_READ
    if (auto it = j.find("AD_SHOW_DELAY"); it != j.end()) {
        if (it->is_number() && std::isfinite(it->get<double>()))
            s.AD_SHOW_DELAY = it->get<float>();
        else
            engine::LogWarning("KELD Ids: AD_SHOW_DELAY is not a number; 60 kept");
    }
    if (auto it = j.find("Brand"); it != j.end() && it->is_object()) {
        const auto& b = *it;
        ReadString(b, "BrandName", s.Brand.BrandName);
        ReadString(b, "MoreAppURL_Android", s.Brand.MoreAppURL_Android);
        ReadString(b, "MoreAppsURL_iOS", s.Brand.MoreAppsURL_iOS);
        ReadString(b, "FB_URL", s.Brand.FB_URL);
        ReadString(b, "Twitter_URL", s.Brand.Twitter_URL);
        ReadString(b, "Instagram_URL", s.Brand.Instagram_URL);
        ReadString(b, "GPlus_URL", s.Brand.GPlus_URL);
        ReadString(b, "AppLovinAppID", s.Brand.AppLovinAppID);
        ReadString(b, "Youtube_URL", s.Brand.Youtube_URL);
    }
    ReadString(j, "StoreDetailsPageURL", s.StoreDetailsPageURL);
    // The JSON holds only file names here. An absent key leaves the string empty, and LoadAdsText
    // turns that into null.
    std::string ads, brands;
    ReadString(j, "AdsFile", ads);
    ReadString(j, "BrandsFile", brands);
    s.AdsFile = LoadAdsText(ads);
    s.BrandsFile = LoadAdsText(brands);
    return s;
}

KELDSettings& KELDSettings::Instance() {
    auto& holder = engine::RT().State<KELDSettingsHolder>();
    if (!holder.settings) {
        // Stored before the load is tried, so a missing asset still leaves a usable object and the
        // next call does not look for it again.
        holder.settings = std::make_unique<KELDSettings>();
        if (auto j = engine::RT().resources().LoadSettings(kAssetName))
            *holder.settings = FromJson(j->dump());
        else
            engine::LogDebug("KELD Ids not found: a fresh asset of defaults is used");
    }
    return *holder.settings;
}

// Instance loads the asset first if that has not happened yet, so a later load cannot overwrite
// the values set here.
void KELDSettings::SetApplicationBrand(const ApplicationBrand& brand) {
    auto& b = Instance().Brand;
    b.BrandName = brand.BrandName;
    b.FB_URL = brand.FB_URL;
    b.Twitter_URL = brand.Twitter_URL;
    b.GPlus_URL = brand.GPlus_URL;
    b.Instagram_URL = brand.Instagram_URL;
    b.MoreAppsURL_iOS = brand.MoreAppsURL_iOS;
    b.MoreAppURL_Android = brand.MoreAppURL_Android;
    b.AppLovinAppID = brand.AppLovinAppID;
}

}  // namespace game
