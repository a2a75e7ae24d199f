#include "engine/Prefs.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>

#include "engine/Log.h"
#include "engine/SafeFile.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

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
constexpr const char* kSelect = "SELECT key, type, ival, fval, sval FROM prefs";

// A frame waits for the writer only when the oldest batch in flight is older than this: it
// bounds what a crash can lose without making frames pay for the disk.
constexpr auto kMaxInFlight = std::chrono::milliseconds(100);
// A store that could not open is tried again at a commit at most this often.
constexpr auto kReopenInterval = std::chrono::seconds(1);
// While batches keep coming the writer looks for the next one this often, so that handing one
// over needs no wake-up call: waking a sleeping thread costs the frame a system call and
// often its core. After kWriterDoze without a batch it sleeps until woken.
constexpr auto kWriterPoll = std::chrono::milliseconds(4);
constexpr auto kWriterDoze = std::chrono::seconds(2);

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

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

// The value of a row of kSelect in the store's own types; nothing for a type of a newer build,
// which stays in the file untouched.
std::optional<PrefValue> RowValue(sqlite3_stmt* stmt) {
    switch (sqlite3_column_int(stmt, 1)) {
        case kInt:
            return PrefValue(static_cast<int>(sqlite3_column_int64(stmt, 2)));
        case kFloat:
            // The bits in ival are the exact value; fval is for people reading the file.
            if (sqlite3_column_type(stmt, 2) == SQLITE_INTEGER)
                return PrefValue(
                    std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(stmt, 2))));
            if (sqlite3_column_type(stmt, 3) == SQLITE_NULL)
                return PrefValue(std::numeric_limits<float>::quiet_NaN());
            return PrefValue(static_cast<float>(sqlite3_column_double(stmt, 3)));
        case kString:
            return PrefValue(ColumnText(stmt, 4));
        default:
            return std::nullopt;
    }
}

// Reads every row and hands it to `use(key, value)`.
template <class Use>
int ForEachRow(sqlite3* db, Use use) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (auto value = RowValue(stmt)) use(ColumnText(stmt, 0), std::move(*value));
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string FileUri(const std::string& path) {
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
    return uri;
}

// A read-only connection to a store in a folder we may not write. A WAL database needs its -shm
// file, which nobody can create there; "immutable" reads without it (and without the -wal, whose
// last commits a read-only folder could not fold in anyway).
template <class Try>
void WithReadOnly(const std::string& path, Try attempt) {
    const std::string uri = FileUri(path);
    for (const std::string& name : {uri, uri + "?immutable=1"}) {
        sqlite3* reader = nullptr;
        int rc =
            sqlite3_open_v2(name.c_str(), &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        bool done = rc == SQLITE_OK && attempt(reader);
        sqlite3_close_v2(reader);
        if (done) return;
    }
}

// Keys in log lines: short enough to read, whatever the game stored.
std::string Quoted(const std::string& key) {
    std::string out = "\"";
    for (char c : key.substr(0, 40)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (key.size() > 40) out += "...";
    return out + "\"";
}

// A row of a damaged store as it was stored, whatever its type: salvage copies it unchanged.
struct RawRow {
    std::string key;
    std::array<sqlite3_value*, 4> columns{};  // type, ival, fval, sval
    RawRow() = default;
    RawRow(RawRow&& o) noexcept : key(std::move(o.key)), columns(o.columns) { o.columns = {}; }
    RawRow& operator=(RawRow&&) = delete;
    ~RawRow() {
        for (sqlite3_value* v : columns) sqlite3_value_free(v);
    }
};

struct Salvage {
    std::vector<RawRow> rows;
    bool complete = false;  // every row was read
    std::string lostAfter, lostBefore;
};

bool ReadRows(sqlite3_stmt* stmt, Salvage& out, const std::string* stopAt, std::string& last) {
    int rc = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = ColumnText(stmt, 0);
        if (stopAt && key <= *stopAt) return true;
        RawRow row;
        row.key = key;
        for (int i = 0; i < 4; ++i)
            row.columns[static_cast<size_t>(i)] =
                sqlite3_value_dup(sqlite3_column_value(stmt, i + 1));
        out.rows.push_back(std::move(row));
        last = std::move(key);
    }
    return rc == SQLITE_DONE;
}

// Every row that can still be read: in key order up to the first damaged page, then backwards
// from the last key down to it, so a damaged page in the middle costs only its own rows.
Salvage ReadWhatRemains(sqlite3* db) {
    Salvage out;
    sqlite3_stmt* forward = nullptr;
    std::string first, last;
    if (sqlite3_prepare_v2(db, "SELECT key, type, ival, fval, sval FROM prefs ORDER BY key", -1,
                           &forward, nullptr) == SQLITE_OK) {
        out.complete = ReadRows(forward, out, nullptr, last);
    }
    sqlite3_finalize(forward);
    if (out.complete) return out;
    const bool any = !out.rows.empty();
    sqlite3_stmt* backward = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, ival, fval, sval FROM prefs ORDER BY key DESC",
                           -1, &backward, nullptr) == SQLITE_OK) {
        std::string lastForward = last;
        ReadRows(backward, out, any ? &lastForward : nullptr, first);
        out.lostAfter = lastForward;
        out.lostBefore = first;
    }
    sqlite3_finalize(backward);
    return out;
}

void WriteLog(LogLevel level, const std::string& text) {
    if (level == LogLevel::Error)
        LogError(text);
    else if (level == LogLevel::Warning)
        LogWarning(text);
    else
        LogInfo(text);
}

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool known = false;
};

FileId IdOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {st.st_dev, st.st_ino, true};
}

// Renames `from` to `to` unless `to` exists: an earlier backup is never overwritten.
bool RenameNoReplace(const std::string& from, const std::string& to, int& err) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    err = errno;
    if (err != EINVAL && err != ENOSYS) return false;
#endif
    // A file system without the flag: a hard link fails the same way on an existing name.
    if (::link(from.c_str(), to.c_str()) != 0) {
        err = errno;
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

}  // namespace

// ---------------------------------------------------------------- the writer thread

struct PreferenceStore::Change {
    std::string key;
    PrefValue value;
    bool deleted = false;
};
struct PreferenceStore::Batch {
    uint64_t seq = 0;
    bool clearAll = false;
    bool retry = false;  // write what is pending now, whatever the reopen interval says
    size_t count = 0;    // changes[0, count) are this batch's; the rest are kept for reuse
    std::vector<Change> changes;
    Clock::time_point handedAt;
};

// Owns the SQLite connection. The frame thread hands it batches; it keeps its own copy of every
// value (the mirror), so that it can write the whole store anew on its own: after salvaging a
// damaged file, when the file vanished, when a store that could not open opens at last.
class PreferenceStore::Writer {
public:
    using Change = PreferenceStore::Change;
    using Batch = PreferenceStore::Batch;

    Writer(std::string folder, std::string path)
        : folder_(std::move(folder)), path_(std::move(path)) {}
    ~Writer() {
        Stop();
        CloseDb(false);
    }

    // On the opening thread, before Start: opens, checks and, if need be, salvages the file,
    // then fills `values`. Logs directly: nothing runs on the writer thread yet.
    bool OpenAtLaunch(Table& values);
    void Start() {
        started_ = true;
        thread_ = std::thread([this] {
            // A batch policy: waking the writer never preempts the frame thread that handed it
            // a batch (with the normal policy the woken writer often took the frame's core).
            sched_param param{};
            pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
            Run();
        });
    }
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        work_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    // Swaps `batch` into the queue and hands back a slot the writer is done with, whose
    // vectors and strings keep their room: a frame allocates nothing and copies nothing here,
    // and makes no system call while the writer is awake (it looks for work every
    // kWriterPoll while batches keep coming, so nobody has to wake it).
    void Hand(Batch& batch) {
        const auto now = Clock::now();
        batch.handedAt = now;
        bool wake = false;
        {
            std::unique_lock lock(mutex_);
            // The frame pays for the disk only when the writer is far behind, or every slot
            // is in flight.
            auto behind = [&] {
                return tail_ - head_ == kSlots ||
                       (tail_ != head_ && Clock::now() - Slot(head_).handedAt > kMaxInFlight);
            };
            if (behind()) {
                ++waiting_;
                work_.notify_one();
                done_.wait(lock, [&] { return !behind(); });
                --waiting_;
            }
            std::swap(Slot(tail_), batch);
            ++tail_;
            wake = asleep_;
            asleep_ = false;
        }
        if (wake) work_.notify_one();
    }
    // Waits until batch `seq` is handled; true when it is on disk.
    bool WaitHandled(uint64_t seq) {
        std::unique_lock lock(mutex_);
        ++waiting_;
        work_.notify_one();  // someone waits: no poll interval before the writer looks
        done_.wait(lock, [&] { return handled_ >= seq; });
        --waiting_;
        return saved_.load() >= seq && healthy_.load();
    }
    bool healthy() const { return healthy_.load(); }
    bool persistent() const { return persistent_.load(); }
    uint64_t saved() const { return saved_.load(); }
    void Inject(int code, int count) {
        std::lock_guard lock(mutex_);
        injectCode_ = code;
        injectCount_ = count;
    }
    // Lines the writer thread wanted to log, for the frame thread to write: the log and its
    // sinks belong to the frame thread.
    void DrainLog() {
        if (!hasLines_.load(std::memory_order_relaxed)) return;
        std::vector<LogLine> lines;
        {
            std::lock_guard lock(mutex_);
            lines.swap(lines_);
            hasLines_ = false;
        }
        for (const auto& line : lines) WriteLog(line.level, line.text);
    }

private:
    struct Mirrored {
        PrefValue value;
        bool live = true;
        bool pending = false;  // listed in pending_: not yet in the file
        bool deletedThisSession = false;
    };
    using Mirror = std::unordered_map<std::string, Mirrored>;
    // How much of the mirror the next transaction writes.
    enum class Whole { None, Merge, Replace };

    void Run();
    void Apply(const Batch& batch);
    bool WritePending(bool force);
    bool Rebuild(const std::string& why, bool atLaunch);
    int OpenFile(std::string& error);
    int OpenDb(std::string& error);
    static int QuickCheck(sqlite3* db, std::string& error);
    void CloseDb(bool keepWal);
    int Transaction(const Salvage* salvage);
    int WriteValue(const std::string& key, const PrefValue& value);
    int DeleteRow(const std::string& key);
    std::string MoveAside();
    void Need(Whole w) { whole_ = std::max(whole_, w); }
    // Before the thread starts the opening thread logs itself; after, lines wait for DrainLog.
    void Report(LogLevel level, std::string text) {
        if (!started_) {
            WriteLog(level, text);
            return;
        }
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::move(text)});
        hasLines_ = true;
    }
    void FailOnce(const std::string& what) {
        if (failedLogged_) return;
        failedLogged_ = true;
        Report(LogLevel::Error, what);
    }

    const std::string folder_;
    const std::string path_;

    // Shared with the frame thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable work_, done_;
    // A ring of batches: [head_, tail_) in flight, the head one being written. Slots keep
    // their room from one use to the next.
    static constexpr uint64_t kSlots = 128;
    Batch& Slot(uint64_t n) { return ring_[n % kSlots]; }
    std::array<Batch, kSlots> ring_;
    uint64_t head_ = 0;
    uint64_t tail_ = 0;
    std::vector<LogLine> lines_;
    uint64_t handled_ = 0;
    int waiting_ = 0;      // frame-thread waits on done_
    bool asleep_ = false;  // waiting without a timeout: the next batch must wake it
    bool stop_ = false;
    int injectCode_ = 0;
    int injectCount_ = 0;
    std::atomic<bool> hasLines_{false};
    std::atomic<uint64_t> saved_{0};
    std::atomic<bool> healthy_{false};
    std::atomic<bool> persistent_{false};

    // The writer thread's own (and the opening thread's, before the writer starts).
    std::thread thread_;
    bool started_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    FileId fileId_;
    Mirror mirror_;
    std::vector<Mirror::value_type*> pending_;
    bool pendingClear_ = false;
    bool clearedThisSession_ = false;
    Whole whole_ = Whole::None;
    bool failedLogged_ = false;
    Clock::time_point lastOpenAttempt_;
};

bool PreferenceStore::Writer::OpenAtLaunch(Table& values) {
    IgnoreFileSizeSignal();
    auto fill = [&] {
        for (const auto& [key, m] : mirror_)
            if (m.live) values.emplace(key, Entry{m.value});
    };
    auto inMemory = [&](const std::string& reason) {
        CloseDb(false);
        mirror_.clear();
        // A store we may read but not write still shows the player's progress.
        std::error_code ec;
        if (fs::is_regular_file(path_, ec)) {
            WithReadOnly(path_, [&](sqlite3* reader) {
                mirror_.clear();
                return ForEachRow(reader, [&](std::string key, PrefValue value) {
                           mirror_[std::move(key)].value = std::move(value);
                       }) == SQLITE_OK;
            });
        }
        lastOpenAttempt_ = Clock::now();
        LogError("PlayerPrefs: cannot open store at " + path_ + ": " + reason +
                 "; values stay in memory and later commits try to open it again");
        fill();
        return false;
    };

    std::string error;
    int rc = SQLITE_OK;
    // Checked through a read-only connection first: opening for writing turns on WAL, which
    // rewrites the header of the file a damaged store's backup should keep as it was.
    std::error_code ec;
    if (fs::is_regular_file(path_, ec)) {
        sqlite3* reader = nullptr;
        rc = sqlite3_open_v2(path_.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
        if (rc == SQLITE_OK) rc = QuickCheck(reader, error);
        if (rc != SQLITE_OK && error.empty()) error = sqlite3_errmsg(reader);
        sqlite3_close_v2(reader);
        if (!IsDamage(rc)) rc = SQLITE_OK;  // not damage: the open below says what is wrong
    }
    if (rc == SQLITE_OK) rc = OpenFile(error);
    if (rc == SQLITE_OK) {
        rc = ForEachRow(db_, [&](std::string key, PrefValue value) {
            mirror_[std::move(key)].value = std::move(value);
        });
        if (rc != SQLITE_OK) error = sqlite3_errmsg(db_);
    }
    if (rc != SQLITE_OK && IsDamage(rc)) {
        mirror_.clear();
        if (!Rebuild(error, true)) return inMemory("damaged (" + error + ") and not salvaged");
        rc = ForEachRow(db_, [&](std::string key, PrefValue value) {
            mirror_[std::move(key)].value = std::move(value);
        });
        if (rc != SQLITE_OK) error = sqlite3_errmsg(db_);
    }
    if (rc != SQLITE_OK) return inMemory(error);
    healthy_ = true;
    fill();
    return true;
}

void PreferenceStore::Writer::Run() {
    auto lastBatch = Clock::now();
    for (;;) {
        Batch* batch = nullptr;
        {
            std::unique_lock lock(mutex_);
            while (!stop_ && head_ == tail_) {
                // Polling while batches keep coming spares every frame a wake-up call; after a
                // quiet spell the writer sleeps until a batch wakes it.
                if (Clock::now() - lastBatch < kWriterDoze) {
                    work_.wait_for(lock, kWriterPoll);
                } else {
                    asleep_ = true;
                    work_.wait(lock, [&] { return stop_ || head_ != tail_; });
                    asleep_ = false;
                }
            }
            if (head_ == tail_) return;
            // The frame thread writes only slots past tail_, so this one stays put.
            batch = &Slot(head_);
        }
        Apply(*batch);
        bool ok = WritePending(batch->retry);
        bool notify = false;
        {
            std::lock_guard lock(mutex_);
            handled_ = batch->seq;
            if (ok) saved_ = batch->seq;
            healthy_ = ok;
            ++head_;
            notify = waiting_ > 0;
        }
        if (notify) done_.notify_all();
        lastBatch = Clock::now();
    }
}

void PreferenceStore::Writer::Apply(const Batch& batch) {
    if (batch.clearAll) {
        mirror_.clear();
        pending_.clear();
        pendingClear_ = true;
        clearedThisSession_ = true;
    }
    for (size_t i = 0; i < batch.count; ++i) {
        const Change& c = batch.changes[i];
        auto it = mirror_.find(c.key);
        if (it == mirror_.end()) it = mirror_.emplace(c.key, Mirrored{}).first;
        Mirrored& m = it->second;
        if (c.deleted) {
            m.live = false;
            m.deletedThisSession = true;
            m.value = 0;
        } else {
            m.value = c.value;
            m.live = true;
            m.deletedThisSession = false;
        }
        if (!m.pending) {
            m.pending = true;
            pending_.push_back(&*it);
        }
    }
}

bool PreferenceStore::Writer::WritePending(bool force) {
    if (pending_.empty() && !pendingClear_ && whole_ == Whole::None && db_) return true;
    if (!db_) {
        const auto now = Clock::now();
        if (!force && now - lastOpenAttempt_ < kReopenInterval) return false;
        lastOpenAttempt_ = now;
        std::string error;
        int rc = OpenFile(error);
        if (rc != SQLITE_OK) {
            if (IsDamage(rc)) return Rebuild(error, false);
            CloseDb(false);
            return false;  // the open failure was logged already
        }
        Report(LogLevel::Info, "PlayerPrefs: store at " + path_ +
                                   " opened after all; writing every value kept in memory");
        Need(Whole::Merge);
    } else if (const FileId now = IdOf(path_);
               !now.known || now.dev != fileId_.dev || now.ino != fileId_.ino) {
        // Commits into an unlinked file succeed and keep nothing: the folder was deleted, or
        // the file replaced, while the game ran.
        Report(LogLevel::Warning, "PlayerPrefs: the store file " + path_ +
                                      " is gone or was replaced; writing the whole store anew");
        CloseDb(true);
        std::string error;
        int rc = OpenFile(error);
        if (rc != SQLITE_OK) {
            if (IsDamage(rc)) return Rebuild(error, false);
            CloseDb(false);
            FailOnce("PlayerPrefs: cannot open store at " + path_ + " again: " + error +
                     "; changes stay in memory and are retried");
            return false;
        }
        Need(Whole::Replace);
    }
    int rc = Transaction(nullptr);
    if (rc == SQLITE_OK) return true;
    std::string error = sqlite3_errmsg(db_);
    if (IsDamage(rc)) return Rebuild(sqlite3_errstr(rc), false);
    FailOnce("PlayerPrefs: commit to " + path_ + " failed: " + error +
             "; changes stay in memory and are retried");
    return false;
}

int PreferenceStore::Writer::WriteValue(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* s = upsert_;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
    sqlite3_bind_null(s, 3);
    sqlite3_bind_null(s, 4);
    sqlite3_bind_null(s, 5);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // REAL alone loses the sign of zero and every NaN (SQLite stores integral reals as
        // integers and NaN as NULL), so the bits go along.
        sqlite3_bind_int64(s, 3, std::bit_cast<uint32_t>(*f));
        sqlite3_bind_double(s, 4, static_cast<double>(*f));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(s, 5, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return StepOnce(s);
}

int PreferenceStore::Writer::DeleteRow(const std::string& key) {
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return StepOnce(delete_);
}

int PreferenceStore::Writer::Transaction(const Salvage* salvage) {
    {
        std::lock_guard lock(mutex_);
        if (injectCount_ > 0) {
            --injectCount_;
            return injectCode_;
        }
    }
    auto ok = [](int rc) { return rc == SQLITE_DONE || rc == SQLITE_OK; };
    int rc = StepOnce(begin_);
    // A session that cleared the store has nothing older to keep.
    Whole whole = whole_ == Whole::Merge && clearedThisSession_ ? Whole::Replace : whole_;
    if (ok(rc) && salvage && whole != Whole::Replace) {
        for (const RawRow& row : salvage->rows) {
            sqlite3_bind_text(upsert_, 1, row.key.data(), static_cast<int>(row.key.size()),
                              SQLITE_STATIC);
            for (int i = 0; i < 4; ++i)
                sqlite3_bind_value(upsert_, i + 2, row.columns[static_cast<size_t>(i)]);
            if (!ok(rc = StepOnce(upsert_))) break;
        }
    }
    if (ok(rc) && (whole == Whole::Replace || (whole == Whole::None && pendingClear_)))
        rc = StepOnce(clear_);
    if (whole != Whole::None) {
        for (const auto& [key, m] : mirror_) {
            if (!ok(rc)) break;
            if (m.live)
                rc = WriteValue(key, m.value);
            else if (m.deletedThisSession)
                rc = DeleteRow(key);
        }
    } else {
        for (const Mirror::value_type* entry : pending_) {
            if (!ok(rc)) break;
            rc = entry->second.live ? WriteValue(entry->first, entry->second.value)
                                    : DeleteRow(entry->first);
        }
    }
    if (ok(rc)) rc = StepOnce(commit_);
    if (!ok(rc)) {
        if (!sqlite3_get_autocommit(db_)) StepOnce(rollback_);
        return rc;
    }
    for (Mirror::value_type* entry : pending_) entry->second.pending = false;
    pending_.clear();
    pendingClear_ = false;
    whole_ = Whole::None;
    failedLogged_ = false;  // a later, new failure is news again
    return SQLITE_OK;
}

// A damaged file would fail every launch, or every commit: what can still be read goes into a
// fresh store together with everything this session knows, and the damaged file is kept.
bool PreferenceStore::Writer::Rebuild(const std::string& why, bool atLaunch) {
    Salvage salvage;
    if (!clearedThisSession_) {
        if (db_) {
            salvage = ReadWhatRemains(db_);
        } else {
            WithReadOnly(path_, [&](sqlite3* reader) {
                salvage = ReadWhatRemains(reader);
                return !salvage.rows.empty();
            });
        }
    }
    CloseDb(true);
    const std::string aside = MoveAside();
    if (aside.empty()) {
        Report(LogLevel::Error, "PlayerPrefs: store at " + path_ + " is damaged (" + why +
                                    ") and cannot be moved aside; values stay in memory");
        return false;
    }
    std::string error;
    int rc = OpenFile(error);
    Need(Whole::Merge);
    if (rc == SQLITE_OK) rc = Transaction(&salvage);
    if (rc != SQLITE_OK) {
        if (db_ && error.empty()) error = sqlite3_errmsg(db_);
        CloseDb(false);
        Report(LogLevel::Error,
               "PlayerPrefs: store at " + path_ + " is damaged (" + why + "); moved it to " +
                   aside + " but cannot start a fresh one: " + error + "; values stay in memory");
        return false;
    }
    std::string kept = std::to_string(salvage.rows.size()) + " readable row" +
                       (salvage.rows.size() == 1 ? "" : "s");
    std::string lost;
    if (clearedThisSession_)
        lost = "; nothing older was needed (the store was cleared in this session)";
    else if (salvage.complete)
        lost = "; no row was lost";
    else if (salvage.rows.empty())
        lost = "; no row could be read";
    else
        lost = "; the rows " +
               (salvage.lostAfter.empty() ? "before" : "after " + Quoted(salvage.lostAfter)) +
               (salvage.lostBefore.empty() ? "" : " and before " + Quoted(salvage.lostBefore)) +
               " could not be read and are lost";
    Report(LogLevel::Error, "PlayerPrefs: store at " + path_ + " is damaged (" + why +
                                "); moved it to " + aside + " and kept its " + kept +
                                (atLaunch ? "" : " and every value of this session") +
                                " in a fresh store" + lost);
    return true;
}

// Never over an earlier backup: prefs.sqlite.damaged-1, -2, ...
std::string PreferenceStore::Writer::MoveAside() {
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path_ + ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(aside + "-wal", ec))) continue;
        int err = 0;
        if (RenameNoReplace(path_, aside, err)) {
            // The side files belong to the damaged database; replaying them onto a new one is
            // wrong, and the backup opens with its log.
            RenameNoReplace(path_ + "-wal", aside + "-wal", err);
            ::unlink((path_ + "-shm").c_str());
            return aside;
        }
        if (err == ENOENT) return "nowhere (the file was gone)";
        if (err != EEXIST && err != ENOTEMPTY) return {};
    }
    return {};
}

int PreferenceStore::Writer::OpenFile(std::string& error) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        error = ec.message();
        return SQLITE_CANTOPEN;
    }
    if (!fs::is_directory(folder_, ec)) {
        error = "not a folder";
        return SQLITE_CANTOPEN;
    }
    int rc = OpenDb(error);
    if (rc == SQLITE_OK) {
        fileId_ = IdOf(path_);
        persistent_ = true;
    }
    return rc;
}

int PreferenceStore::Writer::OpenDb(std::string& error) {
    CloseDb(false);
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
    // could lose the last commits then). The sync runs on the writer thread, not the frame's.
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    rc = sqlite3_step(stmt);
    std::string mode;
    if (rc == SQLITE_ROW) mode = ColumnText(stmt, 0);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return failed(rc);
    if (mode != "wal") {
        // Still atomic with a rollback journal; just slower and worth knowing about.
        Report(LogLevel::Warning, "PlayerPrefs: store at " + path_ + " runs in journal mode " +
                                      mode + " instead of wal");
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
    return SQLITE_OK;
}

// Damage that reads leave alone (a page both in use and free, a broken free-space list) shows
// at a later write, or a later launch; the check finds it while everything is still readable.
int PreferenceStore::Writer::QuickCheck(sqlite3* db, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return rc;
    }
    rc = sqlite3_step(stmt);
    std::string result = rc == SQLITE_ROW ? ColumnText(stmt, 0) : std::string();
    if (rc != SQLITE_ROW) error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return rc;
    if (result == "ok") return SQLITE_OK;
    // "*** in database main ***\nOn tree page 2 cell 1: 2nd reference to page 4"
    if (auto nl = result.rfind('\n'); nl != std::string::npos) result.erase(0, nl + 1);
    error = "integrity check: " + result;
    return SQLITE_CORRUPT;
}

void PreferenceStore::Writer::CloseDb(bool keepWal) {
    if (db_ && keepWal) {
        // Closing would fold the log into the file and delete it by name: wrong for a damaged
        // file, and for a vanished one whose name a new store may have taken.
        int on = 1;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &on);
    }
    for (sqlite3_stmt** s : {&upsert_, &delete_, &clear_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    persistent_ = false;
}

// ---------------------------------------------------------------- the store

PreferenceStore::PreferenceStore() = default;

// Quitting is a commit point; a store torn down with pending writes keeps them.
PreferenceStore::~PreferenceStore() {
    StopWriter();
}

void PreferenceStore::StopWriter() {
    if (!writer_) return;
    Commit();
    Flush();
    writer_->Stop();
    writer_->DrainLog();
    writer_.reset();
}

bool PreferenceStore::Open(const std::string& folder) {
    StopWriter();
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    handed_ = 0;
    path_.clear();
    // No data folder is the tests' and tools' in-memory store, not an error.
    if (folder.empty()) return false;
    path_ = (fs::path(folder) / "prefs.sqlite").string();
    writer_ = std::make_unique<Writer>(folder, path_);
    building_ = std::make_unique<Batch>();
    bool ok = writer_->OpenAtLaunch(values_);
    ++changes_;  // every value may be new
    writer_->Start();
    return ok;
}

bool PreferenceStore::isPersistent() const {
    return writer_ && writer_->persistent();
}

uint64_t PreferenceStore::savedBatches() const {
    return writer_ ? writer_->saved() : 0;
}

void PreferenceStore::InjectWriteFailure(int code, int count) {
    if (writer_) writer_->Inject(code, count);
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
    ++changes_;
}

void PreferenceStore::MarkDirty(Table::value_type& entry) {
    ++changes_;
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

bool PreferenceStore::Commit() {
    if (!writer_) return false;  // no data folder: an in-memory store by design
    writer_->DrainLog();
    if (dirtyCount() == 0) return writer_->healthy();
    // building_ is a slot the writer handed back: its changes keep their strings' room, so a
    // frame that commits the same keys again allocates nothing.
    Batch& batch = *building_;
    batch.seq = ++handed_;
    batch.clearAll = clearAll_;
    batch.retry = false;
    batch.count = 0;
    for (Table::value_type* entry : dirty_) {
        if (batch.count == batch.changes.size()) batch.changes.emplace_back();
        Change& change = batch.changes[batch.count++];
        change.key.assign(entry->first);
        change.deleted = entry->second.deleted;
        if (!change.deleted) change.value = entry->second.value;
        if (entry->second.deleted) {
            values_.erase(values_.find(entry->first));
        } else {
            entry->second.dirty = false;
        }
    }
    dirty_.clear();
    clearAll_ = false;
    writer_->Hand(batch);
    return writer_->healthy();
}

bool PreferenceStore::Flush() {
    if (!writer_) return false;
    bool ok = writer_->WaitHandled(handed_);
    if (!ok) {
        // One more try now, without waiting for the reopen interval: a quit or a pause is the
        // last chance for a while.
        Batch& retry = *building_;
        retry.seq = ++handed_;
        retry.clearAll = false;
        retry.retry = true;
        retry.count = 0;
        writer_->Hand(retry);
        ok = writer_->WaitHandled(handed_);
    }
    writer_->DrainLog();
    return ok;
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
