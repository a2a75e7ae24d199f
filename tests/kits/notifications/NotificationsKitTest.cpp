// The notifications package: the manager is ready only after its start-up routine, scheduled
// notifications outlive the process in the data folder, and the next start lists those whose
// time has come as delivered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "kits/notifications/GameNotificationsManager.h"
#include "kits/notifications/NotificationCenter.h"

namespace {

namespace fs = std::filesystem;
using kits::notifications::GameNotificationsManager;
using kits::notifications::NotificationCenter;

// Checks the notifications manager and the center behind it against a clock set by hand, so every
// due time is a fixed offset from one noon. A test makes a runtime, adds a manager where it needs
// one, steps until start-up is over, schedules, and reads the outcome back from the center.
// Surviving a restart is played out by two runtimes, one after the other, over the same temporary
// folder. The center is a single shared instance, so each test looks at it only after creating its
// own runtime.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // The name of the running test keeps the folders of different tests apart. There is no
        // current test outside a test body, so this must not be built as a global.
        path = fs::temp_directory_path() /
               ("haulroad-notifications-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short leaves its folder behind, and an old notifications.json in it
        // would be loaded as if this test had written it.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

const engine::DateTime kNoon = engine::DateTime::FromCivil(2026, 12, 1, 12, 0, 0, 60);

// Despite the name, the manager is not ready on return: the caller still has to step the runtime.
// The callback holds initialized by reference, so the counter must live as long as those steps.
GameNotificationsManager* ReadyManager(engine::Runtime& rt, int& initialized) {
    auto* m = rt.CreateObject("Manager")->AddComponent<GameNotificationsManager>();
    m->Initialize({{"notifications", "Notifications", "Game notifications"}},
                  [&initialized] { ++initialized; });
    return m;
}

TEST(NotificationsKit, TheManagerIsReadyAfterItsRoutineAndSchedulesWithFreshIds) {
    engine::Runtime rt;
    rt.clock().Set(kNoon, 0);
    int initialized = 0;
    auto* m = ReadyManager(rt, initialized);
    EXPECT_FALSE(m->CreateNotification()) << "refused before the manager has initialised";
    rt.Step(1.0f / 60);
    rt.Step(1.0f / 60);
    EXPECT_TRUE(m->Initialized());
    EXPECT_EQ(initialized, 1);
    auto& center = NotificationCenter::Instance();
    ASSERT_EQ(center.channels().size(), 1u);
    EXPECT_EQ(center.channels()[0].Description, "Game notifications");

    auto n = m->CreateNotification();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->ChannelId, "notifications");
    n->Title = "First";
    // The same notification is scheduled twice with only its title changed, so the differing ids
    // have to come from scheduling and not from the object passed in.
    auto a = m->ScheduleNotification(*n, kNoon.AddSeconds(60));
    n->Title = "Second";
    auto b = m->ScheduleNotification(*n, kNoon.AddSeconds(120));
    ASSERT_TRUE(a && b && a->Notification.Id && b->Notification.Id);
    EXPECT_NE(*a->Notification.Id, *b->Notification.Id);
    m->CancelNotification(*a->Notification.Id);
    ASSERT_EQ(center.pending().size(), 1u);
    EXPECT_EQ(center.pending()[0].Notification.Title, "Second");

    m->platformAvailable = false;
    EXPECT_FALSE(m->CreateNotification());
}

TEST(NotificationsKit, ScheduledNotificationsOutliveTheAppAndAreDeliveredWhenDue) {
    TempFolder dir;
    int firstId = 0;
    {
        // Leaving this block destroys the runtime, and the next block plays the following start of
        // the app.
        engine::Runtime rt(engine::RuntimeOptions{.dataFolder = dir.path.string()});
        rt.clock().Set(kNoon, 0);
        int initialized = 0;
        auto* m = ReadyManager(rt, initialized);
        rt.Step(1.0f / 60);
        auto n = m->CreateNotification();
        n->Title = "Soon";
        firstId = *m->ScheduleNotification(*n, kNoon.AddSeconds(3600))->Notification.Id;
        n->Title = "Tomorrow";
        m->ScheduleNotification(*n, kNoon.AddSeconds(24 * 3600));
    }
    {
        auto log = std::make_shared<engine::CaptureSink>();
        engine::Runtime rt;
        rt.log().AddSink(log);
        // The clock is set before the folder because due notifications are expected right after
        // SetDataFolder, with no step between. At 14:00 the one for 13:00 is due and the one for
        // noon tomorrow is not.
        rt.clock().Set(kNoon.AddSeconds(2 * 3600), 0);
        rt.SetDataFolder(dir.path.string());
        auto& center = NotificationCenter::Instance();
        ASSERT_EQ(center.delivered().size(), 1u);
        EXPECT_EQ(center.delivered()[0].Notification.Title, "Soon");
        EXPECT_TRUE(log->Contains("Notification delivered: Soon"));
        ASSERT_EQ(center.pending().size(), 1u);
        EXPECT_EQ(center.TakeUnshown().size(), 1u);
        EXPECT_TRUE(center.TakeUnshown().empty()) << "the toast shows each one once";
        // Ids keep counting across runs.
        auto again = center.Schedule({}, kNoon.AddSeconds(99999));
        // The first run handed out two ids, so a fresh one has to lie beyond firstId + 1, not just
        // beyond firstId.
        EXPECT_GT(*again.Notification.Id, firstId + 1);
    }
}

TEST(NotificationsKit, ABrokenFileIsSetAsideNotOverwrittenUnread) {
    TempFolder dir;
    { std::ofstream(dir.path / "notifications.json") << "{ not json"; }
    auto log = std::make_shared<engine::CaptureSink>();
    engine::Runtime rt;
    rt.log().AddSink(log);
    rt.SetDataFolder(dir.path.string());
    auto& center = NotificationCenter::Instance();
    EXPECT_TRUE(center.pending().empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Notifications file is broken"));
    EXPECT_TRUE(fs::exists(dir.path / "notifications.json.broken"));
    // Scheduling after the failed load has to save under the usual name again, beside the broken
    // copy.
    center.Schedule({}, kNoon);
    EXPECT_TRUE(fs::exists(dir.path / "notifications.json"));
}

}  // namespace
