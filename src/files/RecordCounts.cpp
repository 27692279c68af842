/*
 * Turns error records, help records and solution tasks into counts and texts, and lays them out as
 * grids of cell texts. The counting functions take a list and pick records by task index, category
 * or help situation; the grid builders call them once for the total cell and once per task.
 * HeaderRow and CountRow fix the common layout, caption in column 0, total in column 1 and task k
 * in column k + 2, and BlankZeros relies on exactly that layout when it maps a column back to a
 * task. Nothing is kept between calls, so a changed record shows up only when a grid is built
 * again.
 */
#include "files/RecordCounts.h"

#include <algorithm>

#include "files/ErrorCategories.h"
#include "files/StoredTimes.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// An element of a text table; empty past its end.
std::string TextAt(const std::vector<std::string>& table, std::size_t index)
{
    // An index past the end still yields a cell, so a short text table costs a caption and never
    // shifts the cells or rows after it.
    return index < table.size() ? table[index] : std::string();
}

// Hands the test a reference to the record behind each pointer, so the list must hold no null
// pointers. An empty list counts 0.
template <class List, class Test>
int32_t CountIf(const List& list, Test test)
{
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [&test](const auto& r) { return test(*r); }));
}

bool IsSolved(std::span<const TSolutionTask> tasks, std::size_t k)
{
    // The range test must come first: it keeps an index beyond the tasks from being read and
    // answers false for it.
    return k < tasks.size() && tasks[k].Solved;
}

// Empties every "0" outside column 0 except where `keep` (row, task) holds.
template <class Keep>
void BlankZeros(TTextGrid& grid, Keep keep)
{
    // Starts at 1 because row 0 holds the header, which is never blanked.
    for (std::size_t row = 1; row < grid.size(); ++row) {
        for (std::size_t column = 1; column < grid[row].size(); ++column) {
            // Column 1 is the total and belongs to no task, so its "0" is cleared whatever `keep`
            // says. Testing column >= 2 first also stops the unsigned column - 2 from wrapping
            // round. Column 4, for example, asks about task 2.
            if (grid[row][column] == "0" && !(column >= 2 && keep(row, column - 2)))
                grid[row][column].clear();
        }
    }
}

// Row 0 of every grid: an empty cell, the total's caption, the task numbers.
std::vector<std::string> HeaderRow(std::span<const TSolutionTask> tasks, const std::string& totalCaption)
{
    std::vector<std::string> row{std::string(), totalCaption};
    // Tasks count from 0 but are shown from 1: three tasks give the cells "", caption, "1", "2",
    // "3".
    for (std::size_t k = 0; k < tasks.size(); ++k)
        row.push_back(std::to_string(k + 1));
    return row;
}

// A row of a caption, a total and one value per task.
template <class PerTask>
std::vector<std::string> CountRow(std::span<const TSolutionTask> tasks, std::string caption, std::string total,
                                  PerTask perTask)
{
    std::vector<std::string> row{std::move(caption), std::move(total)};
    // Calls perTask with 0 to tasks.size() - 1 only and before returning, so callers may index the
    // tasks unchecked and capture their locals by reference.
    for (std::size_t k = 0; k < tasks.size(); ++k)
        row.push_back(perTask(static_cast<int32_t>(k)));
    return row;
}

}  // namespace

int32_t CountCategoryKokku(const TUserErrorList& errors, int32_t category)
{
    return CountIf(errors, [category](const TUserError& e) { return e.ErrorCategory() == category; });
}

int32_t CountCategoryYls(const TUserErrorList& errors, int32_t category, int32_t task)
{
    return CountIf(errors, [category, task](const TUserError& e) {
        return e.GetTaskIndex() == task && e.ErrorCategory() == category;
    });
}

int32_t CountYlsKokku(const TUserErrorList& errors, int32_t task)
{
    return CountIf(errors, [task](const TUserError& e) { return e.GetTaskIndex() == task; });
}

int32_t CountYlsMathKokku(const TUserErrorList& errors, int32_t task)
{
    return CountIf(errors, [task](const TUserError& e) {
        return e.GetTaskIndex() == task && IsSubjectErrorCategory(e.ErrorCategory());
    });
}

int32_t CountMathKokku(const TUserErrorList& errors)
{
    return CountIf(errors, [](const TUserError& e) { return IsSubjectErrorCategory(e.ErrorCategory()); });
}

// The value returned is the row offset used by HelpCounterGrid. A kind without a situation gives
// -1, which matches none of the counted situations, so such a record adds to the totals row but to
// no situation row.
int32_t HelpSituation(const TUserHelp& help)
{
    switch (help.GetKind()) {
    case 1: return 0;
    case 2: return 1;
    case 5: return 2;
    case 7: return 3;
    // The cast is unchecked: it relies on each record of kind 3 being a TUserFirstInputHelp.
    case 3: return static_cast<const TUserFirstInputHelp&>(help).IsFinalResult() ? 5 : 4;
    case 4: return 5;
    case 6: return 6;
    default: return -1;
    }
}

int32_t CountSituationKokku(const TUserHelpList& helps, int32_t situation)
{
    return CountIf(helps, [situation](const TUserHelp& h) { return HelpSituation(h) == situation; });
}

int32_t CountSituationYls(const TUserHelpList& helps, int32_t situation, int32_t task)
{
    return CountIf(helps, [situation, task](const TUserHelp& h) {
        return h.GetTaskIndex() == task && HelpSituation(h) == situation;
    });
}

int32_t CountYlsKokku(const TUserHelpList& helps, int32_t task)
{
    return CountIf(helps, [task](const TUserHelp& h) { return h.GetTaskIndex() == task; });
}

bool IsYlsLahendaLopuni(const TUserHelpList& helps, int32_t task)
{
    return CountIf(helps, [task](const TUserHelp& h) { return h.GetTaskIndex() == task && h.GetKind() == 6; }) > 0;
}

std::string YesNoText(bool flag)
{
    return TextAt(MSG, flag ? 371 : 372);
}

std::string SolvedKokkuText(std::span<const TSolutionTask> tasks)
{
    const auto solved = std::count_if(tasks.begin(), tasks.end(), [](const TSolutionTask& t) { return t.Solved; });
    return std::to_string(solved) + " / " + std::to_string(tasks.size());
}

std::string LahendaLopuniKokkuText(const TUserHelpList& helps, std::span<const TSolutionTask> tasks)
{
    const int32_t autoSolved = CountIf(helps, [](const TUserHelp& h) { return h.GetKind() == 6; });
    return std::to_string(autoSolved) + " / " + std::to_string(tasks.size());
}

int64_t StepsKokku(std::span<const TSolutionTask> tasks)
{
    // Top is the index of a task's last step, so a task with Top 2 adds 3. The sum is held in 64
    // bits.
    int64_t sum = 0;
    for (const TSolutionTask& task : tasks)
        sum += task.Top() + 1;
    return sum;
}

int32_t StepsYls(std::span<const TSolutionTask> tasks, int32_t task)
{
    if (task < 0 || static_cast<std::size_t>(task) >= tasks.size())
        return 0;
    return tasks[static_cast<std::size_t>(task)].Top() + 1;
}

double EarliestStartTime(std::span<const TSolutionTask> tasks)
{
    double earliest = 0;
    for (const TSolutionTask& task : tasks) {
        // Here 0 means both a task without a start time and nothing found yet. Start times 0, 5.5
        // and 5.25 give 5.25.
        if (task.StartTime != 0 && (earliest == 0 || task.StartTime < earliest))
            earliest = task.StartTime;
    }
    return earliest;
}

double LatestEndTime(std::span<const TSolutionTask> tasks)
{
    double latest = 0;
    bool any = false;
    for (const TSolutionTask& task : tasks) {
        // The flag, not the value 0, tells whether a solved task was seen, so the first solved
        // task's time is taken even if it is 0 or below.
        if (task.Solved && (!any || task.SolvedTime > latest)) {
            latest = task.SolvedTime;
            any = true;
        }
    }
    return latest;
}

int64_t TimeSpentKokku(std::span<const TSolutionTask> tasks)
{
    int64_t sum = 0;
    // Unsolved tasks count too, unlike in LatestEndTime.
    for (const TSolutionTask& task : tasks)
        sum += task.SecondsSpent;
    return sum;
}

std::string DateText(double dayNumber)
{
    if (dayNumber == 0)
        return {};
    const std::optional<TDateTime> moment = DateTimeOfDayNumber(dayNumber);
    return moment ? FormatDate(*moment) : std::string();
}

std::string TimeText(double dayNumber)
{
    if (dayNumber == 0)
        return {};
    const std::optional<TDateTime> moment = DateTimeOfDayNumber(dayNumber);
    return moment ? FormatTime(*moment) : std::string();
}

std::string MinutesToText(int64_t seconds)
{
    // Negating in unsigned arithmetic keeps even the smallest 64-bit value defined. For -65 the
    // magnitude is 65, the rest 5, and the text "-1:05".
    const uint64_t magnitude = seconds < 0 ? 0 - static_cast<uint64_t>(seconds) : static_cast<uint64_t>(seconds);
    const uint64_t rest = magnitude % 60;
    return (seconds < 0 ? "-" : "") + std::to_string(magnitude / 60) + ":" + (rest < 10 ? "0" : "") +
           std::to_string(rest);
}

TTextGrid ErrorCounterGrid(std::span<const TSolutionTask> tasks, const TUserErrorList& errors)
{
    TTextGrid grid;
    grid.push_back(HeaderRow(tasks, TextAt(MSG, 305)));
    grid.push_back(CountRow(tasks, TextAt(MSG, 306), std::to_string(errors.size()),
                            [&errors](int32_t k) { return std::to_string(CountYlsKokku(errors, k)); }));
    grid.push_back(CountRow(tasks, TextAt(MSG, 338), std::to_string(CountMathKokku(errors)),
                            [&errors](int32_t k) { return std::to_string(CountYlsMathKokku(errors, k)); }));
    // Category c lands in row c + 3, below the header and the two summary rows.
    for (int32_t c = 0; c < ErrorCategoryCount; ++c) {
        grid.push_back(CountRow(tasks, TextAt(ID_ERROR_TYPE, static_cast<std::size_t>(c)),
                                std::to_string(CountCategoryKokku(errors, c)),
                                [&errors, c](int32_t k) { return std::to_string(CountCategoryYls(errors, c, k)); }));
    }
    // Runs last, when all rows exist. A solved task without errors keeps its "0" in rows 1 and 2,
    // while an unsolved one shows blanks there.
    BlankZeros(grid, [tasks](std::size_t row, std::size_t k) { return (row == 1 || row == 2) && IsSolved(tasks, k); });
    return grid;
}

TTextGrid HelpCounterGrid(std::span<const TSolutionTask> tasks, const TUserHelpList& helps)
{
    TTextGrid grid;
    grid.push_back(HeaderRow(tasks, TextAt(MSG, 346)));
    grid.push_back(CountRow(tasks, TextAt(MSG, 347), std::to_string(helps.size()),
                            [&helps](int32_t k) { return std::to_string(CountYlsKokku(helps, k)); }));
    // Situation s lands in row s + 2, so the last one, 6, is row 8.
    for (int32_t s = 0; s < HelpSituationCount; ++s) {
        grid.push_back(CountRow(tasks, TextAt(ID_HELP_TYPE, static_cast<std::size_t>(s)),
                                std::to_string(CountSituationKokku(helps, s)),
                                [&helps, s](int32_t k) { return std::to_string(CountSituationYls(helps, s, k)); }));
    }
    BlankZeros(grid, [tasks](std::size_t row, std::size_t k) { return row == 1 && IsSolved(tasks, k); });
    return grid;
}

TTextGrid StatsGrid(std::span<const TSolutionTask> tasks, const TUserErrorList& errors, const TUserHelpList& helps)
{
    // Row 0 is the header and has no entry in the table, so row 1 takes entry 0; calling this with
    // 0 would wrap round.
    auto caption = [](std::size_t row) { return TextAt(ID_STATS_TYPE, row - 1); };
    auto task = [tasks](int32_t k) -> const TSolutionTask& { return tasks[static_cast<std::size_t>(k)]; };
    const double earliest = EarliestStartTime(tasks);
    const double latest = LatestEndTime(tasks);
    TTextGrid grid;
    grid.push_back(HeaderRow(tasks, TextAt(MSG, 370)));
    grid.push_back(CountRow(tasks, caption(1), SolvedKokkuText(tasks),
                            [&task](int32_t k) { return YesNoText(task(k).Solved); }));
    grid.push_back(CountRow(tasks, caption(2), std::to_string(errors.size()),
                            [&errors](int32_t k) { return std::to_string(CountYlsKokku(errors, k)); }));
    grid.push_back(CountRow(tasks, caption(3), std::to_string(CountMathKokku(errors)),
                            [&errors](int32_t k) { return std::to_string(CountYlsMathKokku(errors, k)); }));
    grid.push_back(CountRow(tasks, caption(4), std::to_string(helps.size()),
                            [&helps](int32_t k) { return std::to_string(CountYlsKokku(helps, k)); }));
    // The total counts records but the cells say yes or no: two kind-6 records of one task among
    // three give "2 / 3" with a single yes.
    grid.push_back(CountRow(tasks, caption(5), LahendaLopuniKokkuText(helps, tasks),
                            [&helps](int32_t k) { return YesNoText(IsYlsLahendaLopuni(helps, k)); }));
    grid.push_back(CountRow(tasks, caption(6), std::to_string(StepsKokku(tasks)),
                            [tasks](int32_t k) { return std::to_string(StepsYls(tasks, k)); }));
    grid.push_back(CountRow(tasks, caption(7), DateText(earliest),
                            [&task](int32_t k) { return DateText(task(k).StartTime); }));
    grid.push_back(CountRow(tasks, caption(8), TimeText(earliest),
                            [&task](int32_t k) { return TimeText(task(k).StartTime); }));
    // A task's solving time counts only once it is solved.
    grid.push_back(CountRow(tasks, caption(9), DateText(latest), [&task](int32_t k) {
        // The total cell in this row follows the same rule, since LatestEndTime skips unsolved
        // tasks.
        return task(k).Solved ? DateText(task(k).SolvedTime) : std::string();
    }));
    grid.push_back(CountRow(tasks, caption(10), TimeText(latest), [&task](int32_t k) {
        return task(k).Solved ? TimeText(task(k).SolvedTime) : std::string();
    }));
    grid.push_back(CountRow(tasks, caption(11), MinutesToText(TimeSpentKokku(tasks)),
                            [&task](int32_t k) { return MinutesToText(task(k).SecondsSpent); }));
    return grid;
}

}  // namespace kolvik
