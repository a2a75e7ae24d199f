#include "engine/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>
#include <type_traits>

#include "engine/Log.h"

namespace engine {

namespace {

// The type column; stored in the file, so the numbers never change. They match the PrefValue
// alternatives, so a value's index() is its stored type.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };
static_assert(std::is_same_v<std::variant_alternative_t<kInt, PrefValue>, int> &&
              std::is_same_v<std::variant_alternative_t<kFloat, PrefValue>, float> &&
              std::is_same_v<std::variant_alternative_t<kString, PrefValue>, std::string>);

// WITHOUT ROWID: the key is the only lookup, so the table is its own index.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs (key, type, ival, fval, sval) VALUES (?1, ?2, ?3, ?4, ?5)";

bool SameValue(int a, int b) {
    return a == b;
}
// Bitwise, so -0 vs 0 counts as a change and re-writing a NaN does not.
bool SameValue(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool SameValue(const std::string& a, std::string_view b) {
    return a == b;
}

// Runs a statement that returns no rows and makes it reusable.
int StepOnce(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_ROW ? SQLITE_DONE : rc;
}

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Reads every row into `values` (the store's table; a template only because its type is private).
template <class Values>
int LoadAll(sqlite3* db, Values& values) {
    sqlite3_stmt* stmt = nullptr;
    int rc =
        sqlite3_prepare_v2(db, "SELECT key, type, ival, fval, sval FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        switch (sqlite3_column_int(stmt, 1)) {
            case kInt:
                values[std::move(key)].value = static_cast<int>(sqlite3_column_int64(stmt, 2));
                break;
            case kFloat:
                // The bits in ival are the exact value; fval is for people reading the file.
                if (sqlite3_column_type(stmt, 2) == SQLITE_INTEGER) {
                    values[std::move(key)].value =
                        std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(stmt, 2)));
                } else if (sqlite3_column_type(stmt, 3) == SQLITE_NULL) {
                    values[std::move(key)].value = std::numeric_limits<float>::quiet_NaN();
                } else {
                    values[std::move(key)].value =
                        static_cast<float>(sqlite3_column_double(stmt, 3));
                }
                break;
            case kString: {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4));
                values[std::move(key)].value = std::string(
                    text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 4)));
                break;
            }
            default:
                break;  // a type from a newer build: unreadable here, left alone in the file
        }
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// One-shot read of a store in a folder we may not write. A WAL database needs its -shm file,
// which nobody can create there; "immutable" reads without it (and without the -wal, whose
// last commits a read-only folder could not fold in anyway).
template <class Values>
void LoadReadOnly(const std::string& path, Values& values) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[static_cast<unsigned char>(c) >> 4];
            uri += hex[c & 0xf];
        } else {
            uri += c;
        }
    }
    for (const std::string& name : {uri, uri + "?immutable=1"}) {
        sqlite3* reader = nullptr;
        int rc =
            sqlite3_open_v2(name.c_str(), &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) rc = LoadAll(reader, values);
        sqlite3_close_v2(reader);
        if (rc == SQLITE_OK) return;
        values.clear();
    }
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

// Quitting is a commit point; a store torn down with pending writes keeps them.
PreferenceStore::~PreferenceStore() {
    Commit();
    CloseDb();
}

bool PreferenceStore::Open(const std::string& folder) {
    CloseDb();
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    failedLogged_ = false;
    path_.clear();
    // No data folder is the tests' and tools' in-memory store, not an error.
    if (folder.empty()) return false;

    namespace fs = std::filesystem;
    fs::path dir(folder);
    path_ = (dir / "prefs.sqlite").string();
    std::error_code ec;
    auto inMemory = [&](const std::string& reason) {
        CloseDb();
        values_.clear();
        // A store we may read but not write still shows the player's progress.
        if (fs::is_regular_file(path_, ec)) LoadReadOnly(path_, values_);
        LogError("PlayerPrefs: cannot open store at " + path_ + ": " + reason +
                 "; values stay in memory");
        return false;
    };

    fs::create_directories(dir, ec);
    if (ec) return inMemory(ec.message());
    if (!fs::is_directory(dir, ec)) return inMemory("not a folder");

    std::string error;
    int rc = OpenDb(error);
    if (rc == SQLITE_OK) return true;
    if (!IsDamage(rc)) return inMemory(error);

    // A damaged file would fail every launch; keep it for inspection and start over.
    CloseDb();
    values_.clear();
    std::string aside = path_ + ".corrupt";
    fs::rename(path_, aside, ec);
    if (ec) return inMemory("damaged (" + error + ") and cannot be moved aside: " + ec.message());
    // The side files belong to the damaged database; replaying them onto a new one is wrong.
    fs::rename(path_ + "-wal", aside + "-wal", ec);
    fs::remove(path_ + "-shm", ec);
    LogError("PlayerPrefs: store at " + path_ + " is damaged (" + error + "); moved it to " +
             aside + " and starting empty");
    rc = OpenDb(error);
    if (rc == SQLITE_OK) return true;
    return inMemory(error);
}

int PreferenceStore::OpenDb(std::string& error) {
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto failed = [&](int code) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return code == SQLITE_OK ? SQLITE_ERROR : code;
    };
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_extended_result_codes(db_, 1);

    // WAL keeps a commit atomic against a kill at any instant; synchronous=FULL also syncs
    // the log at every commit, so a commit that returned survives a power cut too (NORMAL
    // could lose the last commits then). It costs one fsync per frame that changed a value.
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    rc = sqlite3_step(stmt);
    std::string mode;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        mode = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return failed(rc);
    if (mode != "wal") {
        // Still atomic with a rollback journal; just slower and worth knowing about.
        LogWarning("PlayerPrefs: store at " + path_ + " runs in journal mode " + mode +
                   " instead of wal");
    }
    rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file is read-only";
        return SQLITE_READONLY;
    }

    struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&upsert_, kUpsert},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&clear_, "DELETE FROM prefs"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (auto& s : statements) {
        rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
        if (rc != SQLITE_OK) return failed(rc);
    }

    // Taking the write lock once finds a folder we can read but not write now, at open, rather
    // than at the first commit. Another writer holding the lock is fine: commits retry.
    rc = StepOnce(begin_);
    if (rc == SQLITE_DONE) {
        StepOnce(rollback_);
    } else if ((rc & 0xff) != SQLITE_BUSY) {
        return failed(rc);
    }

    rc = LoadAll(db_, values_);
    if (rc != SQLITE_OK) return failed(rc);
    return SQLITE_OK;
}

void PreferenceStore::CloseDb() {
    for (sqlite3_stmt** s : {&upsert_, &delete_, &clear_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void PreferenceStore::FailOnce(const std::string& what) {
    if (failedLogged_) return;
    failedLogged_ = true;
    LogError(what);
}

const PrefValue* PreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.deleted) return nullptr;
    return &it->second.value;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const PrefValue* v = Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const PrefValue* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

template <class T, class V>
void PreferenceStore::SetValue(std::string_view key, const V& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it =
            values_.emplace(std::string(key), Entry{PrefValue(std::in_place_type<T>, value)}).first;
    } else {
        Entry& entry = it->second;
        T* current = entry.deleted ? nullptr : std::get_if<T>(&entry.value);
        if (current) {
            if (SameValue(*current, value)) return;
            *current = value;
        } else {
            entry.value.template emplace<T>(value);
            entry.deleted = false;
        }
    }
    MarkDirty(*it);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    SetValue<int>(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    SetValue<float>(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    SetValue<std::string>(key, value);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.deleted) return;
    it->second.deleted = true;
    it->second.value = 0;  // drop a long string now rather than at the commit
    MarkDirty(*it);
}

void PreferenceStore::DeleteAll() {
    // No entries at all means the file is empty or about to be: nothing to do.
    if (values_.empty()) return;
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

void PreferenceStore::MarkDirty(Table::value_type& entry) {
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

bool PreferenceStore::Commit() {
    if (dirtyCount() == 0) return true;
    if (!db_) return false;  // in memory: the open failure was logged already
    std::string error;
    if (!CommitDirty(error)) {
        if (!sqlite3_get_autocommit(db_)) StepOnce(rollback_);
        FailOnce("PlayerPrefs: commit to " + path_ + " failed: " + error +
                 "; changes stay in memory and are retried");
        return false;
    }
    for (Table::value_type* entry : dirty_) {
        if (entry->second.deleted) {
            values_.erase(values_.find(entry->first));
        } else {
            entry->second.dirty = false;
        }
    }
    dirty_.clear();
    clearAll_ = false;
    failedLogged_ = false;  // a later, new failure is news again
    return true;
}

bool PreferenceStore::CommitDirty(std::string& error) {
    auto ok = [&](int rc) {
        if (rc == SQLITE_DONE || rc == SQLITE_OK) return true;
        error = sqlite3_errmsg(db_);
        return false;
    };
    if (!ok(StepOnce(begin_))) return false;
    if (clearAll_ && !ok(StepOnce(clear_))) return false;
    for (const Table::value_type* entry : dirty_) {
        const std::string& key = entry->first;
        int keyLength = static_cast<int>(key.size());
        if (entry->second.deleted) {
            sqlite3_bind_text(delete_, 1, key.data(), keyLength, SQLITE_STATIC);
            if (!ok(StepOnce(delete_))) return false;
            continue;
        }
        const PrefValue& value = entry->second.value;
        sqlite3_stmt* s = upsert_;
        sqlite3_bind_text(s, 1, key.data(), keyLength, SQLITE_STATIC);
        sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
        sqlite3_bind_null(s, 3);
        sqlite3_bind_null(s, 4);
        sqlite3_bind_null(s, 5);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            // REAL alone loses the sign of zero and every NaN (SQLite stores integral reals
            // as integers and NaN as NULL), so the bits go along.
            sqlite3_bind_int64(s, 3, std::bit_cast<uint32_t>(*f));
            sqlite3_bind_double(s, 4, static_cast<double>(*f));
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_text(s, 5, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (!ok(StepOnce(s))) return false;
    }
    return ok(StepOnce(commit_));
}

std::vector<std::pair<std::string, PrefValue>> PreferenceStore::All() const {
    std::vector<std::pair<std::string, PrefValue>> all;
    all.reserve(values_.size());
    for (const auto& [key, entry] : values_) {
        if (!entry.deleted) all.emplace_back(key, entry.value);
    }
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

}  // namespace engine
