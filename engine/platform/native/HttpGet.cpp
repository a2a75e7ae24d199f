/*
 * Downloads one URL into memory with a blocking libcurl transfer, limited in size and time.
 * HttpGet lends libcurl a Transfer on its own stack, which the two callbacks use on the calling
 * thread while curl_easy_perform runs. Cancellation comes from outside through the atomic flag,
 * and the outcome is sorted into too large, failed or complete once the transfer ends.
 */
#include "engine/HttpGet.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

std::once_flag gCurlInit;

struct Transfer {
    std::string body;
    size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // With a cap of 100 and 90 bytes held, a chunk of 20 is refused whole; reaching exactly 100 is
    // allowed.
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A nonzero return makes libcurl abort, so a cancelled download ends as an error.
    return t->stopping->load() ? 1 : 0;
}

}  // namespace

void PrepareHttp() {
    std::call_once(gCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResult HttpGet(const std::string& url, size_t maxBytes, long timeoutMs,
                   const std::atomic<bool>& stopping) {
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a download";
        return result;
    }
    Transfer t;
    t.maxBytes = maxBytes;
    t.stopping = &stopping;
    // Starts empty so that a failure without a detailed message falls back to curl_easy_strerror.
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // This can refuse an announced length before the body arrives; OnData counts the bytes for
    // answers that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Turns statuses of 400 and above into errors, so an error page is not returned as the body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    // libcurl calls the progress function only when this is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    result.tooLarge = t.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
    if (!result.tooLarge && code != CURLE_OK)
        result.error = errbuf[0] ? std::string(errbuf) : curl_easy_strerror(code);
    else
        result.body = std::move(t.body);
    return result;
}

}  // namespace engine
