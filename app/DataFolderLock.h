#pragma once
// One game per data folder. Two copies on one folder each keep their own picture of the store
// and overwrite each other's progress at every commit, so the second copy is turned away.
#include <string>

namespace app {

class DataFolderLock {
public:
    static constexpr const char* kFileName = ".haulroad-lock";
    static constexpr const char* kAlreadyRunning =
        "Haulroad is already running with this data folder";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Locks `folder` (which must exist). False only when another copy holds it; a folder that
    // cannot hold a lock file (read-only) is not refused, as nothing can be written to it
    // anyway: `warning` says so.
    bool Take(const std::string& folder, std::string& warning);

private:
    int fd_ = -1;
};

}  // namespace app
