#include "session/SolveToEndProgress.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "problems/ProblemChecks.h"

namespace kolvik {

TSolveToEndProgress::TSolveToEndProgress(const TProblem& problem, int32_t start, uint64_t fallback,
                                         TWorkReport report)
    : path_(problem.SolvedPath()),
      total_(std::max<uint64_t>(fallback, 1)),
      bar_(std::move(report)),
      counted_(std::numeric_limits<uint64_t>::max() / 2),
      shares_([this](uint64_t, uint64_t) { Report(); })
{
    startUnits_ = TWorkBound::SpentOnThread();
    if (path_ == nullptr || start < 0 || static_cast<std::size_t>(start) >= path_->size()) {
        path_ = nullptr;
        return;
    }
    start_ = start;
    reached_ = start;
    // A solving to the end stops after a step of rule 17: the steps after
    // it are none of its own.
    for (std::size_t i = static_cast<std::size_t>(start); i < path_->size(); ++i) {
        stepsOfRule_[(*path_)[i].Code].push_back(static_cast<int32_t>(i));
        if ((*path_)[i].Code == OrderOfOperationsRule)
            break;
    }
    if ((*path_)[static_cast<std::size_t>(start)].WorkToEnd > 0)
        total_ = (*path_)[static_cast<std::size_t>(start)].WorkToEnd;
}

TSolveToEndProgress::~TSolveToEndProgress() = default;

uint64_t TSolveToEndProgress::Spent() const { return TWorkBound::SpentOnThread() - startUnits_; }

void TSolveToEndProgress::Passing(int32_t code, const TProblem::TSolvedStep* kept)
{
    if (path_ != nullptr) {
        reached_ = std::max(reached_, afterPass_);
        if (kept != nullptr && kept->Index >= 0 && static_cast<std::size_t>(kept->Index) < path_->size())
            reached_ = std::max(reached_, kept->Index);
        afterPass_ = -1;
        const auto rule = stepsOfRule_.find(code);
        if (rule != stepsOfRule_.end()) {
            const auto step = std::lower_bound(rule->second.begin(), rule->second.end(), reached_);
            if (step != rule->second.end())
                afterPass_ = std::min(*step + 1, static_cast<int32_t>(path_->size()) - 1);
        }
        // No further rule: the search that found none, the check's last
        // work, is behind; what is left (the answer) the check did not count.
        Estimate(code == -1 ? 0 : (*path_)[static_cast<std::size_t>(reached_)].WorkToEnd);
    }
    Report();
}

void TSolveToEndProgress::Estimate(uint64_t left)
{
    const uint64_t fromStart = (*path_)[static_cast<std::size_t>(start_)].WorkToEnd;
    if (left >= fromStart)
        return;
    const uint64_t spent = Spent();
    if (spent == 0)
        return;
    const double passed = static_cast<double>(fromStart - left) / static_cast<double>(fromStart);
    total_ = std::max(spent, static_cast<uint64_t>(static_cast<double>(spent) / passed));
}

void TSolveToEndProgress::Report() { bar_(Spent(), total_); }

}  // namespace kolvik
