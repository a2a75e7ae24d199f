// The analytics stand-in: one JSON object per line in the data folder, in the exact form the
// runner reads back, and a memory-only session when the folder is missing or unwritable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Runtime.h"
#include "kits/analytics/Analytics.h"

namespace {

namespace fs = std::filesystem;
using kits::Analytics;
using kits::ProgressionStatus;

// Empties the folder before use, because the file is appended to and lines from an earlier run
// would break the exact comparison. Each test passes its own name to keep the folders apart.
fs::path FreshDir(const char* name) {
    auto dir = fs::temp_directory_path() / (std::string("haulroad-analytics-") + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string ReadAll(const fs::path& p) {
    // Binary mode keeps the line ends as they are on disk, so the comparison is byte for byte.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Analytics, EventsAppendExactJsonLinesToTheDataFolder) {
    const auto dir = FreshDir("lines");
    // A line from an earlier session stays; this session appends after it.
    std::ofstream(dir / "analytics.jsonl") << "{\"earlier\":1}\n";
    {
        engine::RuntimeOptions options;
        options.dataFolder = dir.string();
        engine::Runtime rt(options);
        // The clock is set by hand because the time is part of each line. The offset of 60 minutes
        // comes out as "+01:00", and the hour stays 5.
        rt.clock().Set(engine::DateTime::FromCivil(2026, 3, 4, 5, 6, 7, 60), 0);
        auto& sdk = Analytics::Instance();
        sdk.NewProgressionEvent(ProgressionStatus::Start, "TAP_Level_4", 4);
        sdk.NewProgressionEvent(ProgressionStatus::Complete, "TAP_Level_4", 4);
        // The quotes in this name must be escaped in the file, or the line would no longer be
        // valid JSON.
        sdk.NewProgressionEvent(ProgressionStatus::Fail, "TAP_Level_\"5\"", 5);
        ASSERT_EQ(sdk.events().size(), 3u);
        EXPECT_EQ(sdk.events()[1].status, ProgressionStatus::Complete);
    }
    // The runtime has been destroyed by now, so the file holds all that the session wrote, with
    // the earlier line still first.
    EXPECT_EQ(ReadAll(dir / "analytics.jsonl"),
              "{\"earlier\":1}\n"
              "{\"type\":\"progression\",\"status\":\"start\",\"name\":\"TAP_Level_4\","
              "\"level\":4,\"time\":\"2026-03-04T05:06:07+01:00\"}\n"
              "{\"type\":\"progression\",\"status\":\"complete\",\"name\":\"TAP_Level_4\","
              "\"level\":4,\"time\":\"2026-03-04T05:06:07+01:00\"}\n"
              "{\"type\":\"progression\",\"status\":\"fail\",\"name\":\"TAP_Level_\\\"5\\\"\","
              "\"level\":5,\"time\":\"2026-03-04T05:06:07+01:00\"}\n");
    fs::remove_all(dir);
}

TEST(Analytics, WithoutAWritableFolderEventsStayInMemoryAndTheFailureIsLoggedOnce) {
    {
        // This runtime ends with its block, and the one made further down starts with no events:
        // the later count is 3, not 4.
        engine::Runtime rt;  // no data folder
        Analytics::Instance().NewProgressionEvent(ProgressionStatus::Start, "TAP_Level_1", 1);
        EXPECT_EQ(Analytics::Instance().events().size(), 1u);
    }
    const auto dir = FreshDir("blocked");
    std::ofstream(dir / "file") << "x";
    engine::Runtime rt;
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    // A folder cannot be made or opened where a plain file stands, so each write fails. The path
    // is set after construction, so it must be read when an event is sent.
    rt.app().dataPath = (dir / "file").string();  // a file where the folder should be
    for (int i = 0; i < 3; ++i)
        Analytics::Instance().NewProgressionEvent(ProgressionStatus::Fail, "TAP_Level_2", 2);
    EXPECT_EQ(Analytics::Instance().events().size(), 3u);
    // Three writes fail but the log gets one line, so a long session does not fill it with the
    // same message.
    EXPECT_EQ(cap->Count("Analytics: cannot write"), 1u);
    fs::remove_all(dir);
}

}  // namespace
