#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/TaskFile.h"
#include "model/CommonTypes.h"

namespace kolvik {

// A plain task list (".txt"): four lines per task (task text, problem type,
// parameters separated by "||", initial expression); one to three lines left
// over after the last whole task are ignored, but a list without a whole task
// is refused. Blanks around the problem type and around each parameter are
// not part of them. A refused task is named in the fault: EIncorrectYlsFail
// with code 2, the task's number and its first line; a type or parameter line
// that cannot be read also with its line in the list and what is wrong with
// it. The program never writes this kind of file.

// The parts of a "||"-separated parameter line: a||b gives a and b, a|| gives
// a, ||a gives "" and a, an empty text gives none.
TTStrings CutToParameters(std::string_view text);

// The tasks of the list's text (every line ended by CR LF) as task records:
// the task text, the problem type (a decimal integer 0..60, else
// EIncorrectYlsFail with code 2) and the initial expression as written, and
// the parameters "?"-boxed as a task file stores them, so that a solution
// saved from the list reads back with the same text and parameters. A
// parameter holding "?" cannot be boxed and is refused the same way. The
// other fields keep the values of a new task.
std::vector<TTaskRecord> ParsePlainTaskList(std::string_view text);

// The tasks of the list with their problem objects, each built by TryOpenTask
// from its record (ParsePlainTaskList), every task keeping its own settings.
// Any failure raises EIncorrectYlsFail with code 2.
std::vector<TOpenedTask> OpenPlainTaskList(std::string_view text, const TTaskOpening& opening = {});

// Opens the list in the file at `path` as OpenPlainTaskList would open its
// whole text (ReadStringFromYlsFile), but one task at a time: the memory it
// takes grows with the tasks it opens, and a bad task is refused before the
// rest of the file is decoded. EInOutError when the file cannot be read
// (TTextFileLines). The file is read as UTF-8 after a byte-order mark, and
// also without one when its bytes are well-formed UTF-8 holding a multi-byte
// sequence (TUtf8Detector, one look over the bytes first); else in the
// current language's code page unless one is given.
std::vector<TOpenedTask> OpenPlainTaskListFile(const std::filesystem::path& path, const TTaskOpening& opening = {});
std::vector<TOpenedTask> OpenPlainTaskListFile(const std::filesystem::path& path, std::uint16_t codePage,
                                               const TTaskOpening& opening = {});

// The list in the file at `path`, read as OpenPlainTaskListFile reads it,
// as a task file of its records (ParsePlainTaskList) for CheckTasks: its
// line faults as there, nothing built; the block lets every task keep its
// own settings (PerTaskSettings 1).
TTaskFile ReadPlainTaskList(const std::filesystem::path& path);
TTaskFile ReadPlainTaskList(const std::filesystem::path& path, std::uint16_t codePage);

}  // namespace kolvik
