#pragma once
// Local reminders: a play reminder a day after the notifications start in a run, and a
// daily-reward reminder for when the next daily reward is due. One handler per process.
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Ref.h"
#include "kits/notifications/GameNotificationsManager.h"

namespace game {

class NotificationsHandler {
public:
    NotificationsHandler();
    // Made on first use, together with the notifications manager, which starts initialising.
    static NotificationsHandler& Instance();
    // True once a handler exists in this process (nothing is made by asking).
    static bool Exists();

    std::vector<std::string> OnPlayReminderNotificationHeadings;
    std::vector<std::string> OnPlayReminderNotificationTexts;

    void Initialize() {}
    std::string GetRandomOnPlayReminderNotificationHeading();
    std::string GetRandomOnPlayReminderNotificationText();
    std::string GetRandomDailyRewardReminderNotificationHeading();
    std::string GetRandomDailyRewardReminderNotificationText();

    void OnGameNotificationInitialized();
    void OnPlayReminder(const std::string& title, const std::string& body);
    void ScheduleDailyRewardNotificationAtTime(engine::DateTime deliveryTime);
    std::optional<kits::notifications::PendingNotification> SendNotification(
        const std::string& title, const std::string& body, engine::DateTime deliveryTime,
        std::optional<int> badgeNumber, bool reschedule);

    std::string GetOnPlayReminderNotificationIDSaveKey() const;
    int GetSavedOnPlayReminderNotificationID() const;
    bool SaveOnPlayReminderNotificationID(std::optional<int> id);
    bool IsOnPlayReminderNotificationScheduled() const;
    void ScheduleNextDailyReward() {}

    kits::notifications::GameNotificationsManager* manager() const { return manager_.get(); }

    static constexpr const char* kChannelId = "notifications";

private:
    std::vector<std::string> DailyRewardNotificationHeadings;
    std::vector<std::string> DailyRewardNotificationMessages;
    engine::Ref<kits::notifications::GameNotificationsManager> manager_;
};

}  // namespace game
