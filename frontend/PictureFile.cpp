#include "frontend/PictureFile.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <optional>

namespace frontend {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint32_t Be32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::optional<std::string> ReadPicture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char buffer[65536];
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
    return Surface(rw ? IMG_Load_RW(rw, 1) : nullptr, &SDL_FreeSurface);
}

}  // namespace

bool PictureChunksWhole(std::string_view b) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    if (b.substr(0, 8) != kPng) return true;
    size_t at = 8;
    bool first = true;
    while (at + 12 <= b.size()) {
        const uint32_t length = Be32(b, at);
        const std::string_view type = b.substr(at + 4, 4);
        if (first && type != "IHDR") return false;
        first = false;
        if (length > b.size() - at - 12) return false;
        if (type == "IEND") return true;
        at += 12 + length;
    }
    return false;  // no end chunk: the decoder would read past the end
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
