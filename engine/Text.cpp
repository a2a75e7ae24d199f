/*
 * Parses and formats numbers with from_chars and to_chars, which ignore the locale, and does small
 * string tasks. The parsers share one template that trims blanks and wants the whole text to be a
 * number. The code point functions tell characters apart by their UTF-8 lead bytes.
 */
#include "engine/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::text {

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view TrimView(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}

// A number of type T in s, surrounding blanks allowed: what from_chars reads, with a lone
// leading '+' allowed too (a sign followed by another sign is no number: "+-5").
template <class T>
bool TryParse(std::string_view s, T& out) {
    const std::string_view t = TrimView(s);
    if (t.empty()) return false;
    const char* b = t.data();
    const char* e = t.data() + t.size();
    if (*b == '+') {
        ++b;
        if (b == e || *b == '-' || *b == '+') return false;
    }
    // from_chars stops at the first character it can't use, so p == e turns down "12abc". By then
    // out already holds 12: it counts only when the result is true.
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

}  // namespace

bool TryParseInt(std::string_view s, int& out) {
    return TryParse(s, out);
}

bool TryParseDouble(std::string_view s, double& out) {
    return TryParse(s, out);
}

bool TryParseFloat(std::string_view s, float& out) {
    return TryParse(s, out);
}

std::string FormatFloat(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return "0";
    return std::string(buf, p);
}

std::string FormatFixed(double v, int decimals) {
    if (std::isnan(v)) return "NaN";
    double scale = std::pow(10.0, decimals);
    // Rounds halves away from zero: 0.125 at 2 decimals goes through 12.5 and 13 to "0.13", where
    // to_chars alone would print "0.12".
    double r = std::round(v * scale) / scale;
    if (r == 0) r = 0;  // no "-0.0"
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    return std::string(buf, p);
}

std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // The end of s acts as a last separator: "a,,b" gives "a", "" and "b", and an empty s gives
    // one empty piece.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            out.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

std::string Trim(std::string_view s) {
    return std::string(TrimView(s));
}

bool StartsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}
bool EndsWith(std::string_view s, std::string_view x) {
    // The size test goes first: for a short s the unsigned subtraction would wrap and substr would
    // throw.
    return s.size() >= x.size() && s.substr(s.size() - x.size()) == x;
}

std::string ToLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

size_t CodePointCount(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string CodePointPrefix(std::string_view s, size_t n) {
    size_t count = 0, i = 0;
    for (; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) {
            // Stops at the lead byte after the nth character, so its continuation bytes stay with
            // it: a prefix of 1 keeps both bytes of a leading "é".
            if (count == n) break;
            ++count;
        }
    }
    return std::string(s.substr(0, i));
}

}  // namespace engine::text
