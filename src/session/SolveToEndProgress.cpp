#include "session/SolveToEndProgress.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "problems/ProblemChecks.h"

namespace kolvik {

TSolveToEndProgress::TSolveToEndProgress(const TProblem& problem, int32_t start, const std::vector<int32_t>& made,
                                         bool searches, uint64_t fallback, TWorkReport report)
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
    reached_ = start;
    // A solving to the end stops after a step of rule 17: the steps after
    // it are none of its own.
    for (std::size_t i = static_cast<std::size_t>(start); i < path_->size(); ++i) {
        stepsOfRule_[(*path_)[i].Code].push_back(static_cast<int32_t>(i));
        if ((*path_)[i].Code == OrderOfOperationsRule)
            break;
    }
    for (const int32_t code : made)
        reached_ = std::max(reached_, After(code));
    const TProblem::TSolvedPathStep& first = (*path_)[static_cast<std::size_t>(reached_)];
    expected_ = std::max<uint64_t>(first.WorkToEnd + (searches ? first.Search : 0), 1);
    // Under way first: the search for the first rule, or its lookup, and
    // the step the check took there.
    through_ = WorkBefore(reached_ + 1);
}

TSolveToEndProgress::~TSolveToEndProgress() = default;

uint64_t TSolveToEndProgress::Spent() const { return TWorkBound::SpentOnThread() - startUnits_; }

uint64_t TSolveToEndProgress::WorkBefore(int32_t index) const
{
    if (static_cast<std::size_t>(index) >= path_->size())
        return expected_;
    return expected_ - std::min(expected_, (*path_)[static_cast<std::size_t>(index)].WorkToEnd);
}

int32_t TSolveToEndProgress::After(int32_t code) const
{
    const auto rule = stepsOfRule_.find(code);
    if (rule == stepsOfRule_.end())
        return -1;
    const auto step = std::lower_bound(rule->second.begin(), rule->second.end(), reached_);
    return step == rule->second.end() ? -1 : std::min(*step + 1, static_cast<int32_t>(path_->size()) - 1);
}

void TSolveToEndProgress::Passing(int32_t code, const TProblem::TSolvedStep* kept)
{
    if (path_ != nullptr && code == -1) {
        // No further rule: the search that found none, the check's last
        // work, is behind; what is left (the final check and the answer)
        // is under way.
        through_ = expected_;
    } else if (path_ != nullptr) {
        reached_ = std::max(reached_, afterPass_);
        if (kept != nullptr && kept->Index >= 0 && static_cast<std::size_t>(kept->Index) < path_->size())
            reached_ = std::max(reached_, kept->Index);
        afterPass_ = After(code);
        // Up to where the step leaves the solving; when that is the final
        // check, the search that finds no further rule is under way too.
        const int32_t under = afterPass_ >= 0 ? afterPass_ : reached_;
        through_ = WorkBefore(static_cast<std::size_t>(under) + 1 == path_->size() ? under + 1 : under);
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
    }
    // Never within a fifth of the end before the end.
    bar_(spent, std::max(total, spent + spent / 4));
}

}  // namespace kolvik
