// Ordinary tasks of every type open as a task file opens them, each with
// the answer it has been opened with, as its text: the generated tasks, the
// tests' own, a teacher's (a quotient's dividend in brackets raised to a
// power), and each with brackets nothing needs added; and tasks that stay
// refused, with their reasons. A change to how a task is read that loses
// one of them, or moves its answer, shows here.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "common/Sanitized.h"
#include "model/NeedlessBrackets.h"
#include "problems/Problem.h"
#include "problems/ProblemDescriptor.h"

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

// A row's answer, or the reason it is refused for after a "!".
constexpr char RefusedMark = '!';

// The verdict of a task as a task file's opening gives it: its answer's
// text, or the refusal's reason after RefusedMark.
std::string Verdict(int32_t type, const std::string& expression, const std::string& parameters)
{
    static const TFileBlock block = [] {
        TFileBlock b;
        b.PasswordOff = 1;
        return b;
    }();
    TTaskRecord record;
    record.ProblemType = type;
    record.TaskText = "Ülesanne";
    record.InitialExpression = expression;
    record.SetParameterText(parameters);
    const TTaskOutcome outcome = TryOpenTask(record, block);
    if (!outcome.Opened())
        return RefusedMark + outcome.Reason;
    return outcome.Task.Problem->CheckedAnswerText();
}

// Each node of the task's tree, by its span in the text: a place where a
// bracket may be added around it.
struct TPlace {
    int32_t Start = 0;
    int32_t End = 0;
    // A bracket, a number, a letter, an exponent, a side or the whole: a
    // pair added there is one no type needs.
    bool NeededByNoType = false;
};

void CollectPlaces(const TAvaldis& node, bool neededByNoType, std::vector<TPlace>& places)
{
    if (!node.Is<TMark>() && node.EndPos() > node.StartPos()) {
        places.push_back({node.StartPos(), node.EndPos(),
                          neededByNoType || node.Is<TSulgavaldis>() || node.Is<TArv>() || node.Is<TMuutuja>()});
    }
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return;
    std::size_t i = 0;
    for (const auto& child : container->Children()) {
        if (child != nullptr)
            CollectPlaces(*child, (node.Is<TAste>() && i == 1) || node.Is<TVorrand>(), places);
        ++i;
    }
}

std::vector<TPlace> Places(const std::string& expression)
{
    std::vector<TPlace> places;
    try {
        if (const std::unique_ptr<TAvaldis> tree = ParseAvaldis(expression))
            CollectPlaces(*tree, true, places);
    } catch (const Exception&) {
        // a task that does not parse has no place
    }
    return places;
}

TEST(TaskCorpus, EveryTaskOpensWithItsAnswer)
{
    const std::vector<TCorpusTask> tasks = ReadCorpus();
    ASSERT_GT(tasks.size(), 1000u);
    std::size_t refused = 0;
    for (const TCorpusTask& task : tasks) {
        SCOPED_TRACE("type " + std::to_string(task.Type) + ": " + task.Expression + " " + task.Parameters);
        EXPECT_EQ(Verdict(task.Type, task.Expression, task.Parameters), task.Answer);
        refused += task.Answer[0] == RefusedMark ? 1 : 0;
    }
    EXPECT_GT(refused, 0u);
}

// A pair of brackets nothing needs, added around any part of a task (a
// pair a type may need only to a task it opens), leaves its verdict and its
// answer as they are; the sanitizers' builds try every seventh task.
TEST(TaskCorpus, ABracketNothingNeedsChangesNoVerdict)
{
#ifdef KOLVIK_TEST_SANITIZED
    constexpr std::size_t Stride = 7;
#else
    constexpr std::size_t Stride = 1;
#endif
    const std::vector<TCorpusTask> tasks = ReadCorpus();
    std::size_t tried = 0;
    for (std::size_t k = 0; k < tasks.size(); k += Stride) {
        const TCorpusTask& task = tasks[k];
        const bool opens = task.Answer[0] != RefusedMark;
        const TProblemDescriptor* row = FindProblemDescriptor(task.Type);
        ASSERT_NE(row, nullptr);
        if (row->TaskBrackets == TTaskBrackets::All)
            continue;  // its brackets are the task
        for (const TPlace& place : Places(task.Expression)) {
            if (!opens && !place.NeededByNoType)
                continue;
            const std::string& e = task.Expression;
            const std::string added = e.substr(0, static_cast<std::size_t>(place.Start)) + "("
                                      + e.substr(static_cast<std::size_t>(place.Start),
                                                 static_cast<std::size_t>(place.End - place.Start))
                                      + ")" + e.substr(static_cast<std::size_t>(place.End));
            const std::vector<int32_t> removed =
                WithoutNeedlessBrackets(added, row->TaskBrackets == TTaskBrackets::PowerBases).Removed;
            if (!std::binary_search(removed.begin(), removed.end(), place.Start)
                || !std::binary_search(removed.begin(), removed.end(), place.End + 1))
                continue;  // a bracket the writing needs
            ++tried;
            EXPECT_EQ(Verdict(task.Type, added, task.Parameters), task.Answer)
                << "type " << task.Type << ": " << added << " " << task.Parameters;
        }
    }
    EXPECT_GT(tried, tasks.size() / Stride);
}

}  // namespace
}  // namespace kolvik
