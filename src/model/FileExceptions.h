#pragma once

#include <cstdint>
#include <string>

#include "model/Exception.h"

namespace kolvik {

// A task file that cannot be read: code 1 the file-wide block, 2 a task record
// or a generated task. Carries no message; the opener shows its own, followed
// by the place when the reader named one: the task's number (from 1; 0 when
// no task is named), the task's first line as read (empty when not named) and
// the file's line that could not be read (from 1; 0 when the task's lines were
// read and the task itself cannot be built); after them, where the reader
// knows it, what is wrong with that line (Reason, a text of the tables).
class EIncorrectYlsFail : public Exception {
public:
    explicit EIncorrectYlsFail(int32_t code) : Code(code) {}
    EIncorrectYlsFail(int32_t code, int32_t taskNumber, std::string taskFirstLine, int32_t line = 0)
        : Code(code), TaskNumber(taskNumber), TaskFirstLine(std::move(taskFirstLine)), Line(line)
    {
    }

    int32_t Code;
    int32_t TaskNumber = 0;
    std::string TaskFirstLine;
    int32_t Line = 0;
    std::string Reason;
};

// A solution file that cannot be read (code 3).
class EIncorrectLahFail : public EIncorrectYlsFail {
public:
    using EIncorrectYlsFail::EIncorrectYlsFail;
};

}  // namespace kolvik
