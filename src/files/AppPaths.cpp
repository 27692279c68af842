/*
 * Decides where the program's settings and log files live and finds its language files.
 * DetectAppPaths gathers the facts, namely whether the folder is writable and what the environment
 * says, and passes them to ResolveAppPaths, which works on its arguments alone and touches no
 * file. The LanguageDirs it fills are meant as the `dirs` of the two language functions, where the
 * order of the folders decides which file wins. Nothing here creates a folder or a file.
 */
#include "files/AppPaths.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kolvik {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsName = "kolvik.ini";
constexpr const char* kLogName = "errors.log";
constexpr const char* kAppFolder = "kolvik";

// An unset variable and an empty one both come back as an empty string, so callers need not tell
// them apart.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// An XDG base folder: the variable when it holds an absolute path, else
// `fallback` under the home folder; empty without either.
fs::path BaseFolder(const std::string& value, const std::string& home, const char* fallback) {
    // With value "cfg", home "/home/u" and fallback ".config", the relative value is passed over
    // and the result is "/home/u/.config".
    if (!value.empty() && fs::path(value).is_absolute()) {
        return fs::path(value);
    }
    if (!home.empty() && fs::path(home).is_absolute()) {
        return fs::path(home) / fallback;
    }
    return {};
}

// Keeps a name inside the folder it is joined to: a slash or ".." could lead out of it, and a NUL
// would cut the path short when it is passed on as a C string.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

TUserFolders TUserFolders::FromEnvironment() {
    return TUserFolders{Env("HOME"), Env("XDG_CONFIG_HOME"), Env("XDG_DATA_HOME")};
}

std::string TAppPaths::ProgramDirText() const {
    std::string text = ProgramDir.string();
    // A separator is added only when missing, so "/" stays "/" and "/opt/app" becomes "/opt/app/".
    // An empty folder also gives "/".
    if (text.empty() || text.back() != '/') {
        text += '/';
    }
    return text;
}

TAppPaths ResolveAppPaths(const fs::path& programDir, bool programDirWritable,
                          const TUserFolders& user) {
    TAppPaths paths;
    // The paths beside the program are set first and stay in force unless both user folders turn
    // out to be usable.
    paths.ProgramDir = programDir;
    paths.SettingsFile = programDir / kSettingsName;
    paths.ErrorsLog = programDir / kLogName;
    paths.BesideProgram = true;
    if (!programDirWritable) {
        const fs::path config = BaseFolder(user.XdgConfigHome, user.Home, ".config");
        const fs::path data = BaseFolder(user.XdgDataHome, user.Home, ".local/share");
        // Settings and log move together or not at all. With XDG_CONFIG_HOME set but neither
        // XDG_DATA_HOME nor HOME, the data folder is empty and both files stay beside the program,
        // so BesideProgram holds for the two alike.
        if (!config.empty() && !data.empty()) {
            paths.SettingsFile = config / kAppFolder / kSettingsName;
            paths.ErrorsLog = data / kAppFolder / kLogName;
            paths.BesideProgram = false;
        }
    }
    // The path is tidied as text only, without asking the file system: "/opt/app/bin" gives
    // "/opt/app/share/kolvik".
    paths.LanguageDirs = {programDir, (programDir / ".." / "share" / kAppFolder).lexically_normal()};
    return paths;
}

bool IsWritableFolder(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    // access alone would say yes to the superuser even for a folder with mode 0555, so the bits
    // are looked at first.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return false;
    }
    return ::access(folder.c_str(), W_OK) == 0;
}

TAppPaths DetectAppPaths(const fs::path& programDir) {
    return ResolveAppPaths(programDir, IsWritableFolder(programDir), TUserFolders::FromEnvironment());
}

std::vector<TLanguageFile> FindLanguageFiles(const std::vector<fs::path>& dirs) {
    std::vector<TLanguageFile> found;
    for (const fs::path& dir : dirs) {
        std::vector<TLanguageFile> here;
        std::error_code error;
        fs::directory_iterator it(dir, error);
        // A folder that is missing or cannot be read sets `error` and adds nothing, and the search
        // goes on with the next one. An error from is_regular_file below skips just that entry,
        // because increment sets `error` anew.
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            const fs::path& path = it->path();
            std::string extension = path.extension().string();
            // Only a copy of the extension is lowered, so "Eesti.MES" is found and keeps its
            // spelling in FileName.
            for (char& c : extension) {
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            }
            if (extension != ".mes" || !it->is_regular_file(error)) {
                continue;
            }
            here.push_back(TLanguageFile{path.filename().string(), path});
        }
        // Directory order is arbitrary, so the names are sorted, by bytes: capitals come before
        // small letters. Sorting per folder keeps the files of earlier folders ahead.
        std::sort(here.begin(), here.end(),
                  [](const TLanguageFile& a, const TLanguageFile& b) { return a.FileName < b.FileName; });
        for (TLanguageFile& file : here) {
            // Names are compared exactly, so "a.mes" in two folders is listed once, but "A.mes"
            // and "a.mes" count as two files.
            const bool known = std::any_of(found.begin(), found.end(), [&](const TLanguageFile& f) {
                return f.FileName == file.FileName;
            });
            if (!known) {
                found.push_back(std::move(file));
            }
        }
    }
    return found;
}

std::string LanguageFilePath(const std::vector<fs::path>& dirs, const std::string& fileName) {
    if (fileName == "-") {
        return fileName;
    }
    if (!IsPlainFileName(fileName)) {
        return {};
    }
    // The folders are tried in the given order, as in FindLanguageFiles, so with the same `dirs` a
    // listed name leads back to the file that was listed. The error code keeps an unreadable
    // folder from raising an exception.
    for (const fs::path& dir : dirs) {
        std::error_code error;
        const fs::path path = dir / fileName;
        if (fs::is_regular_file(path, error)) {
            return path.string();
        }
    }
    return {};
}

}  // namespace kolvik
