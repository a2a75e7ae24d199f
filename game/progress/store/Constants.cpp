/*
 * Supplies the ad ids from the runtime's state. Get loads them on first use, and Load puts in the
 * defaults before letting the settings asset replace them field by field.
 */
#include "game/progress/store/Constants.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"

namespace game {

namespace {
// Placeholders in the form the network issues them (prefix and lowercase hex); the shipped
// values come from the settings asset.
constexpr std::string_view kDefaultAppID = "app0123456789abcdef01";
constexpr std::string_view kDefaultInterstitialZoneID = "vz0123456789abcdef01";
constexpr std::string_view kDefaultCurrencyZoneID = "vz0123456789abcdef012345";
constexpr std::string_view kDefaultBannerZoneID = "vz0123456789abcdef02";
}  // namespace

Constants& Constants::Get() {
    auto& c = engine::RT().State<Constants>();
    if (!c.loaded_) c.Load();
    return c;
}

void Constants::Load() {
    // Set before the asset is looked up, so a missing one is not searched for and warned about at
    // each Get. Calling Load directly does run it all again, and any id overwritten since the last
    // load is lost.
    loaded_ = true;
    AppID = kDefaultAppID;
    InterstitialZoneID = kDefaultInterstitialZoneID;
    CurrencyZoneID = kDefaultCurrencyZoneID;
    BannerZoneID = kDefaultBannerZoneID;

    auto settings = engine::RT().resources().LoadSettings(std::string(kSettingsName));
    if (!settings || !settings->is_object()) {
        engine::LogWarning("Settings \"" + std::string(kSettingsName) +
                           "\" not found; using the default AdColony ids");
        return;
    }
    // An absent field is skipped silently and one of the wrong type is logged; either way that id
    // keeps its default and the other fields are still read.
    auto read = [&](const char* field, std::string& into) {
        auto it = settings->find(field);
        if (it == settings->end()) return;
        if (it->is_string())
            into = it->get<std::string>();
        else
            engine::LogWarning(std::string("Settings \"") + std::string(kSettingsName) +
                               "\": " + field + " is not a string; keeping the default");
    };
    read("AppID", AppID);
    read("InterstitialZoneID", InterstitialZoneID);
    read("CurrencyZoneID", CurrencyZoneID);
    read("BannerZoneID", BannerZoneID);
}

}  // namespace game
