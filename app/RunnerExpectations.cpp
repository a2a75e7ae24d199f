/*
 * Checks a script's `expect` commands against the running game: its log, prefs, scene objects,
 * time scale and analytics file. A handler compares the live value with the command's arguments
 * and returns Ok, or Failed with two texts, what was wanted and what was seen instead. Handlers
 * index `c.args` directly, so the arguments must be in place before the call. The state they write
 * themselves is `r.logCursor`, which ExpectLog moves forward, so the order of `expect log`
 * commands matters.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/RunnerCommands.h"
#include "engine/Text.h"

namespace app::commands {

namespace {

using engine::text::FormatFloat;

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

// The last few lines of `lines` from `from` on, for a failure's "saw" part.
std::string RecentLines(const std::vector<engine::LogLine>& lines, size_t from) {
    if (from >= lines.size()) return "nothing logged since";
    const size_t shown = 3;
    size_t start = lines.size() - from > shown ? lines.size() - shown : from;
    std::string s = std::to_string(lines.size() - from) + " lines, last:";
    for (size_t i = start; i < lines.size(); ++i) s += " " + Quote(lines[i].text);
    return s;
}

// The tolerance is a millionth of the larger magnitude, so a float 0.1 matches the double 0.1,
// though they differ by about 1.5e-9. Nothing but zero matches zero. The equality test comes first
// because two equal infinities subtract to NaN, which would fail the comparison.
bool CloseRelative(double a, double b) {
    if (a == b) return true;
    return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b));
}

std::optional<engine::PrefValue> StoredPref(engine::Runtime& rt, const std::string& key) {
    if (!rt.prefs().HasKey(key)) return std::nullopt;
    for (auto& [k, v] : rt.prefs().All())
        if (k == key) return v;
    return std::nullopt;
}

// Names the stored type as well as the value, so a failure can tell the int 1 from the string "1".
std::string Describe(const engine::PrefValue& v) {
    if (const int* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) return "float " + FormatFloat(*f);
    return "string " + Quote(std::get<std::string>(v));
}

}  // namespace

Outcome ExpectLog(Runner& r, const Command& c) {
    const auto& lines = r.logLines();
    const std::string& text = c.args[0];
    // A failed search leaves the cursor where it was, so a later `expect log` can still match the
    // lines passed over here.
    for (size_t i = r.logCursor; i < lines.size(); ++i) {
        if (lines[i].text.find(text) != std::string::npos) {
            // Lines are consumed in order: the next `expect log` looks after this one.
            r.logCursor = i + 1;
            return Outcome::Ok();
        }
    }
    return Outcome::Failed("a log line containing " + Quote(text), RecentLines(lines, r.logCursor));
}

// Searches the whole log and ignores `logCursor`: a line that an earlier `expect log` consumed
// still makes this fail.
Outcome ExpectNoLog(Runner& r, const Command& c) {
    for (const auto& line : r.logLines())
        if (line.text.find(c.args[0]) != std::string::npos)
            return Outcome::Failed("no log line containing " + Quote(c.args[0]), Quote(line.text));
    return Outcome::Ok();
}

Outcome ExpectPref(Runner& r, const Command& c) {
    const std::string& key = c.args[0];
    const std::string& want = c.args[1];
    std::string what = "pref " + key + " = " + want;
    auto stored = StoredPref(r.rt(), key);
    if (!stored) return Outcome::Failed(what, "no such key");
    // The stored type decides how the wanted text is read: as an int, as a double within the
    // relative tolerance, or as exact text. Text that does not parse as the stored number type
    // counts as a mismatch.
    bool same = false;
    if (const int* i = std::get_if<int>(&*stored)) {
        int w = 0;
        same = engine::text::TryParseInt(want, w) && w == *i;
    } else if (const float* f = std::get_if<float>(&*stored)) {
        double w = 0;
        same = engine::text::TryParseDouble(want, w) && CloseRelative(*f, w);
    } else {
        same = std::get<std::string>(*stored) == want;
    }
    return same ? Outcome::Ok() : Outcome::Failed(what, Describe(*stored));
}

Outcome ExpectNoPref(Runner& r, const Command& c) {
    auto stored = StoredPref(r.rt(), c.args[0]);
    if (!stored) return Outcome::Ok();
    return Outcome::Failed("no pref " + c.args[0], Describe(*stored));
}

Outcome ExpectActive(Runner& r, const Command& c) {
    engine::GameObject* o = r.Resolve(c.args[0]);
    if (!o) return NoMatch(c.args[0]);
    // An object that is itself active still fails under an inactive parent, and the failure text
    // tells the two cases apart.
    if (o->activeInHierarchy()) return Outcome::Ok();
    return Outcome::Failed(c.args[0] + " active",
                           o->activeSelf() ? "inactive (a parent is inactive)" : "inactive");
}

Outcome ExpectInactive(Runner& r, const Command& c) {
    engine::GameObject* o = r.Resolve(c.args[0]);
    // A path that matches nothing is reported as no match, not as inactive; absence has its own
    // command.
    if (!o) return NoMatch(c.args[0]);
    if (!o->activeInHierarchy()) return Outcome::Ok();
    return Outcome::Failed(c.args[0] + " inactive", "active");
}

// Here an unresolved path is the success case. An inactive object still exists, so it fails.
Outcome ExpectAbsent(Runner& r, const Command& c) {
    engine::GameObject* o = r.Resolve(c.args[0]);
    if (!o) return Outcome::Ok();
    return Outcome::Failed(c.args[0] + " absent",
                           o->activeInHierarchy() ? "an active object" : "an inactive object");
}

Outcome ExpectText(Runner& r, const Command& c) {
    engine::GameObject* o = r.Resolve(c.args[0]);
    if (!o) return NoMatch(c.args[0]);
    // The first component found in this order supplies the text, even if that text is empty. An
    // object with none of the three is an Error, since there is nothing to compare.
    const std::string* shown = nullptr;
    if (auto* f = o->GetComponent<engine::InputField>())
        shown = &f->text();
    else if (auto* t = o->GetComponent<engine::Text>())
        shown = &t->text;
    else if (auto* m = o->GetComponent<engine::TextMesh>())
        shown = &m->text;
    if (!shown) return Outcome::Error(c.args[0] + " has no text");
    if (*shown == c.args[1]) return Outcome::Ok();
    return Outcome::Failed("text of " + c.args[0] + " = " + Quote(c.args[1]), Quote(*shown));
}

Outcome ExpectScene(Runner& r, const Command& c) {
    const std::string& current = r.rt().scenes().currentSceneName();
    if (current == c.args[0]) return Outcome::Ok();
    return Outcome::Failed("scene " + c.args[0], current.empty() ? "no scene" : current);
}

Outcome ExpectTimescale(Runner& r, const Command& c) {
    double want = 0;
    engine::text::TryParseDouble(c.args[0], want);
    float scale = r.rt().time().timeScale;
    if (CloseRelative(scale, want)) return Outcome::Ok();
    return Outcome::Failed("time scale " + c.args[0], FormatFloat(scale));
}

Outcome ExpectAnalytics(Runner& r, const Command& c) {
    const std::string& status = c.args[0];
    const std::string& name = c.args[1];
    std::string what = "analytics event " + status + " " + name;
    const std::string& folder = r.rt().app().dataPath;
    if (folder.empty()) return Outcome::Failed(what, "no data folder");
    std::ifstream in(std::filesystem::path(folder) / "analytics.jsonl");
    if (!in) return Outcome::Failed(what, "no analytics events");
    std::vector<std::string> seen;
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions turned off, a malformed line gives a discarded value, which is not an
        // object, so the next test skips it and reading goes on.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object()) continue;
        // A missing or non-string field reads as empty instead of throwing, so such an event still
        // appears in the failure text.
        auto field = [&](const char* key) {
            auto it = j.find(key);
            return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        std::string s = field("status"), n = field("name");
        if (s == status && n == name) return Outcome::Ok();
        seen.push_back(s + " " + n);
    }
    if (seen.empty()) return Outcome::Failed(what, "no analytics events");
    std::string saw;
    // Only the last five events are listed: with 8 seen, start is 3 and the text begins "8 events,
    // last: ".
    size_t start = seen.size() > 5 ? seen.size() - 5 : 0;
    for (size_t i = start; i < seen.size(); ++i) saw += (saw.empty() ? "" : ", ") + seen[i];
    if (start > 0) saw = std::to_string(seen.size()) + " events, last: " + saw;
    return Outcome::Failed(what, saw);
}

}  // namespace app::commands
