// The style assets and the database: which style becomes current, the order and
// names of a refresh, selection by name, the list getters and adders, and the shipped assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/ui/style/database/KELDUIStyleDatabase.h"
#include "game/ui/style/database/KELDUIStyleJson.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

// An assets folder of our own, with the settings assets a test writes into it.
struct Assets {
    fs::path root;
    Assets() {
        // The test's name keeps the folders of different tests apart. current_test_info() is null
        // outside a running test, so this struct has to be built inside a test body.
        root = fs::temp_directory_path() /
               ("haulroad-styles-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before its destructor may have left files here, and a stale style would
        // join the list and shift the indices.
        fs::remove_all(root);
        fs::create_directories(root / "settings");
    }
    // Tests declare Assets before the Ui that reads from it. Locals are destroyed in reverse
    // order, so the folder outlasts its reader.
    ~Assets() { fs::remove_all(root); }
    void Write(const std::string& name, const std::string& json) {
        // The name may hold a folder, as in "Nested/B", and opening a file for writing does not
        // create missing folders.
        fs::create_directories((root / "settings" / name).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a Ui reads it.
        std::ofstream(root / "settings" / (name + ".json")) << json;
    }
    void Style(const std::string& name, const std::string& firstText) {
        // The text goes into the JSON as it is, without escaping, so it must not hold quotes or
        // backslashes.
        Write(name, R"({"type": "KELDUIStyle", "TextStyles": [{"stylename": ")" + firstText +
                        R"(", "FontSize": 30}]})");
    }
};

TEST(StyleDatabase, WithoutADatabaseTheFirstStyleFoundBecomesCurrent) {
    Assets a;
    a.Style("A", "from A");
    a.Style("B", "from B");
    // Valid JSON of another type. It must not count as a style, which is why two names and not
    // three are expected below.
    a.Write("Unrelated", R"({"type": "Something"})");
    uitest::Ui ui(a.root.string());
    auto current = KELDUIStyle::Instance();
    EXPECT_EQ(current->name, "A");
    EXPECT_EQ(current->TextStyles.at(0).stylename, "from A");
    EXPECT_EQ(current->TextStyles.at(0).FontSize, 30);
    EXPECT_TRUE(ui.log->Contains("Loading Style Asset KELD UI Styling Database"));
    EXPECT_TRUE(ui.log->Contains("Creating Arrays 2"));
    auto& db = KELDUIStyleDatabase::Instance();
    EXPECT_EQ(db.GetAllFileNamesOnlyInDirectory(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(db.GetAllStyles().size(), 2u);
    EXPECT_EQ(KELDUIStyle::Instance(), current);  // resolved once
}

// A "type" that is not text (fuzzing found a number there) once ended the game with an
// uncaught exception at the refresh; such an asset is simply not a style.
TEST(StyleDatabase, AnAssetWhoseTypeIsNotTextIsNoStyle) {
    Assets a;
    a.Style("A", "from A");
    a.Write("Numbered", R"({"type": 3, "TextStyles": []})");
    // The right word inside an array is still not text, so this file must not be taken for the
    // stored database either.
    a.Write("KELD UI Styling Database", R"({"type": ["KELDUIStyleDatabase"]})");
    uitest::Ui ui(a.root.string());
    auto& db = KELDUIStyleDatabase::Instance();
    db.RefreshDatabase();
    EXPECT_EQ(db.GetAllFileNamesOnlyInDirectory(), (std::vector<std::string>{"A"}));
}

TEST(StyleDatabase, TheStoredDatabaseSelectsItsStyle) {
    Assets a;
    a.Style("A", "a");
    // The style's name is the bare file name without its folder, so it is expected as "B".
    a.Style("Nested/B", "b");  // anywhere among the resources
    a.Write("KELD UI Styling Database",
            R"({"type": "KELDUIStyleDatabase", "selectedStyleIndex": 1})");
    uitest::Ui ui(a.root.string());
    EXPECT_EQ(KELDUIStyle::Instance()->name, "B");
    EXPECT_TRUE(ui.log->Contains("Not Null KELD UI Styling Database"));
    EXPECT_FALSE(ui.log->Contains("Creating Arrays 2"));
}

TEST(StyleDatabase, AnEmptySelectionGivesAFreshEmptyStyle) {
    Assets a;
    a.Write("KELD UI Styling Database",
            R"({"type": "KELDUIStyleDatabase", "selectedStyleIndex": 3})");
    uitest::Ui ui(a.root.string());
    auto current = KELDUIStyle::Instance();
    EXPECT_TRUE(ui.log->Contains("Creating Arrays 2"));
    EXPECT_TRUE(current->TextStyles.empty());
    EXPECT_EQ(current->selectedUIControls, UIComponentType::Text);
}

TEST(StyleDatabase, SelectingByNameTakesTheFirstOfThatNameOrLeavesTheIndex) {
    uitest::Ui ui;
    KELDUIStyleDatabase db;
    auto make = [](const std::string& n) {
        auto s = std::make_shared<KELDUIStyle>();
        s->name = n;
        return s;
    };
    // Two styles share the name "Night" so that the first match, index 1, can be told from the
    // last, index 2.
    db.allstyles =
        std::vector<std::shared_ptr<KELDUIStyle>>{make("Day"), make("Night"), make("Night")};
    db.SetSelectedStyleIndex(0);
    // No style has this name. The index stays as it was and is not reset or set to an invalid
    // value.
    db.SetSelectedStyleIndexWithStyleName("Dusk");
    EXPECT_EQ(db.GetSelectedStyleIndex(), 0);
    db.SetSelectedStyleIndexWithStyleName("Night");
    EXPECT_EQ(db.GetSelectedStyleIndex(), 1);
    EXPECT_EQ(db.GetSelectedStyle(), (*db.allstyles)[1]);
    db.SetSelectedStyleIndex(7);  // no range check
    EXPECT_EQ(db.GetSelectedStyle(), nullptr);
    db.SetSelectedStyleIndex(2);
    // Makes the selected style current for the whole program, although db is a local database and
    // not the shared one. The style is shared, so the pointers are equal.
    db.ApplySelectedKELDUIStyle();
    EXPECT_EQ(KELDUIStyle::Instance(), (*db.allstyles)[2]);
}

TEST(StyleDatabase, ListGettersReadTheCurrentStyleWhateverTheyAreCalledOn) {
    uitest::Ui ui;
    auto current = std::make_shared<KELDUIStyle>();
    current->TextStyles.emplace_back("Current");
    KELDUIStyle other;
    other.TextStyles.emplace_back("Other");
    KELDUIStyle::SetInstance(current);
    // Called on `other`, yet the answer comes from the current style. To read a particular style's
    // own records, use its list fields directly.
    ASSERT_EQ(other.GetTextStyles().size(), 1u);
    EXPECT_EQ(other.GetTextStyles()[0].stylename, "Current");
    // The setter follows the same rule: it changes the current style, and the object it is called
    // on keeps Text.
    other.SetSelectedUIControls(UIComponentType::Slider);
    EXPECT_EQ(current->selectedUIControls, UIComponentType::Slider);
    EXPECT_EQ(other.selectedUIControls, UIComponentType::Text);
}

TEST(StyleDatabase, AddingAButtonStyleAppendsItToTheCurrentStyle) {
    uitest::Ui ui;
    auto current = std::make_shared<KELDUIStyle>();
    current->ButtonStyles = {KELDUIStyleComponentButton("One"), KELDUIStyleComponentButton("Two")};
    KELDUIStyle::SetInstance(current);
    // Called on a temporary that is gone after this statement. The new record survives because it
    // is added to the current style, at the end, so the indices of existing records do not shift.
    KELDUIStyle().AddButtonStyle(KELDUIStyleComponentButton("Three"));
    ASSERT_EQ(current->ButtonStyles.size(), 3u);
    EXPECT_EQ(current->ButtonStyles[2].stylename, "Three");
}

TEST(StyleDatabase, TheJsonFormKeepsDefaultsForAbsentFieldsAndLogsWrongTypes) {
    uitest::Ui ui;
    auto style = KELDUIStyleFromJson("S", nlohmann::json::parse(R"({
        "ButtonStyles": [{"stylename": "Go", "transition": 3, "colorBlock": {"pressedColor": [1, 0, 0, 1]},
                          "Sound": {"eventSoundSource": {"enabled": true, "Volume": 0.5, "Clip": "Sounds/Effects/Clicks/ClickSound"}}}],
        "TextStyles": [{"stylename": "Bad", "FontSize": "big", "OutlineEffect": {"enabled": true}}],
        "DropDownStyles": [{"optionsList": [{"text": "X"}]}]
    })"));
    const auto& b = style->ButtonStyles.at(0);
    // The JSON holds enums as numbers, and 3 reads as Animation.
    EXPECT_EQ(b.transition, TransitionMode::Animation);
    EXPECT_EQ(b.colorBlock.pressedColor, (engine::Color{1, 0, 0, 1}));
    // Only pressedColor is given in the block. The other colours keep their defaults, so a partly
    // filled object does not clear its neighbours.
    EXPECT_EQ(b.colorBlock.normalColor, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(b.Sound.eventSoundSource.enabled);
    EXPECT_FALSE(b.Sound.eventSoundSource.PlayOnAwake);
    // The file names the clip by its path, and reading resolves that to a loaded clip, so this
    // test needs that sound among the resources.
    ASSERT_NE(b.Sound.eventSoundSource.Clip, nullptr);
    const auto& t = style->TextStyles.at(0);
    // "big" is not a number, so the default of 14 stays and a warning is logged. Reading goes on:
    // the outline in the same record is still taken.
    EXPECT_EQ(t.FontSize, 14);
    EXPECT_EQ(t.color, (engine::Color{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}));
    EXPECT_TRUE(t.OutlineEffect.enabled);
    EXPECT_TRUE(ui.log->Contains(engine::LogLevel::Warning, "FontSize has the wrong type"));
    EXPECT_EQ(style->DropDownStyles.at(0).stylename, "New Style");
    ASSERT_EQ(style->DropDownStyles.at(0).optionsList.size(), 1u);
}

TEST(StyleDatabase, TheShippedStylesLoadCleanlyAndTheDefaultIsSelected) {
    // No folder is passed, so this Ui reads the shipped assets and not ones written by the test.
    uitest::Ui ui;
    auto current = KELDUIStyle::Instance();
    EXPECT_EQ(current->name, "KELD UI Styling");
    EXPECT_EQ(KELDUIStyleDatabase::Instance().GetAllFileNamesOnlyInDirectory(),
              (std::vector<std::string>{"KELD UI Styling", "KELD UI Styling Bold"}));
    // One line at Warning or above fails the test and is printed. A field of the wrong type in a
    // shipped style is caught here, since reading it logs a warning.
    for (const auto& line : ui.log->lines())
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    for (const auto& style : KELDUIStyleDatabase::Instance().GetAllStyles()) {
        std::vector<std::string> names;
        for (const auto& b : style->ButtonStyles) names.push_back(b.stylename);
        // The order is checked along with the names, because controls select a record by its
        // index. Both shipped styles must agree for an index to mean the same in each.
        EXPECT_EQ(names, (std::vector<std::string>{"Primary", "Quiet"})) << style->name;
        ASSERT_EQ(style->DropDownStyles.size(), 2u);
        // The quality drop-down must offer as many options as there are quality levels. Adding a
        // level means updating each shipped style too.
        EXPECT_EQ(style->DropDownStyles[0].optionsList.size(), ui.rt.quality().names.size());
        // The traffic row's drop-down: off, light, normal.
        EXPECT_EQ(style->DropDownStyles[1].stylename, "Traffic");
        EXPECT_EQ(style->DropDownStyles[1].optionsList.size(), 3u);
    }
}

}  // namespace
