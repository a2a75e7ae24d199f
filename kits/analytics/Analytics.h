#pragma once
// Stand-in for the analytics SDK: it accepts an initialise call and progression events. Events
// are kept in memory for the session and appended as one JSON object per line to
// analytics.jsonl in the data folder, which is where end-to-end scripts read them back.
#include <string>
#include <string_view>
#include <vector>

namespace kits {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

// "start", "complete", "fail" ("undefined" for anything else).
std::string_view ToString(ProgressionStatus status);

struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Undefined;
    std::string name;
    int level = 0;
    std::string time;  // ISO 8601 local time with its UTC offset
};

class Analytics {
public:
    // The SDK of the current runtime, made on first use.
    static Analytics& Instance();

    void Initialize();
    bool initialized() const { return initialized_; }

    void NewProgressionEvent(ProgressionStatus status, std::string_view name, int level);
    const std::vector<ProgressionEvent>& events() const { return events_; }

    static constexpr std::string_view kFileName = "analytics.jsonl";
    // The line written for one event (no line break).
    static std::string ToJsonLine(const ProgressionEvent& event);

private:
    void Append(const ProgressionEvent& event);

    std::vector<ProgressionEvent> events_;
    bool initialized_ = false;
    bool writeFailedLogged_ = false;
};

}  // namespace kits
