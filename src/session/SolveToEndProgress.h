#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/BarReport.h"
#include "model/WorkBound.h"
#include "problems/Problem.h"

namespace kolvik {

// How far a solving to the end has come, told to its bar while it runs (on
// the solving's thread, for as long as this lives): the units it spent of
// the units it will spend in all as far as they can be known.
//
// What is known is the task check's solution (TProblem::SolvedPath): each
// of its steps' rules and the work from each to the end. The solving
// stands at a step of it when it meets one of its texts (a kept step), and
// past a step when it applies that step's rule (the first step of that rule
// at or after where it stands), whatever the input mode and whatever order
// the learner's own steps took: a step of a rule that solution did not
// take, or took no more, moves nothing. The units spent so far against the
// share of that solution's work passed give the total: a solving that
// writes more than the check did (the boxes of the input modes, steps
// split into parts) or that searches for its rules off the check's way
// spends more units on the same share, and so is expected to spend more in
// all. Until it has passed a step, the total is that solution's work from
// where the solving starts; without that solution, a bound given.
//
// It counts the units under a work bound that never runs out (the solving
// has no bound of its own), and reports after each share of them and at
// each step.
class TSolveToEndProgress {
public:
    // The solving starts at the step `start` of the check's solution, or
    // off its way from a text the learner made from the text before that
    // step (-1: not known); `fallback` is the total when nothing is known.
    TSolveToEndProgress(const TProblem& problem, int32_t start, uint64_t fallback, TWorkReport report);
    ~TSolveToEndProgress();
    TSolveToEndProgress(const TSolveToEndProgress&) = delete;
    TSolveToEndProgress& operator=(const TSolveToEndProgress&) = delete;

    // A step of the solving is due: it applies rule `code` (-1: none, the
    // solving ends) to a text that is the one before `kept` of the check's
    // solution, when not null.
    void Passing(int32_t code, const TProblem::TSolvedStep* kept);
    // Reports the units spent so far.
    void Report();

private:
    uint64_t Spent() const;
    // The total from the units spent and the share of the check's work
    // passed, `left` of it being left.
    void Estimate(uint64_t left);

    const std::vector<TProblem::TSolvedPathStep>* path_ = nullptr;
    // The steps of each rule in the check's solution from the start on, in order.
    std::unordered_map<int32_t, std::vector<int32_t>> stepsOfRule_;
    int32_t start_ = -1;
    int32_t reached_ = -1;     // the furthest step of the check's solution the solving stands at
    int32_t afterPass_ = -1;   // where the step under way leaves it
    uint64_t startUnits_ = 0;  // SpentOnThread at the start
    uint64_t total_ = 1;
    TBarReport bar_;
    TWorkBound counted_;
    TWorkProgress shares_;
};

}  // namespace kolvik
