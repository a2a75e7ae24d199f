// Gameplay settings asset, the first-visit flag and the facade's creation step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "game/ads/AdInitializer.h"
#include "game/shell/loading/FirstTimeSceneLoad.h"
#include "game/shell/KELDApplication.h"
#include "game/shell/KELDGameplaySettings.h"
#include "game/shell/loading/KELDSceneManager.h"

namespace {

namespace fs = std::filesystem;

// An assets folder holding one GameplaySettings asset with the given text.
struct AssetsDir {
    // Root of the temporary assets tree. It belongs to this object and is deleted with it, so the
    // object must outlive any runtime that reads from it.
    fs::path root;
    explicit AssetsDir(const std::string& settingsText) {
        // The run's seed and the test's name go into the folder name, so different tests of a run
        // do not share files. The object has to be created inside a running test, because
        // current_test_info() is null elsewhere.
        root =
            fs::temp_directory_path() /
            ("haulroad-shell-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "settings");
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a runtime opens it.
        std::ofstream(root / "settings" / "GameplaySettings.json") << settingsText;
    }
    ~AssetsDir() {
        std::error_code ec;
        // The overload with an error code reports a failed removal there instead of throwing,
        // which would end the program if it escaped a destructor.
        fs::remove_all(root, ec);
    }
};

engine::RuntimeOptions Options(const AssetsDir& dir) {
    // Copies only the path, not the folder's ownership. In the tests the folder is declared before
    // the runtime and is therefore destroyed after it.
    engine::RuntimeOptions o;
    o.assetsRoot = dir.root.string();
    return o;
}

// Sets only the id and the two ways to pay; the remaining fields keep their defaults, so these
// products are not consumable.
game::ProductInfo Product(int id, bool coins, int coinPrice, bool diamonds, int diamondPrice) {
    game::ProductInfo p;
    p.ProductId = id;
    p.PurchaseWithCoins = coins;
    p.PriceInCoins = coinPrice;
    p.PurchaseWithDiamonds = diamonds;
    p.PriceInDiamonds = diamondPrice;
    return p;
}

TEST(GameplaySettings, MissingOrBrokenAssetGivesDefaultsWithALogLine) {
    // Three ways to have no usable settings: no file, text that does not parse, and valid JSON
    // whose top level is a list instead of an object.
    for (const char* text : {"", "{ not json", "[1, 2]"}) {
        AssetsDir dir(text);
        // The folder helper always writes a file, even for an empty text, so the missing case has
        // to delete it before the runtime can look for it.
        if (!*text) fs::remove(dir.root / "settings" / "GameplaySettings.json");
        engine::Runtime rt(Options(dir));
        auto cap = std::make_shared<engine::CaptureSink>();
        // The sink is added before the first getter, because the asset is read after this point
        // and its log line would otherwise be missed.
        rt.log().AddSink(cap);
        EXPECT_EQ(game::KELDGameplaySettings::getTargetFrameRate(), 60) << text;
        EXPECT_EQ(game::KELDGameplaySettings::getTotalNoOfLevels(), 10);
        EXPECT_EQ(game::KELDGameplaySettings::getvSyncType(), 0);
        EXPECT_EQ(game::KELDGameplaySettings::getButtonsTypeInLevelSelectionIndex(), 0);
        EXPECT_FALSE(game::KELDGameplaySettings::getAlwaysShowDailyRewardOnStart());
        EXPECT_FLOAT_EQ(game::KELDGameplaySettings::getHoursToCheckBeforeNextReward(), 24.0f);
        EXPECT_TRUE(game::KELDGameplaySettings::getDailyRewardsAllowed());
        EXPECT_EQ(game::KELDGameplaySettings::getMAIN_MENU_NAME(), "MainMenu");
        EXPECT_TRUE(game::KELDGameplaySettings::getProducts().empty());
        EXPECT_TRUE(cap->Contains("using a fresh asset with defaults")) << text;
    }
}

TEST(GameplaySettings, ReadsAuthoredFieldsAndKeepsDefaultsForWrongTypes) {
    // Mixes good and bad values on purpose: the text for TotalLevels must cost only that field,
    // while the fields around it are still taken from the file.
    AssetsDir dir(R"({"vSync": "HalfOfRefreshRate", "TargetFrameRate": 30, "TotalLevels": "ten",
        "ButtonsTypeInLevelSelection": 1, "ButtonsTypeInLevelSelectionIndex": 1,
        "HoursToCheckBeforeNextReward": 12.5, "DailyRewards": false, "MAIN_MENU_NAME": "Menu2",
        "Products": [{"ProductName": "Horn", "PurchaseWithCoins": true, "PriceInCoins": 0},
                     {"ProductId": 7, "ProductName": "Nitro", "Consumeable": true,
                      "PurchaseWithCoins": true, "PriceInCoins": 0,
                      "AmmountToAddWhenPurchased": 5}]})");
    engine::Runtime rt(Options(dir));
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    // The setting may be given by name, here for the value 2; the facade test below gives it as a
    // plain number.
    EXPECT_EQ(game::KELDGameplaySettings::getvSyncType(), 2);
    EXPECT_EQ(game::KELDGameplaySettings::getTargetFrameRate(), 30);
    // The authored text is refused and the default of 10 stays, the same value an absent file
    // gives.
    EXPECT_EQ(game::KELDGameplaySettings::getTotalNoOfLevels(), 10);
    EXPECT_TRUE(cap->Contains("field TotalLevels has the wrong type"));
    EXPECT_EQ(game::KELDGameplaySettings::Instance().ButtonsTypeInLevelSelection,
              game::SelectionScreenButtonsType::ScrollableButtons);
    EXPECT_EQ(game::KELDGameplaySettings::getButtonsTypeInLevelSelectionIndex(), 1);
    EXPECT_FLOAT_EQ(game::KELDGameplaySettings::getHoursToCheckBeforeNextReward(), 12.5f);
    EXPECT_FALSE(game::KELDGameplaySettings::getDailyRewardsAllowed());
    EXPECT_EQ(game::KELDGameplaySettings::getMAIN_MENU_NAME(), "Menu2");

    // The catalogue is shared and its counts come from the preference store: a free
    // non-consumable is owned at once, a free consumable only reads its count.
    rt.prefs().SetInt("Product1", 15);
    auto& products = game::KELDGameplaySettings::getProducts();
    ASSERT_EQ(products.size(), 2u);
    // The getter returns the settings' own list, not a copy, so a change made through it is seen
    // by all its users.
    EXPECT_EQ(&products, &game::KELDGameplaySettings::Instance().Products);
    EXPECT_EQ(products[0].ProductId, 0);
    EXPECT_EQ(products[1].ProductId, 1) << "the id is the place in the list, not the file's 7";
    EXPECT_TRUE(cap->Contains("ProductId is the product's place in the list"));
    // The first product costs 0 coins and is not consumable, so reading the list grants it and
    // also stores the 1 under Product0.
    EXPECT_EQ(products[0].PurchasedCount, 1);
    EXPECT_EQ(rt.prefs().GetInt("Product0"), 1);
    // Being free does not grant a consumable. The stored 15 comes back unchanged, without the 5
    // that a purchase would add.
    EXPECT_EQ(products[1].PurchasedCount, 15);
    rt.prefs().SetInt("Product1", 20);
    // The counts are read again on each call, so a change in the preferences shows without
    // reloading the asset.
    EXPECT_EQ(game::KELDGameplaySettings::getProducts()[1].PurchasedCount, 20);
}

TEST(GameplaySettings, PricedOrPaymentlessNonConsumablesAreNotGivenAway) {
    engine::Runtime rt;
    // The three differ in one point each: a real price in coins, a price of 0 with no way to pay,
    // and 10 coins or 0 diamonds. Only the last is granted, since one enabled way that costs
    // nothing is enough.
    auto priced = Product(3, true, 100, false, 0);
    auto noWayToPay = Product(4, false, 0, false, 0);
    auto freeDiamonds = Product(5, true, 10, true, 0);
    // Goes through pointers so that the named products themselves are refreshed and can be checked
    // below, not copies of them.
    for (auto* p : {&priced, &noWayToPay, &freeDiamonds}) p->RefreshPurchasedCount();
    EXPECT_EQ(priced.PurchasedCount, 0);
    EXPECT_FALSE(rt.prefs().HasKey("Product3"));
    EXPECT_EQ(noWayToPay.PurchasedCount, 0);
    EXPECT_FALSE(rt.prefs().HasKey("Product4"));
    EXPECT_EQ(freeDiamonds.PurchasedCount, 1);
}

TEST(MainMenuDisplayCount, StartsAtZeroWithEveryProcess) {
    {
        // The inner block destroys this runtime before the next is created, which stands for a
        // process ending and a new one starting.
        engine::Runtime rt;
        EXPECT_EQ(game::KELDApplication::MainMenuDisplayCount(), 0);
        // The function returns a reference, so callers raise the counter in place.
        game::KELDApplication::MainMenuDisplayCount() += 2;
        EXPECT_EQ(game::KELDApplication::MainMenuDisplayCount(), 2);
        // The scene manager keeps a counter of its own, which the additions above must not move.
        EXPECT_EQ(game::KELDSceneManager::MainMenuDisplayCount(), 0);
    }
    engine::Runtime rt;
    EXPECT_EQ(game::KELDApplication::MainMenuDisplayCount(), 0);
}

TEST(FirstTimeSceneLoad, ShowsOnTheFirstVisitOnlyAndSharesTheKeySpace) {
    engine::Runtime rt;
    rt.prefs().SetInt("TotalCoins", 250);  // a wallet key that is also a scene's name
    for (const char* scene : {"Garage", "TotalCoins"}) {
        rt.scenes().Register(scene, [](engine::Runtime& r) {
            auto* hint = r.CreateObject("Hint");
            auto* first = r.CreateObject("First")->AddComponent<game::FirstTimeSceneLoad>();
            first->OnLoad = hint;
        });
    }
    rt.scenes().LoadNow("Garage");
    rt.Step(0.02f);
    EXPECT_TRUE(rt.FindAny("Hint")->activeSelf());
    // The scene's own name is the key, and the first visit writes 1 to it.
    EXPECT_EQ(rt.prefs().GetInt("Garage"), 1);

    rt.scenes().LoadNow("Garage");
    rt.Step(0.02f);
    // FindAny also returns inactive objects, which is needed here because the hint still exists
    // and is merely switched off.
    EXPECT_FALSE(rt.FindAny("Hint")->activeSelf());

    rt.scenes().LoadNow("TotalCoins");
    rt.Step(0.02f);
    // The stored 250 makes this scene look visited although it was never opened, so its hint is
    // hidden on the very first load.
    EXPECT_FALSE(rt.FindAny("Hint")->activeSelf());
    EXPECT_EQ(rt.prefs().GetInt("TotalCoins"), 250) << "the other key is left alone";
}

TEST(AdInitializer, CreationAppliesFrameSettingsAndLevelCount) {
    AssetsDir dir(R"({"vSync": 1, "TargetFrameRate": 45, "TotalLevels": 12})");
    engine::Runtime rt(Options(dir));
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    // A value that the asset does not hold, so reading 1 afterwards proves that the facade wrote
    // the setting.
    rt.quality().vSyncCount = 7;
    auto* facade = rt.CreateObject("AdInitializer")->AddComponent<game::AdInitializer>();
    // No frame has been played, so the instance and all the settings below must be in place as
    // soon as the component is added.
    EXPECT_EQ(game::AdInitializer::Instance(), facade);
    EXPECT_EQ(rt.quality().vSyncCount, 1);
    EXPECT_EQ(rt.app().targetFrameRate, 45);
    EXPECT_EQ(rt.prefs().GetInt("TotalLevels"), 12);
    // Stops the test when lines are lacking, because the next check reads the first line by index.
    ASSERT_GE(cap->lines().size(), 2u);
    EXPECT_EQ(cap->lines()[0].text, "****************** Advertisement Start ******************");
    EXPECT_TRUE(cap->Contains("Initializing Frame Rate"));
    EXPECT_FALSE(cap->Contains("Error Initializing Ads"));

    // Once the ad system runs, a later facade only becomes the instance.
    game::AdsState::Get().initialized = true;
    // Differs from the asset's 12, so a second facade that applied the settings again would
    // overwrite it and be noticed.
    rt.prefs().SetInt("TotalLevels", 3);
    auto* second = rt.CreateObject("AdInitializer2")->AddComponent<game::AdInitializer>();
    EXPECT_EQ(game::AdInitializer::Instance(), second);
    EXPECT_EQ(rt.prefs().GetInt("TotalLevels"), 3);
}

}  // namespace
