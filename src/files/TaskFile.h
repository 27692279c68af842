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

namespace kolvik {

// A task file (".yls") as stored: the file-wide block and the task records in
// file order. The teacher program edits this; the student program opens its
// tasks with OpenTask.
struct TTaskFile {
    TFileBlock Block;
    std::vector<TTaskRecord> Tasks;

    friend bool operator==(const TTaskFile&, const TTaskFile&) = default;
};

// A task file that cannot be read or whose task cannot be opened, with the
// place of the fault: Task is the task's number (1-based; 0 for the
// file-wide block), Line the file's line that could not be read (1-based; 0
// when the task's lines were read and the task itself cannot be built).
class ETaskFileFault : public EIncorrectYlsFail {
public:
    ETaskFileFault(int32_t code, int32_t task, int32_t line) : EIncorrectYlsFail(code), Task(task), Line(line) {}
    int32_t Task;
    int32_t Line;
};

// The words that name a place in a file (not in the language files).
inline constexpr const char* PlaceTaskWord = "ülesanne";
inline constexpr const char* PlaceLineWord = "rida";

// A fault's message: the file's own message text followed by its place, as
// "Faili lugemisel tekkis viga: ülesanne 3, rida 27" (no task part for the
// block, no line part when Line is 0; the bare message without either).
std::string FaultTextWithPlace(const std::string& message, int32_t task, int32_t line);

// The file from its text (every line ended by CR LF): the block, then records
// until the text ends. Block faults raise ETaskFileFault with code 1,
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
    std::function<std::unique_ptr<TProblem>(int32_t problemType, std::unique_ptr<TAvaldis> expression,
                                            TTStrings parameters)>
        CreateProblem;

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

// Opens one task of the file: a generated task (Generated 1) gets a new
// expression and parameters from the generator at its level and its text
// filled (FillTaskTextPlaceholder); the problem object is built from the
// parsed expression and the parameters (BoxContentsOrWhole); when the block's
// PerTaskSettings is 0, the block's help flags and input mode replace the
// task's. Any failure (no generated text, an expression that does not parse,
// a problem that cannot be built) raises EIncorrectYlsFail with code 2.
TOpenedTask OpenTask(const TTaskRecord& stored, const TFileBlock& block, const TTaskOpening& opening = {});
// OpenTask for every task of the file, in file order; a task that cannot be
// opened raises ETaskFileFault with code 2 and its number.
std::vector<TOpenedTask> OpenTasks(const TTaskFile& file, const TTaskOpening& opening = {});

}  // namespace kolvik
