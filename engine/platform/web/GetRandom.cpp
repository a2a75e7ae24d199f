// The browser's C library declares getrandom but does not provide it; its getentropy draws from
// the page's crypto source, which is what the callers ask getrandom for.
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned int) {
    // getentropy gives at most 256 bytes a call.
    auto* out = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < length) {
        const size_t n = length - done < 256 ? length - done : 256;
        if (getentropy(out + done, n) != 0) return done > 0 ? static_cast<ssize_t>(done) : -1;
        done += n;
    }
    return static_cast<ssize_t>(done);
}
