// Replays the seed files of the two ad document fuzz targets through the same entry points, so
// every seed runs in the test command (under the sanitizers) until the fuzz build takes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/ads/documents/AdDocumentFuzz.h"

namespace {

namespace fs = std::filesystem;

int Replay(const char* corpus, int (*target)(const uint8_t*, size_t)) {
    const fs::path dir =
        fs::path(HAULROAD_ASSETS_DIR).parent_path().parent_path() / "fuzz" / "corpus" / corpus;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
        ++files;
    }
    return files;
}

TEST(AdDocumentFuzzSeeds, ConfigurationSeedsRunClean) {
    EXPECT_GE(Replay("ads_config", &game::FuzzAdConfigurationDocument), 5);
}

TEST(AdDocumentFuzzSeeds, BrandSeedsRunClean) {
    EXPECT_GE(Replay("ads_brand", &game::FuzzAdBrandDocument), 3);
}

}  // namespace
