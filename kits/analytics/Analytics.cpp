#include "kits/analytics/Analytics.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/SafeFile.h"

namespace kits {

std::string_view ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
        default:
            return "undefined";
    }
}

Analytics& Analytics::Instance() {
    return engine::RT().State<Analytics>();
}

void Analytics::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    engine::LogDebug("Analytics initialized");
}

std::string Analytics::ToJsonLine(const ProgressionEvent& event) {
    // Built in this key order on purpose: scripts and people read these lines as written.
    nlohmann::ordered_json j;
    j["type"] = "progression";
    j["status"] = ToString(event.status);
    j["name"] = event.name;
    j["level"] = event.level;
    j["time"] = event.time;
    return j.dump();
}

void Analytics::NewProgressionEvent(ProgressionStatus status, std::string_view name, int level) {
    auto& rt = engine::RT();
    if (rt.app().watchingReplay) return;  // a watched replay reports nothing
    ProgressionEvent event{status, std::string(name), level, rt.Now().ToIso8601()};
    events_.push_back(event);
    Append(event);
}

void Analytics::Append(const ProgressionEvent& event) {
    const std::string& folder = engine::RT().app().dataPath;
    if (folder.empty()) return;  // no data folder: the session's events stay in memory
    const auto path = std::filesystem::path(folder) / kFileName;
    // One write of the whole line, appended, never through a link planted under the name.
    std::string line = ToJsonLine(event);
    line += '\n';
    std::string error;
    if (!engine::AppendToFile(path.string(), line, error) && !writeFailedLogged_) {
        writeFailedLogged_ = true;
        engine::LogError("Analytics: " + error + "; events are kept in memory only");
    }
}

}  // namespace kits
