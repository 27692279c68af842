// Ordinary tasks of every type open as a task file opens them, each with
// the answer it has been opened with: the generated tasks, the tests' own,
// a teacher's (a quotient's dividend in brackets raised to a power), and
// each with brackets nothing needs added. A change to how a task is read
// that loses one of them, or moves its answer, shows here.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/TaskFile.h"
#include "files/TaskFileOpening.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/Exception.h"
#include "problems/AnswerForm.h"
#include "problems/Problem.h"
#include "rules/Equality.h"

namespace kolvik {
namespace {

struct TCorpusTask {
    int32_t Type = 0;
    std::string Expression;
    std::string Parameters;
    std::string Answer;
};

std::vector<TCorpusTask> ReadCorpus()
{
    std::vector<TCorpusTask> tasks;
    std::ifstream in(std::string(KOLVIK_TEST_DATA) + "/task-corpus.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::size_t at = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', at)) {
            fields.push_back(line.substr(at, tab - at));
            at = tab + 1;
        }
        fields.push_back(line.substr(at));
        if (fields.size() != 4) {
            ADD_FAILURE() << "not a task of the corpus: " << line;
            continue;
        }
        tasks.push_back({std::stoi(fields[0]), fields[1], fields[2], fields[3]});
    }
    return tasks;
}

// The two answers have one value, side by side where they are relations.
bool SameValue(const TAvaldis& a, const TAvaldis& b, const TProblem& problem)
{
    if (a.Is<TVorrand>() || b.Is<TVorrand>()) {
        if (!a.Is<TVorrand>() || !b.Is<TVorrand>() || a.ChildCount() != b.ChildCount())
            return false;
        for (int i = 0; i < a.ChildCount(); ++i) {
            const TAvaldis* x = a.GetChild(i);
            const TAvaldis* y = b.GetChild(i);
            if (x == nullptr || y == nullptr)
                return false;
            if (x->Is<TMark>() || y->Is<TMark>()) {
                if (!x->Is<TMark>() || !y->Is<TMark>() || x->GetSign() != y->GetSign())
                    return false;
            } else if (!ExpressionsEqual(*x, *y, &problem)) {
                return false;
            }
        }
        return true;
    }
    return ExpressionsEqual(a, b, &problem);
}

// The answer is the one given, or one of its value in the type's answer
// form (the answer given may be written as no answer is written now: a
// needless bracket, a "*" between factors side by side).
bool SameAnswer(const TCorpusTask& task, const TProblem& problem, const std::string& answer)
{
    if (answer == task.Answer)
        return true;
    try {
        const std::unique_ptr<TAvaldis> given = ParseAvaldis(task.Answer);
        const std::unique_ptr<TAvaldis> got = ParseAvaldis(answer);
        if (!given || !got)
            return false;
        return SameValue(*given, *got, problem)
               && AnswerFormCode(task.Type, *got, problem.Avaldis.get(), problem.Parameters) == -1;
    } catch (const Exception&) {
        return false;
    }
}

TEST(TaskCorpus, EveryTaskOpensWithItsAnswer)
{
    const std::vector<TCorpusTask> tasks = ReadCorpus();
    ASSERT_GT(tasks.size(), 1000u);
    TFileBlock block;
    block.PasswordOff = 1;
    for (const TCorpusTask& task : tasks) {
        SCOPED_TRACE("type " + std::to_string(task.Type) + ": " + task.Expression + " " + task.Parameters);
        TTaskRecord record;
        record.ProblemType = task.Type;
        record.TaskText = "Ülesanne";
        record.InitialExpression = task.Expression;
        record.SetParameterText(task.Parameters);
        const TTaskOutcome outcome = TryOpenTask(record, block);
        ASSERT_TRUE(outcome.Opened()) << outcome.Reason;
        const std::string answer = outcome.Task.Problem->CheckedAnswerText();
        EXPECT_TRUE(SameAnswer(task, *outcome.Task.Problem, answer)) << answer << " for " << task.Answer;
    }
}

}  // namespace
}  // namespace kolvik
