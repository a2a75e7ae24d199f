#pragma once
// Picture files decoded as the front end decodes sprites (SDL_image: PNG and JPEG). Pictures
// come from the assets and from downloads kept in the picture cache, so the decoder sees bytes
// from outside: every decode goes through here, and a PNG whose chunks run past the end of its
// file is refused before the decoder sees it (such a file of 131 bytes kept the decoder busy for
// more than a minute).
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // height rows of width * 4 bytes
    explicit operator bool() const { return width > 0 && height > 0; }
};

// The largest picture file decoded.
inline constexpr size_t kMaxPictureFileBytes = 16u << 20;

// False for a PNG whose chunks do not lie whole inside `bytes` up to its end chunk; other
// formats pass (their decoders stop at the end of the data).
bool PictureChunksWhole(std::string_view bytes);

// Empty when the file cannot be read or decoded.
RgbaPicture DecodePictureFile(const std::string& path);
// The file as a texture of `renderer`; nullptr (and SDL's error set) when it cannot be decoded.
SDL_Texture* LoadPictureTexture(SDL_Renderer* renderer, const std::string& path);

}  // namespace frontend
