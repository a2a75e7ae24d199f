#pragma once
// The theme's four colours as every themed control shows them. They are read from the store
// only when one of their keys has changed since they were last read, so a frame of a menu with
// hundreds of themed controls reads no key and allocates nothing, while a new theme (from the
// picker or written straight to the store) still shows on every control by the next frame.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Prefs.h"
#include "game/ui/settings/UI_ColorBlock.h"

namespace game {

class ThemePalette {
public:
    ThemePalette();
    // The colours as the store holds them now.
    const UI_ColorBlock& Colours(const engine::PreferenceStore& prefs);
    // Grows each time the colours change, so a control can tell it has shown these already.
    uint64_t version() const { return version_; }

private:
    std::array<std::string, 16> keys_;  // the sixteen keys, spelled once
    UI_ColorBlock colours_{};
    const engine::PreferenceStore* watchedIn_ = nullptr;
    size_t group_ = 0;
    uint64_t seenChanges_ = ~uint64_t{0};
    uint64_t version_ = 0;
};

}  // namespace game
