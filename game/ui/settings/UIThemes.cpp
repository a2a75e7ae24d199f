/*
 * Loads the colour themes, writes the default one on a first start and finds which theme is
 * stored. Load checks each entry of the settings asset and returns at least one theme, which is
 * what lets WriteDefaultIfAbsent take the first without a check. The preferences hold colours but
 * no theme name, so StoredThemeIndex recovers the choice by comparing colours.
 */
#include "game/ui/settings/UIThemes.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/ui/settings/ThemeKeys.h"

namespace game {

namespace {

// The palette the menus are built with, so a first start looks as it always did.
UITheme BuiltInDefault() {
    return {"Harbour",
            {{0.93f, 0.62f, 0.12f, 1},
             {0.36f, 0.40f, 0.48f, 1},
             {0.08f, 0.08f, 0.10f, 1},
             {0.97f, 0.97f, 0.95f, 1}}};
}

// Accepts an array of exactly four numbers and assigns out only after all four are read, so a
// failed read leaves the colour as it was. For example, [1, 0.5, 0, 1] gives red 1, green 0.5,
// blue 0 and alpha 1, while an array of three is refused.
bool ReadColor(const nlohmann::json& j, const char* key, engine::Color& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 4) return false;
    float c[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) return false;
        c[i] = (*it)[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// Treats channels less than 0.0001 apart as equal: 0.62 matches 0.62005 but not 0.6202. All four
// channels must match.
bool Near(engine::Color a, engine::Color b) {
    constexpr float e = 1e-4f;
    return std::fabs(a.r - b.r) < e && std::fabs(a.g - b.g) < e && std::fabs(a.b - b.b) < e &&
           std::fabs(a.a - b.a) < e;
}

}  // namespace

std::vector<UITheme> UIThemes::Load(engine::Runtime& rt) {
    std::vector<UITheme> themes;
    auto asset = rt.resources().LoadSettings(kAssetName);
    if (asset && asset->is_object())
        if (auto list = asset->find("themes"); list != asset->end() && list->is_array())
            for (const auto& t : *list) {
                // An entry that is not an object is dropped without a warning, unlike an
                // incomplete theme.
                if (!t.is_object()) continue;
                UITheme theme;
                if (auto n = t.find("name"); n != t.end() && n->is_string())
                    theme.name = n->get<std::string>();
                UI_ColorBlock& c = theme.colors;
                // The chain stops at the first failure, so one bad colour drops the whole theme,
                // while the entries after it are still read.
                if (theme.name.empty() || !ReadColor(t, "MainColor", c.MainColor) ||
                    !ReadColor(t, "SecondaryColor", c.SecondaryColor) ||
                    !ReadColor(t, "TextColor", c.TextColor) ||
                    !ReadColor(t, "SecondaryTextColor", c.SecondaryTextColor)) {
                    engine::LogWarning(std::string(kAssetName) +
                                       ": a theme lacks a name or a colour; skipped");
                    continue;
                }
                themes.push_back(std::move(theme));
            }
    // Covers a missing asset, a missing list and a list without a usable theme alike.
    if (themes.empty()) themes.push_back(BuiltInDefault());
    return themes;
}

bool UIThemes::WriteDefaultIfAbsent(engine::Runtime& rt) {
    // Must come before the writes: colours that are already stored, even in part, are not
    // overwritten.
    if (themekeys::AnyStored(rt.prefs())) return false;
    const UITheme theme = Load(rt).front();
    themekeys::Write(rt.prefs(), themekeys::kMain, theme.colors.MainColor);
    themekeys::Write(rt.prefs(), themekeys::kSecondary, theme.colors.SecondaryColor);
    themekeys::Write(rt.prefs(), themekeys::kText, theme.colors.TextColor);
    themekeys::Write(rt.prefs(), themekeys::kSecondaryText, theme.colors.SecondaryTextColor);
    engine::LogInfo("First start: the " + theme.name + " theme is written");
    return true;
}

int UIThemes::StoredThemeIndex(engine::Runtime& rt, const std::vector<UITheme>& themes) {
    const UI_ColorBlock stored = themekeys::ReadBlock(rt.prefs());
    // When two themes have matching colours, the lower index wins.
    for (size_t i = 0; i < themes.size(); ++i) {
        const UI_ColorBlock& c = themes[i].colors;
        if (Near(c.MainColor, stored.MainColor) && Near(c.SecondaryColor, stored.SecondaryColor) &&
            Near(c.TextColor, stored.TextColor) &&
            Near(c.SecondaryTextColor, stored.SecondaryTextColor))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace game
