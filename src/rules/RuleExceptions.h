#pragma once

#include <cstdint>

#include "model/Exception.h"

namespace kolvik {

// A rule refuses a marking, a parameter or a typed result. The exception
// carries no text: Code indexes the rule's own error table, and the driver
// turns (rule code, Code) into the message of the current language.
class ERuleException : public Exception {
public:
    // Value := -1.
    explicit ERuleException(int32_t code) : Code(code) {}
    ERuleException(int32_t code, int32_t value) : Code(code), Value(value) {}
    static ERuleException CreateWithValue(int32_t code, int32_t value)
    {
        return ERuleException(code, value);
    }

    int32_t Code;
    // The offending marked part (its index in the order GetSelected lists
    // them) or input box (0 the first box); -1 none.
    int32_t Value = -1;
};

// A wrong marking. MarkStart..MarkEnd is the span of the wrongly marked part
// in the expression text without box marks; -1 none.
class ERuleMarkException : public ERuleException {
public:
    explicit ERuleMarkException(int32_t code) : ERuleException(code) {}
    ERuleMarkException(int32_t code, int32_t markStart, int32_t markEnd)
        : ERuleException(code), MarkStart(markStart), MarkEnd(markEnd)
    {
    }
    static ERuleMarkException CreateAt(int32_t code, int32_t markStart, int32_t markEnd)
    {
        return ERuleMarkException(code, markStart, markEnd);
    }

    int32_t MarkStart = -1;
    int32_t MarkEnd = -1;
};

// A doubtful marking the learner may accept.
class ERuleMarkWarningException : public ERuleMarkException {
public:
    using ERuleMarkException::ERuleMarkException;
};

// A wrong typed result.
class ERuleInputException : public ERuleException {
public:
    explicit ERuleInputException(int32_t code) : ERuleException(code) {}
    ERuleInputException(int32_t code, int32_t value) : ERuleException(code, value) {}
};

// A doubtful typed result the learner may accept.
class ERuleInputWarningException : public ERuleInputException {
public:
    using ERuleInputException::ERuleInputException;
};

// True for the two warning classes: the learner is asked and may go on as if
// the check had passed.
inline bool IsRuleWarning(const ERuleException& e)
{
    return dynamic_cast<const ERuleMarkWarningException*>(&e) != nullptr
        || dynamic_cast<const ERuleInputWarningException*>(&e) != nullptr;
}

}  // namespace kolvik
