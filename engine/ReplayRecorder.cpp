/*
 * Records a run as starting state plus input, and plays such a recording back. On the recording
 * side Begin captures the state, FrameStart turns the input gathered since the last frame into a
 * ReplayFrame, and NoteOutside keeps what services report in mid-frame. On the playback side Begin
 * restores that state and loads the scene, then each StepFrame applies one frame's events and
 * steps the Runtime by the recorded time. Only causes from outside are kept: what the game does in
 * response is left out, because playback brings it about again.
 */
#include "engine/ReplayRecorder.h"

#include <bit>
#include <cmath>

#include "engine/Runtime.h"

namespace engine {

// The same arithmetic as FromMicros in ReplayFile.cpp, so that a step made here passes the bit
// test in Micros and is stored as a short difference.
float FrameTimeFromMicros(int64_t micros) {
    return static_cast<float>(static_cast<double>(micros) / 1e6);
}

// Seeds the random source itself, so the run draws from the seed that ReplayPlayer::Begin sets
// again. The copies of screen, focus and pointer state are the baseline FrameStart compares with;
// without them the first frame would record changes that never happened.
void ReplayRecorder::Begin(std::string scene, uint32_t seed, int fps) {
    rt_.random().Seed(seed);
    replay_ = Replay{};
    replay_.gameVersion = rt_.app().version;
    replay_.scene = std::move(scene);
    replay_.seed = seed;
    replay_.fps = fps;
    replay_.startedAt = rt_.Now().ToIso8601();
    replay_.time = rt_.time();
    replay_.fixedAccumulator = rt_.fixedAccumulator();
    replay_.screenWidth = width_ = rt_.screen().width;
    replay_.screenHeight = height_ = rt_.screen().height;
    replay_.screenDpi = dpi_ = rt_.screen().dpi;
    replay_.focused = focused_ = rt_.app().isFocused;
    replay_.input = rt_.input().TakeSnapshot();
    pointerOverUI_ = replay_.input.pointerOverUI;
    replay_.prefs = rt_.prefs().All();
    for (const auto& [name, service] : rt_.State<ReplayServices>().byName)
        if (service.save) replay_.services.emplace_back(name, service.save());
    pending_.clear();
    tainted_.clear();
    quiet_ = 0;
    recording_ = true;
}

// Keeps the first reason only, and Stop leaves it in place, so it can still be read after the
// recording has ended.
void ReplayRecorder::Taint(std::string why) {
    if (recording_ && tainted_.empty()) tainted_ = std::move(why);
}

// Quiet frames still held as a count are dropped here; to keep them, FlushQuiet has to run first.
void ReplayRecorder::Stop() {
    recording_ = false;
    quiet_ = 0;
    pending_.clear();
}

// Input made inside a frame, or by a control that another control set off, is the game's own
// doing. Playback repeats it by itself, so recording it would apply it twice.
bool ReplayRecorder::Wants() const {
    return recording_ && depth_ == 0 && !rt_.inFrame();
}

void ReplayRecorder::Add(ReplayEvent event) {
    pending_.push_back(std::move(event));
}

void ReplayRecorder::NoteOutside(ReplayEvent event) {
    if (!recording_) return;
    // The current frame may exist only in the quiet count, so both are added: with 10 stored
    // frames and 5 quiet ones, this is frame 14. Outside a frame the event joins the next frame's
    // input instead.
    if (rt_.inFrame() && !replay_.frames.empty())
        replay_.inFrame.emplace_back(replay_.frames.size() + quiet_ - 1, std::move(event));
    else
        pending_.push_back(std::move(event));
}

void ReplayRecorder::FrameStart(float dt) {
    if (!recording_) return;
    // State the front end sets as fields rather than through a call.
    if (rt_.input().pointerOverUI != pointerOverUI_) {
        pointerOverUI_ = rt_.input().pointerOverUI;
        Add({.kind = ReplayKind::PointerOverUI, .number = pointerOverUI_ ? 1 : 0});
    }
    if (rt_.app().isFocused != focused_) {
        focused_ = rt_.app().isFocused;
        Add({.kind = ReplayKind::Focus, .number = focused_ ? 1 : 0});
    }
    const Screen& s = rt_.screen();
    if (s.width != width_ || s.height != height_ ||
        std::bit_cast<uint32_t>(s.dpi) != std::bit_cast<uint32_t>(dpi_)) {
        width_ = s.width;
        height_ = s.height;
        dpi_ = s.dpi;
        Add({.kind = ReplayKind::Screen,
             .number = width_,
             .a = static_cast<float>(height_),
             .b = dpi_});
    }
    // While quiet_ is above zero, the last stored frame has no events and the same step as the
    // counted ones, compared bit for bit. FlushQuiet relies on this to rebuild them from that
    // frame alone.
    if (pending_.empty() && !replay_.frames.empty() &&
        std::bit_cast<uint32_t>(replay_.frames.back().dt) == std::bit_cast<uint32_t>(dt) &&
        replay_.frames.back().events.empty()) {
        ++quiet_;
        return;
    }
    // The counted frames came first, so they must be stored before this one or the order of the
    // run would change.
    FlushQuiet();
    replay_.frames.push_back({dt, std::move(pending_)});
    pending_.clear();
}

void ReplayRecorder::FlushQuiet() {
    if (quiet_ == 0) return;
    const ReplayFrame last{replay_.frames.back().dt, {}};
    replay_.frames.insert(replay_.frames.end(), quiet_, last);
    quiet_ = 0;
}

// Raises the depth for as long as it lives, so Wants says no to whatever happens inside. A null
// recorder is allowed and does nothing.
ReplayRecorder::Nested::Nested(ReplayRecorder* r) : recorder(r) {
    if (recorder) ++recorder->depth_;
}
ReplayRecorder::Nested::~Nested() {
    if (recorder) --recorder->depth_;
}

namespace {
// Runs before nested_ raises the depth, so the outermost action is recorded and those it sets off
// are not. The event's number holds the action, so the control's own number travels in b, where
// Apply looks for it.
ReplayRecorder* NoteControl(Component& control, ReplayControl action, int number, float value,
                            std::string_view text) {
    ReplayRecorder* r = control.runtime().replayRecorder();
    if (r && r->Wants())
        r->Add({.kind = ReplayKind::Control,
                .number = static_cast<int32_t>(action),
                .a = value,
                .b = static_cast<float>(number),
                .text = std::string(text),
                .path = ObjectPath(control.gameObject())});
    return r;
}
}  // namespace

ReplayControlScope::ReplayControlScope(Component& control, ReplayControl action, int number,
                                       float value, std::string_view text)
    : nested_(NoteControl(control, action, number, value, text)) {}

// ---- Playback

void ReplayPlayer::RestorePrefs() {
    PreferenceStore& prefs = rt_.prefs();
    prefs.DeleteAll();
    for (const auto& [key, value] : replay_.prefs) {
        if (const int* i = std::get_if<int>(&value))
            prefs.SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value))
            prefs.SetFloat(key, *f);
        else
            prefs.SetString(key, std::get<std::string>(value));
    }
}

// Order matters here. A missing scene is refused before anything is changed, the seed is set after
// beforeScene so that its draws don't count, and the player is registered before the scene loads.
bool ReplayPlayer::Begin(const std::function<void()>& beforeScene) {
    if (!rt_.scenes().IsRegistered(replay_.scene)) {
        LogError("The replay's scene " + replay_.scene + " is not in this game");
        return false;
    }
    RestorePrefs();
    if (beforeScene) {
        beforeScene();
        // What the start-up wrote is not what the recorded run had.
        RestorePrefs();
    }
    auto& services = rt_.State<ReplayServices>().byName;
    for (const auto& [name, state] : replay_.services) {
        auto it = services.find(name);
        if (it != services.end() && it->second.restore)
            it->second.restore(state);
        else
            LogWarning("The replay starts from a " + name + " this game does not have");
    }
    rt_.RestoreClock(replay_.time, replay_.fixedAccumulator);
    // Needs RestoreClock first, since the date is tied to the restored unscaled time. A date that
    // cannot be parsed leaves the clock as it is.
    if (auto at = DateTime::ParseIso8601(replay_.startedAt))
        rt_.clock().Set(*at, rt_.time().unscaledTime);
    rt_.screen().width = replay_.screenWidth;
    rt_.screen().height = replay_.screenHeight;
    rt_.screen().dpi = replay_.screenDpi;
    rt_.app().isFocused = replay_.focused;
    rt_.input().Restore(replay_.input);
    rt_.random().Seed(replay_.seed);
    rt_.SetReplayPlayer(this);
    return rt_.scenes().LoadNow(replay_.scene);
}

// Applies one event. Everything but a control action is handled in the first switch and returns; a
// control action goes on below, where its object is looked up by path.
void ReplayPlayer::Apply(const ReplayEvent& e) {
    Input& in = rt_.input();
    switch (e.kind) {
        case ReplayKind::KeyDown:
            in.KeyDown(e.text);
            return;
        case ReplayKind::KeyUp:
            in.KeyUp(e.text);
            return;
        case ReplayKind::MouseDown:
            in.MouseButtonDown(e.number);
            return;
        case ReplayKind::MouseUp:
            in.MouseButtonUp(e.number);
            return;
        case ReplayKind::MouseMove:
            in.MoveMouse({e.a, e.b});
            return;
        case ReplayKind::Scroll:
            in.Scroll(e.a);
            return;
        case ReplayKind::Axis:
            in.SetAnalogAxis(e.text, e.a);
            return;
        case ReplayKind::PointerOverUI:
            in.pointerOverUI = e.number != 0;
            return;
        case ReplayKind::Focus:
            rt_.app().isFocused = e.number != 0;
            return;
        case ReplayKind::Pause:
            // A pause event carries the focus in a, set first so that code run by the pause sees
            // it.
            rt_.app().isFocused = e.a != 0;
            rt_.SetApplicationPause(e.number != 0);
            return;
        case ReplayKind::Screen:
            // The bounds keep the cast to int defined and turn away a NaN height; a density that
            // makes no sense falls back to 96.
            if (e.number > 0 && e.a >= 1 && e.a < 1e6f) {
                rt_.screen().width = e.number;
                rt_.screen().height = static_cast<int>(e.a);
                rt_.screen().dpi = std::isfinite(e.b) && e.b > 0 ? e.b : 96.0f;
            }
            return;
        case ReplayKind::GuiPress:
            rt_.gui().Press(e.text);
            return;
        case ReplayKind::GuiPressAt:
            rt_.gui().PressAt({e.a, e.b});
            return;
        case ReplayKind::Named:
            if (auto it = handlers_.find(e.text); it != handlers_.end())
                it->second(rt_, e.path);
            else if (auto ev = eventHandlers_.find(e.text); ev != eventHandlers_.end())
                ev->second(rt_, e);
            else
                LogWarning("The replay holds a " + e.text + " this game does not play back");
            return;
        case ReplayKind::Control:
            break;
    }
    GameObject* o = FindByObjectPath(rt_, e.path);
    Selectable* control = o ? o->GetComponent<Selectable>() : nullptr;
    if (!control) {
        LogWarning("The replay presses " + e.path + ", which is not a control here");
        return;
    }
    // A NaN or huge b becomes 0, because casting it to int would be undefined.
    const int number = e.b >= -1e6f && e.b <= 1e6f ? static_cast<int>(e.b) : 0;
    if (e.number < static_cast<int>(ReplayControl::PointerDown) ||
        e.number > static_cast<int>(ReplayControl::Type)) {
        LogWarning("The replay does something unknown to " + e.path);
        return;
    }
    switch (static_cast<ReplayControl>(e.number)) {
        case ReplayControl::PointerDown:
            control->PointerDown();
            break;
        case ReplayControl::PointerUp:
            control->PointerUp();
            break;
        case ReplayControl::Press:
            if (auto* b = dynamic_cast<Button*>(control)) b->Press();
            break;
        case ReplayControl::Click:
            if (auto* b = dynamic_cast<Button*>(control)) b->Click();
            break;
        case ReplayControl::TogglePress:
            if (auto* t = dynamic_cast<Toggle*>(control)) t->Press();
            break;
        case ReplayControl::ToggleSet:
            if (auto* t = dynamic_cast<Toggle*>(control)) t->set_isOn(number != 0);
            break;
        case ReplayControl::SliderSet:
            if (auto* s = dynamic_cast<Slider*>(control)) s->set_value(e.a);
            break;
        case ReplayControl::DropdownSet:
            if (auto* d = dynamic_cast<Dropdown*>(control)) d->set_value(number);
            break;
        case ReplayControl::Type:
            if (auto* f = dynamic_cast<InputField*>(control)) f->Type(e.text);
            break;
    }
}

ReplayPlayer::~ReplayPlayer() {
    // Another player may have been registered since; only our own registration is withdrawn.
    if (rt_.replayPlayer() == this) rt_.SetReplayPlayer(nullptr);
}

// Hands out the current frame's events in recorded order, each once. StepFrame has already moved
// next_ on, so frame 14 is playing when next_ is 15. Events of earlier frames that nobody asked
// for are skipped; one of another kind stays in place and gives null. The pointer leads into
// replay_.
const ReplayEvent* ReplayPlayer::NextInFrame(std::string_view kind) {
    const auto& list = replay_.inFrame;
    const uint64_t frame = next_ == 0 ? 0 : next_ - 1;
    while (inFrameNext_ < list.size() && list[inFrameNext_].first < frame) ++inFrameNext_;
    if (inFrameNext_ >= list.size() || list[inFrameNext_].first != frame ||
        list[inFrameNext_].second.text != kind)
        return nullptr;
    return &list[inFrameNext_++].second;
}

void ReplayPlayer::StepFrame() {
    if (done()) return;
    if (next_ >= replay_.frames.size()) {
        // The recording ended between frames, so the tail is applied without a Step after it.
        tailFed_ = true;
        for (const ReplayEvent& e : replay_.tail) Apply(e);
        return;
    }
    // next_ moves on before the events are applied, so NextInFrame finds this frame during both
    // Apply and Step.
    const ReplayFrame& f = replay_.frames[next_++];
    for (const ReplayEvent& e : f.events) Apply(e);
    rt_.Step(f.dt);
}

}  // namespace engine
