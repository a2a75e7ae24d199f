#pragma once
// Number texts of the XML documents the game writes and reads, in the XML Schema forms the
// save and level files use: locale-independent, '.' as the decimal point.
#include <optional>
#include <string>
#include <string_view>

namespace game::xmltext {

// Shortest text that reads back as the same float ("1.5", "0", "-2", "1E+20"); "INF", "-INF"
// and "NaN" for the special values.
std::string FormatFloat(float value);
// Surrounding whitespace is allowed; anything else that is not an XML Schema float is nullopt.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
// A float that is also finite: the readers of the save file and the level list take no "INF" or
// "NaN" for a position. Nullopt with the reason ("is not a float", "is not a finite number").
std::optional<float> ParseFiniteFloat(std::string_view text, std::string& error);

// Replaces `path` atomically (engine::WriteFileAtomic): a crash, a full disk or a planted link
// never leaves a half-written file in place or writes elsewhere. False (and `error` set) on
// failure.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error);
// The whole file, at most engine::kDataFileMaxBytes and never through a link; nullopt (and
// `error` set) when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path, std::string& error);

}  // namespace game::xmltext
