#include "session/SolveToEndProgress.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "problems/ProblemChecks.h"

namespace kolvik {

TSolveToEndProgress::TSolveToEndProgress(const TProblem& problem, int32_t start, const std::vector<int32_t>& made,
                                         bool searches, std::size_t length, uint64_t fallback, TWorkReport report)
    : path_(problem.SolvedPath()),
      expected_(std::max<uint64_t>(fallback, 1)),
      bar_(std::move(report)),
      counted_(std::numeric_limits<uint64_t>::max() / 2),
      shares_([this](uint64_t, uint64_t) { Report(); })
{
    startUnits_ = TWorkBound::SpentOnThread();
    if (path_ == nullptr || start < 0 || static_cast<std::size_t>(start) >= path_->size()) {
        path_ = nullptr;
        return;
    }
    from_ = static_cast<std::size_t>(start);
    end_ = path_->size();
    // A solving to the end stops after a step of rule 17: the steps after
    // it are none of its own.
    for (std::size_t i = from_; i < path_->size(); ++i) {
        if ((*path_)[i].Code == OrderOfOperationsRule) {
            end_ = i + 1;
            break;
        }
    }
    marks_.assign(path_->size(), TMark::Ahead);
    for (const int32_t code : made) {
        if (const int32_t step = Unpassed(code, from_, false); step >= 0)
            marks_[static_cast<std::size_t>(step)] = TMark::Learners;
        else
            learnersBeyond_ = true;
    }
    // How much the learner's own steps off the check's way shortened the
    // text tells more of what they did, where that solution's texts only
    // shorten. The task's own text is taken to be as long as its first
    // step's result.
    const std::size_t startLength = (*path_)[from_ > 0 ? from_ - 1 : from_].Length;
    // Where the steps the learner's steps passed shortened that solution's
    // text twice as much as the learner's shortened it, the learner took
    // them in part (at some of their places), and the solving takes the
    // rest of them.
    if (searches && !made.empty()) {
        std::size_t passed = 0;  // what the passed steps shortened
        bool shortens = true;
        for (std::size_t i = from_; i < end_; ++i) {
            if (marks_[i] != TMark::Learners)
                continue;
            const std::size_t before = (*path_)[i > 0 ? i - 1 : i].Length;
            shortens = shortens && (*path_)[i].Length <= before;
            passed += before - std::min(before, (*path_)[i].Length);
        }
        const std::size_t own = startLength - std::min(startLength, length);
        if (shortens && own < passed / 2)
            std::replace(marks_.begin(), marks_.end(), TMark::Learners, TMark::Ahead);
    }
    // The learner's steps may have done at once what that solution does in
    // many steps of other rules: they stand for the steps that shortened
    // that solution's text two thirds as much as the learner's steps
    // shortened it (they may shorten it more for the same work, or less),
    // and the steps before the first whose result is no longer than that
    // are the learner's too.
    if (searches && !made.empty() && startLength > length) {
        std::size_t shorter = from_;
        std::size_t before = startLength;
        const std::size_t shortened = length + (startLength - length) / 3;
        bool shortens = true;
        while (shortens && shorter + 1 < end_ && (*path_)[shorter].Length > shortened) {
            shortens = (*path_)[shorter].Length <= before;
            before = (*path_)[shorter++].Length;
        }
        if (shortens && shorter + 1 < end_) {
            for (std::size_t i = from_; i < shorter; ++i) {
                if (marks_[i] == TMark::Ahead)
                    marks_[i] = TMark::Learners;
            }
        }
    }
    // Under way first: the search for the first rule, or its lookup, and
    // the first step still to come, as the check made them.
    for (std::size_t i = from_; i < end_ && underWay_ < 0; ++i) {
        if (marks_[i] == TMark::Ahead || i + 1 == end_)
            underWay_ = static_cast<int32_t>(i);
    }
    if (searches)
        search_ = (*path_)[static_cast<std::size_t>(underWay_)].Search;
    Sum();
}

TSolveToEndProgress::~TSolveToEndProgress() = default;

uint64_t TSolveToEndProgress::Spent() const { return TWorkBound::SpentOnThread() - startUnits_; }

uint64_t TSolveToEndProgress::StepWork(std::size_t index) const
{
    const uint64_t toEnd = (*path_)[index].WorkToEnd;
    if (index + 1 >= path_->size() || (*path_)[index].Code == OrderOfOperationsRule)
        return toEnd;
    return toEnd - std::min(toEnd, (*path_)[index + 1].WorkToEnd);
}

int32_t TSolveToEndProgress::Unpassed(int32_t code, std::size_t from, bool orLearners) const
{
    int32_t learners = -1;
    for (std::size_t i = from; i < end_; ++i) {
        if ((*path_)[i].Code != code)
            continue;
        if (marks_[i] == TMark::Ahead)
            return static_cast<int32_t>(i);
        if (marks_[i] == TMark::Learners && learners < 0)
            learners = static_cast<int32_t>(i);
    }
    return orLearners ? learners : -1;
}

void TSolveToEndProgress::Sum()
{
    expected_ = search_;
    through_ = search_;
    bool next = false;  // the next step to come is behind
    for (std::size_t i = from_; i < end_; ++i) {
        const TMark mark = marks_[i];
        if (mark == TMark::Learners)
            continue;
        const uint64_t work =
            StepWork(i) + (mark == TMark::Searched || (mark == TMark::Ahead && searching_) ? (*path_)[i].Search : 0);
        expected_ += work;
        if (mark == TMark::Passed || mark == TMark::Searched || static_cast<int32_t>(i) <= underWay_) {
            through_ += work;
        } else if (searching_ && !next) {
            // The search for the next step follows the step under way.
            through_ += (*path_)[i].Search;
        }
        next = next || mark == TMark::Ahead;
    }
    expected_ = std::max<uint64_t>(expected_, 1);
}

void TSolveToEndProgress::Passing(int32_t code, const TProblem::TSolvedStep* kept)
{
    if (path_ != nullptr) {
        if (passes_ > 0) {
            // The step under way and the search that found this one are
            // behind.
            doneWork_ = through_;
            doneUnits_ = Spent();
            done_.emplace_back(doneWork_, doneUnits_);
        }
        underWay_ = -1;
        std::size_t from = from_;
        if (kept != nullptr && kept->Index >= 0 && static_cast<std::size_t>(kept->Index) >= from_
            && static_cast<std::size_t>(kept->Index) < end_) {
            // The solving stands where the check's solution stood: every
            // step before is behind it, every step from there on to come.
            from = static_cast<std::size_t>(kept->Index);
            for (std::size_t i = from_; i < end_; ++i) {
                if (i < from && marks_[i] == TMark::Ahead)
                    marks_[i] = TMark::Passed;
                else if (i >= from && marks_[i] == TMark::Learners)
                    marks_[i] = TMark::Ahead;
            }
        }
        // A step the solving searched for, not the first: it is off the
        // check's way, and searches for each step until it meets that way
        // again.
        const bool searched = kept == nullptr;
        if (passes_++ > 0)
            searching_ = searched;
        search_ = 0;
        beyond_ = false;
        if (code == -1) {
            noFurther_ = true;
            // No further rule: the search that found none is behind; what
            // is left (the final check and the answer) is under way.
            std::replace(marks_.begin(), marks_.end(), TMark::Ahead, TMark::Passed);
        } else if (const int32_t step = Unpassed(code, from, true); step >= 0) {
            marks_[static_cast<std::size_t>(step)] = searched ? TMark::Searched : TMark::Passed;
            // When only the final check is left, the search that finds no
            // further rule is under way too.
            const bool last = end_ == path_->size()
                              && std::find(marks_.begin() + static_cast<std::ptrdiff_t>(from_),
                                           marks_.begin() + static_cast<std::ptrdiff_t>(end_ - 1), TMark::Ahead)
                                     == marks_.begin() + static_cast<std::ptrdiff_t>(end_ - 1);
            if (last)
                marks_[end_ - 1] = TMark::Passed;
        } else {
            beyond_ = true;
        }
        Sum();
    }
    Report();
}

void TSolveToEndProgress::Ended(bool answered)
{
    answered_ = answered;
    Report();
}

void TSolveToEndProgress::Report()
{
    const uint64_t spent = Spent();
    if (answered_) {
        bar_(spent, spent);
        return;
    }
    uint64_t total = expected_;
    if (path_ != nullptr && through_ == 0) {
        // Nothing of the check's work under way: all of it is still to come.
        total = spent + expected_;
    } else if (path_ != nullptr && spent > through_) {
        const double rate = static_cast<double>(spent) / static_cast<double>(through_);
        total = static_cast<uint64_t>(rate * static_cast<double>(expected_));
    } else if (path_ != nullptr && doneUnits_ < doneWork_ && doneWork_ >= expected_ / 10) {
        // The steps behind spent less than the check's work for them: the
        // rest is expected at the rate of the later half of them (the rate
        // drifts as the text changes; the work behind only grows).
        double rate = static_cast<double>(doneUnits_) / static_cast<double>(doneWork_);
        const auto half = std::lower_bound(done_.begin(), done_.end(), doneWork_ / 2,
                                           [](const std::pair<uint64_t, uint64_t>& at, uint64_t work) {
                                               return at.first < work;
                                           });
        if (half != done_.end() && half->first < doneWork_ && half->second < doneUnits_)
            rate = static_cast<double>(doneUnits_ - half->second) / static_cast<double>(doneWork_ - half->first);
        rate = std::min(rate, 1.0);
        const uint64_t ahead = expected_ - std::min(expected_, through_);
        total = std::max(static_cast<uint64_t>(rate * static_cast<double>(expected_)),
                         spent + static_cast<uint64_t>(rate * static_cast<double>(ahead)));
    }
    // A step beyond the check's solution, or any step once all of that
    // solution's work is behind when the learner's steps went beyond it,
    // is expected to take as much as the solving's steps so far took each,
    // until no further rule is found.
    if ((beyond_ || (learnersBeyond_ && through_ >= expected_)) && !noFurther_ && passes_ > 0)
        total = std::max(total, spent + spent / static_cast<uint64_t>(passes_));
    // Never within a tenth of the end before the end.
    bar_(spent, std::max(total, spent + spent / 9));
}

}  // namespace kolvik
