/*
 * Checks that a preference store kept in a folder holds its values when it is reopened, when its
 * writer is killed in mid-save and when its database file is damaged. The disk tests share one
 * pattern: open a store on the fixture's folder, write, let the store go out of scope or reset it,
 * then open the folder again and compare. The kill test relies on Record and GenerationOf, which
 * build and verify values that reveal a torn write. The damage tests spoil prefs.db first and then
 * look at what Open set aside and logged.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Invariant.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"

using engine::Preferences;
namespace fs = std::filesystem;

namespace {

// A fresh data folder per test, removed afterwards.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs apart and the test name keeps the tests of one
        // run apart.
        dir_ = fs::temp_directory_path() /
               ("tiberon-prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by a run that died before TearDown could be
        // found here; it has to go before the test starts from an empty store.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // A sink installed by a test captures that test's locals by reference, so it must not
        // outlive the test even when the body ends early.
        engine::Log::SetSink(nullptr);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

// A value that proves its own integrity: "<generation>:<key>:" followed by a payload whose
// length and bytes are fixed by the generation. Large enough to span several database pages,
// so a torn write would show.
std::string Record(int generation, int key) {
    std::string head = std::to_string(generation) + ":" + std::to_string(key) + ":";
    // Length and letter both follow from the generation: 0 gives 3000 times 'a', 27 gives 3000 +
    // 999 = 3999 times 'b'. Neighbouring generations therefore differ in both, and a mix of two of
    // them cannot pass as either.
    std::string payload(3000 + (generation * 37) % 5000, static_cast<char>('a' + generation % 26));
    return head + payload;
}

// Generation of a well-formed record for `key`, or -1 when the value is damaged.
int GenerationOf(const std::string& value, int key) {
    auto colon = value.find(':');
    if (colon == std::string::npos) return -1;
    auto gen = engine::Invariant::ParseInt(std::string_view(value).substr(0, colon));
    if (!gen || *gen < 0) return -1;
    // Rebuilds the whole record from the parsed number and compares it byte for byte, so a short
    // value, a foreign byte or a record stored under another key all come out as -1.
    return value == Record(static_cast<int>(*gen), key) ? static_cast<int>(*gen) : -1;
}

}  // namespace

TEST_F(PreferencesTest, ValuesSurviveReopen) {
    {
        // The inner scope closes this store before the folder is opened again, so the values below
        // are read back from disk and not from the first object.
        auto store = Preferences::Open(dir_);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->SetString("Profile.Info", R"({"fd":1,"ml":"0"})"));
        EXPECT_TRUE(store->SetInt("Int", -42));
        EXPECT_TRUE(store->SetFloat("Float", 2.5f));
        EXPECT_TRUE(store->SetString("Gone", "x"));
        EXPECT_TRUE(store->DeleteKey("Gone"));
        EXPECT_TRUE(store->SetString("Unicode", "\xD0\x9F\xD1\x80\xD0\xB8"));
        // The explicit lengths matter: built from a plain literal, the key would stop at the zero
        // byte and become "Nul".
        EXPECT_TRUE(store->SetString(std::string("Nul\0Key", 7), std::string("a\0b", 3)));
    }
    auto store = Preferences::Open(dir_);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->setAsideFile().empty());
    EXPECT_EQ(store->GetString("Profile.Info"), R"({"fd":1,"ml":"0"})");
    EXPECT_EQ(store->GetInt("Int"), -42);
    EXPECT_FLOAT_EQ(store->GetFloat("Float"), 2.5f);
    EXPECT_FALSE(store->HasKey("Gone"));
    EXPECT_EQ(store->GetString("Unicode"), "\xD0\x9F\xD1\x80\xD0\xB8");
    EXPECT_EQ(store->GetString(std::string("Nul\0Key", 7)), std::string("a\0b", 3));
    // The keys are expected in byte order, not in the order of writing, and the deleted "Gone"
    // must be absent from the list as well.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Float", "Int", std::string("Nul\0Key", 7), "Profile.Info",
                                                       "Unicode"}));
}

TEST_F(PreferencesTest, TypedGettersFallBackOnBadText) {
    auto store = Preferences::OpenInMemory();
    ASSERT_TRUE(store);
    // Trailing text after the digits makes the whole value unusable as a number; the getter must
    // not return the leading 12.
    store->SetString("n", "12x");
    // All digits, but larger than a 32-bit int can hold, so the fallback is expected instead of a
    // wrapped or clamped number.
    store->SetString("big", "99999999999");
    EXPECT_EQ(store->GetInt("n", 7), 7);
    EXPECT_EQ(store->GetInt("big", 7), 7);
    EXPECT_FLOAT_EQ(store->GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(store->GetInt("missing", 3), 3);
}

// A child process saves records as fast as it can and is killed with SIGKILL at varying
// moments. Every record read afterwards must be whole (old or new), and a batch must land
// all together or not at all.
TEST_F(PreferencesTest, KilledWriterLeavesEveryRecordOldOrNew) {
    constexpr int kKeys = 6;
    {
        // Generation 0 is complete on disk before the first writer starts, so even the earliest
        // kill finds a record under each key. The scope closes the store before the fork, and no
        // open handle is shared with the child.
        auto store = Preferences::Open(dir_);
        ASSERT_TRUE(store);
        for (int k = 0; k < kKeys; ++k) ASSERT_TRUE(store->SetString("single." + std::to_string(k), Record(0, k)));
        ASSERT_TRUE(store->BeginBatch());
        for (int k = 0; k < kKeys; ++k) store->SetString("batch." + std::to_string(k), Record(0, k));
        ASSERT_TRUE(store->CommitBatch());
    }
    int lastBatch = 0;
    for (int round = 0; round < 6; ++round) {
        // The child reports through this pipe that its first batch is committed; until then the
        // parent must not kill it, or the check for a lost batch would have nothing to rely on.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            auto store = Preferences::Open(dir_);
            // _exit leaves without running the test framework's cleanup in the child, which would
            // delete the folder the parent is still using.
            if (!store) ::_exit(3);
            // The child inherits lastBatch through the fork, so its first batch carries lastBatch
            // + 1, the number the parent asks for at the end of the round.
            int gen = lastBatch;
            bool told = false;
            for (;;) {
                ++gen;
                // Outside a batch each value stands by itself, so a kill may leave singles of two
                // generations side by side. The values written between BeginBatch and CommitBatch
                // must share one generation.
                for (int k = 0; k < kKeys; ++k) store->SetString("single." + std::to_string(k), Record(gen, k));
                store->BeginBatch();
                for (int k = 0; k < kKeys; ++k) store->SetString("batch." + std::to_string(k), Record(gen, k));
                store->CommitBatch();
                // Told after CommitBatch has returned, and once per child: from here on that batch
                // has to survive the kill.
                if (!told) {
                    char c = 1;
                    (void)::write(ready[1], &c, 1);
                    told = true;
                }
            }
        }
        ::close(ready[1]);
        char c = 0;
        // With the parent's write end closed, a child that exits early makes this read return 0
        // instead of blocking for good, and the round fails here.
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        // The delay grows from 3 ms in round 0 to 38 ms in round 5, so the kills fall at different
        // points of the write loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + round * 7));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // waitpid has reaped the child, so nothing writes to the folder when the store is opened
        // below. A normal exit would mean that the loop was not interrupted and the round proved
        // nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with status " << status;

        auto store = Preferences::Open(dir_);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->setAsideFile().empty()) << "store was judged damaged after a kill";
        // GenerationOf returns -1 or more, so -2 can stand for "no batch record read yet"; the
        // first record then sets the generation the others must match.
        int batchGen = -2;
        for (int k = 0; k < kKeys; ++k) {
            auto single = store->Get("single." + std::to_string(k));
            ASSERT_TRUE(single) << "record lost, round " << round;
            EXPECT_GE(GenerationOf(*single, k), 0) << "torn record single." << k << ", round " << round;
            auto batch = store->Get("batch." + std::to_string(k));
            ASSERT_TRUE(batch);
            int gen = GenerationOf(*batch, k);
            ASSERT_GE(gen, 0) << "torn record batch." << k;
            if (batchGen == -2) batchGen = gen;
            EXPECT_EQ(gen, batchGen) << "batch landed in part, round " << round;
        }
        // A later batch may have landed too, so this is a lower bound: after a round that ended at
        // 12, the next one must show 13 or more.
        EXPECT_GE(batchGen, lastBatch + 1) << "the first committed batch of round " << round << " was lost";
        lastBatch = batchGen;
    }
}

namespace {
// Ways a store file gets damaged on a device: overwritten wholesale, or pages torn inside an
// otherwise valid database.
void WriteGarbageFile(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << std::string(8192, '\x5a');
}
void TearPages(const fs::path& file) {
    {
        // Open takes the folder, not the file. The store is filled with 400 values of 500 bytes,
        // some 200,000 bytes, so the stretch overwritten below lies inside the file, and it is
        // closed before the raw write.
        auto store = Preferences::Open(file.parent_path());
        ASSERT_TRUE(store);
        store->BeginBatch();
        for (int i = 0; i < 400; ++i) store->SetString("key." + std::to_string(i), std::string(500, 'v'));
        store->CommitBatch();
    }
    // Opening for both input and output keeps the existing content; output alone would truncate
    // the file. Bytes 12288 to 28671 are replaced, while the start of the file stays as the
    // database wrote it.
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(4096 * 3);
    io << std::string(4096 * 4, '\xff');
}
}  // namespace

TEST_F(PreferencesTest, DamagedStoreIsSetAsideAndReported) {
    struct Case {
        const char* name;
        void (*damage)(const fs::path&);
    };
    const Case cases[] = {{"garbage file", &WriteGarbageFile}, {"torn pages", &TearPages}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.damage(dir_ / "prefs.db");
        // Read before Open, which moves the damaged file out of the way and puts a fresh store in
        // its place.
        auto damaged = engine::Resources::ReadFile(dir_ / "prefs.db");
        ASSERT_TRUE(damaged);

        std::vector<std::string> errors;
        // Collects error messages alone, so notes of other levels cannot upset the count of
        // exactly one below.
        engine::Log::SetSink([&](engine::LogLevel level, std::string_view, std::string_view message) {
            if (level == engine::LogLevel::Error) errors.emplace_back(message);
        });
        auto store = Preferences::Open(dir_);
        engine::Log::SetSink(nullptr);
        ASSERT_TRUE(store);
        ASSERT_FALSE(store->setAsideFile().empty());
        EXPECT_TRUE(engine::Resources::ReadFile(store->setAsideFile()) == damaged) << "damaged data was not kept";
        ASSERT_EQ(errors.size(), 1u);
        // The message has to name the copy, since that is how someone reading the log finds the
        // old data.
        EXPECT_NE(errors[0].find(store->setAsideFile().string()), std::string::npos) << errors[0];

        // The fresh store works and persists.
        EXPECT_FALSE(store->HasKey("key.1"));
        EXPECT_TRUE(store->SetString("k", "v"));
        store.reset();
        auto again = Preferences::Open(dir_);
        ASSERT_TRUE(again);
        // The damage is dealt with once: the replacement must open as a sound store and not be set
        // aside in its turn.
        EXPECT_TRUE(again->setAsideFile().empty());
        EXPECT_EQ(again->GetString("k"), "v");
    }
}

// Two damaged stores met in quick succession each keep their own copy.
TEST_F(PreferencesTest, SecondDamageDoesNotOverwriteFirstSetAside) {
    WriteGarbageFile(dir_ / "prefs.db");
    auto first = Preferences::Open(dir_);
    ASSERT_TRUE(first);
    // Kept as a copy of the path because the store that reported it is closed on the next line,
    // before its file is overwritten.
    fs::path firstAside = first->setAsideFile();
    first.reset();
    {
        std::ofstream out(dir_ / "prefs.db", std::ios::binary | std::ios::trunc);
        // A different fill byte from the first damage, so the comparisons at the end can tell
        // which copy is which.
        out << std::string(8192, '\x33');
    }
    auto second = Preferences::Open(dir_);
    ASSERT_TRUE(second);
    ASSERT_FALSE(second->setAsideFile().empty());
    EXPECT_NE(second->setAsideFile(), firstAside);
    EXPECT_TRUE(engine::Resources::ReadFile(firstAside) == std::string(8192, '\x5a')) << "first copy overwritten";
    EXPECT_TRUE(engine::Resources::ReadFile(second->setAsideFile()) == std::string(8192, '\x33'));
}
