// A first start on a fresh data folder shows the player nothing to act on: the routine errors of
// a first start (no saved ad document yet, a new information version) stay in the log file at
// their level, off the console.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CleanConsole, AFirstStartPrintsNoErrorOrWarningAndTheLogFileKeepsThem) {
    const fs::path dir = fs::temp_directory_path() / ("haulroad-clean-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string cmd =
        "cd " + dir.string() +
        " && env -u DISPLAY -u WAYLAND_DISPLAY HAULROAD_ASSETS=" HAULROAD_ASSETS_DIR
        " " HAULROAD_TEST_BIN
        " --headless --data-dir data --seconds 4"
        " --log game.log >out.txt 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadWhole(dir / "out.txt");
    const std::string console = ReadWhole(dir / "out.txt");
    EXPECT_EQ(console.find("[error]"), std::string::npos) << console;
    EXPECT_EQ(console.find("[warning]"), std::string::npos) << console;
    const std::string log = ReadWhole(dir / "game.log");
    EXPECT_NE(log.find("[error] No File Found At Persistance Storage"), std::string::npos) << log;
    EXPECT_NE(log.find("[error] Getting InformationVersion1"), std::string::npos) << log;
    fs::remove_all(dir);
}

}  // namespace
