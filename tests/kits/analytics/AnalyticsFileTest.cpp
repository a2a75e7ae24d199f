// The analytics file is appended to safely: a link planted under its name is never followed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Runtime.h"
#include "kits/analytics/Analytics.h"

namespace {

namespace fs = std::filesystem;

TEST(AnalyticsFile, APlantedLinkIsNotFollowed) {
    const auto dir = fs::temp_directory_path() / "haulroad-analytics-link";
    // A link left by an earlier run would make create_symlink throw, so the folder is cleared
    // first.
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const auto victim = dir / "victim.txt";
    std::ofstream(victim) << "keep me\n";
    fs::create_symlink(victim, dir / "data" / "analytics.jsonl");
    {
        engine::RuntimeOptions options;
        options.dataFolder = (dir / "data").string();
        engine::Runtime rt(options);
        auto cap = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(cap);
        // Two events are sent but one complaint is expected, so the failure is logged only the
        // first time. Both events still count in memory.
        for (int i = 0; i < 2; ++i)
            kits::Analytics::Instance().NewProgressionEvent(kits::ProgressionStatus::Start,
                                                            "TAP_Level_1", 1);
        EXPECT_EQ(kits::Analytics::Instance().events().size(), 2u);
        EXPECT_EQ(cap->Count("Analytics: cannot write"), 1u);
        EXPECT_TRUE(cap->Contains("it is a link"));
    }
    // Read after the inner block has ended and the runtime is gone, so anything written during
    // shutdown would show up too.
    std::ifstream in(victim);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "keep me\n");
    fs::remove_all(dir);
}

}  // namespace
