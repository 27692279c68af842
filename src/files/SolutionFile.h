#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/ErrorRecords.h"
#include "files/FileBlock.h"
#include "files/HelpRecords.h"
#include "files/StepRecord.h"
#include "files/TaskFile.h"
#include "files/TaskFileOpening.h"
#include "files/TaskRecord.h"

namespace kolvik {

// One task of a solution file: its clock, its record as the learner got it
// (a generated task with its generated values) and its steps.
struct TSolutionTask {
    double StartTime = 0;      // day number (StoredTimes.h) when solving began, 0 not set
    double SolvedTime = 0;     // day number when it was solved, 0 not set
    int32_t SecondsSpent = 0;  // whole seconds on the task's clock
    TTaskRecord Record;
    bool Solved = false;
    std::vector<TStepRecord> Steps;  // step 0 first

    // The index of the last step, -1 without steps.
    int32_t Top() const { return static_cast<int32_t>(Steps.size()) - 1; }

    friend bool operator==(const TSolutionTask&, const TSolutionTask&) = default;
};

// The whole work of a learner: the task file's block, the task file's name,
// the solver, the tasks and the error and help records in the order made.
struct TSolutionFile {
    TFileBlock Block;
    std::string YlsFileName;
    std::string SolverName;
    std::vector<TSolutionTask> Tasks;
    std::vector<std::unique_ptr<TUserError>> Errors;
    std::vector<std::unique_ptr<TUserHelp>> Helps;
};

// Appends the task block: start time, solved time, seconds, the twelve record
// lines, the top step index, "1" or "0" for solved, then every step record.
void SaveTaskToLah(const TSolutionTask& task, std::string& text);
// Consumes one task block from the front of the text. A missing CR LF or a
// value outside its accepted values (the record's as in a task file except
// the generator level, which must be -1 or not negative; solved 0..1; the
// times floating-point numbers with "," or "."; a negative top gives no step)
// raises EIncorrectLahFail with code 3.
void LoadTaskFromLah(std::string_view& text, TSolutionTask& task);

// The file's text: the block with an empty password line (the work never
// carries the task file's password), the two names, the task count and
// blocks, the error count and records, the help count and records.
std::string SolutionFileText(const TSolutionFile& file);
// The work from the text. A fault of the block raises EIncorrectYlsFail with
// code 1; any other fault (a missing line, a negative or non-numeric count, a
// task block, step or record that cannot be read) EIncorrectLahFail with
// code 3. Text after the last help record is ignored.
TSolutionFile ParseSolutionFile(std::string_view text);

// ReadStringFromLahFile and ParseSolutionFile: EInOutError when the file
// cannot be read.
TSolutionFile ReadSolutionFile(const std::filesystem::path& path);
// SolutionFileText written through WriteStringToLahFile: the old file is
// replaced only once the whole new one is written (EInOutError otherwise).
void WriteSolutionFile(const std::filesystem::path& path, const TSolutionFile& file);

// Opens a reopened task for solving, built by the check every opening uses
// (TryOpenTask): its record with the block's settings applied and its problem
// object built once from the stored expression and parameters; nothing is
// generated again and the record keeps its generated flag. A task whose
// expression does not parse or whose problem cannot be built raises
// EIncorrectLahFail with code 3.
TOpenedTask OpenSolutionTask(const TSolutionTask& task, const TFileBlock& block, const TTaskOpening& opening = {});
// OpenSolutionTask for every task of the work, in order.
std::vector<TOpenedTask> OpenSolutionTasks(const TSolutionFile& file, const TTaskOpening& opening = {});

// The tasks of the work checked as a task file's are (CheckTasks, with its
// progress and each refusal's reason): each built once from its stored
// expression and parameters with the block's settings applied; nothing is
// generated again, and each record keeps its generated flag.
std::vector<TTaskOutcome> CheckSolutionTasks(const TSolutionFile& file, TTaskCheckMode mode,
                                             const TTaskOpening& opening = {},
                                             const TOpeningProgress& progress = {});

}  // namespace kolvik
