#include "teacher/TaskCheck.h"

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/TypeChecker.h"
#include "problems/ProblemException.h"
#include "problems/ProblemMessages.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

bool IsValueProblem(int32_t type) { return type == 36 || type == 49 || type == 50; }

std::string Msg(std::size_t index) { return index < MSG.size() ? MSG[index] : std::string(); }

const TAvaldis* FindBadPowerIn(const TAvaldis& node, int depth)
{
    if (depth > TAvaldisParser::MaxNestingDepth * 4)
        return nullptr;  // deeper than any parsed tree
    if (node.Is<TAste>()) {
        const TAvaldis* exponent = node.GetExponent();
        if (exponent == nullptr || !TTypeChecker::IsTaisarvWithModes(exponent, 2, 1))
            return exponent != nullptr ? exponent : &node;
    }
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return nullptr;
    for (const auto& child : container->Children()) {
        if (child == nullptr)
            continue;
        if (const TAvaldis* bad = FindBadPowerIn(*child, depth + 1))
            return bad;
    }
    return nullptr;
}

// Whether a fraction of the tree has the number 0 as its denominator (the
// check of the task's arithmetic finds "x:0", not "{x/0}").
bool HasZeroDenominator(const TAvaldis& node, int depth)
{
    if (depth > TAvaldisParser::MaxNestingDepth * 4)
        return false;
    if (node.Is<TMurd>()) {
        const TAvaldis* denominator = node.GetDenominator();
        try {
            if (denominator != nullptr && denominator->IsNumeric() && denominator->Evaluate().Numerator == 0)
                return true;
        } catch (const std::exception&) {
            // not a number the check can tell; the problem's own check follows
        }
    }
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return false;
    for (const auto& child : container->Children()) {
        if (child != nullptr && HasZeroDenominator(*child, depth + 1))
            return true;
    }
    return false;
}

TTaskCheckResult Refused(std::string message)
{
    TTaskCheckResult result;
    result.Message = std::move(message);
    return result;
}

}  // namespace

std::string CleanTaskExpression(std::string text)
{
    TAvaldisParser::RemoveEmptyTemplates(text);
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == ' ' && !result.empty() && result.back() == ' ')
            continue;
        result += c;
    }
    return result;
}

const TAvaldis* FindBadPower(const TAvaldis& tree) { return FindBadPowerIn(tree, 0); }

TTaskCheckResult CheckProblemCorrect(int32_t problemType, const std::string& expression,
                                     const std::string& parameterText, const TTaskOpening& opening)
{
    try {
        std::unique_ptr<TAvaldis> tree = ParseAvaldis(expression);
        if (!tree)
            return Refused(Msg(247));
        if (const TAvaldis* bad = FindBadPower(*tree))
            throw EAsteException(0, bad->StartPos(), bad->EndPos());
        if (HasZeroDenominator(*tree, 0))
            return Refused(ArithmMessageText(70));  // "Nulliga jagamine", as for x:0
        std::unique_ptr<TProblem> problem =
            opening.BuildProblem(problemType, std::move(tree), BoxContentsOrWhole(parameterText));
        if (!problem)
            return Refused(Msg(249));
        problem.reset();
        if (IsValueProblem(problemType)) {
            for (char letter = 'a'; letter <= 'z'; ++letter) {
                if (parameterText.find(letter) != std::string::npos && expression.find(letter) == std::string::npos)
                    return Refused(Msg(401));
            }
        }
        return TTaskCheckResult{true, {}, -1, -1};
    } catch (const EParseException&) {
        return Refused(Msg(247));
    } catch (const EProblemException& e) {
        std::string text;
        try {
            text = GetProblemMessage(problemType, e.Code);
        } catch (const Exception&) {
            text = Msg(52);  // a code outside the type's table
        }
        return Refused(Msg(248) + " " + text);
    } catch (const EAsteException& e) {
        TTaskCheckResult result = Refused(Msg(373));
        result.BadPowerStart = e.Start;
        result.BadPowerEnd = e.End;
        return result;
    } catch (const EArithmException& e) {
        return Refused(e.Message().empty() ? Msg(249) : e.Message());
    } catch (const ETaskTooLongException& e) {
        // The work bound ran out: the task's length is at fault, not its
        // expression.
        return Refused(e.Message());
    } catch (const EUnsolvableTaskException& e) {
        // The type's own "cannot be solved" message, as a refusal by the type.
        return Refused(Msg(248) + " " + e.Message());
    } catch (const EIndeterminacyException& e) {
        return Refused(e.Code >= 0 ? Msg(static_cast<std::size_t>(e.Code)) : Msg(249));
    } catch (const EProblemTypeUnavailable& e) {
        // This build cannot solve tasks of the type: say so rather than
        // blame the expression.
        return Refused(e.Message().empty() ? Msg(249) : e.Message());
    } catch (const std::exception&) {
        return Refused(Msg(249));
    }
}

std::string StoredTaskFault(const TTaskRecord& record, const TFileBlock& block, const TTaskOpening& opening)
{
    try {
        (void)OpenTask(record, block, opening);
        return {};
    } catch (const std::exception&) {
    }
    if (record.Generated == 0) {
        const TTaskCheckResult check =
            CheckProblemCorrect(record.ProblemType, record.InitialExpression, record.ParameterText, opening);
        if (!check.Accepted)
            return check.Message;
    }
    return Msg(249);
}

std::string TaskTextWithPlaceholder(int32_t problemType, const std::string& taskText,
                                    const std::string& parameterText)
{
    if (parameterText.empty())
        return taskText;
    const std::string value = IsValueProblem(problemType) ? BracesToSpaces(RemoveBoxMarks(parameterText))
                                                          : BracesToSpaces(FirstParameterOf(parameterText));
    if (value.empty())
        return taskText;
    const std::size_t at = taskText.find(value);
    if (at == std::string::npos)
        return taskText;
    std::string text = taskText;
    text.replace(at, value.size(), "...");
    return text;
}

}  // namespace kolvik
