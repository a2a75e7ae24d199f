/*
 * Keeps scheduled notifications in memory and mirrors the pending ones to a JSON file, so they
 * outlive the run. The first call to Instance opens the file and delivers what has come due; after
 * that, each change to the pending list rewrites the whole file. Delivery moves an entry from the
 * pending to the delivered list, and TakeUnshown hands out the delivered ones once each. An empty
 * path_ means memory only, and Save then does nothing.
 */
#include "kits/notifications/NotificationCenter.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/SafeFile.h"

namespace kits::notifications {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ToJson(const PendingNotification& p) {
    json j = {{"title", p.Notification.Title},
              {"body", p.Notification.Body},
              {"channel", p.Notification.ChannelId},
              {"time", p.DeliveryTime.ToIso8601()}};
    // Id and badge are written only when set, so on reading a missing key means "not set" rather
    // than zero.
    if (p.Notification.Id) j["id"] = *p.Notification.Id;
    if (p.Notification.BadgeNumber) j["badge"] = *p.Notification.BadgeNumber;
    return j;
}

// One entry of the file; none when a field is missing or of the wrong type.
std::optional<PendingNotification> FromJson(const json& j) {
    if (!j.is_object()) return std::nullopt;
    auto str = [&](const char* k) -> std::optional<std::string> {
        auto it = j.find(k);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto title = str("title"), body = str("body"), time = str("time");
    // Title, body and time are required; a missing channel just becomes an empty string.
    if (!title || !body || !time) return std::nullopt;
    auto at = engine::DateTime::ParseIso8601(*time);
    if (!at) return std::nullopt;
    PendingNotification p;
    p.Notification.Title = *title;
    p.Notification.Body = *body;
    p.Notification.ChannelId = str("channel").value_or("");
    // An id that is not an integer is dropped but the entry is kept. It will still be delivered,
    // though Cancel cannot match it.
    if (auto it = j.find("id"); it != j.end() && it->is_number_integer())
        p.Notification.Id = it->get<int>();
    if (auto it = j.find("badge"); it != j.end() && it->is_number_integer())
        p.Notification.BadgeNumber = it->get<int>();
    p.DeliveryTime = *at;
    return p;
}

struct CenterState {
    NotificationCenter center;
    bool opened = false;
};

}  // namespace

NotificationCenter& NotificationCenter::Instance() {
    auto& rt = engine::RT();
    auto& s = rt.State<CenterState>();
    if (!s.opened) {
        // Set before the work, so reaching Instance again during Open or DeliverDue does not open
        // the file a second time.
        s.opened = true;
        s.center.Open(rt.app().persistentDataPath);
        s.center.DeliverDue(rt.Now());
    }
    return s.center;
}

// Starts over from the folder's file, dropping both lists and the shown count. Registered channels
// are kept.
void NotificationCenter::Open(const std::string& folder) {
    pending_.clear();
    delivered_.clear();
    shown_ = 0;
    nextId_ = 1;
    path_ = folder.empty() ? std::string() : (fs::path(folder) / kFileName).string();
    if (path_.empty()) return;
    // Kept aside, never overwritten unread: the next save would replace it.
    auto setAside = [&](const std::string& why) {
        std::string error;
        const std::string aside = engine::MoveAside(path_, "broken", error);
        if (aside.empty()) {
            engine::LogError("Notifications file " + path_ + " " + why + "; " + error +
                             "; reminders stay in memory");
            // The unreadable file could not be moved away, so the path is dropped: with it empty,
            // Save cannot overwrite that file.
            path_.clear();
            return;
        }
        engine::LogError("Notifications file " + path_ + " " + why + ", kept aside as " + aside);
    };
    std::string error;
    // A list of reminders is a few hundred bytes; a pipe, a device or a huge file under the
    // name is not the game's, and is refused without being read.
    auto text = engine::ReadFileLimited(path_, error, {.maxBytes = kMaxFileBytes});
    if (!text) {
        // A missing file is the normal first run and passes silently. The test relies on the
        // wording of ReadFileLimited's error, so the two must change together.
        if (!error.starts_with("no file")) setAside("cannot be read (" + error + ")");
        return;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        setAside("is broken");
        return;
    }
    if (auto it = j.find("nextId"); it != j.end() && it->is_number_integer())
        nextId_ = std::max(1, it->get<int>());
    if (auto it = j.find("pending"); it != j.end() && it->is_array()) {
        for (const auto& e : *it) {
            if (auto p = FromJson(e)) {
                pending_.push_back(*p);
                // Keeps nextId_ above every id read, so a new reminder cannot share an id with a
                // stored one: with nextId 3 in the file and an entry with id 7, the next id is 8.
                // An id at int's maximum is left out, as adding 1 would overflow.
                if (p->Notification.Id && *p->Notification.Id >= nextId_ &&
                    *p->Notification.Id < std::numeric_limits<int>::max())
                    nextId_ = *p->Notification.Id + 1;
            } else {
                engine::LogWarning("Notifications file: an unreadable entry is skipped");
            }
        }
    }
}

// Only nextId_ and the pending list are written. A delivered notification therefore leaves the
// file at the next successful save and is not delivered again in a later run.
void NotificationCenter::Save() const {
    if (path_.empty()) return;
    json j = {{"nextId", nextId_}, {"pending", json::array()}};
    for (const auto& p : pending_) j["pending"].push_back(ToJson(p));
    // A failed write keeps the old list: a reminder the device already holds is still listed.
    std::string error;
    if (!engine::WriteFileAtomic(path_, j.dump(1), error))
        engine::LogError("Notifications could not be saved: " + error);
}

// Registering an Id again replaces the channel in place, so there is one entry per Id. Channels
// are not saved and must be registered in each run.
void NotificationCenter::RegisterChannel(const GameNotificationChannel& channel) {
    for (auto& c : channels_) {
        if (c.Id == channel.Id) {
            c = channel;
            return;
        }
    }
    channels_.push_back(channel);
    engine::LogDebug("Notification channel registered: " + channel.Id);
}

PendingNotification NotificationCenter::Schedule(GameNotification notification,
                                                 engine::DateTime at) {
    // Replaces any id the caller had set. The returned copy carries the new one, which is what
    // Cancel needs.
    notification.Id = nextId_;
    if (nextId_ < std::numeric_limits<int>::max()) ++nextId_;
    PendingNotification p{std::move(notification), at};
    pending_.push_back(p);
    Save();
    return p;
}

bool NotificationCenter::Cancel(int id) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [id](const PendingNotification& p) { return p.Notification.Id == id; });
    // Only pending notifications are searched, so an unknown or already delivered id returns false
    // and the file is left alone.
    if (it == pending_.end()) return false;
    pending_.erase(it);
    Save();
    return true;
}

// Splits the pending list in two, keeping the order of scheduling in both. A delivery time equal
// to now counts as due: at 12:00, entries for 11:59 and 12:00 are delivered and one for 12:01
// stays. The file is rewritten only if something was delivered.
void NotificationCenter::DeliverDue(engine::DateTime now) {
    std::vector<PendingNotification> stay;
    bool changed = false;
    for (auto& p : pending_) {
        if (p.DeliveryTime <= now) {
            engine::LogInfo("Notification delivered: " + p.Notification.Title);
            delivered_.push_back(std::move(p));
            changed = true;
        } else {
            stay.push_back(std::move(p));
        }
    }
    pending_ = std::move(stay);
    if (changed) Save();
}

std::vector<PendingNotification> NotificationCenter::TakeUnshown() {
    // shown_ counts the delivered entries already handed out. With three delivered and shown_ at
    // 1, this returns the last two and sets shown_ to 3; the next call returns nothing until
    // DeliverDue adds more. The delivered list shrinks only in Open, which resets shown_ as well,
    // so the start never passes the end.
    std::vector<PendingNotification> out(delivered_.begin() + static_cast<long>(shown_),
                                         delivered_.end());
    shown_ = delivered_.size();
    return out;
}

}  // namespace kits::notifications
