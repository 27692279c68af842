#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "files/ErrorRecords.h"
#include "files/HelpRecords.h"
#include "files/SolutionFile.h"

namespace kolvik {

// What the record windows show, computed from the records and the tasks so
// that the windows only draw it. A record's task is its task index; tasks
// are numbered from 0 (shown as k + 1).

using TUserErrorList = std::vector<std::unique_ptr<TUserError>>;
using TUserHelpList = std::vector<std::unique_ptr<TUserHelp>>;
// Cell texts, [row][column].
using TTextGrid = std::vector<std::vector<std::string>>;

// Errors (categories through TUserError::ErrorCategory).
int32_t CountCategoryKokku(const TUserErrorList& errors, int32_t category);
int32_t CountCategoryYls(const TUserErrorList& errors, int32_t category, int32_t task);
int32_t CountYlsKokku(const TUserErrorList& errors, int32_t task);
// Errors of a subject-error category (IsSubjectErrorCategory).
int32_t CountYlsMathKokku(const TUserErrorList& errors, int32_t task);
int32_t CountMathKokku(const TUserErrorList& errors);

// Help situations 0..6 (captions ID_HELP_TYPE): kind 1 -> 0, 2 -> 1, 5 -> 2,
// 7 -> 3, 3 with a result that is not final -> 4, 3 final and 4 -> 5,
// 6 -> 6; kind 0 has none (-1).
inline constexpr int32_t HelpSituationCount = 7;
int32_t HelpSituation(const TUserHelp& help);
int32_t CountSituationKokku(const TUserHelpList& helps, int32_t situation);
int32_t CountSituationYls(const TUserHelpList& helps, int32_t situation, int32_t task);
int32_t CountYlsKokku(const TUserHelpList& helps, int32_t task);
// The program solved the task to the end (a kind-6 record of the task).
bool IsYlsLahendaLopuni(const TUserHelpList& helps, int32_t task);

// Statistics.
std::string YesNoText(bool flag);  // MSG[371] "Jah" / MSG[372] "Ei"
// Solved tasks " / " tasks.
std::string SolvedKokkuText(std::span<const TSolutionTask> tasks);
// Kind-6 help records (not tasks) " / " tasks.
std::string LahendaLopuniKokkuText(const TUserHelpList& helps, std::span<const TSolutionTask> tasks);
int64_t StepsKokku(std::span<const TSolutionTask> tasks);
// Top + 1 of task k; 0 when k is no task index.
int32_t StepsYls(std::span<const TSolutionTask> tasks, int32_t task);
// The smallest start time that is not 0; 0 when there is none.
double EarliestStartTime(std::span<const TSolutionTask> tasks);
// The largest solving time among the solved tasks; 0 when none is solved.
double LatestEndTime(std::span<const TSolutionTask> tasks);
int64_t TimeSpentKokku(std::span<const TSolutionTask> tasks);
// The date ("05.03.2007") or the time of day ("14:07:09") of a day number;
// empty for 0 and for a number that names no moment.
std::string DateText(double dayNumber);
std::string TimeText(double dayNumber);
// Seconds as minutes ":" two-digit seconds, no hours: 65 -> "1:05",
// 3600 -> "60:00"; a negative count gets a "-" before the same form.
std::string MinutesToText(int64_t seconds);

// The error counters: 23 rows (totals, subject errors, categories 0..19),
// tasks + 2 columns. A "0" is blank except in a solved task's column in rows
// 1 and 2.
TTextGrid ErrorCounterGrid(std::span<const TSolutionTask> tasks, const TUserErrorList& errors);
// The help counters: 9 rows (totals, situations 0..6), tasks + 2 columns. A
// "0" is blank except in a solved task's column in row 1.
TTextGrid HelpCounterGrid(std::span<const TSolutionTask> tasks, const TUserHelpList& helps);
// The statistics: 12 rows, tasks + 2 columns; nothing is blanked.
TTextGrid StatsGrid(std::span<const TSolutionTask> tasks, const TUserErrorList& errors, const TUserHelpList& helps);

}  // namespace kolvik
