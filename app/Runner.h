#pragma once
// The headless runner: a script of inputs and expectations played against a running engine at a
// fixed frame rate. The whole script is parsed before its first line runs, so a typo on the last
// line costs no minutes of play.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Runtime.h"

namespace app {

// Exit codes of a run.
enum RunnerExit : int {
    kExitOk = 0,
    kExitExpectationFailed = 1,
    kExitError = 2,      // the script does not parse, or a line cannot run
    kExitNoDisplay = 3,  // a window was asked for and no display can open
    kExitNotSaved = 4,   // the game quit, and its progress could not be saved
    // 128 + N: the run was ended by signal N (SIGTERM, SIGHUP, SIGINT) before it was done; what
    // it had played was saved.
};

class Runner;
struct Command;

// The longest stretch one `run`, `hold` or --seconds plays: a day of game time. Beyond it a
// frame count stops being exact, and a typo of a few zeros would run for ever.
inline constexpr double kMaxRunSeconds = 86400;
// The largest script file read; a script is typed by hand, and /dev/zero is no script.
inline constexpr size_t kMaxScriptBytes = 1 << 20;

// What one line did.
struct Outcome {
    enum Kind { kOk, kFailed, kError, kStop };
    Kind kind = kOk;
    std::string what;  // failed: what was expected; error: the reason
    std::string saw;   // failed: what was there instead

    static Outcome Ok() { return {}; }
    static Outcome Stop() { return {kStop, {}, {}}; }
    static Outcome Error(std::string reason) { return {kError, std::move(reason), {}}; }
    static Outcome Failed(std::string what, std::string saw) {
        return {kFailed, std::move(what), std::move(saw)};
    }
};

// One command of the language: its words ("expect log"), how many arguments follow them, a
// check of their form made while parsing (empty text when fine) and what running it does.
struct CommandSpec {
    std::string_view name;
    int minArgs = 0;
    int maxArgs = 0;
    std::string (*check)(const std::vector<std::string>& args) = nullptr;
    Outcome (*run)(Runner& runner, const Command& command) = nullptr;
};

// Every command the runner knows (RunnerCommands.cpp).
const std::vector<CommandSpec>& CommandTable();

struct Command {
    int line = 0;
    const CommandSpec* spec = nullptr;
    std::vector<std::string> args;
};

struct Script {
    std::vector<Command> commands;
};

struct ParseError {
    int line = 0;
    std::string reason;
};

// Splits one line into words: blanks separate them, double quotes keep blanks (\" and \\ inside
// quotes), and a '#' that starts a word starts a comment. False with a reason when a quote is
// left open.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& reason);
// Reads a script file whole: only a regular file of at most kMaxScriptBytes. False with the
// reason when it cannot be read.
bool ReadScriptFile(const std::string& path, std::string& text, std::string& error);
// Parses a whole script; false with the first error.
bool ParseScript(std::string_view text, Script& script, ParseError& error);

class Runner {
public:
    // Adds its own log capture to the runtime for `expect log`; `out` takes dumps, `err` the
    // failure and error lines.
    Runner(engine::Runtime& rt, int fps, std::ostream& out, std::ostream& err);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Parses and plays a script; returns the exit code and prints the reason of a non-zero one.
    int RunText(std::string_view text);
    int RunFile(const std::string& path);
    int Execute(const Script& script);
    // Tells the game it quits and saves its progress, retrying for a bounded time; once only.
    // False when the progress could not be saved (an error line says what was lost).
    bool Finish();
    bool finished() const { return finished_; }

    // Frames of 1/fps seconds of real time. They stop once the game has asked to quit.
    void RunFrames(long long count);
    void RunSeconds(double seconds);
    // Called after every frame the runner steps (the command line's timed screenshot).
    std::function<void()> afterFrame;

    // PATH as the language defines it: Name, Root/Child, @ComponentType. nullptr when none.
    engine::GameObject* Resolve(std::string_view path) const;
    // The driven vehicle: the active object tagged "Player".
    engine::GameObject* Player() const;

    engine::Runtime& rt() { return rt_; }
    int fps() const { return fps_; }
    float frameTime() const { return frameTime_; }
    std::ostream& out() { return out_; }
    bool quitRequested() const { return rt_.app().quitRequested(); }

    // Keys pressed by `key press`: released after the next frame.
    void PressKeyForOneFrame(const std::string& key);
    // Log lines seen since the runner started; `expect log` consumes them in order.
    const std::vector<engine::LogLine>& logLines() const;
    size_t logCursor = 0;

private:
    class Capture;
    engine::Runtime& rt_;
    int fps_;
    float frameTime_;
    std::ostream& out_;
    std::ostream& err_;
    std::shared_ptr<Capture> capture_;
    std::vector<std::string> keysToRelease_;
    bool finished_ = false;
    bool saved_ = true;
    bool quitNoticed_ = false;
};

}  // namespace app
