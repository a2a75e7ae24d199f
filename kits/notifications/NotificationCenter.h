#pragma once
// Stand-in for the device's notification service. Scheduled notifications belong to the device
// and outlive the app: they are kept in notifications.json in the data folder. When the service
// is first reached in a run, those whose delivery time has come are listed as delivered (one log
// line each); the window shows them as a toast, the runner lists and checks them.
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"

namespace kits::notifications {

struct GameNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct GameNotification {
    std::optional<int> Id;
    std::string Title;
    std::string Body;
    std::optional<int> BadgeNumber;
    std::string ChannelId;
};

struct PendingNotification {
    GameNotification Notification;
    engine::DateTime DeliveryTime;
};

class NotificationCenter {
public:
    // The service of the current runtime, opened (and due notifications delivered) on first use.
    static NotificationCenter& Instance();

    void RegisterChannel(const GameNotificationChannel& channel);
    const std::vector<GameNotificationChannel>& channels() const { return channels_; }

    // Gives the notification a fresh id and keeps it until its time comes.
    PendingNotification Schedule(GameNotification notification, engine::DateTime at);
    // False when no pending notification has that id.
    bool Cancel(int id);

    // Moves every pending notification whose time is at or before `now` to the delivered list.
    void DeliverDue(engine::DateTime now);
    const std::vector<PendingNotification>& pending() const { return pending_; }
    const std::vector<PendingNotification>& delivered() const { return delivered_; }
    // Delivered in this run and not yet taken by the window's toast.
    std::vector<PendingNotification> TakeUnshown();

    static constexpr const char* kFileName = "notifications.json";
    static constexpr size_t kMaxFileBytes = 256 * 1024;

    // Reads the file of `folder` (empty: in memory only). A broken file, or one that is not a
    // regular file of at most kMaxFileBytes, is logged and set aside as
    // notifications.json.broken-N, never overwritten unread and never over an earlier one.
    void Open(const std::string& folder);

private:
    void Save() const;
    std::string path_;
    std::vector<GameNotificationChannel> channels_;
    std::vector<PendingNotification> pending_;
    std::vector<PendingNotification> delivered_;
    size_t shown_ = 0;
    int nextId_ = 1;
};

}  // namespace kits::notifications
