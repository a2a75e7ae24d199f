/*
 * Checks the command line at two levels: the parser called directly on lists of arguments, and the
 * built game started through the shell. The parser tests compare the fields it fills in, or the
 * exact text of its error. The tests of the built game share a fixture that gives each test its
 * own temporary folder. A test writes its script files there, runs the game with that folder as
 * the working directory, and reads back the exit code and the captured output. Several runs in one
 * test can share a data folder, so the order of the runs matters.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {
namespace {

namespace fs = std::filesystem;

// Puts a program name in front, as a real argv has, and passes the parser pointers into the
// strings of `args`. The insert has to come before the pointers are taken, because it moves the
// strings. `args` is a copy, so the characters are writable and live until the parser returns. The
// list has no null pointer at its end, so the parser must go by the count.
bool Parse(std::vector<std::string> args, CommandLine& cl, std::string& error) {
    args.insert(args.begin(), "haulroad");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), cl, error);
}

TEST(CommandLine, ReadsEveryOption) {
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(Parse(
        {"--headless", "--data-dir",  "d",         "--fresh-data", "--seed",
         "4000000000", "--fps",       "30",        "--clock",      "2026-01-02T03:04:05+00:00",
         "--scene",    "MainMenu",    "--seconds", "2.5",          "--script",
         "s.hr",       "--log-level", "debug",     "--log",        "l.txt"},
        cl, error))
        << error;
    EXPECT_TRUE(cl.headless);
    EXPECT_TRUE(cl.freshData);
    EXPECT_EQ(cl.dataDir, "d");
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so this holds only if the
    // seed is read as unsigned.
    EXPECT_EQ(cl.seed, 4000000000u);
    EXPECT_EQ(cl.fps, 30);
    EXPECT_EQ(cl.clock, "2026-01-02T03:04:05+00:00");
    EXPECT_EQ(cl.scene, "MainMenu");
    EXPECT_DOUBLE_EQ(cl.seconds, 2.5);
    EXPECT_EQ(cl.script, "s.hr");
    EXPECT_EQ(cl.logLevel, engine::LogLevel::Debug);
    EXPECT_EQ(cl.logFile, "l.txt");

    // `cl` still holds the values of the parse above, so the defaults come back only if the parser
    // resets what it is given: fps has to go from 30 to 60 and headless from true to false.
    ASSERT_TRUE(Parse({}, cl, error));
    EXPECT_FALSE(cl.headless);
    EXPECT_EQ(cl.fps, 60);
    EXPECT_DOUBLE_EQ(cl.seconds, 10);
    EXPECT_EQ(cl.logLevel, engine::LogLevel::Info);

    // The script is accepted without --headless because a screenshot is asked for; the same script
    // with neither is among the rejected cases below.
    ASSERT_TRUE(Parse({"--screenshot", "a.png", "--at", "3", "--script", "s.hr"}, cl, error));
    EXPECT_EQ(cl.screenshot, "a.png");
    EXPECT_DOUBLE_EQ(cl.at, 3);
}

TEST(CommandLine, RejectsWhatItCannotRun) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The error is compared whole, so a change of wording in the parser has to be made here too.
    // Several rows sit just past a limit: 86401 seconds is one more than a day, and 30 February is
    // well formed but not in the calendar. Where an option stands in the place of a value, as in
    // `--data-dir --headless`, the value is reported missing and the option is not taken as a
    // folder name.
    const Case cases[] = {
        {{"--headless", "--speed", "2"}, "unknown option '--speed'"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--headless", "--fps", "0"}, "--fps takes a whole number from 1 to 1000, not '0'"},
        {{"--headless", "--seed", "-1"},
         "--seed takes a whole number from 0 to 4294967295, not '-1'"},
        {{"--headless", "--seconds", "-2"}, "--seconds takes a number of seconds, not '-2'"},
        {{"--headless", "--clock", "noon"}, "--clock takes an ISO 8601 date and time, not 'noon'"},
        {{"--headless", "--clock", "2026-02-30T08:00:00Z"},
         "--clock takes an ISO 8601 date and time, not '2026-02-30T08:00:00Z'"},
        {{"--headless", "--clock", "0000-01-01"},
         "--clock takes an ISO 8601 date and time, not '0000-01-01'"},
        {{"--headless", "--log-level", "loud"},
         "--log-level takes debug, info, warning or error, not 'loud'"},
        {{"--headless", "--data-dir", ""}, "--data-dir needs a folder"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value, and '--headless' is an option"},
        {{"--headless", "--script", "--seconds", "1"},
         "--script needs a value, and '--seconds' is an option"},
        {{"--screenshot", "a.png"}, "--screenshot needs --at S"},
        {{"--headless", "--at", "1"}, "--at only goes with --screenshot"},
        {{"--script", "s.hr"}, "--script needs --headless (or --screenshot)"},
        {{"--headless", "--seconds", "86401"},
         "--seconds takes at most 86400 (a day), not '86401'"},
        {{"--headless", "--script", "/"}, "--script takes a script file, and '/' is a folder"},
        {{"--screenshot", "shot.jpg", "--at", "1"},
         "--screenshot saves a PNG: give a file name ending in .png, not 'shot.jpg'"},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so an error left by one case cannot satisfy the next.
        CommandLine cl;
        std::string error;
        EXPECT_FALSE(Parse(c.args, cl, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

// ---- The built binary

struct Result {
    // Outside the 0 to 255 of real exit codes, so it cannot be mistaken for one that a test
    // expects.
    int code = -1;
    std::string out, err;
};

class Binary : public ::testing::Test {
protected:
    // The process id and the test's name keep test programs running side by side out of each
    // other's folders. Process ids are reused, so a folder left under the same name is removed
    // first.
    Binary() {
        dir_ = fs::temp_directory_path() /
               ("haulroad-cli-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~Binary() override {
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the whole test program.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is written
        // out before the game is started on it. It creates no folders: any folder within `name`
        // must be there already.
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    // A file that cannot be opened reads as an empty string, so a test that looks for text in it
    // fails on its own expectation.
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs the game with `args`; `env` goes before the command (VAR=value ...).
    Result Play(const std::string& args, const std::string& env = "") {
        // The `cd` makes relative names in `args`, such as run.log or shot.png, land in the test's
        // folder. The display variables are removed before `env` is applied, so a test can still
        // set DISPLAY itself. The shell splits `args` at spaces, and each run overwrites the
        // output of the one before.
        std::string cmd = "cd " + dir_.string() + " && env -u DISPLAY -u WAYLAND_DISPLAY " + env +
                          " " HAULROAD_TEST_BIN " " + args + " >out.txt 2>err.txt";
        int status = std::system(cmd.c_str());
        Result r;
        // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as
        // 512, and the macros unpack it.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = Slurp(dir_ / "out.txt");
        r.err = Slurp(dir_ / "err.txt");
        return r;
    }
    std::string Headless(const std::string& more) {
        return "--headless --data-dir " + (dir_ / "data").string() + " " + more;
    }
    fs::path dir_;
};

// Code 0 means the script passed and 1 that an expectation did not hold. Code 2 means the run
// could not be carried out: a script line that fails, a missing script, an unknown scene or an
// unknown option.
TEST_F(Binary, ExitCodesTellPassFailAndBroken) {
    Result ok = Play(Headless("--script " + Write("ok.hr", "pref set int A 1\nexpect pref A 1\n")));
    EXPECT_EQ(ok.code, 0) << ok.err;

    // The value 1 seen here was saved by the run above through the shared data folder, so the two
    // runs cannot change places.
    Result failed = Play(Headless("--script " + Write("failed.hr", "frames 1\nexpect pref A 2\n")));
    EXPECT_EQ(failed.code, 1);
    EXPECT_NE(failed.err.find("expectation failed at line 2: pref A = 2 (saw: int 1)"),
              std::string::npos)
        << failed.err;

    Result broken = Play(Headless("--script " + Write("broken.hr", "run 1\nclick \"Nothing\"\n")));
    EXPECT_EQ(broken.code, 2);
    EXPECT_NE(broken.err.find("error at line 2: no object matches Nothing"), std::string::npos)
        << broken.err;

    EXPECT_EQ(Play(Headless("--script missing.hr")).code, 2);
    EXPECT_EQ(Play(Headless("--scene NoSuchScene")).code, 2);
    EXPECT_EQ(Play("--headless --bogus").code, 2);
}

TEST_F(Binary, PreferencesOutliveTheRunAndFreshDataStartsClean) {
    ASSERT_EQ(
        Play(Headless("--script " + Write("set.hr", "pref set string Who \"Ann Lee\"\n"))).code, 0);
    std::string check = Write("check.hr", "expect pref Who \"Ann Lee\"\n");
    Result kept = Play(Headless("--script " + check));
    EXPECT_EQ(kept.code, 0) << kept.err;

    // Write makes no folders, so this relies on the runs above having made the data folder. The
    // nested folder below checks that emptying reaches subfolders too.
    Write("data/junk.txt", "left over");
    fs::create_directories(dir_ / "data/old/deeper");
    Result fresh =
        Play(Headless("--fresh-data --script " + Write("gone.hr", "expect nopref Who\n")));
    EXPECT_EQ(fresh.code, 0) << fresh.err;
    EXPECT_FALSE(fs::exists(dir_ / "data/junk.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "data/old"));
}

TEST_F(Binary, FreshDataNeverEmptiesTheHomeFolder) {
    Write("keep.txt", "mine");
    // HOME is pointed at the test's own folder for this run, so the real home folder is not
    // involved. The Headless helper does not fit here, as it names the data folder inside it.
    Result r = Play("--headless --seconds 0 --fresh-data --data-dir " + dir_.string(),
                    "HOME=" + dir_.string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--fresh-data refuses to empty"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(dir_ / "keep.txt"));
}

// --fresh-data once emptied any folder but / and $HOME, a folder of documents included. Now only
// a folder the game made (its marker file), an empty one, or one holding nothing but the game's
// own files is emptied; anything else is refused with the reason and exit 2.
TEST_F(Binary, FreshDataEmptiesOnlyAFolderTheGameMade) {
    const fs::path docs = dir_ / "docs";
    fs::create_directories(docs);
    Write("docs/notes.txt", "mine");
    Result refused = Play("--headless --seconds 0 --fresh-data --data-dir " + docs.string());
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.err.find("--fresh-data refuses to empty " + docs.string() +
                               ": it holds notes.txt, and it has no .haulroad-data file"),
              std::string::npos)
        << refused.err;
    // The contents are compared, not just the file's presence: a refusal has to come before
    // anything is touched.
    EXPECT_EQ(Slurp(docs / "notes.txt"), "mine");
    EXPECT_FALSE(fs::exists(docs / ".haulroad-data"));  // nor is it claimed afterwards

    // A marker planted as a link does not count.
    fs::create_symlink(dir_ / "anything", docs / ".haulroad-data");
    EXPECT_EQ(Play("--headless --seconds 0 --fresh-data --data-dir " + docs.string()).code, 2);
    EXPECT_EQ(Slurp(docs / "notes.txt"), "mine");

    // An empty folder is taken and marked; a folder of an older build's files only is emptied.
    const fs::path empty = dir_ / "empty";
    fs::create_directories(empty);
    EXPECT_EQ(Play("--headless --seconds 0 --fresh-data --data-dir " + empty.string()).code, 0);
    EXPECT_TRUE(fs::is_regular_file(empty / ".haulroad-data"));
    const fs::path older = dir_ / "older";
    fs::create_directories(older);
    Write("older/prefs.sqlite", "");
    Write("older/SaveData.xml", "<UserData />");
    EXPECT_EQ(Play("--headless --seconds 0 --fresh-data --data-dir " + older.string()).code, 0);
    EXPECT_FALSE(fs::exists(older / "SaveData.xml"));
}

TEST_F(Binary, LogLevelFiltersTheConsoleAndTheLogFileKeepsAll) {
    Result info = Play(Headless("--seconds 0.1"));
    EXPECT_EQ(info.code, 0);
    EXPECT_NE(info.out.find("[info] Headless run: scene Startup, seed 1, 60 frames per second"),
              std::string::npos)
        << info.out;

    // Seed 7 differs from the default 1 seen above, so the line found in the log file must come
    // from this run.
    Result quiet = Play(Headless("--seconds 0.1 --seed 7 --log-level warning --log run.log"));
    EXPECT_EQ(quiet.code, 0);
    EXPECT_EQ(quiet.out.find("Headless run"), std::string::npos) << quiet.out;
    EXPECT_NE(Slurp(dir_ / "run.log").find("[info] Headless run: scene Startup, seed 7"),
              std::string::npos);
}

TEST_F(Binary, WithoutADisplayItSaysHowToRunHeadless) {
    // Exit code 3 lets the play command fall back to the headless demo; a display variable
    // that names no reachable display counts as no display.
    Result r = Play("--data-dir " + (dir_ / "data").string());
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.out.find("haulroad --headless"), std::string::npos) << r.out;
    // The system's X11 and D-Bus libraries keep a little memory when a display cannot open;
    // that is theirs, not the game's, so the leak checker is off for this one run.
    Result unreachable =
        Play("--data-dir " + (dir_ / "data").string(), "ASAN_OPTIONS=detect_leaks=0 DISPLAY=:97");
    EXPECT_EQ(unreachable.code, 3);
    // The failed attempt to open a display must not leave a message about this variable on the
    // error output.
    EXPECT_EQ(unreachable.err.find("XDG_RUNTIME_DIR"), std::string::npos) << unreachable.err;
}

TEST_F(Binary, ScreenshotsAreSavedOffscreenAsPng) {
    Result r = Play("--data-dir " + (dir_ / "data").string() + " --screenshot shot.png --at 0.5");
    EXPECT_EQ(r.code, 0) << r.err;
    // These eight bytes are the PNG signature, so the content is checked and not just the file's
    // name. A missing file gives an empty string here, which fails the comparison without
    // throwing.
    EXPECT_EQ(Slurp(dir_ / "shot.png").substr(0, 8), "\x89PNG\r\n\x1a\n");

    Result scripted =
        Play(Headless("--script " + Write("shot.hr", "frames 2\nscreenshot b.png\n")));
    EXPECT_EQ(scripted.code, 0) << scripted.err;
    EXPECT_EQ(Slurp(dir_ / "b.png").substr(0, 8), "\x89PNG\r\n\x1a\n");

    Result nowhere = Play("--data-dir " + (dir_ / "data").string() + " --screenshot " +
                          (dir_ / "no/such/folder/x.png").string() + " --at 0.2");
    EXPECT_EQ(nowhere.code, 1);
    EXPECT_NE(nowhere.err.find("could not be saved"), std::string::npos) << nowhere.err;

    // The same failure as above, but met by a script line: it counts as a broken script, so the
    // code is 2 instead of 1.
    Result broken =
        Play(Headless("--script " + Write("bad.hr", "screenshot no/such/folder/y.png\n")));
    EXPECT_EQ(broken.code, 2);
    EXPECT_NE(
        broken.err.find("error at line 1: the screenshot no/such/folder/y.png could not be saved"),
        std::string::npos)
        << broken.err;
}

TEST_F(Binary, HelpDescribesEveryOptionAndVersionPrintsTheVersion) {
    Result help = Play("--help");
    EXPECT_EQ(help.code, 0);
    // The last three entries are not options: the help must also name a document, a data file and
    // a key.
    for (const char* option :
         {"--headless", "--script", "--seconds", "--fps", "--seed", "--clock", "--scene",
          "--data-dir", "--fresh-data", "--log-level", "--log", "--screenshot", "--version",
          "docs/runner.md", "prefs.sqlite", "Escape"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    Result version = Play("--version");
    EXPECT_EQ(version.code, 0);
    // Searching backwards from position 0 can match only at the very start, so the output has to
    // begin with the program's name.
    EXPECT_EQ(version.out.rfind("haulroad ", 0), 0u) << version.out;
}

}  // namespace

}  // namespace app
