#pragma once
// The argument of a named operation: what an editor binding, a scheduled call, a sent message or
// the runner's `call PATH OP ARG` can pass.
#include <string>
#include <variant>

namespace engine {

using Value = std::variant<std::monostate, int, float, std::string>;

int ValueToInt(const Value& v);
float ValueToFloat(const Value& v);
bool ValueToBool(const Value& v);
std::string ValueToString(const Value& v);
// Runner text: "12" is an int, "1.5" a float, anything else a string.
Value ParseValue(const std::string& text);

}  // namespace engine
