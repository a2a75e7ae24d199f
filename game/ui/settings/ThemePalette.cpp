#include "game/ui/settings/ThemePalette.h"

#include "game/ui/settings/ThemeKeys.h"

namespace game {

ThemePalette::ThemePalette() {
    size_t i = 0;
    for (const char* prefix :
         {themekeys::kMain, themekeys::kSecondary, themekeys::kText, themekeys::kSecondaryText})
        for (const char* channel : {"R", "G", "B", "A"}) keys_[i++] = std::string(prefix) + channel;
}

const UI_ColorBlock& ThemePalette::Colours(const engine::PreferenceStore& prefs) {
    if (prefs.changeCount() == seenChanges_) return colours_;
    seenChanges_ = prefs.changeCount();
    auto colour = [&](size_t first) {
        return engine::Color{prefs.GetFloat(keys_[first], 0), prefs.GetFloat(keys_[first + 1], 0),
                             prefs.GetFloat(keys_[first + 2], 0),
                             prefs.GetFloat(keys_[first + 3], 0)};
    };
    const UI_ColorBlock now{colour(0), colour(4), colour(8), colour(12)};
    if (!(now == colours_) || version_ == 0) {
        colours_ = now;
        ++version_;
    }
    return colours_;
}

}  // namespace game
