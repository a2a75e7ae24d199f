#include "app/RunnerCommands.h"
#include "app/RunnerNotifications.h"

#include <cerrno>
#include <cmath>
#include <cstdio>

#include "engine/SafeFile.h"
#include "engine/Text.h"
#include "kits/vehicle/OnScreenSteering.h"
#include "frontend/ScreenFit.h"

namespace app {
namespace commands {

Outcome NoMatch(const std::string& path) {
    return Outcome::Error("no object matches " + path);
}

Outcome NotAvailable(Runner&, const Command& c) {
    return Outcome::Error("'" + std::string(c.spec->name) + "' is not available in this build");
}

namespace {

using engine::text::TryParseDouble;
using engine::text::TryParseInt;

// ---- Checks made while parsing

bool IsFinite(const std::string& s, double& v) {
    // The finite test matters to the callers' range checks: every comparison with NaN is false, so
    // `v < 0` alone would let it through.
    return TryParseDouble(s, v) && std::isfinite(v);
}

std::string NonNegativeSeconds(const Args& a) {
    double v = 0;
    if (!IsFinite(a[0], v) || v < 0) return "'" + a[0] + "' is not a number of seconds";
    if (v > kMaxRunSeconds) return "'" + a[0] + "' is more than a day (86400 seconds)";
    return {};
}

std::string FrameCount(const Args& a) {
    int n = 0;
    if (!TryParseInt(a[0], n) || n < 0) return "'" + a[0] + "' is not a number of frames";
    return {};
}

std::string OnOff(const std::string& s) {
    return s == "on" || s == "off" ? std::string() : "'" + s + "' is neither on nor off";
}
std::string FirstOnOff(const Args& a) {
    return OnOff(a[0]);
}
std::string SecondOnOff(const Args& a) {
    return OnOff(a[1]);
}

std::string DiskState(const Args& a) {
    if (a[0] == "full" || a[0] == "read-only" || a[0] == "ok") return {};
    return "'" + a[0] + "' is not full, read-only or ok";
}

// Applies the same limits to each argument: 1 to 16384 pass, 0 and 16385 do not.
std::string WindowSize(const Args& a) {
    for (const std::string& s : a) {
        int v = 0;
        if (!TryParseInt(s, v) || v <= 0 || v > 16384) return "'" + s + "' is not a window size";
    }
    return {};
}

// The arguments are type, key and value. The key is not checked, and a string value may be any
// text.
std::string PrefSetForm(const Args& a) {
    const std::string& type = a[0];
    const std::string& value = a[2];
    if (type == "int") {
        int v = 0;
        if (!TryParseInt(value, v)) return "'" + value + "' is not an int";
    } else if (type == "float") {
        double v = 0;
        if (!TryParseDouble(value, v)) return "'" + value + "' is not a float";
    } else if (type != "string") {
        return "'" + type + "' is not a preference type (int, float or string)";
    }
    return {};
}

// ClockSet dereferences the result of the same parse untested, so it depends on this check.
std::string IsoDate(const Args& a) {
    if (!engine::DateTime::ParseIso8601(a[0])) return "'" + a[0] + "' is not an ISO 8601 date";
    return {};
}

// A century either way covers every date test; past it the clock's seconds would overflow.
constexpr double kMaxClockHours = 100 * 366 * 24;

// Negative hours are allowed and move the clock back. The limit works out at 878400 hours either
// way, and that exact value still passes.
std::string Hours(const Args& a) {
    double v = 0;
    if (!IsFinite(a[0], v)) return "'" + a[0] + "' is not a number of hours";
    if (std::fabs(v) > kMaxClockHours)
        return "'" + a[0] + "' hours is more than the " +
               std::to_string(static_cast<int>(kMaxClockHours)) + " a clock advance may move";
    return {};
}

std::string SecondIsNumber(const Args& a) {
    double v = 0;
    if (!IsFinite(a[1], v)) return "'" + a[1] + "' is not a number";
    return {};
}

// The upper limit of 86400 seconds is one day; zero is accepted.
std::string SecondIsSeconds(const Args& a) {
    double v = 0;
    if (!IsFinite(a[1], v) || v < 0 || v > 86400)
        return "'" + a[1] + "' is not a number of seconds";
    return {};
}

// Both ends of the range are valid turns.
std::string SecondIsTurn(const Args& a) {
    double v = 0;
    if (!IsFinite(a[1], v) || v < -1 || v > 1) return "'" + a[1] + "' is not a turn from -1 to 1";
    return {};
}

// Only the lower bound can be tested while parsing; Select compares the index with the real option
// count once it has found the drop-down.
std::string SecondIsIndex(const Args& a) {
    int v = 0;
    if (!TryParseInt(a[1], v) || v < 0) return "'" + a[1] + "' is not an option index";
    return {};
}

// Shared by the check and the key handlers, so "Escape" and "escape" are accepted alike and reach
// the input as the same name.
std::string KeyName(const std::string& raw) {
    return engine::text::ToLower(raw);
}

std::string KnownKey(const Args& a) {
    std::string k = KeyName(a[0]);
    bool ok = k == "escape" || k == "space" || k == "left" || k == "right" || k == "up" ||
              k == "down" || k == "return" || k == "left shift" || k == "+" || k == "-";
    if (k.size() == 1 && ((k[0] >= 'a' && k[0] <= 'z') || (k[0] >= '0' && k[0] <= '9'))) ok = true;
    int f = 0;
    if (k.size() >= 2 && k[0] == 'f' && TryParseInt(k.substr(1), f) && f >= 1 && f <= 12) ok = true;
    return ok ? std::string() : "'" + a[0] + "' is not a key name";
}

// Any finite number passes, zero and negative ones included.
std::string Timescale(const Args& a) {
    double v = 0;
    if (!IsFinite(a[0], v)) return "'" + a[0] + "' is not a time scale";
    return {};
}

std::string AnalyticsStatus(const Args& a) {
    if (a[0] == "start" || a[0] == "complete" || a[0] == "fail") return {};
    return "'" + a[0] + "' is not an analytics status (start, complete or fail)";
}

// ---- Time and scenes

double Number(const std::string& s) {
    double v = 0;
    TryParseDouble(s, v);
    return v;
}
int Int(const std::string& s) {
    int v = 0;
    TryParseInt(s, v);
    return v;
}

Outcome Run(Runner& r, const Command& c) {
    r.RunSeconds(Number(c.args[0]));
    return Outcome::Ok();
}

Outcome Frames(Runner& r, const Command& c) {
    r.RunFrames(Int(c.args[0]));
    return Outcome::Ok();
}

Outcome Scene(Runner& r, const Command& c) {
    // Tested before loading, so a misspelt name ends as an error instead of a load request.
    if (!r.rt().scenes().IsRegistered(c.args[0]))
        return Outcome::Error("no scene named " + c.args[0]);
    r.rt().scenes().LoadScene(c.args[0]);
    r.RunFrames(1);  // a load takes effect at the end of a frame
    return Outcome::Ok();
}

Outcome Pause(Runner& r, const Command&) {
    r.rt().SetApplicationPause(true);
    return Outcome::Ok();
}

Outcome Resume(Runner& r, const Command&) {
    r.rt().SetApplicationPause(false);
    return Outcome::Ok();
}

}  // namespace

void FitLayoutScreen(engine::Runtime& rt) {
    const auto& window = rt.State<LayoutWindow>();
    const engine::Screen fit =
        frontend::FitScreen(window.width, window.height, rt.State<engine::ScreenBands>().top);
    rt.screen().width = fit.width;
    rt.screen().height = fit.height;
}

namespace {

// The window's focus, apart from the application's pause: what a click outside the window does.
Outcome Focus(Runner& r, const Command& c) {
    r.rt().app().isFocused = c.args[0] == "gained";
    return Outcome::Ok();
}

std::string FocusForm(const Args& a) {
    return a[0] == "lost" || a[0] == "gained" ? std::string() : "expected 'focus lost|gained'";
}

Outcome Quit(Runner& r, const Command&) {
    // The runner is told to finish before the Stop outcome is returned, which differs from the Ok
    // that other commands give.
    r.Finish();
    return Outcome::Stop();
}

// Progress lines for whoever watches a run (the shipped demo play prints its stages).
Outcome Echo(Runner&, const Command& c) {
    std::string line;
    // Joins the words with single spaces, so wider spacing between separate arguments is not kept.
    for (const auto& a : c.args) line += (line.empty() ? "" : " ") + a;
    std::printf("%s\n", line.c_str());
    // Standard output is usually buffered when it goes to a pipe or a file; flushing lets a
    // watcher see the line at once.
    std::fflush(stdout);
    return Outcome::Ok();
}

// ---- State

Outcome PrefSet(Runner& r, const Command& c) {
    auto& prefs = r.rt().prefs();
    const std::string& type = c.args[0];
    // The last branch means "string", since PrefSetForm refuses other type names. A float is
    // parsed as a double and then narrowed.
    if (type == "int")
        prefs.SetInt(c.args[1], Int(c.args[2]));
    else if (type == "float")
        prefs.SetFloat(c.args[1], static_cast<float>(Number(c.args[2])));
    else
        prefs.SetString(c.args[1], c.args[2]);
    return Outcome::Ok();
}

Outcome PrefDelete(Runner& r, const Command& c) {
    r.rt().prefs().DeleteKey(c.args[0]);
    return Outcome::Ok();
}

Outcome ClockSet(Runner& r, const Command& c) {
    // The date is set together with the current unscaled time, the same time base that
    // ClockAdvance passes when it asks the clock for the date.
    r.rt().clock().Set(*engine::DateTime::ParseIso8601(c.args[0]), r.rt().time().unscaledTime);
    return Outcome::Ok();
}

Outcome ClockAdvance(Runner& r, const Command& c) {
    const double hours = Number(c.args[0]);
    auto& clock = r.rt().clock();
    // The clock is moved first and judged afterwards, because the resulting year comes from the
    // clock itself.
    clock.AdvanceHours(hours);
    // Many advances add up: the date stays within the years a date text can show.
    const int year = clock.Now(r.rt().time().unscaledTime).Year();
    // For example, 878400 hours are 36600 days, about 100 years: from the year 9950 they lead past
    // 9999, so the same hours are taken off again and the script gets an error.
    if (year < 1 || year > 9999) {
        clock.AdvanceHours(-hours);
        return Outcome::Error("the clock would leave the years 1 to 9999 (it would show year " +
                              std::to_string(year) + ")");
    }
    return Outcome::Ok();
}

Outcome Network(Runner& r, const Command& c) {
    // Changes just the reachability value the app reports; "on" is reported as a local area
    // network.
    r.rt().app().internetReachability =
        c.args[0] == "on" ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                          : engine::NetworkReachability::NotReachable;
    return Outcome::Ok();
}

// Every file write into the data folder fails from now on as on a full disk or a read-only
// folder, until `disk ok`: the edges of saving, played without filling a real disk. Screenshots
// and logs written elsewhere go on.
Outcome Disk(Runner& r, const Command& c) {
    const int code = c.args[0] == "full" ? ENOSPC : c.args[0] == "read-only" ? EROFS : 0;
    engine::InjectFileWriteFailure(code, r.rt().app().dataPath);
    return Outcome::Ok();
}

// Waits until the store's writer has every change on disk or has failed to write it, as a
// pause does; a script's frames take no real time, so the writer may not have caught up yet.
Outcome Flush(Runner& r, const Command&) {
    r.rt().prefs().Commit();
    r.rt().prefs().Flush();
    return Outcome::Ok();
}

// ---- Input

// The control of type T on PATH, when a player could use it now: active, interactable and on
// top where a pointer would press it.
template <class T>
Outcome UsableControl(Runner& r, const std::string& path, const char* kind, T*& out) {
    engine::GameObject* o = r.Resolve(path);
    if (!o) return NoMatch(path);
    // `out` is filled before the remaining tests, so it can be set even when the outcome is a
    // failure. Callers must look at the outcome, not at the pointer.
    out = o->GetComponent<T>();
    if (!out) return Outcome::Error(path + " has no " + kind);
    if (!out->isActiveAndEnabled() || !out->IsInteractable())
        return Outcome::Error("the " + std::string(kind) + " " + path +
                              " is not active and interactable");
    // The last word belongs to Reached: a control that is active but covered still fails, with the
    // reason it gives.
    return Reached(r, *out);
}

// A click as a pointer makes one at the control's centre: a button clicks, a toggle flips, a
// drop-down opens or closes its list, a slider takes the value at its middle.
Outcome Click(Runner& r, const Command& c) {
    engine::GameObject* target = r.Resolve(c.args[0]);
    if (!target) return NoMatch(c.args[0]);
    // Named as the control it is, so a failure reads "the button ... is not ...".
    const char* kind = target->GetComponent<engine::Button>()     ? "button"
                       : target->GetComponent<engine::Toggle>()   ? "toggle"
                       : target->GetComponent<engine::Dropdown>() ? "drop-down"
                       : target->GetComponent<engine::Slider>()   ? "slider"
                                                                  : nullptr;
    if (!kind) return Outcome::Error(c.args[0] + " has no button");
    engine::Selectable* s = nullptr;
    Outcome o = UsableControl(r, c.args[0], kind, s);
    if (o.kind != Outcome::kOk) return o;
    if (auto* b = dynamic_cast<engine::Button*>(s)) {
        b->Press();
    } else if (auto* t = dynamic_cast<engine::Toggle*>(s)) {
        t->Press();
    } else if (auto* d = dynamic_cast<engine::Dropdown*>(s)) {
        d->Press();
    } else if (auto* slider = dynamic_cast<engine::Slider*>(s)) {
        slider->PointerDown();
        slider->set_value((slider->minValue + slider->maxValue) / 2);
        slider->PointerUp();
    } else {
        return Outcome::Error(c.args[0] + " has no control a click presses");
    }
    return Outcome::Ok();
}

// The on-screen steering a control belongs to: on the control or one of its parents.
kits::OnScreenSteering* SteeringOf(engine::GameObject* o) {
    // Starts at the object itself and climbs, so the nearest steering wins. A null object skips
    // the loop and gives null.
    for (engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (auto* s = t->gameObject().GetComponent<kits::OnScreenSteering>()) return s;
    return nullptr;
}

// Keeps the pointer down on a control (a pedal, a steering arrow) while the game runs.
Outcome Hold(Runner& r, const Command& c) {
    engine::Selectable* s = nullptr;
    Outcome o = UsableControl(r, c.args[0], "control", s);
    if (o.kind != Outcome::kOk) return o;
    // The game runs between press and release and may destroy the control meanwhile. The reference
    // then yields null and the release is skipped, where the raw pointer would dangle.
    engine::Ref<engine::Selectable> held(s);
    s->PointerDown();
    r.RunSeconds(Number(c.args[1]));
    if (auto* still = held.get()) still->PointerUp();
    return Outcome::Ok();
}

// Turns a steering wheel by DX of its range and holds it there until `release`.
Outcome Drag(Runner& r, const Command& c) {
    engine::Selectable* s = nullptr;
    Outcome o = UsableControl(r, c.args[0], "control", s);
    if (o.kind != Outcome::kOk) return o;
    // Looked up before the pointer goes down, so a control without steering is refused without
    // being left pressed.
    auto* steering = SteeringOf(&s->gameObject());
    if (!steering) return Outcome::Error(c.args[0] + " is not a steering wheel");
    s->PointerDown();
    // No frame runs here and the pointer stays down; later commands let the game run while the
    // wheel is held, until Release lifts both.
    steering->TurnWheel(static_cast<float>(Number(c.args[1])));
    return Outcome::Ok();
}

// Does not go through UsableControl, so a control that became covered, inactive or disabled while
// held can still be let go. The pointer and the wheel are released independently, and an object
// with neither still gives Ok.
Outcome Release(Runner& r, const Command& c) {
    engine::GameObject* o = r.Resolve(c.args[0]);
    if (!o) return NoMatch(c.args[0]);
    if (auto* s = o->GetComponent<engine::Selectable>()) s->PointerUp();
    if (auto* steering = SteeringOf(o)) steering->ReleaseWheel();
    return Outcome::Ok();
}

Outcome Toggle(Runner& r, const Command& c) {
    engine::Toggle* t = nullptr;
    Outcome o = UsableControl(r, c.args[0], "toggle", t);
    if (o.kind != Outcome::kOk) return o;
    // Sets the named state instead of flipping it, so repeating the command asks for the same
    // state again.
    t->set_isOn(c.args[1] == "on");
    return Outcome::Ok();
}

Outcome Slide(Runner& r, const Command& c) {
    engine::Slider* s = nullptr;
    Outcome o = UsableControl(r, c.args[0], "slider", s);
    if (o.kind != Outcome::kOk) return o;
    // The form check guarantees a finite number and nothing more; the slider's own range is not
    // compared here.
    s->set_value(static_cast<float>(Number(c.args[1])));
    return Outcome::Ok();
}

Outcome Select(Runner& r, const Command& c) {
    engine::Dropdown* d = nullptr;
    Outcome o = UsableControl(r, c.args[0], "drop-down", d);
    if (o.kind != Outcome::kOk) return o;
    int index = Int(c.args[1]);
    // SecondIsIndex has already refused negative values. With three options, 0 to 2 are valid and
    // 3 is an error. The cast keeps the comparison between signed numbers.
    if (index >= static_cast<int>(d->options.size()))
        return Outcome::Error("the drop-down " + c.args[0] + " has no option " + c.args[1] +
                              " (it has " + std::to_string(d->options.size()) + ")");
    d->set_value(index);
    return Outcome::Ok();
}

Outcome Type(Runner& r, const Command& c) {
    engine::InputField* f = nullptr;
    Outcome o = UsableControl(r, c.args[0], "input field", f);
    if (o.kind != Outcome::kOk) return o;
    f->Type(c.args[1]);
    return Outcome::Ok();
}

Outcome KeyDown(Runner& r, const Command& c) {
    // Runs no frame, so the key stays down for the commands that follow until `key up`.
    r.rt().input().KeyDown(KeyName(c.args[0]));
    return Outcome::Ok();
}

Outcome KeyUp(Runner& r, const Command& c) {
    r.rt().input().KeyUp(KeyName(c.args[0]));
    return Outcome::Ok();
}

Outcome KeyPress(Runner& r, const Command& c) {
    r.PressKeyForOneFrame(KeyName(c.args[0]));
    return Outcome::Ok();
}

Outcome GuiPress(Runner& r, const Command& c) {
    r.rt().gui().Press(c.args[0]);
    r.RunFrames(1);  // the press reaches the pass of the next frame
    // Which buttons exist is known only after a pass has drawn them, so the label is checked after
    // the frame and not before the press.
    if (!r.rt().gui().LastPassHasButton(c.args[0]))
        return Outcome::Error("no GUI button labelled \"" + c.args[0] + "\" was drawn");
    return Outcome::Ok();
}

// ---- Calls

Outcome Call(Runner& r, const Command& c) {
    engine::GameObject* o = r.Resolve(c.args[0]);
    if (!o) return NoMatch(c.args[0]);
    const std::string& op = c.args[1];
    // Goes through the components in order and stops at the first that offers the operation; a
    // later component with the same operation is not called.
    for (const auto& comp : o->components()) {
        // A destroyed component can still be in the list and must not receive the call.
        if (comp->destroyed()) continue;
        const engine::OperationTable* table = comp->Operations();
        if (!table || !table->Has(op)) continue;
        // Without a third argument the operation receives a default Value.
        engine::Value arg = c.args.size() > 2 ? engine::ParseValue(c.args[2]) : engine::Value{};
        // Keep the component alive through the call: it may destroy its own object.
        std::shared_ptr<engine::Component> keep = comp;
        keep->CallOperation(op, arg);
        return Outcome::Ok();
    }
    return Outcome::Error("no component of " + c.args[0] + " has the operation " + op);
}

// The game laid out as in a window of that many pixels, as the windowed game would lay it out.
Outcome Window(Runner& r, const Command& c) {
    auto& window = r.rt().State<LayoutWindow>();
    TryParseInt(c.args[0], window.width);
    TryParseInt(c.args[1], window.height);
    FitLayoutScreen(r.rt());
    return Outcome::Ok();
}

Outcome Send(Runner& r, const Command& c) {
    engine::GameObject* o = r.Resolve(c.args[0]);
    if (!o) return NoMatch(c.args[0]);
    // Gives Ok whatever becomes of the message, whereas Call reports an error when no component
    // has the operation.
    o->SendMessage(c.args[1]);
    return Outcome::Ok();
}

}  // namespace
}  // namespace commands

// The language in one table. A later build makes a command available by replacing its
// NotAvailable handler; the forms are checked already, so scripts written today keep parsing.
const std::vector<CommandSpec>& CommandTable() {
    using namespace commands;
    static const std::vector<CommandSpec> table = {
        // Time and scenes
        {"run", 1, 1, NonNegativeSeconds, Run},
        {"frames", 1, 1, FrameCount, Frames},
        {"scene", 1, 1, nullptr, Scene},
        {"pause", 0, 0, nullptr, Pause},
        {"resume", 0, 0, nullptr, Resume},
        {"focus", 1, 1, FocusForm, Focus},
        {"quit", 0, 0, nullptr, Quit},
        {"echo", 1, 64, nullptr, Echo},
        // State
        {"pref set", 3, 3, PrefSetForm, PrefSet},
        {"pref delete", 1, 1, nullptr, PrefDelete},
        {"clock set", 1, 1, IsoDate, ClockSet},
        {"clock advance", 1, 1, Hours, ClockAdvance},
        {"network", 1, 1, FirstOnOff, Network},
        {"disk", 1, 1, DiskState, Disk},
        {"flush", 0, 0, nullptr, Flush},
        // Input
        {"click", 1, 1, nullptr, Click},
        {"toggle", 2, 2, SecondOnOff, Toggle},
        {"hold", 2, 2, SecondIsSeconds, Hold},
        {"drag", 2, 2, SecondIsTurn, Drag},
        {"release", 1, 1, nullptr, Release},
        {"slide", 2, 2, SecondIsNumber, Slide},
        {"select", 2, 2, SecondIsIndex, Select},
        {"type", 2, 2, nullptr, Type},
        {"key down", 1, 1, KnownKey, KeyDown},
        {"key up", 1, 1, KnownKey, KeyUp},
        {"key press", 1, 1, KnownKey, KeyPress},
        {"gui press", 1, 1, nullptr, GuiPress},
        {"window", 2, 2, WindowSize, Window},
        // Calls
        {"call", 2, 3, nullptr, Call},
        {"send", 2, 2, nullptr, Send},
        // Driving
        {"teleport", 1, 1, nullptr, Teleport},
        {"drive-to", 1, 1, nullptr, DriveTo},
        // Ads (scriptable network)
        {"ads", 1, 6, AdsForm, Ads},
        // Expectations
        {"expect log", 1, 1, nullptr, ExpectLog},
        {"expect nolog", 1, 1, nullptr, ExpectNoLog},
        {"expect pref", 2, 2, nullptr, ExpectPref},
        {"expect nopref", 1, 1, nullptr, ExpectNoPref},
        {"expect active", 1, 1, nullptr, ExpectActive},
        {"expect inactive", 1, 1, nullptr, ExpectInactive},
        {"expect absent", 1, 1, nullptr, ExpectAbsent},
        {"expect text", 2, 2, nullptr, ExpectText},
        {"expect scene", 1, 1, nullptr, ExpectScene},
        {"expect timescale", 1, 1, Timescale, ExpectTimescale},
        {"expect analytics", 2, 2, AnalyticsStatus, ExpectAnalytics},
        {"expect ad", 1, 2, ExpectAdForm, ExpectAd},
        {"expect banner", 1, 1, ShownHidden, ExpectBanner},
        {"expect notification", 1, 1, nullptr, ExpectNotification},
        {"expect same-picture", 2, 2, nullptr, ExpectSamePicture},
        // Dumps
        {"dump prefs", 0, 0, nullptr, DumpPrefs},
        {"dump tree", 0, 0, nullptr, DumpTree},
        {"notifications list", 0, 0, nullptr, NotificationsList},
        {"screenshot", 1, 1, nullptr, Screenshot},
    };
    return table;
}

}  // namespace app
