// The export's files and archive: what each list writes where, the archive's entries read back
// with libzip, the ids that cannot name a file, and the failures that must stop the export.
#include "devtools/LevelsExport.h"

#include <zip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "engine/Preferences.h"
#include "level/Info.h"
#include "profile/Profile.h"

namespace fs = std::filesystem;

namespace {

// The archive's entries, name to content, read with libzip; empty when it cannot be opened.
std::map<std::string, std::string> ReadArchive(const fs::path& archive) {
    // An archive that can't be opened or fails libzip's consistency check gives an empty map, so a
    // caller's check of the entry count fails instead of the helper.
    std::map<std::string, std::string> entries;
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip, i, 0, &st) != 0) continue;
        // Sized from the entry's record. If the entry can't be opened, the content stays as zero
        // bytes and won't match the text a test expects.
        std::string content(st.size, '\0');
        if (zip_file_t* f = zip_fopen_index(zip, i, 0)) {
            zip_fread(f, content.data(), st.size);
            zip_fclose(f);
        }
        entries[st.name] = content;
    }
    zip_close(zip);
    return entries;
}

// Gives each test a store in a real folder, which is also the root the export writes to. Tests
// fill the lists, write them with SaveAll and hand the collected paths to Pack.
class LevelsExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id separates processes and the counter separates the tests within one, so no
        // test finds another's files.
        root_ = fs::path(::testing::TempDir()) / ("export-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root_);
        // The store must be current before Profile::Init, which sets the lists up on it.
        engine::Preferences::SetCurrent(engine::Preferences::Open(root_));
        if (!Info::IsInited()) Info::Init();
        Profile::Init();
    }
    void TearDown() override {
        // Moves the profile off the folder before deleting it.
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        Profile::Init();
        fs::remove_all(root_);
    }
    // Adds a level under an id of the test's choice, whereas the plain AddLevel calls give ids
    // such as 1 and 2 by themselves.
    static void AddTuning(const std::string& id) {
        std::shared_ptr<LevelInfo> info(Info::GetEditorLevel());
        info->id = id;
        Profile::tuning->AddLevel(info);
    }
    // Every list written into `files`; the first failure, or "".
    std::string SaveAll(std::vector<fs::path>& files) {
        std::string problem = LevelsExport::MakeFolders(root_);
        for (const auto& list : LevelsExport::Lists())
            if (problem.empty()) problem = LevelsExport::SaveLevels(root_, list.folder, *list.levels, files);
        return problem;
    }

    fs::path root_;
};

TEST_F(LevelsExportTest, RootIsTheStoresFolderAndNothingForAStoreInMemory) {
    EXPECT_EQ(LevelsExport::Root(), root_);
    engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    EXPECT_TRUE(LevelsExport::Root().empty());
}

TEST_F(LevelsExportTest, EachListsLevelsAreWrittenAndPackedRelativeToTheRoot) {
    Profile::editor->AddLevel();
    Profile::editor->AddLevel();
    Profile::custom->AddLevel();
    AddTuning("t-7_b");
    std::vector<fs::path> files;
    ASSERT_EQ(SaveAll(files), "");
    ASSERT_EQ(LevelsExport::Pack(root_, files), "");

    // The order is that of LevelsExport::Lists, tuning, custom, editor, and not the order in which
    // the levels were added above. The id "t-7_b" ends up in the name unchanged.
    const std::vector<std::string> want{"levels/tuning/tuning-level-t-7_b.json", "levels/custom/custom-level-1.json",
                                        "levels/editor/editor-level-1.json", "levels/editor/editor-level-2.json"};
    std::vector<std::string> written;
    for (const auto& f : files) written.push_back(f.lexically_relative(root_).generic_string());
    EXPECT_EQ(written, want);

    const auto entries = ReadArchive(root_ / "levels.zip");
    // Equal counts plus every wanted name found means that the archive holds nothing else.
    ASSERT_EQ(entries.size(), want.size());
    for (const std::string& name : want) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(entries.count(name));
        // The file and the entry: the level's text and one line end.
        EXPECT_EQ(entries.at(name), testsupport::Slurp(root_ / name));
    }
    auto editorLevel = Profile::editor->LoadLevelInfo("1");
    EXPECT_EQ(entries.at("levels/editor/editor-level-1.json"), editorLevel->info()->GetJSON() + "\n");
}

TEST_F(LevelsExportTest, AnotherExportReplacesFilesAndTheArchive) {
    Profile::editor->AddLevel();
    std::vector<fs::path> files;
    ASSERT_EQ(SaveAll(files), "");
    // A stale file and an archive that is no zip at all, from some earlier run.
    std::ofstream(root_ / "levels/editor/editor-level-1.json") << "stale text that is longer than any level";
    std::ofstream(root_ / "levels.zip") << "not a zip";
    files.clear();
    ASSERT_EQ(SaveAll(files), "");
    EXPECT_EQ(files.size(), 1u);
    ASSERT_EQ(LevelsExport::Pack(root_, files), "");
    const auto entries = ReadArchive(root_ / "levels.zip");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->second, Profile::editor->LoadLevelInfo("1")->info()->GetJSON() + "\n");
}

TEST(LevelsExportNamesTest, OnlyIdsOfLettersDigitsDashAndUnderscoreNameFiles) {
    struct Case {
        std::string id;
        bool safe;
    };
    // The limit is 200 characters: 200 pass and 201 don't. The id with a zero byte is built with
    // its length, 3, because a plain literal would end after the "a".
    const Case cases[] = {{"1", true}, {"level-2_b", true}, {"ABCxyz09", true}, {std::string(200, 'a'), true},
                          {"", false}, {"..", false}, {"../evil", false}, {"a/b", false}, {"a\\b", false},
                          {"a.json", false}, {"with space", false}, {"ü", false}, {std::string("a\0b", 3), false},
                          {std::string(201, 'a'), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(LevelsExport::IsSafeId(c.id), c.safe);
    }
}

TEST_F(LevelsExportTest, ALevelWhoseIdWouldLeaveTheFolderIsSkipped) {
    AddTuning("../../escaped");
    AddTuning("sub/dir");
    AddTuning("kept");
    std::vector<fs::path> files;
    // An id that can't name a file is no failure: the level is left out and the export goes on to
    // "kept".
    ASSERT_EQ(SaveAll(files), "");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], root_ / "levels/tuning/tuning-level-kept.json");
    EXPECT_FALSE(fs::exists(root_ / "escaped.json"));
    EXPECT_FALSE(fs::exists(root_.parent_path() / "tuning-level-escaped.json"));
    // Used as it is, "sub/dir" would give the path tuning-level-sub/dir.json, so a folder of this
    // name would be the trace of it.
    EXPECT_FALSE(fs::exists(root_ / "levels/tuning/tuning-level-sub"));
}

// Each block puts one obstacle in place, expects a reason from the step that meets it and clears
// it away, so that the next block fails only for its own cause.
TEST_F(LevelsExportTest, FileSystemFailuresStopTheExportWithAReason) {
    Profile::editor->AddLevel();
    std::vector<fs::path> files;
    {
        SCOPED_TRACE("a file where a folder must go");
        std::ofstream(root_ / "levels") << "x";
        EXPECT_NE(LevelsExport::MakeFolders(root_), "");
        fs::remove(root_ / "levels");
    }
    {
        SCOPED_TRACE("a folder with content where a level file must go");
        // The folder inside keeps this one from being empty, so a plain remove can't clear the way
        // for the file.
        fs::create_directories(root_ / "levels/editor/editor-level-1.json/inside");
        ASSERT_EQ(LevelsExport::MakeFolders(root_), "");
        EXPECT_NE(LevelsExport::SaveLevels(root_, "editor", *Profile::editor, files), "");
        fs::remove_all(root_ / "levels/editor/editor-level-1.json");
    }
    {
        SCOPED_TRACE("an archive that cannot be deleted");
        // Drops whatever the failed save may have left in the list before saving anew.
        files.clear();
        ASSERT_EQ(SaveAll(files), "");
        fs::create_directories(root_ / "levels.zip/inside");
        EXPECT_NE(LevelsExport::Pack(root_, files), "");
        fs::remove_all(root_ / "levels.zip");
    }
    {
        SCOPED_TRACE("a file gone before packing: no archive at all, not an old one");
        std::ofstream(root_ / "levels.zip") << "old";
        // The path stays in `files` while the file is gone, so Pack is asked for something it
        // can't read.
        fs::remove(files[0]);
        EXPECT_NE(LevelsExport::Pack(root_, files), "");
        // The old archive must go even though packing failed, or it could be taken for the result
        // of this export.
        EXPECT_FALSE(fs::exists(root_ / "levels.zip"));
    }
}

}  // namespace
