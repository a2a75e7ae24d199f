// A page is one process, and its file system is served on one thread, so a look before the
// rename is as good as the kernel's own check.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>

extern "C" int renameat2(int olddirfd, const char* oldpath, int newdirfd, const char* newpath,
                         unsigned int flags) {
    if (flags & ~static_cast<unsigned int>(RENAME_NOREPLACE)) {
        errno = EINVAL;
        return -1;
    }
    struct stat st {};
    if ((flags & RENAME_NOREPLACE) && ::fstatat(newdirfd, newpath, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(olddirfd, oldpath, newdirfd, newpath);
}
