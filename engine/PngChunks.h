#pragma once
// A PNG's chunk list, walked without decoding anything: what the picture checks of a download
// and of a sprite file share. A decoder handed a chunk that runs past the end of its bytes can
// spin for minutes, so both walk the chunks first.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

// The big-endian 32-bit number at `at` (the caller keeps `at + 4` within `bytes`).
uint32_t ReadBigEndian32(std::string_view bytes, size_t at);

// Walks the chunks after the 8-byte signature, handing each whole one to `chunk` (its type, the
// offset of its length field, and its data length), IHDR first. True once IEND is reached;
// false when a chunk runs past the end, the first is not IHDR, or `chunk` answers false.
bool WalkPngChunks(
    std::string_view bytes,
    const std::function<bool(std::string_view type, size_t at, uint32_t length)>& chunk);

}  // namespace engine
