/*
 * Copies the four colours of the selected block to the preference store on each update, one key
 * prefix per colour, so an edited block takes effect without a separate save call.
 */
#include "game/ui/settings/UI_ColorSelector.h"

#include "game/ui/settings/ThemeKeys.h"

namespace game {

void UI_ColorSelector::Update() {
    SetColorWithPrefix(themekeys::kMain, SelectedColorBlock.MainColor);
    SetColorWithPrefix(themekeys::kSecondary, SelectedColorBlock.SecondaryColor);
    SetColorWithPrefix(themekeys::kText, SelectedColorBlock.TextColor);
    SetColorWithPrefix(themekeys::kSecondaryText, SelectedColorBlock.SecondaryTextColor);
}

void UI_ColorSelector::SetColorWithPrefix(const std::string& prefix, engine::Color c) {
    themekeys::Write(runtime().prefs(), prefix, c);
}

}  // namespace game
