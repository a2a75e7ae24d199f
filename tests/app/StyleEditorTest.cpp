// The editor's apply pass from the command line, run as the built game: it reports each change
// the current style makes to a scene's styled controls, and refuses an unknown scene or style
// with a reason and exit 2.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
    int code = -1;
    std::string out, err;
};

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Result Editor(const std::string& args, const std::string& assets = HAULROAD_ASSETS_DIR) {
    const fs::path dir = fs::temp_directory_path() /
                         ("haulroad-editor-" + std::to_string(getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    const std::string cmd =
        "cd " + dir.string() + " && env -u DISPLAY -u WAYLAND_DISPLAY " + "HAULROAD_ASSETS='" +
        assets + "' " HAULROAD_TEST_BIN " --editor --apply-styles " + args + " >out.txt 2>err.txt";
    const int status = std::system(cmd.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(dir / "out.txt");
    r.err = Slurp(dir / "err.txt");
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}

// The number of styled controls a summary line names, or "" when there is none.
std::string StyledCount(const std::string& out) {
    std::smatch m;
    return std::regex_search(out, m, std::regex(R"(" on ([0-9]+) styled controls)")) ? m[1].str()
                                                                                     : "";
}

TEST(StyleEditor, AnotherStyleOnAShippedSceneListsEachChangeAndTheSummaryCountsThem) {
    // The shipped scene already wears the current style: applying it again changes nothing.
    const Result same = Editor("MainMenu");
    ASSERT_EQ(same.code, 0) << same.err;
    EXPECT_EQ(same.out, "style \"KELD UI Styling\" on " + StyledCount(same.out) +
                            " styled controls of MainMenu: nothing changed\n");

    const Result r = Editor("MainMenu --style 'KELD UI Styling Bold'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("MenuCanvas/MainMenuPanel/MenuTitle [Text \"Title\"]: color: "
                         "(0.97, 0.97, 0.95, 1) -> (1, 0.93, 0.75, 1)\n"),
              std::string::npos)
        << r.out;
    // "Path [Kind "record"]: property: old -> new", one line per change, then the summary.
    const std::regex change(R"(^\S[^\n]* \[[A-Za-z]+[^\]]*\]: [^:\n]+: [^\n]* -> [^\n]*$)");
    int changes = 0;
    std::istringstream lines(r.out);
    std::string line, last;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, change)) {
            ++changes;
            // A change changes something.
            const size_t arrow = line.rfind(" -> ");
            const size_t colon = line.rfind(": ", arrow);
            EXPECT_NE(line.substr(colon + 2, arrow - colon - 2), line.substr(arrow + 4)) << line;
        }
        last = line;
    }
    EXPECT_GT(changes, 0) << r.out;
    const std::regex summary(
        R"(^style "KELD UI Styling Bold" on ([0-9]+) styled controls of MainMenu: ([0-9]+) changes$)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(last, m, summary)) << last;
    EXPECT_GT(std::stoi(m[1]), 0);
    EXPECT_EQ(m[1].str(), StyledCount(same.out));
    EXPECT_EQ(std::stoi(m[2]), changes);
}

TEST(StyleEditor, AnUnknownSceneOrStyleIsRefusedWithTheReason) {
    const Result scene = Editor("NoSuchScene");
    EXPECT_EQ(scene.code, 2);
    EXPECT_NE(scene.err.find("no scene named NoSuchScene"), std::string::npos) << scene.err;
    EXPECT_EQ(scene.out, "");

    const Result style = Editor("MainMenu --style NoSuchStyle");
    EXPECT_EQ(style.code, 2);
    EXPECT_NE(style.err.find("no style asset named NoSuchStyle"), std::string::npos) << style.err;
}

}  // namespace

namespace {

TEST(StyleEditor, ASavedPassIsTheLookTheSceneIsBuiltWithAndNoOtherScenes) {
    // A copy of the assets, so the saved pass goes nowhere near the shipped ones.
    const fs::path assets =
        fs::temp_directory_path() / ("haulroad-editor-assets-" + std::to_string(getpid()));
    fs::remove_all(assets);
    fs::copy(HAULROAD_ASSETS_DIR, assets, fs::copy_options::recursive);

    const Result saved =
        Editor("LevelSelection --style 'KELD UI Styling Bold' --save", assets.string());
    ASSERT_EQ(saved.code, 0) << saved.err;
    EXPECT_NE(saved.out.find("saved: LevelSelection is built with \"KELD UI Styling Bold\""),
              std::string::npos)
        << saved.out;
    EXPECT_NE(Slurp(assets / "settings/SceneStyles/LevelSelection.json").find("Bold"),
              std::string::npos);

    // Built again, the scene wears the saved style: applying it changes nothing, and the shipped
    // style would now change it back.
    const Result again = Editor("LevelSelection --style 'KELD UI Styling Bold'", assets.string());
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_NE(again.out.find(": nothing changed"), std::string::npos) << again.out;
    const Result back = Editor("LevelSelection", assets.string());
    EXPECT_EQ(back.out.find(": nothing changed"), std::string::npos) << back.out;
    // The second scene was not saved: it keeps the shipped look.
    const Result other = Editor("MainMenu", assets.string());
    EXPECT_NE(other.out.find(": nothing changed"), std::string::npos) << other.out;

    // --save needs a named style; a saved name that is no style leaves the built look.
    EXPECT_EQ(Editor("LevelSelection --save", assets.string()).code, 2);
    std::ofstream(assets / "settings/SceneStyles/LevelSelection.json") << "{\"style\": \"Nope\"}";
    const Result broken = Editor("LevelSelection", assets.string());
    EXPECT_EQ(broken.code, 0);
    EXPECT_NE(broken.err.find("names no style asset"), std::string::npos) << broken.err;
    EXPECT_NE(broken.out.find(": nothing changed"), std::string::npos) << broken.out;
    fs::remove_all(assets);
}

}  // namespace
