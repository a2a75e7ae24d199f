#pragma once
// The `haulroad` command line, parsed into options before anything starts.
#include <string>

#include "engine/Log.h"

namespace app {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool freshData = false;  // empty the data folder before starting
    bool tools = false;      // carry the makers' tools (the screenshot keys)
    std::string dataDir;     // empty: the platform's default data folder
    uint32_t seed = 1;
    int fps = 60;
    std::string clock;  // ISO 8601 local date and time at start; empty: the machine's
    std::string scene;  // empty: the first scene
    double seconds = 10;
    std::string script;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::string logFile;
    std::string replay;      // play this recorded mission back, then exit
    std::string screenshot;  // with `at`: save the frame at that time and exit
    double at = 0;
    bool atGiven = false;
    // The editor's use of the style apply pass: the current UI style (or `style`) goes onto the
    // styled controls of the scene `applyStyles`, and what changed is printed.
    bool editor = false;
    std::string applyStyles;
    std::string style;
    // Keep the pass's result with the scene: its builder applies it from then on.
    bool saveStyles = false;
};

// False with a reason for an unknown option, a missing or malformed value.
bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
const char* UsageText();
// What --help prints: every option with its default, the data folder and the controls.
const char* HelpText();
const char* VersionText();

}  // namespace app
