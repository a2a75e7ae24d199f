// The engine's file helpers: atomic replacement without following links, appends that never
// write through a link, reads with a size cap, and a file-size limit that is an error rather
// than a killed process.
#include "engine/SafeFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder. Helpers read and write it with plain streams, so the results are
// checked independently of the functions under test.
class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "haulroad-safefile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Follows links, and a missing file reads as an empty string, so tests pair it with Names() or
    // is_symlink where that difference matters.
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next line runs.
    static void Put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Every name in the folder, sorted, to see that nothing was left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        // directory_iterator promises no order, and the tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir_;
};

TEST_F(SafeFileTest, AtomicWriteCreatesAndReplacesLeavingNoTemporaryFile) {
    const fs::path file = dir_ / "SaveData.xml";
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(file.string(), "first", error)) << error;
    EXPECT_EQ(Slurp(file), "first");
    ASSERT_TRUE(WriteFileAtomic(file.string(), std::string(100000, 'x'), error)) << error;
    EXPECT_EQ(Slurp(file), std::string(100000, 'x'));
    // Going from 100000 bytes to none shows that nothing of the longer content survives a
    // replacement.
    ASSERT_TRUE(WriteFileAtomic(file.string(), "", error)) << error;
    EXPECT_EQ(Slurp(file), "");
    EXPECT_EQ(Names(), std::vector<std::string>{"SaveData.xml"});
}

TEST_F(SafeFileTest, AtomicWriteReplacesALinkAndNeverWritesThroughOne) {
    const fs::path victim = dir_ / "victim";
    Put(victim, "precious");
    // The fixed temporary name of the old writer, planted as a link, and the file itself.
    fs::create_symlink(victim, dir_ / "SaveData.xml.tmp");
    // Both links point at the victim, so a write through either name would change its content.
    fs::create_symlink(victim, dir_ / "SaveData.xml");
    std::string error;
    ASSERT_TRUE(WriteFileAtomic((dir_ / "SaveData.xml").string(), "saved", error)) << error;
    EXPECT_EQ(Slurp(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(dir_ / "SaveData.xml"));
    EXPECT_EQ(Slurp(dir_ / "SaveData.xml"), "saved");
    // The planted link is still there under its own name, and the writer has left no temporary
    // file of its own.
    EXPECT_EQ(Names(), (std::vector<std::string>{"SaveData.xml", "SaveData.xml.tmp", "victim"}));
}

TEST_F(SafeFileTest, AtomicWriteFailuresKeepTheOldFileAndLeaveNothingBehind) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomic((dir_ / "missing" / "file").string(), "x", error));
    EXPECT_NE(error.find("the folder cannot be opened"), std::string::npos) << error;

    fs::create_directories(dir_ / "taken");
    // A file cannot be renamed over a folder, so this failure comes at the replacing step, when
    // the new content may already sit in a temporary file. The Names() check below shows that it
    // was cleaned up.
    Put(dir_ / "taken" / "inside", "x");
    error.clear();
    EXPECT_FALSE(WriteFileAtomic((dir_ / "taken").string(), "x", error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_EQ(Names(), std::vector<std::string>{"taken"});

    // Root ignores permission bits, so the write would succeed and the check would mean nothing.
    if (geteuid() != 0) {
        Put(dir_ / "kept", "old");
        // Mode 0500 lets the folder be listed and entered, but no file can be created or renamed
        // in it.
        ASSERT_EQ(chmod(dir_.c_str(), 0500), 0);
        EXPECT_FALSE(WriteFileAtomic((dir_ / "kept").string(), "new", error));
        // Restored before the content check, and so that TearDown can delete the folder.
        ASSERT_EQ(chmod(dir_.c_str(), 0700), 0);
        EXPECT_EQ(Slurp(dir_ / "kept"), "old");
    }
}

TEST_F(SafeFileTest, AppendAddsToTheEndAndRefusesLinksAndPipes) {
    const fs::path file = dir_ / "analytics.jsonl";
    std::string error;
    // The first append also creates the file.
    ASSERT_TRUE(AppendToFile(file.string(), "a\n", error)) << error;
    ASSERT_TRUE(AppendToFile(file.string(), "b\n", error)) << error;
    EXPECT_EQ(Slurp(file), "a\nb\n");

    const fs::path victim = dir_ / "victim";
    Put(victim, "precious");
    fs::create_symlink(victim, dir_ / "linked.jsonl");
    EXPECT_FALSE(AppendToFile((dir_ / "linked.jsonl").string(), "x", error));
    EXPECT_NE(error.find("it is a link"), std::string::npos) << error;
    EXPECT_EQ(Slurp(victim), "precious");

    // A pipe with no reader would block an ordinary open for ever.
    ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(AppendToFile((dir_ / "pipe").string(), "x", error));
}

// The --log file: appended to as the game runs, so it cannot be replaced atomically, but it is
// never opened through a link nor anything but a regular file.
TEST_F(SafeFileTest, LogFileAppendsAndRefusesLinksAndFolders) {
    const fs::path log = dir_ / "game.log";
    Put(log, "[info] earlier run\n");
    {
        // The inner scope destroys the sink before the file is read back.
        FileSink sink(log.string());
        ASSERT_TRUE(sink.ok()) << sink.error();
        sink.Write({LogLevel::Warning, "now"});
    }
    EXPECT_EQ(Slurp(log), "[info] earlier run\n[warning] now\n");

    // The mask decides which permission bits a new file keeps. Setting it to 022 makes the
    // expected 0644 independent of the caller's shell, and as it is process-wide, it is put back
    // afterwards.
    const mode_t mask = ::umask(022);
    {
        FileSink sink((dir_ / "new.log").string());
        EXPECT_TRUE(sink.ok()) << sink.error();
    }
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat((dir_ / "new.log").c_str(), &st), 0);
    // st_mode also holds the file type, so only the permission bits are compared.
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    const fs::path victim = dir_ / "victim";
    Put(victim, "precious");
    fs::create_symlink(victim, dir_ / "linked.log");
    fs::create_directory(dir_ / "folder.log");
    const struct {
        const char* name;
        const char* why;
    } refused[] = {{"linked.log", "it is a link"}, {"folder.log", "not a regular file"}};
    for (const auto& r : refused) {
        FileSink sink((dir_ / r.name).string());
        EXPECT_FALSE(sink.ok()) << r.name;
        EXPECT_NE(sink.error().find(r.why), std::string::npos) << r.name << ": " << sink.error();
        // Writing to a sink that failed to open must be harmless; the victim's content, checked
        // after the loop, shows the line did not get through the link.
        sink.Write({LogLevel::Error, "dropped"});
    }
    EXPECT_EQ(Slurp(victim), "precious");
}

TEST_F(SafeFileTest, ReadsAreCappedAndNeverThroughALinkUnlessAllowed) {
    const fs::path file = dir_ / "file";
    Put(file, "0123456789");
    std::string error;
    EXPECT_EQ(ReadFileLimited(file.string(), error), "0123456789");
    // The cap is inclusive: ten bytes pass with a limit of 10 and are refused with 9.
    EXPECT_EQ(ReadFileLimited(file.string(), error, {.maxBytes = 10}), "0123456789");
    EXPECT_FALSE(ReadFileLimited(file.string(), error, {.maxBytes = 9}));
    EXPECT_NE(error.find("larger than 9 bytes"), std::string::npos) << error;

    fs::create_symlink(file, dir_ / "link");
    EXPECT_FALSE(ReadFileLimited((dir_ / "link").string(), error));
    EXPECT_NE(error.find("it is a link"), std::string::npos) << error;
    EXPECT_EQ(ReadFileLimited((dir_ / "link").string(), error, {.followLinks = true}),
              "0123456789");

    EXPECT_FALSE(ReadFileLimited((dir_ / "missing").string(), error));
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(error.rfind("no file", 0), 0u) << error;
    EXPECT_FALSE(ReadFileLimited(dir_.string(), error));
    EXPECT_NE(error.find("not a file"), std::string::npos) << error;
    // Opening a pipe for reading normally waits for a writer, and there is none here, so the call
    // has to return by itself.
    ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(ReadFileLimited((dir_ / "pipe").string(), error));
    EXPECT_NE(error.find("not a file"), std::string::npos) << error;

    // A sparse gigabyte is refused from its size alone, at once.
    Put(dir_ / "huge", "x");
    // Growing the file this way leaves a hole, so the test needs hardly any disk space for 1 GiB.
    fs::resize_file(dir_ / "huge", uintmax_t{1} << 30);
    EXPECT_FALSE(ReadFileLimited((dir_ / "huge").string(), error, {.maxBytes = kDataFileMaxBytes}));
}

// Past RLIMIT_FSIZE the kernel sends SIGXFSZ, whose default action kills the process with
// nothing logged. The helpers ignore it, so the write fails like any other.
TEST_F(SafeFileTest, AFileSizeLimitIsAWriteErrorNotADeath) {
    const std::string file = (dir_ / "big").string();
    // The limit and the handling of its signal belong to the process, so a child takes them on and
    // the test runner stays unaffected.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child reports through its exit code, a different one for each step that goes wrong.
    // _exit skips the exit handlers and stream flushing inherited from the test runner.
    if (pid == 0) {
        // Only the soft limit is lowered, to 4096 bytes; both 100000-byte writes go well past it.
        rlimit limit{4096, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        std::string error;
        if (WriteFileAtomic(file, std::string(100000, 'x'), error)) _exit(11);
        if (error.find("File too large") == std::string::npos) _exit(12);
        if (AppendToFile(file + ".log", std::string(100000, 'y'), error)) _exit(13);
        // Five bytes fit under the limit, so the earlier failures must not have spoiled later
        // writes.
        if (!WriteFileAtomic(file, "small", error)) _exit(14);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Checked first, because WEXITSTATUS has a meaning only for a child that exited normally.
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Slurp(file), "small");
    // The append may have left a partial big.log, so only names ending in .tmp count as leftovers
    // here.
    for (const auto& name : Names()) EXPECT_FALSE(name.ends_with(".tmp")) << name;
}

// The lock is held per open file: a second taker is turned away even in the same process, a
// link is never followed to a file elsewhere, and the lock goes with its descriptor.
TEST_F(SafeFileTest, AnExclusiveLockTurnsAwayASecondTakerUntilItIsLetGo) {
    const std::string lock = (dir_ / ".lock").string();
    bool busy = false;
    std::string error;
    const int first = LockFileExclusive(lock, busy, error);
    ASSERT_GE(first, 0) << error;
    EXPECT_LT(LockFileExclusive(lock, busy, error), 0);
    EXPECT_TRUE(busy);
    ::close(first);
    const int again = LockFileExclusive(lock, busy, error);
    EXPECT_GE(again, 0) << error;
    ::close(again);

    Put(dir_ / "elsewhere", "theirs");
    fs::create_symlink(dir_ / "elsewhere", dir_ / ".linked");
    EXPECT_LT(LockFileExclusive((dir_ / ".linked").string(), busy, error), 0);
    EXPECT_FALSE(busy);
    EXPECT_NE(error.find("it is a link"), std::string::npos) << error;
}

// Backups never overwrite an earlier one, and the move takes a link itself, not its file.
TEST_F(SafeFileTest, MovingAsideTakesTheNextFreeNameAndMovesALinkNotItsFile) {
    std::string error;
    Put(dir_ / "notes.json", "first");
    EXPECT_EQ(MoveAside((dir_ / "notes.json").string(), "broken", error),
              (dir_ / "notes.json.broken-1").string());
    Put(dir_ / "notes.json", "second");
    EXPECT_EQ(MoveAside((dir_ / "notes.json").string(), "broken", error),
              (dir_ / "notes.json.broken-2").string());
    EXPECT_EQ(Slurp(dir_ / "notes.json.broken-1"), "first");
    Put(dir_ / "target", "kept");
    fs::create_symlink(dir_ / "target", dir_ / "notes.json");
    EXPECT_EQ(MoveAside((dir_ / "notes.json").string(), "broken", error),
              (dir_ / "notes.json.broken-3").string());
    EXPECT_TRUE(fs::is_symlink(dir_ / "notes.json.broken-3"));
    EXPECT_EQ(Slurp(dir_ / "target"), "kept");
    EXPECT_EQ(MoveAside((dir_ / "missing").string(), "broken", error), "");
    EXPECT_NE(error.find("cannot move"), std::string::npos);
}

// The injected failure of tests hits writes into its folder only, and every writer there.
TEST_F(SafeFileTest, AnInjectedWriteFailureHitsItsFolderOnlyAndKeepsTheOldFile) {
    fs::create_directories(dir_ / "data");
    Put(dir_ / "data" / "kept.txt", "old");
    InjectFileWriteFailure(ENOSPC, (dir_ / "data").string());
    std::string error;
    EXPECT_FALSE(WriteFileAtomic((dir_ / "data" / "kept.txt").string(), "new", error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_FALSE(AppendToFile((dir_ / "data" / "log.txt").string(), "line\n", error));
    EXPECT_TRUE(WriteFileAtomic((dir_ / "datafile.txt").string(), "elsewhere", error)) << error;
    InjectFileWriteFailure(0);
    EXPECT_EQ(Slurp(dir_ / "data" / "kept.txt"), "old");
    EXPECT_EQ(Names(), (std::vector<std::string>{"data", "datafile.txt"}));
    EXPECT_TRUE(WriteFileAtomic((dir_ / "data" / "kept.txt").string(), "new", error)) << error;
}

}  // namespace
}  // namespace engine
