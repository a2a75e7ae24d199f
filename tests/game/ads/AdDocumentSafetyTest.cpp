// What a damaged or hostile ad document does: nothing. Documents that are not well-formed XML
// are refused whole, deep nesting cannot exhaust the stack, a stored copy that does not parse
// goes aside so the next start is clean, and the stored copy is read and written only as a
// plain file of the data folder.
#include <sys/stat.h>

#include "game/ads/AdInitializer.h"
#include "game/ads/AdsState.h"
#include "game/ads/documents/AdvertisementHandler.h"
#include "game/ads/KELDSettings.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using namespace adstest;
using game::AdvertisementHandler;
using game::KELDSettings;

std::string Nested(int depth) {
    std::string s;
    s.reserve(static_cast<size_t>(depth) * 7);
    for (int i = 0; i < depth; ++i) s += "<a>";
    for (int i = 0; i < depth; ++i) s += "</a>";
    return s;
}

class AdDocuments : public AdsTest {
protected:
    AdDocuments() {
        Settings();
        Start();
    }
    AdvertisementHandler handler;
};

TEST_F(AdDocuments, DocumentsThatAreNotWellFormedAreRefusedWhole) {
    const std::string delay = "<AdShowDelay Value=\"5\"/>";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"two roots", Config("") + "<Root>" + delay + "</Root>"},
        {"a repeated attribute", Config(delay + "<ApplicationBrandName Value=\"a\" Value=\"b\"/>")},
        {"an undefined entity", Config(delay + "<PrivacyDialogue><Text>&nbsp;</Text>"
                                               "<PrivacyURL>u</PrivacyURL></PrivacyDialogue>")},
        {"text outside the root", Config(delay) + "trailing"},
        {"bytes that are no UTF-8", Config(delay + "<iOSAppID Value=\"\xC3\x28\"/>")},
        {"an overlong UTF-8 form", Config(delay + "<iOSAppID Value=\"\xC0\xAF\"/>")},
        {"nesting past the bound", Config(delay + Nested(100))},
        {"nesting that overflowed the stack", Config(delay + Nested(80000))},
        {"larger than 1 MiB", Config(delay + "<!--" + std::string(1 << 20, 'x') + "-->")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KELDSettings::SetAD_SHOW_DELAY(60);
        EXPECT_THROW(handler.ParseConfigurationText(c.text), game::AdConfigError);
        EXPECT_EQ(KELDSettings::getAD_SHOW_DELAY(), 60);  // nothing of it took effect
    }
    // XML's own references, in text and in attributes, and '&' inside comments and CDATA pass.
    handler.ParseConfigurationText(
        Config(delay +
               "<!-- a & b --><ApplicationBrandName Value=\"A&amp;B&#x43;&#68;\"/>"
               "<InformationDialogue><Text><![CDATA[x & y]]></Text><Heading>&lt;h&gt;"
               "</Heading><InformationVersion>1</InformationVersion></InformationDialogue>" +
               Nested(40)));
    EXPECT_EQ(KELDSettings::getAD_SHOW_DELAY(), 5);
    EXPECT_EQ(handler.ApplicationBrandNameSTR, "A&BCD");
    EXPECT_EQ(game::AdsState::Get().InformationDialogueText, "x & y");
    // The brand document follows the same rules.
    EXPECT_THROW(handler.LoadBrandSettingsFromXMLData("<A/><B/>", "Mine"), game::AdConfigError);
    EXPECT_THROW(handler.LoadBrandSettingsFromXMLData(Nested(80000), "Mine"), game::AdConfigError);
}

TEST_F(AdDocuments, AnIconWithoutItsElementsHasEmptyValues) {
    handler.ParseConfigurationText(Config(
        "<AdvertisementIcons><DelayPerAd Value=\"4\"/><Icons>"
        "<A><PlayStoreURL Value=\"https://store/a\"/></A><B><Icon Value=\"app://b.png\"/></B>"
        "<C/></Icons></AdvertisementIcons>"));
    const auto& icons = game::AdsState::Get().Icons;
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0].IconURL, "");
    EXPECT_EQ(icons[0].PlayStoreURL, "https://store/a");
    EXPECT_EQ(icons[1].IconURL, "app://b.png");
    EXPECT_EQ(icons[1].PlayStoreURL, "");
    EXPECT_EQ(icons[2].IconURL, "");
    // An element that is there but has no Value is a broken document.
    EXPECT_THROW(handler.ParseConfigurationText(Config(
                     "<AdvertisementIcons><Icons><A><Icon/></A></Icons></AdvertisementIcons>")),
                 game::AdConfigError);
}

class StoredAdDocument : public AdsTest {
protected:
    fs::path Stored() const { return data() / "com.test.game.xml"; }
    void Launch() {
        Start();
        engine::Runtime::BuildScope scope(rt());
        rt().CreateObject("AdInitializer")->AddComponent<game::AdInitializer>();
    }
    void SetUpDocuments() {
        Settings();
        AdsDocument(Config(Event("GameComplete", Entry("AppLovin", 100))));
    }
};

TEST_F(StoredAdDocument, ACopyThatDoesNotParseGoesAsideAndTheNextStartIsClean) {
    SetUpDocuments();
    WriteFile(Stored(), Config("<AdShowDelay Value=\"1\"/>" + Nested(80000)));
    Launch();
    EXPECT_TRUE(Logged("The stored ad configuration does not parse"));
    EXPECT_TRUE(fs::exists(Stored().string() + ".broken"));
    EXPECT_TRUE(Logged("Ads Are Initialized True"));
    // The shipped document took its place.
    EXPECT_EQ(ReadFile(Stored()), ReadFile(assets() / "ads" / "Ads.xml"));
    Launch();
    EXPECT_FALSE(Logged("does not parse"));
    EXPECT_TRUE(Logged("Read File Done"));
}

TEST_F(StoredAdDocument, OnlyAPlainFileIsReadOrWrittenAtTheStoredPath) {
    SetUpDocuments();
    // A FIFO would hang the start on its read; it is refused at once.
    ASSERT_EQ(::mkfifo(Stored().c_str(), 0600), 0);
    Launch();
    EXPECT_TRUE(Logged("is not read: "));
    EXPECT_TRUE(Logged("Ads Are Initialized True"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Stored())));

    // A link planted there is neither read nor written through.
    const fs::path outside = root_ / "outside.xml";
    WriteFile(outside, Config("<AdShowDelay Value=\"2\"/>"));
    fs::remove(Stored());
    fs::create_symlink(outside, Stored());
    Launch();
    EXPECT_TRUE(Logged("is not read: "));
    EXPECT_EQ(ReadFile(outside), Config("<AdShowDelay Value=\"2\"/>"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Stored())));
    EXPECT_EQ(ReadFile(Stored()), ReadFile(assets() / "ads" / "Ads.xml"));
    for (const auto& e : fs::directory_iterator(data()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

}  // namespace
