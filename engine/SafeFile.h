#pragma once
// Files the game writes and reads in its data folder, done so that neither a crash, a full disk
// nor a planted link can cost the player a file or write one somewhere else.
//
// WriteFileAtomic follows the pattern of Android's AtomicFile: the bytes go to a temporary file
// with a unique name, created exclusively in the same folder without following links; the file
// is synced, renamed over the old one, and the folder is synced so the rename itself is durable.
// A reader sees either the old file or the new one, never a half-written one.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file at `path` with `bytes`. The folder must exist. A link at `path` is
// replaced by the file, never written through. False (and `error` set) on failure; a failed
// write leaves the old file as it was and no temporary file behind.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string& error);

// Appends `bytes` in one write to the file at `path`, creating it when missing; never through
// a link. False (and `error` set) on failure.
bool AppendToFile(const std::string& path, std::string_view bytes, std::string& error);

// Opens the file at `path` for appending, creating it (0644) when missing; never through a
// link, and only a regular file. The descriptor, or -1 with `error` set ("cannot write PATH: it
// is a link", "...: not a regular file", or the system's reason). For files written as they go,
// as a log.
int OpenForAppend(const std::string& path, std::string& error);

struct ReadLimits {
    size_t maxBytes = 1 << 20;
    // Data-folder files are never read through a link; assets may be links (a packaged build
    // links its asset folders).
    bool followLinks = false;
};

// The whole file when it is a regular file of at most `limits.maxBytes` bytes (and not a link,
// unless allowed); nullopt with `error` set otherwise. A missing file is nullopt with `error`
// starting with "no file".
std::optional<std::string> ReadFileLimited(const std::string& path, std::string& error,
                                           ReadLimits limits = {});

// Makes a write past the process's file-size limit fail with EFBIG (an ordinary write error)
// instead of killing the game with SIGXFSZ. Called by the store and the writers above; safe to
// call any number of times.
void IgnoreFileSizeSignal();

// Moves the file (or link, pipe, device) at `path` to `path` + "." + `tag` + "-N" with the
// smallest N not taken, so an earlier backup is never overwritten. The new name, or empty with
// `error` set.
std::string MoveAside(const std::string& path, std::string_view tag, std::string& error);

// Makes the folder at `path` (and its parents) unless it stands there already. A link, or anything
// but a folder, in its place is refused with `error` and never followed: it would carry what the
// game writes into it somewhere else.
bool MakeOwnFolder(const std::string& path, std::string& error);

// Takes an exclusive lock on the file at `path` (created 0644 when missing; never through a
// link), held until the descriptor is closed or the process ends, a crash included. The
// descriptor, or -1: with `busy` true when another process holds the lock, else with `error`.
int LockFileExclusive(const std::string& path, bool& busy, std::string& error);

// Fault injection for tests of full disks and read-only folders, which the test machine's root
// user cannot make with permissions: while set, every write of these helpers (and the store's
// commits) to a file inside `folder` (anywhere when empty) fails with `errnoCode` before
// writing. 0 switches it off. Process-wide, as a full disk is.
void InjectFileWriteFailure(int errnoCode, const std::string& folder = {});
// The injected failure for a write to `path`, or 0.
int InjectedFileWriteFailure(const std::string& path);

// Size cap of the files read from the data folder (the save file, the level list).
inline constexpr size_t kDataFileMaxBytes = 1 << 20;

}  // namespace engine
