#pragma once

#include <filesystem>
#include <string>

#include "files/DateTimeText.h"

namespace kolvik {

// The action and error log "errors.log" of the student program. The main
// window sets where it lives when it is created (see TAppPaths); until then,
// and with an empty path, nothing is written.
void SetErrorsLogPath(std::filesystem::path path);
const std::filesystem::path& ErrorsLogPath();

// One log entry: the time stamp line, the text and an empty line, each ended
// by CR LF ("05.03.2004 14:07:09\r\n" + text + "\r\n\r\n").
std::string ErrorsLogEntry(const std::string& text, const TDateTime& when);

// Appends one entry stamped with the current local time, creating the file
// (and its folder) when needed. Any failure is ignored: the learner never
// sees a log failure and the caller goes on. The text is written as it is
// (UTF-8).
void WriteErrorsLog(const std::string& text);

}  // namespace kolvik
