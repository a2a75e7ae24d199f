#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/RunnerCommands.h"
#include "frontend/Offscreen.h"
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
        s += nlohmann::json(key).dump() + ": ";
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

}  // namespace app::commands
