// The preference store sits on every frame's path: game code reads and re-writes the same
// values constantly, so an unchanged write must cost about a hash lookup, and the end-of-frame
// commit must cost about what SQLite itself needs for the batch.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchRatio.h"
#include "engine/Prefs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 1000;
constexpr int kOps = 10000;  // reads plus writes, or plain lookups
constexpr int kCommitRows = 100;

// Names shaped like the game's ("Level3Stars", "VehicleUnlocked_7"): past the small-string size.
const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < kKeys; ++i) k.push_back("progress.level.stars." + std::to_string(i));
        return k;
    }();
    return keys;
}

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "haulroad-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void BM_PrefsUnchangedReadWrite(benchmark::State& state) {
    TempFolder folder;
    engine::PreferenceStore store;
    store.Open(folder.path());
    const auto& keys = Keys();
    for (int i = 0; i < kKeys; ++i) store.SetInt(keys[i], i);
    store.Commit();
    for (auto _ : state) {
        int sum = 0;
        for (int op = 0; op < kOps / 2; ++op) {
            int i = op % kKeys;
            sum += store.GetInt(keys[i]);
            store.SetInt(keys[i], i);
        }
        benchmark::DoNotOptimize(sum);
    }
    if (store.dirtyCount() != 0) state.SkipWithError("an unchanged write marked a key dirty");
}
BENCHMARK(BM_PrefsUnchangedReadWrite);

void BM_MapLookup(benchmark::State& state) {
    const auto& keys = Keys();
    std::unordered_map<std::string, int> map;
    for (int i = 0; i < kKeys; ++i) map[keys[i]] = i;
    for (auto _ : state) {
        int sum = 0;
        for (int op = 0; op < kOps; ++op) sum += map.find(keys[op % kKeys])->second;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MapLookup);

void BM_PrefsCommit100(benchmark::State& state) {
    TempFolder folder;
    engine::PreferenceStore store;
    if (!store.Open(folder.path())) state.SkipWithError("the store did not open");
    const auto& keys = Keys();
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (int i = 0; i < kCommitRows; ++i) store.SetInt(keys[i], value);
        if (!store.Commit()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_PrefsCommit100);

// What the store does, written straight against SQLite: same file settings, same table, the
// same prepared statements in one transaction.
void BM_SqliteBatch100(benchmark::State& state) {
    TempFolder folder;
    sqlite3* db = nullptr;
    std::string path = (fs::path(folder.path()) / "prefs.sqlite").string();
    sqlite3_open_v2(path.c_str(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER "
                 "NOT NULL, ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *upsert = nullptr, *begin = nullptr, *commit = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO prefs (key, type, ival, fval, sval) "
                       "VALUES (?1, ?2, ?3, ?4, ?5)",
                       -1, &upsert, nullptr);
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    const auto& keys = Keys();
    int value = 0;
    for (auto _ : state) {
        ++value;
        sqlite3_step(begin);
        sqlite3_reset(begin);
        for (int i = 0; i < kCommitRows; ++i) {
            sqlite3_bind_text(upsert, 1, keys[i].data(), static_cast<int>(keys[i].size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, 0);
            sqlite3_bind_int(upsert, 3, value);
            sqlite3_bind_null(upsert, 4);
            sqlite3_bind_null(upsert, 5);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        if (sqlite3_step(commit) != SQLITE_DONE) state.SkipWithError("commit failed");
        sqlite3_reset(commit);
    }
    for (sqlite3_stmt* s : {upsert, begin, commit}) sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_SqliteBatch100);

}  // namespace

int main(int argc, char** argv) {
    // Short runs keep the whole benchmark to a few seconds; a flag given by hand still wins.
    std::string minTime = "--benchmark_min_time=0.1";
    std::vector<char*> args{argv[0], minTime.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    return bench::RunTargets(
        static_cast<int>(args.size()), args.data(),
        {
            {"prefs_unchanged_rw", "BM_PrefsUnchangedReadWrite", "BM_MapLookup", 2.0},
            {"prefs_commit_100", "BM_PrefsCommit100", "BM_SqliteBatch100", 1.5},
        });
}
