#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/BarReport.h"
#include "model/TextFingerprint.h"
#include "model/WorkBound.h"
#include "problems/Problem.h"

namespace kolvik {

// How far a solving to the end has come, told to its bar while it runs (on
// the solving's thread, for as long as this lives), by the bars' one
// estimate (TWorkEstimate) and through the bar's one rule (TBarReport).
//
// The work still to come is read from the text the solving stands at, in
// the check's own solution (TProblem::SolvedPath): where the text is one of
// that solution's (the task's own, a step's result), that solution's work
// from it to the end; else that work half way between the first of that
// solution's texts no longer than it and the one before (a step's work
// does not follow how much it shortens the text), with that solution's
// search there while the solving's own search for its rule is to come.
// Once a step is due (its rule found), its facts pass and its search are
// behind. That solution's work is read at the rate 1, on its way and off
// it: it measured this very task. Off its way the solvings the bars' sweep
// takes spent from about as much to eighty times more, most of them two to
// ten times: each of their steps searches for its rule, where the solving
// takes that solution's own steps without a search (after rule 23 at one
// term the long type 3 task is searched whole three times, and its solving
// spends four times its reading). Coming back onto that solution's way,
// the work is read anew (TWorkEstimate::Remeasure): what is to come is
// that solution's own, and what the steps off it cost says nothing of it.
// Without that solution, the type's work for a text of the starting
// text's length (ExpectedCheckUnits), read once at OtherWorkLean, as the
// task check's bar reads it. On a case: that solution spent 100 from the
// task (its first search among it) and 60 from the text after its first
// step (that step's facts pass aside); the solving's second step is due on
// that text after 80 units: 40 passed, rate (80 + 60) / 100 = 1.4, 84
// expected still.
//
// It counts the units under a work bound that never runs out (the solving
// has no bound of its own), and reports after each share of them and at
// each step.
class TSolveToEndProgress {
public:
    // The solving starts from `text` (without the boxes' marks) of the task
    // `taskText`, searching for its first rule when `searches`.
    TSolveToEndProgress(const TProblem& problem, std::string_view taskText, std::string_view text, bool searches,
                        TWorkReport report);
    ~TSolveToEndProgress();
    TSolveToEndProgress(const TSolveToEndProgress&) = delete;
    TSolveToEndProgress& operator=(const TSolveToEndProgress&) = delete;

    // A step of the solving is due, its rule found (the search behind): it
    // applies a rule to `text` (without the boxes' marks), or none (`final`:
    // the final check and the answer follow).
    void Passing(std::string_view text, bool final);
    // Reports the units spent so far.
    void Report();
    // The solving has ended, with the answer step when `answered`: its bar
    // then stands at its last place.
    void Ended(bool answered);

private:
    uint64_t Spent() const;
    // The check's work from the text before step `index` of its solution to
    // the end: less its facts pass when the step is `due`, with its search
    // when `search` (the final check's work holds its search: less that
    // search when it is `due` and not `search`).
    double AheadAt(std::size_t index, bool due, bool search) const;
    // The check's work from `text`.
    double AheadFrom(std::string_view text, bool due, bool search) const;

    const std::vector<TProblem::TSolvedPathStep>* path_ = nullptr;
    std::size_t end_ = 0;        // past the solving's steps of that solution (its step of rule 17, else all)
    std::size_t taskLength_ = 0;
    // The step of that solution each of its texts is before: the task's own
    // and each step's result.
    std::unordered_map<TTextFingerprint, std::size_t, TTextFingerprintHash> steps_;
    int32_t type_ = 0;
    TWorkEstimate estimate_{0, 1};
    bool onWay_ = false;         // the text last read is one of that solution's
    bool answered_ = false;      // the solving ended with its answer
    uint64_t startUnits_ = 0;    // SpentOnThread at the start
    TBarReport bar_;
    TWorkBound counted_;
    TWorkProgress shares_;
};

}  // namespace kolvik
