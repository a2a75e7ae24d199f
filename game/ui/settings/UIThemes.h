#pragma once
// The colour themes the app ships, from the settings asset "UI Themes"
// ({"type": "UIThemes", "themes": [{"name", "MainColor", "SecondaryColor", "TextColor",
// "SecondaryTextColor"}]}); the first is the default. Fresh theme colours (all 0) would make
// every themed control invisible, so the default is written on the first start.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/ui/settings/UI_ColorBlock.h"

namespace game {

struct UITheme {
    std::string name;
    UI_ColorBlock colors;
};

class UIThemes {
public:
    static constexpr const char* kAssetName = "UI Themes";
    // The shipped themes; one built-in theme when the asset is missing or lists none.
    static std::vector<UITheme> Load(engine::Runtime& rt);
    // Writes the default theme when none of the sixteen keys was ever stored; true when it did.
    static bool WriteDefaultIfAbsent(engine::Runtime& rt);
    // The index of the theme whose colours are stored, or -1.
    static int StoredThemeIndex(engine::Runtime& rt, const std::vector<UITheme>& themes);
};

}  // namespace game
