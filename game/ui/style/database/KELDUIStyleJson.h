#pragma once
// Reading a style asset from its JSON form. Fields are named as in the records; a field that is
// absent keeps the default of the record's constructor (made with the entry's "stylename"), a
// field of the wrong type keeps it too and is logged. Colours are [r, g, b, a], vectors [x, y]
// or [x, y, z]; sprites, fonts and clips are resource names, mixer groups group names.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/ui/style/records/KELDUIStyle.h"

namespace game {

std::shared_ptr<KELDUIStyle> KELDUIStyleFromJson(const std::string& name, const nlohmann::json& j);

}  // namespace game
