#pragma once
// The local notifications package's manager: a scene component that initialises as a timed
// routine (registering the app's channels), then creates and schedules notifications.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Runtime.h"
#include "kits/notifications/NotificationCenter.h"

namespace kits::notifications {

class GameNotificationsManager : public engine::Component {
public:
    // Starts the initialisation routine; `onInitialized` runs once it is done (next frame).
    void Initialize(std::vector<GameNotificationChannel> channels,
                    std::function<void()> onInitialized);
    bool Initialized() const { return initialized_; }

    // A fresh notification; none before initialisation or when no platform is behind the
    // manager.
    std::optional<GameNotification> CreateNotification();
    // Schedules at a local date and time; the pending notification carries its new id.
    std::optional<PendingNotification> ScheduleNotification(const GameNotification& notification,
                                                            engine::DateTime deliveryTime);
    void CancelNotification(int id);

    // Tests turn the platform off to see the "no platform" path.
    bool platformAvailable = true;

private:
    engine::Routine InitializeRoutine(std::vector<GameNotificationChannel> channels,
                                      std::function<void()> onInitialized);
    bool initialized_ = false;
    bool initializing_ = false;
    std::string defaultChannel_;
};

}  // namespace kits::notifications
