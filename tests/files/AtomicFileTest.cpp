// Saving over a file: read-only files are kept, and the hidden temporary
// file of a save that was cut off is found and replaced by the next save.
#include "files/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/FilesTestSupport.h"
#include "files/TaskFile.h"
#include "files/WholeFileText.h"

namespace kolvik {
namespace {

using namespace testing_files;
namespace fs = std::filesystem;

// The names in the folder, in order.
std::vector<std::string> Names(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Any user, the superuser included, keeps a file without write bits; the
// save fails as any failed save does and the old file stays as it was.
TEST(WriteFileAtomically, AReadOnlyFileIsNotReplaced)
{
    TempFolder folder;
    const std::string path = folder / "tasks.yls";
    WriteFile(path, "the teacher's tasks");
    ::chmod(path.c_str(), 0444);
    EXPECT_THROW(WriteFileAtomically(path, "new"), EInOutError);
    EXPECT_THROW(WriteTaskFile(path, TTaskFile()), EInOutError);
    fs::create_symlink(path, folder / "link.yls");
    EXPECT_THROW(WriteFileAtomically(folder / "link.yls", "new"), EInOutError);
    EXPECT_EQ(ReadFile(path), "the teacher's tasks");
    EXPECT_EQ(ModeOf(path), 0444u);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"link.yls", "tasks.yls"}));

    ::chmod(path.c_str(), 0644);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
}

// A save killed after its temporary file is written leaves that file; the
// next save of the same file finds it, replaces it and leaves nothing.
// Hidden files of other programs beside it stay.
TEST(WriteFileAtomically, TheNextSaveReplacesTheLeftoverOfAKilledSave)
{
    TempFolder folder;
    const std::string path = folder / "tasks.yls";
    WriteFile(path, "old");
    WriteFile(folder / ".tasks.yls.swp", "an editor's");
    WriteFile(folder / ".tasks.yls.tmp", "another program's");
    const int killed = RunInChild([&] {
        WriteFileAtomically(path, "half", [](const std::string&) { ::raise(SIGKILL); });
        return 0;
    });
    EXPECT_EQ(killed, -1);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(Names(folder).size(), 4u);  // the leftover
    EXPECT_EQ(ReadFile(folder / ".tasks.yls.kolvik-save"), "half");

    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{".tasks.yls.swp", ".tasks.yls.tmp", "tasks.yls"}));
    EXPECT_EQ(ReadFile(folder / ".tasks.yls.tmp"), "another program's");

    // Something other than a file under the temporary name is not ours: the
    // save fails and leaves it.
    fs::create_directory(folder / ".tasks.yls.kolvik-save");
    EXPECT_THROW(WriteFileAtomically(path, "newer"), EInOutError);
    EXPECT_TRUE(fs::is_directory(folder / ".tasks.yls.kolvik-save"));
    EXPECT_EQ(ReadFile(path), "new");
}

// A save that is still running holds its temporary file: a second save of
// the same file waits for it and then saves; neither disturbs the other.
TEST(WriteFileAtomically, ASaveWaitsForARunningSaveOfTheSameFile)
{
    TempFolder folder;
    const std::string path = folder / "tasks.yls";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(10);
        try {
            WriteFileAtomically(path, "first", [&](const std::string&) {
                (void)::write(ready[1], "x", 1);
                ::usleep(300'000);
            });
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);  // the child is inside its save
    WriteFileAtomically(path, "second");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFile(path), "second");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"tasks.yls"}));
    ::close(ready[0]);
    ::close(ready[1]);
}

// A write that fails half-way (here the file-size limit) removes the
// temporary file.
TEST(WriteFileAtomically, AFailedWriteRemovesTheTemporaryFile)
{
    TempFolder folder;
    const std::string path = folder / "tasks.yls";
    WriteFile(path, "old");
    const int code = RunInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            WriteFileAtomically(path, std::string(100'000, 'x'));
        } catch (const EInOutError&) {
            return 0;
        }
        return 3;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"tasks.yls"}));
}

}  // namespace
}  // namespace kolvik
