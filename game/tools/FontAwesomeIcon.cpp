/*
 * Turns a hexadecimal code point into its UTF-8 bytes, with an empty string for anything that
 * can't be encoded.
 */
#include "game/tools/FontAwesomeIcon.h"

namespace game {

std::string IconGlyph(const std::string& unicode) {
    // Six digits are enough for the highest code point, 10FFFF, and keep the sum below from
    // overflowing. Longer text is refused even when the extra digits are leading zeros.
    if (unicode.empty() || unicode.size() > 6) return {};
    char32_t cp = 0;
    for (char c : unicode) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return {};
        cp = cp * 16 + static_cast<char32_t>(digit);
    }
    // Surrogates and values above 10FFFF have no valid UTF-8 form; zero is refused as well.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0) return {};
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits. For "f000" that gives EF 80 80: the top four bits are
        // F and the rest are zero.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace game
