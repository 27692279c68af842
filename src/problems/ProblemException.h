#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/Exception.h"

namespace kolvik {

// A problem type refuses a task, a parameter, a final expression or an
// answer. Code indexes the problem type's message table; no text.
class EProblemException : public Exception {
public:
    explicit EProblemException(int32_t code) : Code(code) {}
    int32_t Code;
};

// A fraction of the task has a signed integer numerator or denominator. Code
// indexes the general table MSG (always 399); no text.
class EIndeterminacyException : public Exception {
public:
    explicit EIndeterminacyException(int32_t code) : Code(code) {}
    int32_t Code;
};

// The automatic solver could not finish the task: a step gave a text that
// does not parse, or the solver ran past its step limit. Code is the type's
// "cannot be solved to the end" message (GetProblemMessage of ProblemType),
// -1 when the type has none; Message() holds the text to show either way.
class EUnsolvableTaskException : public Exception {
public:
    EUnsolvableTaskException(int32_t problemType, int32_t code, std::string text)
        : Exception(std::move(text)), ProblemType(problemType), Code(code)
    {
    }
    int32_t ProblemType;
    int32_t Code;
};

// The work bound of a task's check or solution ran out: the task is too long
// to check in the time a task may take, whether or not the type's rules
// could solve it. Message() holds the text to show.
class ETaskTooLongException : public Exception {
public:
    ETaskTooLongException(int32_t problemType, std::string text)
        : Exception(std::move(text)), ProblemType(problemType)
    {
    }
    int32_t ProblemType;
};

// A problem type whose behaviour is not part of this build: the task is
// refused. Message() holds the text to show.
class EProblemTypeUnavailable : public Exception {
public:
    EProblemTypeUnavailable(int32_t problemType, std::string text)
        : Exception(std::move(text)), ProblemType(problemType)
    {
    }
    int32_t ProblemType;
};

}  // namespace kolvik
