// An audio clip's WAV file as the resources read its header.
#include "engine/Resources.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Runtime rt;
    const auto& root = fuzz::FreshScratch();
    fuzz::Put(root / "audio" / "clip.wav", data, size);
    engine::Resources resources;
    resources.SetRoot(root.string());
    if (auto clip = resources.LoadAudioClip("clip"))
        fuzz::Require(clip->length >= 0 && clip->channels >= 0 && clip->frequency >= 0);
    return 0;
}
