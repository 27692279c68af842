#include "session/SolveToEndProgress.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "problems/ProblemChecks.h"
#include "problems/TaskCheck.h"

namespace kolvik {

TSolveToEndProgress::TSolveToEndProgress(const TProblem& problem, std::string_view taskText, std::string_view text,
                                         bool searches, TWorkReport report)
    : path_(problem.SolvedPath()),
      taskLength_(taskText.size()),
      type_(problem.ProblemType()),
      bar_(std::move(report)),
      counted_(std::numeric_limits<uint64_t>::max() / 2),
      shares_([this](uint64_t, uint64_t) { Report(); })
{
    startUnits_ = TWorkBound::SpentOnThread();
    if (path_ != nullptr && path_->empty())
        path_ = nullptr;
    if (path_ != nullptr) {
        // A solving to the end stops after a step of rule 17.
        end_ = path_->size();
        for (std::size_t i = 0; i < path_->size(); ++i) {
            if ((*path_)[i].Code == OrderOfOperationsRule) {
                end_ = i + 1;
                break;
            }
        }
        steps_.emplace(TTextFingerprint::Of(taskText), 0);
        for (std::size_t i = 0; i + 1 < end_; ++i)
            steps_.emplace((*path_)[i].Text, i + 1);
    }
    // That solution's work is read at the rate 1, the type's (made on other
    // tasks) at OtherWorkLean.
    onWay_ = path_ != nullptr && steps_.count(TTextFingerprint::Of(text)) > 0;
    estimate_ = TWorkEstimate(AheadFrom(text, false, searches), path_ != nullptr ? 1 : OtherWorkLean);
}

TSolveToEndProgress::~TSolveToEndProgress() = default;

uint64_t TSolveToEndProgress::Spent() const { return TWorkBound::SpentOnThread() - startUnits_; }

double TSolveToEndProgress::AheadAt(std::size_t index, bool due, bool search) const
{
    const TProblem::TSolvedPathStep& step = (*path_)[index];
    if (step.Code == -1)  // the final check: its work holds the search that finds no further rule
        return static_cast<double>(step.WorkToEnd - (due && !search ? std::min(step.Search, step.WorkToEnd) : 0));
    return static_cast<double>(step.WorkToEnd - (due ? std::min(step.Facts, step.WorkToEnd) : 0)
                               + (search ? step.Search : 0));
}

double TSolveToEndProgress::AheadFrom(std::string_view text, bool due, bool search) const
{
    const std::size_t length = text.size();
    if (path_ == nullptr)
        return static_cast<double>(ExpectedCheckUnits(type_, length));
    if (const auto step = steps_.find(TTextFingerprint::Of(text)); step != steps_.end())
        return AheadAt(step->second, due, search);
    // Off that solution's way the solving searches for its rule where that
    // solution did not: the step's search is read with that solution's at
    // that point. The text before each step: the task's own, then each
    // step's result; this one is taken half way through the step that led
    // to the first of them no longer than it (a step's work does not follow
    // how much it shortens the text).
    const auto before = [this](std::size_t k) { return k == 0 ? taskLength_ : (*path_)[k - 1].Length; };
    std::size_t at = 0;
    while (at < end_ && before(at) > length)
        ++at;
    if (at == end_)
        return AheadAt(end_ - 1, due, search);  // shorter than every text of that solution
    if (at == 0)
        return AheadAt(0, due, search);
    return (AheadAt(at, due, search) + AheadAt(at - 1, due, search)) / 2;
}

void TSolveToEndProgress::Passing(std::string_view text, bool final)
{
    // No further rule: the final check and the answer are still to come,
    // about as much as that solution's final check. Without that solution
    // the work was read once, from the text the solving started at.
    if (path_ != nullptr) {
        const double ahead = final ? AheadAt(end_ - 1, true, false) : AheadFrom(text, true, false);
        const auto spent = static_cast<double>(Spent());
        // Back on that solution's way from off it, the work to come is that
        // solution's own: what the steps off it cost says nothing of it.
        const bool onWay = steps_.count(TTextFingerprint::Of(text)) > 0;
        if (onWay && !onWay_)
            estimate_.Remeasure(ahead, 1, spent);
        else
            estimate_.Read(ahead, spent);
        onWay_ = onWay;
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
    const double total = estimate_.Total(static_cast<double>(spent), bar_.Share());
    bar_(spent, std::max(spent, static_cast<uint64_t>(total + 0.5)));
}

}  // namespace kolvik
