#pragma once
// Entry points for fuzzing the two ad document readers with arbitrary bytes: each reads the bytes
// as its document in a fresh process and must end with a result or an AdConfigError, never a
// crash. The fuzz targets and the replay of their seed files both call these.
#include <cstddef>
#include <cstdint>

namespace game {

int FuzzAdConfigurationDocument(const uint8_t* data, size_t size);
int FuzzAdBrandDocument(const uint8_t* data, size_t size);

}  // namespace game
