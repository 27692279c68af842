/*
 * Checks where the program keeps its settings file and errors log and where it looks for language
 * files. ResolveAppPaths gets the program folder, whether that folder is writable and the user's
 * folders as arguments, so its rules are tested with made-up paths. IsWritableFolder,
 * DetectAppPaths and the language file search look at the disk and run in temporary folders. The
 * LanguageDirs that ResolveAppPaths returns are the input of FindLanguageFiles and
 * LanguageFilePath, and their order decides which of two files with the same name is used.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "files/AppPaths.h"

namespace kolvik {
namespace {

namespace fs = std::filesystem;

TEST(AppPathsTest, WritableProgramFolderKeepsEverythingBesideTheProgram) {
    const TAppPaths paths = ResolveAppPaths("/opt/kolvik/bin", true, {"/home/mari", "", ""});
    EXPECT_TRUE(paths.BesideProgram);
    EXPECT_EQ(paths.SettingsFile, fs::path("/opt/kolvik/bin/kolvik.ini"));
    EXPECT_EQ(paths.ErrorsLog, fs::path("/opt/kolvik/bin/errors.log"));
    // The second folder is found from the parent of the program folder: /opt/kolvik/bin leads to
    // /opt/kolvik/share/kolvik.
    EXPECT_EQ(paths.LanguageDirs,
              (std::vector<fs::path>{"/opt/kolvik/bin", "/opt/kolvik/share/kolvik"}));
    EXPECT_EQ(paths.ProgramDirText(), "/opt/kolvik/bin/");
}

TEST(AppPathsTest, ReadOnlyProgramFolderUsesTheUserFolders) {
    // In the second row /cfg receives the settings and /data the log, so the two XDG folders are
    // used independently of the .config and .local/share defaults under the home folder.
    struct Case {
        TUserFolders user;
        const char* settings;
        const char* log;
    };
    const Case cases[] = {
        {{"/home/mari", "", ""}, "/home/mari/.config/kolvik/kolvik.ini",
         "/home/mari/.local/share/kolvik/errors.log"},
        {{"/home/mari", "/cfg", "/data"}, "/cfg/kolvik/kolvik.ini", "/data/kolvik/errors.log"},
        // Relative XDG values are ignored.
        {{"/home/mari", "cfg", "data"}, "/home/mari/.config/kolvik/kolvik.ini",
         "/home/mari/.local/share/kolvik/errors.log"},
        // Nowhere else to go: the files stay beside the program.
        {{"", "", ""}, "/usr/bin/kolvik.ini", "/usr/bin/errors.log"},
    };
    for (const Case& c : cases) {
        const TAppPaths paths = ResolveAppPaths("/usr/bin", false, c.user);
        EXPECT_EQ(paths.SettingsFile, fs::path(c.settings)) << c.user.Home << c.user.XdgConfigHome;
        EXPECT_EQ(paths.ErrorsLog, fs::path(c.log));
        // Only the last row has an empty Home, and it is also the only one that falls back to the
        // program folder, so Home can serve as the expected value.
        EXPECT_EQ(paths.BesideProgram, c.user.Home.empty());
    }
}

TEST(AppPathsTest, WritabilityOfARealFolder) {
    test::TempFolder dir;
    EXPECT_TRUE(IsWritableFolder(dir.Path()));
    EXPECT_FALSE(IsWritableFolder(dir.Path() / "missing"));
    test::MakeReadOnly(dir.Path());
    EXPECT_FALSE(IsWritableFolder(dir.Path()));
    // DetectAppPaths tests the folder itself instead of being told. Once the folder is read-only,
    // the settings path must no longer begin with it.
    EXPECT_FALSE(DetectAppPaths(dir.Path()).SettingsFile.string().starts_with(dir.Path().string()));
}

TEST(AppPathsTest, LanguageFilesOfBothFolders) {
    test::TempFolder dir;
    // bin and share must be siblings, because ResolveAppPaths derives the shared folder from the
    // parent of bin.
    const fs::path bin = dir.Path() / "bin";
    const fs::path share = dir.Path() / "share" / "kolvik";
    fs::create_directories(bin);
    fs::create_directories(share);
    test::WriteFile(bin / "vene.mes", "x");
    test::WriteFile(bin / "ENGLISH.MES", "x");
    test::WriteFile(bin / "notes.txt", "x");
    // A folder is not a language file even when its name ends in .mes, while ENGLISH.MES above
    // counts in spite of its capitals. That leaves three results.
    fs::create_directory(bin / "folder.mes");
    test::WriteFile(share / "vene.mes", "x");  // hidden by the program's own
    test::WriteFile(share / "eesti.mes", "x");

    const TAppPaths paths = ResolveAppPaths(bin, true, {});
    const std::vector<TLanguageFile> files = FindLanguageFiles(paths.LanguageDirs);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].FileName, "ENGLISH.MES");
    EXPECT_EQ(files[1].FileName, "vene.mes");
    EXPECT_EQ(files[1].FullPath, bin / "vene.mes");
    // eesti.mes comes last although its name sorts before vene.mes: the program's own folder is
    // listed before the shared one.
    EXPECT_EQ(files[2].FileName, "eesti.mes");
    EXPECT_EQ(files[2].FullPath, share / "eesti.mes");

    EXPECT_EQ(LanguageFilePath(paths.LanguageDirs, "eesti.mes"), (share / "eesti.mes").string());
    EXPECT_EQ(LanguageFilePath(paths.LanguageDirs, "vene.mes"), (bin / "vene.mes").string());
    EXPECT_EQ(LanguageFilePath(paths.LanguageDirs, "-"), "-");
    EXPECT_EQ(LanguageFilePath(paths.LanguageDirs, "gone.mes"), "");
    // Seen from bin, this path leads to a file that exists, yet it is refused because the name has
    // a folder part. "-" is handed back as it is, and a name found nowhere gives an empty text.
    EXPECT_EQ(LanguageFilePath(paths.LanguageDirs, "../bin/vene.mes"), "");
    EXPECT_TRUE(FindLanguageFiles({dir.Path() / "missing"}).empty());
}

}  // namespace
}  // namespace kolvik
