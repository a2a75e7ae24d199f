/*
 * Converts operation arguments between the types a Value can hold; what cannot be converted
 * becomes 0, false or empty text instead of an error.
 */
#include "engine/Value.h"

#include <charconv>
#include <cstdlib>

#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {

int ValueToInt(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return mathf::SafeToInt(*f);
    if (auto* s = std::get_if<std::string>(&v)) {
        int out = 0;
        // Whole numbers are tried first; text such as "3.7" fails here and goes through float to
        // SafeToInt.
        if (text::TryParseInt(*s, out)) return out;
        float f = 0;
        if (text::TryParseFloat(*s, f)) return mathf::SafeToInt(f);
    }
    return 0;
}

float ValueToFloat(const Value& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&v)) {
        float f = 0;
        if (text::TryParseFloat(*s, f)) return f;
    }
    return 0.0f;
}

bool ValueToBool(const Value& v) {
    // Only these exact spellings are true: the text "2" or "TRUE" is false, while the int 2 is
    // true.
    if (auto* s = std::get_if<std::string>(&v)) return *s == "true" || *s == "1" || *s == "on";
    return ValueToInt(v) != 0;
}

std::string ValueToString(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return text::FormatFloat(*f);
    return "";
}

Value ParseValue(const std::string& s) {
    int i = 0;
    // Must come before the float attempt, which would take "12" as well.
    if (text::TryParseInt(s, i)) return i;
    float f = 0;
    if (text::TryParseFloat(s, f)) return f;
    return s;
}

}  // namespace engine
