#pragma once
// Identifiers and tags shared across the game. The AdColony ids are settings (asset
// "AdColonyIds"); the ad facade overwrites AppID and InterstitialZoneID from its own ids when it
// starts.
#include <string>
#include <string_view>

namespace game {

struct Constants {
    // The holder of the current runtime, filled on first use.
    static Constants& Get();

    std::string AppID;
    std::string InterstitialZoneID;
    std::string CurrencyZoneID;
    std::string BannerZoneID;

    static constexpr std::string_view GameControllerTag = "GameController";
    static constexpr std::string_view AsteroidConfigureTag = "Asteroid Configure";
    static constexpr std::string_view AsteroidRequestTag = "Asteroid Request";
    static constexpr std::string_view AsteroidPlayTag = "Asteroid Play";
    static constexpr std::string_view RocketTag = "Rocket";

    static constexpr std::string_view kSettingsName = "AdColonyIds";

    // Loads the ids from the settings asset; a missing asset or field keeps the default.
    void Load();

private:
    bool loaded_ = false;
};

}  // namespace game
