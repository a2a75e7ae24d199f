// When the rating prompt opens: launches and hours tested once per start, counted events each
// time they happen, and what each of the prompt's three buttons changes.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Runtime.h"
#include "game/ads/AdsState.h"
#include "game/rewards/rating/RatingDialogueHandler.h"
#include "game/rewards/rating/RatingSystem.h"

namespace {

namespace fs = std::filesystem;
using game::RatingDialogueType;
using game::RatingSystem;

// Plays the rating system through repeated app starts over one data folder, so launch counts, the
// time start and reminder flags pass from one start to the next. Start builds the system, runs a
// frame, records any open prompt, then lets the test act before quitting. StoredInt and
// StoredString reopen the folder afterwards to see what was really saved. The last test stays in
// one runtime instead, to follow the instance and its prompt through a scene load.
engine::GameObject* Prompt(engine::Runtime& rt) {
    auto* o = rt.CreateObject("RatingPrompt");
    o->AddComponent<game::RatingDialogueHandler>();
    return o;
}

// By default either ground is enough and no events are counted, so launch and time tests can leave
// it out.
struct Config {
    game::ConditionType condition = game::ConditionType::OR;
    std::vector<game::RateEvent> events;
};

// One start of the app over the same store: the first scene's rating system runs its launch
// check; `during` may act before the app quits.
struct Launch {
    // Kept apart from shown, so a dialogue opened without a type would still be noticed.
    RatingDialogueType prompt = RatingDialogueType::None;
    bool shown = false;
};

class RatingSystemTest : public ::testing::Test {
protected:
    fs::path folder;
    engine::DateTime first = engine::DateTime::FromCivil(2026, 12, 1, 8, 0, 0, 0);
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("haulroad-rating-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an aborted run would count as earlier launches, so the folder is emptied
        // before use as well as after.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The result is taken before `during` runs, so it describes only a prompt opened by the launch
    // check. Prompts that `during` causes through events must be checked inside it.
    template <class F>
    Launch Start(double hoursAfterFirst, F during, Config config = {}) {
        engine::Runtime rt(engine::RuntimeOptions{.dataFolder = folder.string()});
        rt.clock().Set(first.AddSeconds(static_cast<int64_t>(hoursAfterFirst * 3600)), 0);
        {
            // Prefab, condition and events are all set inside the build scope, ahead of the frame
            // that runs the launch check.
            engine::Runtime::BuildScope scope(rt);
            auto* r = rt.CreateObject("RatingSystem")->AddComponent<RatingSystem>();
            r->RatingDialoguePrefab = Prompt;
            r->LaunchConditionType = config.condition;
            r->RatingEvents = config.events;
        }
        rt.Step(1.0f / 60);
        Launch out;
        if (auto* h = rt.FindObjectOfType<game::RatingDialogueHandler>()) {
            out.shown = true;
            out.prompt = h->Type;
        }
        during(rt);
        rt.Step(1.0f / 60);
        rt.Quit();
        return out;
    }
    // A call such as Start(0, config) also fits the template, with the config taken as the
    // callback. This overload wins because a non-template is preferred when both match equally
    // well.
    Launch Start(double hours, Config config = {}) {
        return Start(
            hours, [](engine::Runtime&) {}, config);
    }
    // The fallback of -99 tells a missing key from a stored 0. This runtime holds no rating
    // system, so reading does not count as a launch.
    int StoredInt(const char* key) {
        engine::Runtime rt(engine::RuntimeOptions{.dataFolder = folder.string()});
        return rt.prefs().GetInt(key, -99);
    }
    std::string StoredString(const char* key) {
        engine::Runtime rt(engine::RuntimeOptions{.dataFolder = folder.string()});
        return rt.prefs().GetString(key);
    }
};

void Press(engine::Runtime& rt, void (game::RatingDialogueHandler::*button)()) {
    auto* h = rt.FindObjectOfType<game::RatingDialogueHandler>();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(h, nullptr);
    (h->*button)();
}

// The first five launches run at 0.5 to 2.5 hours and the sixth at 3.5, three hours after the
// first. The time ground is not due, so the count alone must open the prompt.
TEST_F(RatingSystemTest, TheSixthLaunchWithinFourHoursPromptsOnLaunches) {
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Start(0.5 * i).shown) << "launch " << i;
    Launch sixth = Start(3.5);
    EXPECT_TRUE(sixth.shown);
    EXPECT_EQ(sixth.prompt, RatingDialogueType::LaunchCountBased);
    EXPECT_EQ(StoredInt("LaunchedCount"), 0);
}

TEST_F(RatingSystemTest, HoursLaunchesAndHowTheGroundsCombine) {
    struct Case {
        const char* name;
        game::ConditionType condition;
        // The tested launch comes on top of these: 5 makes it the sixth, 1 only the second.
        int launchesBefore;  // quick launches first, at 0 h
        double hours;        // the tested launch
        RatingDialogueType expected;
    } cases[] = {
        {"five hours later", game::ConditionType::OR, 1, 5, RatingDialogueType::DayBased},
        {"both grounds", game::ConditionType::OR, 5, 5, RatingDialogueType::LaunchCountBased},
        {"AND, time only", game::ConditionType::AND, 1, 5, RatingDialogueType::None},
        {"AND, both", game::ConditionType::AND, 5, 5, RatingDialogueType::LaunchCountBased},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework sets up a folder once per test, not per case, so each case renews it
        // by hand to start with no launches stored.
        TearDown();
        SetUp();
        Config config{c.condition, {}};
        for (int i = 0; i < c.launchesBefore; ++i) EXPECT_FALSE(Start(0, config).shown);
        // Read before the tested launch, because a launch without a prompt must leave this value
        // as it was.
        const std::string startBefore = StoredString("DayBasedRatingTimeStart");
        Launch l = Start(c.hours, config);
        EXPECT_EQ(l.prompt, c.expected);
        EXPECT_EQ(l.shown, c.expected != RatingDialogueType::None);
        // Either kind of prompt restarts the time ground, but only a launch prompt clears the
        // launch count. In "five hours later" the start moves from the morning to 13:00 while the
        // count stays at 2.
        const bool timeReset = c.expected != RatingDialogueType::None;
        const std::string now = first.AddSeconds(static_cast<int64_t>(c.hours * 3600)).ToIso8601();
        EXPECT_EQ(StoredString("DayBasedRatingTimeStart"), timeReset ? now : startBefore);
        const bool launchReset = c.expected == RatingDialogueType::LaunchCountBased;
        EXPECT_EQ(StoredInt("LaunchedCount"), launchReset ? 0 : c.launchesBefore + 1);
    }
}

TEST_F(RatingSystemTest, CountedEventsPromptAtTheirLimitUnlessRatingIsDone) {
    Config config{game::ConditionType::OR, {{"GameComplete", 3}}};
    Start(
        0,
        [](engine::Runtime& rt) {
            // Two reports stay one short of the limit of 3; the third comes through the ad facade
            // below and opens the prompt.
            for (int i = 0; i < 2; ++i) RatingSystem::ReportEvent("GameComplete");
            RatingSystem::ReportEvent("GameFail");  // not counted
            EXPECT_EQ(rt.prefs().GetInt("GameComplete"), 2);
            EXPECT_FALSE(rt.prefs().HasKey("GameFail"));
            EXPECT_EQ(rt.FindObjectOfType<game::RatingDialogueHandler>(), nullptr);
            // Reported through the ad facade's game moments, too.
            game::AdsState::Get().ratingEventDidOccur("GameComplete");
            auto* h = rt.FindObjectOfType<game::RatingDialogueHandler>();
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->Type, RatingDialogueType::EventBaseds);
            EXPECT_EQ(rt.prefs().GetInt("GameComplete"), 0);
            h->RateButtonPressed();
            EXPECT_EQ(rt.prefs().GetInt("RatingSystemDisabled"), 1);
            ASSERT_EQ(rt.app().openedUrls().size(), 1u);
            EXPECT_EQ(rt.app().openedUrls()[0].rfind("market://details?id=", 0), 0u);
        },
        config);
    // Rating was chosen in the previous start, and that choice is stored. Three more reports reach
    // the limit again, yet no prompt opens.
    Start(
        0.1,
        [](engine::Runtime& rt) {
            for (int i = 0; i < 3; ++i) RatingSystem::ReportEvent("GameComplete");
            EXPECT_EQ(rt.FindObjectOfType<game::RatingDialogueHandler>(), nullptr);
            EXPECT_EQ(rt.prefs().GetInt("GameComplete"), 0) << "the counter restarts unshown";
        },
        config);
    // Rating stops event prompts only: the launch ground still prompts, its reminder cleared.
    for (int i = 0; i < 3; ++i) Start(0.2, config);
    // Sixth launch in all: the two starts above, three quick ones, then this. The event prompt and
    // the rating did not reset the launch count.
    Launch sixth = Start(
        0.3,
        [](engine::Runtime& rt) {
            Press(rt, &game::RatingDialogueHandler::RemindMeLatterButtonPressed);
        },
        config);
    EXPECT_EQ(sixth.prompt, RatingDialogueType::LaunchCountBased);
    EXPECT_EQ(StoredInt("LaunchCountRemindMeLatterStarted"), 1);
    // The reminder threshold is 12 launches.
    for (int i = 1; i <= 11; ++i) EXPECT_FALSE(Start(0.3, config).shown) << i;
    // Counted from the reset at the sixth launch. Declining here ends reminder mode, so the stored
    // flag goes from 1 back to 0.
    Launch twelfth = Start(
        0.3,
        [](engine::Runtime& rt) { Press(rt, &game::RatingDialogueHandler::NotNowButtonPressed); },
        config);
    EXPECT_EQ(twelfth.prompt, RatingDialogueType::LaunchCountBased);
    EXPECT_EQ(StoredInt("LaunchCountRemindMeLatterStarted"), 0);
}

TEST_F(RatingSystemTest, RemindMeLaterOnAnEventPromptRestartsBothGrounds) {
    Config config{game::ConditionType::OR, {{"GameFail", 1}}};
    Start(0, config);
    // Only the second launch, three hours in, so neither launch nor time ground is due and the
    // prompt can come only from the event.
    Start(
        3,
        [](engine::Runtime& rt) {
            // The prompt opens over the fail screen's slowed game and leaves it slowed.
            rt.time().timeScale = 0.000001f;
            RatingSystem::ReportEvent("GameFail");
            Press(rt, &game::RatingDialogueHandler::RemindMeLatterButtonPressed);
            rt.Step(1.0f / 60);
            EXPECT_EQ(rt.time().timeScale, 0.000001f);
        },
        config);
    EXPECT_EQ(StoredInt("DayBasedRatingRemindMeLatterStarted"), 1);
    EXPECT_EQ(StoredInt("LaunchCountRemindMeLatterStarted"), 1);
    EXPECT_EQ(StoredInt("LaunchedCount"), 0);
    // The time start moves to 11:00, the moment of the button press, and later waits are measured
    // from there.
    EXPECT_EQ(StoredString("DayBasedRatingTimeStart"), first.AddSeconds(3 * 3600).ToIso8601());
    // In reminder mode the time ground waits 6 hours from then, not 4.
    EXPECT_FALSE(Start(3 + 5, config).shown);
    // Measured from the stored start at 3 hours, not from the launch just before, which showed
    // nothing and so did not move it. The count is still far below the reminder's 12, leaving time
    // as the only ground.
    EXPECT_EQ(Start(3 + 6.5, config).prompt, RatingDialogueType::DayBased);
}

TEST(RatingSystemProcess, OneInstanceAndThePromptSurvivesTheMoveToTheMenu) {
    engine::Runtime rt;
    rt.scenes().Register("Next", [](engine::Runtime& r) { r.CreateObject("MenuThing"); });
    auto* parent = rt.CreateObject("Startup");
    // Created under a parent so that the detaching can be seen. No frame has run before the checks
    // on the parent and the copy, so both effects must happen while the component is being added.
    auto* r = rt.CreateObject("RatingSystem", &parent->transform())->AddComponent<RatingSystem>();
    r->RatingDialoguePrefab = Prompt;
    r->RatingEvents = {{"GameStart", 1}};
    EXPECT_EQ(r->transform().parent(), nullptr) << "detached to the scene root";
    auto* copy = rt.CreateObject("RatingSystemCopy")->AddComponent<RatingSystem>();
    (void)copy;
    EXPECT_EQ(rt.Find("RatingSystemCopy"), nullptr);
    EXPECT_EQ(RatingSystem::Instance(), r);

    rt.Step(1.0f / 60);
    RatingSystem::ReportEvent("GameStart");
    // The prompt is already open when the scene changes, so it has to be carried over. Finding
    // MenuThing afterwards proves that the new scene was really built.
    rt.scenes().LoadScene("Next");
    rt.Step(1.0f / 60);
    rt.Step(1.0f / 60);
    EXPECT_NE(rt.Find("MenuThing"), nullptr);
    EXPECT_NE(rt.FindObjectOfType<game::RatingDialogueHandler>(), nullptr);
    EXPECT_EQ(RatingSystem::Instance(), r);
}

}  // namespace
