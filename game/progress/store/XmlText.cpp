/*
 * Converts numbers to and from their XML text and passes whole-file reads and writes on to the
 * engine. The parsers trim the text, convert it with from_chars and accept it only when nothing is
 * left over. ParseFiniteFloat builds on ParseFloat and adds the reason for a refusal.
 */
#include "game/progress/store/XmlText.h"

#include <charconv>
#include <cmath>

#include "engine/SafeFile.h"

namespace game::xmltext {

namespace {
std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n";
    // A blank text must return early, as substr throws on npos. The + 1 turns the last kept index
    // into a length: for " 1.5 " the first index is 1, the last 3 and the length 3.
    const auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}
}  // namespace

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string out(buf, ec == std::errc() ? end : buf);
    // to_chars writes a lower-case exponent, so 1e+20 becomes 1E+20 here.
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

std::optional<float> ParseFloat(std::string_view text) {
    std::string_view s = Trim(text);
    if (s == "INF" || s == "+INF") return HUGE_VALF;
    if (s == "-INF") return -HUGE_VALF;
    if (s == "NaN") return std::nanf("");
    // from_chars does not take a leading plus, so "+1.5" loses it first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    // from_chars also takes "inf" and "nan", which are not schema forms.
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.' ||
                       s.front() == '-'))
        return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so "1.5m" fails the end test. "1e99"
    // is too large for a float and fails through ec.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    // "-inf" gets past the first-character test because of its minus sign and is refused here.
    if (std::isnan(value) || std::isinf(value)) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // "1.5" is refused because parsing stops at the point, and 2147483648 because it overflows an
    // int and sets ec.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFiniteFloat(std::string_view text, std::string& error) {
    auto v = ParseFloat(text);
    if (!v) {
        error = "is not a float";
        return std::nullopt;
    }
    if (!std::isfinite(*v)) {
        error = "is not a finite number";
        return std::nullopt;
    }
    return v;
}

bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error) {
    return engine::WriteFileAtomic(path, bytes, error);
}

std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
    return engine::ReadFileLimited(path, error, {.maxBytes = engine::kDataFileMaxBytes});
}

}  // namespace game::xmltext
