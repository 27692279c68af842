#pragma once

#include <cstdint>

#include "model/Exception.h"

namespace kolvik {

// A task file that cannot be read: code 1 the file-wide block, 2 a task record
// or a generated task. Carries no message; the opener shows its own.
class EIncorrectYlsFail : public Exception {
public:
    explicit EIncorrectYlsFail(int32_t code) : Code(code) {}

    int32_t Code;
};

// A solution file that cannot be read (code 3).
class EIncorrectLahFail : public EIncorrectYlsFail {
public:
    using EIncorrectYlsFail::EIncorrectYlsFail;
};

}  // namespace kolvik
