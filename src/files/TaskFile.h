#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileBlock.h"
#include "files/TaskRecord.h"
#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "model/FileExceptions.h"
#include "problems/Problem.h"
#include "problems/TaskCheck.h"

namespace kolvik {

// A task file (".yls") as stored: the file-wide block and the task records in
// file order. The teacher program edits this; the student program opens its
// tasks with OpenTask.
struct TTaskFile {
    TFileBlock Block;
    std::vector<TTaskRecord> Tasks;

    friend bool operator==(const TTaskFile&, const TTaskFile&) = default;
};

// The file from its text (every line ended by CR LF): the block, then records
// until the text ends. Block faults raise EIncorrectYlsFail with code 1,
// record faults with code 2 (a text ending with an empty line starts a record
// that cannot be read); either names the line that could not be read (for a
// record cut short, the first missing line) and the task.
TTaskFile ParseTaskFile(std::string_view text);
// The block followed by every record; EInternalError for a text field with a
// line break.
std::string TaskFileText(const TTaskFile& file);

// Reads and parses the file at `path` (ReadStringFromYlsFile): EInOutError
// when it cannot be read, else as ParseTaskFile.
TTaskFile ReadTaskFile(const std::filesystem::path& path);
// Writes the file through WriteStringToYlsFile: in the current language's
// code page (UTF-8 with a byte-order mark when a text needs it), replacing
// the old file only when the whole new one is written.
void WriteTaskFile(const std::filesystem::path& path, const TTaskFile& file);

// What opening a task needs from outside; an empty member uses the program's
// own: GenerateTask and CreateProblemByType.
struct TTaskOpening {
    std::function<std::string(int32_t problemType, int32_t levelIndex)> Generate;
    // Given to the task check (CheckTask) as its builder.
    TProblemBuilder CreateProblem;

    // Generate, or GenerateTask without one.
    std::string GenerateText(int32_t problemType, int32_t levelIndex) const;
    // CreateProblem, or CreateProblemByType without one.
    std::unique_ptr<TProblem> BuildProblem(int32_t problemType, std::unique_ptr<TAvaldis> expression,
                                           TTStrings parameters) const;
};

// A task ready to be solved: its record as the learner sees it (a generated
// task with its generated expression, parameters and text; the file-wide
// settings applied) and its problem object.
struct TOpenedTask {
    TTaskRecord Record;
    std::unique_ptr<TProblem> Problem;
};

// Fills the first "..." of a generated task's text: for the value problems
// (types 36, 49, 50) with every parameter (box marks removed), then, while a
// "..." is left, with the first parameter; each in one-line display form
// (BracesToSpaces). Nothing happens when the parameter text is empty.
void FillTaskTextPlaceholder(TTaskRecord& record);

// When the block's PerTaskSettings is 0, its help flags and input mode
// replace the task's.
void ApplyFileSettings(TTaskRecord& record, const TFileBlock& block);

// A generated task (Generated 1) gets a new expression and parameters from
// the generator at its level and its text filled (FillTaskTextPlaceholder);
// EIncorrectYlsFail with code 2 when its level cannot be read or the
// generator gives no task.
void GenerateTaskRecord(TTaskRecord& record, const TTaskOpening& opening);

// Opens one task of the file: a generated task gets its expression
// (GenerateTaskRecord); the problem object is built from the parsed
// expression and the parameters (BoxContentsOrWhole); when the block's
// PerTaskSettings is 0, the block's help flags and input mode replace the
// task's. Any failure (no generated text, an expression that does not parse,
// a problem that cannot be built) raises EIncorrectYlsFail with code 2;
// TryOpenTask (TaskFileOpening.h) tells why instead.
TOpenedTask OpenTask(const TTaskRecord& stored, const TFileBlock& block, const TTaskOpening& opening = {});
// OpenTask for every task of the file, in file order; a task that cannot be
// opened raises EIncorrectYlsFail with code 2 and its number.
std::vector<TOpenedTask> OpenTasks(const TTaskFile& file, const TTaskOpening& opening = {});

}  // namespace kolvik
