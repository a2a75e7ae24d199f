/*
 * Tells whether two picture files hold the same pixels and, if not, puts the reason into words.
 * Each file is read under a size cap, decoded and converted to one format; sizes are compared
 * first, then rows. False means either a difference or a file that could not be used, and only the
 * text in why tells these apart. On true, why keeps what the caller had in it.
 */
#include "frontend/PictureCompare.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/SafeFile.h"

namespace frontend {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Screenshots are a few megabytes at most; anything far larger is not one of ours.
constexpr size_t kMaxBytes = 64u << 20;

Surface Decode(const std::string& path, std::string& why) {
    std::string error;
    engine::ReadLimits limits;
    limits.maxBytes = kMaxBytes;
    const auto bytes = engine::ReadFileLimited(path, error, limits);
    if (!bytes) {
        why = path + " could not be read (" + error + ")";
        return {nullptr, &SDL_FreeSurface};
    }
    // SDL reads straight from bytes without copying, so bytes must live until decoding is done.
    // The argument 1 below makes IMG_Load_RW close rw, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Surface raw(rw ? IMG_Load_RW(rw, 1) : nullptr, &SDL_FreeSurface);
    if (!raw) {
        why = path + " is not a picture";
        return {nullptr, &SDL_FreeSurface};
    }
    // One pixel format for both, so equal colours compare equal whatever each file stored.
    Surface same(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!same) why = path + " could not be converted";
    return same;
}

}  // namespace

bool SamePicture(const std::string& a, const std::string& b, std::string& why) {
    Surface pa = Decode(a, why);
    if (!pa) return false;
    Surface pb = Decode(b, why);
    if (!pb) return false;
    if (pa->w != pb->w || pa->h != pb->h) {
        why = std::to_string(pa->w) + "x" + std::to_string(pa->h) + " against " +
              std::to_string(pb->w) + "x" + std::to_string(pb->h);
        return false;
    }
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < pa->h; ++y) {
        // Rows are stepped by pitch, which may exceed w * 4; comparing only w * 4 bytes keeps row
        // padding out of the result.
        const auto* ra = static_cast<const uint8_t*>(pa->pixels) + y * pa->pitch;
        const auto* rb = static_cast<const uint8_t*>(pb->pixels) + y * pb->pitch;
        if (std::memcmp(ra, rb, static_cast<size_t>(pa->w) * 4) == 0) continue;
        for (int x = 0; x < pa->w; ++x)
            if (std::memcmp(ra + x * 4, rb + x * 4, 4) != 0) {
                // A negative firstX means none found yet. If (5,2) and (1,3) differ, the rows are
                // scanned downwards, so the text reads "2 pixels differ, the first at 5,2".
                if (firstX < 0) {
                    firstX = x;
                    firstY = y;
                }
                ++differing;
            }
    }
    if (differing == 0) return true;
    why = std::to_string(differing) + " pixels differ, the first at " + std::to_string(firstX) +
          "," + std::to_string(firstY);
    return false;
}

}  // namespace frontend
