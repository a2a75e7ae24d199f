/*
 * Puts a one-frame start-up routine and two gates in front of NotificationCenter, which holds the
 * real list. Initialize must finish before notifications can be created or scheduled; until then
 * both calls return nothing. Cancelling checks only the platform flag.
 */
#include "kits/notifications/GameNotificationsManager.h"

namespace kits::notifications {

void GameNotificationsManager::Initialize(std::vector<GameNotificationChannel> channels,
                                          std::function<void()> onInitialized) {
    // A repeat call is ignored whole: its channels are not registered and its callback does not
    // run.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    StartCoroutine(InitializeRoutine(std::move(channels), std::move(onInitialized)));
}

engine::Routine GameNotificationsManager::InitializeRoutine(
    std::vector<GameNotificationChannel> channels, std::function<void()> onInitialized) {
    // The platform answers the permission and channel set-up asynchronously.
    co_await engine::NextFrame();
    auto& center = NotificationCenter::Instance();
    for (const auto& c : channels) center.RegisterChannel(c);
    // The first channel passed in becomes the one CreateNotification fills in; with an empty list
    // the id stays empty.
    if (!channels.empty()) defaultChannel_ = channels.front().Id;
    // Set before the callback, so that the callback can already create and schedule notifications.
    initialized_ = true;
    initializing_ = false;
    if (onInitialized) onInitialized();
}

std::optional<GameNotification> GameNotificationsManager::CreateNotification() {
    if (!initialized_) {
        engine::LogWarning("Notifications manager is not initialised; no notification created");
        return std::nullopt;
    }
    if (!platformAvailable) return std::nullopt;
    GameNotification n;
    n.ChannelId = defaultChannel_;
    return n;
}

std::optional<PendingNotification> GameNotificationsManager::ScheduleNotification(
    const GameNotification& notification, engine::DateTime deliveryTime) {
    if (!initialized_ || !platformAvailable) return std::nullopt;
    return NotificationCenter::Instance().Schedule(notification, deliveryTime);
}

void GameNotificationsManager::CancelNotification(int id) {
    if (!platformAvailable) return;
    NotificationCenter::Instance().Cancel(id);
}

}  // namespace kits::notifications
