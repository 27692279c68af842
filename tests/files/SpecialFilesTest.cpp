// A pipe or a device named like one of the programs' files is refused at
// once: nothing waits for a writer that never comes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "files/ActionLog.h"
#include "files/FilesTestSupport.h"
#include "files/PlainTaskList.h"
#include "files/SettingsFile.h"
#include "files/SolutionFile.h"
#include "files/TaskFile.h"
#include "files/WholeFileText.h"

namespace kolvik {
namespace {

using namespace testing_files;

// 0 when the reader refuses the file as not a regular file.
int RefusedAsSpecial(const std::function<void()>& read)
{
    try {
        read();
    } catch (const EInOutError& e) {
        return std::string(e.what()).find("not a regular file") != std::string::npos ? 0 : 3;
    }
    return 4;
}

TEST(SpecialFiles, EveryReaderRefusesAPipeOrADeviceWithoutWaiting)
{
    TempFolder folder;
    struct Reader {
        const char* name;
        std::function<void(const std::string&)> read;
    };
    const std::vector<Reader> readers = {
        {"tasks.yls", [](const std::string& path) { (void)ReadTaskFile(path); }},
        {"work.lah", [](const std::string& path) { (void)ReadSolutionFile(path); }},
        {"list.txt", [](const std::string& path) { (void)OpenPlainTaskListFile(path); }},
    };
    for (const Reader& reader : readers) {
        const std::string pipe = folder / reader.name;
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        const std::string device = folder / (std::string("device-") + reader.name);
        std::filesystem::create_symlink("/dev/zero", device);
        for (const std::string& path : {pipe, device}) {
            EXPECT_EQ(RunInChild([&] { return RefusedAsSpecial([&] { reader.read(path); }); }, 5), 0) << path;
        }
    }

    // The settings file and the log give up quietly.
    const std::string ini = folder / "kolvik.ini";
    const std::string log = folder / "errors.log";
    ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    EXPECT_EQ(RunInChild(
                  [&] {
                      TSettingsFile settings(ini);
                      if (settings.ReadString("Keel", "Last", "-") != "-" || settings.WriteString("Keel", "Last", "a"))
                          return 3;
                      AppendErrorsLog(log, "Open File: x");
                      return 0;
                  },
                  5),
              0);
    EXPECT_TRUE(std::filesystem::is_fifo(ini));
    EXPECT_TRUE(std::filesystem::is_fifo(log));
}

}  // namespace
}  // namespace kolvik
