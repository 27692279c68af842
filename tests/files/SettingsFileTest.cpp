#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

#include "TempFolder.h"
#include "files/SettingsFile.h"
#include "files/SettingsKeys.h"

namespace kolvik {
namespace {

using test::ReadFile;
using test::WriteFile;

TEST(SettingsFileTest, MissingFileGivesDefaultsAndFirstWriteCreatesIt) {
    test::TempFolder dir;
    TSettingsFile ini(dir.Path() / "kolvik.ini");
    EXPECT_EQ(ini.ReadString("Keel", "Last", "-"), "-");
    EXPECT_EQ(ini.ReadInteger("Forms", "_FormMain_LEFT", 17), 17);
    EXPECT_TRUE(ini.ReadBool("Panels", "FormMain_PanelLeft_VISIBLE", true));
    EXPECT_FALSE(std::filesystem::exists(ini.Path()));

    EXPECT_TRUE(ini.WriteString("Keel", "Last", "english.mes"));
    EXPECT_TRUE(ini.WriteInteger("Forms", "_FormMain_LEFT", -20));
    EXPECT_TRUE(ini.WriteBool("Panels", "FormMain_PanelLeft_VISIBLE", false));
    EXPECT_TRUE(ini.WriteString("Keel", "Last", "eesti.mes"));  // replaced in place
    EXPECT_EQ(ReadFile(ini.Path()),
              "[Keel]\r\nLast=eesti.mes\r\n\r\n"
              "[Forms]\r\n_FormMain_LEFT=-20\r\n\r\n"
              "[Panels]\r\nFormMain_PanelLeft_VISIBLE=0\r\n\r\n");
    EXPECT_EQ(ini.ReadInteger("Forms", "_FormMain_LEFT", 0), -20);
    EXPECT_FALSE(ini.ReadBool("Panels", "FormMain_PanelLeft_VISIBLE", true));
}

TEST(SettingsFileTest, ReadsForeignFilesLeniently) {
    test::TempFolder dir;
    const auto path = dir.Path() / "kolvik.ini";
    // LF line ends, blanks, comments, names in another case, a repeated key,
    // values that are no integers and a line outside any section.
    WriteFile(path,
              "orphan=1\n; comment\n[forms]\n  _FormMain_LEFT = 120 \n_FormMain_TOP=abc\n"
              "_FormMain_WIDTH=99999999999\n_FormMain_HEIGHT=+40\n[Panels]\nA=2\nB=x\nA=0\r\n"
              "[Directories]\r\n_open_dir=/home/õpilane/tööd/=x/\r\n[broken\nC=5\n");
    TSettingsFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Forms", "_FORMMAIN_LEFT", 0), 120);
    EXPECT_EQ(ini.ReadInteger("Forms", "_FormMain_TOP", 7), 7);
    EXPECT_EQ(ini.ReadInteger("Forms", "_FormMain_WIDTH", 7), 7);
    EXPECT_EQ(ini.ReadInteger("Forms", "_FormMain_HEIGHT", 7), 40);
    EXPECT_FALSE(ini.ReadBool("Panels", "A", true));  // the last one counts
    EXPECT_TRUE(ini.ReadBool("Panels", "B", true));
    EXPECT_EQ(ini.ReadString("Directories", "_open_dir", ""), "/home/õpilane/tööd/=x/");
    EXPECT_EQ(ini.ReadString("", "orphan", "none"), "none");
    EXPECT_EQ(ini.ReadString("broken", "C", "none"), "none");
}

// Names are matched without the blanks around them, as the file's lines are
// read: a value written under a name with blanks reads back under it, from
// the same object and from the file.
TEST(SettingsFileTest, NamesWithBlanksAroundThemReadBack) {
    test::TempFolder dir;
    TSettingsFile ini(dir.Path() / "kolvik.ini");
    EXPECT_TRUE(ini.WriteString(" Keel\t", "  Last  ", " eesti.mes "));
    EXPECT_EQ(ReadFile(ini.Path()), "[Keel]\r\nLast=eesti.mes\r\n\r\n");
    EXPECT_EQ(ini.ReadString(" Keel\t", "  Last  ", "-"), "eesti.mes");
    EXPECT_EQ(TSettingsFile(ini.Path()).ReadString(" Keel\t", "  Last  ", "-"), "eesti.mes");
    EXPECT_EQ(ini.ReadString("keel", "last", "-"), "eesti.mes");
}

TEST(SettingsFileTest, RefusedWritesLeaveTheFileAsItWas) {
    test::TempFolder dir;
    const auto path = dir.Path() / "kolvik.ini";
    TSettingsFile ini(path);
    ASSERT_TRUE(ini.WriteInteger("Forms", "_FormMain_LEFT", 10));
    const std::string before = ReadFile(path);

    // Texts that would break the lines of the file.
    EXPECT_FALSE(ini.WriteString("Directories", "_open_dir", "/tmp/a\nb/"));
    EXPECT_FALSE(ini.WriteString("Forms", "a=b", "1"));
    EXPECT_FALSE(ini.WriteString("Forms", "[x]", "1"));
    EXPECT_FALSE(ini.WriteString("Fo]rms", "x", "1"));
    EXPECT_FALSE(ini.WriteString("", "x", "1"));
    EXPECT_EQ(ReadFile(path), before);

    // A read-only settings file keeps its values; reading still works.
    test::MakeReadOnly(path);
    EXPECT_FALSE(ini.WriteInteger("Forms", "_FormMain_LEFT", 99));
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(ini.ReadInteger("Forms", "_FormMain_LEFT", 0), 10);
}

TEST(SettingsFileTest, UnreadableOrHugeFileIsNeverReplaced) {
    test::TempFolder dir;
    // A folder where the file should be.
    std::filesystem::create_directory(dir.Path() / "kolvik.ini");
    TSettingsFile folder(dir.Path() / "kolvik.ini");
    EXPECT_EQ(folder.ReadString("Keel", "Last", "-"), "-");
    EXPECT_FALSE(folder.WriteString("Keel", "Last", "x.mes"));

    const auto path = dir.Path() / "big.ini";
    WriteFile(path, "[Keel]\r\nLast=a.mes\r\n" + std::string(TSettingsFile::MaxFileSize, ';'));
    TSettingsFile big(path);
    EXPECT_EQ(big.ReadString("Keel", "Last", "-"), "-");
    EXPECT_FALSE(big.WriteString("Keel", "Last", "b.mes"));
    EXPECT_EQ(std::filesystem::file_size(path), TSettingsFile::MaxFileSize + 20);
}

// Sets the file's modification time `seconds` into the past.
void Age(const std::filesystem::path& path, int seconds) {
    timespec times[2] {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Lookups answer from the file as it is on disk: a file just written (whose
// changes the clock cannot tell apart) and an older one, parsed once, alike
// see every change made by another program, in place or by a new file.
TEST(SettingsFileTest, LookupsFollowEveryChangeOfTheFile) {
    test::TempFolder dir;
    const auto path = dir.Path() / "kolvik.ini";
    TSettingsFile ini(path);
    TSettingsFile other(path);
    for (const int age : {0, 100}) {
        SCOPED_TRACE(age);
        WriteFile(path, "[Keel]\r\nLast=a.mes\r\n");
        Age(path, age);
        EXPECT_EQ(ini.ReadString("Keel", "Last", "-"), "a.mes");
        WriteFile(path, "[Keel]\r\nLast=b.mes\r\n");  // in place, the same size
        Age(path, age + 1);
        EXPECT_EQ(ini.ReadString("Keel", "Last", "-"), "b.mes");
        ASSERT_TRUE(other.WriteString("Keel", "Last", "c.mes"));
        Age(path, age);
        EXPECT_EQ(ini.ReadString("Keel", "Last", "-"), "c.mes");
        std::filesystem::remove(path);
        EXPECT_EQ(ini.ReadString("Keel", "Last", "-"), "-");
    }
}

// A file of many sections: each name found, whatever its case, a repeated
// section merged and its repeated key's last value kept.
TEST(SettingsFileTest, ManySectionsAreFoundByName) {
    test::TempFolder dir;
    const auto path = dir.Path() / "kolvik.ini";
    std::string text;
    for (int i = 0; i < 20000; ++i) {
        text += "[S" + std::to_string(i) + "]\r\nKey=" + std::to_string(i) + "\r\n";
    }
    WriteFile(path, text + "[s7]\r\nkey=last\r\nOther=1\r\n");
    Age(path, 100);
    TSettingsFile ini(path);
    EXPECT_EQ(ini.ReadString("S0", "Key", "-"), "0");
    EXPECT_EQ(ini.ReadString("s19999", "KEY", "-"), "19999");
    EXPECT_EQ(ini.ReadString("S7", "Key", "-"), "last");
    EXPECT_EQ(ini.ReadInteger("S7", "other", 0), 1);
    EXPECT_EQ(ini.ReadString("S20000", "Key", "-"), "-");
    EXPECT_EQ(ini.ReadString("S1", "Missing", "-"), "-");
    ASSERT_TRUE(ini.WriteString("S19999", "Key", "x"));
    EXPECT_EQ(ini.ReadString("S19999", "Key", "-"), "x");
    const std::string written = ReadFile(path);  // in the order read, one section per name
    EXPECT_TRUE(written.starts_with("[S0]\r\nKey=0\r\n\r\n[S1]\r\n"));
    EXPECT_NE(written.find("\r\n[S7]\r\nKey=last\r\nOther=1\r\n\r\n[S8]\r\n"), std::string::npos);
    EXPECT_TRUE(written.ends_with("\r\n[S19999]\r\nKey=x\r\n\r\n"));
}

// The file is saved by the same atomic writer as the task files: the
// leftover of a save that was cut off is replaced by the next one.
TEST(SettingsFileTest, WritesGoThroughTheAtomicWriter) {
    test::TempFolder dir;
    const auto path = dir.Path() / "kolvik.ini";
    WriteFile(dir.Path() / ".kolvik.ini.kolvik-save", "[Keel]\r\nLa");
    TSettingsFile ini(path);
    ASSERT_TRUE(ini.WriteString("Keel", "Last", "a.mes"));
    EXPECT_EQ(ReadFile(path), "[Keel]\r\nLast=a.mes\r\n\r\n");
    EXPECT_EQ(dir.FileCount(), 1u);
}

TEST(SettingsFileTest, KeysOfWindowsAndPanels) {
    EXPECT_EQ(PlacementKey("", "FormError1", TPlacementValue::Left), "_FormError1_LEFT");
    EXPECT_EQ(PlacementKey("", "FormMain", TPlacementValue::Height), "_FormMain_HEIGHT");
    EXPECT_EQ(PanelKey("FormMain", TPanelValue::LeftVisible), "FormMain_PanelLeft_VISIBLE");
    EXPECT_EQ(PanelKey("FormMain", TPanelValue::RightVisible), "FormMain_PanelRight_VISIBLE");
    EXPECT_EQ(PanelKey("FormMain", TPanelValue::LeftWidth), "FormMain_PanelLeft_WIDTH");
}

}  // namespace
}  // namespace kolvik
