// The runner's ad commands: scripting the scriptable network's answers, and what was shown.
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/RunnerCommands.h"
#include "engine/Text.h"
#include "kits/adsdk/AdSdk.h"
#include "kits/adsdk/HouseNetwork.h"
#include "kits/adsdk/ScriptedNetwork.h"
#include "kits/vehicle/VehicleController.h"

namespace app::commands {

namespace {

using kits::AdFormat;

// A full-screen ad as the player met it: when, where, and how fast the truck was going.
struct MetAd {
    AdFormat format;
    double at;  // seconds of real time since the start
    std::string scene;
    float kmh;  // negative: no truck
};

// Where `expect ad` looked last in the SDK's list of displayed ads; the ads met since the ad
// commands first ran.
struct RunnerAdsState {
    // An index into the SDK's displayed log: entries before it have already been used by an
    // `expect ad`.
    size_t seen = 0;
    // Keeps ListenForAds from adding its listeners twice, which would count each ad twice in the
    // report.
    bool listening = false;
    // Filled by the listeners, which the first `ads` command adds; ads displayed before that are
    // not in it.
    std::vector<MetAd> met;
};

// Runs at the start of each `ads` command and does its work only the first time in a runtime. The
// listeners hold a reference to the runner, so the runner must outlive them. Banners are left out,
// as the report is about full-screen ads.
void ListenForAds(Runner& r) {
    auto& state = r.rt().State<RunnerAdsState>();
    if (state.listening) return;
    state.listening = true;
    auto& sdk = kits::AdSdk::Instance();
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        sdk.Events(f).OnAdDisplayedEvent.AddListener(
            [&r, f](const std::string&, const kits::AdInfo&) {
                auto& rt = r.rt();
                // Stays negative when there is no player object or it has no VehicleController.
                // Otherwise the absolute speed is kept, so a truck in reverse counts as moving.
                float kmh = -1;
                if (engine::GameObject* truck = r.Player())
                    if (auto* c = truck->GetComponent<kits::VehicleController>())
                        kmh = std::fabs(c->speedKmh());
                rt.State<RunnerAdsState>().met.push_back(
                    {f, rt.time().unscaledTime, rt.scenes().currentSceneName(), kmh});
            });
    }
}

// Interstitials and app-open ads: the ones the player did not ask for.
bool Forced(AdFormat f) {
    return f == AdFormat::Interstitial || f == AdFormat::AppOpen;
}

bool Format(const std::string& s, AdFormat& f) {
    return kits::ParseAdFormat(s, f);
}

bool IsInt(const std::string& s) {
    int v = 0;
    return engine::text::TryParseInt(s, v);
}

// Drops the parse result, so it is meant for words IsInt has accepted, here or in AdsForm while
// the script was parsed.
int IntOf(const std::string& s) {
    int v = 0;
    engine::text::TryParseInt(s, v);
    return v;
}

// "[after N]" at `at`: true when absent or well formed.
bool AfterForm(const Args& a, size_t at) {
    if (a.size() == at) return true;
    // `at` is where "after" would stand. In "interstitial load ok after 3" it is 3, and the five
    // words match at + 2.
    return a.size() == at + 2 && a[at] == "after" && IsInt(a[at + 1]) && IntOf(a[at + 1]) >= 0;
}

}  // namespace

// Returns an empty text for a well-formed command, otherwise what was expected. Ads indexes its
// arguments on the strength of these checks, so a form accepted here must have every word that Ads
// reads for it. At least one argument has to be there already.
std::string AdsForm(const Args& a) {
    if (a[0] == "sdk") {
        if (a.size() == 2 && (a[1] == "init" || a[1] == "silent")) return {};
        return "expected 'ads sdk init' or 'ads sdk silent'";
    }
    if (a[0] == "network") {
        if (a.size() == 2 && (a[1] == "house" || a[1] == "scripted")) return {};
        return "expected 'ads network house' or 'ads network scripted'";
    }
    if (a[0] == "close") {
        if (a.size() == 1) return {};
        return "expected 'ads close'";
    }
    if (a[0] == "report") {
        if (a.size() == 1 || (a.size() == 3 && a[1] == "max" && IsInt(a[2]) && IntOf(a[2]) >= 0))
            return {};
        return "expected 'ads report' or 'ads report max N'";
    }
    // The words that are not formats have been dealt with above, so from here the first word must
    // name one.
    AdFormat f;
    if (!Format(a[0], f))
        return "'" + a[0] + "' is not an ad format (interstitial, rewarded, banner, appopen)";
    if (a.size() < 2) return "expected 'ads " + a[0] + " load|show|reward ...'";
    if (a[1] == "stray") {
        // Limited to rewarded because Ads delivers the stray reward for that format whatever the
        // word says.
        if (f == AdFormat::Rewarded && a.size() == 2) return {};
        return "expected 'ads rewarded stray'";
    }
    if (a[1] == "load") {
        // A failed load has its CODE at index 3, which moves the optional "after N" from 3 to 4.
        if (a.size() >= 3 && a[2] == "ok" && AfterForm(a, 3)) return {};
        if (a.size() >= 4 && a[2] == "fail" && IsInt(a[3]) && AfterForm(a, 4)) return {};
        return "expected 'ads FORMAT load ok [after N]' or 'ads FORMAT load fail CODE [after N]'";
    }
    if (a[1] == "show") {
        if (a.size() == 3 && a[2] == "ok") return {};
        if (a.size() == 4 && a[2] == "fail" && IsInt(a[3])) return {};
        return "expected 'ads FORMAT show ok' or 'ads FORMAT show fail CODE'";
    }
    if (a[1] == "reward") {
        if (a.size() == 3 &&
            (a[2] == "before" || a[2] == "after" || a[2] == "twice" || a[2] == "never"))
            return {};
        return "expected 'ads FORMAT reward before|after|twice|never'";
    }
    return "'" + a[1] + "' is not an ads command (load, show or reward)";
}

// Needs no listening or network; "none" takes no format, "shown" takes exactly one.
std::string ExpectAdForm(const Args& a) {
    AdFormat f;
    if (a[0] == "none" && a.size() == 1) return {};
    if (a[0] == "shown" && a.size() == 2 && Format(a[1], f)) return {};
    return "expected 'expect ad shown FORMAT' or 'expect ad none'";
}

std::string ShownHidden(const Args& a) {
    return a[0] == "shown" || a[0] == "hidden" ? std::string()
                                               : "'" + a[0] + "' is neither shown nor hidden";
}

// Counts only forced ads but lists all of them, marking the others "(asked for)".
Outcome AdsReport(Runner& r, const Args& a) {
    const auto& met = r.rt().State<RunnerAdsState>().met;
    int forced = 0, moving = 0;
    for (const MetAd& m : met) {
        if (!Forced(m.format)) continue;
        ++forced;
        // Up to 1 km/h counts as standing, so a truck that barely creeps is not called moving; the
        // -1 of a missing truck falls below it too.
        if (m.kmh > 1) ++moving;
    }
    // Fractions of a second are cut off: 125.7 s becomes 125 and prints as 02:05.
    const int played = static_cast<int>(r.rt().time().unscaledTime);
    std::printf("Forced full-screen ads met in %02d:%02d of play: %d (%d with the truck moving)\n",
                played / 60, played % 60, forced, moving);
    for (const MetAd& m : met) {
        const int s = static_cast<int>(m.at);
        char when[32];
        std::snprintf(when, sizeof when, "%02d:%02d", s / 60, s % 60);
        std::string truck = m.kmh < 0 ? "no truck"
                            : m.kmh > 1
                                ? "truck moving at " + std::to_string(std::lround(m.kmh)) + " km/h"
                                : "truck standing";
        std::printf("  %s %s%s in %s, %s\n", when, std::string(kits::ToString(m.format)).c_str(),
                    Forced(m.format) ? "" : " (asked for)", m.scene.c_str(), truck.c_str());
    }
    // Flushed so the report does not wait in the buffer while the script goes on.
    std::fflush(stdout);
    // The limit itself passes: with "max 2", two forced ads are fine and three fail. Rewarded ads
    // do not count towards it.
    if (a.size() == 3 && forced > IntOf(a[2]))
        return Outcome::Failed("at most " + a[2] + " forced full-screen ads",
                               std::to_string(forced));
    return Outcome::Ok();
}

// The order of the tests matters. `report` and `close` may be a single word and must return before
// a[1] is read. `network` and `stray` work with any network, so they come before the cast to the
// scripted one, which everything after it needs.
Outcome Ads(Runner& r, const Command& c) {
    auto& sdk = kits::AdSdk::Instance();
    const Args& a = c.args;
    ListenForAds(r);
    if (a[0] == "report") return AdsReport(r, a);
    if (a[0] == "close") {
        // What a player does with the house ads: looks at the screen for a second, and closes
        // each ad that comes meanwhile as soon as it can be closed (a rewarded video after its
        // countdown).
        auto* house = sdk.networkAs<kits::HouseNetwork>();
        if (!house) return Outcome::Error("the ad network is not the house network");
        // One second of frames. An ad that is open gets up to 12 more seconds, 720 tries at 60
        // frames a second, with a close tried before each frame. Both loops count tries rather
        // than game time, so they end even when RunFrames plays nothing after a quit.
        for (int frame = 0; frame < r.fps(); ++frame) {
            for (int wait = 0; sdk.AnyFullScreenOpen() && wait < 12 * r.fps(); ++wait) {
                house->Close(sdk);
                if (sdk.AnyFullScreenOpen()) r.RunFrames(1);
            }
            // Still open after the longest wait: reported as an error, so the script does not go
            // on underneath the ad.
            if (sdk.AnyFullScreenOpen()) return Outcome::Error("the ad on screen cannot be closed");
            r.RunFrames(1);
        }
        return Outcome::Ok();
    }
    if (a[0] == "network") {
        // A new network object is made each time, even when one of the same kind is in use.
        if (a[1] == "house")
            sdk.UseNetwork(std::make_unique<kits::HouseNetwork>());
        else
            sdk.UseNetwork(std::make_unique<kits::ScriptedNetwork>());
        return Outcome::Ok();
    }
    if (a[1] == "stray") {
        // A reward notification that no open show sent (a late or repeated one): any network.
        sdk.DeliverReward(AdFormat::Rewarded);
        return Outcome::Ok();
    }
    auto* net = sdk.networkAs<kits::ScriptedNetwork>();
    if (!net) return Outcome::Error("the ad network is not the scriptable one");
    if (a[0] == "sdk") {
        // "silent" only clears the flag; "init" also has the SDK report its start again.
        net->reportsInitialised = a[1] == "init";
        if (net->reportsInitialised) sdk.ReportStartAgain();
        return Outcome::Ok();
    }
    AdFormat f;
    // The result can be ignored because AdsForm has already accepted the word as a format.
    Format(a[0], f);
    if (a[1] == "load") {
        kits::ScriptedNetwork::LoadAnswer answer;
        answer.ok = a[2] == "ok";
        // Index of the optional "after", moved on by one when a code is read. For "interstitial
        // load fail 3 after 2" the code is a[3], `at` becomes 4 and the frames are a[5].
        size_t at = 3;
        if (!answer.ok) answer.code = IntOf(a[at++]);
        if (a.size() > at) answer.afterFrames = IntOf(a[at + 1]);
        // Given to the network before the banner load below, so that load can already meet it.
        net->NextLoad(f, answer);
        // A banner refreshes by itself: an answer for it starts the next refresh at once.
        const kits::AdSlot& slot = sdk.Slot(f);
        // Not started for a banner that does not exist yet or is loading, nor before the SDK is
        // initialised.
        if (f == AdFormat::Banner && slot.created && !slot.loading && sdk.IsInitialized())
            sdk.LoadBanner(slot.unit);
        return Outcome::Ok();
    }
    if (a[1] == "show") {
        // On "ok" there is no fourth word to read, so the code is 0.
        net->NextShow(f, {a[2] == "ok", a[2] == "ok" ? 0 : IntOf(a[3])});
        return Outcome::Ok();
    }
    using T = kits::ScriptedNetwork::RewardTiming;
    // AdsForm lets only four words through, so the last branch is "never".
    const T timing = a[2] == "before"  ? T::Before
                     : a[2] == "after" ? T::After
                     : a[2] == "twice" ? T::Twice
                                       : T::Never;
    net->SetReward(f, timing);
    (void)r;
    return Outcome::Ok();
}

// Looks at the ads displayed since the last `expect ad` and then marks them as used, whether or
// not the expectation holds. With the cursor at 2 and four entries in the log, it examines entries
// 2 and 3 and leaves the cursor at 4.
Outcome ExpectAd(Runner& r, const Command& c) {
    auto& sdk = kits::AdSdk::Instance();
    auto& state = r.rt().State<RunnerAdsState>();
    const auto& log = sdk.displayedLog();
    std::string seen;
    for (size_t i = state.seen; i < log.size(); ++i)
        seen += (seen.empty() ? "" : ", ") + std::string(kits::ToString(log[i]));
    // The old cursor is kept for the searches below, as the stored one moves to the end here.
    const size_t from = state.seen;
    state.seen = log.size();
    if (c.args[0] == "none") {
        // No new entry is not enough: an ad that an earlier expectation used up may still be on
        // screen.
        if (from == log.size() && !sdk.AnyFullScreenOnScreen()) return Outcome::Ok();
        return Outcome::Failed("no ad shown", seen.empty() ? "an ad on screen" : seen);
    }
    AdFormat f;
    Format(c.args[1], f);
    for (size_t i = from; i < log.size(); ++i)
        if (log[i] == f) return Outcome::Ok();
    // An ad of this format still on screen counts although its log entry is used up, so two
    // expectations in a row can both meet it.
    if (sdk.Slot(f).onScreen) return Outcome::Ok();
    return Outcome::Failed("an ad shown: " + c.args[1], seen.empty() ? "no ad shown" : seen);
}

Outcome ExpectBanner(Runner&, const Command& c) {
    const bool shown = kits::AdSdk::Instance().BannerOnScreen();
    // Any word but "shown" means hidden here; ShownHidden is the check that allows only the two.
    if (shown == (c.args[0] == "shown")) return Outcome::Ok();
    return Outcome::Failed("banner " + c.args[0], shown ? "banner shown" : "banner hidden");
}

}  // namespace app::commands
