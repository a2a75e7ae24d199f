// The ad configuration and brand documents: name rules, draw ranges, skip counters, the failure
// stack, identifiers, dialogues and what a broken document leaves behind.
#include <map>

#include "game/ads/AdsState.h"
#include "game/ads/documents/AdvertisementHandler.h"
#include "game/ads/KELDSettings.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using namespace adstest;
using game::AdvertisementEventType;
using game::AdvertisementHandler;
using game::AdvertisementType;
using game::KELDSettings;

// Each case builds a small XML document with Event and Entry, parses it with one handler, and then
// reads the result from three places: the handler's own event table and failure stack, the shared
// KELDSettings, and AdsState. Picks are then drawn from the parsed table, with skip counters kept
// in the runtime's prefs. The handler lives as long as its test, so a second Parse in the same
// test works on what the first one left.
class AdConfiguration : public AdsTest {
protected:
    AdConfiguration() {
        Settings();
        Start();
    }
    // An AdConfigError from the parser passes straight through, which the broken-document cases
    // rely on. The returned reference is the fixture's own handler, not a fresh one.
    AdvertisementHandler& Parse(const std::string& body) {
        handler.ParseConfigurationText(Config(body));
        return handler;
    }
    // How often each network comes out of `n` picks of `type`.
    std::map<AdvertisementType, int> Picks(AdvertisementEventType type, int n) {
        // A network that never comes out has no entry. Reading it later with [] adds one holding
        // 0, so the tests can compare it without looking it up first.
        std::map<AdvertisementType, int> out;
        for (int i = 0; i < n; ++i) ++out[handler.GetAdTypeToShowAtAdEvent(type)];
        return out;
    }
    AdvertisementHandler handler;
};

TEST_F(AdConfiguration, SettingsWithoutAssetHaveTheirNamesAndTheDefaultGap) {
    // A second runtime, made after the fixture has filled in its settings, so that the getters
    // below answer from settings no asset has touched.
    engine::Runtime bare;
    EXPECT_EQ(KELDSettings::getNAME(), "NAME");
    EXPECT_EQ(KELDSettings::getAPPLOVIN_BANNER_ADUNIT_ID_ANDROID(),
              "APPLOVIN_BANNER_ADUNIT_ID_ANDROID");
    EXPECT_EQ(KELDSettings::getAD_SHOW_DELAY(), 60);
    KELDSettings other;
    other.SetNAME("x");  // writes the instance, not `other`
    EXPECT_EQ(KELDSettings::getNAME(), "x");
    EXPECT_EQ(other.NAME, "NAME");
    game::ApplicationBrand b;
    b.Youtube_URL = "https://y";
    b.FB_URL = "https://f";
    KELDSettings::Instance().Brand.Youtube_URL = "https://kept";
    // This is no plain assignment of the whole brand: the Youtube_URL already in the settings
    // survives although b carries another, while FB_URL is taken from b.
    KELDSettings::SetApplicationBrand(b);
    EXPECT_EQ(KELDSettings::Instance().Brand.Youtube_URL, "https://kept");
    EXPECT_EQ(KELDSettings::Instance().Brand.FB_URL, "https://f");
}

TEST_F(AdConfiguration, NamesMatchWithoutCaseAndUnknownNetworksAreAdmob) {
    // "none" is itself a network name once case is ignored, so it gives NONE and does not fall
    // under the rule that turns "Nobody" into Admob. An event with an unknown name stays in the
    // table as Default, hence two events below.
    Parse(Event("gamecomplete", Entry("APPLOVIN", 10) + Entry("Nobody", 10) + Entry("none", 10)) +
          Event("NoSuchMoment", Entry("Vungle", 1)));
    ASSERT_EQ(handler.AdEvents.size(), 2u);
    const auto& e = handler.AdEvents[0];
    EXPECT_EQ(e.DefinedName, AdvertisementEventType::GameComplete);
    // The document's spelling is kept beside the matched value.
    EXPECT_EQ(e.RawName, "gamecomplete");
    ASSERT_EQ(e.Advertisements.size(), 3u);
    EXPECT_EQ(e.Advertisements[0].Type, AdvertisementType::AppLovin);
    EXPECT_EQ(e.Advertisements[1].Type, AdvertisementType::Admob);
    EXPECT_EQ(e.Advertisements[2].Type, AdvertisementType::NONE);
    EXPECT_EQ(handler.AdEvents[1].DefinedName, AdvertisementEventType::Default);
}

TEST_F(AdConfiguration, DrawRangesFollowTheWeights) {
    // Ranges are running sums: each entry starts where the one before it ended, so 30 and 70 give
    // 0 to 30 and 30 to 100. Weights need not add up to 100: 50 + 25 + 0 makes a maximum of 75.
    Parse(Event("GameComplete", Entry("AppLovin", 30) + Entry("Vungle", 70)) +
          Event("GameFail", Entry("AppLovin", 50) + Entry("Admob", 25) + Entry("Vungle", -5)));
    const auto& a = handler.AdEvents[0].Advertisements;
    EXPECT_EQ(a[0].RandomRangeStart, 0);
    EXPECT_EQ(a[0].RandomRangeEnd, 30);
    EXPECT_EQ(a[1].RandomRangeStart, 30);
    EXPECT_EQ(a[1].RandomRangeEnd, 100);
    // A negative weight counts as none.
    EXPECT_EQ(handler.AdEvents[1].MaximumPercentage, 75);
    auto picks = Picks(AdvertisementEventType::GameComplete, 2000);
    EXPECT_EQ(picks[AdvertisementType::AppLovin] + picks[AdvertisementType::Vungle], 2000);
    // 30 of 100 over 2000 picks is 600. The standard deviation is about 20, so a margin of 90
    // leaves room for more than four of them and chance rarely fails the test.
    EXPECT_NEAR(picks[AdvertisementType::AppLovin], 600, 90);
    picks = Picks(AdvertisementEventType::GameFail, 1500);
    // The share is taken of 75, not of 100: 1500 * 50 / 75 = 1000.
    EXPECT_NEAR(picks[AdvertisementType::AppLovin], 1000, 90);
    EXPECT_EQ(picks[AdvertisementType::Vungle], 0);
}

TEST_F(AdConfiguration, SkipCountSkipsTheFirstRequestsOfItsOwnEvent) {
    Parse(Event("GameComplete", Entry("AppLovin", 100), "<SkipCount>2</SkipCount>") +
          Event("GameFail", Entry("AppLovin", 100)));
    std::vector<AdvertisementType> got;
    for (int i = 0; i < 7; ++i) {
        got.push_back(handler.GetAdTypeToShowAtAdEvent(AdvertisementEventType::GameComplete));
        // Requests for the other event are mixed in to show that they do not advance
        // GameComplete's counter.
        handler.GetAdTypeToShowAtAdEvent(AdvertisementEventType::GameFail);
    }
    using T = AdvertisementType;
    EXPECT_EQ(got, (std::vector<T>{T::NONE, T::NONE, T::AppLovin, T::NONE, T::NONE, T::AppLovin,
                                   T::NONE}));
    // The counter starts again after each shown ad: two skipped, one shown, twice over, and the
    // seventh request is the first skip of a new round, so 1 is stored. The key is the event's
    // name followed by SkipCount, and an event that skips nothing stores no key.
    EXPECT_EQ(rt().prefs().GetInt("GameCompleteSkipCount"), 1);
    EXPECT_FALSE(rt().prefs().HasKey("GameFailSkipCount"));
}

TEST_F(AdConfiguration, IconEntriesNeverComeOutOfThePick) {
    // Three mixes: icons alone, icons beside a network with weight, and icons beside a network
    // whose weight is 0. The last has a network entry that no draw can reach, so finding a
    // non-icon entry is not reason enough to draw again.
    Parse(Event("SelectionScene", Entry("IconAd", 100)) +
          Event("GameComplete", Entry("IconAd", 60) + Entry("AppLovin", 40)) +
          Event("GameFail", Entry("IconAd", 100) + Entry("AppLovin", 0)));
    EXPECT_EQ(handler.GetAdTypeToShowAtAdEvent(AdvertisementEventType::SelectionScene),
              AdvertisementType::NONE);
    EXPECT_TRUE(Logged("Selection Screen None"));
    EXPECT_TRUE(handler.TestExistanceIconAdAtAdEvent(AdvertisementEventType::SelectionScene));
    EXPECT_FALSE(handler.TestExistanceIconAdAtAdEvent(AdvertisementEventType::GameplayHome));
    // A drawn icon entry draws again, so only the network comes out.
    auto picks = Picks(AdvertisementEventType::GameComplete, 200);
    // Icons hold 60 of the 100, so about 120 of the 200 first draws land on one. Each must end as
    // AppLovin, not as NONE.
    EXPECT_EQ(picks[AdvertisementType::AppLovin], 200);
    EXPECT_TRUE(Logged("Was Selection Icon Ad, Looping Again"));
    // Only icons can be drawn: the pick ends instead of drawing for ever.
    EXPECT_EQ(handler.GetAdTypeToShowAtAdEvent(AdvertisementEventType::GameFail),
              AdvertisementType::NONE);
}

TEST_F(AdConfiguration, MissingEventAndEmptyStackGiveTheDefaults) {
    Parse(Event("GameComplete", Entry("AppLovin", 1)) + "<FailureStack></FailureStack>");
    EXPECT_EQ(handler.GetAdTypeToShowAtAdEvent(AdvertisementEventType::GamePause),
              AdvertisementType::NONE);
    EXPECT_TRUE(Logged("No Ad Event With Type GamePause Added. Please Ad One(If Required)"));
    EXPECT_EQ(handler.FailureStack, AdvertisementHandler::DefaultFailureStack());
    Parse(Event("GameComplete", Entry("AppLovin", 1)) +
          "<FailureStack><AdvertisementType Name=\"admob\"/><Other/></FailureStack>"
          "<FailureStack><AdvertisementType Name=\"AppLovin\"/></FailureStack>");
    // Both stack elements add to one list in document order, and the defaults from the first Parse
    // are gone. The unknown child <Other/> still takes a place, as NONE.
    EXPECT_EQ(handler.FailureStack,
              (std::vector<AdvertisementType>{AdvertisementType::Admob, AdvertisementType::NONE,
                                              AdvertisementType::AppLovin}));
}

TEST_F(AdConfiguration, GapIdentifiersAndIconsReplaceOnlyWhatTheDocumentGives) {
    // Set to something other than the default 60, so that an empty Value which reset the gap would
    // be noticed.
    KELDSettings::SetAD_SHOW_DELAY(42);
    Parse(Event("GameComplete", Entry("AppLovin", 1)) + "<AdShowDelay Value=\"\"/>" +
          "<AdvertisementIDs><AdvertisementID Name=\"AppLovin\">"
          "<AdvertisementIDName Name=\"AppLovinBannerAdUnitID\"><Value>b1</Value>"
          "</AdvertisementIDName><AdvertisementIDName Name=\"AppLovinRewardedAdUnitID\"><Value>"
          "</Value></AdvertisementIDName></AdvertisementID>"
          "<AdvertisementID Name=\"applovin\"><AdvertisementIDName "
          "Name=\"AppLovinInterstitialAdUnitID\"><Value>wrong-case</Value></AdvertisementIDName>"
          "</AdvertisementID></AdvertisementIDs>"
          "<AdvertisementIcons><DelayPerAd Value=\"4\"/><Icons><A><Icon Value=\"https://i/1.png\"/>"
          "<PlayStoreURL Value=\"https://s/1?a=1&amp;b=2\"/></A></Icons></AdvertisementIcons>");
    EXPECT_EQ(KELDSettings::getAD_SHOW_DELAY(), 42);
    EXPECT_EQ(KELDSettings::getAPPLOVIN_BANNER_ADUNIT_ID_ANDROID(), "b1");
    // An identifier nobody has set reads as its own name, so this shows that the empty Value was
    // not stored. The next check shows the same for the "applovin" block: unlike network names in
    // events, these names must match in case.
    EXPECT_EQ(KELDSettings::getAPPLOVIN_REWARDED_ADUNIT_ID_ANDROID(),
              "APPLOVIN_REWARDED_ADUNIT_ID_ANDROID");
    EXPECT_EQ(KELDSettings::getAPPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID(),
              "APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID");
    // A reference to the live state, so the icon count at the end of the test sees what the second
    // Parse did.
    const auto& ads = game::AdsState::Get();
    EXPECT_EQ(ads.DelayPerIconAd, 4);
    ASSERT_EQ(ads.Icons.size(), 1u);
    EXPECT_EQ(ads.Icons[0].PlayStoreURL, "https://s/1?a=1&b=2");  // decoded as XML says

    Parse(Event("GameComplete", Entry("AppLovin", 1)) + "<AdShowDelay Value=\"12.5\"/>");
    EXPECT_EQ(KELDSettings::getAD_SHOW_DELAY(), 12.5f);
    EXPECT_TRUE(Logged("Using Hard Coded Ads 0"));
    EXPECT_EQ(ads.Icons.size(), 1u);  // no icon element: the icons stay
}

TEST_F(AdConfiguration, DialoguesTakeTheLastElement) {
    // Repeated elements are applied one over the other, field by field. The second update dialogue
    // replaces SkipCount 1 with 4 and text a with b, but it has no LiveVersion, so 2.5 from the
    // first one remains.
    Parse(
        Event("GameComplete", Entry("AppLovin", 1)) +
        "<InformationDialogue><Text>one</Text><Heading>h1</Heading>"
        "<InformationVersion>2</InformationVersion></InformationDialogue>"
        "<InformationDialogue><Text>two</Text><Heading>h2</Heading>"
        "<InformationVersion>3</InformationVersion></InformationDialogue>"
        "<UpdateVersionDialogue><SkipCount>1</SkipCount><Text>a</Text><LiveVersion Value=\"2.5\"/>"
        "</UpdateVersionDialogue><UpdateVersionDialogue><SkipCount>4</SkipCount><Text>b</Text>"
        "</UpdateVersionDialogue>"
        "<PrivacyDialogue><Text>p</Text><PrivacyURL>https://p</PrivacyURL></PrivacyDialogue>");
    const auto& ads = game::AdsState::Get();
    EXPECT_TRUE(ads.ShouldShowInformationDialogue);
    EXPECT_EQ(ads.InformationDialogueText, "two");
    EXPECT_EQ(ads.InformationDialogueVersion, 3);
    EXPECT_TRUE(ads.ShouldShowUpdateDialogue);
    EXPECT_EQ(ads.UpdateDialogueSkipCount, 4);  // from the last element
    EXPECT_EQ(ads.UpdateDialogueText, "b");
    EXPECT_EQ(ads.UpdateDialogueVersion, 2.5f);  // the last live version found
    EXPECT_EQ(ads.PrivacyDialogueURL, "https://p");
}

TEST_F(AdConfiguration, BrokenDocumentsStopWithWhatCameBeforeKept) {
    const std::string good = Event("GameComplete", Entry("AppLovin", 1));
    struct Case {
        const char* what;
        std::string body;
    };
    // Apart from the first, these are well-formed XML that breaks a rule of the configuration. A
    // comment counts as a child node here, so one inside an event is refused like an element that
    // does not belong.
    const Case cases[] = {
        {"not XML", "<Advertisement"},
        {"entry without Percentage",
         "<Advertisement Name=\"GameFail\"><AdvertisementType Name=\"Admob\"/></Advertisement>"},
        {"percentage no number", Event("GameFail",
                                       "<AdvertisementType Name=\"Admob\">"
                                       "<Percentage>x</Percentage></AdvertisementType>")},
        {"event without entries",
         "<Advertisement Name=\"GameFail\"><SkipCount>1</SkipCount>"
         "</Advertisement>"},
        {"comment inside an event",
         "<Advertisement Name=\"GameFail\"><!-- c -->" + Entry("Admob", 1) + "</Advertisement>"},
        {"dialogue without a child", "<PrivacyDialogue><Text>t</Text></PrivacyDialogue>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The brand name goes in front of every body as a marker: if it has arrived in the
        // handler, the parser had worked through the document up to the broken element.
        EXPECT_THROW(Parse(std::string("<ApplicationBrandName Value=\"B\"/>") + c.body),
                     game::AdConfigError);
        // XML that does not parse changes nothing; a broken rule keeps what came before it.
        EXPECT_EQ(handler.ApplicationBrandNameSTR, c.body == "<Advertisement" ? "" : "B");
        // Without this, the "B" left by one case would let the next one pass even if its own
        // marker was never read.
        handler.ApplicationBrandNameSTR.clear();
    }
    // An event without SkipCount is tolerated.
    Parse(Event("GameFail", Entry("Admob", 1), ""));
    EXPECT_EQ(handler.AdEvents[0].SkipCount, 0);
}

TEST_F(AdConfiguration, BrandOfTheConfiguredNameFillsTheSettingsBrand) {
    KELDSettings::Instance().Brand.Instagram_URL = "https://insta/kept";
    // Matching brands are applied in order, so fb/1 is replaced by fb/2. The name is compared with
    // case, so "mine" changes nothing although it comes last. An empty Value leaves the Instagram
    // address as it was.
    handler.LoadBrandSettingsFromXMLData(
        "<X><Brands><Brand Name=\"other\"><FB_URL Value=\"https://no\"/></Brand>"
        "<Brand Name=\"Mine\"><FB_URL Value=\"https://fb/1\"/><Instagram_URL Value=\"\"/>"
        "<Extra><AppLovinAppID Value=\"KEY123456\"/></Extra></Brand>"
        "<Brand Name=\"Mine\"><FB_URL Value=\"https://fb/2\"/></Brand>"
        "<Brand Name=\"mine\"><FB_URL Value=\"https://case\"/></Brand></Brands></X>",
        "Mine");
    const auto& b = KELDSettings::Instance().Brand;
    EXPECT_EQ(b.FB_URL, "https://fb/2");  // the last matching one wins
    EXPECT_EQ(b.Instagram_URL, "https://insta/kept");
    EXPECT_EQ(b.BrandName, "Mine");
    EXPECT_TRUE(Logged("Found Brand"));
    EXPECT_FALSE(Logged("KEY123456"));  // the SDK key is masked
    // A comment among the brands is refused too, as it is inside an event.
    EXPECT_THROW(handler.LoadBrandSettingsFromXMLData("<Brands><!-- x --></Brands>", "Mine"),
                 game::AdConfigError);
}

}  // namespace
