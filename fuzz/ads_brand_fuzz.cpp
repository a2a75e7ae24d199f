// Fuzz target: the brand document reader.
#include <cstddef>
#include <cstdint>

#include "game/ads/documents/AdDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return game::FuzzAdBrandDocument(data, size);
}
