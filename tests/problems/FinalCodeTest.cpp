// The final check of every type: a row gives it in one form only; along
// the whole automatic solution of generated tasks the strategy names a rule
// exactly while the final check refuses (no dead end, no step past the end);
// and no type takes its answer written out of the form.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "generators/GenerateTask.h"
#include "generators/RandomSource.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "texts/GenLevels.h"

namespace kolvik {
namespace {

int32_t RaisedCode(const TProblem& problem, TAvaldis& expression)
{
    try {
        problem.CheckFinal(expression);
        return -1;
    } catch (const EProblemException& e) {
        return e.Code;
    }
}

TEST(FinalCode, EachRowGivesItsFinalCheckOnce)
{
    int codeRows = 0;
    for (int32_t type = 0; type <= 60; ++type) {
        const TProblemDescriptor* row = FindProblemDescriptor(type);
        if (row == nullptr)
            continue;
        EXPECT_FALSE(row->FinalCode != nullptr && row->CheckFinal != nullptr) << type;
        codeRows += row->FinalCode != nullptr ? 1 : 0;
    }
    EXPECT_GT(codeRows, 30);
}

TEST(FinalCode, StrategyNamesARuleExactlyWhileTheCheckRefuses)
{
    SetRandomState(4301);
    for (int32_t type = 0; type <= 60; ++type) {
        const TProblemDescriptor* row = FindProblemDescriptor(type);
        if (row == nullptr || row->FinalCode == nullptr)
            continue;
        for (const int32_t level : {0, GenMaxLevel[static_cast<std::size_t>(type)]}) {
            const std::string text = GenerateTask(type, level);
            if (text.empty())
                continue;
            SCOPED_TRACE("type " + std::to_string(type) + ": " + text);
            const TGeneratedTask task = SplitGeneratedTask(text);
            const auto problem = CreateProblemByType(type, ParseAvaldis(task.Expression), task.Parameters);
            std::unique_ptr<TAvaldis> expression = problem->Avaldis->Clone();
            for (int step = 0; expression && step < 60; ++step) {
                const int32_t code = RaisedCode(*problem, *expression);
                EXPECT_EQ(code, row->FinalCode(*problem, *expression)) << expression->GetText();
                const int32_t rule = problem->NextRule(*expression);
                EXPECT_EQ(rule == -1, code == -1) << expression->GetText();
                if (rule == -1)
                    break;
                problem->ApplyRuleAutomatically(expression, rule);
            }
        }
    }
}

// ---- Answers out of the form, for every type ----

// A task of the type and the answer its check reaches (for type 46 the
// expression its numbering is written on): a generated task at level 0, the
// test type's own.
struct TAnsweredTask {
    std::unique_ptr<TProblem> Problem;
    std::string Answer;
};

TAnsweredTask AnsweredTask(int32_t type)
{
    SetRandomState(2607);
    const std::string text = type == 0 ? std::string("2x+3") : GenerateTask(type, 0);
    const TGeneratedTask task = SplitGeneratedTask(text);
    TAnsweredTask answered;
    answered.Problem = CreateProblemByType(type, ParseAvaldis(task.Expression), task.Parameters);
    std::unique_ptr<TAvaldis> expression = answered.Problem->Avaldis->Clone();
    while (expression) {
        const int32_t rule = answered.Problem->NextRule(*expression);
        if (rule == -1 || rule == 17)
            break;
        answered.Problem->ApplyRuleAutomatically(expression, rule);
    }
    answered.Answer = expression ? expression->GetText() : std::string();
    return answered;
}

// The nodes of the tree in text order, but those of an exponent; a
// fraction's or a mixed number's parts only intoNumbers.
void CollectTextNodes(const TAvaldis& node, bool intoNumbers, std::vector<const TAvaldis*>& nodes)
{
    nodes.push_back(&node);
    if (node.AsContainer() == nullptr || (!intoNumbers && (node.Is<TMurd>() || node.Is<TSegaarv>())))
        return;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Is<TAste>() && i == 1)
            continue;
        if (const TAvaldis* child = node.GetChild(i))
            CollectTextNodes(*child, intoNumbers, nodes);
    }
}

// The answer with the first node the test takes written otherwise; empty
// when there is none.
std::string Rewritten(const std::string& answer,
                      const std::function<std::optional<std::string>(const TAvaldis&)>& write, bool intoNumbers = false)
{
    const std::unique_ptr<TAvaldis> tree = ParseAvaldis(answer);
    std::vector<const TAvaldis*> nodes;
    CollectTextNodes(*tree, intoNumbers, nodes);
    for (const TAvaldis* node : nodes) {
        if (const std::optional<std::string> written = write(*node)) {
            const auto start = static_cast<std::size_t>(node->StartPos());
            const auto end = static_cast<std::size_t>(node->EndPos());
            return answer.substr(0, start) + *written + answer.substr(end);
        }
    }
    return {};
}

// The node stands right after a sign ("-" or "+") of its product.
bool AfterSign(const TAvaldis& node)
{
    const TAvaldis* parent = node.Parent();
    if (parent == nullptr || !parent->Is<TKorJag>())
        return false;
    const int index = parent->IndexOfChild(&node);
    return index > 0 && parent->GetChild(index - 1)->Is<TMark>() && parent->GetChild(index - 1)->GetSign() != "*"
           && parent->GetChild(index - 1)->GetSign() != ":";
}

bool IsLetterFactor(const TAvaldis& node)
{
    return node.Is<TMuutuja>() || (node.Is<TAste>() && node.GetChild(0)->Is<TMuutuja>());
}

bool IsNumberNode(const TAvaldis& node)
{
    return node.Is<TArv>() || node.Is<TMurd>() || node.Is<TSegaarv>();
}

// The answer written out of its form in the way of the code (the value is
// no matter: the final check judges the form): the first number, or before
// the first letter where there is none, a mixed number of a zero whole part;
// a "*" before the first letter; the first decimal or integer ending in a
// zero; the first letter or number in brackets; a sign before a fraction
// with a sign inside, for the first fraction or integer standing after no
// sign; the sides exchanged of an answer (or its first equation) whose
// left side is the letter alone; the first digits, a fraction's numerator
// among them, times 1 before them (`{1*11/17}`, `1*5{1/7}`).
std::string OutOfForm(const std::string& answer, int32_t code)
{
    switch (code) {
    case MixedNumberFormCode: {
        const std::string text = Rewritten(answer, [](const TAvaldis& n) -> std::optional<std::string> {
            return IsNumberNode(n) ? std::optional<std::string>("0{1/2}") : std::nullopt;
        });
        if (!text.empty())
            return text;
        return Rewritten(answer, [](const TAvaldis& n) -> std::optional<std::string> {
            return IsLetterFactor(n) ? std::optional<std::string>("0{1/2}" + n.GetText()) : std::nullopt;
        });
    }
    case ProductSignCode:
        return Rewritten(answer, [](const TAvaldis& n) -> std::optional<std::string> {
            if (!IsLetterFactor(n) || (n.Is<TMuutuja>() && n.Parent() != nullptr && n.Parent()->Is<TAste>()))
                return std::nullopt;
            const TAvaldis* parent = n.Parent();
            const int index = parent != nullptr && parent->Is<TKorJag>() ? parent->IndexOfChild(&n) : -1;
            if (index > 0 && !parent->GetChild(index - 1)->Is<TMark>())
                return "*" + n.GetText();
            return "2*" + n.GetText();
        });
    case DecimalZerosCode:
        return Rewritten(
            answer,
            [](const TAvaldis& n) -> std::optional<std::string> {
                if (!n.Is<TArv>())
                    return std::nullopt;
                const std::string digits = n.GetNumberText();
                return digits + (digits.find(',') == std::string::npos ? ",0" : "0");
            },
            true);
    case NeedlessBracketCode:
        return Rewritten(answer, [](const TAvaldis& n) -> std::optional<std::string> {
            if (n.Is<TMuutuja>() || IsNumberNode(n))
                return "(" + n.GetText() + ")";
            return std::nullopt;
        });
    case FractionSignCode:
        return Rewritten(answer, [](const TAvaldis& n) -> std::optional<std::string> {
            if ((!n.Is<TArv>() && !n.Is<TMurd>()) || AfterSign(n))
                return std::nullopt;
            if (n.Is<TMurd>())
                return "-{-" + n.GetText().substr(1);
            return std::string("-{-1/2}");
        });
    case ProductLeftCode:
        return Rewritten(
            answer,
            [](const TAvaldis& n) -> std::optional<std::string> {
                return n.Is<TArv>() ? std::optional<std::string>("1*" + n.GetNumberText()) : std::nullopt;
            },
            true);
    case LetterAloneCode: {
        // The sides of the answer (of its first equation) exchanged where
        // its left side is the letter alone.
        const std::unique_ptr<TAvaldis> tree = ParseAvaldis(answer);
        const TAvaldis* relation = tree->Is<TSysteem>() ? tree->GetChild(0) : tree.get();
        if (relation == nullptr || !relation->Is<TVorrand>() || !relation->GetLeftSide()->Is<TMuutuja>())
            return {};
        const auto start = static_cast<std::size_t>(relation->StartPos());
        const auto end = static_cast<std::size_t>(relation->EndPos());
        return answer.substr(0, start) + relation->GetRightSide()->GetText() + relation->GetChild(1)->GetSign()
               + relation->GetLeftSide()->GetText() + answer.substr(end);
    }
    default:
        return {};
    }
}

// Every type's final check refuses its answer written out of the form in
// each way: with the code of the form where the type's own check takes the
// writing (the types listed), else with the own check's code; the letter
// alone is asked only of the types that answer "letter = number". The test
// type's answer has no form but the mixed numbers'. A type whose answer
// holds nothing to write so (no letter for a "*") has no case.
TEST(FinalCode, AnswersOutOfTheFormAreRefusedInEveryType)
{
    const struct {
        int32_t Code;
        std::set<int32_t> FormTypes;  // the types whose own check takes the writing
        std::set<int32_t> AskedOf = {};  // the types the form asks it of; empty: every type
    } codes[] = {
        {MixedNumberFormCode, {0,  2,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 15, 16, 17, 19,
                               21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 34, 35, 36, 37, 40,
                               41, 42, 43, 44, 45, 49, 50, 51, 52, 53, 54, 55, 57, 58, 59, 60}},
        {ProductSignCode, {3, 4, 5, 6, 7, 8, 9, 27, 28, 29, 30, 31, 33, 56, 60}},
        {DecimalZerosCode, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                            20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                            40, 41, 42, 43, 44, 45, 47, 48, 49, 50, 53, 54, 55, 56, 57, 58, 59, 60}},
        {NeedlessBracketCode,
         {2, 3, 4, 7, 8, 10, 17, 18, 19, 21, 25, 29, 30, 31, 33, 37, 38, 39, 43, 44, 45}},
        {FractionSignCode, {2, 4, 7, 18, 21, 30, 38, 39, 43, 46, 59}},
        {LetterAloneCode, {}, {10, 11, 32, 41, 42}},
        // A product of numbers no rule of the type computes.
        {ProductLeftCode, {1, 17, 18, 19, 20, 21, 25, 26, 37, 38, 39, 44}},
    };
    for (int32_t type = 0; type <= 60; ++type) {
        const TAnsweredTask task = AnsweredTask(type);
        for (const auto& c : codes) {
            const std::string variant = OutOfForm(task.Answer, c.Code);
            if (variant.empty() || (!c.AskedOf.empty() && c.AskedOf.count(type) == 0))
                continue;
            SCOPED_TRACE("type " + std::to_string(type) + ": " + task.Answer + " written " + variant);
            std::unique_ptr<TAvaldis> tree = ParseAvaldis(variant);
            const int32_t raised = RaisedCode(*task.Problem, *tree);
            if (c.FormTypes.count(type) != 0)
                EXPECT_EQ(raised, c.Code);
            else if (type == 0)
                EXPECT_EQ(raised, -1);
            else
                EXPECT_TRUE(raised != -1 && raised < MixedNumberFormCode) << raised;
        }
    }
}

}  // namespace
}  // namespace kolvik
