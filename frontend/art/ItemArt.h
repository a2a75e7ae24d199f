#pragma once
// The store's item icons, drawn in code: "art_item_<id>" for catalogue item <id> and
// "art_item_coins", "art_item_diamonds" for the wallet's two currencies. The art book bakes
// them like its other UI sprites.
#include <string>

namespace frontend {

class Painter;

inline constexpr const char* kItemArtPrefix = "art_item_";
inline constexpr int kItemArtSide = 128;

// Draws the icon that `which` (the name after the prefix) stands for into a square of
// kItemArtSide pixels. An id without a drawing of its own (an item added to the catalogue
// later) gets a plain crate, so no cell is ever left without a picture.
void DrawItemIcon(Painter& p, const std::string& which);

}  // namespace frontend
