#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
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
// found each rule. The solving starts at a step of that solution: the one
// whose text it starts from, or the last one whose text came before the
// learner's own steps. Each of those own steps passed one step of that
// solution: the first one of its rule not yet passed (a step of a rule that
// solution did not take, or took no more, passes nothing); the steps before
// it, when the learner took it before them, are still to come. The solving
// passes steps alike: each step it makes passes the first step of its rule
// not yet passed, and where it meets one of that solution's texts (a kept
// step) every step before that text is behind it and every step from there
// on still to come, as that solution took them. A step of the solving whose
// rule has no such step left but one the learner took shows that the
// learner took it in part (at some of its places): the rest of that step
// is the solving's. So too, from the start, where the learner's steps
// shortened the text less than half as much as the steps they passed
// shortened that solution's; where they shortened it more, they did the
// work of steps of other rules as well (see the constructor). Until the
// solving's first step tells which, the steps the learner took are
// expected too.
//
// It expects the work of the steps it has not passed: each step's work as
// the check made it, and its search too where the solving searches for it:
// the first step when the solving starts from a text that solution did not
// keep (the task's own text, a learner's own step), and every step while
// the solving's last step (not its first) was searched for, off that
// solution's way; the search for the next step follows the step under way.
// The steps passed count as done, the step under way among them: the units
// spent so far, against their work, give the rate at which the solving
// spends that solution's work, and the rest of that work at the same rate
// what is still to come. A solving that writes more than the check did (the
// boxes of the input modes, steps split into parts) spends more units on
// the same work, and so is expected to spend more in all. It is expected
// to spend less than that solution's work only when the steps behind it, a
// tenth of that work or more, spent less than the check did on them (a
// solving off that solution's way may search for less than the check
// did): then the rest of that work is expected at the rate of the later
// half of them. A step of the solving that passes no step of that solution
// (its rule has none left, nor one the learner took) is beyond that
// solution's work: while it is under way, at least as much again as the
// solving's steps so far took each is still to come. So too, once all of
// that work is behind, when a step of the learner's passed no step of that
// solution (the solving's way is longer than that solution's), until the
// search finds no further rule. Without that solution, a bound given is
// the total. Until it has written its answer, it is never thought to be
// within a tenth of its end: at least a ninth as much again as it has spent
// is still to come (a solving whose last steps take more than the check's
// did, or whose answer takes long to write, leaves its bar room to move,
// and the bar is seen at nine tenths or more when its last twentieth
// begins).
//
// It counts the units under a work bound that never runs out (the solving
// has no bound of its own), and reports after each share of them and at
// each step.
class TSolveToEndProgress {
public:
    // The solving starts at the step `start` of the check's solution (-1:
    // not known) after the learner's own steps of the rules `made`, which
    // passed that solution's steps as the solving's own steps pass them,
    // searching for its first rule when `searches`, from a text of `length`
    // characters (without the boxes' marks); `fallback` is the total when
    // nothing is known.
    TSolveToEndProgress(const TProblem& problem, int32_t start, const std::vector<int32_t>& made, bool searches,
                        std::size_t length, uint64_t fallback, TWorkReport report);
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
    // The check's work of the step `index` of its solution: its facts pass,
    // marking, rule and parse; of its last entry, the final check.
    uint64_t StepWork(std::size_t index) const;
    // The first step of rule `code` from `from` on that is neither passed
    // nor taken by the learner; when none and `orLearners`, the first one
    // the learner took (a step of that rule at its other places: the
    // learner's step took it only in part); -1 when none.
    int32_t Unpassed(int32_t code, std::size_t from, bool orLearners) const;
    // The expected work and the work passed, from the steps' marks.
    void Sum();

    // A step of the check's solution: still to come, passed by a step of
    // the solving on that solution's way (looked up) or off it (searched
    // for), or taken by the learner.
    enum class TMark : uint8_t { Ahead, Passed, Searched, Learners };

    const std::vector<TProblem::TSolvedPathStep>* path_ = nullptr;
    // Each step of the check's solution (its last entry the final check):
    // those from the one the solving started at (from_) up to its step of
    // rule 17, else to its final check, are the solving's (end_ past them).
    std::vector<TMark> marks_;
    std::size_t from_ = 0;
    std::size_t end_ = 0;
    int32_t underWay_ = -1;    // the step taken to be under way before the solving's first step is due
    uint64_t search_ = 0;      // the search for the first rule, when the solving makes it, until it is due
    int32_t passes_ = 0;       // the solving's steps due so far
    bool beyond_ = false;      // the step under way passes no step of the check's solution
    bool learnersBeyond_ = false;  // a step of the learner's passed none
    bool noFurther_ = false;   // the search found no further rule
    bool searching_ = false;   // it searches for the steps to come: its last step (not its first) was searched for
    uint64_t expected_ = 1;    // the work the solving is expected to spend (without the check's solution, the bound)
    uint64_t through_ = 0;     // of it, the work passed, the step under way included
    uint64_t doneWork_ = 0;    // the work behind when the last step was due (from the second on)
    uint64_t doneUnits_ = 0;   // the units spent on it
    // The work behind and the units spent on it at each step due (from the
    // second on), in order.
    std::vector<std::pair<uint64_t, uint64_t>> done_;
    bool answered_ = false;    // the solving ended with its answer
    uint64_t startUnits_ = 0;  // SpentOnThread at the start
    TBarReport bar_;
    TWorkBound counted_;
    TWorkProgress shares_;
};

}  // namespace kolvik
