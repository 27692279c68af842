#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/CommonTypes.h"

namespace kolvik {

// The action log ("errors.log"): appended text entries of the learner's
// actions and errors, never read back by the program. Every entry is a
// time-stamp line, the entry text, CR LF and one more CR LF; the text is
// written as it is (UTF-8).

// The time stamp of an entry: "dd.mm.yyyy hh:nn:ss", e.g. 05.03.2004 14:07:09.
std::string LogDateTimeText(const std::tm& time);

// Appends one entry to the log at `path`, stamped with the local time now
// (or the given time), creating the file when needed. Every failure (the
// file cannot be opened or written, or is not a regular file) is ignored.
void AppendErrorsLog(const std::filesystem::path& path, std::string_view text) noexcept;
void AppendErrorsLog(const std::filesystem::path& path, std::string_view text, const std::tm& time) noexcept;

// ---- Action blocks: a line of 30 asterisks, the label with its value and
// another line of 30 asterisks, every line ended by CR LF. ----

std::string ApplyRuleLogText(int32_t ruleCode);                        // "Apply Rule: "
std::string ApplyRuleOkLogText(int32_t ruleCode);                      // "Apply Rule OK: "
std::string StepBackLogText(int32_t ruleCode);                         // "Samm tagasi. Rule "
std::string ActivateTaskLogText(std::string_view initialExpression);  // "Aktiveeritud ülesanne: "
std::string OpenFileLogText(std::string_view fileName);               // "Open File: "
// "Mingi jabur exception: " with the exception's message, " " and its class name.
std::string ExceptionLogText(std::string_view message, std::string_view className);
// "Lahendamine lõpuni peatus: " with the learner's message, " (", what
// ended it and ")".
std::string SolveToEndStopLogText(std::string_view message, std::string_view detail);

// One solution step as the answer block lists it.
struct TLoggedStep {
    std::string Text;  // the step editor's text
    int32_t RuleCode = 0;
};
// "Õige vastus ülesandele: " with the initial expression, then "Lahenduskäik:",
// one line per step (text, nine blanks, "Rakendatud rule:", rule code) and a
// last line of 30 asterisks.
std::string RightAnswerLogText(std::string_view initialExpression, const std::vector<TLoggedStep>& steps);

// ---- Error blocks LOG1 .. LOG5: "LOGn", then lines whose label is padded to
// 20 characters, every line ended by CR LF, closed by a line of 36
// asterisks without a line end. ----

// The first lines every error block shares.
struct TLogTask {
    std::string TaskText;         // the task label's text
    std::string InitialStepText;  // the text of step 0
    int32_t ProblemType = 0;
};

// A rule's rejection.
struct TRuleErrorLog {
    std::string Expression;  // the text of the step the rule acted on
    int32_t RuleCode = 0;
    int32_t InputMode = 0;
    std::string Message;
    int32_t ErrorCode = 0;
    TSelections Marks;  // written as start, " ", end, " " each
};

// A rejected answer.
struct TAnswerErrorLog {
    std::string Expression;  // the current step's text
    std::string Message;
    int32_t ErrorCode = 0;
};

// LOG1, a rejected typed result: the rule error's lines, then the result
// text, the rule object's caption, the typed texts and the first-stage texts
// (each text followed by " ").
std::string InputErrorLogText(const TLogTask& task, const TRuleErrorLog& error, std::string_view resultText,
                              std::string_view ruleObjectCaption, const TStrings& typed,
                              const TStrings& firstStage);
// LOG2, rejected marks.
std::string MarkErrorLogText(const TLogTask& task, const TRuleErrorLog& error);
// LOG3, a rejected parameter-window input: LOG2's lines and the window's text.
std::string ParamWindowErrorLogText(const TLogTask& task, const TRuleErrorLog& error, std::string_view windowText);
// LOG4, an answer given before the final form.
std::string UnfinishedAnswerLogText(const TLogTask& task, const TAnswerErrorLog& error);
// LOG5, a wrong answer: LOG4's lines and, for a problem with an answer
// window, the window's text.
std::string WrongAnswerLogText(const TLogTask& task, const TAnswerErrorLog& error,
                               const std::optional<std::string>& answerWindowText);

}  // namespace kolvik
