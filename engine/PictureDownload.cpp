/*
 * Fetches pictures by address on one worker thread and hands the outcome back through a shared
 * request. Get queues a request and wakes Worker, which passes the oldest to Run; Run reads an app
 * file or calls HttpGet, and its paths all end in Finish, which checks the bytes, fills the
 * request and marks it done last. mutex_ guards the queue, app root and decoder but not the
 * request's fields, so a caller reads those only after isDone(). MakeSprite then writes a
 * successful picture into a cache folder.
 */
#include "engine/PictureDownload.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>

#include "engine/HttpGet.h"
#include "engine/Log.h"
#include "engine/PngChunks.h"
#include "engine/Resources.h"
#include "engine/SafeFile.h"

namespace engine {

namespace {

bool SafeAppPath(const std::string& rel) {
    return !rel.empty() && rel.find("..") == std::string::npos && rel[0] != '/' &&
           rel.find('\\') == std::string::npos;
}

}  // namespace

bool PictureDownloads::Sniff(const std::string& b, std::string& format, int& width, int& height) {
    static const char kPng[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    // Width and height sit at 16 and 20, after the signature (8), chunk length (4) and type (4),
    // so 24 bytes must be there.
    if (b.size() >= 24 && b.compare(0, 8, std::string(kPng, 8)) == 0 &&
        b.compare(12, 4, "IHDR") == 0) {
        const uint32_t w = ReadBigEndian32(b, 16), h = ReadBigEndian32(b, 20);
        if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
        format = "png";
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }
    auto byte = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
    if (b.size() >= 4 && byte(0) == 0xFF && byte(1) == 0xD8 && byte(2) == 0xFF) {
        // Walk the segments to the frame header, which carries the size.
        size_t i = 2;
        while (i + 9 < b.size()) {
            if (byte(i) != 0xFF) return false;
            const unsigned marker = byte(i + 1);
            if (marker == 0xFF) {
                ++i;
                continue;
            }
            // The length counts its own two bytes but not the marker: FF E0 00 10 gives 16, and i
            // moves on by 18.
            const size_t len = (static_cast<size_t>(byte(i + 2)) << 8) | byte(i + 3);
            if (len < 2) return false;
            // C4, C8 and CC lie in the same range but are not frame headers and carry no size.
            const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                             marker != 0xCC;
            if (sof) {
                // Height comes before width, after marker, length and one precision byte; 02 D0
                // reads as 720.
                const int h = (byte(i + 5) << 8) | byte(i + 6);
                const int w = (byte(i + 7) << 8) | byte(i + 8);
                if (w == 0 || h == 0) return false;
                format = "jpeg";
                width = w;
                height = h;
                return true;
            }
            i += 2 + len;
        }
    }
    return false;
}

void PrepareDownloads() {
    PrepareHttp();
}

PictureDownloads::PictureDownloads() {
    PrepareDownloads();
    worker_ = std::thread([this] { Worker(); });
}

PictureDownloads::~PictureDownloads() {
    stopping_ = true;
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void PictureDownloads::SetAppRoot(std::string root) {
    std::lock_guard lock(mutex_);
    appRoot_ = std::move(root);
}

std::shared_ptr<PictureRequest> PictureDownloads::Get(const std::string& url) {
    auto r = std::make_shared<PictureRequest>(url);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(r);
    }
    wake_.notify_one();
    return r;
}

void PictureDownloads::Worker() {
    for (;;) {
        std::shared_ptr<PictureRequest> r;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                // mutex_ is held here. The non-empty error keeps Finish out of its decoder step,
                // which locks mutex_ itself and would deadlock.
                for (auto& q : queue_) Finish(*q, {}, "download cancelled");
                queue_.clear();
                return;
            }
            r = queue_.front();
            queue_.pop_front();
        }
        // Runs without the lock, so Get and the setters need not wait for a download.
        Run(*r);
    }
}

void PictureDownloads::SetDecoder(PictureDecoder decoder) {
    std::lock_guard lock(mutex_);
    decoder_ = std::move(decoder);
}

bool PictureDownloads::CheckPngChunks(const std::string& b, std::string& error) {
    // The CRC-32 table, built on first use. Entry 128 shifts down to 1 in seven rounds, and the
    // eighth makes it 0xEDB88320.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    bool data = false, damaged = false;
    const bool whole = WalkPngChunks(b, [&](std::string_view type, size_t at, uint32_t length) {
        uint32_t crc = 0xFFFFFFFFu;
        // The CRC covers type and data, not the length field. For a 13-byte IHDR at 8 that is
        // bytes 12 to 28, with the stored CRC at 29; the walk has already checked that these lie
        // within b.
        for (size_t i = at + 4; i < at + 8 + length; ++i)
            crc = table[(crc ^ static_cast<unsigned char>(b[i])) & 0xFF] ^ (crc >> 8);
        if ((crc ^ 0xFFFFFFFFu) != ReadBigEndian32(b, at + 8 + length)) {
            error = "a damaged PNG (chunk " + std::string(type) + " fails its check)";
            // Tells this stop from a walk that failed by itself, so the message above is not
            // replaced by the general one below.
            damaged = true;
            return false;
        }
        if (type == "IDAT") data = true;
        return true;
    });
    if (damaged) return false;
    if (whole && data) return true;
    error = "a damaged PNG (chunks missing or cut short)";
    return false;
}

void PictureDownloads::Finish(PictureRequest& r, std::string bytes, std::string error) {
    if (error.empty() && !Sniff(bytes, r.format_, r.width_, r.height_))
        error = "not a PNG or JPEG picture";
    // The result can be ignored: a failed check fills error, which skips the steps below.
    if (error.empty() && r.format_ == "png") CheckPngChunks(bytes, error);
    if (error.empty()) {
        // Copied under the lock and called outside it, so a slow decode does not hold up Get.
        PictureDecoder decode;
        {
            std::lock_guard lock(mutex_);
            decode = decoder_;
        }
        std::string why;
        if (decode && !decode(bytes, why)) error = "the picture does not decode: " + why;
    }
    if (error.empty()) r.bytes_ = std::move(bytes);
    r.error_ = std::move(error);
    // Must stay last: the release store pairs with the acquire in isDone(), so a thread that sees
    // true also sees the fields written above.
    r.done_.store(true, std::memory_order_release);
}

void PictureDownloads::Run(PictureRequest& r) {
    const std::string& url = r.url();
    if (url.rfind("app://", 0) == 0) {
        std::string root;
        {
            std::lock_guard lock(mutex_);
            root = appRoot_;
        }
        const std::string rel = url.substr(6);
        if (root.empty() || !SafeAppPath(rel))
            return Finish(r, {}, "not a file of the app: " + url);
        std::ifstream in(root + "/" + rel, std::ios::binary);
        if (!in) return Finish(r, {}, "no such file of the app: " + rel);
        // One byte more than allowed, so a file of exactly 1048576 bytes passes while a longer one
        // fills the buffer and is refused, without reading the rest.
        std::string data(kMaxBytes + 1, '\0');
        in.read(data.data(), static_cast<std::streamsize>(data.size()));
        data.resize(static_cast<size_t>(in.gcount()));
        if (data.size() > kMaxBytes) return Finish(r, {}, "picture larger than 1 MiB");
        return Finish(r, std::move(data), {});
    }
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
        return Finish(r, {}, "unsupported address: " + url);

    HttpResult got = HttpGet(url, kMaxBytes, kTimeoutMs, stopping_);
    if (got.tooLarge) return Finish(r, {}, "picture larger than 1 MiB");
    if (!got.error.empty()) return Finish(r, {}, std::move(got.error));
    Finish(r, std::move(got.body), {});
}

std::shared_ptr<Sprite> PictureRequest::MakeSprite(const std::string& folder) const {
    if (!succeeded() || folder.empty()) return nullptr;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = fs::path(folder) / "PictureCache";
    std::string why;
    if (!MakeOwnFolder(dir.string(), why)) {
        LogWarning("Picture not cached: " + why);
        return nullptr;
    }
    // Named by content, not address, so the same bytes from two addresses share one file.
    const size_t key = std::hash<std::string>{}(bytes_);
    const fs::path file = dir / (std::to_string(key) + (format_ == "png" ? ".png" : ".jpg"));
    // The cache is read back by name, so only a plain file of ours may stand there: anything
    // else (a link, a folder) is replaced by a fresh copy written the safe way.
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) {
        std::string error;
        if (!WriteFileAtomic(file.string(), bytes_, error)) {
            LogWarning("Picture not cached at " + file.string() + ": " + error);
            return nullptr;
        }
    }
    auto s = std::make_shared<Sprite>();
    s->name = url_;
    s->path = file.string();
    s->width = width_;
    s->height = height_;
    return s;
}

}  // namespace engine
