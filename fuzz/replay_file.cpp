// A replay file (replay-NNNNNN.hrr in the data folder): read and checked as --replay reads it
// (and again with its checksum made right); one that is accepted is written again to the same
// bytes, then watched for a few frames in a runtime of its own.
#include "app/Replays.h"
#include "engine/ReplayFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes = fuzz::Text(data, size);
    engine::Replay replay;
    engine::ReplayError error;
    // As found, then sealed with the checksum of what it holds, so the reader past the checksum
    // is fuzzed as well.
    bool read = engine::DecodeReplay(bytes, replay, error);
    if (!read) {
        fuzz::Require(!error.message.empty());
        engine::SealReplay(bytes);
        read = engine::DecodeReplay(bytes, replay, error);
    }
    if (!read) {
        fuzz::Require(!error.message.empty());
        return 0;
    }
    // What is read is all there is: written again and read back, it writes the same bytes.
    const std::string again = engine::EncodeReplay(replay);
    engine::Replay back;
    fuzz::Require(engine::DecodeReplay(again, back, error) && engine::EncodeReplay(back) == again);
    if (replay.frames.size() > 1'000'000) return 0;
    replay.frames.resize(std::min<size_t>(replay.frames.size(), 10));
    app::ReplayWatch watch(std::move(replay), std::nullopt);
    if (!watch.Begin()) return 0;
    while (!watch.done()) watch.StepFrame();
    return 0;
}
