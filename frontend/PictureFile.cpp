/*
 * Reads a picture file whole into memory, checks the chunk layout if it is a PNG, and only then
 * hands the bytes to SDL_image. Both loaders share one decode step, so the size cap and the chunk
 * check come first for either: one returns RGBA rows in memory, the other a texture for a
 * renderer. Surfaces sit in a smart pointer that frees them on every return path.
 */
#include "frontend/PictureFile.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/PngChunks.h"

namespace frontend {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<std::string> ReadPicture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    // The last block is usually short and fails the stream, so gcount decides whether its bytes
    // still count: 70000 bytes arrive as 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<size_t>(in.gcount()));
        if (bytes.size() > kMaxPictureFileBytes) return std::nullopt;
    }
    return bytes;
}

// The decoded surface of a picture that passed the check, from memory.
Surface Decode(const std::string& path) {
    Surface none(nullptr, &SDL_FreeSurface);
    const auto bytes = ReadPicture(path);
    if (!bytes) {
        SDL_SetError("cannot read %s", path.c_str());
        return none;
    }
    if (!PictureChunksWhole(*bytes)) {
        SDL_SetError("%s is a damaged PNG (a chunk runs past the end of the file)", path.c_str());
        return none;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 makes SDL_image close `rw` even when decoding fails. The surface holds its own pixels,
    // so `bytes` may go once this returns.
    return Surface(rw ? IMG_Load_RW(rw, 1) : nullptr, &SDL_FreeSurface);
}

}  // namespace

bool PictureChunksWhole(std::string_view b) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    if (b.substr(0, 8) != kPng) return true;
    // Whole chunks to the end chunk: the decoder would otherwise read past the end.
    return engine::WalkPngChunks(b, [](std::string_view, size_t, uint32_t) { return true; });
}

RgbaPicture DecodePictureFile(const std::string& path) {
    Surface loaded = Decode(path);
    if (!loaded) return {};
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                 &SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return {};
    RgbaPicture out;
    out.width = rgba->w;
    out.height = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    out.pixels.resize(row * static_cast<size_t>(rgba->h));
    // SDL may pad its rows, so the source steps by pitch while the output stays packed at width *
    // 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixels.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    row);
    return out;
}

SDL_Texture* LoadPictureTexture(SDL_Renderer* renderer, const std::string& path) {
    Surface loaded = Decode(path);
    return loaded ? SDL_CreateTextureFromSurface(renderer, loaded.get()) : nullptr;
}

}  // namespace frontend
