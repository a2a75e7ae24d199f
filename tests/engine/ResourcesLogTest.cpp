/*
 * Checks that assets in a temporary folder load by bare name, that a bad or absent one comes back
 * empty, and that log lines reach each attached sink by that sink's own rules. The asset tests
 * write small hand-made files, start a runtime whose assets root is that folder, then ask its
 * resources for them. The log test attaches a capturing, a file and a console sink to one runtime
 * and compares what each received.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string; path_ is set only if the directory was made.
        std::string pattern = (fs::temp_directory_path() / "haulroad-res-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        // With an error_code, remove_all reports a failed removal instead of throwing, which would
        // end the process from a destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    void Write(const std::string& rel, const std::string& bytes) const {
        fs::create_directories((path_ / rel).parent_path());
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // a loader opens the file.
        std::ofstream(path_ / rel, std::ios::binary) << bytes;
    }

private:
    fs::path path_;
};

// The low n bytes of v, least significant first, as RIFF stores numbers: 22050 is 0x5622, so
// Le(22050, 4) gives 22 56 00 00. n must not exceed 4, the width of v.
std::string Le(uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}
// Most significant byte first, as PNG stores numbers: 64 gives 00 00 00 40.
std::string Be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// Half a second of 16-bit stereo at 22050 Hz (the samples themselves left out: only the header
// counts for the model) preceded by an odd-sized chunk the reader must step over.
std::string Wav() {
    // The byte rate must agree with the other fields: 22050 frames a second times 2 channels times
    // 2 bytes is 88200, and one frame is 4 bytes.
    std::string fmt = "fmt " + Le(16, 4) + Le(1, 2) + Le(2, 2) + Le(22050, 4) + Le(88200, 4) +
                      Le(4, 2) + Le(16, 2);
    // The size says 3, but RIFF pads chunks to an even length, so the zero byte is there without
    // being counted. A reader that skips only 3 bytes would miss the data chunk.
    std::string list = "LIST" + Le(3, 4) + "abc" + '\0';
    // 44100 bytes at 88200 a second make the 0.5 s the test expects.
    std::string data = "data" + Le(88200 / 2, 4);
    std::string body = "WAVE" + fmt + list + data;
    return "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

std::string Png(uint32_t w, uint32_t h) {
    // The explicit length takes exactly the 8 signature bytes. The header chunk's 13 bytes are
    // width, height and the five zeros; no checksum or pixels follow.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) +
           std::string(5, '\0');
}

TEST(Resources, LoadedByNameFromTheAssetsFolder) {
    TempDir assets;
    assets.Write("settings/GameplaySettings.json", R"({"TotalLevels": 10})");
    assets.Write("text/Brand.xml", "<brand/>");
    assets.Write("sprites/Coin.png", Png(64, 32));
    assets.Write("audio/Click.wav", Wav());
    assets.Write("fonts/Title.ttf", "not really a font");
    Runtime rt(RuntimeOptions{.assetsRoot = assets.path().string()});
    Resources& r = rt.resources();

    auto settings = r.LoadSettings("GameplaySettings");
    ASSERT_TRUE(settings);
    EXPECT_EQ((*settings)["TotalLevels"], 10);
    EXPECT_EQ(r.LoadText("Brand"), "<brand/>");
    auto coin = r.LoadSprite("Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->width, 64);
    EXPECT_EQ(coin->height, 32);
    EXPECT_EQ(r.LoadSprite("Coin"), coin);  // loaded once, shared after
    auto click = r.LoadAudioClip("Click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->channels, 2);
    EXPECT_EQ(click->frequency, 22050);
    EXPECT_FLOAT_EQ(click->length, 0.5f);
    EXPECT_TRUE(r.LoadFont("Title"));
}

TEST(Resources, AMissingOrBrokenResourceIsAbsent) {
    TempDir assets;
    assets.Write("settings/Broken.json", "{ not json");
    assets.Write("sprites/Fake.png", "GIF89a and then some more bytes");
    assets.Write("audio/Short.wav", "RIFF");
    // A sample rate that reads negative as an int (a fuzzer's find): no clip, one warning.
    std::string badRate = Wav();
    // Offset 24 is the sample rate: 12 bytes of RIFF header, 8 of chunk header, then 2 each for
    // format and channels. The new bytes read as 0xFFFFFF11, which is -239 as a signed int.
    badRate.replace(24, 4, std::string("\x11\xff\xff\xff", 4));
    assets.Write("audio/BadRate.wav", badRate);
    assets.Write("secret.json", "{}");  // "settings/../secret" would reach it
    Runtime rt(RuntimeOptions{.assetsRoot = assets.path().string()});
    auto cap = std::make_shared<CaptureSink>();
    rt.log().AddSink(cap);
    Resources& r = rt.resources();
    for (const char* name : {"Nope", "", "../secret", "/etc/passwd", "a\\b"}) {
        EXPECT_FALSE(r.LoadSettings(name)) << name;
        EXPECT_FALSE(r.LoadText(name)) << name;
        EXPECT_FALSE(r.LoadSprite(name)) << name;
        EXPECT_FALSE(r.LoadAudioClip(name)) << name;
        EXPECT_FALSE(r.LoadFont(name)) << name;
    }
    EXPECT_FALSE(r.LoadSettings("Broken"));
    EXPECT_TRUE(cap->Contains(LogLevel::Error, "Settings asset Broken is not valid JSON"));
    EXPECT_FALSE(r.LoadSprite("Fake"));
    EXPECT_FALSE(r.LoadAudioClip("Short"));
    EXPECT_FALSE(r.LoadAudioClip("BadRate"));
    EXPECT_FALSE(r.LoadAudioClip("BadRate"));
    EXPECT_EQ(cap->Count("BadRate"), 1u) << "reported once, not at every ask";

    // A root that does not exist still allows the runtime to be built; the load just finds
    // nothing.
    Runtime bare(RuntimeOptions{.assetsRoot = "/nonexistent/haulroad-assets"});
    EXPECT_FALSE(bare.resources().LoadSettings("GameplaySettings"));
}

TEST(Log, SinksGetEveryLineAtTheirLevel) {
    Runtime rt;
    auto cap = std::make_shared<CaptureSink>();
    rt.log().AddSink(cap);
    TempDir dir;
    const fs::path file = dir.path() / "game.log";
    rt.log().AddSink(std::make_shared<FileSink>(file.string()));
    auto console = std::make_shared<ConsoleSink>(LogLevel::Warning);
    rt.log().AddSink(console);

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    LogDebug("checking ads");
    LogInfo("level 3 started");
    LogWarning("no banner");
    LogError("Reached Failure Limit, NO AD SHOWN");
    // A first start's routine errors keep their level for the file and tests, off the console.
    LogRoutineError("Getting InformationVersion1");
    std::string out = ::testing::internal::GetCapturedStdout();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");  // below the console's level
    EXPECT_EQ(err, "[warning] no banner\n[error] Reached Failure Limit, NO AD SHOWN\n");

    // One line for each of the five calls above, the routine error included.
    ASSERT_EQ(cap->lines().size(), 5u);
    EXPECT_TRUE(cap->Contains(LogLevel::Error, "Getting InformationVersion1"));
    EXPECT_EQ(cap->lines()[0].level, LogLevel::Debug);
    EXPECT_TRUE(cap->Contains(LogLevel::Error, "NO AD SHOWN"));
    // The level asked for must match exactly: an error line is not found under Info.
    EXPECT_FALSE(cap->Contains(LogLevel::Info, "NO AD SHOWN"));

    // The file sink is still attached here, so its lines must reach the disk as they are logged,
    // not only when it closes.
    std::ifstream in(file);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all,
              "[debug] checking ads\n[info] level 3 started\n[warning] no banner\n"
              "[error] Reached Failure Limit, NO AD SHOWN\n[error] Getting InformationVersion1\n");

    // Asked for everything, the console shows the routine ones too.
    rt.log().RemoveSink(console);
    rt.log().AddSink(std::make_shared<ConsoleSink>(LogLevel::Debug));
    ::testing::internal::CaptureStderr();
    LogRoutineError("Getting InformationVersion1");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[error] Getting InformationVersion1\n");

    rt.log().RemoveSink(cap);
    // The test still holds the removed sink, so it can check that this line never arrived.
    LogError("after");
    EXPECT_FALSE(cap->Contains("after"));
    LogLevel level;
    EXPECT_TRUE(ParseLogLevel("warning", level));
    EXPECT_EQ(level, LogLevel::Warning);
    EXPECT_FALSE(ParseLogLevel("loud", level));
}

}  // namespace
}  // namespace engine
