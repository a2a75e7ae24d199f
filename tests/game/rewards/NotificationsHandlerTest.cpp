// Play and daily-reward reminders: what each start schedules and stores, and the random texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/Runtime.h"
#include "game/ui/common/GenericSingletonClass.h"
#include "game/rewards/notifications/NotificationsHandler.h"
#include "kits/notifications/NotificationCenter.h"

namespace {

namespace fs = std::filesystem;
using game::NotificationsHandler;
using kits::notifications::NotificationCenter;

// Drives the reminder handler through engine frames and compares what it stored with the
// notification center's pending list. The first test reopens one data folder in three runtimes, so
// a saved id outlives the runtime that wrote it; the others use a single runtime. The last test
// checks the singleton base alone, with a bare type.
const engine::DateTime kMorning = engine::DateTime::FromCivil(2026, 12, 2, 8, 0, 0, 60);

TEST(NotificationsHandler, EachStartSchedulesOnePlayReminderAndStoresItsId) {
    const fs::path dir = fs::temp_directory_path() / "haulroad-play-reminder";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::set<int> ids;
    // Each pass is one app start an hour after the last, over the same folder. The third runs at
    // 10:00, so its reminder is due at 10:00 the next day.
    for (int start = 0; start < 3; ++start) {
        engine::Runtime rt(engine::RuntimeOptions{.dataFolder = dir.string()});
        rt.clock().Set(kMorning.AddSeconds(start * 3600), 0);
        auto log = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(log);
        auto& h = NotificationsHandler::Instance();
        h.Initialize();
        // The manager object is there as soon as Initialize returns, but its readiness log and the
        // pending reminder are checked only after two frames.
        EXPECT_NE(rt.Find("GameNotificationsManager"), nullptr);
        rt.Step(1.0f / 60);
        rt.Step(1.0f / 60);
        EXPECT_TRUE(log->Contains("OnGameNotificationInitialized"));
        const auto& pending = NotificationCenter::Instance().pending();
        ASSERT_EQ(pending.size(), 1u) << "the earlier start's reminder was replaced";
        EXPECT_EQ(pending[0].Notification.Id, h.GetSavedOnPlayReminderNotificationID());
        EXPECT_EQ(pending[0].DeliveryTime, kMorning.AddSeconds(start * 3600 + 24 * 3600));
        EXPECT_EQ(pending[0].Notification.ChannelId, "notifications");
        ids.insert(h.GetSavedOnPlayReminderNotificationID());
        rt.Quit();
    }
    EXPECT_EQ(ids.size(), 3u);
    fs::remove_all(dir);
}

TEST(NotificationsHandler, RemindersBeforeTheManagerIsReadyOrWithoutAPlatformAreDropped) {
    engine::Runtime rt;
    auto& h = NotificationsHandler::Instance();
    h.ScheduleDailyRewardNotificationAtTime(kMorning);
    EXPECT_TRUE(NotificationCenter::Instance().pending().empty());
    // Switched off before the first frame, so the manager already finds no platform when that
    // frame runs.
    h.manager()->platformAvailable = false;
    rt.Step(1.0f / 60);
    EXPECT_FALSE(h.IsOnPlayReminderNotificationScheduled());
    // An empty id means nothing was scheduled, and saving it must report false.
    EXPECT_FALSE(h.SaveOnPlayReminderNotificationID(std::nullopt));
    EXPECT_TRUE(NotificationCenter::Instance().pending().empty());
}

TEST(NotificationsHandler, HeadingAndTextAreDrawnIndependently) {
    engine::Runtime rt;
    // A fixed seed makes the draws repeatable. With 10 headings and 10 texts there are 100
    // possible pairs, and 400 independent draws should reach about 98 of them, well above the 50
    // asked for below.
    rt.random().Seed(7);
    auto& h = NotificationsHandler::Instance();
    std::set<std::pair<std::string, std::string>> pairs;
    std::set<std::string> headings, texts;
    for (int i = 0; i < 400; ++i) {
        auto a = h.GetRandomDailyRewardReminderNotificationHeading();
        auto b = h.GetRandomDailyRewardReminderNotificationText();
        headings.insert(a);
        texts.insert(b);
        pairs.insert({a, b});
    }
    EXPECT_EQ(headings.size(), 10u);
    EXPECT_EQ(texts.size(), 10u);
    // Drawn together, a heading would always come with the same text: 10 pairs at most.
    EXPECT_GT(pairs.size(), 50u);
    EXPECT_EQ(h.OnPlayReminderNotificationHeadings.size(), 8u);
    EXPECT_EQ(h.OnPlayReminderNotificationTexts.size(), 5u);
}

struct Lonely : game::GenericSingletonClass<Lonely> {};

TEST(GenericSingletonClass, FoundOrMadeOnceAndLaterCopiesGo) {
    engine::Runtime rt;
    // The scene builds nothing, so an instance equal to the first after the load must have been
    // carried over.
    rt.scenes().Register("Other", [](engine::Runtime&) {});
    Lonely* first = Lonely::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Lonely");
    EXPECT_EQ(Lonely::Instance(), first);
    auto* second = rt.CreateObject("Second")->AddComponent<Lonely>();
    (void)second;
    rt.Step(1.0f / 60);
    EXPECT_EQ(rt.Find("Second"), nullptr);
    rt.scenes().LoadScene("Other");
    rt.Step(1.0f / 60);
    EXPECT_EQ(Lonely::Instance(), first) << "kept across scene loads";
}

}  // namespace
