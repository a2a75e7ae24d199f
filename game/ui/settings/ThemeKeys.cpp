/*
 * Stores each colour as four float preferences, one per channel, with the prefix telling the
 * colours apart. Write, Read and AnyStored must agree on the suffixes, or a stored colour would
 * read as 0 or count as absent.
 */
#include "game/ui/settings/ThemeKeys.h"

namespace game::themekeys {

void Write(engine::PreferenceStore& prefs, const std::string& prefix, engine::Color c) {
    prefs.SetFloat(prefix + "R", c.r);
    prefs.SetFloat(prefix + "G", c.g);
    prefs.SetFloat(prefix + "B", c.b);
    prefs.SetFloat(prefix + "A", c.a);
}

engine::Color Read(const engine::PreferenceStore& prefs, const std::string& prefix) {
    return {prefs.GetFloat(prefix + "R", 0), prefs.GetFloat(prefix + "G", 0),
            prefs.GetFloat(prefix + "B", 0), prefs.GetFloat(prefix + "A", 0)};
}

UI_ColorBlock ReadBlock(const engine::PreferenceStore& prefs) {
    // Filled by position, so the order here must match the order of the colours in UI_ColorBlock.
    return {Read(prefs, kMain), Read(prefs, kSecondary), Read(prefs, kText),
            Read(prefs, kSecondaryText)};
}

// One key is enough, so a partly stored theme also counts as stored.
bool AnyStored(const engine::PreferenceStore& prefs) {
    for (const char* prefix : {kMain, kSecondary, kText, kSecondaryText})
        for (const char* channel : {"R", "G", "B", "A"})
            if (prefs.HasKey(std::string(prefix) + channel)) return true;
    return false;
}

}  // namespace game::themekeys
