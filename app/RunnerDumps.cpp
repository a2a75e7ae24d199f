#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/RunnerCommands.h"
#include "frontend/Offscreen.h"
#include "frontend/PictureCompare.h"
#include "engine/Text.h"

namespace app::commands {

namespace {

// Floats in their shortest round-trip form, always with a decimal point so the type shows.
std::string FloatJson(float f) {
    if (!std::isfinite(f)) return "null";
    std::string s = engine::text::FormatFloat(f);
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0 (overlong forms,
// surrogates and code points past U+10FFFF are not well-formed).
size_t Utf8Sequence(std::string_view s) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    size_t n = c >= 0xC2 && c <= 0xDF   ? 2
               : c >= 0xE0 && c <= 0xEF ? 3
               : c >= 0xF0 && c <= 0xF4 ? 4
                                        : 0;
    if (n == 0 || s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80) return 0;
    if (c == 0xE0 && b(1) < 0xA0) return 0;
    if (c == 0xED && b(1) > 0x9F) return 0;
    if (c == 0xF0 && b(1) < 0x90) return 0;
    if (c == 0xF4 && b(1) > 0x8F) return 0;
    return n;
}

// A key as a JSON string. A key that is not UTF-8 (a script can store one) shows each stray
// byte as the text \xNN, so the dump stays valid JSON and still tells the keys apart.
std::string KeyJson(std::string_view key) {
    std::string text;
    text.reserve(key.size());
    for (size_t i = 0; i < key.size();) {
        if (size_t n = Utf8Sequence(key.substr(i))) {
            text.append(key.substr(i, n));
            i += n;
            continue;
        }
        static const char hex[] = "0123456789ABCDEF";
        const auto c = static_cast<unsigned char>(key[i++]);
        text += "\\x";
        text += hex[c >> 4];
        text += hex[c & 0xf];
    }
    return nlohmann::json(text).dump();
}

void TreeLines(engine::GameObject& o, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += o.name();
    out += " [" + o.tag() + "] ";
    out += o.activeInHierarchy() ? "active" : "inactive";
    for (const auto& c : o.components())
        if (!c->destroyed()) out += " " + c->TypeName();
    out += "\n";
    for (engine::Transform* child : o.transform().children())
        if (!child->gameObject().destroyed()) TreeLines(child->gameObject(), depth + 1, out);
}

}  // namespace

std::string PrefsJson(engine::Runtime& rt) {
    std::string s = "{";
    bool first = true;
    for (const auto& [key, value] : rt.prefs().All()) {
        if (!first) s += ", ";
        first = false;
        s += KeyJson(key) + ": ";
        if (const int* i = std::get_if<int>(&value))
            s += std::to_string(*i);
        else if (const float* f = std::get_if<float>(&value))
            s += FloatJson(*f);
        else
            s += nlohmann::json(std::get<std::string>(value))
                     .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return s + "}";
}

std::string TreeText(engine::Runtime& rt) {
    std::string out;
    for (engine::GameObject* root : rt.RootObjects())
        if (!root->destroyed()) TreeLines(*root, 0, out);
    if (!out.empty()) out.pop_back();
    return out;
}

Outcome DumpPrefs(Runner& r, const Command&) {
    r.out() << PrefsJson(r.rt()) << std::endl;
    return Outcome::Ok();
}

Outcome DumpTree(Runner& r, const Command&) {
    std::string tree = TreeText(r.rt());
    r.out() << tree << (tree.empty() ? "" : "\n") << std::flush;
    return Outcome::Ok();
}

Outcome Screenshot(Runner& r, const Command& c) {
    if (!frontend::SaveScreenshot(r.rt(), c.args[0]))
        return Outcome::Error("the screenshot " + c.args[0] + " could not be saved");
    return Outcome::Ok();
}

Outcome ExpectSamePicture(Runner&, const Command& c) {
    std::string why;
    if (frontend::SamePicture(c.args[0], c.args[1], why)) return Outcome::Ok();
    return Outcome::Failed("the same picture in " + c.args[0] + " and " + c.args[1], why);
}

}  // namespace app::commands
