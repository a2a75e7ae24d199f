#include "frontend/PictureFile.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace frontend {

RgbaPicture DecodePictureFile(const std::string& path) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface loaded(IMG_Load(path.c_str()), &SDL_FreeSurface);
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

}  // namespace frontend
