#include "frontend/PictureDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/PictureDownload.h"
#include "frontend/PictureFile.h"

namespace frontend {

bool DecodesAsPicture(const std::string& bytes, std::string& error) {
    // A chunk that runs past the end keeps the decoder busy for minutes, and with it the
    // download thread and the game's quit, which waits for that thread.
    if (!PictureChunksWhole(bytes)) {
        error = "a PNG chunk runs past the end of the file";
        return false;
    }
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
