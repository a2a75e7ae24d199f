#pragma once
// The game's log: plain lines at four levels, fanned out to sinks. Many lines are part of the
// game's observable behaviour, so tests read them back through a capture sink.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);
bool ParseLogLevel(std::string_view text, LogLevel& out);

struct LogLine {
    LogLevel level;
    std::string text;
    // An error the game raises on a path it takes in normal play (a first start has no saved
    // ad document): the file and tests see its level; a console shows it only at debug.
    bool routine = false;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

class ConsoleSink : public LogSink {
public:
    explicit ConsoleSink(LogLevel minimum) : minimum_(minimum) {}
    void Write(const LogLine& line) override;

private:
    LogLevel minimum_;
};

class FileSink : public LogSink {
public:
    explicit FileSink(const std::string& path);
    ~FileSink() override;
    void Write(const LogLine& line) override;
    bool ok() const { return file_ != nullptr; }
    // Why the file could not be opened, when !ok().
    const std::string& error() const { return error_; }

private:
    std::FILE* file_ = nullptr;
    std::string error_;
};

// Keeps every line in memory; tests and the runner's `expect log` read it.
class CaptureSink : public LogSink {
public:
    void Write(const LogLine& line) override { lines_.push_back(line); }
    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
};

class Log {
public:
    void AddSink(std::shared_ptr<LogSink> sink) { sinks_.push_back(std::move(sink)); }
    void RemoveSink(const std::shared_ptr<LogSink>& sink);
    void Write(LogLevel level, std::string_view text, bool routine = false);
    void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }

private:
    std::vector<std::shared_ptr<LogSink>> sinks_;
    // The line and the list of sinks being written, kept from one line to the next so a line
    // that a frame logs again and again (a debug line of a repeating call) allocates nothing.
    // A sink that logs while it writes gets fresh ones.
    LogLine line_{LogLevel::Info, {}};
    std::vector<std::shared_ptr<LogSink>> writing_;
    int depth_ = 0;
};

// Shorthands that log through the current runtime (or stderr when none exists).
void LogDebug(std::string_view text);
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
// An error-level line that asks nothing of the player (see LogLine::routine).
void LogRoutineError(std::string_view text);

}  // namespace engine
