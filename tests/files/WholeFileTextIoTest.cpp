/*
 * Checks reading and saving of whole text files down to the bytes on disk. Reading decodes the
 * text and ends each line with CR LF; saving writes a temporary file beside the target and then
 * renames it, so a failure before the rename leaves the old content. A callback between these two
 * steps lets a test break off the save, and the entry count shows whether a temporary file was
 * left.
 */
#include "files/WholeFileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/AtomicFile.h"
#include "files/FilesTestSupport.h"

namespace kolvik {
namespace {

using testing_files::ReadFile;
using testing_files::WriteFile;
using testing_files::TempFolder;

TEST(NormalizeLineEnds, EveryKindOfLineEndBecomesCrLfAndTheLastLineIsKept)
{
    struct Case {
        std::string in, out;
    };
    // In "a\r\n\nb\r\r\nc" the ends are CR LF, LF, CR and CR LF: a CR before another CR ends a
    // line alone, and two of the five lines are empty.
    for (const Case& c : std::vector<Case>{
             {"", ""},
             {"a\r\nb\r\n", "a\r\nb\r\n"},
             {"a\nb\nc\n", "a\r\nb\r\nc\r\n"},
             {"a\nb\nc", "a\r\nb\r\nc\r\n"},  // an unterminated last line is kept
             {"a\rb\r", "a\r\nb\r\n"},
             {"one line", "one line\r\n"},  // a one-line file is not empty
             {"a\r\n\nb\r\r\nc", "a\r\n\r\nb\r\n\r\nc\r\n"},
             {"\n", "\r\n"},
         }) {
        EXPECT_EQ(NormalizeLineEnds(c.in), c.out) << c.in;
    }
}

TEST(HowManyEOLSymbols, CountsCrLfPairsOnly)
{
    EXPECT_EQ(HowManyEOLSymbols(""), 0);
    EXPECT_EQ(HowManyEOLSymbols("a\r\nb\rc\nd\r\n\r\n"), 3);
}

TEST(ReadStringFromYlsFile, UnreadableFilesRaiseTheInputOutputError)
{
    TempFolder folder;
    EXPECT_THROW((void)ReadStringFromYlsFile(folder / "missing.yls", 1257), EInOutError);
    EXPECT_THROW((void)ReadStringFromYlsFile(folder.Path().string(), 1257), EInOutError);  // a folder
    // Decoding and line ends are handled in one read: F5 becomes õ, and the unterminated line
    // gains its CR LF.
    WriteFile(folder / "a.yls", "x\n\xF5");
    EXPECT_EQ(ReadStringFromYlsFile(folder / "a.yls", 1257), "x\r\nõ\r\n");
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    const std::string path = folder / "tasks.yls";
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
    // Longer than the text that replaces it, so a leftover tail would show.
    WriteFile(path, "old content that is longer");
    ::chmod(path.c_str(), 0640);
    WriteFileAtomically(path, "second");
    EXPECT_EQ(ReadFile(path), "second");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);  // the replaced file keeps its permissions
    EXPECT_EQ(folder.FileCount(), 1u);
}

// The save is cut off after the new text is on the disk but before it
// replaces the file: the teacher's file stays as it was.
TEST(WriteFileAtomically, AnInterruptedSaveKeepsTheOldFile)
{
    TempFolder folder;
    const std::string path = folder / "tasks.yls";
    WriteFile(path, "the teacher's tasks");
    std::string seenTemporary;
    EXPECT_THROW(WriteFileAtomically(path, "half",
                                     [&](const std::string& temporary) {
                                         seenTemporary = temporary;
                                         EXPECT_EQ(ReadFile(temporary), "half");  // fully written before the rename
                                         throw std::runtime_error("power cut");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(ReadFile(path), "the teacher's tasks");
    EXPECT_FALSE(std::filesystem::exists(seenTemporary));
    EXPECT_EQ(std::filesystem::path(seenTemporary).parent_path(), folder.Path());  // same folder, same disk
    EXPECT_EQ(folder.FileCount(), 1u);
}

TEST(WriteFileAtomically, AFailedWriteRaisesAndKeepsTheOldFile)
{
    TempFolder folder;
    const std::string path = folder / "tasks.yls";
    WriteFile(path, "old");
    // Mode 0500 forbids new entries, so the temporary file cannot be made. The right is given back
    // because a later step creates a folder here.
    if (::geteuid() != 0) {  // the superuser writes into a read-only folder anyway
        ::chmod(folder.Path().c_str(), 0500);
        EXPECT_THROW(WriteFileAtomically(path, "new"), EInOutError);
        ::chmod(folder.Path().c_str(), 0700);
        EXPECT_EQ(ReadFile(path), "old");
    }
    EXPECT_THROW(WriteFileAtomically(folder / "no-such-folder/tasks.yls", "new"), EInOutError);
    std::filesystem::create_directory(folder / "target-is-a-folder");
    // A file cannot be renamed over a folder. The two entries counted next are tasks.yls and this
    // folder, so the temporary file was removed.
    EXPECT_THROW(WriteFileAtomically(folder / "target-is-a-folder", "new"), EInOutError);
    EXPECT_EQ(folder.FileCount(), 2u);
}

TEST(WriteFileAtomically, ASymbolicLinkStaysALink)
{
    TempFolder folder;
    WriteFile(folder / "real.yls", "old");
    std::filesystem::create_symlink(folder / "real.yls", folder / "link.yls");
    // A rename onto the link's own name would replace the link, so the save has to follow it to
    // real.yls.
    WriteFileAtomically(folder / "link.yls", "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.yls"));
    EXPECT_EQ(ReadFile(folder / "real.yls"), "new");
}

TEST(WriteStringToYlsFile, WritesTheCodePageAndFallsBackToUtf8)
{
    TempFolder folder;
    const std::string path = folder / "a.yls";
    WriteStringToYlsFile(path, "õ\r\n", 1257);
    EXPECT_EQ(ReadFile(path), "\xF5\r\n");
    // З is not in code page 1257, so õ is stored as UTF-8 too, and the mark makes the reader
    // disregard the 1257 it is given.
    WriteStringToYlsFile(path, "õ З\r\n", 1257);
    EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBFõ З\r\n");
    EXPECT_EQ(ReadStringFromYlsFile(path, 1257), "õ З\r\n");
}

}  // namespace
}  // namespace kolvik
