#include "files/TaskFileOpening.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/WorkBound.h"
#include "problems/TaskCheck.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The most work a task's check may take, in work-bound units: the bound of
// its length. The progress counts these units, so that it moves with the
// work from the start of every check, whichever task comes first.
uint64_t Weight(const TTaskRecord& record)
{
    return TWorkBound::LimitForLength(record.InitialExpression.size() + record.ParameterText.size());
}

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
    // The progress is the work done against the most the check can still
    // take: each task's bound counts until the task ends, then only what it
    // spent. A task that ends within its bound so shortens the way left and
    // moves the bar on; done and total never go back and forth.
    uint64_t total = 0;
    for (const TTaskRecord& record : file.Tasks)
        total += Weight(record);
    total = std::max<uint64_t>(total, 1);
    uint64_t done = 0;
    auto tell = [&progress, &total](uint64_t at) {
        if (progress)
            progress(std::min(at, total), total);
    };
    tell(0);
    std::vector<TTaskOutcome> outcomes;
    outcomes.reserve(file.Tasks.size());
    for (const TTaskRecord& record : file.Tasks) {
        const uint64_t weight = Weight(record);
        // A task counts as at least one unit.
        uint64_t shown = done + 1;
        {
            // A long task moves the progress on as its check spends its work
            // bound, never past the task's share.
            const TWorkProgress within([&](uint64_t spent, uint64_t limit) {
                if (limit == 0)
                    return;
                const uint64_t at = done + static_cast<uint64_t>(static_cast<double>(weight) *
                                                                 static_cast<double>(std::min(spent, limit)) /
                                                                 static_cast<double>(limit));
                if (at > shown && at <= done + weight) {
                    shown = at;
                    tell(at);
                }
            });
            outcomes.push_back(TryOpenTask(record, file.Block, opening));
        }
        const uint64_t used = std::min(shown - done, weight);
        total -= weight - used;
        done += used;
        tell(done);
        if (mode == TTaskCheckMode::StopAtFirstRefusal && !outcomes.back().Opened())
            break;
    }
    total = std::max<uint64_t>(done, 1);
    tell(total);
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
