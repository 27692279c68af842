#pragma once

// Shared by the window tests of the workspace: a temporary program folder
// with a home folder beside it, language files, and screenshots.
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <unistd.h>

#include "files/AppPaths.h"
#include "texts/keeled.h"

namespace kolvik::test {

// <tmp>/kolvik_ws_<pid>_<name>/bin for the program, .../home for the user.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& name) {
        root_ = std::filesystem::temp_directory_path() / ("kolvik_ws_" + std::to_string(::getpid()) + "_" + name);
        Remove();
        std::filesystem::create_directories(Bin());
        std::filesystem::create_directories(Home());
    }
    ~ProgramFolder() { Remove(); }

    std::filesystem::path Bin() const { return root_ / "bin"; }
    std::filesystem::path Home() const { return root_ / "home"; }
    TUserFolders User() const { return TUserFolders{Home().string(), "", ""}; }
    // The paths the programs would choose for this folder as it is now.
    TAppPaths Paths() const { return ResolveAppPaths(Bin(), IsWritableFolder(Bin()), User()); }

private:
    void Remove() {
        std::error_code ignored;
        for (auto it = std::filesystem::recursive_directory_iterator(root_, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    std::filesystem::path root_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A UTF-8 language file named `language` whose MSG section holds the
// built-in texts with `replaced` entries changed.
inline void WriteLanguageFile(const std::filesystem::path& path, const std::string& language,
                              const std::map<int, std::string>& replaced) {
    std::vector<std::string> saved = MSG;
    SetDefaultTexts();
    std::string text = "186\r\n" + language + "\r\n\r\n65001\r\n[MSG]\r\n";
    for (int i = 0; i < static_cast<int>(MSG.size()); ++i) {
        std::string entry = replaced.count(i) != 0 ? replaced.at(i) : MSG[static_cast<std::size_t>(i)];
        std::string line;
        for (std::size_t k = 0; k < entry.size(); ++k) {
            if (entry[k] == '\r' && k + 1 < entry.size() && entry[k + 1] == '\n') {
                line += "\\n";
                ++k;
            } else {
                line += entry[k];
            }
        }
        text += line + "\r\n";
    }
    MSG = saved;
    std::ofstream(path, std::ios::binary) << text;
}

// Saves a picture of the widget for looking at.
inline void Screenshot(QWidget& widget, const char* name) {
    QDir().mkpath(KOLVIK_TEST_OUTPUT);
    widget.grab().save(QString(KOLVIK_TEST_OUTPUT) + "/" + name + ".png");
}

}  // namespace kolvik::test
