#include "engine/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SafeFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error, so a caller that needs the file must check for that.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Floats compare by bits: the store promises the exact value back, NaN and -0 included.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    // Different types end here; without this check std::get<float>(b) below would throw when b
    // holds another type.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// Used for failure messages only. std::to_string prints six decimals, so the smallest denormal
// shows as 0.000000 and two floats that differ by bits can read the same.
std::string Describe(const PrefValue& v) {
    if (const int* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
    return "string \"" + std::get<std::string>(v) + "\"";
}

// Gives each test a private root folder, a store path below it that does not exist yet, and a log
// that records lines. The store is expected to create its folder itself.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "haulroad-prefs-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the root is taken from the pattern only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // URI-special characters in the path must not change which file SQLite opens.
        folder_ = (root_ / "data ?%41#").string();
        // Stores are created without a reference to this runtime, yet the tests look for their
        // messages in its log, so it has to exist before a store opens.
        runtime_ = std::make_unique<Runtime>();
        log_ = std::make_shared<CaptureSink>();
        runtime_->log().AddSink(log_);
    }
    void TearDown() override {
        std::error_code ec;
        // A test that stops early can leave a folder read-only, and its contents could not be
        // removed then. The error code keeps teardown from throwing when something is already
        // gone.
        fs::permissions(root_, fs::perms::owner_all, ec);
        if (fs::exists(folder_, ec)) fs::permissions(folder_, fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }

    // The result of Open is dropped on purpose: a store that could not open still works in memory,
    // and tests ask isPersistent when it matters. The pointer lets a test destroy the store at a
    // chosen moment.
    std::unique_ptr<PreferenceStore> OpenStore(const std::string& folder) {
        auto store = std::make_unique<PreferenceStore>();
        store->Open(folder);
        return store;
    }
    std::unique_ptr<PreferenceStore> OpenStore() { return OpenStore(folder_); }
    std::string StorePath() const { return (fs::path(folder_) / "prefs.sqlite").string(); }

    fs::path root_;
    std::string folder_;
    std::unique_ptr<Runtime> runtime_;
    std::shared_ptr<CaptureSink> log_;
};

TEST_F(PrefsTest, EveryTypeRoundTripsExactlyAcrossReopen) {
    // Values that a careless conversion would change. The NaN 0xffc01234 has its sign bit and the
    // low bits 0x1234 set, which only a copy by bits preserves, and the explicit lengths 3 and 12
    // keep the zero bytes inside the string and the key.
    const std::pair<std::string, PrefValue> cases[] = {
        {"int.zero", 0},
        {"int.min", std::numeric_limits<int>::min()},
        {"int.max", std::numeric_limits<int>::max()},
        {"float.tenth", 0.1f},
        {"float.negzero", -0.0f},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.inf", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"float.nan.payload", std::bit_cast<float>(uint32_t{0xffc01234})},
        {"string.empty", std::string()},
        {"string.utf8", std::string("Lkw-Fahrer \xC3\xA4\xC3\xB6\xC3\xBC \xE2\x9C\x93")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.long", std::string(100000, 'x')},
        {std::string("key\0with nul", 12), 7},
        {"", std::string("empty key")},
    };
    {
        // The inner scope destroys this store before the file is opened again, so what follows
        // reads from disk and not from memory.
        auto store = OpenStore();
        ASSERT_TRUE(store->isPersistent());
        EXPECT_EQ(store->path(), StorePath());
        for (const auto& [key, value] : cases) {
            if (const int* i = std::get_if<int>(&value)) store->SetInt(key, *i);
            if (const float* f = std::get_if<float>(&value)) store->SetFloat(key, *f);
            if (const auto* s = std::get_if<std::string>(&value)) store->SetString(key, *s);
        }
        ASSERT_TRUE(store->Commit());
        EXPECT_EQ(store->dirtyCount(), 0u);
    }
    auto reopened = OpenStore();
    ASSERT_TRUE(reopened->isPersistent());
    auto all = reopened->All();
    // Equal counts together with the lookup of each case rule out extra keys as well as missing
    // ones.
    ASSERT_EQ(all.size(), std::size(cases));
    for (const auto& [key, value] : cases) {
        auto it = std::find_if(all.begin(), all.end(),
                               [&k = key](const auto& p) { return p.first == k; });
        ASSERT_NE(it, all.end()) << key;
        EXPECT_TRUE(SameValue(it->second, value))
            << key << ": " << Describe(it->second) << " vs " << Describe(value);
    }
    EXPECT_EQ(reopened->dirtyCount(), 0u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const auto& a, const auto& b) { return a.first < b.first; }));
    // A normal open, commit and reopen must not log a line.
    EXPECT_EQ(log_->lines().size(), 0u);
}

TEST_F(PrefsTest, ReadingAsAnotherTypeGivesTheDefault) {
    {
        auto store = OpenStore();
        store->SetInt("coins", 250);
        store->SetFloat("volume", 0.5f);
        store->SetString("name", "Ana");
        // Both writes to this key fall into one batch, so the batch must carry the string and not
        // the int.
        store->SetInt("retyped", 3);
        store->SetString("retyped", "three");
        ASSERT_TRUE(store->Commit());
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("coins", -1), 250);
    // No conversion takes place, not even from int to float: 250 read as a float gives the default
    // 9.5.
    EXPECT_EQ(store->GetFloat("coins", 9.5f), 9.5f);
    EXPECT_EQ(store->GetString("coins", "none"), "none");
    EXPECT_EQ(store->GetInt("volume", -1), -1);
    EXPECT_EQ(store->GetFloat("volume", 9.5f), 0.5f);
    EXPECT_EQ(store->GetInt("name", -1), -1);
    EXPECT_EQ(store->GetString("name"), "Ana");
    // A key holds one type at a time: the last write decides.
    EXPECT_EQ(store->GetInt("retyped", -1), -1);
    EXPECT_EQ(store->GetString("retyped"), "three");
    EXPECT_EQ(store->GetInt("missing", 42), 42);
    EXPECT_EQ(store->GetString("missing"), "");
}

TEST_F(PrefsTest, HasKeyDeleteKeyAndDeleteAllPersist) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "three");
        ASSERT_TRUE(store->Commit());
        store->DeleteKey("b");
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetInt("b", -1), -1);
        // Deleted and written back within a frame: the key is there, with its new value.
        store->DeleteKey("c");
        store->SetString("c", "three");
        EXPECT_TRUE(store->HasKey("c"));
        // Changes count by key, not by call: one for the deleted b and one for c, although c was
        // both deleted and set.
        EXPECT_EQ(store->dirtyCount(), 2u);
        ASSERT_TRUE(store->Commit());
    }
    {
        auto store = OpenStore();
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_TRUE(store->HasKey("c"));
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        // Writes after DeleteAll in the same frame survive it.
        store->SetInt("after", 5);
        ASSERT_TRUE(store->Commit());
    }
    auto store = OpenStore();
    auto all = store->All();
    // The saved a and c are gone and only the later write is left, so the batch has to apply the
    // clearing before the new value.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].first, "after");
    EXPECT_EQ(store->GetInt("after"), 5);
}

TEST_F(PrefsTest, WritingAnUnchangedValueMarksNothingDirty) {
    auto store = OpenStore();
    store->SetInt("i", 7);
    store->SetFloat("f", 0.25f);
    // NaN is unequal to itself, so a check with == would find this value changed at each write;
    // the repeat below must leave it unmarked.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetString("s", "text");
    EXPECT_EQ(store->dirtyCount(), 4u);
    ASSERT_TRUE(store->Commit());
    ASSERT_EQ(store->dirtyCount(), 0u);

    store->SetInt("i", 7);
    store->SetFloat("f", 0.25f);
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetString("s", "text");
    // Deleting a key that is not there changes nothing and so must not cause a write.
    store->DeleteKey("missing");
    EXPECT_EQ(store->dirtyCount(), 0u);
    // With nothing to save, a commit on a healthy store still reports success.
    EXPECT_TRUE(store->Commit());

    struct Change {
        const char* what;
        void (*apply)(PreferenceStore&);
    };
    const Change changes[] = {
        {"new int value", [](PreferenceStore& s) { s.SetInt("i", 8); }},
        {"same number as another type", [](PreferenceStore& s) { s.SetFloat("i", 7.0f); }},
        {"float sign of zero", [](PreferenceStore& s) { s.SetFloat("f", -0.0f); }},
        {"new string", [](PreferenceStore& s) { s.SetString("s", "texts"); }},
        {"delete", [](PreferenceStore& s) { s.DeleteKey("s"); }},
        {"new key", [](PreferenceStore& s) { s.SetInt("new", 0); }},
    };
    // Each change runs twice with a commit between. The first run must mark exactly one key, the
    // second none, because the store then already holds that state. The changes build on each
    // other, as nothing is reset between them.
    for (const auto& change : changes) {
        change.apply(*store);
        EXPECT_EQ(store->dirtyCount(), 1u) << change.what;
        EXPECT_TRUE(store->Commit()) << change.what;
        change.apply(*store);
        EXPECT_EQ(store->dirtyCount(), 0u) << change.what << " (again)";
    }

    auto empty = OpenStore((root_ / "empty").string());
    empty->DeleteAll();
    EXPECT_EQ(empty->dirtyCount(), 0u);
}

TEST_F(PrefsTest, AWatchCountsChangesToItsOwnKeysOnly) {
    auto store = OpenStore();
    store->SetFloat("ColourR", 0.5f);
    const PreferenceStore& reader = *store;
    const size_t colour = reader.WatchKeys({"ColourR", "ColourG"});
    const size_t other = reader.WatchKeys({"Coins"});
    EXPECT_NE(colour, other);

    struct Step {
        const char* what;
        void (*apply)(PreferenceStore&);
        int colourMoves, otherMoves;
    };
    const Step steps[] = {
        {"a key nobody watches", [](PreferenceStore& s) { s.SetInt("Frames", 3); }, 0, 0},
        {"a watched key", [](PreferenceStore& s) { s.SetFloat("ColourR", 0.25f); }, 1, 0},
        {"the same value again", [](PreferenceStore& s) { s.SetFloat("ColourR", 0.25f); }, 0, 0},
        {"a watched key made after the watch", [](PreferenceStore& s) { s.SetFloat("ColourG", 1); },
         1, 0},
        {"the other group's key", [](PreferenceStore& s) { s.SetInt("Coins", 9); }, 0, 1},
        {"a watched key deleted", [](PreferenceStore& s) { s.DeleteKey("ColourG"); }, 1, 0},
        {"a deleted watched key made again, after its commit",
         [](PreferenceStore& s) {
             s.Commit();
             s.SetFloat("ColourG", 0.5f);
         },
         1, 0},
        {"everything deleted", [](PreferenceStore& s) { s.DeleteAll(); }, 1, 1},
    };
    for (const Step& step : steps) {
        const uint64_t c = reader.watchedChanges(colour), o = reader.watchedChanges(other);
        step.apply(*store);
        EXPECT_EQ(reader.watchedChanges(colour) - c, static_cast<uint64_t>(step.colourMoves))
            << step.what;
        EXPECT_EQ(reader.watchedChanges(other) - o, static_cast<uint64_t>(step.otherMoves))
            << step.what;
    }

    // Opening the store again may bring any value: every watch moves, and keeps working.
    const uint64_t before = reader.watchedChanges(colour);
    store->SetFloat("ColourR", 0.75f);
    ASSERT_TRUE(store->Commit());
    store->Open(folder_);
    EXPECT_GT(reader.watchedChanges(colour), before + 1);
    const uint64_t reopened = reader.watchedChanges(colour);
    store->SetInt("Frames", 4);
    EXPECT_EQ(reader.watchedChanges(colour), reopened);
    store->SetFloat("ColourR", 0.125f);
    EXPECT_EQ(reader.watchedChanges(colour), reopened + 1);
}

// Frames hand their batches over by the hundred and get spent ones back, which still hold an
// earlier frame's keys and values: what reaches the disk is each frame's own, to the last.
TEST_F(PrefsTest, ReusedBatchesCarryEachCommitsOwnValues) {
    auto store = OpenStore();
    for (int i = 0; i < 300; ++i) {
        store->SetInt("Counter", i % 3);  // comes back to a value an older batch held
        if (i % 2 == 0)
            store->SetString("Note", i % 4 == 0 ? "even" : std::string(40, 'x'));
        else
            store->SetFloat("Note", static_cast<float>(i));
        if (i % 5 == 0)
            store->DeleteKey("Sometimes");
        else
            store->SetInt("Sometimes", i);
        if (i % 7 == 0) store->SetInt("Key" + std::to_string(i), i);
        ASSERT_TRUE(store->Commit());
    }
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(store->savedBatches(), store->handedBatches());
    store.reset();
    auto again = OpenStore();
    EXPECT_EQ(again->GetInt("Counter", -1), 299 % 3);
    EXPECT_EQ(again->GetFloat("Note", -1), 299.0f);
    EXPECT_EQ(again->GetInt("Sometimes", -1), 299);
    EXPECT_EQ(again->GetInt("Key294", -1), 294);
    EXPECT_EQ(again->All().size(), 3u + 300 / 7 + 1);
}

TEST_F(PrefsTest, ReadOnlyFolderLogsOnceAndKeepsValuesInMemory) {
    // Root can write into a folder of mode 0500, so the failure this test needs would not occur.
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    for (bool hadStore : {false, true}) {
        log_->Clear();
        fs::remove_all(folder_);
        if (hadStore) {
            OpenStore()->SetInt("coins", 300);  // committed on destruction
        } else {
            fs::create_directories(folder_);
        }
        // Mode 0500 lets the owner list and read the folder but not create files in it.
        ASSERT_EQ(chmod(folder_.c_str(), 0500), 0);
        auto store = OpenStore();
        EXPECT_FALSE(store->isPersistent()) << hadStore;
        // What was saved before the folder turned read-only is still there to read.
        EXPECT_EQ(store->GetInt("coins", -1), hadStore ? 300 : -1);
        for (int frame = 0; frame < 5; ++frame) {
            store->SetInt("frame", frame);
            EXPECT_FALSE(store->Commit());
        }
        EXPECT_EQ(store->GetInt("frame"), 4);
        // Destroying the store before counting includes whatever its last attempt to save might
        // log.
        store.reset();
        EXPECT_EQ(log_->Count("PlayerPrefs: cannot open store at " + StorePath()), 1u) << hadStore;
        EXPECT_EQ(log_->lines().size(), 1u) << hadStore;
        // Without write permission the next round could not remove the folder.
        ASSERT_EQ(chmod(folder_.c_str(), 0700), 0);
    }
}

// A folder path that names a file fails for every user, root included.
TEST_F(PrefsTest, FolderThatIsAFileLogsOnceAndKeepsValuesInMemory) {
    const std::string file = (root_ / "plain-file").string();
    std::ofstream(file) << "not a folder";
    // Two ways to fail: the folder path itself is a file, or one of its parents is.
    const std::string cases[] = {file, (fs::path(file) / "below").string()};
    for (const auto& folder : cases) {
        log_->Clear();
        auto store = OpenStore(folder);
        EXPECT_FALSE(store->isPersistent()) << folder;
        for (int frame = 0; frame < 5; ++frame) {
            store->SetInt("frame", frame);
            store->SetString("name", "frame " + std::to_string(frame));
            EXPECT_FALSE(store->Commit());
        }
        EXPECT_EQ(store->GetInt("frame"), 4) << folder;
        EXPECT_EQ(store->GetString("name"), "frame 4") << folder;
        // Deleting works on the values in memory too, although no commit has succeeded.
        store->DeleteKey("name");
        EXPECT_FALSE(store->HasKey("name"));
        store.reset();
        EXPECT_EQ(log_->Count("PlayerPrefs: cannot open store at"), 1u) << folder;
        EXPECT_TRUE(log_->Contains(LogLevel::Error, "values stay in memory")) << folder;
        EXPECT_EQ(log_->lines().size(), 1u) << folder;
    }
}

TEST_F(PrefsTest, NoFolderIsASilentInMemoryStore) {
    PreferenceStore store;
    // An empty folder name asks for a store without a file, so Open returns false but there is no
    // error to log.
    EXPECT_FALSE(store.Open(""));
    EXPECT_FALSE(store.isPersistent());
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(log_->lines().size(), 0u);
}

TEST_F(PrefsTest, FailingCommitLogsOnceAndKeepsChangesForTheRetry) {
    auto store = OpenStore();
    store->SetInt("before", 1);
    store->Commit();
    // Waiting here puts the key on disk and ends the writer's transaction, so the other connection
    // can take the lock.
    ASSERT_TRUE(store->Flush());

    // Another connection holding the write lock makes every commit fail until it lets go.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait until the first write and
    // block nobody.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The deletion is pending through all the failed commits and must not be lost on the way to
    // the retry.
    store->DeleteKey("before");
    for (int frame = 0; frame < 3; ++frame) {
        store->SetInt("during", frame);
        store->Commit();
        // Commit only hands the batch over; the failure of the write itself shows in the result of
        // Flush.
        EXPECT_FALSE(store->Flush());
        EXPECT_FALSE(store->Commit());  // nothing new, and the writer has a failure to retry
    }
    EXPECT_EQ(log_->Count("PlayerPrefs: commit to " + StorePath() + " failed"), 1u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // No new Commit comes before this: Flush alone must get the changes left from the failed
    // attempts written.
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(store->savedBatches(), store->handedBatches());
    store.reset();
    auto reopened = OpenStore();
    EXPECT_FALSE(reopened->HasKey("before"));
    // The three failed frames set 0, 1 and 2, and the last value wins.
    EXPECT_EQ(reopened->GetInt("during", -1), 2);
    EXPECT_EQ(log_->lines().size(), 1u);
}

TEST_F(PrefsTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // The text has 15 characters and the zero byte makes 16, the full length of the magic string
    // of a SQLite file. With the filler after it the third case is 4096 bytes long.
    std::string header("SQLite format 3\0", 16);
    const std::pair<const char*, std::string> cases[] = {
        {"text", "these are not the preferences you are looking for\n"},
        {"zeros", std::string(8192, '\0')},
        {"header then garbage", header + std::string(4096 - 16, '\x5a')},
    };
    for (const auto& [what, bytes] : cases) {
        log_->Clear();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::ofstream(StorePath(), std::ios::binary) << bytes;
        {
            auto store = OpenStore();
            EXPECT_TRUE(store->isPersistent()) << what;
            EXPECT_TRUE(store->All().empty()) << what;
            EXPECT_TRUE(log_->Contains(LogLevel::Error, "is damaged")) << what;
            EXPECT_TRUE(log_->Contains("kept its 0 readable rows")) << what;
            store->SetInt("fresh", 1);
            store->Commit();
            EXPECT_TRUE(store->Flush()) << what;
        }
        // The damaged file is moved, not rewritten, so its bytes must be the same as before.
        EXPECT_EQ(Slurp(StorePath() + ".damaged-1"), bytes) << what;
        auto reopened = OpenStore();
        EXPECT_EQ(reopened->GetInt("fresh"), 1) << what;
        // The one line comes from the salvage, so opening the fresh store again added nothing.
        EXPECT_EQ(log_->lines().size(), 1u) << what;
    }
}

// Three stores as a player's disk could leave them, each with 42 rows (Level00Name..Level19Name,
// Level40Name..Level59Name, Coins, UnlockedLevelsCount):
// - a page in use is also on the free list: everything reads, the old store opened it without
//   a word, and the first page it allocated overwrote live rows;
// - a page's free-space list is broken: everything reads, and every commit that touches the
//   page failed with "database disk image is malformed", for ever;
// - one page is unreadable: the rows Level12Name..Level18Name on it are gone, the rest reads.
TEST_F(PrefsTest, DamagedStoreFixturesAreSalvagedIntoAFreshStore) {
    // The fixtures are found through the path this source was compiled from, so the source tree
    // must still be there when the test runs.
    const fs::path fixtures = fs::path(__FILE__).parent_path() / "fixtures";
    // The expected number of rows and the text the log must hold about losses. For the unreadable
    // page, Level12Name to Level18Name are 7 rows, which leaves 35 of 42.
    struct Case {
        const char* file;
        size_t kept;
        const char* lost;
    } cases[] = {
        {"prefs-page-also-on-free-list.sqlite", 42, "no row was lost"},
        {"prefs-free-space-damaged.sqlite", 42, "no row was lost"},
        {"prefs-unreadable-page.sqlite", 35,
         "the rows after \"Level11Name\" and before \"Level19Name\" could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        log_->Clear();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        const std::string original = Slurp((fixtures / c.file).string());
        // A fixture that was not found reads as empty; without this check the test would go on
        // with an empty store file.
        ASSERT_FALSE(original.empty());
        // An earlier backup is never overwritten.
        std::ofstream(StorePath() + ".damaged-1") << "an earlier backup";
        std::ofstream(StorePath(), std::ios::binary) << original;
        {
            auto store = OpenStore();
            ASSERT_TRUE(store->isPersistent());
            EXPECT_EQ(store->All().size(), c.kept);
            EXPECT_EQ(store->GetInt("Coins"), 1250);
            EXPECT_EQ(store->GetInt("UnlockedLevelsCount"), 7);
            EXPECT_EQ(store->GetString("Level59Name"), std::string(300, 'x'));
            EXPECT_EQ(log_->Count("is damaged"), 1u);
            EXPECT_TRUE(log_->Contains("kept its " + std::to_string(c.kept) + " readable rows"));
            EXPECT_TRUE(log_->Contains(c.lost));
            // A mission's worth of commits, each touching the damaged page of the second file.
            for (int frame = 0; frame < 50; ++frame) {
                store->SetInt("Coins", 1250 + frame);
                store->SetString("Level" + std::to_string(60 + frame) + "Name",
                                 std::string(300, 'y'));
                // Only the first commit may return false. From frame 1 on each one must be
                // accepted, which a store still failing on the damaged page could not manage.
                EXPECT_TRUE(store->Commit() || frame == 0);
            }
            EXPECT_TRUE(store->Flush());
        }
        EXPECT_EQ(Slurp(StorePath() + ".damaged-1"), "an earlier backup");
        // The number 1 is taken by the earlier backup, so the damaged file gets the next free one.
        EXPECT_EQ(Slurp(StorePath() + ".damaged-2"), original);
        log_->Clear();
        auto reopened = OpenStore();
        // The last of the 50 frames is number 49, and 1250 + 49 is 1299.
        EXPECT_EQ(reopened->GetInt("Coins"), 1299);
        // Each frame adds one new name, Level60Name to Level109Name, while Coins is already among
        // the kept rows: 42 + 50 is 92, and 35 + 50 is 85.
        EXPECT_EQ(reopened->All().size(), c.kept + 50);
        EXPECT_EQ(log_->lines().size(), 0u);
    }
}

// A store file written row by row through SQLite itself, then damaged by overwriting whole
// pages, as a failing disk does.
class DamagedFile {
public:
    DamagedFile(const std::string& path, const char* schema) : path_(path) {
        sqlite3_open(path.c_str(), &db_);
        sqlite3_exec(db_, schema, nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    }
    void Row(const std::string& key, const char* type, int ival, const std::string& sval = {}) {
        const std::string sql = "INSERT INTO prefs VALUES ('" + key + "', " + type + ", " +
                                std::to_string(ival) + ", NULL, " +
                                (sval.empty() ? std::string("NULL") : "'" + sval + "'") + ")";
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    // Closes the file and overwrites the pages at `fractions` of its length.
    size_t DamagePages(std::initializer_list<double> fractions) {
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
        const size_t size = fs::file_size(path_), pages = size / 4096;
        std::fstream f(path_, std::ios::in | std::ios::out | std::ios::binary);
        for (double at : fractions) {
            const size_t page = std::clamp<size_t>(static_cast<size_t>(at * pages), 1, pages - 1);
            f.seekp(static_cast<std::streamoff>(page * 4096));
            f << std::string(4096, '\x5a');
        }
        return pages;
    }
    // The keys a lookup by key still reads: what a salvage can keep at the very least.
    std::map<std::string, int> ReadableByLookup(const std::vector<std::string>& keys) const {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        std::map<std::string, int> found;
        for (const auto& key : keys) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) found[key] = sqlite3_column_int(stmt, 0);
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return found;
    }
    ~DamagedFile() {
        if (db_) sqlite3_close(db_);
    }

private:
    std::string path_;
    sqlite3* db_ = nullptr;
};

constexpr const char* kStoreSchema =
    "PRAGMA page_size=4096; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
    "NULL, ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";

// Two damaged pages in a store of 2,880 rows: the old salvage read up to the first and back down
// to the last, and dropped every readable row between them. Each page now costs its own rows.
TEST_F(PrefsTest, SalvageKeepsEveryRowOutsideTheDamagedPages) {
    // Two pages in the middle; then the first and the last leaf, which once left every query
    // failing at once (each read from either end, and each seek outside the keys, met a damaged
    // page) so that nothing at all was kept.
    const std::vector<std::vector<double>> damage = {{0.35, 0.7}, {0.05, 0.98}};
    for (const auto& pages : damage) {
        SCOPED_TRACE(pages[0]);
        log_->Clear();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::vector<std::string> keys;
        {
            DamagedFile file(StorePath(), kStoreSchema);
            for (int i = 0; i < 2880; ++i) {
                char key[16];
                std::snprintf(key, sizeof key, "Star%04d", i);
                keys.push_back(key);
                file.Row(key, "0", i, std::string(40, 'p'));
            }
            ASSERT_GT(file.DamagePages({pages[0], pages[1]}), 20u);
        }
        const auto readable = DamagedFile(StorePath(), "").ReadableByLookup(keys);
        ASSERT_LT(readable.size(), keys.size()) << "the pages hit were not the table's";
        ASSERT_GT(readable.size(), keys.size() * 8 / 10);
        auto store = OpenStore();
        ASSERT_TRUE(store->isPersistent());
        for (const auto& [key, value] : readable) EXPECT_EQ(store->GetInt(key, -1), value) << key;
        // A scan may reach a row or two that a lookup cannot (one on the path to a damaged
        // page); whatever is kept is the row as it was written.
        const auto kept = store->All();
        EXPECT_GE(kept.size(), readable.size());
        for (const auto& [key, value] : kept)
            EXPECT_EQ(std::get<int>(value), std::stoi(key.substr(4)));
        EXPECT_TRUE(log_->Contains("kept its " + std::to_string(kept.size()) + " readable rows"));
        // One stretch named per damaged page.
        const std::string line = log_->lines().back().text;
        size_t stretches = 0;
        for (size_t at = 0; (at = line.find("could not be read and are lost", at)) != line.npos;
             ++at)
            ++stretches;
        EXPECT_EQ(stretches, 2u) << line;
    }
}

// A row that breaks a rule of the fresh table (a store written by a build whose table had no
// NOT NULL rule) once rolled the whole salvage back: TotalCoins 5000 and Star0 3 came back empty.
TEST_F(PrefsTest, ARowThatBreaksATableRuleCostsOnlyThatRow) {
    fs::create_directories(folder_);
    {
        DamagedFile file(StorePath(),
                         "PRAGMA page_size=4096; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT "
                         "NULL, type INTEGER, ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID");
        file.Row("Broken", "NULL", 1);
        file.Row("Star0", "0", 3);
        file.Row("TotalCoins", "0", 5000);
        for (int i = 0; i < 400; ++i)
            file.Row("zFiller" + std::to_string(1000 + i), "2", 0, std::string(60, 'f'));
        file.DamagePages({1.0});  // the last page: fillers only
    }
    auto store = OpenStore();
    ASSERT_TRUE(store->isPersistent());
    EXPECT_EQ(store->GetInt("TotalCoins"), 5000);
    EXPECT_EQ(store->GetInt("Star0"), 3);
    EXPECT_FALSE(store->HasKey("Broken"));
    EXPECT_TRUE(log_->Contains("1 row was read but broke the table's rules and are lost"))
        << log_->lines().back().text;
}

// Another program's SQLite file, as a link or a copy could put one under the store's name.
void WriteOtherProgramsDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('Ana')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// What may stand at the store's name that is not the game's own file: each is moved aside with
// a line that says what it was, the file behind a link is never written, and the store opens
// fresh and keeps what the game then sets.
TEST_F(PrefsTest, AStoreNameThatIsNotAFileOfItsOwnIsMovedAsideNeverWrittenThrough) {
    const fs::path outside = root_ / "outside.db";
    struct Case {
        const char* what;
        std::function<void()> plant;
        const char* logged;
    };
    const Case cases[] = {
        {"a link to an empty file",
         [&] {
             std::ofstream(outside).close();
             fs::create_symlink(outside, StorePath());
         },
         "is a link, not a file of its own"},
        {"a link to another program's database",
         [&] {
             WriteOtherProgramsDatabase(outside.string());
             fs::create_symlink(outside, StorePath());
         },
         "is a link, not a file of its own"},
        {"a hard link to another program's database",
         [&] {
             WriteOtherProgramsDatabase(outside.string());
             fs::create_hard_link(outside, StorePath());
         },
         "is a file that also has another name (a hard link)"},
        {"a copy of another program's database", [&] { WriteOtherProgramsDatabase(StorePath()); },
         "is another program's database (tables contacts), not the game's store"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(StorePath().c_str(), 0644), 0); }, "is a pipe"},
        {"a folder", [&] { fs::create_directories(StorePath()); }, "is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log_->Clear();
        fs::remove_all(folder_);
        fs::remove(outside);
        fs::create_directories(folder_);
        c.plant();
        const std::string before = fs::is_regular_file(outside) ? Slurp(outside.string()) : "";
        {
            auto store = OpenStore();
            EXPECT_TRUE(store->isPersistent());
            EXPECT_TRUE(store->All().empty());
            EXPECT_TRUE(log_->Contains(LogLevel::Error, c.logged));
            EXPECT_TRUE(log_->Contains("moved it to " + StorePath() + ".damaged-1"));
            store->SetInt("TotalCoins", 150);
            store->Commit();
            EXPECT_TRUE(store->Flush());
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(StorePath())));
        EXPECT_TRUE(fs::exists(fs::symlink_status(StorePath() + ".damaged-1")));
        if (fs::exists(outside)) EXPECT_EQ(Slurp(outside.string()), before) << "written through";
        EXPECT_EQ(OpenStore()->GetInt("TotalCoins"), 150);
    }
}

// A link (or a second name) to a store of the game somewhere else still holds the player's
// progress: it is read, never written, and its rows start the fresh store of the game's own.
TEST_F(PrefsTest, ALinkToAGameStoreKeepsItsRowsAndLeavesTheFileAlone) {
    const fs::path elsewhere = root_ / "elsewhere";
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard link" : "link");
        log_->Clear();
        fs::remove_all(folder_);
        fs::remove_all(elsewhere);
        {
            auto other = OpenStore(elsewhere.string());
            other->SetInt("TotalCoins", 5000);
            other->SetInt("Star0", 3);
        }
        const std::string target = (elsewhere / "prefs.sqlite").string();
        const std::string before = Slurp(target);
        fs::create_directories(folder_);
        if (hard)
            fs::create_hard_link(target, StorePath());
        else
            fs::create_symlink(target, StorePath());
        {
            auto store = OpenStore();
            EXPECT_EQ(store->GetInt("TotalCoins"), 5000);
            EXPECT_EQ(store->GetInt("Star0"), 3);
            EXPECT_TRUE(log_->Contains("and started a fresh store with its 2 readable rows"));
            store->SetInt("TotalCoins", 5150);
        }
        EXPECT_EQ(Slurp(target), before) << "written through";
        EXPECT_FALSE(fs::exists(target + "-shm")) << "a side file beside the file linked to";
        EXPECT_EQ(OpenStore()->GetInt("TotalCoins"), 5150);
    }
}

// A link, a pipe or a device at a side file once put every launch in memory with "unable to
// open database file". It is not the store's: it is moved aside, and the store opens with the
// values it had.
TEST_F(PrefsTest, ALinkPipeOrDeviceAtASideFileIsMovedAsideAndTheStoreOpens) {
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        for (const char* kind : {"a link", "a pipe", "a device"}) {
            SCOPED_TRACE(std::string(side) + " " + kind);
            log_->Clear();
            fs::remove_all(folder_);
            fs::create_directories(folder_);
            OpenStore()->SetInt("Star0", 3);  // committed as it closes
            const std::string file = StorePath() + side;
            fs::remove(file);
            const std::string k = kind;
            if (k == "a link") {
                fs::create_symlink("/dev/null", file);
            } else if (k == "a pipe") {
                ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
            } else if (mknod(file.c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0) {
                continue;  // a device node needs root, as the suite has in CI
            }
            auto store = OpenStore();
            EXPECT_TRUE(store->isPersistent());
            EXPECT_EQ(store->GetInt("Star0"), 3);
            EXPECT_TRUE(log_->Contains(
                LogLevel::Error,
                "is " + k + ", not the store's; moved it to " + file + ".not-the-games-1"));
            store->SetInt("Star1", 2);
            store->Commit();
            EXPECT_TRUE(store->Flush());
            EXPECT_TRUE(store->saveProblem().empty()) << store->saveProblem();
        }
    }
}

// Damage that shows only when a commit writes: the writer salvages what the file still has,
// adds every value of the session, and goes on committing to the fresh store.
TEST_F(PrefsTest, DamageFoundByACommitIsSalvagedWithTheSessionsValues) {
    auto store = OpenStore();
    for (int i = 0; i < 20; ++i) store->SetInt("key" + std::to_string(i), i);
    store->Commit();
    ASSERT_TRUE(store->Flush());
    // The second round shows that a store which has been salvaged once can be salvaged again in
    // the same session, with a backup of its own.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        log_->Clear();
        // Makes a write report corruption while the file itself stays readable, so the salvage
        // finds the old rows.
        store->InjectWriteFailure(SQLITE_CORRUPT);
        store->SetInt("round", round);
        // The old file still holds this key when it is salvaged, so the session's deletion must
        // win over the row read back.
        store->DeleteKey("key" + std::to_string(round));
        store->Commit();
        // True although a write failed, because the salvage saved the batch in the fresh store.
        EXPECT_TRUE(store->Flush());
        EXPECT_EQ(log_->Count("is damaged"), 1u);
        EXPECT_TRUE(
            log_->Contains("moved it to " + StorePath() + ".damaged-" + std::to_string(round)));
        EXPECT_TRUE(log_->Contains("and every value of this session in a fresh store"));
        EXPECT_TRUE(fs::exists(StorePath() + ".damaged-" + std::to_string(round)));
        store->SetInt("after", round);
        store->Commit();
        EXPECT_TRUE(store->Flush());
    }
    store.reset();
    auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt("round"), 2);
    EXPECT_EQ(reopened->GetInt("after"), 2);
    EXPECT_FALSE(reopened->HasKey("key1"));
    EXPECT_FALSE(reopened->HasKey("key2"));
    EXPECT_EQ(reopened->GetInt("key19"), 19);
    // Of the 20 keys two were deleted, and round and after were added: 20 - 2 + 2.
    EXPECT_EQ(reopened->All().size(), 20u);
}

// While saving fails the store says why in a player's words and what waits to be saved; the
// word goes as soon as a write works, even when nothing new is set meanwhile.
TEST_F(PrefsTest, WhySavingFailsIsToldUntilAWriteWorksAgain) {
    const std::pair<int, const char*> cases[] = {
        {ENOSPC, "the disk is full"},
        {EROFS, "the data folder is read-only"},
        {EIO, "the store cannot be written (disk I/O error)"},
    };
    for (const auto& [code, reason] : cases) {
        SCOPED_TRACE(reason);
        fs::remove_all(folder_);
        auto store = OpenStore();
        std::vector<std::string> told;
        store->onSaveProblemChanged.AddListener([&](const std::string& r) { told.push_back(r); });
        InjectFileWriteFailure(code, folder_);
        store->SetInt("TotalCoins", 150);
        store->SetInt("Star0", 3);
        store->Commit();
        EXPECT_FALSE(store->Flush());
        EXPECT_EQ(store->saveProblem(), reason);
        EXPECT_EQ(store->unsaved(), "2 changes (\"Star0\", \"TotalCoins\")");
        InjectFileWriteFailure(code, root_.string() + "/elsewhere");  // another folder's disk
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!store->saveProblem().empty() && std::chrono::steady_clock::now() < until) {
            store->Commit();  // nothing new: the retry comes by itself
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        InjectFileWriteFailure(0);
        EXPECT_EQ(store->saveProblem(), "");
        EXPECT_EQ(told, (std::vector<std::string>{reason, ""}));
        store.reset();
        EXPECT_EQ(OpenStore()->GetInt("TotalCoins"), 150);
    }
}

// Commits into an unlinked file succeed and keep nothing; the writer sees the file is gone and
// writes the whole store anew.
TEST_F(PrefsTest, DataFolderDeletedWhilePlayingIsWrittenAnew) {
    auto store = OpenStore();
    store->SetInt("coins", 300);
    store->SetString("name", "Ana");
    store->Commit();
    // Gets both values into the file first, so that deleting the folder really takes saved data
    // away.
    ASSERT_TRUE(store->Flush());
    fs::remove_all(folder_);
    // Only this key has changed since the last commit, so coins and name come back only if the
    // writer saves everything it holds and not just the batch.
    store->SetInt("stars", 3);
    store->Commit();
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(
        log_->Contains(LogLevel::Warning, "is gone or was replaced; writing the whole store anew"));
    EXPECT_TRUE(fs::exists(StorePath()));
    store.reset();
    auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt("coins"), 300);
    EXPECT_EQ(reopened->GetString("name"), "Ana");
    EXPECT_EQ(reopened->GetInt("stars"), 3);
}

// Runs `body` in a child process (it changes process-wide limits) and returns its exit status.
int InChild(const std::function<int()>& body) {
    pid_t pid = fork();
    // _exit ends the child without running destructors or exit handlers, so it neither cleans up
    // the parent's folder nor carries on with the test run.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // This is the raw wait status; callers take it apart with WIFEXITED and its relatives to tell
    // an exit code from a signal.
    return status;
}

// A full disk at launch (here: a file-size limit of 0) puts the store in memory; when space comes
// back a later commit opens it and writes every value, the old ones included.
TEST_F(PrefsTest, DiskFullAtLaunchIsRetriedAtLaterCommits) {
    OpenStore()->SetInt("old", 5);  // committed on destruction
    const std::string folder = folder_;
    // Test assertions in the child would not reach the parent, so each step that fails returns a
    // number of its own, 10 to 16, and 0 means all of them passed.
    int status = InChild([&] {
        Runtime rt;
        auto log = std::make_shared<CaptureSink>();
        rt.log().AddSink(log);
        // Only the soft limit drops to 0. The hard limit stays unlimited, so the child can raise
        // the soft one again later without special rights.
        rlimit none{0, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) return 10;
        // With its side files gone the store has to create them afresh, and under a limit of 0 no
        // file can grow.
        fs::remove(fs::path(folder) / "prefs.sqlite-wal");
        fs::remove(fs::path(folder) / "prefs.sqlite-shm");
        PreferenceStore store;
        if (store.Open(folder) || store.isPersistent()) return 11;
        if (!log->Contains("values stay in memory and later commits try to open it again"))
            return 12;
        store.SetInt("during", 1);
        // While the limit holds, handing over a batch and waiting for it must both report failure.
        if (store.Commit() || store.Flush()) return 13;
        rlimit back{RLIM_INFINITY, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &back) != 0) return 14;
        store.SetInt("after", 2);
        store.Commit();
        // Flush must be true and the store persistent again, which shows the file was opened late
        // and not merely that memory was updated.
        if (!store.Flush() || !store.isPersistent()) return 15;
        if (!log->Contains("opened after all; writing every value kept in memory")) return 16;
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    auto reopened = OpenStore();
    // This value was saved before the failed launch, so writing the kept values must not wipe what
    // the file already had.
    EXPECT_EQ(reopened->GetInt("old"), 5);
    EXPECT_EQ(reopened->GetInt("during"), 1);
    EXPECT_EQ(reopened->GetInt("after"), 2);
}

// Past the file-size limit the kernel sends SIGXFSZ, which killed the game with nothing logged;
// now the failed write is a commit failure like any other and the smaller commits go on.
// A game that sets values as it pauses, as the game's progress keepers do.
class PauseSaver : public Component {
public:
    void OnApplicationPause(bool paused) override {
        // Sets the value without committing it, so getting it to disk is left to the pause itself.
        if (paused) runtime().prefs().SetInt("coins", 77);
    }
};

// A paused game may be killed with no further warning (phones do): what it kept as it paused is
// on disk by the time the pause returns.
TEST_F(PrefsTest, PauseReturnsOnlyOnceItsValuesAreOnDisk) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        RuntimeOptions options;
        options.dataFolder = folder_;
        // The runtime is created after the fork because threads do not carry over into a child
        // process.
        Runtime rt(options);
        rt.CreateObject("saver")->AddComponent<PauseSaver>();
        rt.Step(1.0f / 60);
        rt.SetApplicationPause(true);
        char paused = 1;
        // The byte goes out only after SetApplicationPause has returned, so the parent's kill
        // cannot come before that point.
        if (write(fds[1], &paused, 1) != 1) _exit(3);
        // Waits for the kill, so the runtime is not destroyed and no save on destruction can hide
        // a missing one.
        for (;;) pause();
    }
    // With its own write end open the parent would wait for ever if the child died early; closed,
    // the read returns 0 instead.
    close(fds[1]);
    char paused = 0;
    const ssize_t got = read(fds[0], &paused, 1);
    kill(pid, SIGKILL);
    // Reaping the child first makes sure it is gone, along with its file locks, before the store
    // is opened here.
    waitpid(pid, nullptr, 0);
    close(fds[0]);
    // Checked after the kill and the wait, so a failure leaves no child process behind.
    ASSERT_EQ(got, 1) << "the child did not pause";
    EXPECT_EQ(OpenStore()->GetInt("coins"), 77);
}

TEST_F(PrefsTest, FileSizeLimitIsACommitFailureNotADeath) {
    const std::string folder = folder_;
    int status = InChild([&] {
        Runtime rt;
        auto log = std::make_shared<CaptureSink>();
        rt.log().AddSink(log);
        PreferenceStore store;
        if (!store.Open(folder)) return 10;
        // The limit is 256 KiB and the string below 4 MiB, sixteen times as much, so this commit
        // cannot fit.
        rlimit small{256 * 1024, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 11;
        store.SetString("huge", std::string(4 << 20, 'h'));
        store.Commit();
        if (store.Flush()) return 12;
        if (!log->Contains(LogLevel::Error, "PlayerPrefs: commit to")) return 13;
        // Deleting the key takes the large string out of what is still to be written, so the retry
        // is small enough to succeed.
        store.DeleteKey("huge");
        store.SetInt("small", 1);
        store.Commit();
        if (!store.Flush()) return 14;
        return 0;
    });
    // Death by signal is checked first, since an exit code means something only for a process that
    // ended by itself.
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt("small"), 1);
    // The large value must be absent as a whole: its commit failed and it was deleted before the
    // retry.
    EXPECT_FALSE(reopened->HasKey("huge"));
}

}  // namespace
}  // namespace engine
