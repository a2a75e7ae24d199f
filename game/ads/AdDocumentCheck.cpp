/*
 * Vets an ad document in two stages, each returning an empty string on success or the reason for
 * the first failure found. The text stage works on raw bytes: size first, then UTF-8 sequence by
 * sequence, then entity references. The tree stage takes the parsed document and checks what a
 * lenient parser lets through: the number of roots, stray text, nesting depth and repeated
 * attributes. Neither stage changes its input or keeps state between calls.
 */
#include "game/ads/AdDocumentCheck.h"

#include <set>

namespace game {

namespace {

// The length of the UTF-8 sequence at `i`, or 0 when it is not one (overlong forms, surrogates
// and code points past U+10FFFF included).
size_t Utf8Length(std::string_view s, size_t i) {
    // The cast matters where char is signed: a byte such as 0xE2 would otherwise be negative and
    // miss each range below.
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    size_t n = 0;
    unsigned cp = 0;
    // Lead bytes 0xC0 and 0xC1 are left out because they could only start overlong forms. The mask
    // keeps the payload bits of the lead byte; for E2 82 AC, cp goes 2, then 130, then 8364, which
    // is U+20AC.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here, before the loop reads its
    // continuation bytes.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, which needs one byte, and
    // F4 90 80 80 decodes to 0x110000, past the last code point.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

bool IsDigits(std::string_view s, bool hex) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') ||
              (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))))
            return false;
    return true;
}

// `ref` is what stands between '&' and ';'.
bool KnownReference(std::string_view ref) {
    if (ref == "lt" || ref == "gt" || ref == "amp" || ref == "apos" || ref == "quot") return true;
    // "#x41" is checked here as hex, while a bare "#x" falls to the decimal test below and fails
    // on the 'x'. The limit of 8 leaves room for six hex or seven decimal digits.
    if (ref.size() > 2 && ref[0] == '#' && (ref[1] == 'x' || ref[1] == 'X'))
        return ref.size() <= 8 && IsDigits(ref.substr(2), true);
    if (ref.size() > 1 && ref[0] == '#') return ref.size() <= 8 && IsDigits(ref.substr(1), false);
    return false;
}

}  // namespace

std::string CheckAdDocumentText(std::string_view text) {
    if (text.size() > kAdDocumentMaxBytes) return "the document is larger than 1 MiB";
    for (size_t i = 0; i < text.size();) {
        const size_t n = Utf8Length(text, i);
        if (n == 0) return "byte " + std::to_string(i) + " is not UTF-8";
        i += n;
    }
    // Entity references, outside the parts of a document where '&' is a plain character.
    struct Skip {
        std::string_view open, close;
    };
    constexpr Skip kSkips[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            for (const Skip& s : kSkips) {
                if (text.compare(i, s.open.size(), s.open) != 0) continue;
                const size_t end = text.find(s.close, i + s.open.size());
                if (end == std::string_view::npos) return "an unclosed " + std::string(s.open);
                // Stops on the last character of the closing mark, so the loop's ++i goes on just
                // after it.
                i = end + s.close.size() - 1;
                break;
            }
            continue;
        }
        if (text[i] != '&') continue;
        const size_t semi = text.find(';', i + 1);
        // For "&amp;" at byte 10, semi is 14 and the three characters from 11 are looked up. The
        // cap of 16 stops a lone '&' from pairing with a distant semicolon.
        if (semi == std::string_view::npos || semi - i > 16 ||
            !KnownReference(text.substr(i + 1, semi - i - 1)))
            return "an undefined entity reference at byte " + std::to_string(i);
        i = semi;
    }
    return {};
}

std::string CheckAdDocumentTree(const pugi::xml_document& document) {
    int roots = 0;
    for (pugi::xml_node c = document.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) {
            ++roots;
        } else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            // Whitespace between top-level nodes is allowed; comments and other node types there
            // are not looked at.
            const std::string_view v = c.value();
            if (v.find_first_not_of(" \t\r\n") != std::string_view::npos)
                return "text outside the root element";
        }
    }
    if (roots != 1) return roots == 0 ? "no root element" : "more than one root element";
    // Depth first in document order, without recursion: the walk climbs back through parents.
    pugi::xml_node node = document.document_element();
    int depth = 1;
    // The views point at names held by the document, so it must not change during the walk. The
    // set is emptied for each element, since only repeats on the same element count.
    std::set<std::string_view> names;
    while (node) {
        if (node.type() == pugi::node_element) {
            if (depth > kAdDocumentMaxDepth)
                return "elements nested deeper than " + std::to_string(kAdDocumentMaxDepth);
            names.clear();
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
                if (!names.insert(a.name()).second)
                    return std::string("attribute ") + a.name() + " twice on " + node.name();
        }
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        // Climbs until a node with a next sibling turns up. The root has depth 1, so reaching
        // depth 0 means the document node itself and the end of the walk.
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
            if (depth <= 0) return {};
        }
        if (node) node = node.next_sibling();
    }
    return {};
}

}  // namespace game
