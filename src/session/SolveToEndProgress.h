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
// the units it will spend in all as far as they can be known, through the
// bar's one rule (TBarReport).
//
// What is known is the task check's solution (TProblem::SolvedPath): each
// of its steps' rules, the work from each to the end and the search that
// found each rule. The solving stands at a step of that solution when it
// meets one of its texts (a kept step), and has passed a step once it
// applies that step's rule (the first step of that rule at or after where
// it stands), whatever the input mode and whatever order the learner's own
// steps took: a step of a rule that solution did not take, or took no more,
// passes nothing; the learner's own steps since the last such text passed
// steps alike. It expects that solution's work from where it starts, and the
// search for its first rule too when it starts from a text that solution
// did not keep (the task's own text, a learner's own step). The step
// under way counts as passed: the units spent so far, against that
// solution's work up to the end of it, give the rate at which the solving
// spends that solution's work, and the rest of that work at the same rate
// what is still to come. A solving that writes more than the check did
// (the boxes of the input modes, steps split into parts) or that searches
// for its rules off the check's way spends more units on the same work,
// and so is expected to spend more in all; it is never expected to spend
// less than that solution's work. Without that solution, a bound given is
// the total. Until it has written its answer, it is never thought to be
// within a fifth of its end: at least a quarter as much again as it has
// spent is still to come (a solving whose last steps take more than the
// check's did, or whose answer takes long to write, leaves its bar room to
// move).
//
// It counts the units under a work bound that never runs out (the solving
// has no bound of its own), and reports after each share of them and at
// each step.
class TSolveToEndProgress {
public:
    // The solving starts at the step `start` of the check's solution (-1:
    // not known) after the learner's own steps of the rules `made`, which
    // passed that solution's steps as the solving's own steps pass them,
    // searching for its first rule when `searches`; `fallback` is the total
    // when nothing is known.
    TSolveToEndProgress(const TProblem& problem, int32_t start, const std::vector<int32_t>& made, bool searches,
                        uint64_t fallback, TWorkReport report);
    ~TSolveToEndProgress();
    TSolveToEndProgress(const TSolveToEndProgress&) = delete;
    TSolveToEndProgress& operator=(const TSolveToEndProgress&) = delete;

    // A step of the solving is due: it applies rule `code` (-1: none, the
    // final check and the answer follow) to a text that is the one before
    // `kept` of the check's solution, when not null.
    void Passing(int32_t code, const TProblem::TSolvedStep* kept);
    // Reports the units spent so far.
    void Report();
    // The solving has ended, with the answer step when `answered`: its bar
    // then stands at its last place.
    void Ended(bool answered);

private:
    uint64_t Spent() const;
    // Where a step of rule `code` leaves the solving: past the first step
    // of that rule in the check's solution at or after where it stands; -1
    // when that solution took no (more) step of the rule.
    int32_t After(int32_t code) const;
    // The check's work from the start up to the step `index` of its solution.
    uint64_t WorkBefore(int32_t index) const;

    const std::vector<TProblem::TSolvedPathStep>* path_ = nullptr;
    // The steps of each rule in the check's solution from the start on, in order.
    std::unordered_map<int32_t, std::vector<int32_t>> stepsOfRule_;
    int32_t reached_ = -1;     // the furthest step of the check's solution the solving stands at
    int32_t afterPass_ = -1;   // where the step under way leaves it
    uint64_t expected_ = 1;    // the check's work from the start (the total without that solution)
    uint64_t through_ = 0;     // of it, the work up to the end of the step under way
    bool answered_ = false;    // the solving ended with its answer
    uint64_t startUnits_ = 0;  // SpentOnThread at the start
    TBarReport bar_;
    TWorkBound counted_;
    TWorkProgress shares_;
};

}  // namespace kolvik
