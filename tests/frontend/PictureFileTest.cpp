// Pictures as the front end decodes them, from a file or as a download's bytes: a PNG whose
// chunks run past the end of its file (fuzzing found one of 131 bytes that kept the decoder busy
// for more than a minute) is refused at once; whole pictures decode to their size.
#include "frontend/PictureFile.h"

#include "frontend/PictureDecode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const fs::path kSeeds = fs::path(__FILE__).parent_path().parent_path().parent_path() / "fuzz" /
                        "corpus" / "picture_decode";

TEST(PictureFile, APngWhoseChunksRunPastItsEndIsRefusedAtOnce) {
    const fs::path bad = kSeeds / "idat_past_the_end.png";
    ASSERT_TRUE(fs::exists(bad));
    EXPECT_FALSE(frontend::PictureChunksWhole(Slurp(bad)));
    const auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(frontend::DecodePictureFile(bad.string()));
    std::string why;
    EXPECT_FALSE(frontend::DecodesAsPicture(Slurp(bad), why)) << "the download's own check";
    EXPECT_NE(why.find("runs past the end"), std::string::npos) << why;
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));

    const std::string good = Slurp(kSeeds / "job_lock.png");
    EXPECT_TRUE(frontend::PictureChunksWhole(good));
    EXPECT_FALSE(frontend::PictureChunksWhole(good.substr(0, good.size() - 12)))
        << "cut before its end chunk";
    EXPECT_TRUE(frontend::PictureChunksWhole("\xff\xd8\xff not a PNG"));
    const auto picture = frontend::DecodePictureFile((kSeeds / "job_lock.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture.pixels.size(), static_cast<size_t>(picture.width * picture.height * 4));
}

}  // namespace
