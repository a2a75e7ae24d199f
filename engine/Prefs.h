#pragma once
// The persisted preference store of ints, floats and strings. Reads and writes hit an in-memory
// table; the keys changed in a frame go, as one batch, to a writer thread that commits each batch
// to SQLite (WAL) in one transaction, in order. No frame waits on the disk unless more than about
// 100 ms of batches are in flight. A batch acknowledged is on disk; a crash loses at most the
// batches in flight and never corrupts the store. A damaged file is salvaged into a fresh one,
// row by row (each damaged page costs only its own rows), and a store that could not open (a
// full disk, say) is opened again at later commits. Only a file of the store's own is opened: a
// link, a hard link, a pipe, another program's database at its name, or a link or pipe at a
// side file, is moved aside first.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Event.h"

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class PreferenceStore {
public:
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Opens (or creates) the store file in `folder`, checks it and loads every key. When the
    // folder cannot be written the error is logged once and the store keeps working in memory;
    // later commits try to open it again.
    bool Open(const std::string& folder);
    // Writing to a file now (the writer's view; it changes on the writer thread).
    bool isPersistent() const;
    const std::string& path() const { return path_; }

    // A key holds one type; reading it as another type gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Grows with every write that changes a value (and every delete): a reader that caches what
    // it read (the theme's colours) looks again only when this moved.
    uint64_t changeCount() const { return changes_; }
    // Numbers a group of keys once: the group's count grows with every change to one of them
    // (a delete, a DeleteAll and an Open included), so a reader of a few keys among many that a
    // mission keeps writing looks again only when its own keys changed. Groups are few (the
    // 65th and later count every change, as changeCount does).
    size_t WatchKeys(const std::vector<std::string>& keys) const;
    uint64_t watchedChanges(size_t group) const {
        return group < groupChanges_.size() ? groupChanges_[group] : changes_;
    }

    // Hands every changed key to the writer thread as one batch and returns without waiting
    // for the disk. False when the store is not writing to a file now (in memory, or earlier
    // batches failed and wait for their retry); the changes are kept either way.
    bool Commit();
    // Waits until the writer has handled every batch handed over (retrying a failed one once);
    // true when all of them are on disk.
    bool Flush();
    // A quit's last save: flushes, and while that fails (a full disk) tries again until
    // `seconds` have passed, calling `betweenTries` between attempts. True when all is on disk.
    bool FlushWithin(double seconds, const std::function<void()>& betweenTries = {});

    // Why saving fails now, in a player's words ("the disk is full", "the data folder is
    // read-only"); empty while saving works. Updated at commits and flushes, on the frame
    // thread, and announced by onSaveProblemChanged.
    const std::string& saveProblem() const { return saveProblem_; }
    // What the failure leaves unsaved ("3 changes (\"A\", \"B\", \"C\")"); empty when nothing.
    const std::string& unsaved() const { return unsaved_; }
    Event<const std::string&> onSaveProblemChanged;

    // Changes not yet handed to the writer.
    size_t dirtyCount() const { return dirty_.size() + (clearAll_ ? 1 : 0); }
    // Batches handed to the writer, and of those the ones known to be on disk (a prefix).
    uint64_t handedBatches() const { return handed_; }
    uint64_t savedBatches() const;
    // Every key and value, sorted by key.
    std::vector<std::pair<std::string, PrefValue>> All() const;

    // The next `count` write transactions fail with the SQLite result `code` before they write,
    // as a damaged file or a failing disk would make them. For tests of the recovery paths.
    void InjectWriteFailure(int code, int count = 1);

    class Writer;
    struct Change;
    struct Batch;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        PrefValue value;
        bool dirty = false;    // listed in dirty_
        bool deleted = false;  // gone for readers; its row goes at the next commit
        // The watch groups of the key, one bit each. Watching changes no value, so a const
        // store can take a watch.
        mutable uint64_t watch = 0;
    };
    using Table = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

    const PrefValue* Find(std::string_view key) const;
    // Unchanged writes return before touching the dirty list or allocating.
    template <class T, class V>
    void SetValue(std::string_view key, const V& value);
    void MarkDirty(Table::value_type& entry);
    // Gives entries their watch bits after a load, and counts a change in `groups`.
    void ApplyWatches() const;
    void CountWatched(uint64_t groups);
    void StopWriter();
    void PullProblem();

    Table values_;
    uint64_t changes_ = 0;
    mutable std::unordered_map<std::string, uint64_t, Hash, std::equal_to<>> watched_;
    mutable std::vector<uint64_t> groupChanges_;
    // Entries changed since the last commit. Table nodes never move, so a commit walks this list
    // without hashing a key, and a frame allocates nothing to remember its changes.
    std::vector<Table::value_type*> dirty_;
    bool clearAll_ = false;
    std::unique_ptr<Writer> writer_;
    // The batch being filled; Commit swaps it into the writer's queue for a spent one.
    std::unique_ptr<Batch> building_;
    uint64_t handed_ = 0;
    std::string path_;
    std::string saveProblem_, unsaved_;
    std::chrono::steady_clock::time_point lastRetry_{};
};

}  // namespace engine
