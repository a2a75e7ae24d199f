// The shop's catalogue comes from its settings asset; a broken asset never gives anything away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "content/ShopData.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

TEST(ShopData, ShippedAssetHasThreeTrucksTheRoadAndTheGarage) {
    engine::RuntimeOptions o;
    o.assetsRoot = HAULROAD_ASSETS_DIR;
    engine::Runtime rt(o);
    const auto shop = content::LoadShopData(rt);
    ASSERT_EQ(shop.trucks.size(), 3u);
    EXPECT_EQ(shop.trucks[0].price, 0);
    EXPECT_EQ(shop.trucks[1].price, 500);
    EXPECT_EQ(shop.trucks[2].price, 1000);
    EXPECT_EQ(shop.roadPrice, 300);
    ASSERT_EQ(shop.garage.size(), 5u);
    EXPECT_EQ(shop.garage[0].name, "Road Runner");
    EXPECT_EQ(shop.garage[4].price, 8000);
}

// Each case writes its own Shop.json, loads it through a new runtime and expects a usable shop:
// three trucks, the second and third still priced, a garage that is not empty, and the case's line
// in the log.
TEST(ShopData, BrokenEntriesFallBackWithALineAndKeepTrucksPaid) {
    struct Case {
        const char* what;
        const char* json;
        const char* line;
    };
    const Case cases[] = {
        {"not json", "{", "Shop settings missing"},
        {"two trucks", R"({"MissionTrucks": [{"Caption": "a", "Blurb": "", "Price": 0},
            {"Caption": "b", "Blurb": "", "Price": 0}], "RoadPrice": 300})",
         "\"MissionTrucks\" must list three trucks"},
        {"negative price", R"({"MissionTrucks": [{"Caption": "a", "Blurb": "", "Price": 0},
            {"Caption": "b", "Blurb": "", "Price": -5}, {"Caption": "c", "Blurb": "", "Price": 9}],
            "RoadPrice": 300})",
         "\"MissionTrucks\" must list three trucks"},
        {"rating out of range",
         R"({"RoadPrice": 300, "GarageVehicles": [{"Name": "x", "Drive": "4x2",
            "Speed": 99, "Brakes": 1, "Power": 1, "Acceleration": 1, "Nos": 1, "Price": 0,
            "Paint": [1, 0, 0]}]})",
         "a garage vehicle is incomplete"},
    };
    for (const Case& c : cases) {
        // The process id keeps test runs in separate processes apart. The cases use this one
        // folder in turn, which is why it is removed at the end of each.
        const fs::path root = fs::temp_directory_path() / ("shop-" + std::to_string(getpid()));
        fs::create_directories(root / "settings");
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before the runtime reads it.
        std::ofstream(root / "settings" / "Shop.json") << c.json;
        engine::RuntimeOptions o;
        o.assetsRoot = root.string();
        engine::Runtime rt(o);
        auto log = std::make_shared<engine::CaptureSink>();
        // The sink has to be in place before the load, or the line logged there would be missed.
        rt.log().AddSink(log);
        const auto shop = content::LoadShopData(rt);
        ASSERT_EQ(shop.trucks.size(), 3u) << c.what;
        // The first truck is left out because it costs 0 in the shipped asset too. In the
        // two-truck case both entries have price 0, so keeping them would give the second one
        // away.
        EXPECT_GT(shop.trucks[1].price, 0) << c.what << ": a broken file gives no truck away";
        EXPECT_GT(shop.trucks[2].price, 0) << c.what;
        EXPECT_FALSE(shop.garage.empty()) << c.what;
        EXPECT_GE(log->Count(c.line), 1u) << c.what;
        fs::remove_all(root);
    }
}

}  // namespace
