/*
 * Keeps one log path for the whole program and appends entries to that file through
 * AppendErrorsLog.
 */
#include "files/ErrorsLog.h"

#include "files/ActionLog.h"

#include <system_error>

namespace kolvik {

namespace fs = std::filesystem;

namespace {

fs::path& LogPath() {
    static fs::path path;
    return path;
}

}  // namespace

void SetErrorsLogPath(fs::path path) { LogPath() = std::move(path); }

const fs::path& ErrorsLogPath() { return LogPath(); }

void WriteErrorsLog(const std::string& text) {
    const fs::path& path = LogPath();
    if (path.empty()) {
        return;
    }
    std::error_code error;
    // A bare file name has no parent folder to create. The error code overload keeps a file system
    // failure from throwing.
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
    }
    AppendErrorsLog(path, text);
}

}  // namespace kolvik
