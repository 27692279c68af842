#include "files/TaskFileOpening.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/BarReport.h"
#include "model/WorkBound.h"
#include "problems/TaskCheck.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The length a task's work is weighed by: that of its bound.
uint64_t WeighedLength(const TTaskRecord& record)
{
    return record.InitialExpression.size() + record.ParameterText.size();
}

// Sums over a set of tasks to come (or what is known of one task before it
// is checked): their weighed lengths (each at least 1), the squares of
// those, their bounds, and what their types and lengths predict before
// their type is seen.
struct TWeightSums {
    double Length = 0;
    double SquareLength = 0;
    double Bound = 0;
    double Prior = 0;

    void Add(const TWeightSums& sums, double sign)
    {
        Length += sign * sums.Length;
        SquareLength += sign * sums.SquareLength;
        Bound += sign * sums.Bound;
        Prior += sign * sums.Prior;
    }
};

TWeightSums WeightOf(const TTaskRecord& task)
{
    TWeightSums weight;
    const uint64_t length = WeighedLength(task);
    weight.Length = static_cast<double>(std::max<uint64_t>(length, 1));
    weight.SquareLength = weight.Length * weight.Length;
    weight.Bound = static_cast<double>(TWorkBound::LimitForLength(length));
    weight.Prior = std::min(weight.Bound, static_cast<double>(ExpectedCheckUnits(task.ProblemType, length)));
    return weight;
}

// The bar of an opening: the work-bound units its checks spent and an
// estimate of the units still to come, told to the bar's one rule
// (TBarReport). The work of a task depends on its problem type and grows
// with its length, from as fast as the length (a sum of like terms) to as
// fast as its square (an equation of bracketed terms), so each type is
// weighed by what its own checked tasks spent:
// - a task of a type none of whose tasks has spent work yet: by its length
//   at the units per character of every task that spent work so far, but
//   not below what the check of a task of its type and length is expected
//   to spend (ExpectedCheckUnits);
// - a task of a type checked before, no longer than the longest checked
//   of that type: by its length at the units per character of that type;
// - a longer one: by the same, scaled up as far as its length exceeds the
//   longest, for its work may grow with the square of its length.
// No task is weighed past its bound. The task checked now is thought to
// have at least as much again to come as it has spent, within its bound, so
// that one that spends more than its estimate leaves its bar room to move
// until it ends.
//
// The estimate of the tasks to come is kept in running sums, each task
// taken out as its check begins, so that it costs the same for every task
// whatever the file's length: the tasks of each type are kept in order of
// length, those no longer than the type's longest checked ("within") apart
// from the longer ones ("beyond"); the first are weighed together at the
// type's rate, the second at that rate scaled by the square of their
// lengths, each set never past the sum of its bounds.
class TOpeningShare {
public:
    TOpeningShare(const std::vector<TTaskRecord>& tasks, const TOpeningProgress& progress) : bar_(progress)
    {
        weights_.reserve(tasks.size());
        byLength_.reserve(tasks.size());
        std::vector<std::pair<int32_t, std::size_t>> byType;  // (type, task) in order of type and length
        byType.reserve(tasks.size());
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            weights_.push_back(WeightOf(tasks[i]));
            byType.emplace_back(tasks[i].ProblemType, i);
        }
        std::sort(byType.begin(), byType.end(), [this](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : weights_[a.second].Length < weights_[b.second].Length;
        });
        typeOf_.resize(tasks.size());
        for (std::size_t k = 0; k < byType.size(); ++k) {
            if (k == 0 || byType[k].first != byType[k - 1].first) {
                types_.emplace_back();
                types_.back().First = types_.back().Next = k;
            }
            TType& type = types_.back();
            const std::size_t task = byType[k].second;
            type.End = k + 1;
            type.ToCome.Add(weights_[task], 1);
            typeOf_[task] = types_.size() - 1;
            byLength_.push_back(task);
        }
        for (TType& type : types_) {
            type.Beyond = type.ToCome;
            unseen_.Add(type.ToCome, 1);
        }
        toCome_.assign(tasks.size(), true);
        Tell(0, ToCome());
    }

    // The check of the task at `index` begins.
    void Began(std::size_t index)
    {
        current_.Units = Estimate(index);
        current_.Bound = weights_[index].Bound;
        Remove(index);
    }

    // The task checked now has spent `spent` units.
    void At(uint64_t spent) { Tell(checkedUnits_ + spent, CurrentRest(spent) + ToCome()); }

    // The task at `index` ended having spent `spent` units.
    void Ended(std::size_t index, uint64_t spent)
    {
        checkedUnits_ += spent;
        if (spent > 0)
            Learn(index, static_cast<double>(spent));
        Tell(checkedUnits_, ToCome());
    }

    // Every check has ended.
    void End() { bar_.End(); }

private:
    // The tasks of one problem type.
    struct TType {
        std::size_t First = 0;  // its tasks in byLength_: [First, End)
        std::size_t Next = 0;   // the first of them longer than Longest
        std::size_t End = 0;
        double Units = 0;       // what its checked tasks that spent work
        double Length = 0;      // spent, and their length
        double Longest = 0;     // the longest of them
        TWeightSums ToCome;     // its tasks to come
        TWeightSums Beyond;     // those of them longer than Longest
        double Estimate = 0;    // of its tasks to come, once it is seen

        bool Seen() const { return Units > 0; }
    };

    // The pooled units per character of every task that spent work.
    double PooledRate() const { return rateLength_ > 0 ? rateUnits_ / rateLength_ : 0; }

    // The units a task is expected to spend.
    double Estimate(std::size_t index) const
    {
        const TWeightSums& weight = weights_[index];
        const TType& type = types_[typeOf_[index]];
        if (!type.Seen())
            return std::min(weight.Bound, std::max(weight.Prior, PooledRate() * weight.Length));
        const double rate = type.Units / type.Length;
        return std::min(weight.Bound, rate * weight.Length * std::max(1.0, weight.Length / type.Longest));
    }

    // The estimate of the tasks to come of a type that is seen.
    static double SeenEstimate(const TType& type)
    {
        const double rate = type.Units / type.Length;
        const double withinLength = type.ToCome.Length - type.Beyond.Length;
        const double withinBound = type.ToCome.Bound - type.Beyond.Bound;
        return std::max(0.0, std::min(withinBound, rate * withinLength)) +
               std::max(0.0, std::min(type.Beyond.Bound, rate * type.Beyond.SquareLength / type.Longest));
    }

    // The estimate of every task to come.
    double ToCome() const
    {
        const double unseen = std::min(unseen_.Bound, std::max(unseen_.Prior, PooledRate() * unseen_.Length));
        return std::max(0.0, unseen) + std::max(0.0, seenEstimate_);
    }

    double CurrentRest(uint64_t spent) const
    {
        const auto done = static_cast<double>(spent);
        return std::max(0.0, std::min(current_.Bound - done, std::max(current_.Units - done, done)));
    }

    // Takes a task out of the sums of the tasks to come.
    void Remove(std::size_t index)
    {
        toCome_[index] = false;
        const TWeightSums& weight = weights_[index];
        TType& type = types_[typeOf_[index]];
        type.ToCome.Add(weight, -1);
        if (!type.Seen()) {
            type.Beyond.Add(weight, -1);
            unseen_.Add(weight, -1);
            return;
        }
        if (weight.Length > type.Longest)
            type.Beyond.Add(weight, -1);
        Reweigh(type);
    }

    // Learns from a task that spent `spent` units.
    void Learn(std::size_t index, double spent)
    {
        const TWeightSums& weight = weights_[index];
        rateUnits_ += spent;
        rateLength_ += weight.Length;
        TType& type = types_[typeOf_[index]];
        if (!type.Seen())
            unseen_.Add(type.ToCome, -1);
        type.Units += spent;
        type.Length += weight.Length;
        type.Longest = std::max(type.Longest, weight.Length);
        // The tasks to come no longer than the new longest move within.
        for (; type.Next < type.End && weights_[byLength_[type.Next]].Length <= type.Longest; ++type.Next) {
            const std::size_t task = byLength_[type.Next];
            if (toCome_[task])
                type.Beyond.Add(weights_[task], -1);
        }
        Reweigh(type);
    }

    // Brings the type's part of the estimate of the seen types up to date.
    void Reweigh(TType& type)
    {
        if (!type.Seen())
            return;
        seenEstimate_ -= type.Estimate;
        type.Estimate = SeenEstimate(type);
        seenEstimate_ += type.Estimate;
    }

    // `spent` units are spent and `rest` estimated to come.
    void Tell(uint64_t spent, double rest) { bar_(spent, spent + static_cast<uint64_t>(std::max(0.0, rest) + 0.5)); }

    std::vector<TWeightSums> weights_;
    std::vector<std::size_t> typeOf_;    // each task's type in types_
    std::vector<std::size_t> byLength_;  // the tasks by type, then by length
    std::vector<bool> toCome_;
    std::vector<TType> types_;
    TWeightSums unseen_;        // the tasks to come of the types not seen yet
    double seenEstimate_ = 0;   // the sum of the seen types' Estimate
    struct {
        double Units = 0;
        double Bound = 0;
    } current_;                 // the estimate and the bound of the task checked now
    uint64_t checkedUnits_ = 0;  // what the ended tasks spent
    double rateUnits_ = 0;       // the units and the length of the ended
    double rateLength_ = 0;      // tasks that spent work
    TBarReport bar_;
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
    TOpeningShare share(file.Tasks, progress);
    std::vector<TTaskOutcome> outcomes;
    outcomes.reserve(file.Tasks.size());
    for (std::size_t i = 0; i < file.Tasks.size(); ++i) {
        share.Began(i);
        const uint64_t before = TWorkBound::SpentOnThread();
        {
            // A long task moves the progress on as its check spends its work
            // bound.
            const TWorkProgress within([&](uint64_t, uint64_t) { share.At(TWorkBound::SpentOnThread() - before); });
            outcomes.push_back(TryOpenTask(file.Tasks[i], file.Block, opening));
        }
        share.Ended(i, TWorkBound::SpentOnThread() - before);
        if (mode == TTaskCheckMode::StopAtFirstRefusal && !outcomes.back().Opened())
            break;
    }
    share.End();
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
