// In a page the browser does the download: it keeps the page's own rules (the same origin, or
// the other site's consent) that no client of ours could be trusted to keep. The request is the
// browser's synchronous one, made from the picture worker's own thread (a web worker, where a
// synchronous request may have a time limit), so waiting for the answer blocks no frame, and
// the answer is copied into the game's memory only once it is known to be within the cap.
#include "engine/HttpGet.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {

namespace {

// 1 with *status the answer's status (0: no answer, or the time ran out) and *size its length;
// *data (the caller frees it) holds the body when it is a 200 within maxBytes. 0 when the
// request could not even be made.
EM_JS(int, BrowserGet,
      (const char* url, double maxBytes, double timeoutMs, int* status, double* size, char** data),
      {
          var xhr = new XMLHttpRequest();
          try {
              xhr.open('GET', UTF8ToString(url), false);
              xhr.responseType = 'arraybuffer';
              xhr.timeout = timeoutMs;
              xhr.send();
          } catch (e) {
              // A network failure, a refused address, or the time limit.
              HEAP32[status >> 2] = 0;
              return 1;
          }
          var body = xhr.response;
          var n = body ? body.byteLength : 0;
          HEAP32[status >> 2] = xhr.status;
          HEAPF64[size >> 3] = n;
          if (xhr.status != 200 || n > maxBytes) return 1;
          var at = _malloc(n > 0 ? n : 1);
          if (!at) return 0;
          HEAPU8.set(new Uint8Array(body), at);
          HEAPU32[data >> 2] = at;
          return 1;
      });

}  // namespace

void PrepareHttp() {}

HttpResult HttpGet(const std::string& url, size_t maxBytes, long timeoutMs,
                   const std::atomic<bool>& stopping) {
    HttpResult result;
    if (stopping.load()) {
        result.error = "download cancelled";
        return result;
    }
    int status = 0;
    double size = 0;
    char* data = nullptr;
    if (!BrowserGet(url.c_str(), static_cast<double>(maxBytes), static_cast<double>(timeoutMs),
                    &status, &size, &data)) {
        result.error = "cannot start a download";
        return result;
    }
    if (status != 200) {
        result.error = status == 0 ? std::string("the download failed or timed out")
                                   : "the server answered " + std::to_string(status);
    } else if (size > static_cast<double>(maxBytes)) {
        result.tooLarge = true;
    } else if (data) {
        result.body.assign(data, static_cast<size_t>(size));
    }
    std::free(data);
    return result;
}

}  // namespace engine
