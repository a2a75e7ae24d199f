/*
 * Carries a log line from the shorthand functions to the sinks. Each shorthand goes through Emit,
 * which hands the line to the current runtime's Log, or prints to stderr when there is no runtime.
 * Log::Write then passes one LogLine to the sinks in the order they were added, and each sink
 * decides for itself whether to print, append or keep it.
 */
#include "engine/Log.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Runtime.h"
#include "engine/SafeFile.h"

namespace engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

// Matches the exact lower-case names only, so "Warning" fails; on failure `out` keeps its old
// value.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (text == LogLevelName(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

void ConsoleSink::Write(const LogLine& line) {
    if (line.level < minimum_) return;
    if (line.routine && minimum_ > LogLevel::Debug) return;
    std::fprintf(line.level >= LogLevel::Warning ? stderr : stdout, "[%s] %s\n",
                 LogLevelName(line.level), line.text.c_str());
}

FileSink::FileSink(const std::string& path) {
    // Opened as the data folder's files are: a link planted under the name is refused rather
    // than written through.
    const int fd = OpenForAppend(path, error_);
    // With file_ still null, ok() is false and Write does nothing.
    if (fd < 0) return;
    file_ = ::fdopen(fd, "a");
    if (!file_) {
        // The message is built before close, which may itself change errno. The descriptor is
        // closed by hand here because only a successful fdopen passes it to file_.
        error_ = "cannot write " + path + ": " + std::strerror(errno);
        ::close(fd);
    }
}
FileSink::~FileSink() {
    if (file_) std::fclose(file_);
}
void FileSink::Write(const LogLine& line) {
    if (!file_) return;
    std::fprintf(file_, "[%s] %s\n", LogLevelName(line.level), line.text.c_str());
    // Flushed line by line, so what was logged before a crash has already left the process's
    // buffer.
    std::fflush(file_);
}

bool CaptureSink::Contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}
bool CaptureSink::Contains(LogLevel level, std::string_view text) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}
// Counts lines, not occurrences: a line holding the text twice adds one.
size_t CaptureSink::Count(std::string_view text) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::erase(sinks_, sink);
}

void Log::Write(LogLevel level, std::string_view text, bool routine) {
    if (sinks_.empty()) return;
    // A sink that logs while writing lands here. The outer call is still looping over writing_ and
    // lending out line_, so this one works on copies of its own.
    if (depth_ > 0) {
        LogLine line{level, std::string(text), routine};
        auto sinks = sinks_;  // a sink may add or remove sinks while writing
        for (auto& s : sinks) s->Write(line);
        return;
    }
    // A guard object, so the depth drops again even if a sink throws.
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } inside(depth_);
    line_.level = level;
    line_.routine = routine;
    line_.text.assign(text);
    writing_.assign(sinks_.begin(), sinks_.end());  // as above, into kept room
    for (auto& s : writing_) s->Write(line_);
    // Lets go of the sinks, so a removed one isn't kept alive until the next line; the vector
    // keeps its capacity.
    writing_.clear();
}

static void Emit(LogLevel level, std::string_view text, bool routine = false) {
    if (Runtime* rt = Runtime::Current()) {
        rt->log().Write(level, text, routine);
    } else {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                     text.data());
    }
}
void LogDebug(std::string_view text) {
    Emit(LogLevel::Debug, text);
}
void LogInfo(std::string_view text) {
    Emit(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
    Emit(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
    Emit(LogLevel::Error, text);
}
void LogRoutineError(std::string_view text) {
    Emit(LogLevel::Error, text, true);
}

}  // namespace engine
