/*
 * Schedules the game's local reminders with randomly picked texts. Building the handler starts the
 * notifications manager, whose callback then schedules the play reminder; the daily-reward
 * reminder is sent when a claim asks for it. Both go through SendNotification. The id of the play
 * reminder is kept in the preference store, so that a later run can cancel it before scheduling a
 * new one.
 */
#include "game/rewards/notifications/NotificationsHandler.h"

#include "engine/Runtime.h"
#include "game/progress/store/PrefKeys.h"
#include "game/ui/common/GenericSingletonClass.h"

namespace game {

namespace {

using kits::notifications::GameNotificationsManager;

// Kept apart from the handler so that Exists can read it without building the handler and thereby
// starting the notifications.
struct HandlerSlot {
    bool made = false;
};

// Returns a reference, so an empty list needs a static string that outlives the call. The draw
// relies on Range leaving out its upper bound: a list of 8 must give 0 to 7.
const std::string& Pick(const std::vector<std::string>& list) {
    static const std::string none;
    if (list.empty()) return none;
    return list[static_cast<size_t>(engine::RT().random().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// The text lists are filled before the body starts the manager, because the callback given to the
// manager picks from them.
NotificationsHandler::NotificationsHandler()
    : OnPlayReminderNotificationHeadings{"Time to Play!",
                                         "Your Adventure Awaits!",
                                         "Don't Miss Out!",
                                         "Epic Quest Awaits!",
                                         "Adventure Time!",
                                         "Your Kingdom Needs You!",
                                         "Ready for a New Challenge?",
                                         "Waiting for You"},
      OnPlayReminderNotificationTexts{
          "Your next challenge is ready. Jump back in and conquer it!",
          "New rewards are waiting for you. Come back and claim them!",
          "New challenges and treasures are waiting. Dive back in now!",
          "Unlock exclusive rewards and power-ups. Don't miss out!",
          "Your adventure isn't over yet. Return to the game and make history!"},
      DailyRewardNotificationHeadings{"Level Up Your Day: Claim Your Reward!",
                                      "Daily Bonus Unlocked: Tap to Collect!",
                                      "Your Adventure Continues: Today's Reward Awaits!",
                                      "Game On! Grab Your Daily Reward Now!",
                                      "Hero's Reward: Claim Your Daily Bonus!",
                                      "Daily Delight: Your Reward Awaits!",
                                      "Unlock Today's Treasure!",
                                      "Surprise! Your Daily Reward is Here!",
                                      "Claim Your Daily Bonus Now!",
                                      "Today's Reward: Don't Miss Out!"},
      DailyRewardNotificationMessages{
          "Your journey just got more exciting! Tap to reveal today's reward.",
          "A new day, a new bonus! Click to see what you've earned in the game.",
          "Don't miss out on today's special reward! Claim it now and power up.",
          "Your daily reward is ready! Tap to collect and boost your gameplay.",
          "Adventure awaits! Claim your daily bonus and keep the fun going.",
          "Tap to reveal your daily reward and start your day with a smile!",
          "Your daily bonus is ready! Click to see what you've earned today.",
          "Another day, another reward! Check out your surprise now.",
          "You've got a new reward waiting! Claim it before it's gone.",
          "Don't miss today's special reward! Tap to claim your bonus."} {
    engine::RT().State<HandlerSlot>().made = true;
    manager_ = SingleInstance<GameNotificationsManager>();
    if (auto* m = manager_.get()) {
        // The callback captures nothing and looks the handler up when it runs. The channel has to
        // be registered here, before notifications are scheduled.
        m->Initialize({{kChannelId, "Notifications", "Game notifications"}},
                      [] { NotificationsHandler::Instance().OnGameNotificationInitialized(); });
    }
}

// The runtime holds one object per type and builds it on first use, so the first call here also
// runs the constructor and starts the manager. Ask Exists first where that must not happen.
NotificationsHandler& NotificationsHandler::Instance() {
    return engine::RT().State<NotificationsHandler>();
}

bool NotificationsHandler::Exists() {
    return engine::RT().State<HandlerSlot>().made;
}

std::string NotificationsHandler::GetRandomOnPlayReminderNotificationHeading() {
    return Pick(OnPlayReminderNotificationHeadings);
}
std::string NotificationsHandler::GetRandomOnPlayReminderNotificationText() {
    return Pick(OnPlayReminderNotificationTexts);
}
std::string NotificationsHandler::GetRandomDailyRewardReminderNotificationHeading() {
    return Pick(DailyRewardNotificationHeadings);
}
std::string NotificationsHandler::GetRandomDailyRewardReminderNotificationText() {
    return Pick(DailyRewardNotificationMessages);
}

// Returns nothing when there is no manager or it hands out no notification; otherwise the result
// is whatever the manager's scheduling returns. The last parameter has no effect.
std::optional<kits::notifications::PendingNotification> NotificationsHandler::SendNotification(
    const std::string& title, const std::string& body, engine::DateTime deliveryTime,
    std::optional<int> badgeNumber, bool /*reschedule*/) {
    engine::LogDebug(" Schedule Notification " + title + " Time " + deliveryTime.ToIso8601());
    auto* m = manager_.get();
    if (!m) return std::nullopt;
    auto n = m->CreateNotification();
    if (!n) return std::nullopt;
    n->Title = title;
    n->Body = body;
    // Without a number the badge stays as the manager created it.
    if (badgeNumber) n->BadgeNumber = badgeNumber;
    return m->ScheduleNotification(*n, deliveryTime);
}

// Runs once the manager reports that it is ready, which is why the play reminder is scheduled here
// and not in the constructor.
void NotificationsHandler::OnGameNotificationInitialized() {
    OnPlayReminder(GetRandomOnPlayReminderNotificationHeading(),
                   GetRandomOnPlayReminderNotificationText());
    engine::LogDebug("OnGameNotificationInitialized");
}

void NotificationsHandler::OnPlayReminder(const std::string& title, const std::string& body) {
    // A reminder per start would pile up on the device: the last one is replaced.
    if (IsOnPlayReminderNotificationScheduled()) {
        if (auto* m = manager_.get()) m->CancelNotification(GetSavedOnPlayReminderNotificationID());
    }
    // 24 * 3600 is 86400 seconds, so the reminder is due one day from this call, and each new run
    // moves it on.
    auto pending = SendNotification(title, body, engine::RT().Now().AddSeconds(24 * 3600),
                                    std::nullopt, false);
    // A send that returned nothing leaves the stored id as it was.
    if (pending) SaveOnPlayReminderNotificationID(pending->Notification.Id);
}

void NotificationsHandler::ScheduleDailyRewardNotificationAtTime(engine::DateTime deliveryTime) {
    // Heading and message are drawn separately, so any of the 10 headings can meet any of the 10
    // messages; a new text has to make sense with all of the other list.
    const std::string title = GetRandomDailyRewardReminderNotificationHeading();
    const std::string body = GetRandomDailyRewardReminderNotificationText();
    // The returned id is not stored: the saved key belongs to the play reminder alone, and
    // OnPlayReminder would cancel whatever id it held.
    SendNotification(title, body, deliveryTime, std::nullopt, false);
}

std::string NotificationsHandler::GetOnPlayReminderNotificationIDSaveKey() const {
    return std::string(PrefKeys::OnPlayReminderNotificationID);
}
// Meaningful only after IsOnPlayReminderNotificationScheduled has returned true, as OnPlayReminder
// checks.
int NotificationsHandler::GetSavedOnPlayReminderNotificationID() const {
    return engine::RT().prefs().GetInt(PrefKeys::OnPlayReminderNotificationID);
}
bool NotificationsHandler::SaveOnPlayReminderNotificationID(std::optional<int> id) {
    // A notification without an id cannot be cancelled later, so nothing is written and the caller
    // gets false.
    if (!id) return false;
    engine::RT().prefs().SetInt(PrefKeys::OnPlayReminderNotificationID, *id);
    return true;
}
bool NotificationsHandler::IsOnPlayReminderNotificationScheduled() const {
    // Tests only that an id was stored. Nothing in this class removes the key, so it stays true
    // after the reminder has been delivered.
    return engine::RT().prefs().HasKey(PrefKeys::OnPlayReminderNotificationID);
}

}  // namespace game
