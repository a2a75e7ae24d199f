#pragma once
// The device's notifications as the app shows them: delivered ones at start-up (logged, and a
// toast in the window), and the runner's `expect notification` and `notifications list`.
#include <string>

#include "app/Runner.h"
#include "frontend/ui/Toast.h"

namespace app {

// Opens the device's notification list, which delivers those whose time has come.
void DeliverDueNotifications(engine::Runtime& rt);

// Hands the notifications delivered since the last call to the window's toast.
void FeedToast(frontend::Toast& toast);

// One line per notification: "delivered|pending ISO-TIME #ID TITLE".
std::string NotificationsListText(engine::Runtime& rt);

namespace commands {
Outcome ExpectNotification(Runner& r, const Command& c);
Outcome NotificationsList(Runner& r, const Command& c);
}  // namespace commands

}  // namespace app
