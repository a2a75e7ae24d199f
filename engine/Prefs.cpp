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
#include <deque>
#include <map>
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
            sqlite3_open_v2(name.c_str(), &reader,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
        bool done = rc == SQLITE_OK && attempt(reader);
        sqlite3_close_v2(reader);
        if (done) return;
    }
}

// The tables of a database that has no prefs table: a file of another program, not a store.
std::string ForeignTables(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
                           -1, &stmt, nullptr) != SQLITE_OK)
        return {};
    std::string names;
    bool ours = false;
    int count = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const std::string name = ColumnText(stmt, 0);
        if (name == "prefs") ours = true;
        if (++count <= 4) names += (names.empty() ? "" : ", ") + name;
    }
    sqlite3_finalize(stmt);
    if (ours || names.empty()) return {};
    return count > 4 ? names + ", ..." : names;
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
    RawRow& operator=(RawRow&& o) noexcept {
        std::swap(key, o.key);
        std::swap(columns, o.columns);
        return *this;
    }
    ~RawRow() {
        for (sqlite3_value* v : columns) sqlite3_value_free(v);
    }
};

struct Salvage {
    std::vector<RawRow> rows;  // in key order
    bool complete = false;     // every row was read
    // Spans of keys that could not be read, as the read keys on either side of each (empty:
    // the start or the end of the table).
    std::vector<std::pair<std::string, std::string>> lost;
    // Read, but not a row the store can hold (a missing type, say); counted by the copy.
    mutable size_t unwritable = 0;
};

// A span of keys not yet read; `lo` empty with loOpen is the start of the table, hiOpen the end.
struct KeySpan {
    std::string lo, hi;
    bool loOpen = false, hiOpen = false;
    int depth = 0;
    int barren = 0;  // halvings in a row, down to this span, that found no row
};

// A key strictly between the span's ends in byte order, or nothing when none is found: the keys
// taken as base-256 fractions and halved. An open end counts as the smallest or largest key.
std::optional<std::string> KeyBetween(const KeySpan& span) {
    const size_t n = std::max(span.lo.size(), span.hi.size()) + 2;
    std::vector<int> lo(n, 0), hi(n, 0);
    for (size_t i = 0; i < span.lo.size(); ++i) lo[i] = static_cast<unsigned char>(span.lo[i]);
    for (size_t i = 0; i < n; ++i)
        hi[i] = span.hiOpen          ? 0xff
                : i < span.hi.size() ? static_cast<unsigned char>(span.hi[i])
                                     : 0;
    std::vector<int> sum(n + 1, 0);
    for (size_t i = n; i-- > 0;) {
        int v = lo[i] + hi[i] + sum[i + 1] / 256;
        sum[i + 1] %= 256;
        sum[i] = v;
    }
    std::string mid(n, '\0');
    int carry = 0;  // halve the sum, from the top byte down
    for (size_t i = 0; i < n; ++i) {
        int v = carry * 256 + sum[i];
        if (i == 0 && v >= 512) return std::nullopt;
        mid[i] = static_cast<char>(v / 2);
        carry = v % 2;
    }
    while (!mid.empty() && mid.back() == '\0') mid.pop_back();
    if ((!span.loOpen || !span.lo.empty()) && !(span.lo < mid)) return std::nullopt;
    if (!span.hiOpen && !(mid < span.hi)) return std::nullopt;
    return mid;
}

class RowReader {
public:
    explicit RowReader(sqlite3* db) : db_(db) {}
    ~RowReader() {
        for (sqlite3_stmt* s : {all_, from_, fromTo_, allBack_, fromBack_, toBack_, fromToBack_})
            sqlite3_finalize(s);
    }
    // Reads rows in key order from the first key at or after `from` (the start when null) up
    // to `to` (exclusive; the end when null). False when a page could not be read on the way.
    bool Read(const std::string* from, const std::string* to, Salvage& out,
              std::map<std::string, size_t>& index, std::optional<std::string>& first,
              std::optional<std::string>& last) {
        sqlite3_stmt* stmt = nullptr;
        if (!from && !to)
            stmt = Prepare(all_, "SELECT key, type, ival, fval, sval FROM prefs ORDER BY key");
        else if (!to)
            stmt = Prepare(from_,
                           "SELECT key, type, ival, fval, sval FROM prefs WHERE key >= ?1 "
                           "ORDER BY key");
        else
            stmt = Prepare(fromTo_,
                           "SELECT key, type, ival, fval, sval FROM prefs WHERE key >= ?1 AND "
                           "key < ?2 ORDER BY key");
        return Take(stmt, from, to, out, index, first, last);
    }
    // The same backwards: from the last key before `to` (the end when null) down to the first
    // key after `from` (the start when null). `first` is then the largest key read.
    bool ReadBack(const std::string* from, const std::string* to, Salvage& out,
                  std::map<std::string, size_t>& index, std::optional<std::string>& first,
                  std::optional<std::string>& last) {
        sqlite3_stmt* stmt = nullptr;
        if (!from && !to)
            stmt = Prepare(allBack_,
                           "SELECT key, type, ival, fval, sval FROM prefs ORDER BY key DESC");
        else if (!to)
            stmt = Prepare(fromBack_,
                           "SELECT key, type, ival, fval, sval FROM prefs WHERE key > ?1 "
                           "ORDER BY key DESC");
        else if (!from)
            stmt = Prepare(toBack_,
                           "SELECT key, type, ival, fval, sval FROM prefs WHERE key < ?2 "
                           "ORDER BY key DESC");
        else
            stmt = Prepare(fromToBack_,
                           "SELECT key, type, ival, fval, sval FROM prefs WHERE key > ?1 AND "
                           "key < ?2 ORDER BY key DESC");
        return Take(stmt, from, to, out, index, first, last);
    }

private:
    bool Take(sqlite3_stmt* stmt, const std::string* from, const std::string* to, Salvage& out,
              std::map<std::string, size_t>& index, std::optional<std::string>& first,
              std::optional<std::string>& last) {
        if (!stmt) return false;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (from)
            sqlite3_bind_text(stmt, 1, from->data(), static_cast<int>(from->size()), SQLITE_STATIC);
        if (to) sqlite3_bind_text(stmt, 2, to->data(), static_cast<int>(to->size()), SQLITE_STATIC);
        int rc = 0;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::string key = ColumnText(stmt, 0);
            if (!first) first = key;
            last = key;
            if (index.count(key)) continue;
            RawRow row;
            row.key = key;
            for (int i = 0; i < 4; ++i)
                row.columns[static_cast<size_t>(i)] =
                    sqlite3_value_dup(sqlite3_column_value(stmt, i + 1));
            index.emplace(std::move(key), out.rows.size());
            out.rows.push_back(std::move(row));
        }
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE;
    }

    sqlite3_stmt* Prepare(sqlite3_stmt*& slot, const char* sql) {
        if (!slot) sqlite3_prepare_v2(db_, sql, -1, &slot, nullptr);
        return slot;
    }
    sqlite3* db_;
    sqlite3_stmt* all_ = nullptr;
    sqlite3_stmt* from_ = nullptr;
    sqlite3_stmt* fromTo_ = nullptr;
    sqlite3_stmt* allBack_ = nullptr;
    sqlite3_stmt* fromBack_ = nullptr;
    sqlite3_stmt* toBack_ = nullptr;
    sqlite3_stmt* fromToBack_ = nullptr;
};

// The table's pages walked from its root without SQL, as a last resort for the rows a damaged
// page hides from every query: each page that parses gives its rows (interior pages of a
// WITHOUT ROWID table hold rows too), a page that does not costs its own rows and its subtree.
// Only pages reachable from the root are read, so a freed page's stale rows never come back.
// Rows whose payload spills onto overflow pages are left to the queries. Returns how many
// reachable pages could not be read.
class PageWalk {
public:
    PageWalk(const std::string& bytes, sqlite3* values) : b_(bytes), values_(values) {}

    int Walk(uint32_t root, Salvage& out, std::map<std::string, size_t>& index) {
        if (b_.size() < 100 || b_.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0)
            return 1;
        uint32_t size = Be(16, 2);
        if (size == 1) size = 65536;
        if (size < 512 || size > 65536 || (size & (size - 1)) != 0) return 1;
        page_ = size;
        usable_ = size - static_cast<unsigned char>(b_[20]);
        if (usable_ < 480) return 1;
        maxLocal_ = (usable_ - 12) * 64 / 255 - 23;
        const size_t pages = b_.size() / page_;
        std::vector<Visit> stack{{root, {}, {}}};
        std::vector<bool> seen(pages + 1, false);
        int damaged = 0;
        while (!stack.empty()) {
            const Visit v = stack.back();
            stack.pop_back();
            const bool readable = v.page > 0 && v.page <= pages && !seen[v.page];
            if (readable) seen[v.page] = true;
            if (!readable || !Page(v, stack, out, index)) {
                // The keys the parent puts around the page bound what it held.
                ++damaged;
                lost.emplace_back(v.low, v.high);
            }
        }
        std::sort(lost.begin(), lost.end());
        return damaged;
    }
    // For each page that could not be read: the keys around it (empty: the table's start or end).
    std::vector<std::pair<std::string, std::string>> lost;

private:
    uint32_t Be(size_t at, int n) const {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(b_[at + i]);
        return v;
    }
    // A varint at `at` below `end`; false when it runs past.
    bool Varint(size_t& at, size_t end, uint64_t& v) const {
        v = 0;
        for (int i = 0; i < 9; ++i) {
            if (at >= end) return false;
            const auto c = static_cast<unsigned char>(b_[at++]);
            if (i == 8) {
                v = v << 8 | c;
                return true;
            }
            v = v << 7 | (c & 0x7f);
            if (!(c & 0x80)) return true;
        }
        return true;
    }
    struct Visit {
        uint32_t page;
        std::string low, high;
    };
    bool Page(const Visit& v, std::vector<Visit>& stack, Salvage& out,
              std::map<std::string, size_t>& index) {
        const uint32_t p = v.page;
        const size_t start = static_cast<size_t>(p - 1) * page_;
        const size_t end = start + usable_;
        const size_t hdr = start + (p == 1 ? 100 : 0);
        const auto type = static_cast<unsigned char>(b_[hdr]);
        if (type != 0x02 && type != 0x0a) return false;
        const bool interior = type == 0x02;
        const uint32_t cells = Be(hdr + 3, 2);
        const size_t pointers = hdr + (interior ? 12 : 8);
        if (pointers + 2 * cells > end) return false;
        std::vector<Visit> children;
        std::string below = v.low;  // the key before the next child
        for (uint32_t i = 0; i < cells; ++i) {
            size_t at = start + Be(pointers + 2 * i, 2);
            if (at < pointers + 2 * cells || at >= end) return false;
            uint32_t child = 0;
            if (interior) {
                if (at + 4 > end) return false;
                child = Be(at, 4);
                at += 4;
            }
            uint64_t payload = 0;
            if (!Varint(at, end, payload)) return false;
            std::string key;
            if (payload <= maxLocal_) {  // else it spills onto overflow pages
                if (at + payload > end) return false;
                key = Row(at, at + payload, out, index);
            }
            if (interior) {
                children.push_back({child, below, key.empty() ? v.high : key});
                if (!key.empty()) below = key;
            }
        }
        if (interior) children.push_back({Be(hdr + 8, 4), below, v.high});
        for (auto& c : children) stack.push_back(std::move(c));
        return true;
    }
    // One record (key, type, ival, fval, sval), kept unless the queries had it; a record of
    // another shape is skipped. Its key, or empty.
    std::string Row(size_t at, size_t end, Salvage& out, std::map<std::string, size_t>& index) {
        uint64_t headerSize = 0;
        const size_t recordStart = at;
        if (!Varint(at, end, headerSize) || recordStart + headerSize > end) return {};
        std::vector<uint64_t> types;
        while (at < recordStart + headerSize && types.size() < 8) {
            uint64_t t = 0;
            if (!Varint(at, recordStart + headerSize, t)) return {};
            types.push_back(t);
        }
        if (types.size() < 5) return {};
        at = recordStart + headerSize;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(values_, "SELECT ?1, ?2, ?3, ?4, ?5", -1, &stmt, nullptr) !=
            SQLITE_OK)
            return {};
        std::string key;
        bool ok = true;
        for (int c = 0; c < 5 && ok; ++c) {
            const uint64_t t = types[static_cast<size_t>(c)];
            if (t == 0) continue;  // NULL
            if (t >= 1 && t <= 6) {
                static const int widths[] = {0, 1, 2, 3, 4, 6, 8};
                const int w = widths[t];
                if (at + static_cast<size_t>(w) > end) {
                    ok = false;
                    break;
                }
                uint64_t u = 0;
                for (int i = 0; i < w; ++i) u = u << 8 | static_cast<unsigned char>(b_[at + i]);
                if (w < 8 && (u >> (8 * w - 1)) & 1) u |= ~uint64_t{0} << (8 * w);
                at += static_cast<size_t>(w);
                sqlite3_bind_int64(stmt, c + 1, static_cast<sqlite3_int64>(u));
            } else if (t == 7) {
                if (at + 8 > end) {
                    ok = false;
                    break;
                }
                uint64_t u = 0;
                for (int i = 0; i < 8; ++i) u = u << 8 | static_cast<unsigned char>(b_[at + i]);
                at += 8;
                sqlite3_bind_double(stmt, c + 1, std::bit_cast<double>(u));
            } else if (t == 8 || t == 9) {
                sqlite3_bind_int(stmt, c + 1, t == 9 ? 1 : 0);
            } else if (t >= 12) {
                const size_t n = static_cast<size_t>((t - 12) / 2);
                if (at + n > end) {
                    ok = false;
                    break;
                }
                const std::string text = b_.substr(at, n);
                at += n;
                if (c == 0) key = text;
                if (t % 2)
                    sqlite3_bind_text(stmt, c + 1, text.data(), static_cast<int>(n),
                                      SQLITE_TRANSIENT);
                else
                    sqlite3_bind_blob(stmt, c + 1, text.data(), static_cast<int>(n),
                                      SQLITE_TRANSIENT);
            } else {
                ok = false;
            }
        }
        // The key is text; a row the queries read already keeps what they read.
        const bool isRow = ok && types[0] >= 13 && types[0] % 2 == 1;
        if (isRow && !index.count(key) && sqlite3_step(stmt) == SQLITE_ROW) {
            RawRow row;
            row.key = key;
            for (int i = 0; i < 4; ++i)
                row.columns[static_cast<size_t>(i)] =
                    sqlite3_value_dup(sqlite3_column_value(stmt, i + 1));
            index.emplace(key, out.rows.size());
            out.rows.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        return isRow ? key : std::string();
    }

    const std::string& b_;
    sqlite3* values_;
    uint32_t page_ = 0, usable_ = 0, maxLocal_ = 0;
};

// Every row that can still be read. A read in key order stops at the first page it cannot read;
// then the reader seeks to keys further on (halving the span between the rows it has and the
// next ones it knows), so each damaged page costs its own rows and no others.
Salvage ReadWhatRemains(sqlite3* db) {
    // Seeks are cheap; these bound the work on a file damaged all over.
    constexpr int kMaxDepth = 48;
    constexpr int kMaxSeeks = 20000;
    // A span that has found nothing for this many halvings lies in a damaged page, or where no
    // key is: halving it further would spend the seeks that spans with rows in them need (a
    // damaged first and last page made every seek outside the keys fail, and the halves doubled).
    constexpr int kMaxBarren = 10;
    Salvage out;
    RowReader reader(db);
    std::map<std::string, size_t> index;
    std::optional<std::string> first, last;
    out.complete = reader.Read(nullptr, nullptr, out, index, first, last);
    if (out.complete) return out;
    // Breadth first: the spans of one halving are all looked at before any of the next, so a
    // damaged page that splits without end cannot spend the seeks the other spans need.
    std::deque<KeySpan> open;
    KeySpan whole;
    whole.loOpen = !last;
    if (last) whole.lo = *last;
    whole.hiOpen = true;
    open.push_back(whole);
    std::vector<KeySpan> unread;
    int seeks = 0;
    while (!open.empty()) {
        KeySpan span = open.front();
        open.pop_front();
        if (seeks >= kMaxSeeks) {
            unread.push_back(span);
            continue;
        }
        const std::string* hi = span.hiOpen ? nullptr : &span.hi;
        std::optional<std::string> got, end;
        const size_t rowsBefore = out.rows.size();
        if (!span.loOpen) {
            // Straight on from the last row known: a span with no damaged page reads through.
            ++seeks;
            if (reader.Read(&span.lo, hi, out, index, got, end)) continue;
            if (end && *end > span.lo) span.lo = *end;
        }
        // And back from the other end: a key that divides the tree sits above the damaged page
        // beside it, where only a read towards the page reaches it.
        got.reset();
        end.reset();
        ++seeks;
        if (reader.ReadBack(span.loOpen ? nullptr : &span.lo, hi, out, index, got, end)) continue;
        if (end && (span.hiOpen || *end < span.hi)) {
            span.hi = *end;
            span.hiOpen = false;
            hi = &span.hi;
        }
        auto mid =
            span.depth < kMaxDepth && span.barren < kMaxBarren ? KeyBetween(span) : std::nullopt;
        if (!mid) {
            unread.push_back(span);
            continue;
        }
        ++seeks;
        got.reset();
        end.reset();
        const bool clean = reader.Read(&*mid, hi, out, index, got, end);
        const int barren = out.rows.size() > rowsBefore ? 0 : span.barren + 1;
        // Keys before the seek key are still unknown; so are the keys after the last one read
        // when a page stopped the read.
        KeySpan left = span;
        left.hi = *mid;
        left.hiOpen = false;
        left.depth = span.depth + 1;
        left.barren = barren;
        open.push_back(left);
        if (!clean) {
            KeySpan right = span;
            right.lo = end ? *end : *mid;
            right.loOpen = false;
            right.depth = span.depth + 1;
            right.barren = barren;
            open.push_back(right);
        }
    }
    // What no query reached, the pages may still hold.
    int damagedPages = -1;
    std::vector<std::pair<std::string, std::string>> pageLost;
    if (const char* file = sqlite3_db_filename(db, "main"); file && *file) {
        std::string error;
        sqlite3_stmt* rootQuery = nullptr;
        uint32_t root = 0;
        if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'prefs'", -1,
                               &rootQuery, nullptr) == SQLITE_OK &&
            sqlite3_step(rootQuery) == SQLITE_ROW)
            root = static_cast<uint32_t>(sqlite3_column_int64(rootQuery, 0));
        sqlite3_finalize(rootQuery);
        sqlite3* values = nullptr;
        if (root > 0 && sqlite3_open(":memory:", &values) == SQLITE_OK) {
            if (auto bytes = ReadFileLimited(file, error, {.maxBytes = 256u << 20})) {
                PageWalk walk(*bytes, values);
                damagedPages = walk.Walk(root, out, index);
                // The pages say where the loss is better than the halving can.
                if (damagedPages >= 0) pageLost = std::move(walk.lost);
            }
        }
        sqlite3_close(values);
    }
    // Every page the table reaches was read: whatever the queries missed, nothing is lost.
    if (damagedPages == 0) unread.clear();
    if (damagedPages > 0) {
        unread.clear();
        for (auto& stretch : pageLost)
            if (out.lost.empty() || out.lost.back() != stretch) out.lost.push_back(stretch);
    }
    // Unread spans with no row between them are one lost stretch.
    std::sort(unread.begin(), unread.end(), [](const KeySpan& a, const KeySpan& b) {
        if (a.loOpen != b.loOpen) return a.loOpen;
        return a.lo < b.lo;
    });
    std::vector<std::string> keys;
    keys.reserve(index.size());
    for (const auto& [key, at] : index) keys.push_back(key);
    std::sort(out.rows.begin(), out.rows.end(),
              [](const RawRow& a, const RawRow& b) { return a.key < b.key; });
    auto before = [&](const KeySpan& s) -> std::string {
        if (s.loOpen && s.lo.empty()) return {};
        auto it = std::upper_bound(keys.begin(), keys.end(), s.lo);
        return it == keys.begin() ? std::string() : *std::prev(it);
    };
    auto after = [&](const KeySpan& s) -> std::string {
        if (s.hiOpen) return {};
        auto it = std::lower_bound(keys.begin(), keys.end(), s.hi);
        return it == keys.end() ? std::string() : *it;
    };
    for (const KeySpan& s : unread) {
        std::pair<std::string, std::string> stretch{before(s), after(s)};
        if (!out.lost.empty() && out.lost.back().second == stretch.second) continue;
        if (!out.lost.empty() && out.lost.back().first == stretch.first) {
            out.lost.back().second = stretch.second;
            continue;
        }
        out.lost.push_back(stretch);
    }
    return out;
}

// Why saving fails, in the words the player's notice uses.
std::string PlayerReason(int rc, int sysErrno) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_FULL || sysErrno == ENOSPC || sysErrno == EFBIG || sysErrno == EDQUOT)
        return "the disk is full";
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || sysErrno == EROFS ||
        sysErrno == EACCES || sysErrno == EPERM)
        return "the data folder is read-only";
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return "another program is writing the store";
    if (primary == SQLITE_CANTOPEN) return "the data folder cannot be written";
    return std::string("the store cannot be written (") + sqlite3_errstr(rc) + ")";
}

int InjectedResult(int code) {
    if (code == ENOSPC || code == EFBIG || code == EDQUOT) return SQLITE_FULL;
    if (code == EROFS || code == EACCES || code == EPERM) return SQLITE_READONLY;
    return SQLITE_IOERR_WRITE;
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
    if (::lstat(path.c_str(), &st) != 0) return {};
    return {st.st_dev, st.st_ino, true};
}

// Renames `from` to `to` unless `to` exists: an earlier backup is never overwritten.
bool RenameNoReplace(const std::string& from, const std::string& to, int& err) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    err = errno;
    if (err != EINVAL && err != ENOSYS) return false;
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

    // Queues `batch` and hands back in its place the batch the writer finished last, whose
    // vectors and strings keep their room: a frame allocates nothing and copies nothing here,
    // and makes no system call while the writer is awake (it looks for work every
    // kWriterPoll while batches keep coming, so nobody has to wake it). The latest one, not
    // the oldest: the frame filled it a frame or two ago, so it is still in the frame's caches.
    void Hand(std::unique_ptr<Batch>& batch) {
        const auto now = Clock::now();
        batch->handedAt = now;
        bool wake = false;
        {
            std::unique_lock lock(mutex_);
            // The frame pays for the disk only when the writer is far behind, or every slot
            // is in flight.
            auto behind = [&] {
                return tail_ - head_ == kSlots ||
                       (tail_ != head_ && Clock::now() - Slot(head_)->handedAt > kMaxInFlight);
            };
            if (behind()) {
                ++waiting_;
                work_.notify_one();
                done_.wait(lock, [&] { return !behind(); });
                --waiting_;
            }
            Slot(tail_) = std::move(batch);
            ++tail_;
            if (spent_.empty()) {
                batch = std::make_unique<Batch>();  // more in flight than ever before
            } else {
                batch = std::move(spent_.back());
                spent_.pop_back();
            }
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
    // What keeps the store from saving, and what is not saved because of it; on the frame
    // thread, true when either changed since the last call.
    bool TakeProblem(std::string& reason, std::string& unsaved) {
        if (!problemChanged_.load(std::memory_order_relaxed)) return false;
        std::lock_guard lock(mutex_);
        problemChanged_ = false;
        reason = problem_;
        unsaved = unsaved_;
        return true;
    }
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
    // Moves aside what stands at the store's names and is not the store's own; the rows of a
    // game store reached through a link or a second name go into `adopt` when it is given.
    void SetAsideWhatIsNotOurs(Salvage* adopt = nullptr);
    // Remembers why the last write or open failed, for the player's notice.
    void NoteFailure(int rc, int sysErrno = -1) {
        failRc_ = rc;
        failErrno_ = sysErrno >= 0 ? sysErrno : db_ ? sqlite3_system_errno(db_) : 0;
    }
    void PublishProblem(bool ok);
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
    // A ring of batches: [head_, tail_) in flight, the head one being written. Batches the
    // writer is done with wait in spent_, the latest on top, and keep their room.
    static constexpr uint64_t kSlots = 128;
    std::unique_ptr<Batch>& Slot(uint64_t n) { return ring_[n % kSlots]; }
    std::array<std::unique_ptr<Batch>, kSlots> ring_;
    std::vector<std::unique_ptr<Batch>> spent_ = [] {
        std::vector<std::unique_ptr<Batch>> v;
        v.reserve(kSlots + 1);
        return v;
    }();
    uint64_t head_ = 0;
    uint64_t tail_ = 0;
    std::vector<LogLine> lines_;
    uint64_t handled_ = 0;
    int waiting_ = 0;      // frame-thread waits on done_
    bool asleep_ = false;  // waiting without a timeout: the next batch must wake it
    bool stop_ = false;
    int injectCode_ = 0;
    int injectCount_ = 0;
    std::string problem_, unsaved_;
    // Flags the frame reads at every commit and the writer seldom changes, on a line of their
    // own; saved_, which moves with every batch, on another.
    alignas(64) std::atomic<bool> problemChanged_{false};
    std::atomic<bool> hasLines_{false};
    std::atomic<bool> healthy_{false};
    std::atomic<bool> persistent_{false};
    alignas(64) std::atomic<uint64_t> saved_{0};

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
    int failRc_ = 0;
    int failErrno_ = 0;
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
        if (fs::is_regular_file(fs::symlink_status(path_, ec))) {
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
        PublishProblem(false);
        return false;
    };

    std::string error;
    int rc = SQLITE_OK;
    Salvage adopted;
    SetAsideWhatIsNotOurs(&adopted);
    // Checked through a read-only connection first: opening for writing turns on WAL, which
    // rewrites the header of the file a damaged store's backup should keep as it was.
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(path_, ec))) {
        sqlite3* reader = nullptr;
        std::string foreign;
        rc = sqlite3_open_v2(path_.c_str(), &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW,
                             nullptr);
        if (rc == SQLITE_OK) rc = QuickCheck(reader, error);
        if (rc == SQLITE_OK) foreign = ForeignTables(reader);
        if (rc != SQLITE_OK && error.empty()) error = sqlite3_errmsg(reader);
        sqlite3_close_v2(reader);
        if (!IsDamage(rc)) rc = SQLITE_OK;  // not damage: the open below says what is wrong
        if (!foreign.empty()) {
            // Writing into it would give another program's file a prefs table and WAL mode.
            const std::string aside = MoveAside();
            Report(LogLevel::Error,
                   "PlayerPrefs: " + path_ + " is another program's database (tables " + foreign +
                       "), not the game's store; " +
                       (aside.empty() ? "it cannot be moved aside" : "moved it to " + aside) +
                       " and started a fresh store");
        }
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
    if (rc == SQLITE_OK && !adopted.rows.empty()) {
        rc = Transaction(&adopted);
        if (rc == SQLITE_OK) {
            mirror_.clear();
            rc = ForEachRow(db_, [&](std::string key, PrefValue value) {
                mirror_[std::move(key)].value = std::move(value);
            });
        }
        if (rc != SQLITE_OK) error = sqlite3_errmsg(db_);
    }
    if (rc != SQLITE_OK) {
        if (failRc_ == 0) NoteFailure(rc);
        return inMemory(error);
    }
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
            batch = Slot(head_).get();
        }
        Apply(*batch);
        bool ok = WritePending(batch->retry);
        PublishProblem(ok);
        bool notify = false;
        {
            std::lock_guard lock(mutex_);
            handled_ = batch->seq;
            if (ok) saved_ = batch->seq;
            // Stored only when it changes: the frame reads it at every commit, and a line the
            // writer keeps writing would cost each of those reads a trip to the writer's core.
            if (healthy_.load(std::memory_order_relaxed) != ok) healthy_ = ok;
            spent_.push_back(std::move(Slot(head_)));
            ++head_;
            notify = waiting_ > 0;
        }
        if (notify) done_.notify_all();
        lastBatch = Clock::now();
    }
}

void PreferenceStore::Writer::PublishProblem(bool ok) {
    std::string reason, unsaved;
    if (!ok) {
        reason = PlayerReason(failRc_, failErrno_);
        std::vector<std::string> keys;
        for (const Mirror::value_type* entry : pending_) keys.push_back(entry->first);
        if (whole_ != Whole::None || keys.empty()) {
            size_t live = 0;
            for (const auto& [key, m] : mirror_) live += m.live ? 1 : 0;
            unsaved = "every value of the store (" + std::to_string(live) + ")";
        } else {
            std::sort(keys.begin(), keys.end());
            unsaved =
                std::to_string(keys.size()) + (keys.size() == 1 ? " change" : " changes") + " (";
            for (size_t i = 0; i < keys.size() && i < 6; ++i)
                unsaved += (i ? ", " : "") + Quoted(keys[i]);
            unsaved += keys.size() > 6 ? ", ...)" : ")";
        }
    }
    std::lock_guard lock(mutex_);
    if (reason == problem_ && unsaved == unsaved_) return;
    problem_ = std::move(reason);
    unsaved_ = std::move(unsaved);
    problemChanged_ = true;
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
    // An injected failure never reached SQLite, whose own message would be "not an error".
    std::string error = sqlite3_extended_errcode(db_) == rc ? std::string(sqlite3_errmsg(db_))
                                                            : std::string(sqlite3_errstr(rc));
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
            NoteFailure(injectCode_, 0);
            return injectCode_;
        }
    }
    if (int code = InjectedFileWriteFailure(path_)) {
        NoteFailure(InjectedResult(code), code);
        return failRc_;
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
            rc = StepOnce(upsert_);
            // One row that breaks a rule of the table costs that row, not the whole salvage:
            // the failed statement alone is undone.
            if ((rc & 0xff) == SQLITE_CONSTRAINT || (rc & 0xff) == SQLITE_MISMATCH) {
                ++salvage->unwritable;
                rc = SQLITE_DONE;
                continue;
            }
            if (!ok(rc)) break;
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
        NoteFailure(rc);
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
    const size_t keptRows = salvage.rows.size() - salvage.unwritable;
    std::string kept = std::to_string(keptRows) + " readable row" + (keptRows == 1 ? "" : "s");
    std::string lost;
    if (clearedThisSession_) {
        lost = "; nothing older was needed (the store was cleared in this session)";
    } else if (salvage.complete && salvage.unwritable == 0) {
        lost = "; no row was lost";
    } else if (salvage.rows.empty()) {
        lost = "; no row could be read";
    } else {
        for (const auto& [after, before] : salvage.lost) {
            lost += "; the rows ";
            if (after.empty() && before.empty())
                lost += "between those kept";
            else if (after.empty())
                lost += "before " + Quoted(before);
            else
                lost += "after " + Quoted(after) +
                        (before.empty() ? "" : " and before " + Quoted(before));
            lost += " could not be read and are lost";
        }
        if (salvage.unwritable > 0)
            lost += "; " + std::to_string(salvage.unwritable) +
                    (salvage.unwritable == 1 ? " row was" : " rows were") +
                    " read but broke the table's rules and are lost";
    }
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

// The store's names must hold files of the game's own. Through a link (or a hard link) every
// commit would land in another program's file; a pipe or a device at a side file made every
// launch run in memory with an error that did not name the cause.
void PreferenceStore::Writer::SetAsideWhatIsNotOurs(Salvage* adopt) {
    auto notOurs = [](const struct stat& st) -> std::string {
        if (S_ISLNK(st.st_mode)) return "a link";
        if (S_ISDIR(st.st_mode)) return "a folder";
        if (S_ISFIFO(st.st_mode)) return "a pipe";
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
        if (!S_ISREG(st.st_mode)) return "not a regular file";
        if (st.st_nlink > 1) return "a file that also has another name (a hard link)";
        return {};
    };
    struct stat st {};
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        const std::string file = path_ + side;
        if (::lstat(file.c_str(), &st) != 0) continue;
        const std::string what = notOurs(st);
        if (what.empty()) continue;
        std::string error;
        const std::string aside = engine::MoveAside(file, "not-the-games", error);
        Report(LogLevel::Error, "PlayerPrefs: " + file + " is " + what + ", not the store's; " +
                                    (aside.empty() ? error : "moved it to " + aside));
    }
    if (::lstat(path_.c_str(), &st) != 0) return;
    const std::string what = notOurs(st);
    if (what.empty()) return;
    // A link to a store of the game (moved to another disk, say) still holds the player's
    // progress: it is read, never written, and its rows go into the fresh store, as a damaged
    // store's do. The read is immutable: no side file appears beside the file linked to.
    std::string kept;
    struct stat target {};
    if (adopt && ::stat(path_.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
        sqlite3* reader = nullptr;
        const std::string uri = FileUri(path_) + "?immutable=1";
        if (sqlite3_open_v2(uri.c_str(), &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                            nullptr) == SQLITE_OK &&
            ForeignTables(reader).empty())
            *adopt = ReadWhatRemains(reader);
        sqlite3_close_v2(reader);
        if (!adopt->rows.empty())
            kept = " with its " + std::to_string(adopt->rows.size()) + " readable row" +
                   (adopt->rows.size() == 1 ? "" : "s");
    }
    const std::string aside = MoveAside();
    if (aside.empty() && adopt) adopt->rows.clear();
    Report(LogLevel::Error,
           "PlayerPrefs: store at " + path_ + " is " + what + ", not a file of its own; " +
               (aside.empty() ? "it cannot be moved aside"
                              : "moved it to " + aside + " and started a fresh store" + kept));
}

int PreferenceStore::Writer::OpenFile(std::string& error) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        error = ec.message();
        NoteFailure(SQLITE_CANTOPEN, ec.value());
        return SQLITE_CANTOPEN;
    }
    if (!fs::is_directory(folder_, ec)) {
        error = "not a folder";
        NoteFailure(SQLITE_CANTOPEN, ENOTDIR);
        return SQLITE_CANTOPEN;
    }
    SetAsideWhatIsNotOurs();
    int rc = OpenDb(error);
    if (rc == SQLITE_OK) {
        // Opened without following a link; a file swapped in between the check and the open
        // shows as another inode, or as a second name.
        struct stat st {};
        if (::lstat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
            CloseDb(false);
            error = "the store file changed while it was opened";
            NoteFailure(SQLITE_CANTOPEN, 0);
            return SQLITE_CANTOPEN;
        }
        fileId_ = {st.st_dev, st.st_ino, true};
        persistent_ = true;
    }
    return rc;
}

int PreferenceStore::Writer::OpenDb(std::string& error) {
    CloseDb(false);
    int rc = sqlite3_open_v2(
        path_.c_str(), &db_,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
        nullptr);
    auto failed = [&](int code) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        code = code == SQLITE_OK ? SQLITE_ERROR : code;
        NoteFailure(code);
        return code;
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
        NoteFailure(SQLITE_READONLY, EROFS);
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
    unsaved_.clear();
    if (!saveProblem_.empty()) {
        saveProblem_.clear();
        onSaveProblemChanged.Invoke(saveProblem_);
    }
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    handed_ = 0;
    ++changes_;
    CountWatched(~uint64_t{0});
    path_.clear();
    // No data folder is the tests' and tools' in-memory store, not an error.
    if (folder.empty()) return false;
    path_ = (fs::path(folder) / "prefs.sqlite").string();
    writer_ = std::make_unique<Writer>(folder, path_);
    building_ = std::make_unique<Batch>();
    bool ok = writer_->OpenAtLaunch(values_);
    ++changes_;  // every value may be new
    CountWatched(~uint64_t{0});
    ApplyWatches();
    writer_->Start();
    PullProblem();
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
        if (!watched_.empty())
            if (auto w = watched_.find(key); w != watched_.end()) it->second.watch = w->second;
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
    CountWatched(~uint64_t{0});
}

size_t PreferenceStore::WatchKeys(const std::vector<std::string>& keys) const {
    constexpr size_t kGroups = 64;
    const size_t group = groupChanges_.size();
    if (group >= kGroups) return group;
    groupChanges_.push_back(0);
    for (const std::string& key : keys) {
        auto it = watched_.find(key);
        if (it == watched_.end()) it = watched_.emplace(key, 0).first;
        it->second |= uint64_t{1} << group;
    }
    ApplyWatches();
    return group;
}

void PreferenceStore::ApplyWatches() const {
    for (const auto& [key, groups] : watched_)
        if (auto it = values_.find(key); it != values_.end()) it->second.watch = groups;
}

void PreferenceStore::CountWatched(uint64_t groups) {
    for (size_t g = 0; groups != 0 && g < groupChanges_.size(); ++g, groups >>= 1)
        if (groups & 1) ++groupChanges_[g];
}

void PreferenceStore::MarkDirty(Table::value_type& entry) {
    ++changes_;
    if (entry.second.watch != 0) CountWatched(entry.second.watch);
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

void PreferenceStore::PullProblem() {
    std::string reason;
    if (!writer_->TakeProblem(reason, unsaved_)) return;
    if (reason == saveProblem_) return;
    saveProblem_ = std::move(reason);
    onSaveProblemChanged.Invoke(saveProblem_);
}

bool PreferenceStore::Commit() {
    if (!writer_) return false;  // no data folder: an in-memory store by design
    writer_->DrainLog();
    PullProblem();
    if (dirtyCount() == 0) {
        // Unsaved changes wait for the disk to come back even when nothing new comes along,
        // so the player's notice goes as soon as saving works again.
        const auto now = Clock::now();
        if (!writer_->healthy() && now - lastRetry_ >= kReopenInterval) {
            lastRetry_ = now;
            Batch& retry = *building_;
            retry.seq = ++handed_;
            retry.clearAll = false;
            retry.retry = true;
            retry.count = 0;
            writer_->Hand(building_);
        }
        return writer_->healthy();
    }
    // building_ is a slot the writer handed back: its changes keep their strings' room, so a
    // frame that commits the same keys again allocates nothing.
    Batch& batch = *building_;
    batch.seq = ++handed_;
    batch.clearAll = clearAll_;
    batch.retry = false;
    batch.count = 0;
    // What the batch held last time is often what it holds now (a mission commits the same
    // counters frame after frame): a field that already matches is left alone, so the lines
    // the writer read are not written again and need not be taken back from its core.
    for (Table::value_type* entry : dirty_) {
        if (batch.count == batch.changes.size()) batch.changes.emplace_back();
        Change& change = batch.changes[batch.count++];
        if (change.key != entry->first) change.key.assign(entry->first);
        if (change.deleted != entry->second.deleted) change.deleted = entry->second.deleted;
        if (!change.deleted && !(change.value == entry->second.value))
            change.value = entry->second.value;
        if (entry->second.deleted) {
            values_.erase(values_.find(entry->first));
        } else {
            entry->second.dirty = false;
        }
    }
    dirty_.clear();
    clearAll_ = false;
    writer_->Hand(building_);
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
        writer_->Hand(building_);
        ok = writer_->WaitHandled(handed_);
    }
    writer_->DrainLog();
    PullProblem();
    return ok;
}

bool PreferenceStore::FlushWithin(double seconds, const std::function<void()>& betweenTries) {
    if (!writer_) return true;  // nothing was ever meant for a file
    Commit();
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(seconds));
    for (;;) {
        if (Flush()) return true;
        if (Clock::now() >= deadline) return false;
        if (betweenTries) betweenTries();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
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
