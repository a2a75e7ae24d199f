#pragma once
// Locale-independent number text: '.' is always the decimal point.
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

bool TryParseInt(std::string_view s, int& out);
bool TryParseFloat(std::string_view s, float& out);
bool TryParseDouble(std::string_view s, double& out);
// Shortest text that reads back as the same float ("1.5", "2", "0.1").
std::string FormatFloat(float v);
// Fixed number of decimals, rounding half away from zero as the game's displays expect.
std::string FormatFixed(double v, int decimals);
std::vector<std::string> Split(std::string_view s, char sep);
std::string Trim(std::string_view s);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
std::string ToLower(std::string_view s);
// Number of Unicode code points in UTF-8 text, and the first n of them.
size_t CodePointCount(std::string_view s);
std::string CodePointPrefix(std::string_view s, size_t n);

}  // namespace engine::text
