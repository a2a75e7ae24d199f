#pragma once
// The runner's command handlers, shared by the files that implement them and the table that
// lists them (RunnerCommands.cpp).
#include <string>
#include <string_view>
#include <vector>

#include "app/Runner.h"

namespace kits {
class Autopilot;
}

namespace app::commands {

using Args = std::vector<std::string>;

// The window the headless game lays out for (`window W H`), and the layout screen fitted to it
// below any band the ads keep.
struct LayoutWindow {
    int width = 1280;
    int height = 720;
};
void FitLayoutScreen(engine::Runtime& rt);

// "no object matches PATH" as an error outcome.
Outcome NoMatch(const std::string& path);
// Lines that later builds add: they parse, then stop the script with a clear reason.
Outcome NotAvailable(Runner& r, const Command& c);

// Reaching controls (RunnerReach.cpp). An object's slash path from its root.
std::string ObjectPath(engine::GameObject& o);
// Ok when a pointer at the control's visible centre would pick that control, as the window's
// pointer picks; a failure naming what covers it otherwise (or why it is out of reach).
Outcome Reached(Runner& r, engine::Selectable& control);

// Expectations (RunnerExpectations.cpp).
Outcome ExpectLog(Runner& r, const Command& c);
Outcome ExpectNoLog(Runner& r, const Command& c);
Outcome ExpectPref(Runner& r, const Command& c);
Outcome ExpectNoPref(Runner& r, const Command& c);
Outcome ExpectActive(Runner& r, const Command& c);
Outcome ExpectInactive(Runner& r, const Command& c);
Outcome ExpectAbsent(Runner& r, const Command& c);
Outcome ExpectText(Runner& r, const Command& c);
Outcome ExpectScene(Runner& r, const Command& c);
Outcome ExpectTimescale(Runner& r, const Command& c);
Outcome ExpectAnalytics(Runner& r, const Command& c);

// Driving (RunnerDriving.cpp).
Outcome Teleport(Runner& r, const Command& c);
// Hands the vehicle's autopilot the target (a bay with a ReverseBay is backed into); noted by a
// recording as the event kDriveToEvent.
inline constexpr std::string_view kDriveToEvent = "drive-to";
kits::Autopilot* AttachAutopilot(engine::GameObject& vehicle, engine::GameObject& target);
Outcome DriveTo(Runner& r, const Command& c);

// Ads (RunnerAds.cpp): the forms checked while parsing, and the commands.
std::string AdsForm(const Args& a);
std::string ExpectAdForm(const Args& a);
std::string ShownHidden(const Args& a);
Outcome Ads(Runner& r, const Command& c);
Outcome ExpectAd(Runner& r, const Command& c);
Outcome ExpectBanner(Runner& r, const Command& c);

// Dumps (RunnerDumps.cpp).
Outcome DumpPrefs(Runner& r, const Command& c);
Outcome DumpTree(Runner& r, const Command& c);
Outcome Screenshot(Runner& r, const Command& c);
Outcome ExpectSamePicture(Runner& r, const Command& c);
// The text of `dump prefs` and `dump tree`, without the final line break.
std::string PrefsJson(engine::Runtime& rt);
std::string TreeText(engine::Runtime& rt);

}  // namespace app::commands
