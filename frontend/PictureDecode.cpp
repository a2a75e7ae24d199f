#include "frontend/PictureDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/PictureDownload.h"

namespace frontend {

bool DecodesAsPicture(const std::string& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface) {
        error = IMG_GetError();
        return false;
    }
    SDL_FreeSurface(surface);
    return true;
}

void InstallPictureDecoder(engine::Runtime& rt) {
    rt.State<engine::PictureDecoding>().decode = DecodesAsPicture;
}

}  // namespace frontend
