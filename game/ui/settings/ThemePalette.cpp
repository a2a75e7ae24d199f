/*
 * Keeps the colours last read and a version that grows when they differ. Colours first makes sure
 * the keys are watched in the given store, then reads all of them again only if the watch has
 * counted a change.
 */
#include "game/ui/settings/ThemePalette.h"

#include "game/ui/settings/ThemeKeys.h"

namespace game {

ThemePalette::ThemePalette() {
    size_t i = 0;
    // Each colour fills four slots in this order, so they begin at 0, 4, 8 and 12, the indexes
    // Colours reads from.
    for (const char* prefix :
         {themekeys::kMain, themekeys::kSecondary, themekeys::kText, themekeys::kSecondaryText})
        for (const char* channel : {"R", "G", "B", "A"}) keys_[i++] = std::string(prefix) + channel;
}

const UI_ColorBlock& ThemePalette::Colours(const engine::PreferenceStore& prefs) {
    // A watch on the sixteen keys: a mission's counters written every frame leave it alone.
    if (watchedIn_ != &prefs) {
        watchedIn_ = &prefs;
        group_ = prefs.WatchKeys({keys_.begin(), keys_.end()});
        // Resets the count to its starting mark, so that what was seen in another store does not
        // pass for this one's.
        seenChanges_ = ~uint64_t{0};
    }
    if (prefs.watchedChanges(group_) == seenChanges_) return colours_;
    seenChanges_ = prefs.watchedChanges(group_);
    auto colour = [&](size_t first) {
        return engine::Color{prefs.GetFloat(keys_[first], 0), prefs.GetFloat(keys_[first + 1], 0),
                             prefs.GetFloat(keys_[first + 2], 0),
                             prefs.GetFloat(keys_[first + 3], 0)};
    };
    const UI_ColorBlock now{colour(0), colour(4), colour(8), colour(12)};
    // Storing the same values again leaves the version alone, but the first read raises it even
    // when the colours are all zero.
    if (!(now == colours_) || version_ == 0) {
        colours_ = now;
        ++version_;
    }
    return colours_;
}

}  // namespace game
