#pragma once
// Stand-in for the AppLovin MAX SDK: the operations the ad handler calls and the notifications it
// listens to, per ad format. Which ads exist is the business of the network behind it (AdNetwork):
// a scriptable one for tests and the headless runner, the house network for the shipped app.
// Notifications are raised from the SDK's own per-frame tick, on the main thread, never from
// inside the call that caused them (a real SDK answers later too).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/ReplayFile.h"
#include "engine/Math.h"

namespace kits {

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2, AppOpen = 3 };
inline constexpr int kAdFormatCount = 4;

// "interstitial", "rewarded", "banner", "appopen".
std::string_view ToString(AdFormat format);
bool ParseAdFormat(std::string_view name, AdFormat& out);

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    double Revenue = 0;
};

struct ErrorInfo {
    int Code = 0;
    std::string Message;
};

struct Reward {
    std::string Label = "coins";
    int Amount = 1;
};

// The notifications of one format. Each carries the ad unit id.
struct AdEvents {
    engine::Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    engine::Event<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
    engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    // Rewarded format only.
    engine::Event<const std::string&, const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
};

enum class BannerPosition { TopCenter, BottomCenter };

// What one format looks like to the SDK right now; also what the mediation debugger lists.
struct AdSlot {
    std::string unit;
    bool loading = false;
    bool ready = false;     // loaded and not shown yet
    bool onScreen = false;  // displayed and not hidden yet
    bool open = false;      // asked to show, and neither hidden nor failed yet
    int loadRequests = 0;
    int shows = 0;
    // Banner only.
    bool created = false;
    bool visible = false;  // show asked last (not hide)
    BannerPosition position = BannerPosition::TopCenter;
    engine::Color background = engine::Color::Black();
};

class AdSdk;

// The ads behind the SDK. A network answers requests by calling the SDK's Deliver* operations,
// at once or later from its Tick.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual std::string Name() const = 0;
    // Whether the SDK's start is ever reported; a network may keep silent.
    virtual bool ReportsInitialised() const { return true; }
    virtual void Load(AdSdk& sdk, AdFormat format) = 0;
    virtual void Show(AdSdk& sdk, AdFormat format) = 0;
    // The height of the band the network's banner covers at the top of the layout screen, while
    // it is on screen; 0 for a network that draws none.
    virtual float BannerBand() const { return 0; }
    // The banner was shown or hidden by the app.
    virtual void BannerVisibilityChanged(AdSdk&) {}
    virtual void Tick(AdSdk&) {}
    // The SDK drops a network: whatever it put on screen goes.
    virtual void Detach(AdSdk&) {}
};

class AdSdk {
public:
    // The SDK of the current runtime, made on first use with the process's default network.
    static AdSdk& Instance();
    // The network a new SDK starts with: the scriptable one unless the app asks for the house
    // network (the windowed game does, before its runtime exists).
    static void UseHouseNetworkByDefault(bool house);
    AdSdk();
    ~AdSdk();

    // The network behind the SDK; replacing it clears every format's state.
    void UseNetwork(std::unique_ptr<AdNetwork> network);
    AdNetwork& network() { return *network_; }
    template <class T>
    T* networkAs() {
        return dynamic_cast<T*>(network_.get());
    }

    // ---- Operations
    void SetSdkKey(const std::string& key) { sdkKey_ = key; }
    const std::string& sdkKey() const { return sdkKey_; }
    // The "initialised" notification follows in a later tick, unless the network keeps silent.
    void InitializeSdk();
    // A start that a silent network swallowed is reported after all (at the next tick).
    void ReportStartAgain();
    bool IsInitialized() const { return initialised_; }
    engine::Event<> OnSdkInitializedEvent;

    void LoadInterstitial(const std::string& unit) { Load(AdFormat::Interstitial, unit); }
    bool IsInterstitialReady(const std::string& unit) const {
        return IsReady(AdFormat::Interstitial, unit);
    }
    void ShowInterstitial(const std::string& unit) { Show(AdFormat::Interstitial, unit); }
    void LoadRewardedAd(const std::string& unit) { Load(AdFormat::Rewarded, unit); }
    bool IsRewardedAdReady(const std::string& unit) const {
        return IsReady(AdFormat::Rewarded, unit);
    }
    void ShowRewardedAd(const std::string& unit) { Show(AdFormat::Rewarded, unit); }
    void LoadAppOpenAd(const std::string& unit) { Load(AdFormat::AppOpen, unit); }
    bool IsAppOpenAdReady(const std::string& unit) const {
        return IsReady(AdFormat::AppOpen, unit);
    }
    void ShowAppOpenAd(const std::string& unit) { Show(AdFormat::AppOpen, unit); }

    void CreateBanner(const std::string& unit, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& unit, engine::Color color);
    void LoadBanner(const std::string& unit) { Load(AdFormat::Banner, unit); }
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    // The banner is on screen: shown by the app and loaded.
    bool BannerOnScreen() const;

    // Opens the debugger screen that lists the state of every format.
    void ShowMediationDebugger();
    bool mediationDebuggerOpen() const { return debuggerOpen_; }
    void CloseMediationDebugger();
    // One line per format, as the debugger shows them.
    std::vector<std::string> DebuggerLines() const;

    AdEvents& Events(AdFormat format) { return events_[Index(format)]; }
    const AdSlot& Slot(AdFormat format) const { return slots_[Index(format)]; }

    // ---- For networks: answers, raised as notifications.
    void DeliverLoaded(AdFormat format);
    void DeliverLoadFailed(AdFormat format, int code);
    void DeliverDisplayed(AdFormat format);
    void DeliverDisplayFailed(AdFormat format, int code);
    void DeliverClicked(AdFormat format);
    void DeliverRevenuePaid(AdFormat format, double revenue);
    void DeliverHidden(AdFormat format);
    void DeliverReward(AdFormat format);
    AdSlot& MutableSlot(AdFormat format) { return slots_[Index(format)]; }

    // Once a frame (the SDK's own scene object calls it).
    void Tick();
    // The slots and the start, as text, for a replay to start from.
    std::string SaveForReplay() const;
    void RestoreForReplay(const std::string& state);
    // A notification a recorded run received, given again in its replay ("ad" events).
    void Replay(const engine::ReplayEvent& event);
    static constexpr std::string_view kReplayKind = "ad";

    // Full-screen ads displayed so far, in order; the runner reads what is new since it last
    // looked.
    const std::vector<AdFormat>& displayedLog() const { return displayed_; }
    // A full-screen ad is on screen now.
    bool AnyFullScreenOnScreen() const;
    // A full-screen ad was asked to show and has not ended yet (displayed or about to be). The
    // game under it is suspended for that long.
    bool AnyFullScreenOpen() const;

private:
    static int Index(AdFormat f) { return static_cast<int>(f); }
    void Load(AdFormat format, const std::string& unit);
    bool IsReady(AdFormat format, const std::string& unit) const;
    void Show(AdFormat format, const std::string& unit);
    AdInfo InfoOf(AdFormat format, double revenue = 0) const;
    void EnsureTicker();
    enum Note : int32_t {
        kLoaded,
        kLoadFailed,
        kDisplayed,
        kDisplayFailed,
        kClicked,
        kRevenue,
        kHidden,
        kReward
    };
    // A notification is what reached the game from the ad service: a recording keeps it.
    void NoteForReplay(Note note, AdFormat format, double value = 0);
    // Tells the runtime what the ads now cover: the game suspended under a full-screen ad, the
    // banner's band kept clear of the game's UI.
    void UpdateCover();
    void RefreshDebugger();

    std::unique_ptr<AdNetwork> network_;
    std::array<AdSlot, kAdFormatCount> slots_{};
    std::array<AdEvents, kAdFormatCount> events_{};
    std::vector<AdFormat> displayed_;
    std::string sdkKey_;
    bool initRequested_ = false;
    bool initPending_ = false;
    bool initialised_ = false;
    bool debuggerOpen_ = false;
    bool tickerMade_ = false;
};

}  // namespace kits
