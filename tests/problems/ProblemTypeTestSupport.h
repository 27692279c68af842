#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "problems/ProblemTypeFixtures.h"

namespace kolvik::testing_support {

// What building a task of the type gives: "accepted", "problem N" for a
// refusal of the type, or the kind of the other refusal.
inline std::string TaskOutcome(int32_t type, const std::string& task, TTStrings parameters = {})
{
    try {
        auto problem = CreateProblemByType(type, ParseAvaldis(task), std::move(parameters));
        return "accepted";
    } catch (const EProblemException& e) {
        return "problem " + std::to_string(e.Code);
    } catch (const EIndeterminacyException& e) {
        return "indeterminacy " + std::to_string(e.Code);
    } catch (const EArithmException&) {
        return "arithmetic";
    } catch (const EUnsolvableTaskException& e) {
        return "unsolvable " + std::to_string(e.Code);
    } catch (const Exception& e) {
        return std::string("other: ") + e.what();
    }
}

// The answer the solver reaches on an accepted task.
inline std::string SolvedAnswer(int32_t type, const std::string& task, TTStrings parameters = {})
{
    auto problem = CreateProblemByType(type, ParseAvaldis(task), std::move(parameters));
    return problem->ComputeAnswerText();
}

// The automatic steps from a state of the task (a learner's own steps made
// it), rule by rule: "6: {35/29}-1, 22: {6/29}", ending with "final" when
// the final check passes at the end, else with what stopped the solving.
inline std::string StepsFrom(int32_t type, const std::string& task, const std::string& state,
                             TTStrings parameters = {})
{
    auto problem = CreateProblemByType(type, ParseAvaldis(task), std::move(parameters));
    std::unique_ptr<TAvaldis> current = ParseAvaldis(state);
    std::string steps;
    for (int step = 0; step < 50; ++step) {
        const int32_t code = problem->NextRule(*current);
        if (code == -1) {
            try {
                problem->CheckFinal(*current);
                return steps + "final";
            } catch (const EProblemException& e) {
                return steps + "stopped at code " + std::to_string(e.Code);
            }
        }
        problem->ApplyRuleAutomatically(current, code);
        if (!current)
            return steps + std::to_string(code) + ": does not parse";
        steps += std::to_string(code) + ": " + current->GetText() + ", ";
    }
    return steps + "no end";
}

}  // namespace kolvik::testing_support

namespace kolvik::testing_support {

// A problem of the type whose task is neither checked nor solved (its
// descriptor row without task check, final check and strategy), for testing
// the type's operations on tasks its rules cannot solve yet.
inline std::unique_ptr<TProblem> UncheckedProblem(int32_t type, const std::string& task, TTStrings parameters = {})
{
    static std::vector<std::unique_ptr<TProblemDescriptor>> rows;
    auto row = std::make_unique<TProblemDescriptor>(*FindProblemDescriptor(type));
    row->ValidateTask = nullptr;
    row->FinalCode = nullptr;
    row->CheckFinal = nullptr;
    row->Strategy = nullptr;
    rows.push_back(std::move(row));
    return CreateProblem(*rows.back(), ParseAvaldis(task), std::move(parameters));
}

// The code the type's own final check raises on the expression; -1 when it
// passes.
inline int32_t TypeFinalCode(int32_t type, const TProblem& problem, const std::string& expression)
{
    std::unique_ptr<TAvaldis> parsed = ParseAvaldis(expression);
    try {
        FindProblemDescriptor(type)->CheckFinal(problem, *parsed);
        return -1;
    } catch (const EProblemException& e) {
        return e.Code;
    }
}

// The next rule of the type's own strategy on the expression.
inline int32_t TypeStrategy(int32_t type, const TProblem& problem, const std::string& expression)
{
    std::unique_ptr<TAvaldis> parsed = ParseAvaldis(expression);
    return FindProblemDescriptor(type)->Strategy(problem, *parsed);
}

}  // namespace kolvik::testing_support

namespace kolvik::testing_support {

// ---- Tables of cases ----

inline constexpr int32_t AnyNextRule = -2;

struct TaskCase {
    int32_t type;
    std::string task;
    std::string outcome;  // as TaskOutcome gives it
    TTStrings parameters = {};
};

struct FinalCase {
    int32_t type;
    std::string task;  // an accepted task that makes the problem
    std::string expression;
    int32_t code;                 // -1: final
    int32_t next = AnyNextRule;   // the strategy's rule on the expression
    TTStrings parameters = {};
};

struct SolvedCase {
    int32_t type;
    std::string task;
    std::string answer;
    TTStrings parameters = {};
};

inline void ExpectTaskOutcomes(const std::vector<TaskCase>& cases)
{
    for (const TaskCase& c : cases)
        EXPECT_EQ(TaskOutcome(c.type, c.task, c.parameters), c.outcome) << "type " << c.type << ": " << c.task;
}

// The final check's code, a text for it, and the strategy: -1 on a final
// expression, else the rule given.
inline void ExpectFinalCodes(const std::vector<FinalCase>& cases)
{
    for (const FinalCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ": " + c.expression);
        auto problem = CreateProblemByType(c.type, ParseAvaldis(c.task), c.parameters);
        EXPECT_EQ(FinalCode(*problem, c.expression), c.code);
        auto parsed = ParseAvaldis(c.expression);
        if (c.code == -1) {
            EXPECT_EQ(problem->NextRule(*parsed), -1);
        } else {
            EXPECT_NO_THROW((void)GetProblemMessage(c.type, c.code));
            if (c.next != AnyNextRule) {
                EXPECT_EQ(problem->NextRule(*parsed), c.next);
            }
        }
    }
}

inline void ExpectSolved(const std::vector<SolvedCase>& cases)
{
    for (const SolvedCase& c : cases)
        EXPECT_EQ(SolvedAnswer(c.type, c.task, c.parameters), c.answer) << "type " << c.type << ": " << c.task;
}

}  // namespace kolvik::testing_support
