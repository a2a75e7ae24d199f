#pragma once
// A picture file decoded as the front end decodes sprites (SDL_image: PNG and JPEG), to 8-bit
// RGBA rows. Pictures come from the assets and from downloads kept in the picture cache, so the
// decoder sees bytes from outside.
#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // height rows of width * 4 bytes
    explicit operator bool() const { return width > 0 && height > 0; }
};

// Empty when the file cannot be read or decoded.
RgbaPicture DecodePictureFile(const std::string& path);

}  // namespace frontend
