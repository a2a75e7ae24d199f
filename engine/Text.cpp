#include "engine/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::text {

bool TryParseInt(std::string_view s, int& out) {
    std::string t = Trim(s);
    if (t.empty()) return false;
    const char* b = t.data();
    if (*b == '+') {
        ++b;
        if (b == t.data() + t.size() || *b == '-' || *b == '+') return false;  // "+-5" is no number
    }
    auto [p, ec] = std::from_chars(b, t.data() + t.size(), out);
    return ec == std::errc() && p == t.data() + t.size();
}

bool TryParseDouble(std::string_view s, double& out) {
    std::string t = Trim(s);
    if (t.empty()) return false;
    const char* b = t.data();
    if (*b == '+') {
        ++b;
        if (b == t.data() + t.size() || *b == '-' || *b == '+') return false;  // "+-5" is no number
    }
    auto [p, ec] = std::from_chars(b, t.data() + t.size(), out);
    return ec == std::errc() && p == t.data() + t.size();
}

bool TryParseFloat(std::string_view s, float& out) {
    std::string t = Trim(s);
    if (t.empty()) return false;
    const char* b = t.data();
    if (*b == '+') {
        ++b;
        if (b == t.data() + t.size() || *b == '-' || *b == '+') return false;  // "+-5" is no number
    }
    auto [p, ec] = std::from_chars(b, t.data() + t.size(), out);
    return ec == std::errc() && p == t.data() + t.size();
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
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            out.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return std::string(s.substr(b, e - b));
}

bool StartsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}
bool EndsWith(std::string_view s, std::string_view x) {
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
            if (count == n) break;
            ++count;
        }
    }
    return std::string(s.substr(0, i));
}

}  // namespace engine::text
