// The position save file: its exact bytes, the round trip through the two immediate-mode
// buttons, and loads that must leave everything as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Runtime.h"
#include "game/progress/store/UserData.h"
#include "game/progress/store/_GameSaveLoad.h"

namespace {

namespace fs = std::filesystem;
using game::UserData;

// The numbers and the name must match what SetUp and the saver provide: the player stands at {1.5,
// 0, -2} and the default name is "Joe Schmoe". Moving the player in SetUp means changing this text
// too.
const std::string kSavedBytes =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<UserData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
    "<_iUser><x>1.5</x><y>0</y><z>-2</z><name>Joe Schmoe</name></_iUser></UserData>";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Opening truncates an existing file, and the temporary stream closes at the end of the statement,
// so the bytes are written out on return. An existing link at the path is followed, which matters
// to the tests that plant links.
void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Each test gets a fresh data folder, a runtime working in it with its log captured, a player at
// the position kSavedBytes describes, and a saver pointing at that player. Tests run one Step
// before their first Press, since the saver fills in its file name and location by then.
class SaveFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            fs::temp_directory_path() /
            ("haulroad-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left behind by an interrupted run could hold an old save or old links.
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::RuntimeOptions options;
        // The folder has to be in the options before the runtime is constructed from them; the
        // saver later takes its file location from the runtime's dataPath.
        options.dataFolder = dir.string();
        rt = std::make_unique<engine::Runtime>(options);
        cap = std::make_shared<engine::CaptureSink>();
        rt->log().AddSink(cap);
        engine::Runtime::BuildScope scope(*rt);
        player = rt->CreateObject("Player");
        player->transform().set_position({1.5f, 0, -2});
        saver = rt->CreateObject("SaveLoad")->AddComponent<game::_GameSaveLoad>();
        saver->_Player = player;
    }
    void TearDown() override {
        // The runtime goes before its folder, so files it keeps there are no longer in use when
        // the folder is deleted.
        rt.reset();
        fs::remove_all(dir);
    }
    // The press takes effect in the frame that Step runs, so its results can be checked as soon as
    // this returns.
    void Press(const char* label) {
        rt->gui().Press(label);
        rt->Step(1 / 60.f);
    }

    fs::path dir;
    std::unique_ptr<engine::Runtime> rt;
    std::shared_ptr<engine::CaptureSink> cap;
    // Both pointers refer to objects created in rt and must not be used once TearDown has reset
    // it.
    engine::GameObject* player = nullptr;
    game::_GameSaveLoad* saver = nullptr;
};

TEST_F(SaveFile, SetUpBeforeTheFirstFrame) {
    rt->Step(1 / 60.f);
    EXPECT_EQ(saver->_Save, (engine::Rect{10, 80, 100, 20}));
    EXPECT_EQ(saver->_Load, (engine::Rect{10, 100, 100, 20}));
    EXPECT_EQ(saver->_SaveMSG, (engine::Rect{10, 120, 400, 40}));
    EXPECT_EQ(saver->_LoadMSG, (engine::Rect{10, 140, 400, 40}));
    EXPECT_EQ(saver->_FileLocation, rt->app().dataPath);
    EXPECT_EQ(saver->_FileName, "SaveData.xml");
    EXPECT_EQ(saver->_PlayerName, "Joe Schmoe");
    EXPECT_TRUE(rt->gui().LastPassHasButton("Load"));
    EXPECT_TRUE(rt->gui().LastPassHasButton("Save"));
}

TEST_F(SaveFile, SaveWritesTheExactBytesInsideTheDataFolderAndLoadRestoresThePosition) {
    rt->Step(1 / 60.f);
    Press("Save");
    const fs::path file = dir / "SaveData.xml";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(ReadBytes(file), kSavedBytes);
    EXPECT_EQ(saver->_data, kSavedBytes);  // the decoded buffer keeps its byte-order mark
    EXPECT_TRUE(cap->Contains("File written."));
    // Joined with the platform separator: nothing lands beside the folder, no temp file stays.
    EXPECT_FALSE(fs::exists(dir.string() + "\\SaveData.xml"));
    for (auto& e : fs::directory_iterator(dir)) EXPECT_NE(e.path().extension(), ".tmp");

    // Moves the player off the saved position; otherwise a load that did nothing would pass the
    // checks below.
    player->transform().set_position({7, 8, 9});
    Press("Load");
    const engine::Vec3 p = player->transform().position();
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_FLOAT_EQ(p.z, -2.0f);
    EXPECT_TRUE(cap->Contains("File Read"));
    EXPECT_TRUE(cap->Contains("Joe Schmoe"));
    EXPECT_EQ(saver->_data.substr(0, 5), "<?xml");  // the reader skips the mark
}

TEST_F(SaveFile, SaveReplacesAnOlderFile) {
    rt->Step(1 / 60.f);
    // The old content is longer than the new, so a writer that overwrote without shortening the
    // file would leave a tail of x's.
    WriteBytes(dir / "SaveData.xml", std::string(4000, 'x'));
    Press("Save");
    EXPECT_EQ(ReadBytes(dir / "SaveData.xml"), kSavedBytes);
}

TEST_F(SaveFile, LoadsThatFailChangeNothing) {
    rt->Step(1 / 60.f);
    const std::string broken[] = {
        "",  // no file at all: written below only for the other cases
        "<UserData><_iUser><x>1</x>",
        "\xEF\xBB\xBF<?xml version=\"1.0\"?><LevelContainer><Levels /></LevelContainer>",
        "<UserData><_iUser><x>one</x><y>0</y><z>0</z><name>A</name></_iUser></UserData>",
    };
    for (size_t i = 0; i < std::size(broken); ++i) {
        SCOPED_TRACE(i);
        // Round 0 writes nothing and meets a missing file. The other rounds cover a cut-off text,
        // a well-formed document with a foreign root, and a coordinate that is not a number.
        if (i > 0) WriteBytes(dir / "SaveData.xml", broken[i]);
        cap->Clear();
        player->transform().set_position({3, 4, 5});
        // Reset as well as the player, so a load that stored its position before failing would
        // show up here.
        saver->VPosition = {0, 0, 0};
        Press("Load");
        EXPECT_EQ(player->transform().position(), (engine::Vec3{3, 4, 5}));
        EXPECT_EQ(saver->VPosition, (engine::Vec3{0, 0, 0}));
        EXPECT_TRUE(cap->Contains(engine::LogLevel::Error, "Load: "));
        // The next pass works as before.
        Press("Save");
        EXPECT_TRUE(cap->Contains("File written."));
        // The Save just above left a good file; removing it starts the next round from an empty
        // slot.
        fs::remove(dir / "SaveData.xml");
    }
}

TEST_F(SaveFile, UnwritableFolderEndsTheSaveWithAnErrorButKeepsTheText) {
    rt->Step(1 / 60.f);
    // A regular file standing where a folder is expected blocks the write whatever rights the test
    // runs with, which read-only permissions would not do for a privileged user.
    const fs::path blocker = dir / "not-a-folder";
    WriteBytes(blocker, "x");
    // Set after the first Step, because the saver fills in its own location by then and would
    // replace an earlier value.
    saver->_FileLocation = blocker.string();
    Press("Save");
    // The text is in the buffer even though the write failed, so it does not depend on the file.
    EXPECT_EQ(saver->_data, kSavedBytes);
    EXPECT_TRUE(cap->Contains(engine::LogLevel::Error, "Save: "));
    EXPECT_FALSE(cap->Contains("File written."));
}

// A temporary file planted as a link under the name the old writer used, and the save file
// itself as a link: the save lands in the data folder as a regular file and nothing outside
// it changes.
TEST_F(SaveFile, PlantedLinksAreReplacedNeverWrittenThrough) {
    rt->Step(1 / 60.f);
    // The folder lies under the test's own directory so TearDown clears it; "outside" means only
    // that the save should not reach the files in it.
    const fs::path outside = dir / "outside";
    fs::create_directories(outside);
    const fs::path victim = outside / "victim.txt";
    const fs::path other = outside / "other.txt";
    WriteBytes(victim, "keep me");
    WriteBytes(other, "keep me too");
    fs::create_symlink(victim, dir / "SaveData.xml.tmp");
    fs::create_symlink(other, dir / "SaveData.xml");
    Press("Save");
    EXPECT_TRUE(cap->Contains("File written."));
    EXPECT_EQ(ReadBytes(victim), "keep me");
    EXPECT_EQ(ReadBytes(other), "keep me too");
    // is_symlink looks at the entry itself while ReadBytes follows links, so both checks are
    // needed to show that a regular file with the right content took the link's place.
    EXPECT_FALSE(fs::is_symlink(dir / "SaveData.xml"));
    EXPECT_EQ(ReadBytes(dir / "SaveData.xml"), kSavedBytes);
    // Only the planted link is left beside the save: no temporary file of the writer stays.
    for (auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // The prefix also covers side files named after the preference database.
        EXPECT_TRUE(name == "SaveData.xml" || name == "SaveData.xml.tmp" || name == "outside" ||
                    name.starts_with("prefs.sqlite"))
            << name;
    }
}

TEST_F(SaveFile, LinkedOversizedAndNonFiniteSavesAreRefused) {
    rt->Step(1 / 60.f);
    UserData far;
    // A complete, valid save with a position far from the player's: if the link were followed, the
    // player would move to {100, 200, 300}.
    far._iUser = {100, 200, 300, "Far"};
    const fs::path elsewhere = dir / "elsewhere.xml";
    WriteBytes(elsewhere, far.Serialize());
    fs::create_symlink(elsewhere, dir / "SaveData.xml");
    // The rows share SaveData.xml and depend on their order. The first uses the link made above,
    // the second replaces it with a regular file, and the last two overwrite that file.
    struct Case {
        const char* what;
        std::function<void()> plant;
        const char* logged;
    } cases[] = {
        {"link", [] {}, "it is a link"},
        {"1 GiB",
         [&] {
             // The link must go first, or WriteBytes would follow it and the large file would be
             // elsewhere.xml, with the link check still refusing the load.
             fs::remove(dir / "SaveData.xml");
             // Sparse: the test costs no disk, the reader still sees a 1 GiB file.
             WriteBytes(dir / "SaveData.xml", "<UserData>");
             // 1 << 30 is 1073741824 bytes, 1024 times the limit of 1048576.
             fs::resize_file(dir / "SaveData.xml", uintmax_t{1} << 30);
         },
         "larger than 1048576 bytes"},
        {"INF",
         [&] {
             WriteBytes(dir / "SaveData.xml",
                        "<UserData><_iUser><x>INF</x><y>0</y><z>0</z></_iUser></UserData>");
         },
         "x \"INF\" is not a finite number"},
        {"NaN",
         [&] {
             WriteBytes(dir / "SaveData.xml",
                        "<UserData><_iUser><x>1</x><y>NaN</y><z>0</z></_iUser></UserData>");
         },
         "y \"NaN\" is not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        cap->Clear();
        player->transform().set_position({3, 4, 5});
        const auto started = std::chrono::steady_clock::now();
        Press("Load");
        // The time limit matters for the 1 GiB row: refusing by size is quick, while reading it
        // all first would be slow.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        EXPECT_EQ(player->transform().position(), (engine::Vec3{3, 4, 5}));
        EXPECT_TRUE(cap->Contains(engine::LogLevel::Error, c.logged));
    }
}

TEST(UserData, NamesAreEscapedAndMissingFieldsKeepTheirDefaults) {
    game::UserData d;
    // The name holds characters that XML reserves, so it comes back intact only if Serialize
    // escapes them and Deserialize undoes it.
    d._iUser = {0.1f, -1e20f, 3, "<A & B>"};
    std::string error;
    auto back = game::UserData::Deserialize(d.Serialize(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->_iUser.x, 0.1f);
    EXPECT_EQ(back->_iUser.y, -1e20f);
    EXPECT_EQ(back->_iUser.name, "<A & B>");

    // Only y is present. Absent fields are no error: x stays 0 and the name stays empty.
    auto partial =
        game::UserData::Deserialize("<UserData><_iUser><y>2</y></_iUser></UserData>", error);
    ASSERT_TRUE(partial) << error;
    EXPECT_EQ(partial->_iUser.x, 0);
    EXPECT_EQ(partial->_iUser.y, 2);
    EXPECT_EQ(partial->_iUser.name, "");
}

}  // namespace
