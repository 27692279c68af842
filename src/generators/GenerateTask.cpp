/*
 * Produces a task text by running the generator registered for a problem type and testing each
 * result until one is accepted. The text is split into expression and parameter only for the test;
 * the caller receives it whole. An empty string reports failure.
 */
#include "generators/GenerateTask.h"

#include <cstddef>
#include <utility>

#include "model/AvaldisStrings.h"
#include "model/Exception.h"
#include "problems/TaskCheck.h"

namespace kolvik {

namespace {

constexpr int32_t MaxAttempts = 11;

// The generator's text split at the first ";" and validated.
bool PassesValidation(int32_t problemType, const std::string& text, const TTaskValidator& validate)
{
    try {
        const TGeneratedTask task = SplitGeneratedTask(text);
        validate(problemType, task);
        // The problem built by the validator is dropped; only the absence of an exception counts.
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TGeneratedTask SplitGeneratedTask(const std::string& text)
{
    const std::size_t split = text.find(';');
    const std::string parameterText = split == std::string::npos ? std::string() : text.substr(split + 1);
    // Without a ";" split is npos, so substr returns the whole text as the expression.
    return {text.substr(0, split), BoxContentsOrWhole(parameterText), parameterText};
}

std::unique_ptr<TProblem> ValidateGeneratedTask(int32_t problemType, const TGeneratedTask& task)
{
    TTaskVerdict verdict = CheckTask(problemType, task.Expression, task.ParameterText);
    if (!verdict.Accepted)
        throw Exception(verdict.Reason);
    return std::move(verdict.Problem);
}

std::string GenerateTask(int32_t problemType, int32_t levelIndex)
{
    return GenerateTask(problemType, levelIndex, Generators(), &ValidateGeneratedTask);
}

std::string GenerateTask(int32_t problemType, int32_t levelIndex, const TGeneratorRegistry& registry,
                         const TTaskValidator& validate)
{
    // levelIndex counts from 0 and GenMaxLevel holds the highest index allowed, while generators
    // count from 1. The type is checked before it indexes the table.
    if (problemType < 0 || problemType >= static_cast<int32_t>(GenMaxLevel.size()) || levelIndex < 0
        || levelIndex > GenMaxLevel[static_cast<std::size_t>(problemType)])
        return {};
    const TTaskGenerator* generator = registry.Find(problemType);
    if (generator == nullptr || !validate)
        return {};
    for (int32_t attempt = 0; attempt < MaxAttempts; ++attempt) {
        std::string text;
        try {
            text = (*generator)(levelIndex + 1);
        } catch (...) {
            // An exception from the generator ends the search at once, whereas a rejected text
            // leads to another attempt.
            return {};
        }
        if (PassesValidation(problemType, text, validate))
            return text;
    }
    return {};
}

}  // namespace kolvik
