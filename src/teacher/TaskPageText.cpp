/*
 * Normalises the expression text typed by the teacher and restores the "..." placeholder in a task
 * text. Both functions are plain string transformations without shared state.
 */
#include "teacher/TaskPageText.h"

#include "files/TaskFile.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "problems/TaskCheck.h"

namespace kolvik {

std::string CleanTaskExpression(std::string text)
{
    TAvaldisParser::RemoveEmptyTemplates(text);
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // Looks at the last character kept, not the last one read, so a run of any length leaves
        // one space.
        if (c == ' ' && !result.empty() && result.back() == ' ')
            continue;
        result += c;
    }
    return result;
}

std::string TaskTextWithPlaceholder(int32_t problemType, const std::string& taskText,
                                    const std::string& parameterText)
{
    if (parameterText.empty())
        return taskText;
    // The value has to be derived in the same form in which it stands in the task text, since the
    // search below is an exact match. If nothing is left of it, the text is returned unchanged.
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
