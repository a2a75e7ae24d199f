#pragma once
// The fuzz targets linked into the replay program, by name; the table is written by the build.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

struct ReplayTarget {
    const char* name;
    int (*run)(const uint8_t* data, size_t size);
};

const std::vector<ReplayTarget>& ReplayTargets();

}  // namespace fuzz
