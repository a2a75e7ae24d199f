// A downloaded picture's whole path: fetched (through an app:// address, with the download's
// size cap), told PNG or JPEG by its content, checked with the decoder the game's downloads
// use, kept in the picture cache and decoded again as the front end decodes sprites.
#include <thread>

#include "engine/PictureDownload.h"
#include "fuzz/FuzzSupport.h"
#include "frontend/PictureDecode.h"
#include "frontend/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::PictureDownloads downloads;
    engine::Runtime rt;
    const auto& root = fuzz::FreshScratch();
    fuzz::Put(root / "picture", data, size);
    downloads.SetAppRoot(root.string());
    auto request = downloads.Get("app://picture");
    while (!request->isDone()) std::this_thread::yield();
    if (!request->succeeded()) return 0;
    fuzz::Require(size <= engine::PictureDownloads::kMaxBytes);
    fuzz::Require(request->width() > 0 && request->height() > 0);
    // The check the game's downloads make with the front end's decoder (here on this thread:
    // SDL keeps an error buffer per thread that a worker thread of the fuzzer would leak).
    std::string why;
    if (!frontend::DecodesAsPicture(request->bytes(), why)) return 0;
    auto sprite = request->MakeSprite((root / "data").string());
    fuzz::Require(sprite != nullptr);
    // What the download said of the picture is what the front end draws.
    if (const auto picture = frontend::DecodePictureFile(sprite->path))
        fuzz::Require(picture.width == request->width() && picture.height == request->height());
    return 0;
}
