/*
 * Checks a task entered by the teacher and converts its texts between stored and edited form.
 * CheckProblemCorrect passes the task to the shared CheckProblemTask, supplying the page's builder
 * as a callback, and reduces the verdict to a flag, a message and a span. The two text functions
 * are independent of it and work on copies.
 */
#include "teacher/TaskCheck.h"

#include <memory>
#include <utility>

#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "problems/TaskRefusal.h"

namespace kolvik {

namespace {

// For these types the whole parameter text is the value shown in the task text; for others it is
// only the first parameter.
bool IsValueProblem(int32_t type) { return type == 36 || type == 49 || type == 50; }

}  // namespace

std::string CleanTaskExpression(std::string text)
{
    TAvaldisParser::RemoveEmptyTemplates(text);
    std::string result;
    result.reserve(text.size());
    // Runs after the templates are gone, so spaces that stood on both sides of a deleted one are
    // merged too. A single leading or trailing space stays.
    for (char c : text) {
        if (c == ' ' && !result.empty() && result.back() == ' ')
            continue;
        result += c;
    }
    return result;
}

TTaskCheckResult CheckProblemCorrect(int32_t problemType, const std::string& expression,
                                     const std::string& parameterText, const TTaskOpening& opening,
                                     std::unique_ptr<TProblem>* keep)
{
    TTaskVerdict verdict = CheckProblemTask(
        problemType, expression, parameterText,
        [&opening](int32_t type, std::unique_ptr<TAvaldis> tree, TTStrings parameters) {
            return opening.BuildProblem(type, std::move(tree), std::move(parameters));
        });
    // The page stores the task, not its problem.
    const bool accepted = verdict.Accepted();
    // The verdict is queried before its problem is moved out here. The caller gets whatever the
    // verdict holds, so the result's Accepted flag has to be looked at as well.
    if (keep != nullptr)
        *keep = std::move(verdict.Problem);
    verdict.Problem.reset();
    return TTaskCheckResult{accepted, std::move(verdict.Reason), verdict.BadPowerStart, verdict.BadPowerEnd};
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
    // Only the first occurrence is replaced: with the value "x=3", "Find y if x=3" becomes "Find y
    // if ...". A value that does not occur leaves the text as it is.
    const std::size_t at = taskText.find(value);
    if (at == std::string::npos)
        return taskText;
    std::string text = taskText;
    text.replace(at, value.size(), "...");
    return text;
}

}  // namespace kolvik
