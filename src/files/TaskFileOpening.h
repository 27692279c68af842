#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/TaskFile.h"

namespace kolvik {

// The code of EIncorrectYlsFail for a task of the file that cannot be read.
inline constexpr int32_t TaskFault = 2;

// The opening of a task file, the same for both programs: the file read,
// then each task checked once (built as the student program solves it),
// with the progress told as it goes and each task's outcome with its reason
// given back. The student program refuses the file at the first task that
// fails; the teacher program lists every task that fails.

// One task of a file as its check found it: opened with its problem built,
// or refused with the check's own text.
struct TTaskOutcome {
    TOpenedTask Task;    // its record as opened; no problem when refused
    std::string Reason;  // why it is refused; empty when it is opened

    bool Opened() const { return Task.Problem != nullptr; }
};

// Opens one task as OpenTask does, telling why it cannot instead of
// throwing: a generated task gets its expression (MSG[249] when its generator
// gives no task), then the task is checked by CheckTask (problems/TaskCheck.h),
// the check every opening and the teacher's task page use, with the opening's
// builder, and the block's settings are applied; a refused task has the
// check's reason.
TTaskOutcome TryOpenTask(const TTaskRecord& stored, const TFileBlock& block, const TTaskOpening& opening = {});

// Whether the check goes on past a refused task.
enum class TTaskCheckMode { StopAtFirstRefusal, CheckEveryTask };

// How far an opening has come: `done` of `total`, the bar's share
// (TBarReport, the bar's one rule) of the checks' work, counted in
// work-bound units: what the tasks checked so far spent against an estimate
// of what the tasks still to come will spend (by their type and length: at
// the units per character their type's checked tasks spent, scaled up for a
// task longer than those; a task of a type not checked yet by what its
// length predicts; never past their bounds). Called on the thread that
// checks, between tasks and while a task is checked (as its work bound is
// spent). `total` is the same in every call and `done` never goes back. It
// may not throw.
using TOpeningProgress = std::function<void(uint64_t done, uint64_t total)>;

// Checks the tasks of the file in file order, each once (TryOpenTask); with
// StopAtFirstRefusal the outcomes end with the first refused task. The
// progress ends with done == total.
std::vector<TTaskOutcome> CheckTasks(const TTaskFile& file, TTaskCheckMode mode, const TTaskOpening& opening = {},
                                     const TOpeningProgress& progress = {});

// The index of the first refused task of the outcomes; -1 when every one
// opened.
int FirstRefused(const std::vector<TTaskOutcome>& outcomes);

// A task file opened: as read and its tasks' outcomes.
struct TOpenedTaskFile {
    TTaskFile File;
    std::vector<TTaskOutcome> Outcomes;

    // The index of the first refused task; -1 when every task checked opened.
    int FirstRefused() const { return kolvik::FirstRefused(Outcomes); }
};

// ReadTaskFile (its faults pass on), then CheckTasks.
TOpenedTaskFile OpenTaskFile(const std::filesystem::path& path, TTaskCheckMode mode, const TTaskOpening& opening = {},
                             const TOpeningProgress& progress = {});

}  // namespace kolvik
