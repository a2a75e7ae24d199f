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

// Loads the real asset directory named at build time, so a change to the shipped prices or truck
// order has to be matched here.
TEST(ShopData, ShippedRosterHasFiveTrucksTheFirstFreeAndTheRoad) {
    engine::RuntimeOptions o;
    o.assetsRoot = HAULROAD_ASSETS_DIR;
    engine::Runtime rt(o);
    const auto shop = content::LoadShopData(rt);
    // Fatal on purpose: the checks below index up to trucks[4].
    ASSERT_EQ(shop.trucks.size(), 5u);
    EXPECT_EQ(shop.trucks[0].name, "Hauler");
    EXPECT_EQ(shop.trucks[0].price, 0);
    EXPECT_EQ(shop.trucks[1].name, "Tanker King");
    EXPECT_EQ(shop.trucks[1].price, 500);
    EXPECT_EQ(shop.trucks[2].price, 1000);
    EXPECT_EQ(shop.trucks[4].name, "Titan");
    EXPECT_EQ(shop.trucks[4].price, 8000);
    EXPECT_EQ(shop.roadPrice, 300);
}

TEST(ShopData, BrokenEntriesFallBackWithALineAndKeepTrucksPaid) {
    struct Case {
        const char* what;
        const char* json;
        const char* line;
    };
    // A complete truck but for what each case changes.
    const std::string good = R"({"Name": "a", "Blurb": "", "Model": 0, "Drive": "4x2",
        "Speed": 5, "Brakes": 5, "Power": 5, "Acceleration": 5, "Nos": 5, "Price": PRICE,
        "Paint": [1, 0, 0]})";
    // PRICE is a bare placeholder, so the template is not valid JSON until this swaps in digits.
    // The search is case-sensitive and passes over the "Price" key; 5 is the placeholder's length.
    auto truck = [&](int price) {
        std::string t = good;
        t.replace(t.find("PRICE"), 5, std::to_string(price));
        return t;
    };
    // Prices 0 and 5 are acceptable in themselves, so only the count of two is wrong.
    const std::string two = R"({"RoadPrice": 300, "Trucks": [)" + truck(0) + "," + truck(5) + "]}";
    const std::string freeSecond =
        R"({"RoadPrice": 300, "Trucks": [)" + truck(0) + "," + truck(0) + "," + truck(9) + "]}";
    const std::string paidFirst =
        R"({"RoadPrice": 300, "Trucks": [)" + truck(3) + "," + truck(5) + "," + truck(9) + "]}";
    std::string badRating =
        R"({"RoadPrice": 300, "Trucks": [)" + truck(0) + "," + truck(5) + "," + truck(9) + "]}";
    // Only the first match changes, so just the first truck gets 99; 10 is the length of the text
    // replaced.
    badRating.replace(badRating.find("\"Speed\": 5"), 10, "\"Speed\": 99");
    // The cases keep raw pointers into the strings above, which must stay alive and unedited from
    // here on.
    const Case cases[] = {
        {"not json", "{", "Shop settings missing"},
        {"two trucks", two.c_str(), "\"Trucks\" must list 3 to 5"},
        {"a free truck after the first", freeSecond.c_str(), "\"Trucks\" must list 3 to 5"},
        {"a paid first truck", paidFirst.c_str(), "\"Trucks\" must list 3 to 5"},
        {"rating out of range", badRating.c_str(), "\"Trucks\" must list 3 to 5"},
    };
    for (const Case& c : cases) {
        // The process id keeps test processes running at once out of each other's directory; the
        // cases share it in turn.
        const fs::path root = fs::temp_directory_path() / ("shop-" + std::to_string(getpid()));
        fs::create_directories(root / "settings");
        // The temporary stream closes at the end of this statement, so the file is fully written
        // before the load.
        std::ofstream(root / "settings" / "Shop.json") << c.json;
        engine::RuntimeOptions o;
        o.assetsRoot = root.string();
        engine::Runtime rt(o);
        auto log = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(log);
        const auto shop = content::LoadShopData(rt);
        ASSERT_EQ(shop.trucks.size(), 3u) << c.what;
        EXPECT_EQ(shop.trucks[0].price, 0) << c.what;
        EXPECT_GT(shop.trucks[1].price, 0) << c.what << ": a broken file gives no truck away";
        EXPECT_GT(shop.trucks[2].price, 0) << c.what;
        // For the bad rating, the file's own prices 0, 5 and 9 would pass the checks above, so
        // this line alone shows the rejection.
        EXPECT_GE(log->Count(c.line), 1u) << c.what;
        fs::remove_all(root);
    }
}

}  // namespace
