// Level list files: exact layout of an empty list, round trips of awkward floats, and texts that
// must be refused without a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/Runtime.h"
#include "game/progress/store/LevelContainer.h"
#include "game/progress/store/XmlText.h"

namespace {

namespace fs = std::filesystem;

// The name of the running test is part of the file name, so two tests using the same label never
// share a file. Only the path is built here; creating and removing the file is left to the caller.
fs::path TempFile(const char* name) {
    return fs::temp_directory_path() /
           (std::string("haulroad-levels-") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + name);
}

TEST(LevelList, EmptyListSavesAsAnEmptyLevelsElementAndLoadsBackEmpty) {
    engine::Runtime rt;
    game::LevelContainer empty;
    // The text is compared whole, so a change of indentation, attribute order or the final newline
    // fails here even if the result would still load.
    EXPECT_EQ(empty.ToXml(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<LevelContainer xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <Levels />\n"
              "</LevelContainer>\n");
    const auto path = TempFile("empty.xml");
    ASSERT_TRUE(empty.Save(path.string()));
    auto back = game::LevelContainer::Load(path.string());
    // ASSERT ends the test at this point, because the next line dereferences the result and an
    // empty one must not be dereferenced.
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Levels.empty());
    fs::remove(path);
}

TEST(LevelList, SaveAndLoadKeepEveryLevelInOrder) {
    engine::Runtime rt;
    game::LevelContainer list;
    // Each value is one that text conversion easily damages: 0.1f has no exact binary form, 1e20f
    // needs an exponent, -0.0f differs from zero only by its sign, denorm_min is the smallest
    // positive float, and the lowest int has no positive counterpart.
    list.Levels = {
        {{1.5f, 0, -2}, 3},
        {{0.1f, 1e20f, -0.0f}, std::numeric_limits<int32_t>::min()},
        {{std::numeric_limits<float>::denorm_min(), 123456.7f, -3.25f}, 7},
    };
    const std::string xml = list.ToXml();
    EXPECT_NE(xml.find("<x>1.5</x>"), std::string::npos);
    EXPECT_NE(xml.find("<y>1E+20</y>"), std::string::npos);
    EXPECT_NE(xml.find("<DifficultyFactor>-2147483648</DifficultyFactor>"), std::string::npos);

    const auto path = TempFile("three.xml");
    ASSERT_TRUE(list.Save(path.string()));
    auto back = game::LevelContainer::Load(path.string());
    ASSERT_TRUE(back);
    // The loop indexes the loaded list by the size of the original, so a shorter list has to stop
    // the test first.
    ASSERT_EQ(back->Levels.size(), list.Levels.size());
    for (size_t i = 0; i < list.Levels.size(); ++i) {
        EXPECT_EQ(back->Levels[i].StartPosition, list.Levels[i].StartPosition) << i;
        EXPECT_EQ(back->Levels[i].DifficultyFactor, list.Levels[i].DifficultyFactor) << i;
    }
    // -0.0f == 0.0f is true, so an equality check can pass with the minus lost; only the sign bit
    // shows that it survived the file.
    EXPECT_TRUE(std::signbit(back->Levels[1].StartPosition.z));
    fs::remove(path);
}

TEST(LevelList, BrokenOrForeignTextsGiveNothingWithALogLine) {
    engine::Runtime rt;
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    // The second field is a fragment expected in the log, so a row must be refused for its own
    // reason. For example 9999999999 is a proper number but exceeds 2147483647, and "1,5" fails
    // because of the decimal comma.
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {
        {"", "not well-formed"},
        {"<LevelContainer><Levels><Level>", "not well-formed"},
        {"<UserData><_iUser /></UserData>", "not a level list"},
        {"<LevelContainer><Levels><Level><StartPosition><x>1,5</x></StartPosition></Level>"
         "</Levels></LevelContainer>",
         "is not a float"},
        {"<LevelContainer><Levels><Level><DifficultyFactor>9999999999</DifficultyFactor>"
         "</Level></Levels></LevelContainer>",
         "is not an int"},
        // An entity declared by the document is not expanded, so the text is refused.
        {"<!DOCTYPE l [<!ENTITY e \"1\">]><LevelContainer><Levels><Level><DifficultyFactor>&e;"
         "</DifficultyFactor></Level></Levels></LevelContainer>",
         "LevelContainer"},
    };
    for (const Case& c : cases) {
        // Without clearing, the second "not well-formed" row would pass on the line logged by the
        // first.
        cap->Clear();
        EXPECT_FALSE(game::LevelContainer::LoadFromText(c.text)) << c.text;
        EXPECT_TRUE(cap->Contains(c.logged)) << c.text;
    }
    cap->Clear();
    EXPECT_FALSE(game::LevelContainer::Load(TempFile("missing.xml").string()));
    EXPECT_TRUE(cap->Contains(engine::LogLevel::Error, "no file"));
}

// "INF" and "NaN" are XML Schema floats, but no level starts at infinity: the list is refused
// with a line that says why, and the caller keeps what it had.
TEST(LevelList, NonFiniteStartPositionsAreRefused) {
    engine::Runtime rt;
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    // The last value shows that blanks and a plus sign do not carry an infinity past the finite
    // check.
    for (const char* value : {"INF", "-INF", "NaN", " +INF "}) {
        cap->Clear();
        const std::string text = std::string("<LevelContainer><Levels><Level><StartPosition><z>") +
                                 value + "</z></StartPosition></Level></Levels></LevelContainer>";
        EXPECT_FALSE(game::LevelContainer::LoadFromText(text)) << value;
        EXPECT_TRUE(cap->Contains(engine::LogLevel::Error, "is not a finite number")) << value;
    }
}

// The level list is read like every data file: never through a link, and never past 1 MiB.
TEST(LevelList, LinkedAndOversizedFilesAreNotRead) {
    engine::Runtime rt;
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    const auto real = TempFile("real.xml");
    const auto link = TempFile("link.xml");
    // The target is a valid saved list, so the refusal below can only come from the link.
    ASSERT_TRUE(game::LevelContainer{}.Save(real.string()));
    // A link left by an interrupted run would make create_symlink throw.
    fs::remove(link);
    fs::create_symlink(real, link);
    EXPECT_FALSE(game::LevelContainer::Load(link.string()));
    EXPECT_TRUE(cap->Contains(engine::LogLevel::Error, "it is a link"));

    cap->Clear();
    const auto big = TempFile("big.xml");
    {
        // The enclosing block ends the stream's life, which flushes and closes the file before
        // Load opens it.
        std::ofstream out(big, std::ios::binary);
        // The blanks alone make 1048577 bytes, one more than the limit. The XML stays well-formed,
        // so size is the only ground for refusal.
        out << "<LevelContainer><Levels>" << std::string((1 << 20) + 1, ' ')
            << "</Levels></LevelContainer>";
    }
    EXPECT_FALSE(game::LevelContainer::Load(big.string()));
    EXPECT_TRUE(cap->Contains(engine::LogLevel::Error, "larger than 1048576 bytes"));
    for (const auto& p : {real, link, big}) fs::remove(p);
}

TEST(LevelList, ReadersAcceptWellFormedEquivalents) {
    engine::Runtime rt;
    // One text combines several harmless variations: a byte-order mark, a CRLF line end, fields in
    // another order, blanks or line breaks around numbers, and a leading plus.
    auto list = game::LevelContainer::LoadFromText(
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<LevelContainer><Levels>"
        "<Level><DifficultyFactor> +4 </DifficultyFactor><StartPosition><z>1E+20</z><x>\n2\n</x>"
        "</StartPosition></Level><Level /></Levels></LevelContainer>");
    ASSERT_TRUE(list);
    // The bare Level element counts as a level of its own, with its fields left at their defaults.
    ASSERT_EQ(list->Levels.size(), 2u);
    EXPECT_EQ(list->Levels[0].DifficultyFactor, 4);
    // No y is given, so it stays 0.
    EXPECT_EQ(list->Levels[0].StartPosition, (engine::Vec3{2, 0, 1e20f}));
    EXPECT_EQ(list->Levels[1].DifficultyFactor, 0);
}

TEST(XmlSchemaFloat, FormsAndRejections) {
    // The table is used in both directions: the text must be the exact output for the value and
    // must also parse back to it.
    struct Case {
        float value;
        const char* text;
    } forms[] = {{1.5f, "1.5"},    {0, "0"},          {-2, "-2"},         {0.1f, "0.1"},
                 {1e20f, "1E+20"}, {INFINITY, "INF"}, {-INFINITY, "-INF"}};
    for (const Case& c : forms) {
        EXPECT_EQ(game::xmltext::FormatFloat(c.value), c.text);
        EXPECT_EQ(game::xmltext::ParseFloat(c.text), c.value) << c.text;
    }
    // NaN is unequal even to itself, so it cannot be a row of the table above.
    EXPECT_EQ(game::xmltext::FormatFloat(std::nanf("")), "NaN");
    EXPECT_TRUE(std::isnan(*game::xmltext::ParseFloat("NaN")));
    // The whole text must be one number, hence "1.5x" fails. Special names are case-sensitive, so
    // "inf" is refused where "INF" is accepted, and "1e999" is refused instead of turning into
    // infinity.
    for (const char* bad : {"", "abc", "inf", "nan", "1.5x", "1,5", "--1", "1e999"})
        EXPECT_FALSE(game::xmltext::ParseFloat(bad)) << bad;
}

}  // namespace
