// The icon browser's model over small metadata documents written for each test, and over the
// metadata the game ships.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "game/tools/DeleteProjectFilesUtility.h"
#include "game/tools/FontAwesomeDAL.h"
#include "game/tools/FontAwesomePresentation.h"

namespace {

namespace fs = std::filesystem;
using game::FontAwesomeDAL;
using game::FontAwesomeIcon;
using game::FontAwesomePresentation;

// Keeps order and repeats, so an icon listed under two styles shows up twice in the result.
std::vector<std::string> Names(const std::vector<FontAwesomeIcon>& icons) {
    std::vector<std::string> out;
    for (const auto& i : icons) out.push_back(i.name);
    return out;
}

// A runtime whose assets folder holds only what the test writes.
class Icons : public ::testing::Test {
protected:
    // Some tests also call this in mid-body to get a new process and an empty folder. That is why
    // it drops the old runtime first and clears the folder before creating it.
    void SetUp() override {
        rt.reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test runs going on at the same time out of each other's folders;
        // the test name does the same for tests within a run.
        root = fs::temp_directory_path() /
               ("haulroad-icons-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(root);
        fs::create_directories(root / "text/FontAwesome/metadata");
        fs::create_directories(root / "settings");
        rt = std::make_unique<engine::Runtime>(
            engine::RuntimeOptions{.dataFolder = "", .assetsRoot = root.string(), .seed = 1});
        log = std::make_shared<engine::CaptureSink>();
        rt->log().AddSink(log);
    }
    void TearDown() override {
        // The runtime goes before its assets folder is deleted, so nothing is left alive that
        // could still read from it.
        rt.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // An ofstream does not create directories, so the relative path must lie in one of the two
    // folders made by SetUp. Tests write after the runtime exists, which works because the
    // documents are read on first use.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    void WriteIcons(const std::string& text) {
        Write("text/FontAwesome/metadata/icons.json", text);
    }
    // The component belongs to the runtime, so the pointer must not be used after SetUp has
    // replaced rt.
    FontAwesomePresentation* Browser() {
        engine::Runtime::BuildScope build(*rt);
        return rt->CreateObject("Browser")->AddComponent<FontAwesomePresentation>();
    }

    fs::path root;
    std::unique_ptr<engine::Runtime> rt;
    std::shared_ptr<engine::CaptureSink> log;
};

// Not alphabetical on purpose: the list keeps the document's order.
constexpr const char* kSmall = R"({
  "zebra": {"unicode": "f001", "label": "Zebra Crossing", "styles": ["solid"]},
  "arrow-up": {"unicode": "f002", "label": "Arrow Up", "styles": ["solid", "regular"]},
  "twitter": {"unicode": "f003", "label": "Twitter Bird", "styles": ["brands"]},
  "up": {"unicode": "f004", "label": "Long Arrow", "styles": ["regular"]}
})";

TEST_F(Icons, SearchMatchesLabelOrNameInAnyCaseOncePerMatchingStyleInDocumentOrder) {
    WriteIcons(kSmall);
    auto& dal = FontAwesomeDAL::GetInstance();
    struct Case {
        const char* style;
        const char* search;
        std::vector<std::string> names;
    };
    // An empty style means any style. The document has four icons, but arrow-up has two styles and
    // is listed once for each, which makes five entries. A style that no icon has, such as light,
    // gives an empty list rather than an error.
    const Case cases[] = {
        {"", "", {"zebra", "arrow-up", "arrow-up", "twitter", "up"}},
        {"", "ARROW", {"arrow-up", "arrow-up", "up"}},  // "up" matches by its label
        {"", "Up", {"arrow-up", "arrow-up", "up"}},
        {"regular", "arrow", {"arrow-up", "up"}},
        {"solid", "", {"zebra", "arrow-up"}},
        {"brands", "BIRD", {"twitter"}},
        {"light", "", {}},
        {"", "nothing like it", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " / " + c.search);
        EXPECT_EQ(Names(dal.GetIcons(c.style, c.search)), c.names);
    }
    const auto regular = dal.GetIcons("regular", "arrow");
    ASSERT_EQ(regular.size(), 2u);
    // Whole-value comparison in the order label, name, code, style. The style is that of the
    // entry, regular, although the icon's first style in the document is solid.
    EXPECT_EQ(regular[0], (FontAwesomeIcon{"Arrow Up", "arrow-up", "f002", "regular"}));
}

TEST_F(Icons, MissingOrBrokenMetadataGivesNoIconsAndSaysWhy) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file at all
        size_t icons;
        const char* line;
    };
    // In the last case only "a" is usable: the unicode of "b" is a number and "c" is not an
    // object. Bad entries are dropped one by one and counted, while a bad root loses the whole
    // document.
    const Case cases[] = {
        {"missing", nullptr, 0, "not found"},
        {"not JSON", "{ \"glass\": ", 0, "is not a JSON object of icons"},
        {"a list", "[1, 2]", 0, "is not a JSON object of icons"},
        {"one bad icon",
         R"({"a": {"unicode": "f000", "label": "A", "styles": ["solid"]},
             "b": {"unicode": 7, "label": "B", "styles": ["solid"]}, "c": "d"})",
         1, "2 icons without a unicode, label or styles were skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the metadata read in one case would still be held in the next, and the
        // previous case's file would still be on disk.
        SetUp();  // a fresh process and assets folder per case
        if (c.text) WriteIcons(c.text);
        // The query comes before the log check because it is what makes the metadata load and the
        // reason get logged.
        EXPECT_EQ(FontAwesomeDAL::GetInstance().GetIcons("", "").size(), c.icons);
        EXPECT_TRUE(log->Contains(c.line));
    }
}

// Builds 31 icons. The codes run from f011 for icon-1 to f040 for icon-30, and the added "other"
// has neither a name nor a label containing "icon", so a search for that word leaves exactly 30.
std::string ThirtyIcons() {
    std::string doc = "{";
    for (int i = 1; i <= 30; ++i)
        doc += std::string(i > 1 ? "," : "") + "\"icon-" + std::to_string(i) +
               "\": {\"unicode\": \"f0" + std::to_string(10 + i) + "\", \"label\": \"Icon " +
               std::to_string(i) + "\", \"styles\": [\"solid\"]}";
    return doc +
           ", \"other\": {\"unicode\": \"f100\", \"label\": \"Other\", \"styles\": [\"solid\"]}}";
}

// Both ends are included: Range(26, 30) gives five names.
std::vector<std::string> Range(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back("icon-" + std::to_string(i));
    return out;
}

TEST_F(Icons, PagesCutTheResultsAndAPageOutsideThemShowsTheNearestOne) {
    WriteIcons(ThirtyIcons());
    auto* browser = Browser();
    browser->SearchIcon = "ICON";
    struct Case {
        int page;
        int perPageIndex;
        std::vector<std::string> names;
        int pageShown;
    };
    // With 25 a page, 30 results make two pages, 1 to 25 and 26 to 30. pageShown is what the
    // browser writes back into selectedPageNo, so an out-of-range request is corrected in the
    // field as well as in the list.
    const Case cases[] = {
        {1, 0, Range(1, 25), 1},
        {2, 0, Range(26, 30), 2},  // the last page holds the rest
        {7, 0, Range(26, 30), 2},  // beyond the last: the last
        {0, 0, Range(1, 25), 1},
        {-4, 0, Range(1, 25), 1},
        {1, 1, Range(1, 30), 1},  // 50 a page: one page
        {2, 1, Range(1, 30), 1},
        {1, 9, Range(1, 25), 1},  // a page size that is not in the list: 25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + ", size " + std::to_string(c.perPageIndex));
        // The fields are plain inputs; the list and the corrected page number follow only when
        // RefreshIcons runs, so both are set before it.
        browser->selectedPageNo = c.page;
        browser->selectedPerPageIndex = c.perPageIndex;
        browser->RefreshIcons();
        EXPECT_EQ(Names(browser->Icons), c.names);
        EXPECT_EQ(browser->selectedPageNo, c.pageShown);
        // Counts the matches over all pages, not the icons on the page shown: still 30 when page 2
        // holds five.
        EXPECT_EQ(browser->GetAllIconsCount(), 30);
    }
    browser->selectedPerPageIndex = 0;
    // 30 results at 25 a page round up to 2 pages.
    EXPECT_EQ(browser->PageCount(), 2);

    // Nothing matches: one empty page.
    browser->SearchIcon = "zzz";
    browser->selectedPageNo = 3;
    browser->RefreshIcons();
    EXPECT_TRUE(browser->Icons.empty());
    EXPECT_EQ(browser->selectedPageNo, 1);
    // The page count does not drop to 0 without results, so page 1 remains a valid number to show.
    EXPECT_EQ(browser->PageCount(), 1);
}

TEST_F(Icons, TheSelectedStyleFiltersAndPicksItsFont) {
    WriteIcons(kSmall);
    auto* browser = Browser();
    // Gives brands and solid values unlike the default, so a mix-up between the styles' fonts
    // shows. The regular font keeps its default.
    browser->BrandsFontAsset = "BrandsFont";
    browser->SolidFontAsset = "";
    struct Case {
        int index;
        const char* style;
        const char* font;
        size_t icons;
    };
    // The counts come from kSmall: regular has arrow-up and up, solid has zebra and arrow-up,
    // brands has twitter, and all styles gives the five icon and style pairs. An index outside the
    // list acts like index 0.
    const Case cases[] = {
        {0, "all styles", "FontAwesome", 5},
        {1, "regular", "FontAwesome", 2},
        {2, "solid", "", 2},
        {3, "brands", "BrandsFont", 1},
        {4, "all styles", "FontAwesome", 5},  // outside the list
        {-1, "all styles", "FontAwesome", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        browser->selectedStyleIndex = c.index;
        EXPECT_EQ(browser->GetSelectedStyle(), c.style);
        EXPECT_EQ(browser->GetFontAssetWithSelectedStyle(), c.font);
        browser->RefreshIcons();
        EXPECT_EQ(browser->Icons.size(), c.icons);
    }
    // Index 4 was outside the list above and fell back to all styles. With a fifth style it is
    // valid, but no font belongs to light, and the default font is not used in its place.
    browser->styles.push_back("light");
    browser->selectedStyleIndex = 4;
    EXPECT_EQ(browser->GetFontAssetWithSelectedStyle(), "");
}

TEST_F(Icons, GlyphsAreTheUtf8OfTheirCodePoints) {
    // f000 is 1111 000000 000000 in bits. UTF-8 puts the first four after the prefix 1110 and each
    // group of six after 10, giving EF 80 80.
    EXPECT_EQ(game::IconGlyph("f000"), "\xEF\x80\x80");
    EXPECT_EQ(game::IconGlyph("F2B9"), "\xEF\x8A\xB9");
    EXPECT_EQ(game::IconGlyph("41"), "A");
    // Code points above FFFF need four bytes, while 41 above stays a single ASCII byte.
    EXPECT_EQ(game::IconGlyph("1f600"), "\xF0\x9F\x98\x80");
    // Rejected input: no digits, a non-hex letter, a surrogate (d800), values beyond the last code
    // point 10FFFF, zero, and a sign. The result is then an empty string, not a replacement
    // character.
    for (const char* bad : {"", "g000", "d800", "110000", "0", "fffffff", "-1"})
        EXPECT_EQ(game::IconGlyph(bad), "") << bad;
}

TEST(ShippedIcons, EveryIconOfThePackageIsListedWithItsOneStyleAndALabelFromItsName) {
    engine::Runtime rt(
        engine::RuntimeOptions{.dataFolder = "", .assetsRoot = HAULROAD_ASSETS_DIR, .seed = 1});
    auto& dal = FontAwesomeDAL::GetInstance();
    const auto all = dal.GetIcons("", "");
    EXPECT_GT(all.size(), 700u);
    // The unfiltered list has one entry per icon and style, so equal sizes mean that no shipped
    // entry has a style other than solid.
    EXPECT_EQ(all.size(), dal.GetIcons("solid", "").size());
    EXPECT_EQ(all.front(), (FontAwesomeIcon{"Glass", "glass", "f000", "solid"}));
    // The label has spaces where the name has hyphens, so this search can match only through the
    // name, and without regard to case.
    const auto up = dal.GetIcons("solid", "ARROW-CIRCLE-O-UP");
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0], (FontAwesomeIcon{"Arrow Circle O Up", "arrow-circle-o-up", "f01b", "solid"}));
    // Checks that the codes in the shipped metadata can be drawn: an entry whose code is not a
    // valid code point would give an empty glyph.
    for (const auto& icon : all) EXPECT_FALSE(game::IconGlyph(icon.unicode).empty()) << icon.name;
}

TEST_F(Icons, TheCleanUpAssetListsItsPathsOrStartsEmptyWhenItIsNotOne) {
    using game::DeleteProjectFilesUtility;
    Write("settings/DeleteProjectFilesUtility.json",
          R"({"Paths": ["KELDAds/Docs", "Assets/Samples"], "isEditing": true})");
    EXPECT_EQ(DeleteProjectFilesUtility::GetAllAssetsPaths(),
              (std::vector<std::string>{"KELDAds/Docs", "Assets/Samples"}));
    // The editing flag starts from the asset's isEditing field; the two static calls then change
    // it in the running process.
    EXPECT_TRUE(DeleteProjectFilesUtility::isEditingPaths());
    DeleteProjectFilesUtility::StopEditingPaths();
    EXPECT_FALSE(DeleteProjectFilesUtility::isEditingPaths());

    // A new process and an empty folder, so the list read from the first document cannot answer
    // for the second.
    SetUp();
    // Paths is a single string here instead of a list. It is not taken as a list of one; the
    // result is empty and the log says why.
    Write("settings/DeleteProjectFilesUtility.json", R"({"Paths": "KELDAds"})");
    EXPECT_TRUE(DeleteProjectFilesUtility::GetAllAssetsPaths().empty());
    EXPECT_TRUE(log->Contains("is not a list of paths"));
    DeleteProjectFilesUtility::StartEditingPaths();
    EXPECT_TRUE(DeleteProjectFilesUtility::isEditingPaths());
}

}  // namespace
