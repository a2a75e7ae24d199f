#pragma once
// One HTTP(S) GET for the picture downloads, done by the platform's own client (libcurl on the
// desktop, the browser's fetch in a page). The caller has already checked the address.
#include <atomic>
#include <cstddef>
#include <string>

namespace engine {

struct HttpResult {
    std::string body;
    std::string error;  // empty: the body is the whole answer
    bool tooLarge = false;
};

// Sets the client up once per process, before any thread downloads.
void PrepareHttp();
// Blocks the calling (worker) thread; gives up past `maxBytes`, after `timeoutMs`, or as soon
// as `stopping` turns true.
HttpResult HttpGet(const std::string& url, size_t maxBytes, long timeoutMs,
                   const std::atomic<bool>& stopping);

}  // namespace engine
