// In a page the browser's fetch does the download: it keeps the page's own rules (the same
// origin, or the other site's consent) that no client of ours could be trusted to keep.
#include "engine/HttpGet.h"

#include <emscripten/fetch.h>

#include <cstring>

namespace engine {

void PrepareHttp() {}

HttpResult HttpGet(const std::string& url, size_t maxBytes, long timeoutMs,
                   const std::atomic<bool>& stopping) {
    HttpResult result;
    if (stopping.load()) {
        result.error = "download cancelled";
        return result;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    // The picture worker is a thread of its own, so waiting for the answer blocks no frame.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS;
    attr.timeoutMSecs = static_cast<unsigned long>(timeoutMs);
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
    if (!fetch) {
        result.error = "cannot start a download";
        return result;
    }
    if (fetch->status != 200) {
        result.error = fetch->status == 0 ? std::string("the download failed or timed out")
                                          : "the server answered " + std::to_string(fetch->status);
    } else if (fetch->numBytes > maxBytes) {
        result.tooLarge = true;
    } else {
        result.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    }
    emscripten_fetch_close(fetch);
    return result;
}

}  // namespace engine
