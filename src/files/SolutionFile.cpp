/*
 * Turns a learner's work into the text of a solution file and back, and reopens its tasks. Parsing
 * hands one string_view from reader to reader, each consuming its part from the front, so the
 * order of the calls is the file format and must match the order in which SolutionFileText and
 * SaveTaskToLah append. Opening and checking work on copies of the records with Generated set to 0
 * and then put the stored flag back in the result.
 */
#include "files/SolutionFile.h"

#include <limits>

#include "files/FileLines.h"
#include "files/SolutionLines.h"
#include "files/StoredTimes.h"
#include "files/WholeFileText.h"

namespace kolvik {

namespace {

// A count line: an integer of at least 0.
int32_t ReadCount(std::string_view& text)
{
    return ReadingSolutionFile([&text] {
        TLahLineReader in(text);
        return in.Int(0, std::numeric_limits<int32_t>::max());
    });
}

}  // namespace

void SaveTaskToLah(const TSolutionTask& task, std::string& text)
{
    AppendLine(text, DayNumberText(task.StartTime));
    AppendLine(text, DayNumberText(task.SolvedTime));
    AppendLine(text, task.SecondsSpent);
    SaveTaskToYls(task.Record, text);
    // The index of the last step is stored, not the count: three steps write 2, no steps write -1.
    AppendLine(text, task.Top());
    AppendLine(text, task.Solved ? "1" : "0");
    for (const TStepRecord& step : task.Steps)
        SaveStepRecord(step, text);
}

void LoadTaskFromLah(std::string_view& text, TSolutionTask& task)
{
    ReadingSolutionFile([&text, &task] {
        // The reader keeps a reference to text, so ReadTaskRecord, called on text itself below,
        // starts at the line after the seconds, and the reader goes on after the record.
        TLahLineReader in(text);
        task.StartTime = in.DayNumber();
        task.SolvedTime = in.DayNumber();
        task.SecondsSpent = in.Int();
        ReadTaskRecord(text, task.Record, TTaskRecordSource::SolutionFile);
        // A top of 2 reads steps 0, 1 and 2; a negative one reads none. The loop counts in 64 bits
        // because a 32-bit index would overflow when top is the largest int32_t.
        const int32_t top = in.Int();
        task.Solved = in.Int(0, 1) == 1;
        task.Steps.clear();
        // Steps are read one by one: a top far beyond the text fails at the
        // first missing line instead of reserving room for it.
        for (int64_t i = 0; i <= static_cast<int64_t>(top); ++i) {
            TStepRecord step;
            LoadStepRecord(text, step);
            task.Steps.push_back(std::move(step));
        }
    });
}

std::string SolutionFileText(const TSolutionFile& file)
{
    std::string text = SalvestaYldParamsIlmaParoolita(file.Block);
    AppendTextLine(text, file.YlsFileName);
    AppendTextLine(text, file.SolverName);
    AppendLine(text, static_cast<int32_t>(file.Tasks.size()));
    for (const TSolutionTask& task : file.Tasks)
        SaveTaskToLah(task, text);
    // One buffer serves both loops and is not cleared here, so WriteToString has to replace its
    // content; appending would repeat earlier records.
    std::string record;
    AppendLine(text, static_cast<int32_t>(file.Errors.size()));
    for (const std::unique_ptr<TUserError>& error : file.Errors) {
        error->WriteToString(record);
        text += record;
    }
    AppendLine(text, static_cast<int32_t>(file.Helps.size()));
    for (const std::unique_ptr<TUserHelp>& help : file.Helps) {
        help->WriteToString(record);
        text += record;
    }
    return text;
}

TSolutionFile ParseSolutionFile(std::string_view text)
{
    TSolutionFile file;
    // Called outside ReadingSolutionFile, so a fault of the block keeps its own exception type
    // instead of becoming EIncorrectLahFail.
    LoeYldParamsFailiStringist(text, file.Block);
    ReadingSolutionFile([&text, &file] {
        TLahLineReader in(text);
        file.YlsFileName = in.Text();
        file.SolverName = in.Text();
    });
    for (int32_t n = ReadCount(text); n > 0; --n) {
        TSolutionTask task;
        LoadTaskFromLah(text, task);
        file.Tasks.push_back(std::move(task));
    }
    for (int32_t n = ReadCount(text); n > 0; --n)
        file.Errors.push_back(TUserError::ReadFromString(text));
    for (int32_t n = ReadCount(text); n > 0; --n)
        file.Helps.push_back(TUserHelp::ReadFromString(text));
    return file;
}

TSolutionFile ReadSolutionFile(const std::filesystem::path& path)
{
    return ParseSolutionFile(ReadStringFromLahFile(path));
}

void WriteSolutionFile(const std::filesystem::path& path, const TSolutionFile& file)
{
    WriteStringToLahFile(path, SolutionFileText(file));
}

namespace {

// A reopened task as the check sees it: its expression is the one solved,
// so nothing is generated again.
TTaskRecord AsSolved(const TTaskRecord& record)
{
    TTaskRecord solved = record;
    solved.Generated = 0;
    return solved;
}

}  // namespace

TOpenedTask OpenSolutionTask(const TSolutionTask& task, const TFileBlock& block, const TTaskOpening& opening)
{
    TTaskOutcome outcome = TryOpenTask(AsSolved(task.Record), block, opening);
    if (!outcome.Opened())
        FailSolutionFile();
    outcome.Task.Record.Generated = task.Record.Generated;
    // outcome.Task is a member, which a plain return would copy, so the move is written out.
    return std::move(outcome.Task);
}

std::vector<TOpenedTask> OpenSolutionTasks(const TSolutionFile& file, const TTaskOpening& opening)
{
    std::vector<TOpenedTask> tasks;
    tasks.reserve(file.Tasks.size());
    for (const TSolutionTask& task : file.Tasks)
        tasks.push_back(OpenSolutionTask(task, file.Block, opening));
    return tasks;
}

std::vector<TTaskOutcome> CheckSolutionTasks(const TSolutionFile& file, TTaskCheckMode mode,
                                             const TTaskOpening& opening, const TOpeningProgress& progress)
{
    TTaskFile stored;
    stored.Block = file.Block;
    stored.Tasks.reserve(file.Tasks.size());
    for (const TSolutionTask& task : file.Tasks)
        stored.Tasks.push_back(AsSolved(task.Record));
    std::vector<TTaskOutcome> outcomes = CheckTasks(stored, mode, opening, progress);
    // Outcomes are matched to tasks by position, which relies on CheckTasks keeping the order and
    // returning no more outcomes than tasks.
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        outcomes[i].Task.Record.Generated = file.Tasks[i].Record.Generated;
    return outcomes;
}

}  // namespace kolvik
