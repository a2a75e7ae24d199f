// The constants holder: AdColony ids from their settings asset, and the fallback without one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "game/progress/store/Constants.h"

namespace {

namespace fs = std::filesystem;

engine::RuntimeOptions WithAssets(const std::string& root) {
    engine::RuntimeOptions o;
    o.assetsRoot = root;
    return o;
}

TEST(Constants, ShippedIdsHaveTheNetworksForms) {
    engine::Runtime rt(WithAssets(HAULROAD_ASSETS_DIR));
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    const auto& c = game::Constants::Get();
    EXPECT_FALSE(cap->Contains("AdColony"));  // read from the asset, not the fallback
    // Three letters and 18 hex digits make 21 characters, the length the default id must have in
    // the next test too.
    EXPECT_TRUE(std::regex_match(c.AppID, std::regex("[a-z]{3}[0-9a-f]{18}")));
    // The interstitial id supplies the prefix, so for that id the pattern tests just the 18 digits
    // after it; the currency and banner ids must start with the same two characters.
    const std::string prefix = c.InterstitialZoneID.substr(0, 2);
    EXPECT_TRUE(std::regex_match(c.InterstitialZoneID, std::regex(prefix + "[0-9a-f]{18}")));
    EXPECT_TRUE(std::regex_match(c.CurrencyZoneID, std::regex(prefix + "[0-9a-f]{22}")));
    EXPECT_TRUE(std::regex_match(c.BannerZoneID, std::regex(prefix + "[0-9a-f]{18}")));
    EXPECT_EQ(game::Constants::GameControllerTag, "GameController");
    EXPECT_EQ(game::Constants::AsteroidConfigureTag, "Asteroid Configure");
}

TEST(Constants, AssetValuesWinAndMissingAssetOrFieldsKeepDefaults) {
    const fs::path root = fs::temp_directory_path() / "haulroad-constants-assets";
    // The path is the same on each run, so files left by a run that stopped early are cleared
    // first.
    fs::remove_all(root);
    fs::create_directories(root / "settings");
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before a runtime reads it. The banner id is a number on purpose, and the other two zone ids
    // are absent.
    std::ofstream(root / "settings" / "AdColonyIds.json")
        << R"({"AppID": "appffffffffffffffffff", "BannerZoneID": 12})";
    std::string defaultAppId;
    {
        engine::Runtime rt;  // no assets at all
        auto cap = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(cap);
        defaultAppId = game::Constants::Get().AppID;
        EXPECT_EQ(defaultAppId.size(), 21u);
        EXPECT_TRUE(cap->Contains("using the default AdColony ids"));
    }
    {
        // The first runtime gave the defaults and this one has to give the asset's ids, so a new
        // runtime brings a new read, even within one process.
        engine::Runtime rt(WithAssets(root.string()));
        auto cap = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(cap);
        auto& c = game::Constants::Get();
        EXPECT_EQ(c.AppID, "appffffffffffffffffff");
        EXPECT_EQ(c.BannerZoneID.size(), 20u);  // not a string: the default stays
        EXPECT_TRUE(cap->Contains("BannerZoneID is not a string"));
        // Read once per process: the facade's later overwrite must stick.
        c.AppID = "overwritten";
        EXPECT_EQ(game::Constants::Get().AppID, "overwritten");
    }
    fs::remove_all(root);
}

}  // namespace
