#pragma once
// What the fuzz targets share: the input as text, a scratch folder emptied for every input, and
// a quiet runtime on the shipped assets (a runtime with no sink logs nowhere).
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Runtime.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// One folder per process in memory when the machine has /dev/shm, removed at exit.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path path = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "haulroad-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Scratch(), ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return path;
}

// The scratch folder, emptied.
inline const std::filesystem::path& FreshScratch() {
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(Scratch(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    return Scratch();
}

inline void Put(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline engine::RuntimeOptions ShippedAssets(const std::string& dataFolder = {}) {
    engine::RuntimeOptions o;
    o.assetsRoot = HAULROAD_ASSETS_DIR;
    o.dataFolder = dataFolder;
    return o;
}

// A property every input must keep; a break is a crash the fuzzer reports and keeps.
inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace fuzz
