#pragma once

#include <filesystem>
#include <string>

namespace kolvik {

// The action and error log "errors.log" of the student program. The main
// window sets where it lives when it is created (see TAppPaths); until then,
// and with an empty path, nothing is written.
void SetErrorsLogPath(std::filesystem::path path);
const std::filesystem::path& ErrorsLogPath();

// Appends one entry (AppendErrorsLog) stamped with the current local time,
// creating the file (and its folder) when needed. Any failure is ignored:
// the learner never sees a log failure and the caller goes on. The text is
// written as it is (UTF-8).
void WriteErrorsLog(const std::string& text);

}  // namespace kolvik
