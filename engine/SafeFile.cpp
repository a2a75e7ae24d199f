/*
 * Reads, writes, appends, locks and renames files through raw Linux calls, reporting failure by a
 * return value plus a message in `error`. A replacement goes to a temporary file beside the
 * target, is synced, closed and renamed into place; an append goes straight to the opened file and
 * is cut back if it fails. Descriptors sit in a small owner that closes them on early returns,
 * until a function hands one to its caller. File types are checked on the opened descriptor, so
 * the answer concerns the very file that is then used. Replacing and appending first consult one
 * process-wide injected failure, shared between threads.
 */
#include "engine/SafeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace engine {

namespace {

std::string Errno(int code) {
    return std::strerror(code);
}

// Writes all of `bytes`, through short writes and interrupted calls; the errno on failure.
int WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write that takes nothing without an error would keep `left` unchanged and loop
        // forever, so it counts as an I/O error.
        if (n == 0) return EIO;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}

// 16 hex digits that no other writer, in this process or another, picks at the same time.
std::string UniqueSuffix() {
    uint64_t bits = 0;
    // With GRND_NONBLOCK the call fails rather than waits when the system's random pool is not
    // ready. The fallback mixes process id, clock and a counter, so two calls in the same clock
    // tick still differ.
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
        static std::atomic<uint64_t> counter{0};
        bits = static_cast<uint64_t>(getpid()) << 40 ^
               static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               counter.fetch_add(0x9E3779B97F4A7C15ull);
    }
    static const char hex[] = "0123456789abcdef";
    std::string s(16, '0');
    // The lowest four bits come first: bits of 0x1F give "f1" followed by fourteen zeros.
    for (int i = 0; i < 16; ++i) s[static_cast<size_t>(i)] = hex[(bits >> (4 * i)) & 0xf];
    return s;
}

// Owns one descriptor and closes it at the end of the scope; -1 means it holds none. Release
// passes the duty to close on to the caller. Don't copy one that holds a descriptor, since both
// copies would close the same number.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int Release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

struct InjectedFailure {
    // Atomic so that the usual case, 0, is answered without taking the mutex; the mutex guards
    // `folder`.
    std::atomic<int> code{0};
    std::mutex mutex;
    std::string folder;  // with a trailing separator; empty: every path
};
InjectedFailure& Injected() {
    static InjectedFailure injected;
    return injected;
}

}  // namespace

void InjectFileWriteFailure(int errnoCode, const std::string& folder) {
    auto& f = Injected();
    std::lock_guard lock(f.mutex);
    // The added separator keeps the prefix test to whole folder names: "/data" is stored as
    // "/data/", which matches "/data/a" but not "/data2/a". The comparison is plain text, so paths
    // must be spelled the same way as the folder.
    f.folder = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
    f.code = errnoCode;
}

int InjectedFileWriteFailure(const std::string& path) {
    auto& f = Injected();
    const int code = f.code.load(std::memory_order_relaxed);
    if (code == 0) return 0;
    std::lock_guard lock(f.mutex);
    return f.folder.empty() || path.starts_with(f.folder) ? code : 0;
}

std::string MoveAside(const std::string& path, std::string_view tag, std::string& error) {
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path + "." + std::string(tag) + "-" + std::to_string(n);
        // The kernel tests for a taken name and renames in one step, so no backup made in between
        // can be overwritten. With tag "bad" and "save.bad-1" taken, "save" becomes "save.bad-2".
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        int code = errno;
        if (code == EEXIST || code == ENOTEMPTY) continue;
        if (code == EINVAL || code == ENOSYS) {
            // A file system without the flag: a hard link fails the same way on a taken name.
            if (::link(path.c_str(), aside.c_str()) == 0) {
                ::unlink(path.c_str());
                return aside;
            }
            // From here the reason is the one link gave, not the missing rename flag; a taken name
            // again moves on to the next number.
            code = errno;
            if (code == EEXIST) continue;
        }
        error = "cannot move " + path + " aside: " + Errno(code);
        return {};
    }
    error = "cannot move " + path + " aside: every backup name is taken";
    return {};
}

int LockFileExclusive(const std::string& path, bool& busy, std::string& error) {
    busy = false;
    // The lock lasts while any copy of the descriptor is open, so O_CLOEXEC keeps a program
    // started by the game from inheriting it and holding the lock on.
    Fd file{::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644)};
    if (file.fd < 0) {
        int code = errno;
        error = "cannot lock " + path + ": " +
                (code == ELOOP ? std::string("it is a link") : Errno(code));
        return -1;
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "cannot lock " + path + ": not a regular file";
        return -1;
    }
    // flock, not fcntl locks: those belong to the process and vanish when any descriptor of the
    // file closes, and a second copy in the same process would not see them.
    while (::flock(file.fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            busy = true;
            error = "another process holds " + path;
        } else {
            error = "cannot lock " + path + ": " + Errno(errno);
        }
        return -1;
    }
    // Letting the owner close the descriptor here would drop the lock just taken.
    return file.Release();
}

void IgnoreFileSizeSignal() {
    static std::atomic<bool> done{false};
    if (done.exchange(true)) return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string& error) {
    IgnoreFileSizeSignal();
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string name = target.filename().string();
    // "saves/" has an empty file name, and "." and ".." are folders, so none of them can be the
    // target of the rename.
    if (name.empty() || name == "." || name == "..") {
        error = "cannot write " + path + ": not a file name";
        return false;
    }
    std::string folder = target.parent_path().string();
    if (folder.empty()) folder = ".";
    // Creating, renaming and removing all go through this descriptor, so they stay in one folder
    // even if its path is changed meanwhile. It is also what gets synced at the end.
    Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) {
        error = "cannot write " + path + ": the folder cannot be opened: " + Errno(errno);
        return false;
    }

    // Hidden, so nothing that lists the folder takes it for the real file.
    std::string temp;
    Fd file;
    // Only a name that is already taken is worth another try; any other error ends the loop at
    // once, with errno kept for the message.
    for (int attempt = 0; attempt < 16 && file.fd < 0; ++attempt) {
        temp = "." + name + "." + UniqueSuffix() + ".tmp";
        file.fd = ::openat(dir.fd, temp.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file.fd < 0 && errno != EEXIST) break;
    }
    if (file.fd < 0) {
        error = "cannot write " + path + ": cannot create a temporary file: " + Errno(errno);
        return false;
    }
    // `code` is passed by value, so it survives the close and unlink, which may change errno.
    // After a failed close the owner is already empty, and the close here merely gets -1.
    auto fail = [&](const std::string& what, int code) {
        ::close(file.Release());
        ::unlinkat(dir.fd, temp.c_str(), 0);
        error = "cannot write " + path + ": " + what + ": " + Errno(code);
        return false;
    };
    // Tested once the temporary file exists, so an injected failure goes through the same cleanup
    // as a real one.
    if (int code = InjectedFileWriteFailure(path)) return fail("write", code);
    if (int code = WriteAll(file.fd, bytes)) return fail("write", code);
    // The data must reach the disk before the rename; otherwise a crash could leave the real name
    // on a file whose contents were never stored.
    if (::fsync(file.fd) != 0) return fail("sync", errno);
    if (::close(file.Release()) != 0) return fail("close", errno);
    if (::renameat(dir.fd, temp.c_str(), dir.fd, name.c_str()) != 0) {
        int code = errno;
        ::unlinkat(dir.fd, temp.c_str(), 0);
        error = "cannot replace " + path + ": " + Errno(code);
        return false;
    }
    // Makes the rename itself durable. The new file is in place already, so a folder that cannot
    // be synced (some file systems refuse) does not undo the write.
    ::fsync(dir.fd);
    return true;
}

int OpenForAppend(const std::string& path, std::string& error) {
    IgnoreFileSizeSignal();
    // Non-blocking so that a pipe planted under the name fails at once instead of hanging.
    Fd file{::open(path.c_str(),
                   O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644)};
    if (file.fd < 0) {
        int code = errno;
        error = "cannot write " + path + ": " +
                (code == ELOOP    ? std::string("it is a link")
                 : code == EISDIR ? std::string("not a regular file (a folder)")
                                  : Errno(code));
        return -1;
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "cannot write " + path + ": not a regular file";
        return -1;
    }
    // Blocking again: a regular file, and a full line per write is wanted.
    ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
    return file.Release();
}

bool AppendToFile(const std::string& path, std::string_view bytes, std::string& error) {
    Fd file{OpenForAppend(path, error)};
    if (file.fd < 0) return false;
    // The size before writing is the point to cut back to: if 7 of 20 bytes reach a 100-byte file
    // before the disk fills, it is truncated to 100 again.
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) {
        error = "cannot write " + path + ": " + Errno(errno);
        return false;
    }
    int code = InjectedFileWriteFailure(path);
    if (code == 0) code = WriteAll(file.fd, bytes);
    if (code != 0) {
        // A torn line helps nobody reading the file: what this call added goes again.
        const bool undone = ::ftruncate(file.fd, st.st_size) == 0;
        error = "cannot write " + path + ": " + Errno(code) + (undone ? "" : " (partly written)");
        return false;
    }
    if (::close(file.Release()) != 0) {
        error = "cannot write " + path + ": " + Errno(errno);
        return false;
    }
    return true;
}

std::optional<std::string> ReadFileLimited(const std::string& path, std::string& error,
                                           ReadLimits limits) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait forever; this way it opens
    // and the regular-file test refuses it.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    if (!limits.followLinks) flags |= O_NOFOLLOW;
    Fd file{::open(path.c_str(), flags)};
    if (file.fd < 0) {
        int code = errno;
        if (code == ENOENT)
            error = "no file " + path;
        else if (code == ELOOP && !limits.followLinks)
            error = "cannot read " + path + ": it is a link";
        else
            error = "cannot open " + path + ": " + Errno(code);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) {
        error = "cannot read " + path + ": " + Errno(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "cannot read " + path + ": not a file";
        return std::nullopt;
    }
    auto tooLarge = [&] {
        error =
            "cannot read " + path + ": larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    };
    // Compared before the buffer is sized, so an oversized file costs no memory.
    if (static_cast<uint64_t>(st.st_size) > limits.maxBytes) return tooLarge();
    std::string out;
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // One byte more than allowed: a file that grew since fstat is caught too.
    char extra[4096];
    while (true) {
        ssize_t n = 0;
        // A 10-byte file fills `out` first, then a read into `extra` returns 0 and ends the loop.
        // Had it grown by 5 bytes, they would be appended, both counts would become 15, and the
        // loop would look for more.
        if (got < out.size()) {
            n = ::read(file.fd, out.data() + got, out.size() - got);
        } else {
            n = ::read(file.fd, extra, sizeof extra);
            if (n > 0) {
                if (out.size() + static_cast<size_t>(n) > limits.maxBytes) return tooLarge();
                out.append(extra, static_cast<size_t>(n));
                got = out.size();
                continue;
            }
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot read " + path + ": " + Errno(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    // A file that shrank after fstat ends early; this drops the zero bytes left over from the
    // first resize.
    out.resize(got);
    return out;
}

bool MakeOwnFolder(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Looks at a link itself instead of its target. A missing path passes the test below, and `ec`
    // is not read until create_directories has set it anew.
    const fs::file_status st = fs::symlink_status(path, ec);
    if (fs::is_symlink(st) || (fs::exists(st) && !fs::is_directory(st))) {
        error = path + " is not a folder of the game's";
        return false;
    }
    // The return value is false for a folder that already exists, so only `ec` tells failure.
    fs::create_directories(path, ec);
    if (ec) {
        error = "cannot make " + path + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace engine
