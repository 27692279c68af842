#pragma once

#include <cstdint>

#include "model/Exception.h"

namespace kolvik {

// A problem type refuses a task, a parameter, a final expression or an
// answer. Code indexes the problem type's message table; no text.
class EProblemException : public Exception {
public:
    explicit EProblemException(int32_t code) : Code(code) {}
    int32_t Code;
};

}  // namespace kolvik
