// The notice dialogues over several launches of the app on one data folder: the facade decides
// at start-up which notices are due, and the main menu opens them. The ad configuration is the
// shipped one, with the update request's skip count and live version changed per case.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "content/Scenes.h"
#include "engine/Runtime.h"

namespace {

namespace fs = std::filesystem;

class Installation {
public:
    // The shipped assets, with the configuration's update request set to `skipCount` and
    // `liveVersion` (the installed version is the shipped "1.0").
    Installation(int skipCount, const std::string& liveVersion) {
        root_ = fs::temp_directory_path() /
                ("haulroad-notices-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        fs::copy(HAULROAD_ASSETS_DIR, root_ / "assets", fs::copy_options::recursive);
        Edit("<SkipCount>[0-9]+</SkipCount>",
             "<SkipCount>" + std::to_string(skipCount) + "</SkipCount>");
        Edit("<LiveVersion Value=\"[0-9.]+\" />", "<LiveVersion Value=\"" + liveVersion + "\" />");
    }
    // A new release of the configuration: the information notice names another version.
    void SetInformationVersion(const std::string& version) {
        Edit("<InformationVersion>[0-9.]+</InformationVersion>",
             "<InformationVersion>" + version + "</InformationVersion>");
    }
    ~Installation() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // One run of the app from its first scene to the main menu.
    struct Launch {
        engine::Runtime rt;
        std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
        explicit Launch(const engine::RuntimeOptions& o) : rt(o) {
            rt.log().AddSink(log);
            content::RegisterContent(rt);
            rt.scenes().LoadNow(content::FirstSceneName());
            for (int i = 0; i < 60 * 10 && rt.scenes().currentSceneName() != "MainMenu"; ++i)
                rt.Step(1.0f / 60);
            for (int i = 0; i < 5; ++i) rt.Step(1.0f / 60);
        }
        ~Launch() { rt.Quit(); }  // the player closes the app, whatever is open
        bool Shows(const char* dialogue) { return rt.Find(dialogue) != nullptr; }
    };
    std::unique_ptr<Launch> Start() {
        engine::RuntimeOptions o;
        o.dataFolder = (root_ / "data").string();
        o.assetsRoot = (root_ / "assets").string();
        auto launch = std::make_unique<Launch>(o);
        EXPECT_EQ(launch->rt.scenes().currentSceneName(), "MainMenu");
        return launch;
    }

private:
    void Edit(const std::string& pattern, const std::string& replacement) {
        const fs::path doc = root_ / "assets" / "ads" / "HaulroadAds.xml";
        std::stringstream text;
        text << std::ifstream(doc).rdbuf();
        const std::regex re(pattern);
        ASSERT_TRUE(std::regex_search(text.str(), re)) << "the configuration has no " << pattern;
        std::ofstream(doc, std::ios::trunc) << std::regex_replace(text.str(), re, replacement);
    }
    fs::path root_;
};

TEST(NoticeLaunches, PrivacyAndInformationShowOnceAlsoWhenTheAppIsClosedOverThem) {
    Installation app(2, "1.0");
    {
        auto first = app.Start();
        EXPECT_TRUE(first->Shows("PrivacyDialogue"));
        EXPECT_TRUE(first->Shows("InformationDialogue"));
        // Notifications wait for the notice, which is never closed in this run.
        EXPECT_FALSE(first->log->Contains("Initializing Notifications Handler"));
    }
    auto second = app.Start();
    EXPECT_FALSE(second->Shows("PrivacyDialogue"));
    EXPECT_FALSE(second->Shows("InformationDialogue"));
    EXPECT_TRUE(second->log->Contains("Initializing Notifications Handler"));
}

TEST(NoticeLaunches, EachInformationVersionShowsOnce) {
    Installation app(2, "1.0");
    std::string shown;
    for (const char* version : {"1", "1", "2", "2", "1", "3.5"}) {
        app.SetInformationVersion(version);
        shown += app.Start()->Shows("InformationDialogue") ? 'y' : 'n';
    }
    EXPECT_EQ(shown, "ynynny");
}

TEST(NoticeLaunches, TheUpdateRequestFollowsItsSkipCountWhileTheAppIsOutOfDate) {
    const struct {
        int skipCount;
        const char* liveVersion;
        const char* shownOnLaunches;  // one letter per launch: y shown, n not
    } cases[] = {
        {2, "1.5", "nnynny"},
        {0, "1.5", "yyy"},
        {2, "1.0", "nnnnnn"},  // installed version equal to the live one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("skip ") + std::to_string(c.skipCount) + ", live " +
                     c.liveVersion);
        Installation app(c.skipCount, c.liveVersion);
        std::string shown;
        for (size_t i = 0; c.shownOnLaunches[i]; ++i) {
            auto launch = app.Start();
            shown += launch->Shows("UpdateDialogue") ? 'y' : 'n';
            if (c.skipCount == 0) {
                EXPECT_EQ(launch->rt.prefs().GetInt("UpdateDialogueSkip"), 0);
            }
        }
        EXPECT_EQ(shown, c.shownOnLaunches);
    }
}

}  // namespace
