/*
 * Turns argv into a CommandLine in two stages. A loop reads the options from left to right and
 * checks each value by itself; the checks after it then look at the finished struct for options
 * that need or exclude one another. Because those wait for the loop to end, the order of options
 * on the command line does not matter to them. The first problem found ends the parse with false
 * and a reason in `error`, which Main prints together with the usage text before it touches the
 * data folder.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <cmath>
#include <string_view>

#include "app/Runner.h"
#include "engine/Clock.h"
#include "engine/Text.h"

namespace app {

// Goes to stderr after a parse error, and to stdout ahead of HelpText for --help.
const char* UsageText() {
    return "usage: haulroad [--data-dir DIR] [--fresh-data] [--scene NAME] [--seed N] [--tools]\n"
           "       haulroad --headless [--data-dir DIR] [--fresh-data] [--seed N] [--fps N]\n"
           "                [--clock ISO8601] [--scene NAME] [--seconds S] [--script FILE]\n"
           "                [--log-level debug|info|warning|error] [--log FILE] [--tools]\n"
           "       haulroad --screenshot FILE --at S [--script FILE] [options above]\n"
           "       haulroad --replay FILE [--headless] [--log-level LEVEL]\n"
           "       haulroad --editor --apply-styles SCENE [--style NAME] [--save]\n"
           "  --tools  makers' screenshot tool: F captures, P pauses, I and O record a sequence;\n"
           "           images go to the data folder as \"Image N.png\"\n";
}

// The defaults and limits are typed out here, not taken from CommandLine's initialisers or the
// checks in ParseCommandLine, so a change there has to be repeated: [60] mirrors `fps = 60`, [10]
// mirrors `seconds = 10`.
const char* HelpText() {
    return "Haulroad: drive a cargo truck through short missions.\n"
           "\n"
           "Options (defaults in brackets):\n"
           "  --headless          run without a window at a fixed frame rate, driven by --script\n"
           "  --script FILE       runner script to play (headless or with --screenshot)\n"
           "  --seconds S         headless run length without a script, up to 86400 [10]\n"
           "  --fps N             headless frames per second, 1 to 1000 [60]\n"
           "  --seed N            seed of the one random source [1]\n"
           "  --clock ISO8601     local date and time at start [the machine's clock]\n"
           "  --scene NAME        scene to open first [the start-up scene]\n"
           "  --data-dir DIR      data folder [$XDG_DATA_HOME/haulroad, usually\n"
           "                      ~/.local/share/haulroad]\n"
           "  --fresh-data        start from an empty data folder (only one the game made, or\n"
           "                      an empty one)\n"
           "  --log-level LEVEL   debug, info, warning or error [info]\n"
           "  --log FILE          also write the log to FILE\n"
           "  --screenshot FILE   draw offscreen and save a .png at time --at S, then exit\n"
           "  --replay FILE       watch a recorded mission (the data folder keeps the last 20\n"
           "                      as replay-NNNNNN.hrr and each level's best); headless it\n"
           "                      prints the mission's lines and figures, and changes nothing\n"
           "  --editor --apply-styles SCENE [--style NAME] [--save]\n"
           "                      apply the current UI style (or the style asset NAME) to the\n"
           "                      styled controls of SCENE and print what changed; --save\n"
           "                      keeps the result with the scene, which is built with it\n"
           "  --version           print the version\n"
           "  --help              this text\n"
           "\n"
           "The data folder holds prefs.sqlite (progress, coins, choices), SaveData.xml (the\n"
           "save/load panel's file) and analytics.jsonl.\n"
           "\n"
           "Controls: Up/W throttle, Down/S brake then reverse, Left/Right or A/D steer, Space\n"
           "brake, Escape back, F12 screenshot; the mouse presses on-screen buttons and turns the\n"
           "steering wheel.\n"
           "\n"
           "The runner's script language: docs/runner.md.\n";
}

const char* VersionText() {
    // HAULROAD_VERSION has to be a string literal, since the compiler joins it to its neighbours.
    return "haulroad " HAULROAD_VERSION "\n";
}

bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    // Options left out must read as their defaults, whatever the caller's struct held before.
    // After a failure `out` keeps what was parsed up to that point.
    out = CommandLine{};
    for (int i = 1; i < argc; ++i) {
        std::string_view opt = argv[i];
        // Takes the argument after the option and moves `i` onto it, so the loop's own ++i steps
        // past the value. With `--fps 30 --tools`, `i` goes from 1 to 2 here and the loop
        // continues at 3. An empty argument or one with a single dash, such as -5, is accepted and
        // left to the option's own check.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = std::string(opt) + " needs a value";
                return false;
            }
            std::string_view next = argv[i + 1];
            // "--data-dir --headless" is a forgotten value, not a folder named "--headless".
            if (next.starts_with("--")) {
                error = std::string(opt) + " needs a value, and '" + std::string(next) +
                        "' is an option";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (opt == "--help" || opt == "-h") {
            out.help = true;
        } else if (opt == "--version") {
            out.version = true;
        } else if (opt == "--headless") {
            out.headless = true;
        } else if (opt == "--fresh-data") {
            out.freshData = true;
        } else if (opt == "--editor") {
            out.editor = true;
        } else if (opt == "--apply-styles") {
            if (!value(out.applyStyles)) return false;
        } else if (opt == "--style") {
            if (!value(out.style)) return false;
        } else if (opt == "--save") {
            out.saveStyles = true;
        } else if (opt == "--tools") {
            out.tools = true;
        } else if (opt == "--data-dir") {
            if (!value(out.dataDir)) return false;
            // Main reads an empty dataDir as the default folder, so `--data-dir ""` would quietly
            // use the player's usual data, and with --fresh-data empty it.
            if (out.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
        } else if (opt == "--seed") {
            if (!value(v)) return false;
            // from_chars stops at the first character it cannot use and still reports success, so
            // `12x` is caught only by comparing `end`. A minus sign or a number above 4294967295
            // comes back as an error in `ec`.
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out.seed);
            if (ec != std::errc() || end != v.data() + v.size()) {
                error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
                return false;
            }
        } else if (opt == "--fps") {
            if (!value(v)) return false;
            // RunHeadless divides by fps to get half a frame's length, so zero must not get
            // through.
            if (!engine::text::TryParseInt(v, out.fps) || out.fps < 1 || out.fps > 1000) {
                error = "--fps takes a whole number from 1 to 1000, not '" + v + "'";
                return false;
            }
        } else if (opt == "--clock") {
            if (!value(out.clock)) return false;
            // Only the text is kept. RunHeadless parses it again and dereferences the result
            // without a test, relying on this check.
            if (!engine::DateTime::ParseIso8601(out.clock)) {
                error = "--clock takes an ISO 8601 date and time, not '" + out.clock + "'";
                return false;
            }
        } else if (opt == "--scene") {
            if (!value(out.scene)) return false;
        } else if (opt == "--seconds" || opt == "--at") {
            if (!value(v)) return false;
            double s = 0;
            // A NaN would slip past `s < 0`, because every ordered comparison with NaN is false;
            // isfinite stops it, and infinity too.
            if (!engine::text::TryParseDouble(v, s) || !std::isfinite(s) || s < 0) {
                error = std::string(opt) + " takes a number of seconds, not '" + v + "'";
                return false;
            }
            // The 86400 in the message is written by hand and has to stay in step with
            // kMaxRunSeconds.
            if (opt == "--seconds" && s > kMaxRunSeconds) {
                error = "--seconds takes at most 86400 (a day), not '" + v + "'";
                return false;
            }
            // `--at 0` is a valid time and equals the field's default, so a separate flag records
            // that the option was given.
            if (opt == "--at") {
                out.at = s;
                out.atGiven = true;
            } else {
                out.seconds = s;
            }
        } else if (opt == "--replay") {
            if (!value(out.replay)) return false;
        } else if (opt == "--script") {
            if (!value(out.script)) return false;
        } else if (opt == "--log-level") {
            if (!value(v)) return false;
            if (!engine::ParseLogLevel(v, out.logLevel)) {
                error = "--log-level takes debug, info, warning or error, not '" + v + "'";
                return false;
            }
        } else if (opt == "--log") {
            if (!value(out.logFile)) return false;
        } else if (opt == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else {
            error = "unknown option '" + std::string(opt) + "'";
            return false;
        }
    }
    // The error_code form does not throw. A path that does not exist gives false and passes;
    // RunHeadless reports it when reading the script fails.
    if (!out.script.empty()) {
        std::error_code ec;
        if (std::filesystem::is_directory(out.script, ec)) {
            error = "--script takes a script file, and '" + out.script + "' is a folder";
            return false;
        }
    }
    // The length test must come first: for a three-letter name, size() - 4 wraps round to a huge
    // number and substr throws. Lower-casing lets `shot.PNG` through.
    if (!out.screenshot.empty() &&
        (out.screenshot.size() < 4 ||
         engine::text::ToLower(out.screenshot.substr(out.screenshot.size() - 4)) != ".png")) {
        error = "--screenshot saves a PNG: give a file name ending in .png, not '" +
                out.screenshot + "'";
        return false;
    }
    // True when just one of the two was given. --editor alone compares true with false and fails;
    // both together, or neither, compare equal and pass.
    if (out.editor != !out.applyStyles.empty()) {
        error =
            out.editor ? "--editor needs --apply-styles SCENE" : "--apply-styles needs --editor";
        return false;
    }
    if (!out.style.empty() && !out.editor) {
        error = "--style only goes with --editor --apply-styles";
        return false;
    }
    // RunStyleEditor saves the style with the scene by its name, so --save needs one spelled out.
    if (out.saveStyles && (!out.editor || out.style.empty())) {
        error = "--save goes with --editor --apply-styles SCENE --style NAME";
        return false;
    }
    // This check and the next make --screenshot and --at a pair: neither is accepted without the
    // other.
    if (!out.screenshot.empty() && !out.atGiven) {
        error = "--screenshot needs --at S";
        return false;
    }
    if (out.atGiven && out.screenshot.empty()) {
        error = "--at only goes with --screenshot";
        return false;
    }
    // Main hands a replay only its file and log level, and it tests --editor before --replay, so
    // these options would otherwise be dropped without a word.
    if (!out.replay.empty() && (!out.script.empty() || !out.screenshot.empty() || out.editor)) {
        error = "--replay plays a recording by itself: no --script, --screenshot or --editor";
        return false;
    }
    // Scripts run only in RunHeadless, which Main picks for --headless or --screenshot. Without
    // this check the window would open and the script would never play.
    if (!out.script.empty() && !out.headless && out.screenshot.empty()) {
        error = "--script needs --headless (or --screenshot)";
        return false;
    }
    return true;
}

}  // namespace app
