// The store on a data folder that misbehaves: a full disk, a read-only folder, a lock held by
// another program, a damaged index page, a folder wanted by two processes. Whatever happens,
// every record written before is still there afterwards, and only real damage sets a file aside.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Preferences.h"

using engine::Preferences;
namespace fs = std::filesystem;

namespace {

// TwoWriterProcesses gives each writer half of this, records 0 to 19 and 20 to 39, so the count
// must stay even. With 41 the last record would be written by nobody and reported as lost.
constexpr int kRecords = 40;

std::string Key(int i) { return "Record." + std::to_string(i); }
// The index makes each value different, so a record that comes back under another's key is caught.
// A value is 168 or 169 bytes, and the 40 together 6750, more than one 4096-byte database page.
std::string Value(int i) { return "{\"id\":\"" + std::to_string(i) + "\",\"s\":1," + std::string(150, 'x') + "\"}"; }

// Empty when the records were written, else what went wrong.
std::string WriteRecords(Preferences& store) {
    for (int i = 0; i < kRecords; ++i)
        if (!store.SetString(Key(i), Value(i))) return "could not write " + Key(i) + ": " + store.writeError();
    return {};
}

// Empty when every record written by WriteRecords reads back whole.
std::string MissingRecords(const Preferences& store) {
    std::string missing;
    // Goes on after the first loss so the report names them all: with 3 and 7 gone it reads
    // "records lost: Record.3 Record.7".
    for (int i = 0; i < kRecords; ++i)
        if (store.GetString(Key(i)) != Value(i)) missing += " " + Key(i);
    return missing.empty() ? "" : "records lost:" + missing;
}

std::string NothingSetAside(const fs::path& dir) {
    // Looks at file names only, directly inside the folder, so a parent path that happens to
    // contain ".corrupt" does not count.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt") != std::string::npos)
            return "set aside although not damaged: " + entry.path().string();
    return {};
}

// The store reopened afterwards: every record is there and nothing was set aside.
std::string ReopenedIntact(const fs::path& dir) {
    // Callers release their own store before calling this, so the records checked come from the
    // files and not from an instance still in memory.
    auto again = Preferences::OpenFolder(dir);
    if (!again.store) return "cannot reopen: " + again.reason;
    if (auto m = MissingRecords(*again.store); !m.empty()) return m;
    return NothingSetAside(dir);
}

// Runs `scenario` in a child process in a mount namespace of its own (a mount it makes ends
// with it, whatever happens) and returns what it reported: empty when all held, "skip: ..."
// when the machine cannot stage the fault.
std::string InChild(const std::function<std::string()>& scenario) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    pid_t pid = ::fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        ::close(pipeFds[0]);
        // A gtest assertion failing in the child would not be counted by the parent, which is why
        // scenarios return their problem as text. Mounts, signal settings and resource limits
        // changed here end with the child. The _exit below skips the exit handlers and buffered
        // output inherited from the parent.
        std::string result = scenario();
        (void)!::write(pipeFds[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string result;
    char buf[512];
    // The read returns 0 only when no write end is open, hence the close of the parent's own copy
    // above; without it this loop would wait forever. Reading before waitpid also keeps a child
    // with a long report from blocking on a full pipe.
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) result.append(buf, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal has no exit code. Whatever it managed to report is appended to
    // the status.
    if (!WIFEXITED(status)) return "the scenario's process died (status " + std::to_string(status) + ")" + result;
    return result;
}

// A small memory file system on `dir`, in this (child) process's own mount namespace.
bool MountTiny(const fs::path& dir, const char* size) {
    // This needs privileges that many machines and containers withhold. False tells the caller to
    // stage the fault in another way or to skip.
    if (::unshare(CLONE_NEWNS) != 0) return false;
    // A new namespace can still share mount events with the one it was copied from. Marking the
    // whole tree private keeps the mount below from appearing in the parent's view.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string options = std::string("size=") + size;
    return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// Fills the file system under `dir` to the last byte.
void FillUp(const fs::path& file) {
    // Call this only on the tiny mount: the loops stop when a write fails, so on an ordinary disk
    // they would use up all its space.
    std::ofstream out(file, std::ios::binary);
    const std::string block(4096, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
    out.close();
    // The first stream is in a failed state and a whole block no longer fits, so a fresh one
    // appends single bytes to take up what is left.
    std::ofstream tail(file, std::ios::binary | std::ios::app);
    while (tail.put('f')) {
    }
}

std::string FullDisk(const fs::path& dir) {
    if (!MountTiny(dir, "1m")) {
        // No mounts here: a file-size limit makes every write that grows a file fail instead.
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write beyond the limit set below fails with an error. By default
        // the signal would end the process.
        auto opened = Preferences::OpenFolder(dir);
        if (!opened.store) return "cannot open: " + opened.reason;
        if (auto e = WriteRecords(*opened.store); !e.empty()) return e;
        // The store is closed before the sizes are measured, so the limit is taken from the files
        // as they stay on disk.
        opened.store.reset();
        rlimit limit{0, RLIM_INFINITY};
        // The soft limit becomes the size of the largest file: with files of 20480 and 4096 bytes
        // it is 20480, and no file can grow past that. The hard limit stays unlimited so the soft
        // one can be raised again later.
        for (const auto& entry : fs::directory_iterator(dir))
            limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, fs::file_size(entry.path()));
        ::setrlimit(RLIMIT_FSIZE, &limit);
    } else {
        auto opened = Preferences::OpenFolder(dir);
        if (!opened.store) return "cannot open: " + opened.reason;
        if (auto e = WriteRecords(*opened.store); !e.empty()) return e;
        opened.store.reset();
        FillUp(dir / "filler");
    }
    // Started on the full disk: the records read, a new one is refused and said why.
    auto full = Preferences::OpenFolder(dir);
    if (!full.store) return "refused on a full disk: " + full.reason;
    if (!full.store->setAsideFile().empty()) return "set aside on a full disk";
    if (auto m = MissingRecords(*full.store); !m.empty()) return m;
    // 300000 bytes would need 74 blocks of 4096 (300000 / 4096 = 73.2), far more than the full
    // folder can take.
    if (full.store->SetString("Big", std::string(300000, 'b'))) return "a write past the free space succeeded";
    if (full.store->writeError().empty()) return "a failed write gave no reason";
    if (auto m = MissingRecords(*full.store); !m.empty()) return m;
    // False from SetString means the value did not reach the disk, not that it was dropped:
    // readers of this instance already get the new one.
    if (full.store->GetString("Big").size() != 300000) return "the refused change is not kept in memory";
    full.store.reset();
    if (auto e = ReopenedIntact(dir); !e.empty()) return e;

    // The disk fills while the game runs and space comes back: the refused change is written
    // with the next save.
    std::error_code ec;
    // Under the file-size limit there is no filler, and the error_code form lets the removal of an
    // absent file pass without an exception.
    fs::remove(dir / "filler", ec);
    // The current limit is remembered and lifted so the store can open for writing with room to
    // spare. On the tiny mount no limit was set, so lifting it changes nothing there.
    rlimit limit{}, unlimited{RLIM_INFINITY, RLIM_INFINITY};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    auto running = Preferences::OpenFolder(dir);
    if (!running.store || !running.store->writable()) return "cannot reopen for writing";
    // The remembered limit tells which fault is staged: unlimited means the tiny mount, which is
    // filled again, and a finite one means the fallback, which is put back. Mixing them up would
    // run FillUp on the real disk.
    if (limit.rlim_cur == RLIM_INFINITY) FillUp(dir / "filler");
    else ::setrlimit(RLIMIT_FSIZE, &limit);
    int raised = 0;
    // The handler counts into `raised` by reference, so the connection is declared after it and
    // destroyed first.
    engine::ScopedConnection told = Preferences::OnSaveFailed.Add([&](const std::string&) { ++raised; });
    if (running.store->SetString("Big", std::string(300000, 'b'))) return "a write past the free space succeeded";
    // A second refusal in the same run must not raise the event again, so the count below has to
    // be 1 and not 2.
    running.store->SetString("Big", std::string(300000, 'b'));
    if (raised != 1) return "a run of refused saves was told " + std::to_string(raised) + " times";
    const auto keys = running.store->Keys();
    if (std::find(keys.begin(), keys.end(), "Big") == keys.end()) return "a refused change is missing from the keys";
    fs::remove(dir / "filler", ec);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    // This small write also has to carry the refused "Big" to disk, which is why hasUnsaved must
    // be false right after it.
    if (!running.store->SetString("After", "v")) return "no write once space came back: " + running.store->writeError();
    if (running.store->hasUnsaved()) return "the refused change was not written again";
    running.store.reset();
    // Only a new store shows that "Big" reached the files, since the previous one would have
    // answered from memory.
    auto last = Preferences::OpenFolder(dir);
    if (!last.store || last.store->GetString("Big").size() != 300000) return "the retried change did not last";
    return MissingRecords(*last.store);
}

std::string ReadOnlyFolder(const fs::path& dir) {
    if (!MountTiny(dir, "1m")) {
        return "skip: tests run as root, whom permissions do not stop; only a read-only mount can, "
               "and this machine allows no mounts";
    }
    {
        // The inner scope closes the store before the remount, because Linux refuses to make a
        // mount read-only while a file on it is open for writing.
        auto opened = Preferences::OpenFolder(dir);
        if (!opened.store) return "cannot open: " + opened.reason;
        if (auto e = WriteRecords(*opened.store); !e.empty()) return e;
    }
    if (::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return "skip: no remount";
    auto ro = Preferences::OpenFolder(dir);
    if (!ro.store) return "refused in a read-only folder: " + ro.reason;
    if (ro.store->writable()) return "a read-only store claims to be writable";
    if (auto m = MissingRecords(*ro.store); !m.empty()) return m;
    if (ro.store->SetString("New", "v")) return "a write in a read-only folder succeeded";
    ro.store.reset();
    return ReopenedIntact(dir);
}

std::string LockedByAnotherConnection(const fs::path& dir) {
    {
        auto opened = Preferences::OpenFolder(dir);
        if (!opened.store) return "cannot open: " + opened.reason;
        if (auto e = WriteRecords(*opened.store); !e.empty()) return e;
    }
    // Another program (not the game, so no claim on the folder) holds the database locked.
    sqlite3* other = nullptr;
    sqlite3_open((dir / "prefs.db").c_str(), &other);
    // The transaction is left open, so the lock lasts through the attempt to open below. The
    // inserted row is never committed; the ROLLBACK further down removes it.
    if (sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('x','y');",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(other);
        return "could not stage the lock";
    }
    // A steady clock is used because an adjustment of the system time would distort the measured
    // wait.
    const auto start = std::chrono::steady_clock::now();
    auto busy = Preferences::OpenFolder(dir);
    const auto waited = std::chrono::steady_clock::now() - start;
    std::string problem;
    // Half the timeout is enough, which leaves slack for timing: were it 1000 ms, giving up after
    // 400 would fail and after 600 would pass. The result is kept in `problem` so the lock is
    // released on every outcome before returning.
    if (busy.store) problem = "opened a store another program keeps locked";
    else if (busy.failure != Preferences::Opened::Failure::Busy) problem = "not reported as busy: " + busy.reason;
    else if (waited < std::chrono::milliseconds(Preferences::kBusyTimeoutMs / 2)) problem = "gave up without waiting";
    busy.store.reset();
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    if (!problem.empty()) return problem;
    return ReopenedIntact(dir);
}

std::string DamagedIndexPage(const fs::path& dir) {
    {
        auto opened = Preferences::OpenFolder(dir);
        if (!opened.store) return "cannot open: " + opened.reason;
        if (auto e = WriteRecords(*opened.store); !e.empty()) return e;
    }
    sqlite3* db = nullptr;
    sqlite3_open((dir / "prefs.db").c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index';", -1, &st, nullptr);
    // SQLite numbers pages from 1, and page 1 holds the file header and the schema table. An index
    // root is therefore at least 2, and 0 stands for no row found.
    int page = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (page < 2) return "no index page found";
    {
        std::fstream io(dir / "prefs.db", std::ios::binary | std::ios::in | std::ios::out);
        // Page n starts at (n - 1) * 4096, so page 3 is at byte 8192. This relies on the database
        // using 4096-byte pages; with another size the write would hit the wrong bytes.
        io.seekp(static_cast<std::streamoff>(page - 1) * 4096);
        io << std::string(4096, '\x7f');
    }
    // Only the index was overwritten and the table's rows are still in the file, so the store must
    // set the damaged file aside and still give back all 40 records.
    auto opened = Preferences::OpenFolder(dir);
    if (!opened.store) return "refused: " + opened.reason;
    if (opened.store->setAsideFile().empty()) return "the damage went unnoticed";
    if (!fs::exists(opened.store->setAsideFile())) return "the damaged file was not kept";
    return MissingRecords(*opened.store);
}

std::string TwoWriterProcesses(const fs::path& dir) {
    // Two processes want the folder at once: the second waits for the first to let go, so
    // both sets of records land; a process that will not wait is refused, not let in.
    auto writer = [&](int first) {
        pid_t pid = ::fork();
        if (pid == 0) {
            // The long wait lets the second writer outlast the first, which holds the folder for
            // 200 ms after its last record and lets go by exiting.
            auto opened = Preferences::OpenFolder(dir, std::chrono::seconds(20));
            if (!opened.store) ::_exit(3);
            for (int i = first; i < first + kRecords / 2; ++i)
                if (!opened.store->SetString(Key(i), Value(i))) ::_exit(4);
            ::usleep(200 * 1000);
            ::_exit(0);
        }
        return pid;
    };
    pid_t a = writer(0), b = writer(kRecords / 2);
    ::usleep(50 * 1000);
    // No wait is given here. After 50 ms one of the writers should be holding the folder, and
    // which one does not matter.
    auto intruder = Preferences::OpenFolder(dir);
    bool refused = !intruder.store && intruder.failure == Preferences::Opened::Failure::InUse;
    intruder.store.reset();
    int sa = 0, sb = 0;
    ::waitpid(a, &sa, 0);
    ::waitpid(b, &sb, 0);
    // The numbers printed are raw wait statuses, with the exit code in the higher byte: 768 is
    // exit code 3, could not open, and 1024 is 4, could not write.
    if (!WIFEXITED(sa) || WEXITSTATUS(sa) != 0 || !WIFEXITED(sb) || WEXITSTATUS(sb) != 0)
        return "a writer failed: " + std::to_string(sa) + ", " + std::to_string(sb);
    if (!refused) return "a third process got into a folder in use";
    return ReopenedIntact(dir);
}

struct FaultCase {
    // Used in both the folder name and the gtest case name, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    std::string (*scenario)(const fs::path& dir);
};

class PreferencesFaultTest : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        // Process id and case name keep parallel runs apart. The folder is made in the parent, so
        // TearDown can remove it even when the child died.
        dir_ = fs::path(::testing::TempDir()) / ("tiberon-faults-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(PreferencesFaultTest, EveryRecordWrittenBeforeIsStillThere) {
    const std::string result = InChild([&] { return GetParam().scenario(dir_); });
    // rfind with position 0 tests for a prefix. "skip: " is six characters long, so substr(6)
    // leaves just the reason.
    if (result.rfind("skip: ", 0) == 0) GTEST_SKIP() << result.substr(6);
    EXPECT_EQ(result, "");
}

INSTANTIATE_TEST_SUITE_P(Faults, PreferencesFaultTest,
                         ::testing::Values(FaultCase{"FullDisk", &FullDisk}, FaultCase{"ReadOnlyFolder", &ReadOnlyFolder},
                                           FaultCase{"LockedByAnotherConnection", &LockedByAnotherConnection},
                                           FaultCase{"DamagedIndexPage", &DamagedIndexPage},
                                           FaultCase{"TwoWriterProcesses", &TwoWriterProcesses}),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(PreferencesFolder, AStoreThatIsNotOursIsRefusedAndKept) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("tiberon-schema-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    sqlite3* db = nullptr;
    sqlite3_open((dir / "prefs.db").c_str(), &db);
    // The table has the expected name but other columns. That is a foreign file and not a damaged
    // one, so opening must fail as Unusable and leave it in place.
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES('a','b');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    auto opened = Preferences::OpenFolder(dir);
    EXPECT_FALSE(opened.store);
    EXPECT_EQ(opened.failure, Preferences::Opened::Failure::Unusable);
    EXPECT_NE(opened.reason.find("prefs.db"), std::string::npos) << opened.reason;
    EXPECT_EQ(NothingSetAside(dir), "");
    fs::remove_all(dir);
}

}  // namespace
