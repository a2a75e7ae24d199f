#pragma once
// Picture download by address, a platform service: http and https through libcurl, and "app://"
// addresses naming a file under the app's assets. A download runs on a worker thread, so no frame
// waits for it; the frame polls the request. At most 1 MiB and 10 seconds; only PNG and JPEG
// pictures (told by their content, not their name) count as a success. A failure carries the
// download's error text.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct Sprite;

// Decodes a picture's bytes as the platform draws them; false (and `error` set) when they do not
// decode. Installed by the front end; without one only the file's structure is checked.
using PictureDecoder = std::function<bool(const std::string& bytes, std::string& error)>;

// The platform's decoder, for whoever starts downloads.
struct PictureDecoding {
    PictureDecoder decode;
};

class PictureRequest {
public:
    explicit PictureRequest(std::string url) : url_(std::move(url)) {}
    const std::string& url() const { return url_; }
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Valid once done.
    bool succeeded() const { return isDone() && error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& bytes() const { return bytes_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& format() const { return format_; }  // "png" or "jpeg"
    // The picture as a sprite: the bytes kept in `folder` (the data folder's picture cache) so
    // the front end can draw it; nullptr when the download failed or the file cannot be written.
    std::shared_ptr<Sprite> MakeSprite(const std::string& folder) const;

private:
    friend class PictureDownloads;
    std::string url_;
    std::string bytes_;
    std::string error_;
    std::string format_;
    int width_ = 0;
    int height_ = 0;
    std::atomic<bool> done_{false};
};

// The network library's process-wide set-up, once. The app does it at start-up, because it costs
// about half a millisecond and would otherwise land inside the first frame that asks for a
// picture; a download made without it does it itself.
void PrepareDownloads();

class PictureDownloads {
public:
    static constexpr size_t kMaxBytes = 1024 * 1024;
    static constexpr long kTimeoutMs = 10000;

    PictureDownloads();
    ~PictureDownloads();
    PictureDownloads(const PictureDownloads&) = delete;
    PictureDownloads& operator=(const PictureDownloads&) = delete;

    // Where "app://" addresses are looked up (the assets root).
    void SetAppRoot(std::string root);
    // A picture that does not decode is a failed download, not a blank one. Called on the
    // download's thread.
    void SetDecoder(PictureDecoder decoder);
    std::shared_ptr<PictureRequest> Get(const std::string& url);

    // The picture format of `bytes` by content, with its size; false when it is none.
    static bool Sniff(const std::string& bytes, std::string& format, int& width, int& height);
    // A PNG's chunks: IHDR first, each chunk's CRC right, image data, and IEND at the end. Catches
    // a body damaged past a good header without decoding it.
    static bool CheckPngChunks(const std::string& bytes, std::string& error);

private:
    void Worker();
    void Run(PictureRequest& r);
    void Finish(PictureRequest& r, std::string bytes, std::string error);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<PictureRequest>> queue_;
    std::string appRoot_;
    PictureDecoder decoder_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace engine
