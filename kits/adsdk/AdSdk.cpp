/*
 * Keeps one slot of state per ad format and stands between the app's requests and the network that
 * answers them. Load and Show check and update the slot, then call the network; its answers come
 * back through the Deliver operations, which note them for a recording, change the slot where
 * needed and raise the format's event. UpdateCover turns the slots into a suspended game and a
 * banner band. Tick drives this once a frame: it handles a pending start, then either replays
 * recorded answers or lets the network and the debugger run. Loads and full-screen shows before
 * the start do nothing.
 */
#include "kits/adsdk/AdSdk.h"

#include "engine/ReplayRecorder.h"
#include "engine/Runtime.h"
#include "kits/adsdk/AdSdkUi.h"
#include "kits/adsdk/HouseNetwork.h"
#include "kits/adsdk/ScriptedNetwork.h"

namespace kits {

namespace {

constexpr std::array<std::string_view, kAdFormatCount> kFormatNames{"interstitial", "rewarded",
                                                                    "banner", "appopen"};

// Drives the SDK once a frame. It lives on a persistent object of its own so scene changes do
// not stop the notifications.
class AdSdkTicker : public engine::Component {
public:
    void Update() override { AdSdk::Instance().Tick(); }
};

}  // namespace

std::string_view ToString(AdFormat format) {
    // The range check keeps a value cast from an outside number from indexing past the name table.
    const int i = static_cast<int>(format);
    return i >= 0 && i < kAdFormatCount ? kFormatNames[i] : "unknown";
}

// The match is exact and case-sensitive; on failure out keeps its old value.
bool ParseAdFormat(std::string_view name, AdFormat& out) {
    for (int i = 0; i < kAdFormatCount; ++i)
        if (kFormatNames[i] == name) {
            out = static_cast<AdFormat>(i);
            return true;
        }
    return false;
}

AdSdk& AdSdk::Instance() {
    return engine::RT().State<AdSdk>();
}

namespace {
// A choice of the app, made once before any runtime; not game state.
bool gHouseByDefault = false;
}  // namespace

void AdSdk::UseHouseNetworkByDefault(bool house) {
    gHouseByDefault = house;
}

AdSdk::AdSdk() {
    // Read only here, so changing the default later does not affect an SDK that already exists.
    if (gHouseByDefault)
        network_ = std::make_unique<HouseNetwork>();
    else
        network_ = std::make_unique<ScriptedNetwork>();
    // A mission may start with an ad already loaded, or one on screen: its replay starts there.
    engine::RT().State<engine::ReplayServices>().Register(
        std::string(kReplayKind), {[this] { return SaveForReplay(); },
                                   [this](const std::string& s) { RestoreForReplay(s); }});
}

// The first line is the start flag, then comes one line per slot in format order: a character
// holding six flags, then the unit. A banner that is ready, created and visible gives 2 + 16 + 32
// = 50, and '0' + 50 is 'b' in ASCII. Units must not contain a line break. The counters, banner
// position and background are not saved.
std::string AdSdk::SaveForReplay() const {
    std::string out = initialised_ ? "1" : "0";
    for (const auto& s : slots_) {
        out += '\n';
        out +=
            static_cast<char>('0' + (s.loading ? 1 : 0) + (s.ready ? 2 : 0) + (s.onScreen ? 4 : 0) +
                              (s.open ? 8 : 0) + (s.created ? 16 : 0) + (s.visible ? 32 : 0));
        out += s.unit;
    }
    return out;
}

void AdSdk::RestoreForReplay(const std::string& state) {
    size_t at = 0;
    auto line = [&] {
        // At the last line find returns npos, which min cuts to the size; at then becomes size +
        // 1, the sign that the text is used up.
        const size_t end = std::min(state.find('\n', at), state.size());
        std::string l = state.substr(at, end - at);
        at = end + 1;
        return l;
    };
    initialised_ = line() == "1";
    // Only ever raised here. With a restored start it makes a later InitializeSdk return without
    // queuing a second start notification.
    initRequested_ = initRequested_ || initialised_;
    for (auto& s : slots_) {
        // Text with too few lines leaves the remaining slots as they are; without this stop,
        // substr would throw on a position past the end.
        if (at > state.size()) break;
        const std::string l = line();
        if (l.empty()) continue;
        // Undoes the packing in SaveForReplay: 'b' gives 50 again, that is ready, created and
        // visible. The mask keeps just the six known flags.
        const int bits = (l[0] - '0') & 63;
        s.loading = bits & 1;
        s.ready = bits & 2;
        s.onScreen = bits & 4;
        s.open = bits & 8;
        s.created = bits & 16;
        s.visible = bits & 32;
        s.unit = l.substr(1);
    }
    UpdateCover();
}

AdSdk::~AdSdk() = default;

void AdSdk::UseNetwork(std::unique_ptr<AdNetwork> network) {
    // Ignoring null keeps network_ always set, so the other methods call it without a check.
    if (!network) return;
    // The old network is told while it still exists and the slots still hold its state.
    network_->Detach(*this);
    network_ = std::move(network);
    for (auto& s : slots_) {
        // The unit and the banner's creation are the app's own settings and survive the swap.
        // Visibility does not, so the app has to call ShowBanner again.
        const std::string unit = s.unit;
        const bool created = s.created;
        s = AdSlot{};
        s.unit = unit;
        s.created = created;
    }
    UpdateCover();
}

void AdSdk::UpdateCover() {
    auto& rt = engine::RT();
    const bool open = AnyFullScreenOpen();
    // Both outputs are compared with the runtime's current values first, so calling this after a
    // change that alters nothing has no effect and onChanged fires only when the band's height
    // really changes.
    if (open != rt.gameSuspended()) rt.SetGameSuspended(open);
    auto& bands = rt.State<engine::ScreenBands>();
    const float top = BannerOnScreen() ? network_->BannerBand() : 0;
    if (top == bands.top) return;
    bands.top = top;
    if (bands.onChanged) bands.onChanged();
}

void AdSdk::EnsureTicker() {
    // tickerMade_ is tested first, so an object of that name made elsewhere before the first call
    // is not taken for the ticker.
    auto& rt = engine::RT();
    // A fresh object after a teardown that took it (tests destroy everything between cases).
    if (tickerMade_ && rt.FindAny("AdSdk") != nullptr) return;
    auto* o = rt.CreateObject("AdSdk");
    o->AddComponent<AdSdkTicker>();
    rt.DontDestroyOnLoad(o);
    tickerMade_ = true;
}

void AdSdk::InitializeSdk() {
    // Comes before the early return so that a repeated call can still restore a lost ticker.
    EnsureTicker();
    if (initRequested_) return;
    initRequested_ = true;
    initPending_ = true;
}

void AdSdk::ReportStartAgain() {
    // Does nothing before a start was asked for or once it was reported. The next tick asks
    // ReportsInitialised again, so the network must answer true by then.
    if (initRequested_ && !initialised_) initPending_ = true;
}

void AdSdk::Load(AdFormat format, const std::string& unit) {
    auto& s = slots_[Index(format)];
    // Stored even if the request is then dropped. A slot holds one unit, so answers are reported
    // under the last one asked for.
    s.unit = unit;
    // A real SDK ignores requests before its start; so does this one.
    if (!initialised_) {
        engine::LogDebug("AdSdk: " + std::string(ToString(format)) + " load before start ignored");
        return;
    }
    // One request at a time: further ones are dropped until DeliverLoaded or DeliverLoadFailed
    // clears the flag.
    if (s.loading) return;
    s.loading = true;
    // A watched replay asks for no ad: the SDK keeps its books as the recorded run's did, and
    // the answers are the recorded ones.
    if (engine::RT().app().watchingReplay) return;
    ++s.loadRequests;
    network_->Load(*this, format);
}

bool AdSdk::IsReady(AdFormat format, const std::string& unit) const {
    const auto& s = slots_[Index(format)];
    // An ad loaded while another of its format is still displayed has to wait until that one is
    // hidden.
    return initialised_ && s.ready && !s.onScreen && s.unit == unit;
}

void AdSdk::Show(AdFormat format, const std::string& unit) {
    if (!IsReady(format, unit)) {
        engine::LogDebug("AdSdk: no " + std::string(ToString(format)) + " ready to show");
        return;
    }
    auto& s = slots_[Index(format)];
    // The ad is used up, and the slot is marked open, before the network is called: a network may
    // answer inside Show, and flags set afterwards would overwrite its answer.
    s.ready = false;
    // In a watched replay the game is covered as the recorded run was, and nothing is shown.
    if (format != AdFormat::Banner) {
        s.open = true;
        UpdateCover();
    }
    if (engine::RT().app().watchingReplay) return;
    ++s.shows;
    network_->Show(*this, format);
}

void AdSdk::CreateBanner(const std::string& unit, BannerPosition position) {
    if (engine::RT().app().watchingReplay) return;  // a watched replay asks for no ad
    EnsureTicker();
    // Creating does not load or show anything; the banner also needs LoadBanner and ShowBanner.
    auto& s = slots_[Index(AdFormat::Banner)];
    s.unit = unit;
    s.created = true;
    s.position = position;
}

void AdSdk::SetBannerBackgroundColor(const std::string& unit, engine::Color color) {
    auto& s = slots_[Index(AdFormat::Banner)];
    // A colour for a unit other than the slot's is dropped, so the unit must be set first.
    if (s.unit == unit) s.background = color;
}

void AdSdk::ShowBanner(const std::string& unit) {
    auto& s = slots_[Index(AdFormat::Banner)];
    if (!s.created || s.unit != unit) return;
    // Remembers the wish even if nothing is loaded yet; DeliverLoaded then brings up the band.
    s.visible = true;
    network_->BannerVisibilityChanged(*this);
    UpdateCover();
}

void AdSdk::HideBanner(const std::string& unit) {
    auto& s = slots_[Index(AdFormat::Banner)];
    if (!s.created || s.unit != unit) return;
    s.visible = false;
    network_->BannerVisibilityChanged(*this);
    UpdateCover();
}

bool AdSdk::BannerOnScreen() const {
    const auto& s = slots_[Index(AdFormat::Banner)];
    // HideBanner leaves ready set, so a loaded banner can be shown again without a new load.
    return s.created && s.visible && s.ready;
}

bool AdSdk::AnyFullScreenOpen() const {
    // The banner is left out because it does not suspend the game. An ad counts as open from Show
    // on, but as on screen only from DeliverDisplayed on.
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
        if (slots_[Index(f)].open) return true;
    return false;
}

bool AdSdk::AnyFullScreenOnScreen() const {
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
        if (slots_[Index(f)].onScreen) return true;
    return false;
}

AdInfo AdSdk::InfoOf(AdFormat format, double revenue) const {
    return AdInfo{slots_[Index(format)].unit, network_->Name(), revenue};
}

// ---- Answers of the network

void AdSdk::DeliverLoaded(AdFormat format) {
    // Noted before the listeners run, so notifications raised inside a handler are recorded after
    // this one. The slot is also updated before the event, so a handler may ask for the next ad at
    // once and its new state is not overwritten.
    NoteForReplay(kLoaded, format);
    auto& s = slots_[Index(format)];
    s.loading = false;
    s.ready = true;
    if (format == AdFormat::Banner) UpdateCover();
    Events(format).OnAdLoadedEvent.Invoke(s.unit, InfoOf(format));
}

void AdSdk::DeliverLoadFailed(AdFormat format, int code) {
    NoteForReplay(kLoadFailed, format, code);
    auto& s = slots_[Index(format)];
    s.loading = false;
    // A failed banner load keeps the banner that was loaded before; for the other formats nothing
    // is left to show.
    if (format != AdFormat::Banner) s.ready = false;
    Events(format).OnAdLoadFailedEvent.Invoke(s.unit, ErrorInfo{code, "load failed"});
}

void AdSdk::DeliverDisplayed(AdFormat format) {
    NoteForReplay(kDisplayed, format);
    auto& s = slots_[Index(format)];
    s.onScreen = true;
    displayed_.push_back(format);
    Events(format).OnAdDisplayedEvent.Invoke(s.unit, InfoOf(format));
}

void AdSdk::DeliverDisplayFailed(AdFormat format, int code) {
    NoteForReplay(kDisplayFailed, format, code);
    auto& s = slots_[Index(format)];
    s.onScreen = false;
    // Ends the show that Show opened, so the game resumes before the listeners hear of the
    // failure.
    s.open = false;
    UpdateCover();
    Events(format).OnAdDisplayFailedEvent.Invoke(s.unit, ErrorInfo{code, "display failed"},
                                                 InfoOf(format));
}

void AdSdk::DeliverClicked(AdFormat format) {
    NoteForReplay(kClicked, format);
    Events(format).OnAdClickedEvent.Invoke(slots_[Index(format)].unit, InfoOf(format));
}

void AdSdk::DeliverRevenuePaid(AdFormat format, double revenue) {
    NoteForReplay(kRevenue, format, revenue);
    Events(format).OnAdRevenuePaidEvent.Invoke(slots_[Index(format)].unit, InfoOf(format, revenue));
}

void AdSdk::DeliverHidden(AdFormat format) {
    auto& s = slots_[Index(format)];
    // One hidden notification per show; an ad closed before its display was reported still ends.
    if (!s.onScreen && !s.open) return;
    NoteForReplay(kHidden, format);
    s.onScreen = false;
    s.open = false;
    UpdateCover();
    Events(format).OnAdHiddenEvent.Invoke(s.unit, InfoOf(format));
}

void AdSdk::DeliverReward(AdFormat format) {
    // Leaves the slot alone: the ad stays open until DeliverHidden. The reward is the default one,
    // 1 of "coins".
    NoteForReplay(kReward, format);
    Events(format).OnAdReceivedRewardEvent.Invoke(slots_[Index(format)].unit, Reward{},
                                                  InfoOf(format));
}

void AdSdk::NoteForReplay(Note note, AdFormat format, double value) {
    if (engine::ReplayRecorder* r = engine::RT().replayRecorder())
        r->NoteOutside({.kind = engine::ReplayKind::Named,
                        .number = note,
                        .a = static_cast<float>(value),
                        .b = static_cast<float>(Index(format)),
                        .text = std::string(kReplayKind)});
}

void AdSdk::Replay(const engine::ReplayEvent& e) {
    // The format test is written as a negated range so that NaN, which fails both comparisons, is
    // rejected too.
    if (!(e.b >= 0 && e.b < kAdFormatCount) || e.number < kLoaded || e.number > kReward) {
        engine::LogWarning("AdSdk: the replay holds a notification it does not know");
        return;
    }
    const auto format = static_cast<AdFormat>(static_cast<int>(e.b));
    // Converting a float that does not fit an int is undefined, so NaN and values beyond a
    // thousand million become code 0.
    const int code = e.a >= -1e9f && e.a <= 1e9f ? static_cast<int>(e.a) : 0;
    switch (static_cast<Note>(e.number)) {
        case kLoaded:
            MutableSlot(format).loading = true;
            DeliverLoaded(format);
            break;
        case kLoadFailed:
            DeliverLoadFailed(format, code);
            break;
        case kDisplayed:
            DeliverDisplayed(format);
            break;
        case kDisplayFailed:
            DeliverDisplayFailed(format, code);
            break;
        case kClicked:
            DeliverClicked(format);
            break;
        case kRevenue:
            DeliverRevenuePaid(format, e.a);
            break;
        case kHidden:
            DeliverHidden(format);
            break;
        case kReward:
            DeliverReward(format);
            break;
    }
}

void AdSdk::Tick() {
    if (initPending_) {
        // Cleared before the event so the start is handled once. initialised_ is set before it
        // too, so a listener can already load ads.
        initPending_ = false;
        if (network_->ReportsInitialised()) {
            initialised_ = true;
            OnSdkInitializedEvent.Invoke();
        } else {
            engine::LogDebug("AdSdk: the network keeps silent, the start is never reported");
        }
    }
    // A watched replay shows no ads: the ad service tells the game what it told the recorded
    // run, at the same point of the same frame.
    if (engine::ReplayPlayer* player = engine::RT().replayPlayer()) {
        while (const engine::ReplayEvent* e = player->NextInFrame(kReplayKind)) Replay(*e);
        // Skips the network, whose own answers would mix with the recorded ones.
        return;
    }
    network_->Tick(*this);
    if (debuggerOpen_) RefreshDebugger();
}

// ---- Mediation debugger

std::vector<std::string> AdSdk::DebuggerLines() const {
    std::vector<std::string> lines;
    lines.push_back("SDK " + std::string(initialised_ ? "started" : "not started") + " | network " +
                    network_->Name());
    for (int i = 0; i < kAdFormatCount; ++i) {
        const auto& s = slots_[i];
        // The first state that applies wins, so an ad that is ready while another loads reads
        // "ready". A visible, loaded banner with unit u and one request gives "banner [u]: ready,
        // shown | loads 1 | shows 0".
        std::string state = s.onScreen  ? "showing"
                            : s.ready   ? "ready"
                            : s.loading ? "loading"
                                        : "idle";
        if (static_cast<AdFormat>(i) == AdFormat::Banner)
            state += s.created ? (s.visible ? ", shown" : ", hidden") : ", not created";
        lines.push_back(std::string(kFormatNames[i]) + " [" + (s.unit.empty() ? "-" : s.unit) +
                        "]: " + state + " | loads " + std::to_string(s.loadRequests) + " | shows " +
                        std::to_string(s.shows));
    }
    return lines;
}

void AdSdk::ShowMediationDebugger() {
    EnsureTicker();
    debuggerOpen_ = true;
    // Logged once on opening; afterwards Tick only redraws the screen.
    for (const auto& line : DebuggerLines()) engine::LogDebug("Mediation debugger: " + line);
    RefreshDebugger();
}

void AdSdk::CloseMediationDebugger() {
    // With the flag down, Tick no longer draws the screen again.
    debuggerOpen_ = false;
    adsdk_ui::RemoveDebugger();
}

void AdSdk::RefreshDebugger() {
    // The close callback looks the SDK up when it runs instead of holding a pointer to this one.
    adsdk_ui::ShowDebugger(DebuggerLines(), [] { AdSdk::Instance().CloseMediationDebugger(); });
}

}  // namespace kits
