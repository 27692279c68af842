#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kolvik {

// The environment values that decide where a user's own files go.
struct TUserFolders {
    std::string Home;           // HOME
    std::string XdgConfigHome;  // XDG_CONFIG_HOME
    std::string XdgDataHome;    // XDG_DATA_HOME

    // The values of the running process.
    static TUserFolders FromEnvironment();
};

// Where a program keeps its settings and its log, and where it looks for
// language files.
struct TAppPaths {
    std::filesystem::path ProgramDir;
    // "kolvik.ini" and "errors.log": beside the program when its folder is
    // writable, else in the user's configuration and data folders
    // (XDG_CONFIG_HOME/kolvik, default ~/.config/kolvik, and XDG_DATA_HOME/kolvik,
    // default ~/.local/share/kolvik).
    std::filesystem::path SettingsFile;
    std::filesystem::path ErrorsLog;
    bool BesideProgram = true;
    // Folders searched for "*.mes" language files, in order: the program's
    // folder, then the installed data folder (ProgramDir/../share/kolvik).
    std::vector<std::filesystem::path> LanguageDirs;

    // The program's folder as text with a trailing separator: the default of
    // the file-dialog folder keys.
    std::string ProgramDirText() const;
};

// The paths for a program in `programDir`, told whether that folder is
// writable. Relative or empty XDG values are ignored, as the XDG rules say;
// without a home folder either, the files stay beside the program (and
// writing them fails quietly).
TAppPaths ResolveAppPaths(const std::filesystem::path& programDir, bool programDirWritable,
                          const TUserFolders& user);

// Whether the program may write into `folder`: the process has write access
// and the folder carries a write permission bit (a folder with every write bit
// off counts as read-only for the superuser too).
bool IsWritableFolder(const std::filesystem::path& folder);

// ResolveAppPaths with the folder's writability and the process environment.
TAppPaths DetectAppPaths(const std::filesystem::path& programDir);

// A language file found by FindLanguageFiles.
struct TLanguageFile {
    std::string FileName;             // the name the settings file stores
    std::filesystem::path FullPath;
};

// The regular files named "*.mes" (any case) in `dirs`, each folder's files sorted by
// name; a name found in an earlier folder hides the same name in a later one.
std::vector<TLanguageFile> FindLanguageFiles(const std::vector<std::filesystem::path>& dirs);

// The full path of the language file `fileName` in the first of `dirs` that
// holds it; "-" stays "-". A name that no folder holds, or that is not a plain
// file name (a settings file may say anything), gives an empty path, which
// fails to load and so leaves the built-in texts.
std::string LanguageFilePath(const std::vector<std::filesystem::path>& dirs,
                             const std::string& fileName);

}  // namespace kolvik
