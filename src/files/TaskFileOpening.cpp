#include "files/TaskFileOpening.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/WorkBound.h"
#include "problems/TaskCheck.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The total the opening's progress is told in.
constexpr uint64_t ProgressTotal = 1000000000;

// The length a task's work is weighed by: that of its bound.
uint64_t WeighedLength(const TTaskRecord& record)
{
    return record.InitialExpression.size() + record.ParameterText.size();
}

// The share of an opening done, from the work-bound units its checks spent
// and an estimate of the units still to come (made again as each task
// ends, so that a file of many tasks costs a pass over them per task). Before any task has spent
// work, a task to come is weighed by its bound (the most its check may
// take), so that a first task that spends its whole bound moves the share
// from the start; then by its length at the units per character of the
// tasks that spent work so far, never past its bound. A task that spends
// more than its estimate is thought to have as much again to come, within
// its bound. The share moves with every unit spent and never goes back:
// when the estimates say more is done than shown, it catches up; when less,
// the way left on the bar is shared out over the estimated rest.
class TOpeningShare {
public:
    explicit TOpeningShare(const std::vector<TTaskRecord>& tasks) : tasks_(tasks), afterCurrent_(ToCome(1)) {}

    // The task at `index` is checked now and has spent `spent` units.
    void At(std::size_t index, uint64_t spent)
    {
        const double rest = CurrentRest(index, spent) + afterCurrent_;
        Move(static_cast<double>(checkedUnits_ + spent), rest);
    }

    // The task at `index` ended having spent `spent` units.
    void Ended(std::size_t index, uint64_t spent)
    {
        checkedUnits_ += spent;
        if (spent > 0) {
            rateUnits_ += static_cast<double>(spent);
            rateLength_ += static_cast<double>(std::max<uint64_t>(WeighedLength(tasks_[index]), 1));
        }
        afterCurrent_ = ToCome(index + 2);
        const double next = index + 1 < tasks_.size() ? Estimate(tasks_[index + 1]) : 0;
        Move(static_cast<double>(checkedUnits_), next + afterCurrent_);
    }

    double Share() const { return shown_; }

private:
    // The units a task to come is expected to spend.
    double Estimate(const TTaskRecord& task) const
    {
        const auto bound = static_cast<double>(TWorkBound::LimitForLength(WeighedLength(task)));
        if (rateLength_ == 0)
            return bound;
        const auto length = static_cast<double>(std::max<uint64_t>(WeighedLength(task), 1));
        return std::min(bound, length * rateUnits_ / rateLength_);
    }

    double CurrentRest(std::size_t index, uint64_t spent) const
    {
        const double estimate = Estimate(tasks_[index]);
        const auto done = static_cast<double>(spent);
        if (done < estimate)
            return estimate - done;
        const auto bound = static_cast<double>(TWorkBound::LimitForLength(WeighedLength(tasks_[index])));
        return std::max(0.0, std::min(bound - done, done));
    }

    double ToCome(std::size_t from) const
    {
        double units = 0;
        for (std::size_t i = from; i < tasks_.size(); ++i)
            units += Estimate(tasks_[i]);
        return units;
    }

    // `spent` units are spent and `rest` estimated to come.
    void Move(double spent, double rest)
    {
        const double moved = spent - lastSpent_;
        lastSpent_ = spent;
        double share = shown_;
        if (moved > 0)
            share += (1 - shown_) * moved / (moved + rest);
        if (spent + rest > 0)
            share = std::max(share, spent / (spent + rest));
        shown_ = std::min(1.0, share);
    }

    const std::vector<TTaskRecord>& tasks_;
    uint64_t checkedUnits_ = 0;  // what the ended tasks spent
    double rateUnits_ = 0;       // the units and the length of the ended
    double rateLength_ = 0;      // tasks that spent work
    double afterCurrent_;  // the estimate of the tasks after the one checked
    double lastSpent_ = 0;
    double shown_ = 0;
};

}  // namespace

TTaskOutcome TryOpenTask(const TTaskRecord& stored, const TFileBlock& block, const TTaskOpening& opening)
{
    TTaskOutcome outcome;
    TTaskRecord record = stored;
    bool generated = true;
    if (record.Generated == 1) {
        try {
            GenerateTaskRecord(record, opening);
        } catch (...) {
            generated = false;
            outcome.Reason = Msg(249);  // the generator gives no task at the stored level
        }
    }
    if (generated) {
        TTaskVerdict verdict =
            CheckTask(record.ProblemType, record.InitialExpression, record.ParameterText, opening.CreateProblem);
        outcome.Task.Problem = std::move(verdict.Problem);
        outcome.Reason = std::move(verdict.Reason);
    }
    ApplyFileSettings(record, block);
    outcome.Task.Record = std::move(record);
    return outcome;
}

std::vector<TTaskOutcome> CheckTasks(const TTaskFile& file, TTaskCheckMode mode, const TTaskOpening& opening,
                                     const TOpeningProgress& progress)
{
    TOpeningShare share(file.Tasks);
    // The share is told in parts of a fixed total; it is full only at the
    // end.
    uint64_t told = 0;
    auto tell = [&progress, &told](double at) {
        const auto done = std::min(ProgressTotal - 1, static_cast<uint64_t>(at * static_cast<double>(ProgressTotal)));
        if (progress && done > told) {
            told = done;
            progress(done, ProgressTotal);
        }
    };
    if (progress)
        progress(0, ProgressTotal);
    std::vector<TTaskOutcome> outcomes;
    outcomes.reserve(file.Tasks.size());
    for (std::size_t i = 0; i < file.Tasks.size(); ++i) {
        const uint64_t before = TWorkBound::SpentOnThread();
        {
            // A long task moves the progress on as its check spends its work
            // bound.
            const TWorkProgress within([&](uint64_t, uint64_t) {
                share.At(i, TWorkBound::SpentOnThread() - before);
                tell(share.Share());
            });
            outcomes.push_back(TryOpenTask(file.Tasks[i], file.Block, opening));
        }
        share.Ended(i, TWorkBound::SpentOnThread() - before);
        tell(share.Share());
        if (mode == TTaskCheckMode::StopAtFirstRefusal && !outcomes.back().Opened())
            break;
    }
    if (progress)
        progress(ProgressTotal, ProgressTotal);
    return outcomes;
}

int FirstRefused(const std::vector<TTaskOutcome>& outcomes)
{
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (!outcomes[i].Opened())
            return static_cast<int>(i);
    }
    return -1;
}

TOpenedTaskFile OpenTaskFile(const std::filesystem::path& path, TTaskCheckMode mode, const TTaskOpening& opening,
                             const TOpeningProgress& progress)
{
    TOpenedTaskFile opened;
    opened.File = ReadTaskFile(path);
    opened.Outcomes = CheckTasks(opened.File, mode, opening, progress);
    return opened;
}

}  // namespace kolvik
