/*
 * Parses the icon metadata on the first query into a flat list of entries, then answers each
 * search by a linear scan over it. Lower-cased copies of name and label are made at load time, so
 * a search lowers only its own text. The single instance lives in the runtime's ToolsState.
 */
#include "game/tools/FontAwesomeDAL.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/tools/ToolsState.h"

namespace game {

FontAwesomeDAL& FontAwesomeDAL::GetInstance() {
    auto& state = engine::RT().State<ToolsState>();
    if (!state.fontAwesomeDal) state.fontAwesomeDal = std::make_shared<FontAwesomeDAL>();
    return *state.fontAwesomeDal;
}

void FontAwesomeDAL::Load() {
    // Set before anything can fail, so missing or broken metadata is reported once and later
    // searches return an empty list without another attempt.
    loaded_ = true;
    const std::string resource = kResourceName;
    auto text = engine::RT().resources().LoadText(resource);
    if (!text) {
        engine::LogError("Icon metadata " + resource + " not found; the icon list is empty");
        return;
    }
    // Ordered: the browser lists icons as the metadata does, not alphabetically.
    auto doc = nlohmann::ordered_json::parse(*text, nullptr, false);
    // With exceptions turned off, a parse failure comes back as a discarded value and has to be
    // tested for here.
    if (doc.is_discarded() || !doc.is_object()) {
        engine::LogError("Icon metadata " + resource +
                         " is not a JSON object of icons; the icon list is empty");
        return;
    }
    int skipped = 0;
    for (const auto& [name, icon] : doc.items()) {
        // A value that isn't an object gets end iterators, and the test below checks is_object
        // first, so none of them is dereferenced.
        auto unicode = icon.is_object() ? icon.find("unicode") : icon.end();
        auto label = icon.is_object() ? icon.find("label") : icon.end();
        auto styles = icon.is_object() ? icon.find("styles") : icon.end();
        if (!icon.is_object() || unicode == icon.end() || !unicode->is_string() ||
            label == icon.end() || !label->is_string() || styles == icon.end() ||
            !styles->is_array()) {
            ++skipped;
            continue;
        }
        Entry e;
        e.name = name;
        e.unicode = unicode->get<std::string>();
        e.label = label->get<std::string>();
        e.lowerName = engine::text::ToLower(e.name);
        e.lowerLabel = engine::text::ToLower(e.label);
        // Styles that aren't strings are dropped without counting the icon as skipped. An icon
        // left with no styles stays in the list but can't appear in any result.
        for (const auto& s : *styles)
            if (s.is_string()) e.styles.push_back(s.get<std::string>());
        entries_.push_back(std::move(e));
    }
    if (skipped > 0)
        engine::LogWarning("Icon metadata " + resource + ": " + std::to_string(skipped) +
                           " icons without a unicode, label or styles were skipped");
}

std::vector<FontAwesomeIcon> FontAwesomeDAL::GetIcons(const std::string& styleName,
                                                      const std::string& searchString) {
    if (!loaded_) Load();
    const std::string search = engine::text::ToLower(searchString);
    std::vector<FontAwesomeIcon> out;
    for (const Entry& e : entries_) {
        // One result per matching style: an icon with styles "solid" and "regular" gives two
        // results when the style filter is empty and one when it is "solid".
        for (const std::string& style : e.styles) {
            if (!styleName.empty() && style != styleName) continue;
            // A match in either label or name is enough; the entry is passed over only when both
            // lack the text.
            if (!search.empty() && e.lowerLabel.find(search) == std::string::npos &&
                e.lowerName.find(search) == std::string::npos)
                continue;
            out.push_back({e.label, e.name, e.unicode, style});
        }
    }
    return out;
}

}  // namespace game
