/*
 * Turns a type number or a descriptor row, an owned expression and parameter strings into a
 * problem object. CreateProblemByType looks up the row and hands it to CreateProblem, which
 * validates the object before the caller sees it. TypeTakesTask builds the object the same way but
 * runs just the checks before the solution, and turns a refusal into false.
 */
#include "problems/ProblemFactory.h"

#include <utility>

#include "model/AvaldisParser.h"
#include "problems/ProblemWorkBound.h"
#include "texts/ProblemTexts.h"

namespace kolvik {

namespace {

// The object of the row for the task, not yet validated.
std::unique_ptr<TProblem> MakeProblem(const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> expression,
                                      TTStrings parameters)
{
    // Both branches move the expression into the problem, so the caller's pointer is empty
    // afterwards even if a later check refuses the task.
    std::unique_ptr<TProblem> problem =
        descriptor.Create != nullptr
            ? descriptor.Create(descriptor, std::move(expression), std::move(parameters))
            : std::make_unique<TProblem>(descriptor, std::move(expression), std::move(parameters));
    if (!problem)
        throw EInternalError("the problem type made no object");
    return problem;
}

}  // namespace

std::unique_ptr<TProblem> CreateProblem(const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> expression,
                                        TTStrings parameters)
{
    std::unique_ptr<TProblem> problem = MakeProblem(descriptor, std::move(expression), std::move(parameters));
    // A refusal leaves here; the unique_ptr frees the problem and its task.
    problem->Validate();
    return problem;
}

bool TypeTakesTask(const TProblemDescriptor& descriptor, const std::string& expression, TTStrings parameters)
{
    try {
        std::unique_ptr<TProblem> problem =
            MakeProblem(descriptor, ParseAvaldis(expression), std::move(parameters));
        // Tested here because the work bound below dereferences the expression.
        if (!problem->Avaldis)
            return false;
        WithinWorkBound(*problem, *problem->Avaldis, [&problem] { problem->CheckTaskOfType(); });
        return true;
    } catch (...) {
        // Parsing happens inside the try as well, so text that does not parse gives false, not an
        // exception.
        return false;  // whatever refuses it
    }
}

std::unique_ptr<TProblem> CreateProblemByType(int32_t problemType, std::unique_ptr<TAvaldis> expression,
                                              TTStrings parameters)
{
    const TProblemDescriptor* descriptor = FindProblemDescriptor(problemType);
    if (descriptor == nullptr) {
        // The test type's message: the type is not implemented.
        const std::string text = PROBLEM_TEST.empty() ? std::string() : PROBLEM_TEST.front();
        throw EProblemTypeUnavailable(problemType, text);
    }
    return CreateProblem(*descriptor, std::move(expression), std::move(parameters));
}

}  // namespace kolvik
