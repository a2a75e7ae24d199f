/*
 * Connects the notification centre to the window's toast and to the runner's commands. Listing and
 * expecting go through Center, which first delivers what is due by the runtime's clock, so both
 * see the state as of now. FeedToast skips that step and passes on only what has already been
 * delivered.
 */
#include "app/RunnerNotifications.h"

#include <ostream>

#include "kits/notifications/NotificationCenter.h"

namespace app {

namespace {

using kits::notifications::NotificationCenter;
using kits::notifications::PendingNotification;

std::string Line(const char* state, const PendingNotification& p) {
    // The id is optional; a notification without one prints "#-", which keeps the number of
    // columns the same.
    std::string id = p.Notification.Id ? "#" + std::to_string(*p.Notification.Id) : "#-";
    return std::string(state) + " " + p.DeliveryTime.ToIso8601() + " " + id + " " +
           p.Notification.Title;
}

// The clock may have been moved since start-up: what is due by now counts as delivered.
NotificationCenter& Center(engine::Runtime& rt) {
    auto& center = NotificationCenter::Instance();
    center.DeliverDue(rt.Now());
    return center;
}

}  // namespace

void DeliverDueNotifications(engine::Runtime& rt) {
    Center(rt);
}

void FeedToast(frontend::Toast& toast) {
    for (auto& p : NotificationCenter::Instance().TakeUnshown())
        toast.Push(p.Notification.Title, p.Notification.Body);
}

std::string NotificationsListText(engine::Runtime& rt) {
    auto& center = Center(rt);
    std::string out;
    for (const auto& p : center.delivered()) out += Line("delivered", p) + "\n";
    for (const auto& p : center.pending()) out += Line("pending", p) + "\n";
    // Drops the final newline, as callers add their own; calling `pop_back` on an empty string
    // would be undefined.
    if (!out.empty()) out.pop_back();
    return out;
}

namespace commands {

Outcome ExpectNotification(Runner& r, const Command& c) {
    auto& center = Center(r.rt());
    const std::string& prefix = c.args[0];
    // Delivered and pending notifications both satisfy the check, and the title need only begin
    // with the prefix.
    for (const auto* list : {&center.delivered(), &center.pending()})
        for (const auto& p : *list)
            if (p.Notification.Title.rfind(prefix, 0) == 0) return Outcome::Ok();
    std::string saw = NotificationsListText(r.rt());
    return Outcome::Failed("a notification titled \"" + prefix + "...\"",
                           saw.empty() ? "no notifications" : saw);
}

Outcome NotificationsList(Runner& r, const Command&) {
    const std::string text = NotificationsListText(r.rt());
    // An empty list prints nothing, not a blank line.
    if (!text.empty()) r.out() << text << "\n";
    return Outcome::Ok();
}

}  // namespace commands

}  // namespace app
