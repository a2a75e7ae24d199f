#pragma once
// The sixteen preference keys of the theme colours: a prefix per colour, then "R", "G", "B"
// and "A". Absent keys read as 0.
#include <string>

#include "engine/Prefs.h"
#include "game/ui/settings/UI_ColorBlock.h"

namespace game::themekeys {

inline constexpr const char* kMain = "MainColor";
inline constexpr const char* kSecondary = "SecondaryColor";
inline constexpr const char* kText = "TextColor";
inline constexpr const char* kSecondaryText = "SecondaryTextColor";

void Write(engine::PreferenceStore& prefs, const std::string& prefix, engine::Color c);
engine::Color Read(const engine::PreferenceStore& prefs, const std::string& prefix);
UI_ColorBlock ReadBlock(const engine::PreferenceStore& prefs);
// Whether any of the sixteen keys was ever stored.
bool AnyStored(const engine::PreferenceStore& prefs);

}  // namespace game::themekeys
