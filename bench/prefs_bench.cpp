// The preference store sits on every frame's path: game code reads and re-writes the same
// values constantly, so an unchanged write must cost about a hash lookup, and the end-of-frame
// commit must cost about what SQLite itself needs for the batch. A mission frame that commits
// hands its batch to the writer thread, so it costs at most twice a frame that does not (p99,
// with the store on disk).
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "bench/BenchRatio.h"
#include "content/Scenes.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"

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

// Each batch all the way to disk: the writer's cost, measured against SQLite's own below.
void BM_PrefsCommit100(benchmark::State& state) {
    TempFolder folder;
    engine::PreferenceStore store;
    if (!store.Open(folder.path())) state.SkipWithError("the store did not open");
    const auto& keys = Keys();
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (int i = 0; i < kCommitRows; ++i) store.SetInt(keys[i], value);
        store.Commit();
        if (!store.Flush()) state.SkipWithError("commit failed");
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

double P99(std::vector<double> ns) {
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() * 99 / 100];
}

// A real mission (level 0, the truck under way) with the store in a folder on disk. Frames come
// in pairs: one that changes a preference and so commits, and one that does not, while the
// writer is still busy with the batch. Both run the same mission code.
// Pairs are paced at 60 a second, the most a game at 60 frames a second commits; faster, no
// disk keeps up with a sync per batch and the frames would rightly wait once 100 ms of batches
// are in flight. 1000 pairs give the p99 ten samples above it on each side.
int MissionFrameTarget() {
    TempFolder folder;
    engine::RuntimeOptions options;
    options.assetsRoot = HAULROAD_ASSETS_DIR;
    options.dataFolder = folder.path();
    auto rt = std::make_unique<engine::Runtime>(options);
    content::RegisterContent(*rt);
    rt->prefs().SetInt("SelectedState", 0);
    rt->scenes().LoadNow("GamePlay");
    constexpr float kFrame = 1.0f / 60;
    for (int i = 0; i < 120; ++i) rt->Step(kFrame);
    if (!rt->prefs().isPersistent()) {
        std::fprintf(stderr, "the store is not on disk\n");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto timed = [&] {
        auto start = Clock::now();
        rt->Step(kFrame);
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    };
    constexpr int kPairs = 1000;
    std::vector<double> committing, plain;
    committing.reserve(kPairs);
    plain.reserve(kPairs);
    std::string note;
    note.reserve(32);
    auto commitFrame = [&](int i) {
        // A mission's own kind of change: a counter the game keeps (as coins or a timer).
        rt->prefs().SetInt("BenchMissionFrames", i);
        note.assign("pair ");
        note.append(std::to_string(i));
        rt->prefs().SetString("BenchMissionNote", note);
        committing.push_back(timed());
    };
    // Which of the two commits is drawn at random: a fixed step of 50 Hz falls on five frames
    // of six, so any fixed order would line the committing frames up with the physics steps
    // (or away from them) and measure the physics instead of the store.
    std::mt19937 rng(18);
    std::uniform_int_distribution<int> order(0, 1);
    const uint64_t handedBefore = rt->prefs().handedBatches();
    for (int i = 0; i < kPairs; ++i) {
        auto pairStart = Clock::now();
        // The thread has just woken from the pacing sleep: one untimed frame first, so neither
        // timed frame pays for cold caches and a clock that is still ramping up.
        rt->Step(kFrame);
        if (order(rng) != 0) {
            commitFrame(i);
            plain.push_back(timed());
        } else {
            plain.push_back(timed());
            commitFrame(i);
        }
        std::this_thread::sleep_until(pairStart + std::chrono::microseconds(16667));
    }
    const bool allCommitted = rt->prefs().handedBatches() - handedBefore == kPairs;
    const bool onDisk = rt->prefs().Flush();
    if (!allCommitted || !onDisk)
        std::fprintf(stderr, "the mission's batches were not all committed and on disk\n");
    auto at = [](std::vector<double> ns, double q) {
        std::sort(ns.begin(), ns.end());
        return ns[static_cast<size_t>(static_cast<double>(ns.size() - 1) * q)];
    };
    const double ratio = P99(committing) / P99(plain);
    const bool ok = allCommitted && onDisk && ratio <= 2.0;
    std::printf("prefs_mission_frame_commit_p99 ratio=%.4g target=2 %s\n", ratio,
                ok ? "ok" : "FAIL");
    // The p99 of both kinds is a frame that met something slow (a physics step, the machine),
    // so it hides the commit; the median shows what handing a batch over costs a frame.
    const double median = at(committing, 0.5) / at(plain, 0.5);
    const bool medianOk = allCommitted && onDisk && median <= 1.5;
    std::printf("prefs_mission_frame_commit_median ratio=%.4g target=1.5 %s\n", median,
                medianOk ? "ok" : "FAIL");
    std::printf("  committing / not, ns: p50 %.0f / %.0f, p90 %.0f / %.0f, p99 %.0f / %.0f\n",
                at(committing, 0.5), at(plain, 0.5), at(committing, 0.9), at(plain, 0.9),
                P99(committing), P99(plain));
    std::fflush(stdout);
    return ok && medianOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Short runs keep the whole benchmark to a few seconds; a flag given by hand still wins.
    std::string minTime = "--benchmark_min_time=0.1";
    std::vector<char*> args{argv[0], minTime.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    int status = bench::RunTargets(
        static_cast<int>(args.size()), args.data(),
        {
            {"prefs_unchanged_rw", "BM_PrefsUnchangedReadWrite", "BM_MapLookup", 2.0},
            {"prefs_commit_100", "BM_PrefsCommit100", "BM_SqliteBatch100", 1.5},
        });
    return MissionFrameTarget() != 0 ? 1 : status;
}
