// Picture download from a loopback HTTP server the test runs itself: pictures arrive, and a slow
// answer, a huge answer, a page that is no picture and an address of another kind fail with a
// reason, without a frame waiting for them.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/PictureDownload.h"
#include "engine/Resources.h"

namespace {

using namespace std::chrono_literals;

// Appends the most significant byte first, the byte order PNG uses for its numbers: 64 becomes 00
// 00 00 40.
void Be32(std::string& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b += static_cast<char>((v >> s) & 0xFF);
}

// Builds one PNG chunk: length, type, data, CRC-32. The length counts the data alone, while the
// checksum covers type and data, so an empty IEND has length 0 but still a checksum over its four
// type letters.
std::string Chunk(const std::string& type, const std::string& data) {
    std::string c;
    Be32(c, static_cast<uint32_t>(data.size()));
    const std::string body = type + data;
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : body) {
        crc ^= ch;
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    c += body;
    Be32(c, crc ^ 0xFFFFFFFFu);
    return c;
}

// A PNG whose chunks are whole (the image data itself is not decoded here).
std::string Png(int w, int h) {
    std::string ihdr;
    Be32(ihdr, static_cast<uint32_t>(w));
    Be32(ihdr, static_cast<uint32_t>(h));
    // The length is passed explicitly because a plain C string would end at the first zero byte.
    // With the two sizes this makes the 13 bytes an IHDR needs.
    ihdr += std::string("\x08\x06\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) +
           Chunk("IDAT", std::string(40, '\x11')) + Chunk("IEND", "");
}

// A good header before a body damaged in transit.
std::string DamagedPng() {
    std::string b = Png(16, 16);
    // Png() gives 97 bytes: signature 8, IHDR 25, IDAT 52, IEND 12. Offset 97 - 20 = 77 falls in
    // the IDAT data (41 to 80), so the lengths stay right and only that chunk's checksum fails.
    b[b.size() - 20] ^= 0x5A;
    return b;
}

std::string Jpeg(int w, int h) {
    // SOI, an APP0 segment to step over, then a baseline frame header.
    std::string b = "\xFF\xD8";
    // The segment length of 6 counts its own two bytes and the four letters, which is how a reader
    // finds the next marker.
    b += std::string("\xFF\xE0\x00\x06JFIF", 8);
    b += std::string("\xFF\xC0\x00\x11\x08", 5);
    // A JPEG frame header holds the height before the width, each in two bytes, high byte first:
    // 320 is written as 01 40.
    b += static_cast<char>(h >> 8);
    b += static_cast<char>(h & 0xFF);
    b += static_cast<char>(w >> 8);
    b += static_cast<char>(w & 0xFF);
    // The frame header declares 17 bytes and 7 are written so far; the zeros cover the other 10,
    // so the segment is not cut short.
    return b + std::string(20, '\0');
}

// Each test gets its own server on its own thread and its own downloads object, so a decoder set
// in one test does not reach another.
class PictureDownload : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/icon.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Png(64, 48), "image/png");
        });
        // Named like a picture, but a page: the content decides.
        server.Get("/fake.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>not a picture</html>", "image/png");
        });
        server.Get("/photo", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Jpeg(320, 200), "application/octet-stream");
        });
        // The picture at the front is whole, so only the size of the answer can make this download
        // fail.
        server.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Png(10, 10) + std::string(2 * 1024 * 1024, 'x'), "image/png");
        });
        server.Get("/slow.png", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer for up to 15 s, longer than the ten seconds the slow test expects.
            // Checking the flag every 100 ms lets TearDown end without sitting out the rest.
            for (int i = 0; i < 150 && !stopping; ++i) std::this_thread::sleep_for(100ms);
            res.set_content(Png(8, 8), "image/png");
        });
        server.Get("/damaged.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(DamagedPng(), "image/png");
        });
        server.Get("/cut.png", [](const httplib::Request&, httplib::Response& res) {
            // 45 bytes end four bytes into the IDAT data, although the chunk declares 40.
            res.set_content(Png(16, 16).substr(0, 45), "image/png");
        });
        server.Get("/missing.png",
                   [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // Binding before the thread starts lets the system pick a free port and makes it known to
        // Url() before any request.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        // Set before the stop so that a handler still sleeping in /slow.png returns soon;
        // otherwise the join would wait for it.
        stopping = true;
        server.stop();
        // The thread is not joinable when SetUp gave up at the port check, and joining it then
        // would throw.
        if (thread.joinable()) thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    static bool WaitDone(const engine::PictureRequest& r, std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!r.isDone() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(5ms);
        // Asks once more after the loop, so a request that finishes right at the limit still
        // counts as done.
        return r.isDone();
    }

    httplib::Server server;
    std::thread thread;
    // Atomic because the test's thread writes it while a server thread reads it.
    std::atomic<bool> stopping{false};
    int port = 0;
    engine::PictureDownloads downloads;
};

TEST_F(PictureDownload, PicturesArriveWithTheirSizeAndBecomeSprites) {
    auto png = downloads.Get(Url("/icon.png"));
    // The address has no extension and the server names a generic type, so the format can only
    // come from the bytes.
    auto jpeg = downloads.Get(Url("/photo"));
    ASSERT_TRUE(WaitDone(*png, 5s));
    ASSERT_TRUE(WaitDone(*jpeg, 5s));
    ASSERT_TRUE(png->succeeded()) << png->error();
    EXPECT_EQ(png->format(), "png");
    EXPECT_EQ(png->width(), 64);
    EXPECT_EQ(png->height(), 48);
    ASSERT_TRUE(jpeg->succeeded()) << jpeg->error();
    EXPECT_EQ(jpeg->format(), "jpeg");
    EXPECT_EQ(jpeg->width(), 320);
    EXPECT_EQ(jpeg->height(), 200);

    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("haulroad_pictures_" + std::to_string(::getpid()));
    auto sprite = png->MakeSprite(folder.string());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 64);
    EXPECT_TRUE(std::filesystem::exists(sprite->path));

    // A link planted where the cached copy goes is replaced, never written through.
    const std::filesystem::path cached = sprite->path;
    const auto outside = folder / "outside.txt";
    std::ofstream(outside) << "keep";
    // The cached file has to go first, since creating a link fails where a name already exists.
    std::filesystem::remove(cached);
    std::filesystem::create_symlink(outside, cached);
    auto again = png->MakeSprite(folder.string());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->path, cached.string());
    // symlink_status looks at the name itself; a plain status would follow a link and report a
    // regular file either way.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(cached)));
    std::ifstream kept(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");

    // A cache folder planted as a link is refused, not followed.
    const auto linked = folder / "linked";
    std::filesystem::create_directories(folder / "elsewhere" / "PictureCache");
    std::filesystem::create_directories(linked);
    std::filesystem::create_directory_symlink(folder / "elsewhere" / "PictureCache",
                                              linked / "PictureCache");
    EXPECT_EQ(png->MakeSprite(linked.string()), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "elsewhere" / "PictureCache"));

    // A decoder that refuses the bytes makes the download a failure.
    downloads.SetDecoder([](const std::string&, std::string& error) {
        error = "bad data";
        return false;
    });
    // The same address succeeded above, so the failure comes from the decoder and not from the
    // bytes.
    auto undecoded = downloads.Get(Url("/icon.png"));
    ASSERT_TRUE(WaitDone(*undecoded, 5s));
    EXPECT_FALSE(undecoded->succeeded());
    EXPECT_EQ(undecoded->error(), "the picture does not decode: bad data");
    std::filesystem::remove_all(folder);
}

// Runs each address through the same checks: the request finishes, fails, names its reason
// somewhere in the error text and keeps no bytes. The last three addresses never reach the test's
// server.
TEST_F(PictureDownload, FailuresCarryTheirReason) {
    struct Case {
        std::string url;
        std::string reason;
    };
    const Case cases[] = {
        {Url("/fake.png"), "not a PNG or JPEG picture"},
        {Url("/damaged.png"), "a damaged PNG (chunk IDAT fails its check)"},
        {Url("/cut.png"), "a damaged PNG (chunks missing or cut short)"},
        {Url("/huge.png"), "larger than 1 MiB"},
        {Url("/missing.png"), "404"},
        {"ftp://127.0.0.1/icon.png", "unsupported address"},
        {"file:///etc/passwd", "unsupported address"},
        {"app://../secret.png", "not a file of the app"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = downloads.Get(c.url);
        ASSERT_TRUE(WaitDone(*r, 5s));
        EXPECT_FALSE(r->succeeded());
        EXPECT_NE(r->error().find(c.reason), std::string::npos) << r->error();
        EXPECT_TRUE(r->bytes().empty());
    }
}

TEST_F(PictureDownload, SlowAnswerEndsAfterTenSecondsAndNeverBlocksTheCaller) {
    const auto start = std::chrono::steady_clock::now();
    auto r = downloads.Get(Url("/slow.png"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);  // the call returns at once
    EXPECT_FALSE(r->isDone());
    // The limit of 14 s is below the server's 15 s, so a request that merely waited for the answer
    // would fail here.
    ASSERT_TRUE(WaitDone(*r, 14s));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r->succeeded());
    // The lower bound shows that the time limit ended the request rather than an early error; the
    // upper one leaves room for a loaded machine.
    EXPECT_GE(took, 9500ms);
    EXPECT_LT(took, 13s);
}

}  // namespace
