#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kolvik {

// The twelve stored fields of one task, in file order, with the derived
// first parameter. Values as a new task frame has them.
struct TTaskRecord {
    int32_t TopicIndex = 0;  // 0..6, into TOPIC_TEKST
    int32_t ProblemType = 0;
    std::string TaskText;
    int32_t Generated = 0;  // 1: the expression is generated when the file is opened
    std::string InitialExpression;
    std::string ParameterText;   // "?"-boxed values, or empty
    std::string FirstParameter;  // derived from ParameterText, not stored
    int32_t RuleHelpOff = 0;
    int32_t MarkHelpOff = 0;
    int32_t InputHelpOff = 0;
    int32_t SolveToEndOff = 0;
    int32_t TaskInputMode = 0;          // 0..2
    std::string GeneratorLevel = "-1";  // level index as stored, "-1" none

    // Sets ParameterText and derives FirstParameter from it.
    void SetParameterText(std::string text);

    friend bool operator==(const TTaskRecord&, const TTaskRecord&) = default;
};

// The first parameter of a parameter text: empty for an empty text, else the
// first string BoxContentsOrWhole gives (empty when it gives none).
std::string FirstParameterOf(std::string_view parameterText);

// Which file a record is read from: the two differ in the check of the
// generator level and in the fault they raise.
enum class TTaskRecordSource {
    TaskFile,      // level of a generated task -1..GenMaxLevel; EIncorrectYlsFail code 2
    SolutionFile,  // level -1 or not negative; EIncorrectLahFail code 3
};

// Consumes one 12-line record from the front of the text. A missing line
// end, a number line that is not a decimal integer, a value outside its range
// (topic 0..6, type 0..60, flags 0..1, input mode 0..2 with -1 read as 0, the
// level by the source) or an expression or parameter text longer than
// MaxAvaldisTextLength raises the source's fault.
void ReadTaskRecord(std::string_view& text, TTaskRecord& record, TTaskRecordSource source);

// The task file's reader: ReadTaskRecord from a task file.
void LoadTaskFromYls(std::string_view& text, TTaskRecord& record);

// Appends the twelve lines, each ended by CR LF: integers in decimal, the
// texts and the level as stored; an input mode outside 0..2 is written as 0.
// A text with a line break raises EInternalError.
void SaveTaskToYls(const TTaskRecord& record, std::string& text);

}  // namespace kolvik
