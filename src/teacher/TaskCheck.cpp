#include "teacher/TaskCheck.h"

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

bool IsValueProblem(int32_t type) { return type == 36 || type == 49 || type == 50; }

std::string Msg(std::size_t index) { return index < MSG.size() ? MSG[index] : std::string(); }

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

TTaskCheckResult CheckProblemCorrect(int32_t problemType, const std::string& expression,
                                     const std::string& parameterText, const TTaskOpening& opening)
{
    try {
        std::unique_ptr<TAvaldis> tree = ParseAvaldis(expression);
        if (!tree)
            return Refused(Msg(247));
        if (const TAvaldis* bad = FindBadPower(*tree))
            throw EAsteException(0, bad->StartPos(), bad->EndPos());
        if (HasZeroDenominator(*tree))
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
    } catch (const EAsteException& e) {
        TTaskCheckResult result = Refused(Msg(373));
        result.BadPowerStart = e.Start;
        result.BadPowerEnd = e.End;
        return result;
    } catch (...) {
        return Refused(CurrentBuildRefusal(problemType));
    }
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
