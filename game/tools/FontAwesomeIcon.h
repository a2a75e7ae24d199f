#pragma once
// One icon of the icon font in one of its styles.
#include <string>

namespace game {

struct FontAwesomeIcon {
    std::string label;
    std::string name;
    std::string unicode;  // the code point in hexadecimal, as the metadata writes it ("f000")
    std::string style;

    bool operator==(const FontAwesomeIcon&) const = default;
};

// The UTF-8 text of an icon's code point, which the icon font draws as its glyph. Empty when
// `unicode` is not a hexadecimal Unicode scalar value.
std::string IconGlyph(const std::string& unicode);

}  // namespace game
