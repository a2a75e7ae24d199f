// The facade: its start-up from the stored, manual or built-in configuration, the dialogue
// decisions across launches, the interstitial gap and failure-stack walk, the banner flow and
// the rewarded video.
#include "game/ads/AdInitializer.h"
#include "game/ads/AdsState.h"
#include "game/ads/documents/AdvertisementHandler.h"
#include "game/ads/KELDSettings.h"
#include "game/progress/store/CoinsManager.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using namespace adstest;
using game::AdInitializer;
using game::AdvertisementType;

const std::string kBrands =
    "<Doc><Brands><Brand Name=\"Test\"><AppLovinAppID Value=\"SDKKEY-0001\"/>"
    "<FB_URL Value=\"https://fb.example/test\"/><Twitter_URL Value=\"javascript:alert(1)\"/>"
    "</Brand></Brands></Doc>";

class AdFacade : public AdsTest {
protected:
    // One launch of the app: a fresh process, the facade created as in the first scene.
    AdInitializer* Launch() {
        Start();
        engine::Runtime::BuildScope scope(rt());
        return rt().CreateObject("AdInitializer")->AddComponent<AdInitializer>();
    }
    void Configure(const std::string& body, const std::string& settings = "") {
        Settings(settings);
        AdsDocument(Config("<ApplicationBrandName Value=\"Test\"/>" + body));
        BrandDocument(kBrands);
    }
    // The SDK reports its start and the first loads answer.
    void LetAdsLoad() { Frames(3); }
    int LoadRequests(kits::AdFormat f) { return kits::AdSdk::Instance().Slot(f).loadRequests; }
};

TEST_F(AdFacade, StartUpReadsTheDocumentsStartsTheNetworkAndAnalyticsOnce) {
    Configure(Event("GameComplete", Entry("AppLovin", 100)));
    Launch();
    EXPECT_TRUE(Logged("Ads Are Initialized True"));
    EXPECT_TRUE(Logged("Analytics initialized"));
    EXPECT_FALSE(Logged("Error Initializing Ads"));
    EXPECT_EQ(kits::AdSdk::Instance().sdkKey(), "SDKKEY-0001");
    EXPECT_FALSE(Logged("SDKKEY-0001"));
    // The configuration of the text asset is stored for the next start.
    EXPECT_EQ(ReadFile(data() / "com.test.game.xml"), ReadFile(assets() / "ads" / "Ads.xml"));
    LetAdsLoad();
    EXPECT_TRUE(game::AppLovinAdHander::Instance().IsInterstitialReady());

    // A second facade in a later scene only becomes the instance.
    log().Clear();
    AdInitializer* second = nullptr;
    {
        engine::Runtime::BuildScope scope(rt());
        second = rt().CreateObject("Second")->AddComponent<AdInitializer>();
    }
    EXPECT_EQ(AdInitializer::Instance(), second);
    EXPECT_FALSE(Logged("Requesting For Online File"));
    EXPECT_EQ(Count("Analytics initialized"), 0);
}

TEST_F(AdFacade, StoredManualAndBuiltInDocumentsServeTheStartInTurn) {
    Configure(Event("GameComplete", Entry("AppLovin", 100)));
    // No stored file, no manual file: the built-in default is stored for the next start.
    Launch();
    EXPECT_TRUE(
        Logged("No File Found At Assets As Well... Trying To Save Hard Coded XML To Storage"));
    // The text asset then replaced it, as every start does.
    EXPECT_EQ(ReadFile(data() / "com.test.game.xml"), ReadFile(assets() / "ads" / "Ads.xml"));

    // A broken stored file falls back to the manual copy, which is stored in its place.
    WriteFile(data() / "com.test.game.xml", "<broken");
    const std::string manual = Config(Event("GameFail", Entry("Vungle", 1)));
    WriteFile(data() / "KELDAds" / "ManualXML" / "com.test.game.xml", manual);
    AdsDocument("<not xml");  // and this start's text asset fails
    Launch();
    EXPECT_TRUE(Logged("No File Found At Persistance Storage"));
    EXPECT_TRUE(Logged("Error Initializing Ads"));
    EXPECT_FALSE(Logged("Ads Are Initialized True"));
    // The manual copy stays stored and in memory; the game runs on without ads.
    EXPECT_EQ(ReadFile(data() / "com.test.game.xml"), manual);
    auto* h = game::AdvertisementHandler::Existing();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->AdEvents.size(), 1u);
    AdInitializer::ShowGameFaillScreenAdd();
    Frames(5);
    EXPECT_TRUE(kits::AdSdk::Instance().displayedLog().empty());
}

TEST_F(AdFacade, PackageIdentifierThatIsNoFileNameStaysInTheDataFolder) {
    Configure(Event("GameComplete", Entry("AppLovin", 100)),
              ", \"ANDROID_PACKAGE\": \"../../evil\"");
    Launch();
    EXPECT_TRUE(fs::exists(data() / "ads_configuration.xml"));
    EXPECT_FALSE(fs::exists(root_ / "evil.xml"));
    EXPECT_FALSE(fs::exists(data().parent_path().parent_path() / "evil.xml"));
}

TEST_F(AdFacade, UpdateDialogueWithSkipCountTwoShowsOnEveryThirdLaunch) {
    auto update = [](const char* live) {
        return std::string(
                   "<UpdateVersionDialogue><SkipCount>2</SkipCount><Text>t</Text>"
                   "<LiveVersion Value=\"") +
               live + "\"/></UpdateVersionDialogue>";
    };
    Configure(Event("GameComplete", Entry("AppLovin", 1)) + update("1.5"));
    std::vector<int> shown;
    for (int launch = 1; launch <= 9; ++launch) {
        Launch();
        if (game::AdsState::Get().WillShowUpdateDialogueOnMainMenu) shown.push_back(launch);
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 6, 9}));
    // Not newer than the app: never shown, while the counter goes on.
    Configure(Event("GameComplete", Entry("AppLovin", 1)) + update("1.0"));
    for (int launch = 1; launch <= 3; ++launch) {
        Launch();
        EXPECT_FALSE(game::AdsState::Get().WillShowUpdateDialogueOnMainMenu);
    }
    EXPECT_EQ(rt().prefs().GetInt("UpdateDialogueSkip"), 0);
}

TEST_F(AdFacade, EachInformationVersionShowsOnceAndPrivacyOnTheFirstLaunch) {
    auto info = [](const char* v) {
        return std::string(
                   "<InformationDialogue><Text>t</Text><Heading>h</Heading>"
                   "<InformationVersion>") +
               v + "</InformationVersion></InformationDialogue>";
    };
    const std::string privacy =
        "<PrivacyDialogue><Text>p</Text><PrivacyURL>https://p</PrivacyURL></PrivacyDialogue>";
    Configure(Event("GameComplete", Entry("AppLovin", 1)) + info("2") + privacy);
    Launch();
    EXPECT_TRUE(game::AdsState::Get().WillShowInformationDialogue);
    EXPECT_TRUE(game::AdsState::Get().WillShowPrivacyDialogue);
    EXPECT_FALSE(Logged("Privacy Policy Will Not Show"));
    Launch();
    EXPECT_FALSE(game::AdsState::Get().WillShowInformationDialogue);
    EXPECT_FALSE(game::AdsState::Get().WillShowPrivacyDialogue);
    EXPECT_TRUE(Logged("Privacy Policy Will Not Show"));
    Configure(Event("GameComplete", Entry("AppLovin", 1)) + info("3"));
    Launch();
    EXPECT_TRUE(game::AdsState::Get().WillShowInformationDialogue);
}

TEST_F(AdFacade, DialogueTemplatesOutliveTheFacadesScene) {
    Configure(Event("GameComplete", Entry("AppLovin", 100)));
    Start();
    int made = 0;
    {
        engine::Runtime::BuildScope scope(rt());
        auto* f = rt().CreateObject("AdInitializer")->AddComponent<AdInitializer>();
        f->NoInternetAvailableDialogue = [&made](engine::Runtime& r) {
            ++made;
            return r.CreateObject("NoInternetDialogue");
        };
    }
    rt().ClearScene();  // the start-up scene is gone, and its facade with it
    EXPECT_EQ(AdInitializer::Instance(), nullptr);
    rt().app().internetReachability = engine::NetworkReachability::NotReachable;
    EXPECT_FALSE(AdInitializer::TestInternetReachability(false));
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(AdInitializer::TestInternetReachability(true));
    EXPECT_EQ(made, 1);
}

class AdRequests : public AdFacade {
protected:
    void Go(const std::string& body) {
        Configure(body);
        Launch();
        LetAdsLoad();
    }
    // The wait that the gap refusal logged, or -1.
    double RefusedWait() const {
        const std::string mark = "Cannot Show Ad This Time. Please Wait ";
        for (const auto& l : cap_->lines())
            if (l.text.rfind(mark, 0) == 0 && l.text.ends_with(" (s)"))
                return std::stod(l.text.substr(mark.size()));
        return -1;
    }
    void At(double seconds) {
        while (rt().time().unscaledTime + 1e-9 < seconds) rt().Step(1.0f / 60);
    }
};

TEST_F(AdRequests, MinimumGapOnTheUnscaledClock) {
    Go(Event("GameComplete", Entry("AppLovin", 100)) + Event("GamePause", Entry("none", 100)));
    At(20);
    AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_NEAR(RefusedWait(), 40, 0.05);
    // A pause slows the game, not the gap.
    rt().time().timeScale = 0.01f;
    At(70);
    log().Clear();
    AdInitializer::ShowGamePausedAdd();  // picks no network: LastTime stays
    AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_TRUE(Logged("Has Interstitial"));
    Frames(1);
    EXPECT_EQ(kits::AdSdk::Instance().displayedLog().size(), 1u);
    At(100);
    log().Clear();
    AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_NEAR(RefusedWait(), 30, 0.05);
}

TEST_F(AdRequests, ChartboostWalksTheDefaultStackToAppLovin) {
    Go(Event("GameComplete", Entry("Chartboost", 100)));
    At(61);
    AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_TRUE(Logged("Next Ad To Show After Failure of Chartboost is Vungle"));
    EXPECT_TRUE(Logged("Next Ad To Show After Failure of Vungle is UnityAd"));
    EXPECT_TRUE(Logged("Next Ad To Show After Failure of UnityAd is AppLovin"));
    EXPECT_TRUE(Logged("Has Interstitial"));
}

TEST_F(AdRequests, AppLovinNotReadyEndsAfterTenFailures) {
    Configure(Event("GameComplete", Entry("AppLovin", 100)));
    Launch();
    Net().DefaultLoad(kits::AdFormat::Interstitial, {false, 204, 0});
    LetAdsLoad();
    At(61);
    const int before = LoadRequests(kits::AdFormat::Interstitial);
    log().Clear();
    AdInitializer::ShowGameCompleteScreenAdd();
    // Each failure asks for a load; a load already asked for is not asked again by the SDK, so
    // count the handler's requests through its log.
    EXPECT_EQ(Count("Ads Failed Till Now 10"), 1);
    EXPECT_EQ(Count("Reached Failure Limit, NO AD SHOWN"), 1);
    EXPECT_FALSE(Logged("Ads Failed Till Now 11"));
    EXPECT_GE(LoadRequests(kits::AdFormat::Interstitial), before + 1);
    // The next request counts from 0 again.
    At(122);
    log().Clear();
    AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_TRUE(Logged("Ads Failed Till Now 1"));
}

TEST_F(AdRequests, StackThatCannotReachAppLovinEnds) {
    Go(Event("GameComplete", Entry("Admob", 100)) +
       "<FailureStack><AdvertisementType Name=\"Admob\"/><AdvertisementType Name=\"UnityAd\"/>"
       "</FailureStack>");
    At(61);
    AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_EQ(Count("Reached Failure Limit, NO AD SHOWN"), 1);
    EXPECT_FALSE(Logged("Trying To Show AppLovin Ads"));
}

TEST_F(AdRequests, BannerFlowShowsTheLoadedBannerOnce) {
    Go(Event("GameComplete", Entry("AppLovin", 100)));
    auto& sdk = kits::AdSdk::Instance();
    EXPECT_TRUE(sdk.BannerOnScreen());  // shown when it loaded
    log().Clear();
    AdInitializer::ShowBannerView();  // already visible: nothing changes
    EXPECT_FALSE(Logged("Trying To Show Banner"));
    AdInitializer::HideBannerView();
    EXPECT_FALSE(sdk.BannerOnScreen());
    AdInitializer::ShowBannerView();
    EXPECT_TRUE(sdk.BannerOnScreen());
}

TEST_F(AdRequests, RewardedVideoPaysOnceAndOnlyFromTheReward) {
    using Timing = kits::ScriptedNetwork::RewardTiming;
    struct Case {
        Timing timing;
        int coins;
    };
    for (const Case c : {Case{Timing::Before, 1000}, Case{Timing::After, 1000},
                         Case{Timing::Twice, 1000}, Case{Timing::Never, 0}}) {
        Go(Event("GameComplete", Entry("AppLovin", 100)));
        Net().SetReward(kits::AdFormat::Rewarded, c.timing);
        const int before = game::CoinsManager::Instance().GetCoins();
        ASSERT_TRUE(AdInitializer::CanShowAppLovinAdIncentivized());
        AdInitializer::ShowAppLovinAdIncentivizedGetCoins();
        Frames(60);
        EXPECT_EQ(game::CoinsManager::Instance().GetCoins() - before, c.coins)
            << static_cast<int>(c.timing);
    }
    // No ready video: the callback never runs, not even once one has loaded.
    Configure(Event("GameComplete", Entry("AppLovin", 100)));
    Launch();
    int runs = 0;
    AdInitializer::ShowAppLovinAdIncentivized([&runs] { ++runs; });
    LetAdsLoad();
    Frames(60);
    EXPECT_EQ(runs, 0);
}

TEST_F(AdRequests, LinksOpenOnlyWebAndStoreAddresses) {
    Go(Event("GameComplete", Entry("AppLovin", 100)));
    AdInitializer::FBButtonClick();
    AdInitializer::TwitterButtonClick();  // a script address from the brand document
    AdInitializer::RateUsButtonPress();
    EXPECT_EQ(
        rt().app().openedUrls(),
        (std::vector<std::string>{"https://fb.example/test", "market://details?id=com.test.game"}));
}

}  // namespace
