/*
 * Turns script text into commands and plays them on a running engine. ParseScript splits each line
 * into words, finds its CommandSpec and checks the arguments; Execute then calls each spec's run
 * function in turn. Game time passes in RunFrames, which is also where a quit stops play and where
 * replays the player asked for are watched. Execute turns the first failure, error or signal into
 * the exit code. Finish quits the game and saves, and has to be called by the runner's owner, as
 * the destructor does not do it.
 */
#include "app/Runner.h"

#include <algorithm>
#include <ostream>

#include "app/QuitSave.h"
#include "app/QuitSignals.h"
#include "engine/SafeFile.h"
#include "app/Replays.h"
#include "engine/Text.h"
#include "kits/vehicle/VehicleTags.h"

namespace app {

// ---- Parsing

bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& reason) {
    words.clear();
    size_t i = 0;
    const size_t n = line.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < n) {
        while (i < n && blank(line[i])) ++i;
        // Looked at only where a word begins, so "a #b" gives the one word "a" while "a#b" stays a
        // word of its own.
        if (i >= n || line[i] == '#') break;
        std::string word;
        // Remembers that quotes were seen, so that "" becomes an empty argument instead of
        // vanishing.
        bool quotedWord = false;
        while (i < n && !blank(line[i])) {
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            // Quotes may open in the middle of a word and do not end it: x"a b"y is the single
            // word xa by.
            quotedWord = true;
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                word += c;
            }
            if (!closed) {
                reason = "a double quote is not closed";
                return false;
            }
        }
        if (!word.empty() || quotedWord) words.push_back(std::move(word));
    }
    return true;
}

namespace {

// Tries the first two words before the first alone, so a two-word name wins over a one-word name
// with the same start. The words must not be empty. nameWords is set only on a match, and tells
// ParseScript where the arguments begin. Commands keep the returned pointer, so the table must
// stay unchanged while a script is in use.
const CommandSpec* FindSpec(const std::vector<std::string>& words, size_t& nameWords) {
    const auto& table = CommandTable();
    if (words.size() >= 2) {
        std::string two = words[0] + " " + words[1];
        for (const auto& spec : table)
            if (spec.name == two) {
                nameWords = 2;
                return &spec;
            }
    }
    for (const auto& spec : table)
        if (spec.name == words[0]) {
            nameWords = 1;
            return &spec;
        }
    return nullptr;
}

// "expect" alone, or "expect colour": name the family so the reason helps.
bool IsFamily(std::string_view word) {
    for (const auto& spec : CommandTable()) {
        std::string_view name = spec.name;
        auto space = name.find(' ');
        // For "expect log" the blank is at 6, so the first six characters, "expect", are compared.
        if (space != std::string_view::npos && name.substr(0, space) == word) return true;
    }
    return false;
}

// Limits of 1 and 3 read "takes 1 to 3 arguments"; equal limits give one number, and only 1 and 1
// take the singular.
std::string Usage(const CommandSpec& spec) {
    std::string s = "'" + std::string(spec.name) + "' takes ";
    if (spec.minArgs == spec.maxArgs)
        s += std::to_string(spec.minArgs);
    else
        s += std::to_string(spec.minArgs) + " to " + std::to_string(spec.maxArgs);
    s += spec.maxArgs == 1 && spec.minArgs == 1 ? " argument" : " arguments";
    return s;
}

}  // namespace

// Stops at the first error and leaves the commands parsed so far in `script`, so a caller must
// look at the result before running it. An empty text parses to no commands.
bool ParseScript(std::string_view text, Script& script, ParseError& error) {
    script.commands.clear();
    int lineNo = 0;
    size_t pos = 0;
    std::vector<std::string> words;
    // Equality is allowed so that an empty text, or the empty line after a final newline, is still
    // visited once; the next `pos` is then past the end.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        std::string reason;
        if (!SplitWords(line, words, reason)) {
            error = {lineNo, reason};
            return false;
        }
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        size_t nameWords = 0;
        const CommandSpec* spec = FindSpec(words, nameWords);
        if (!spec) {
            if (IsFamily(words[0]))
                reason = words.size() > 1 ? "unknown command '" + words[0] + " " + words[1] + "'"
                                          : "'" + words[0] + "' needs a kind";
            else
                reason = "unknown command '" + words[0] + "'";
            error = {lineNo, reason};
            return false;
        }
        Command c;
        c.line = lineNo;
        c.spec = spec;
        // "expect log x" has two name words, which leaves "x" as the only argument.
        c.args.assign(words.begin() + static_cast<std::ptrdiff_t>(nameWords), words.end());
        int count = static_cast<int>(c.args.size());
        // Counted before the form check, so a check function can index its first minArgs arguments
        // without looking at the size.
        if (count < spec->minArgs || count > spec->maxArgs) {
            error = {lineNo, Usage(*spec) + ", got " + std::to_string(count)};
            return false;
        }
        if (spec->check) {
            std::string bad = spec->check(c.args);
            if (!bad.empty()) {
                error = {lineNo, bad};
                return false;
            }
        }
        script.commands.push_back(std::move(c));
        if (end == text.size()) break;
    }
    return true;
}

// ---- Running

// Keeps every line, all levels, whatever the console shows.
class Runner::Capture : public engine::LogSink {
public:
    // Lines are added and not removed, so Runner::logCursor stays a valid index as the log grows.
    void Write(const engine::LogLine& line) override { lines.push_back(line); }
    std::vector<engine::LogLine> lines;
};

// A rate of zero or less becomes 60. frameTime_ is computed from fps_, so fps_ has to stay
// declared before it in the class.
Runner::Runner(engine::Runtime& rt, int fps, std::ostream& out, std::ostream& err)
    : rt_(rt),
      fps_(fps > 0 ? fps : 60),
      frameTime_(1.0f / static_cast<float>(fps_)),
      out_(out),
      err_(err),
      capture_(std::make_shared<Capture>()) {
    rt_.log().AddSink(capture_);
}

Runner::~Runner() {
    // A `disk full` of this script ends with it.
    engine::InjectFileWriteFailure(0);
    rt_.log().RemoveSink(capture_);
}

const std::vector<engine::LogLine>& Runner::logLines() const {
    return capture_->lines;
}

// The key stays down until RunFrames has stepped a frame; if no frame follows, it is not released.
void Runner::PressKeyForOneFrame(const std::string& key) {
    rt_.input().KeyDown(key);
    keysToRelease_.push_back(key);
}

void Runner::RunFrames(long long count) {
    for (long long i = 0; i < count; ++i) {
        // Comes before the quit test, so a quit asked by a signal stops the run before another
        // frame is played.
        HandleQuitSignal(rt_);
        if (rt_.app().quitRequested()) {
            // Later commands may call RunFrames again after the quit; the flag keeps the notice to
            // one line.
            if (!quitNoticed_) {
                quitNoticed_ = true;
                rt_.log().Info("The game quit; the runner plays no more frames.");
            }
            return;
        }
        WatchRequestedReplay(rt_, out_);
        rt_.Step(frameTime_);
        // Released after the step, so the frame just played saw the key down.
        if (!keysToRelease_.empty()) {
            for (const auto& k : keysToRelease_) rt_.input().KeyUp(k);
            keysToRelease_.clear();
        }
        if (afterFrame) afterFrame();
    }
}

void Runner::RunSeconds(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative lengths.
    if (!(seconds > 0)) return;
    seconds = std::min(seconds, kMaxRunSeconds);
    // Rounds to the nearest frame: at 60 frames a second, 0.5 s is 30 frames and 0.001 s is none.
    RunFrames(std::llround(seconds * fps_));
}

engine::GameObject* Runner::Resolve(std::string_view path) const {
    if (path.empty()) return nullptr;
    // Tested before the slash, so whatever follows '@' is taken whole as a type name.
    if (path[0] == '@') {
        engine::Component* c = rt_.FindComponentByTypeName(path.substr(1));
        return c ? &c->gameObject() : nullptr;
    }
    if (path.find('/') != std::string_view::npos) return rt_.FindPath(path);
    return rt_.FindAny(path);
}

engine::GameObject* Runner::Player() const {
    return rt_.FindWithTag(kits::kPlayerTag);
}

namespace {
// Commands that change the game other than through its input: a mission they touch would not
// play back the same, so its recording is not kept.
bool BypassesInput(std::string_view name) {
    // The ads commands script the ad service, whose notifications a recording keeps.
    for (std::string_view n : {"pref set", "pref delete", "clock set", "clock advance", "network",
                               "drag", "release", "call", "send", "teleport"})
        if (name == n) return true;
    return false;
}
}  // namespace

int Runner::Execute(const Script& script) {
    for (const Command& c : script.commands) {
        // The recording is tainted before the command runs, so it is marked even if the command
        // then fails. Without a recorder there is nothing to mark.
        if (engine::ReplayRecorder* r = rt_.replayRecorder(); r && BypassesInput(c.spec->name))
            r->Taint("the runner's '" + std::string(c.spec->name) + "' at line " +
                     std::to_string(c.line) + " changed the game outside its input");
        Outcome o = c.spec->run(*this, c);
        // Looked at before the outcome, because a signal can cut short the frames a command was
        // waiting for, and its failure would then say nothing about the game. SIGTERM, 15, gives
        // exit code 143.
        if (HandleQuitSignal(rt_)) {
            err_ << "the script stopped at line " << c.line << ": quitting on "
                 << SignalName(QuitSignal()) << std::endl;
            return 128 + QuitSignal();
        }
        // Only a stop, a failure or an error ends the script here. After the game has quit by
        // itself the remaining lines still run, so a script can check what the quit left behind,
        // though RunFrames plays no more frames.
        switch (o.kind) {
            case Outcome::kOk:
                break;
            case Outcome::kStop:
                return kExitOk;
            case Outcome::kFailed:
                err_ << "expectation failed at line " << c.line << ": " << o.what
                     << " (saw: " << o.saw << ")" << std::endl;
                return kExitExpectationFailed;
            case Outcome::kError:
                err_ << "error at line " << c.line << ": " << o.what << std::endl;
                return kExitError;
        }
    }
    return kExitOk;
}

int Runner::RunText(std::string_view text) {
    Script script;
    ParseError error;
    if (!ParseScript(text, script, error)) {
        err_ << "error at line " << error.line << ": " << error.reason << std::endl;
        return kExitError;
    }
    return Execute(script);
}

bool ReadScriptFile(const std::string& path, std::string& text, std::string& error) {
    // Scripts live anywhere a tester keeps them, links included; a pipe or a device is refused.
    auto bytes = engine::ReadFileLimited(
        path, error, engine::ReadLimits{.maxBytes = kMaxScriptBytes, .followLinks = true});
    // On failure `text` is left as it was and `error` holds the reason.
    if (!bytes) return false;
    text = std::move(*bytes);
    return true;
}

int Runner::RunFile(const std::string& path) {
    std::string text, error;
    if (!ReadScriptFile(path, text, error)) {
        err_ << "cannot read the script " << path << ": " << error << std::endl;
        return kExitError;
    }
    return RunText(text);
}

bool Runner::Finish() {
    // A second call neither quits nor saves again; it repeats the first result.
    if (finished_) return saved_;
    // Set before Quit, so a call that comes back here during the quit returns at once.
    finished_ = true;
    // Also when the game itself asked to quit: a real process would now tell every component.
    rt_.Quit();
    // The quit's commit went to the store's writer thread; a quitting game waits for the disk.
    saved_ = SaveAtQuit(rt_);
    return saved_;
}

}  // namespace app
