#include "files/ErrorsLog.h"

#include <fstream>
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

std::string ErrorsLogEntry(const std::string& text, const TDateTime& when) {
    return FormatDateTime(when) + "\r\n" + text + "\r\n\r\n";
}

void WriteErrorsLog(const std::string& text) {
    try {
        const fs::path& path = LogPath();
        if (path.empty()) {
            return;
        }
        std::error_code error;
        if (path.has_parent_path()) {
            fs::create_directories(path.parent_path(), error);
        }
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << ErrorsLogEntry(text, NowLocal());
    } catch (...) {
        // A log that cannot be written loses the entry silently.
    }
}

}  // namespace kolvik
