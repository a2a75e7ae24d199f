/*
 * Keeps the descriptor of the locked file open for the object's lifetime, so the object must
 * outlive all use of the folder.
 */
#include "app/DataFolderLock.h"

#include <unistd.h>

#include <filesystem>

#include "engine/SafeFile.h"

namespace app {

DataFolderLock::~DataFolderLock() {
    // Still -1 when Take got no lock.
    if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::Take(const std::string& folder, std::string& warning) {
    bool busy = false;
    std::string error;
    fd_ = engine::LockFileExclusive((std::filesystem::path(folder) / kFileName).string(), busy,
                                    error);
    if (fd_ >= 0) return true;
    if (busy) return false;
    warning = "the data folder cannot be locked against a second copy of the game: " + error;
    return true;
}

}  // namespace app
