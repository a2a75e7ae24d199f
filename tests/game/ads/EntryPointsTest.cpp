// The facade's game moments: the interstitial request of each moment, the rating event it
// reports and where it reports it, and the operations buttons bind to.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Runtime.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/networks/AnalyticsHandler.h"
#include "game/rewards/rating/RatingSystem.h"

namespace {

using game::AdInitializer;

// One row of the table that two of the tests walk. The eventType text is the tail of both log
// lines a moment leaves, the ad request and the analytics event. ratingBeforeAd counts only where
// ratingEvent is set, because ExpectMoment returns before reading it for a null event.
struct Moment {
    const char* name;
    void (*call)();
    const char* eventType;
    const char* ratingEvent;  // nullptr: none
    bool ratingBeforeAd;
};

// The first column is also looked up as an operation name, so its spelling, "Entred" and "Faill"
// included, has to match what the facade registers. The other names need not agree with it or with
// each other: ShowStartButtonPressAdd requests "PlayButtonPress" but reports "StartButtonPress".
const Moment kMoments[] = {
    {"ShowGameStartedAdd", AdInitializer::ShowGameStartedAdd, "GameStart", nullptr, false},
    {"ShowStartButtonPressAdd", AdInitializer::ShowStartButtonPressAdd, "PlayButtonPress",
     "StartButtonPress", false},
    {"ShowSelectionScreenEntredAd", AdInitializer::ShowSelectionScreenEntredAd, "SelectionScene",
     nullptr, false},
    {"ShowGamePlayStartAdd", AdInitializer::ShowGamePlayStartAdd, "GameplayStart", "GameStart",
     true},
    {"ShowGamePausedAdd", AdInitializer::ShowGamePausedAdd, "GamePause", nullptr, false},
    {"ShowGameCompleteScreenAdd", AdInitializer::ShowGameCompleteScreenAdd, "GameComplete",
     "GameComplete", true},
    {"ShowGameFaillScreenAdd", AdInitializer::ShowGameFaillScreenAdd, "GameFail", "GameFail", true},
    {"ShowBackToMainMenuScreenAdd", AdInitializer::ShowBackToMainMenuScreenAdd, "GameplayHome",
     nullptr, false},
    {"ShowMainMenuExitDialogueAdd", AdInitializer::ShowMainMenuExitDialogueAdd,
     "MainMenuExitDialogue", "MainMenuExit", false},
    {"ShowGameplayExitDialogueAdd", AdInitializer::ShowGameplayExitDialogueAdd,
     "GameplayExitDialogue", "GameplayExit", false},
};

// Index of the first captured line equal to `text`, or -1.
int LineOf(const engine::CaptureSink& cap, const std::string& text) {
    // The result is a position in log order, so comparing two results compares the times of two
    // lines. A missing line gives -1, which sorts before every real index.
    const auto& lines = cap.lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text == text) return static_cast<int>(i);
    return -1;
}

class EntryPoints : public ::testing::Test {
protected:
    // The sink is attached before any object is built, so lines logged during construction are
    // captured as well.
    void SetUp() override {
        cap = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(cap);
        // The rating system itself, counting every event the moments report; its count line
        // shows the order of the report against the ad request.
        engine::Runtime::BuildScope scope(rt);
        auto* rating = rt.CreateObject("RatingSystem")->AddComponent<game::RatingSystem>();
        // These six names are the distinct values of the ratingEvent column in kMoments, so the
        // two lists have to be kept in step.
        for (const char* e : {"StartButtonPress", "GameStart", "GameComplete", "GameFail",
                              "MainMenuExit", "GameplayExit"})
            rating->RatingEvents.push_back({e, 1000});
    }
    // The events the rating system counted since the capture was cleared.
    std::vector<std::string> Reported() const {
        // Takes whatever follows the mark, so a line ending in "Event Name is GameFail" yields
        // "GameFail". It relies on each "Events Occured " line containing the mark. Repeats are
        // kept, which lets callers notice an event reported twice.
        std::vector<std::string> out;
        const std::string mark = "Event Name is ";
        for (const auto& l : cap->lines())
            if (l.text.rfind("Events Occured ", 0) == 0)
                out.push_back(l.text.substr(l.text.find(mark) + mark.size()));
        return out;
    }
    // Index of the rating system's count line for `name`, or -1.
    int RatingLine(const std::string& name) const {
        // Matches the start and the end of the line and leaves the part between unchecked.
        // Including "Event Name is " in the ending makes the whole name match, not just the tail
        // of a longer one.
        const auto& lines = cap->lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.rfind("Events Occured ", 0) == 0 &&
                lines[i].text.ends_with("Event Name is " + name))
                return static_cast<int>(i);
        return -1;
    }
    // Checks the lines one moment left in the log.
    void ExpectMoment(const Moment& m) {
        // Needs a capture that was cleared just before the moment was called, since it reads the
        // whole log. The trace adds the moment's name to a failure, which the shared helper could
        // not otherwise tell apart.
        SCOPED_TRACE(m.name);
        const int ad = LineOf(*cap, std::string("Trying To Show Ad") + m.eventType);
        // A failed ASSERT leaves only this helper, so the calling loop still goes on to the next
        // moment.
        ASSERT_GE(ad, 0);
        // With ad at 0 or above, this also fails when the analytics line is missing, because -1 is
        // not greater.
        EXPECT_GT(LineOf(*cap, std::string("Trying to Log Flurry Event ") + m.eventType), ad);
        if (!m.ratingEvent) {
            EXPECT_TRUE(Reported().empty());
            return;
        }
        // Comparing with a one-element list demands exactly one report: none, two or a different
        // name all fail. After it, RatingLine is sure to find a line, so the order checks below
        // compare real positions.
        ASSERT_EQ(Reported(), std::vector<std::string>{m.ratingEvent});
        const int rating = RatingLine(m.ratingEvent);
        if (m.ratingBeforeAd)
            EXPECT_LT(rating, ad);
        else
            EXPECT_GT(rating, ad);
    }

    engine::Runtime rt;
    std::shared_ptr<engine::CaptureSink> cap;
};

TEST_F(EntryPoints, EachMomentRequestsItsAdAndReportsItsRatingEvent) {
    for (const Moment& m : kMoments) {
        cap->Clear();
        m.call();
        ExpectMoment(m);
    }
}

TEST_F(EntryPoints, ButtonsReachTheMomentsThroughTheFacadesOperations) {
    AdInitializer* facade = nullptr;
    {
        engine::Runtime::BuildScope scope(rt);
        facade = rt.CreateObject("AdInitializer")->AddComponent<AdInitializer>();
    }
    EXPECT_EQ(AdInitializer::Instance(), facade);
    for (const Moment& m : kMoments) {
        // ShowGameStartedAdd, for example, is tried as "ShowGameStartedAddNonStatic" and then as
        // "ShowGameStartedAdd". Both must leave the same log, so one ExpectMoment serves both.
        for (const std::string& op : {std::string(m.name) + "NonStatic", std::string(m.name)}) {
            // Only the first eight moments have a twin.
            const bool exists = facade->Operations()->Has(op);
            // The last two rows are the ones whose event type ends in "ExitDialogue". For them the
            // twin's absence is what is checked, and the loop then moves on to the plain name.
            if (op.ends_with("NonStatic") && std::string(m.eventType).ends_with("ExitDialogue")) {
                EXPECT_FALSE(exists) << op;
                continue;
            }
            ASSERT_TRUE(exists) << op;
            cap->Clear();
            ASSERT_TRUE(facade->CallOperation(op));
            ExpectMoment(m);
        }
    }
}

TEST_F(EntryPoints, MomentSpecificLines) {
    cap->Clear();
    AdInitializer::ShowGameStartedAdd();
    // Index 0 means the line precedes everything else the moment logs, the ad request included.
    EXPECT_EQ(LineOf(*cap, "Game start"), 0);

    // The stored level becomes the tail of the analytics line, here "GamePlay Start 5". The two
    // comparisons below place that line between the rating report and the ad request.
    rt.prefs().SetInt("CurrentLevel", 5);
    cap->Clear();
    AdInitializer::ShowGamePlayStartAdd();
    const int flurry = LineOf(*cap, "Trying to Log Flurry Event GamePlay Start 5");
    EXPECT_GT(flurry, RatingLine("GameStart"));
    EXPECT_LT(flurry, LineOf(*cap, "Trying To Show AdGameplayStart"));

    cap->Clear();
    AdInitializer::StoreSceneEntred();
    EXPECT_EQ(LineOf(*cap, "Trying to Log Flurry Event Store Scene"), 0);
}

// Neither a rating system nor a facade object exists here, so the static call has to manage
// without both.
TEST(EntryPointsWithoutRatingSystem, ReportNothingAndStillRequestTheAd) {
    engine::Runtime rt;
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_TRUE(cap->Contains("Trying To Show AdGameComplete"));
    EXPECT_FALSE(cap->Contains("Events Occured"));
}

TEST(Facade, StaticInstanceIsTheLatestLiveFacade) {
    engine::Runtime rt;
    EXPECT_EQ(AdInitializer::Instance(), nullptr);
    engine::GameObject* first = nullptr;
    AdInitializer* second = nullptr;
    {
        engine::Runtime::BuildScope scope(rt);
        first = rt.CreateObject("First");
        first->AddComponent<AdInitializer>();
        second = rt.CreateObject("Second")->AddComponent<AdInitializer>();
    }
    EXPECT_EQ(AdInitializer::Instance(), second);
    // Destroying the newest facade clears the static instance. It does not fall back to the first
    // one, although that object is still alive.
    rt.DestroyImmediate(&second->gameObject());
    EXPECT_EQ(AdInitializer::Instance(), nullptr);
}

TEST(Facade, InternetReachability) {
    engine::Runtime rt;
    int dialogues = 0;
    {
        engine::Runtime::BuildScope scope(rt);
        auto* facade = rt.CreateObject("AdInitializer")->AddComponent<AdInitializer>();
        // The callback both counts its calls and creates a named object, so the test can tell
        // whether a dialogue was asked for and whether it reached the runtime.
        facade->NoInternetAvailableDialogue = [&dialogues](engine::Runtime& r) {
            ++dialogues;
            return r.CreateObject("NoInternet");
        };
    }
    EXPECT_TRUE(AdInitializer::TestInternetReachability(true));
    EXPECT_EQ(dialogues, 0);

    rt.app().internetReachability = engine::NetworkReachability::NotReachable;
    // The argument decides only whether a dialogue is shown. The result is false either way while
    // the network is unreachable.
    EXPECT_FALSE(AdInitializer::TestInternetReachability(false));
    EXPECT_EQ(dialogues, 0);
    EXPECT_EQ(rt.FindAny("NoInternet"), nullptr);

    EXPECT_FALSE(AdInitializer::TestInternetReachability(true));
    EXPECT_EQ(dialogues, 1);
    EXPECT_NE(rt.FindAny("NoInternet"), nullptr);
}

TEST(Facade, NoInternetWithoutAFacadeLogsInsteadOfADialogue) {
    engine::Runtime rt;
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    rt.app().internetReachability = engine::NetworkReachability::NotReachable;
    EXPECT_FALSE(AdInitializer::TestInternetReachability(true));
    EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "No Internet dialogue"));
}

TEST(AdvertisementEventType, NamesMatchTheConfigurationsNames) {
    using T = game::AdvertisementEventType;
    EXPECT_EQ(static_cast<int>(T::GameplayExitDialogue), 10);
    // Every value from 0 to 10 must survive the trip to its name and back, so a value added to the
    // enum needs its name in both directions and a higher bound here.
    for (int v = 0; v <= 10; ++v) {
        const auto t = static_cast<T>(v);
        EXPECT_EQ(game::AdvertisementEventTypeFromName(game::ToString(t)), t) << v;
    }
    // Default is the answer for what is not recognised in both directions: an unknown name becomes
    // Default, and a value past the last one, such as 42, prints as "Default".
    EXPECT_EQ(game::AdvertisementEventTypeFromName("IconAd"), T::Default);
    EXPECT_EQ(game::ToString(static_cast<T>(42)), "Default");
}

}  // namespace
