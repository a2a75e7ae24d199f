// The notifications package: the manager is ready only after its start-up routine, scheduled
// notifications outlive the process in the data folder, and the next start lists those whose
// time has come as delivered.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/SafeFile.h"
#include "kits/notifications/GameNotificationsManager.h"
#include "kits/notifications/NotificationCenter.h"

namespace {

namespace fs = std::filesystem;
using kits::notifications::GameNotificationsManager;
using kits::notifications::NotificationCenter;

// Drives the manager and the NotificationCenter behind it through scheduling, saving and
// reloading, with a new Runtime standing for each start of the app. Scheduled entries are written
// to notifications.json in the data folder, and giving a later runtime the same folder loads them
// again. Where delivery matters, the clock is set before the folder, because loading sorts entries
// into delivered and pending by their due time. Each test that writes files has a folder named
// after itself, emptied before use and removed at the end.
struct TempFolder {
    fs::path path;
    TempFolder() {
        path = fs::temp_directory_path() /
               ("haulroad-notifications-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

// A fixed moment, so that due times can be written as offsets from it.
const engine::DateTime kNoon = engine::DateTime::FromCivil(2026, 12, 1, 12, 0, 0, 60);

// The manager returned is not ready yet: its routine finishes in a later Step and then raises the
// counter. The counter is held by reference, so it must still exist when that happens.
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
    // A second step shows that the callback doesn't run again: the count stays at 1.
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
    auto a = m->ScheduleNotification(*n, kNoon.AddSeconds(60));
    n->Title = "Second";
    // The same notification object is scheduled twice with a new title. That must give two
    // entries, and the ids are read from what each call returns.
    auto b = m->ScheduleNotification(*n, kNoon.AddSeconds(120));
    ASSERT_TRUE(a && b && a->Notification.Id && b->Notification.Id);
    EXPECT_NE(*a->Notification.Id, *b->Notification.Id);
    m->CancelNotification(*a->Notification.Id);
    ASSERT_EQ(center.pending().size(), 1u);
    EXPECT_EQ(center.pending()[0].Notification.Title, "Second");

    // Being initialised isn't enough: without the platform, creation is refused again.
    m->platformAvailable = false;
    EXPECT_FALSE(m->CreateNotification());
}

TEST(NotificationsKit, ScheduledNotificationsOutliveTheAppAndAreDeliveredWhenDue) {
    TempFolder dir;
    int firstId = 0;
    {
        // The inner block ends this runtime before the next one starts, so what the second one
        // knows can only have come from the folder.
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
        // Two hours on, "Soon", due after one hour, has passed and "Tomorrow", due after 24, has
        // not. Clock and log sink are both set up before SetDataFolder, which does the loading and
        // logs the delivery.
        rt.clock().Set(kNoon.AddSeconds(2 * 3600), 0);
        rt.SetDataFolder(dir.path.string());
        auto& center = NotificationCenter::Instance();
        ASSERT_EQ(center.delivered().size(), 1u);
        EXPECT_EQ(center.delivered()[0].Notification.Title, "Soon");
        EXPECT_TRUE(log->Contains("Notification delivered: Soon"));
        ASSERT_EQ(center.pending().size(), 1u);
        // Taking the list also empties it, so the size is checked on the first call only.
        EXPECT_EQ(center.TakeUnshown().size(), 1u);
        EXPECT_TRUE(center.TakeUnshown().empty()) << "the toast shows each one once";
        // Ids keep counting across runs.
        auto again = center.Schedule({}, kNoon.AddSeconds(99999));
        // The first run used two ids. If they were 1 and 2, the new one must be at least 3; a
        // counter restarted at 1 would fail.
        EXPECT_GT(*again.Notification.Id, firstId + 1);
    }
}

// A file that can't be opened gives an empty string, so callers that compare contents must first
// know the file was there.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What may stand at notifications.json: each is refused without being read (a pipe would hang
// the start, a huge file cost its size in memory), set aside under a name of its own, and the
// game goes on with an empty list that it saves as a fresh regular file.
TEST(NotificationsKit, AFileThatIsNotAReadableListIsSetAsideUnderANameOfItsOwn) {
    TempFolder dir;
    const fs::path file = dir.path / "notifications.json";
    // A valid list on purpose: if the link to it were followed, it would load without complaint
    // and the case would fail.
    const fs::path outside = dir.path / "elsewhere.txt";
    { std::ofstream(outside) << "{\"nextId\": 7, \"pending\": []}"; }
    bool planted = true;
    struct Case {
        const char* what;
        std::function<void()> plant;
        const char* logged;
    };
    // The order matters: the first case's text is looked for in broken-1 at the end. The lambdas
    // refer to the local variables, so they can run only inside this test.
    const Case cases[] = {
        {"not json", [&] { std::ofstream(file) << "{ not json"; }, "is broken"},
        {"a second broken file", [&] { std::ofstream(file) << "[1, 2"; }, "is broken"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "not a file"},
        {"a link", [&] { fs::create_symlink(outside, file); }, "it is a link"},
        // A device node needs root (as the suite has in CI); elsewhere the case is passed over.
        {"a device", [&] { planted = ::mknod(file.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0; },
         "not a file"},
        {"a huge file",
         [&] {
             std::ofstream(file).close();
             // Stretches the empty file to 2^31 bytes, 2 GiB, without writing any content. The ull
             // suffix makes the shift 64 bits wide.
             fs::resize_file(file, 1ull << 31);
         },
         "larger than"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the fresh list that the previous round saved; the backups stay in the
        // folder.
        fs::remove(file);
        planted = true;
        c.plant();
        // Skipped before n is raised, so the backup numbers stay without gaps when the device
        // can't be made.
        if (!planted) continue;
        auto log = std::make_shared<engine::CaptureSink>();
        engine::Runtime rt;
        rt.log().AddSink(log);
        rt.SetDataFolder(dir.path.string());
        auto& center = NotificationCenter::Instance();
        EXPECT_TRUE(center.pending().empty());
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
        // Each planted case adds one backup beside the earlier ones, so the expected suffix is 1,
        // then 2, and so on.
        const fs::path aside = dir.path / ("notifications.json.broken-" + std::to_string(++n));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "kept aside as " + aside.string()));
        // symlink_status looks at the entry itself; a plain exists would follow the link and
        // answer for its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        // Scheduling triggers a save, which must create a regular file rather than write through
        // whatever stood there.
        center.Schedule({}, kNoon);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    }
    EXPECT_EQ(Slurp(dir.path / "notifications.json.broken-1"), "{ not json")
        << "an earlier backup is never overwritten";
    EXPECT_EQ(Slurp(outside), "{\"nextId\": 7, \"pending\": []}") << "never written through";
}

TEST(NotificationsKit, AFailedSaveKeepsTheOldListAndSaysSo) {
    TempFolder dir;
    engine::Runtime rt(engine::RuntimeOptions{.dataFolder = dir.path.string()});
    auto log = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(log);
    auto& center = NotificationCenter::Instance();
    center.Schedule({.Title = "Kept"}, kNoon);
    const std::string before = Slurp(dir.path / "notifications.json");
    // Makes sure that the first save really happened; otherwise the later comparison could pass on
    // two empty strings.
    ASSERT_NE(before.find("Kept"), std::string::npos);
    // The next save fails as on a full disk. The failure is switched off again right after, so
    // that it doesn't reach later writes.
    engine::InjectFileWriteFailure(ENOSPC);
    center.Schedule({.Title = "Lost"}, kNoon);
    engine::InjectFileWriteFailure(0);
    // Byte for byte the old list: a save that truncated the file before failing would show here.
    EXPECT_EQ(Slurp(dir.path / "notifications.json"), before);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Notifications could not be saved"));
    for (const auto& entry : fs::directory_iterator(dir.path))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "no temporary file left behind";
}

}  // namespace
