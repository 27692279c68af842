#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "problems/AnswerForm.h"
#include "problems/ProblemException.h"

namespace kolvik {

class TProblem;
struct TProblemDescriptor;

// The teacher's parameter template of a problem type: the parameter text with
// "??" input boxes, the index of its explanation in PROBLEM_PARAM_TEXT (-1
// for none) and one constraint code per box.
struct TParamTemplate {
    std::string Text;
    int32_t CaptionIndex = -1;
    TConstraintCodes Codes;
};

// The brackets nothing needs that a type's task holds as its own matter:
// none (each is one more writing of the task); a letter's as a power's
// base, where the type's tasks are brackets raised to a power (types 53 to
// 55: `(z)^{4}` is a product raised); every one but the one around the
// whole expression, where they are brackets to open or drop (types 6 and
// 9).
enum class TTaskBrackets : uint8_t { Writing, PowerBases, All };

// Makes the problem object of a type (not yet validated).
using TProblemMaker = std::unique_ptr<TProblem> (*)(const TProblemDescriptor& descriptor,
                                                    std::unique_ptr<TAvaldis> expression, TTStrings parameters);

// Everything that makes a problem type what it is, one static row per type.
// The class-level entries answer from the type alone; the object-level ones
// get the problem, whose context fields (parameter values) they may read. An
// entry left null takes the behaviour named beside it.
struct TProblemDescriptor {
    int32_t Type = 0;
    const char* ClassName = "";

    // ---- Class level ----
    // The rule buttons, top down; -1 leaves a gap. Required.
    TIntegers (*AllowedRules)() = nullptr;
    // Rules the type may use besides its buttons. null: none.
    TIntegers (*ExtraRules)() = nullptr;
    // null: an empty text, index -1, no codes.
    TParamTemplate (*ParamTemplate)(const TAvaldis* expression) = nullptr;
    // Which brackets nothing needs are the task's own, read as written;
    // the others are a writing of the task without them (TaskAsRead,
    // TaskCheck.h).
    TTaskBrackets TaskBrackets = TTaskBrackets::Writing;

    // ---- Object level ----
    // Reads the task parameters into the context fields; raises
    // EProblemException. null: nothing.
    void (*ParseParameters)(TProblem& problem) = nullptr;
    // Checks that the task expression is a task of the type; raises
    // EProblemException. null: nothing.
    void (*ValidateTask)(const TProblem& problem) = nullptr;
    // The final check, given in one of two forms (a row sets at most one):
    // FinalCode gives the code of what is still to do, -1 when the expression
    // is a finished answer; CheckFinal returns when it is finished, else
    // raises EProblemException. TProblem::CheckFinal raises FinalCode's code;
    // the solver asks FinalCode before every step without raising. Both
    // null: always finished.
    int32_t (*FinalCode)(const TProblem& problem, TAvaldis& expression) = nullptr;
    void (*CheckFinal)(const TProblem& problem, TAvaldis& expression) = nullptr;
    // The form of the type's answer (AnswerForm.h), judged past the type's
    // own check. Default: none.
    TAnswerForm AnswerForm;
    // The type's ordered strategy, run when CheckFinal refuses: the next rule
    // code, or -1 when none of its steps applies. null: -1.
    int32_t (*Strategy)(const TProblem& problem, TAvaldis& expression) = nullptr;
    // The connector in front of a step made with the rule. null: "=".
    std::string (*StepSign)(int32_t ruleCode) = nullptr;
    // Whether the mark help may offer a place of the rule: given the
    // expression and what the rule's automatic step writes from that place.
    // A type whose rules cannot go on from some results of a rule says no to
    // those (TProblem::HelpPlaces). null: every place.
    bool (*HelpOffers)(const TProblem& problem, int32_t ruleCode, const TAvaldis& expression,
                       const TAvaldis& result) = nullptr;

    // Makes the object when the type needs a class of its own (an answer
    // window, say). null: a plain TProblem.
    TProblemMaker Create = nullptr;
};

// The row of a problem type; a type outside 0..60 gives the test type's row.
// nullptr for a type whose row is not part of this build.
const TProblemDescriptor* FindProblemDescriptor(int32_t problemType);

}  // namespace kolvik
