#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/RepeatedTasks.h"
#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "model/WorkBound.h"
#include "problems/ProblemChecks.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "problems/RuleSearchMemo.h"
#include "rules/RuleAuto.h"
#include "rules/RuleFactory.h"
#include "session/GeneratedWalkTask.h"
#include "texts/GenLevels.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

// ---- Stub problem types ----

void ParseNeedsOneParameter(TProblem& problem)
{
    if (problem.Parameters.empty() || problem.Parameters.front().empty())
        throw EProblemException(7);
    problem.NumberText = problem.Parameters.front();
}

void ValidateNeedsSum(const TProblem& problem)
{
    if (!problem.Avaldis->Is<TSumVah>())
        throw EProblemException(0);
}

void NeverFinal(const TProblem& /*problem*/, TAvaldis& /*expression*/)
{
    throw EProblemException(3);
}

int strategyCalls = 0;

// Rule 21 finds no superfluous plus in these tasks, so applying it changes nothing.
int32_t AlwaysRule21(const TProblem& /*problem*/, TAvaldis& /*expression*/)
{
    ++strategyCalls;
    return 21;
}

int32_t NoStep(const TProblem& /*problem*/, TAvaldis& /*expression*/)
{
    return -1;
}

// Collect like terms until rule 1 applies nowhere.
void CollectedFinal(const TProblem& problem, TAvaldis& expression)
{
    if (TProblem::RuleApplies(1, expression, &problem))
        throw EProblemException(1);
}

int32_t CollectStrategy(const TProblem& problem, TAvaldis& expression)
{
    return TProblem::RuleApplies(1, expression, &problem) ? 1 : -1;
}

TIntegers CollectRules()
{
    return {1};
}

TProblemDescriptor Stub(int32_t type)
{
    TProblemDescriptor descriptor;
    descriptor.Type = type;
    descriptor.ClassName = "TStubProblem";
    return descriptor;
}

// What building the task gave, as text.
std::string Outcome(const TProblemDescriptor& descriptor, const std::string& task, TTStrings parameters)
{
    try {
        auto problem = CreateProblem(descriptor, ParseAvaldis(task), std::move(parameters));
        return "accepted";
    } catch (const EProblemException& e) {
        return "problem " + std::to_string(e.Code);
    } catch (const EIndeterminacyException& e) {
        return "indeterminacy " + std::to_string(e.Code);
    } catch (const EArithmException& e) {
        return "arithmetic";
    } catch (const EUnsolvableTaskException& e) {
        return "unsolvable " + std::to_string(e.Code);
    } catch (const ETaskTooLongException& e) {
        return "too long";
    }
}

TEST(ProblemConstruction, RefusesInTheOrderOfItsChecks)
{
    TProblemDescriptor stub = Stub(5);
    stub.ParseParameters = &ParseNeedsOneParameter;
    stub.ValidateTask = &ValidateNeedsSum;
    struct Case {
        std::string task;
        TTStrings parameters;
        std::string outcome;
    };
    for (const Case& c : std::vector<Case>{
             {"{-3/4}+1", {}, "problem 7"},  // the parameter error comes first
             {"{-3/4}+1", {""}, "problem 7"},
             {"{-3/4}+1", {"2"}, "indeterminacy 399"},
             {"1+{3/-4}", {"2"}, "indeterminacy 399"},
             {"-{3/4}+1", {"2"}, "accepted"},  // a sign in front of the fraction is fine
             {"5:0+1", {}, "problem 7"},
             {"{-3/4}+5:0", {"2"}, "indeterminacy 399"},  // the signed fraction before the arithmetic
             {"5:0+1", {"2"}, "arithmetic"},
             {"5:0", {"2"}, "arithmetic"},  // the arithmetic before the task check
             {"0^{0}", {"2"}, "arithmetic"},
             {"5*2", {"2"}, "problem 0"},  // the task check
             {"x+1", {"2"}, "accepted"},
         }) {
        EXPECT_EQ(Outcome(stub, c.task, c.parameters), c.outcome) << c.task;
    }
}

TEST(ProblemConstruction, ParsedParametersReachTheContext)
{
    TProblemDescriptor stub = Stub(27);
    stub.ParseParameters = &ParseNeedsOneParameter;
    auto problem = CreateProblem(stub, ParseAvaldis("x<3"), {"5", "6"});
    const TProblemContext& context = *problem;
    EXPECT_EQ(context.NumberText, "5");
    EXPECT_EQ(context.FirstParameter(), "5");
    EXPECT_EQ(context.TaskExpression()->GetText(), "x<3");
    EXPECT_TRUE(context.IsA(TProblemClass::VorratusLiida));
}

TEST(ProblemConstruction, PowerTypesCheckTheArithmeticOfACopyWithoutUndefinedPowers)
{
    EXPECT_EQ(Outcome(Stub(51), "10^{30}x", {}), "accepted");
    EXPECT_EQ(Outcome(Stub(55), "10^{30}x", {}), "accepted");
    EXPECT_EQ(Outcome(Stub(5), "10^{30}x", {}), "arithmetic");
    EXPECT_EQ(Outcome(Stub(51), "10^{30}x:0", {}), "arithmetic");
}

// The test type allows rule 36: what a system expresses is substituted on
// a copy, whose arithmetic is checked; a value that makes a divisor zero
// refuses the task, which itself is not changed. A relation without a value
// keeps its letter.
TEST(ProblemConstruction, SubstitutionPassChecksTheTaskWithItsValues)
{
    const TProblemDescriptor& test = *FindProblemDescriptor(0);
    ASSERT_TRUE(TProblem::UsesSubstitution(0));
    EXPECT_EQ(Outcome(test, "x=2&3:(x-2)=1", {}), "arithmetic");
    EXPECT_EQ(Outcome(test, "x=3&3:(x-2)=1", {}), "accepted");
    EXPECT_EQ(Outcome(test, "x=3y&3:(x-2y)=1", {}), "accepted");
    EXPECT_EQ(Outcome(test, "2x=4", {}), "accepted");
    auto problem = CreateProblem(test, ParseAvaldis("x=3&3:(x-2)=1"), {});
    EXPECT_EQ(problem->Avaldis->GetText(), "x=3&3:(x-2)=1");
}

// A value the test type takes from its parameter that holds a letter the
// pass substitutes (y with 1y) is refused at once with the type's message,
// before the pass substitutes it into itself until the work bound is spent.
TEST(ProblemConstruction, SubstitutedValueWithItsOwnLetterIsRefusedAtOnce)
{
    struct Case {
        std::string task;
        TTStrings parameters;
        std::string outcome;
    };
    for (const Case& c : std::vector<Case>{
             {"yy=yyyy", {"1y"}, "problem 0"},
             {"y=y", {"1y"}, "problem 0"},
             {"2y=4", {"y+1"}, "problem 0"},
             {"y=y", {"2"}, "accepted"},
             {"y=y", {}, "accepted"},
         }) {
        const TWorkBound measure(~uint64_t{0} >> 1);
        EXPECT_EQ(Outcome(*FindProblemDescriptor(0), c.task, c.parameters), c.outcome) << c.task;
        EXPECT_LT(measure.Spent(), 100000u) << c.task;
    }
    EXPECT_EQ(GetProblemMessage(0, 0), "Ülesande tüüp on realiseerimata. Lõpuni lahendada ei saa.");
}

TEST(ProblemConstruction, TheSolversFinalCheckRefusesTheTask)
{
    TProblemDescriptor stub = Stub(5);
    stub.CheckFinal = &NeverFinal;
    stub.Strategy = &NoStep;
    EXPECT_EQ(Outcome(stub, "x+1", {}), "problem 3");
}

// A strategy that keeps naming a rule that changes nothing comes back to the
// text it wrote: it is stopped there, at its second step, not at the step
// guard, and the task is refused with the type's own text.
TEST(ProblemConstruction, AStrategyThatComesBackToItsTextIsStoppedThere)
{
    TProblemDescriptor stub = Stub(5);
    stub.CheckFinal = &NeverFinal;
    stub.Strategy = &AlwaysRule21;
    strategyCalls = 0;
    try {
        (void)CreateProblem(stub, ParseAvaldis("2x+3"), {});
        FAIL() << "the task was accepted";
    } catch (const EUnsolvableTaskException& e) {
        EXPECT_EQ(e.ProblemType, 5);
        EXPECT_EQ(e.Code, 16);
        EXPECT_EQ(e.Message(), GetProblemMessage(5, 16));
    }
    EXPECT_EQ(strategyCalls, 2);

    stub.Type = 1;  // a type without a text of its own
    EXPECT_EQ(Outcome(stub, "2x+3", {}), "unsolvable -1");
    try {
        (void)CreateProblem(stub, ParseAvaldis("2x+3"), {});
    } catch (const EUnsolvableTaskException& e) {
        EXPECT_EQ(e.Message(), AddedMsg(TAddedMsg::UnsolvableTask));
    }
}

// ---- The work bound ----

// Past its work bound (here a deliberately small outer one, which the
// check's own bound defers to) a task is refused as too long to check, not
// with the type's "cannot be solved" text.
TEST(ProblemConstruction, WorkBoundRefusesTheTaskAsTooLong)
{
    const std::string task = test::Repeated("x", "+x", 40);
    ASSERT_NO_THROW((void)CreateProblemByType(5, ParseAvaldis(task), {}));
    {
        std::unique_ptr<TAvaldis> tree = ParseAvaldis(task);
        const TWorkBound small(300);
        try {
            (void)CreateProblemByType(5, std::move(tree), {});
            FAIL() << "the task was accepted";
        } catch (const ETaskTooLongException& e) {
            EXPECT_EQ(e.ProblemType, 5);
            EXPECT_EQ(e.Message(), TaskTooLongText());
        }
    }
    // The same for a solution and an answer asked of an accepted task.
    auto problem = CreateProblemByType(5, ParseAvaldis(task), {});
    {
        const TWorkBound small(300);
        EXPECT_THROW((void)problem->SolveAutomatically(*problem->Avaldis), ETaskTooLongException);
    }
    {
        const TWorkBound small(300);
        EXPECT_THROW((void)problem->ComputeAnswerText(), ETaskTooLongException);
    }
    // A final check that swallows the bound's exception does not get the
    // task through.
    TProblemDescriptor stub = Stub(5);
    stub.CheckFinal = [](const TProblem&, TAvaldis&) {
        try {
            TWorkBound::Charge(uint64_t{1} << 40);
        } catch (...) {
        }
    };
    stub.Strategy = &NoStep;
    EXPECT_EQ(Outcome(stub, task, {}), "too long");
}

// The check's solution keeps the step it took after each step's result: on
// every result of a solution of every generated type and level, the rule
// the strategy names there and the places its search finds, with the work
// left to the end, which only shrinks along the solution from the work
// from the task's own expression; nothing for the task's own text, for the
// final expression, for a text the solution did not meet, or once the
// task's expression is another.
TEST(ProblemConstruction, TheCheckKeepsTheStepItTookAfterEachResult)
{
    int kept = 0;
    for (const int32_t type : test::GeneratedTypes()) {
        for (int32_t level = 0; level <= GenMaxLevel[static_cast<std::size_t>(type)]; ++level) {
            const test::TGeneratedTask task =
                test::GenerateFromState(type, level, static_cast<uint32_t>(type) * 7919u + 3u);
            if (!task.Problem)
                continue;
            TProblem& problem = *task.Problem;
            const std::string where = "type " + std::to_string(type) + " level " + std::to_string(level) + ": " + task.Text;
            std::unique_ptr<TAvaldis> current = problem.Avaldis->Clone();
            std::string text;  // empty for the task's own expression
            ASSERT_TRUE(problem.SolvedWorkFromTask().has_value()) << where;
            uint64_t workLeft = *problem.SolvedWorkFromTask();
            for (int step = 0; step < MaxSolverSteps && current; ++step) {
                const TProblem::TSolvedStep* solved = text.empty() ? nullptr : problem.SolvedStepAfter(text);
                int32_t code = -1;
                TSelections places;
                try {
                    const TRuleSearchMemo memo(&problem, *current);
                    code = problem.NextRule(*current);
                    if (code != -1) {
                        if (const TSelections* found = TRuleSearchMemo::FindPlaces(&problem, *current, code))
                            places = *found;
                    }
                } catch (const std::exception&) {
                    break;  // the check refuses what follows; nothing to compare
                }
                if (code == -1 || text.empty()) {
                    EXPECT_EQ(solved, nullptr) << where << ", step " << step;
                } else {
                    ++kept;
                    EXPECT_NE(solved, nullptr) << where << ", step " << step << ": " << text;
                    if (solved != nullptr) {
                        EXPECT_EQ(solved->Code, code) << where << ", step " << step << ": " << text;
                        EXPECT_LE(solved->WorkToEnd, workLeft) << where << ", step " << step;
                        workLeft = solved->WorkToEnd;
                        if (solved->Places) {
                            EXPECT_EQ(*solved->Places, places) << where << ", step " << step << ": " << text;
                        }
                    }
                }
                if (code == -1 || code == OrderOfOperationsRule)
                    break;
                // The result's text as the solver writes it, before it is parsed.
                const std::unique_ptr<TRule> rule = CreateRuleByCode(code, &problem);
                ASSERT_NE(rule, nullptr) << where;
                text = ApplyRuleAutomaticallyText(*rule, *current);
                try {
                    current = ParseAvaldis(text);
                } catch (const std::exception&) {
                    break;
                }
            }
        }
    }
    EXPECT_GT(kept, 300);

    auto problem = CreateProblemByType(11, ParseAvaldis("3(x+2)-5(2x-1)=7"), {});
    const std::string afterFirst = "3x+6-5(2x-1)=7";
    ASSERT_NE(problem->SolvedStepAfter(afterFirst), nullptr);
    EXPECT_EQ(problem->SolvedStepAfter("3x+6-5(2x-1)=8"), nullptr);
    EXPECT_GT(problem->SolvedStepAfter(afterFirst)->WorkToEnd, 0u);
    EXPECT_GT(*problem->SolvedWorkFromTask(), problem->SolvedStepAfter(afterFirst)->WorkToEnd);
    problem->Avaldis->AsContainer()->Children()[0]->SetSelected(true);
    EXPECT_EQ(problem->SolvedStepAfter(afterFirst), nullptr);
    EXPECT_FALSE(problem->SolvedWorkFromTask().has_value());
}

// The answer of a checked task is where the check's own solution ended:
// the text a solution of its own gives, for every generated type and level
// (what throws, throws alike), without the work of solving again; once the
// task's expression is another, that one is solved.
TEST(ProblemConstruction, CheckedAnswerIsTheAnswerASolutionGives)
{
    const auto answer = [](const auto& give) {
        try {
            return "answer " + give();
        } catch (const std::exception& e) {
            return std::string("fails ") + typeid(e).name() + " " + e.what();
        }
    };
    int compared = 0;
    for (const int32_t type : test::GeneratedTypes()) {
        for (int32_t level = 0; level <= GenMaxLevel[static_cast<std::size_t>(type)]; ++level) {
            for (uint32_t seed = 0; seed < 3; ++seed) {
                const test::TGeneratedTask task =
                    test::GenerateFromState(type, level, static_cast<uint32_t>(type) * 7919u + seed * 104729u + 1u);
                if (!task.Problem)
                    continue;
                const TProblem& problem = *task.Problem;
                EXPECT_EQ(answer([&] { return problem.CheckedAnswerText(); }),
                          answer([&] { return problem.ComputeAnswerText(); }))
                    << "type " << type << " level " << level << ": " << task.Text;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 300);

    // A bound far too small for a solution: the checked answer needs none.
    const std::string task = test::Repeated("x", "+x", 40);
    auto problem = CreateProblemByType(5, ParseAvaldis(task), {});
    const std::string solved = problem->ComputeAnswerText();
    EXPECT_EQ(solved, "41x");
    {
        const TWorkBound small(300);
        EXPECT_EQ(problem->CheckedAnswerText(), solved);
    }
    // Another expression, or the same one changed (a mark), is solved anew.
    problem->Avaldis = ParseAvaldis("x+x+x");
    EXPECT_EQ(problem->CheckedAnswerText(), "3x");
    problem = CreateProblemByType(5, ParseAvaldis(task), {});
    problem->Avaldis->AsContainer()->Children()[0]->SetSelected(true);
    {
        const TWorkBound small(300);
        EXPECT_THROW((void)problem->CheckedAnswerText(), ETaskTooLongException);
    }
}

// The task check and a later solution measure the task alike: its text and
// its parameters.
TEST(ProblemConstruction, WorkBoundLengthCountsTheParameters)
{
    auto problem = CreateProblemByType(36, ParseAvaldis("a+a"), {"12"});
    EXPECT_EQ(problem->WorkBoundLength(*problem->Avaldis), 5u);
    EXPECT_EQ(problem->WorkBoundLength(*ParseAvaldis("2a")), 4u);
}

// A linear equation of 640 bracketed terms (4,484 characters) is solvable
// and within the bound: the bound's base leaves room for the quadratic
// work of such a chain of brackets.
TEST(ProblemConstruction, LongBracketEquationIsAccepted)
{
    std::string task;
    for (int i = 0; i < 640; ++i)
        task += (i > 0 ? "+" : "") + std::to_string(i % 4 + 2) + "(x+" + std::to_string(i % 5 + 1) + ")";
    task += "=" + std::to_string(3 * 640);
    ASSERT_EQ(task.size(), 4484u);
    EXPECT_EQ(Outcome(*FindProblemDescriptor(11), task, {}), "accepted");
}

// A long sum of like terms whose sides are to be exchanged (10,001
// characters) is made, its answer the task's sides exchanged: the final
// check pairs the answer's terms with the task's by how they are written,
// a term of a kind at a time, not each with every other.
TEST(ProblemConstruction, LongSumOfLikeTermsHasItsSidesExchanged)
{
    const std::string sum = test::Repeated("x", "+x", 4999);
    const auto problem = CreateProblemByType(29, ParseAvaldis(sum + "<1"), {});
    EXPECT_EQ(problem->CheckedAnswerText(), "1>" + sum);
}

// The common long shapes are checked in work that grows with their length
// and no faster: four times the terms, at most five times the work.
TEST(ProblemConstruction, LongTasksOfTheCommonShapesTakeLinearWork)
{
    const struct {
        int32_t type;
        std::string first, more, tail;
        TTStrings parameters;
    } shapes[] = {
        {5, "x", "+x", "", {}},
        {58, "1", "+1", "", {}},
        {36, "a", "+a", "", {"2"}},
        {12, "x", "+x", "=", {"1"}},
    };
    for (const auto& shape : shapes) {
        uint64_t work[2] = {};
        for (int k = 0; k < 2; ++k) {
            const int terms = k == 0 ? 300 : 1200;
            std::string task = test::Repeated(shape.first, shape.more, terms - 1);
            if (!shape.tail.empty())
                task += shape.tail + std::to_string(terms);
            const TWorkBound measure(~uint64_t{0} >> 1);
            ASSERT_NO_THROW((void)CreateProblemByType(shape.type, ParseAvaldis(task), shape.parameters))
                << "type " << shape.type;
            work[k] = measure.Spent();
        }
        EXPECT_LE(work[1], 5 * work[0]) << "type " << shape.type << ": " << work[0] << " then " << work[1];
    }
}

// ---- Ownership ----

int liveProblems = 0;

class TCountedProblem : public TProblem {
public:
    TCountedProblem(const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> expression, TTStrings parameters)
        : TProblem(descriptor, std::move(expression), std::move(parameters))
    {
        ++liveProblems;
    }
    ~TCountedProblem() override { --liveProblems; }
};

std::unique_ptr<TProblem> MakeCounted(const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> expression,
                                      TTStrings parameters)
{
    return std::make_unique<TCountedProblem>(descriptor, std::move(expression), std::move(parameters));
}

TEST(ProblemConstruction, RefusedProblemIsFreedWithItsTask)
{
    TProblemDescriptor stub = Stub(5);
    stub.ValidateTask = &ValidateNeedsSum;
    stub.Create = &MakeCounted;
    EXPECT_THROW((void)CreateProblem(stub, ParseAvaldis("5*2"), {}), EProblemException);
    EXPECT_EQ(liveProblems, 0);
    EXPECT_THROW((void)CreateProblem(stub, ParseAvaldis("5:0+1"), {}), EArithmException);
    EXPECT_EQ(liveProblems, 0);
    auto accepted = CreateProblem(stub, ParseAvaldis("x+1"), {});
    EXPECT_EQ(liveProblems, 1);
    accepted.reset();
    EXPECT_EQ(liveProblems, 0);
}

// ---- The solver ----

class CollectingProblem : public ::testing::Test {
protected:
    CollectingProblem()
    {
        stub_ = Stub(5);
        stub_.AllowedRules = &CollectRules;
        stub_.CheckFinal = &CollectedFinal;
        stub_.Strategy = &CollectStrategy;
    }
    TProblemDescriptor stub_;
};

TEST_F(CollectingProblem, SolvesStepByStep)
{
    auto problem = CreateProblem(stub_, ParseAvaldis("2x+3x+4y-y"), {});
    EXPECT_EQ(problem->SolveAutomatically(*problem->Avaldis), 2);
    EXPECT_EQ(problem->Avaldis->GetText(), "2x+3x+4y-y");  // the solver works on a copy
    EXPECT_EQ(problem->ComputeAnswerText(), "5x+3y");
    EXPECT_EQ(problem->NextRule(*problem->Avaldis), 1);
    EXPECT_EQ(problem->NextRule(*ParseAvaldis("5x+3y")), -1);
    EXPECT_EQ(problem->SolveAutomatically(*ParseAvaldis("5x")), 0);
}

TEST_F(CollectingProblem, AppliesOneRuleInPlace)
{
    auto problem = CreateProblem(stub_, ParseAvaldis("2x+3x"), {});
    std::unique_ptr<TAvaldis> expression = ParseAvaldis("2x+3x");
    problem->ApplyRuleAutomatically(expression, 1);
    ASSERT_NE(expression, nullptr);
    EXPECT_EQ(expression->GetText(), "5x");
    EXPECT_THROW(problem->ApplyRuleAutomatically(expression, 99), EInternalError);
    std::unique_ptr<TAvaldis> none;
    EXPECT_THROW(problem->ApplyRuleAutomatically(none, 1), EInternalError);
}

TEST_F(CollectingProblem, FinishedExpressionEndsTheStrategyAtOnce)
{
    stub_.CheckFinal = nullptr;  // every expression is final
    stub_.Strategy = &AlwaysRule21;
    auto problem = CreateProblem(stub_, ParseAvaldis("2x+3x"), {});
    strategyCalls = 0;
    EXPECT_EQ(problem->NextRule(*problem->Avaldis), -1);
    EXPECT_EQ(strategyCalls, 0);
}

}  // namespace
}  // namespace kolvik

namespace kolvik {
namespace {

// A type whose strategy is the shared identity strategy alone: finished when
// it names no further rule.
void IdentitiesDone(const TProblem& problem, TAvaldis& expression)
{
    if (TProblem::NextPowerIdentityRule(expression, &problem) != -1)
        throw EProblemException(1);
}

int32_t IdentityStrategy(const TProblem& problem, TAvaldis& expression)
{
    return TProblem::NextPowerIdentityRule(expression, &problem);
}

TEST(IdentityStrategyProblem, SolvesTheIdentitiesToTheEnd)
{
    TProblemDescriptor stub = Stub(5);
    stub.AllowedRules = &CollectRules;
    stub.CheckFinal = &IdentitiesDone;
    stub.Strategy = &IdentityStrategy;
    auto problem = CreateProblem(stub, ParseAvaldis("x*1+0"), {});
    EXPECT_EQ(problem->SolveAutomatically(*problem->Avaldis), 2);
    EXPECT_EQ(problem->ComputeAnswerText(), "x");
}

}  // namespace
}  // namespace kolvik
