#pragma once

#include <cstdint>
#include <string>

#include "model/Exception.h"

namespace kolvik {

// A task file that cannot be read: code 1 the file-wide block, 2 a task record
// or a generated task. Carries no message; the opener shows its own, followed
// by the place when the reader named one: the task's number (from 1; 0 when
// no task is named) and the task's first line as read.
class EIncorrectYlsFail : public Exception {
public:
    explicit EIncorrectYlsFail(int32_t code) : Code(code) {}
    EIncorrectYlsFail(int32_t code, int32_t taskNumber, std::string taskFirstLine)
        : Code(code), TaskNumber(taskNumber), TaskFirstLine(std::move(taskFirstLine))
    {
    }

    int32_t Code;
    int32_t TaskNumber = 0;
    std::string TaskFirstLine;
};

// A solution file that cannot be read (code 3).
class EIncorrectLahFail : public EIncorrectYlsFail {
public:
    using EIncorrectYlsFail::EIncorrectYlsFail;
};

}  // namespace kolvik
