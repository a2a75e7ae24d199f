#pragma once
// The persisted preference store of ints, floats and strings. Reads and writes hit an in-memory
// table; changed keys are committed to SQLite (WAL) in one transaction at the end of each frame,
// on application pause and on quit. A crash loses at most the writes since the last commit and
// never corrupts the store.
#include <map>
#include <unordered_map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class PreferenceStore {
public:
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Opens (or creates) the store file in `folder` and loads every key. When the folder cannot
    // be written the error is logged once and the store keeps working in memory.
    bool Open(const std::string& folder);
    bool isPersistent() const { return db_ != nullptr; }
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

    // Writes every changed key in one transaction; does nothing when nothing changed.
    bool Commit();
    size_t dirtyCount() const { return dirty_.size() + (clearAll_ ? 1 : 0); }
    // Every key and value, sorted by key.
    std::vector<std::pair<std::string, PrefValue>> All() const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        PrefValue value;
        bool dirty = false;    // listed in dirty_
        bool deleted = false;  // gone for readers; its row goes at the next commit
    };
    using Table = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

    const PrefValue* Find(std::string_view key) const;
    // Unchanged writes return before touching the dirty list or allocating.
    template <class T, class V>
    void SetValue(std::string_view key, const V& value);
    void MarkDirty(Table::value_type& entry);
    int OpenDb(std::string& error);
    bool CommitDirty(std::string& error);
    void CloseDb();
    void FailOnce(const std::string& what);

    Table values_;
    // Entries changed since the last commit. Table nodes never move, so a commit walks this list
    // without hashing a key, and a frame allocates nothing to remember its changes.
    std::vector<Table::value_type*> dirty_;
    bool clearAll_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    std::string path_;
    bool failedLogged_ = false;
};

}  // namespace engine
