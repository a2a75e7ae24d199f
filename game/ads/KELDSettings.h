#pragma once
// "KELD Ids": the app's identity and every ad and analytics identifier, loaded once per process
// from the settings asset of that name (a fresh asset of defaults when it is missing). The ad
// configuration changes it in memory at start; nothing here is ever saved.
#include <memory>
#include <string>

#include "game/ads/documents/ApplicationBrand.h"
#include "game/ads/KELDSettingsFields.h"

namespace game {

// A text asset: its name and its text.
struct TextAsset {
    std::string name;
    std::string text;
};

class KELDSettings {
public:
    // The settings of the current runtime, loaded on first use.
    static KELDSettings& Instance();
    // Reads the asset from its settings JSON; a missing or odd value keeps its default.
    static KELDSettings FromJson(const std::string& jsonText);

    ApplicationBrand Brand;
    std::shared_ptr<const TextAsset> AdsFile;
    std::shared_ptr<const TextAsset> BrandsFile;
#define KELD_FIELD(name) std::string name = #name;
    KELD_SETTINGS_STRING_FIELDS(KELD_FIELD)
#undef KELD_FIELD
    float AD_SHOW_DELAY = 60;
    // The store's details-page address that the package identifier follows (rate-us button).
    std::string StoreDetailsPageURL = "market://details?id=";

#define KELD_ACCESS(name)                         \
    static const std::string& get##name() {       \
        return Instance().name;                   \
    }                                             \
    static void Set##name(const std::string& v) { \
        Instance().name = v;                      \
    }
    KELD_SETTINGS_STRING_FIELDS(KELD_ACCESS)
#undef KELD_ACCESS
    static float getAD_SHOW_DELAY() {
        return Instance().AD_SHOW_DELAY;
    }
    static void SetAD_SHOW_DELAY(float v) {
        Instance().AD_SHOW_DELAY = v;
    }

    static std::shared_ptr<const TextAsset> GetAdsOfflineFile() {
        return Instance().AdsFile;
    }
    static std::shared_ptr<const TextAsset> GetBrandsOfflineFile() {
        return Instance().BrandsFile;
    }
    // Every brand field but Youtube_URL.
    static void SetApplicationBrand(const ApplicationBrand& brand);
    // An editor step; nothing at run time.
    static void DirtyEditor() {}
};

}  // namespace game
