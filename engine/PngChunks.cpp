/*
 * Steps through a PNG's chunks by their length fields, handing each one that fits to a callback
 * that can stop the walk.
 */
#include "engine/PngChunks.h"

namespace engine {

uint32_t ReadBigEndian32(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[i])); };
    return (u(at) << 24) | (u(at + 1) << 16) | (u(at + 2) << 8) | u(at + 3);
}

bool WalkPngChunks(
    std::string_view b,
    const std::function<bool(std::string_view type, size_t at, uint32_t length)>& chunk) {
    size_t at = 8;
    bool first = true;
    while (at + 12 <= b.size()) {
        const uint32_t length = ReadBigEndian32(b, at);
        if (length > b.size() - at - 12) return false;
        const std::string_view type = b.substr(at + 4, 4);
        if (first && type != "IHDR") return false;
        first = false;
        if (!chunk(type, at, length)) return false;
        if (type == "IEND") return true;
        // The 12 bytes are length, type and CRC: a 13-byte IHDR at 8 puts the next chunk at 33.
        at += 12 + length;
    }
    return false;  // no end chunk
}

}  // namespace engine
