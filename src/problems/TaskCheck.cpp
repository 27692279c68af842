#include "problems/TaskCheck.h"

#include <exception>
#include <utility>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/TypeChecker.h"
#include "model/WorkBound.h"
#include "problems/ProblemException.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The first node of the tree, depth first in child order, for which `found`
// gives a node to report (that node); null when there is none.
template <typename TFound>
const TAvaldis* FindInTree(const TAvaldis& node, const TFound& found, int depth)
{
    if (depth > TAvaldisParser::MaxNestingDepth * 4)
        return nullptr;  // deeper than any parsed tree
    if (const TAvaldis* hit = found(node))
        return hit;
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return nullptr;
    for (const auto& child : container->Children()) {
        if (child == nullptr)
            continue;
        if (const TAvaldis* hit = FindInTree(*child, found, depth + 1))
            return hit;
    }
    return nullptr;
}

}  // namespace

bool IsValueProblem(int32_t problemType) { return problemType == 36 || problemType == 49 || problemType == 50; }

const TAvaldis* FindBadPower(const TAvaldis& tree)
{
    return FindInTree(
        tree,
        [](const TAvaldis& node) -> const TAvaldis* {
            if (!node.Is<TAste>())
                return nullptr;
            const TAvaldis* exponent = node.GetExponent();
            if (exponent == nullptr)
                return &node;
            return TTypeChecker::IsTaisarvWithModes(exponent, 2, 1) ? nullptr : exponent;
        },
        0);
}

bool HasZeroDenominator(const TAvaldis& tree)
{
    const TAvaldis* zero = FindInTree(
        tree,
        [](const TAvaldis& node) -> const TAvaldis* {
            if (!node.Is<TMurd>())
                return nullptr;
            const TAvaldis* denominator = node.GetDenominator();
            try {
                if (denominator != nullptr && denominator->IsNumeric() && denominator->Evaluate().Numerator == 0)
                    return denominator;
            } catch (const std::exception&) {
                // not a number the check can tell; the problem's own check follows
            }
            return nullptr;
        },
        0);
    return zero != nullptr;
}

char SurplusParameterLetter(const std::string& expression, const std::string& parameterText)
{
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (parameterText.find(letter) != std::string::npos && expression.find(letter) == std::string::npos)
            return letter;
    }
    return 0;
}

TTaskVerdict CheckTask(int32_t problemType, const std::string& expression, const std::string& parameterText,
                       const TProblemBuilder& build)
{
    TTaskVerdict verdict;
    try {
        std::unique_ptr<TAvaldis> tree = ParseAvaldis(expression);
        if (!tree) {
            verdict.Reason = Msg(247);
            return verdict;
        }
        if (const TAvaldis* bad = FindBadPower(*tree)) {
            verdict.Reason = Msg(373);
            verdict.BadPowerStart = bad->StartPos();
            verdict.BadPowerEnd = bad->EndPos();
            return verdict;
        }
        if (HasZeroDenominator(*tree)) {
            verdict.Reason = ArithmMessageText(70);  // "Nulliga jagamine", as for x:0
            return verdict;
        }
        TTStrings parameters = BoxContentsOrWhole(parameterText);
        std::unique_ptr<TProblem> problem =
            build ? build(problemType, std::move(tree), std::move(parameters))
                  : CreateProblemByType(problemType, std::move(tree), std::move(parameters));
        if (!problem) {
            verdict.Reason = Msg(249);
            return verdict;
        }
        if (IsValueProblem(problemType) && SurplusParameterLetter(expression, parameterText) != 0) {
            verdict.Reason = Msg(401);
            return verdict;
        }
        verdict.Problem = std::move(problem);
        verdict.Accepted = true;
    } catch (...) {
        verdict.Accepted = false;
        verdict.Problem.reset();
        verdict.Reason = CurrentBuildRefusal(problemType);
    }
    return verdict;
}

std::string CurrentBuildRefusal(int32_t problemType)
{
    try {
        throw;
    } catch (const EParseException&) {
        return Msg(247);
    } catch (const EProblemException& e) {
        std::string text;
        try {
            text = GetProblemMessage(problemType, e.Code);
        } catch (const Exception&) {
            text = Msg(52);  // a code outside the type's table
        }
        return Msg(248) + " " + text;
    } catch (const EArithmException& e) {
        return e.Message().empty() ? Msg(249) : e.Message();
    } catch (const ETaskTooLongException& e) {
        // The work bound ran out: the task's length is at fault, not its
        // expression.
        return e.Message();
    } catch (const EWorkBoundExceeded&) {
        // An outer bound ran out before the problem's own took over (while
        // the expression was read): too long all the same.
        return TaskTooLongText();
    } catch (const EUnsolvableTaskException& e) {
        // The type's own "cannot be solved" message, as a refusal by the type.
        return Msg(248) + " " + e.Message();
    } catch (const EIndeterminacyException& e) {
        return e.Code >= 0 ? Msg(static_cast<std::size_t>(e.Code)) : Msg(249);
    } catch (const EProblemTypeUnavailable& e) {
        // This build cannot solve tasks of the type: say so rather than
        // blame the expression.
        return e.Message().empty() ? Msg(249) : e.Message();
    } catch (...) {
        return Msg(249);
    }
}

}  // namespace kolvik
