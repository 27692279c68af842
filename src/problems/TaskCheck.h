#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "model/NeedlessBrackets.h"
#include "problems/Problem.h"

namespace kolvik {

// Whether a task can be solved, and why not: the one check of a task,
// whoever asks (the opening of a task file, a plain list or a solution in
// either program, the teacher's task page, the generators), so that the
// same task gets the same answer and the same text everywhere.

// The problems that ask for the value of the expression at given letters
// (types 36, 49 and 50): their parameters give the letters' values.
bool IsValueProblem(int32_t problemType);

// Builds the problem of a type for a task; CreateProblemByType when empty.
using TProblemBuilder =
    std::function<std::unique_ptr<TProblem>(int32_t problemType, std::unique_ptr<TAvaldis> expression,
                                            TTStrings parameters)>;

// A task as the check found it: accepted with its problem built, or refused
// with the one text to show. Whoever keeps only the answer (the teacher's
// task page stores the task, not its problem) may drop the problem.
struct TTaskVerdict {
    bool Accepted = false;
    std::unique_ptr<TProblem> Problem;  // the built problem; null when refused
    std::string Reason;                 // why it is refused; empty when accepted
    // A non-integer exponent: its span in the expression's text, for the
    // editor to mark; -1 when the refusal is another.
    int32_t BadPowerStart = -1;
    int32_t BadPowerEnd = -1;
};

// A task's expression as the type reads it, wherever a task is read (its
// check, the learner's first step): a bracket nothing needs
// (WithoutNeedlessBrackets) is one more writing of the task without it, so
// that `15+(15)y=-9-15y` is opened, solved, helped and judged as
// `15+15y=-9-15y`; but for the brackets that are the type's own matter:
// those of TProblemDescriptor::TaskBrackets (every one but the whole's in
// the types whose tasks are brackets to open or drop, a letter's as a
// power's base where they are brackets raised to a power), and those the
// type's own check needs (TypeTakesTask), each pair of TNeedlessBrackets::
// MayBeNeeded decided by itself, wherever it stands: where the type refuses
// the task without them and takes it with all of them, a pair is kept when
// the type refuses the task with all of them but it (`((a^{2}):(b))^{3}`, a
// quotient raised, is no such task as `(a^{2}:(b))^{3}`;
// `(((a^{2})):(b))^{(3)}` and `(x)*((a^{2}):(b))^{3}` are read
// `((a^{2}):(b))^{3}` and `x*((a^{2}):(b))^{3}`), the type asked of groups
// of pairs halved down to the pair, a few questions however many pairs. A
// pair no type needs (in a bracket, around a number or a letter, in an
// exponent) never turns a verdict. The writings a type may take as its own
// (WithoutNeedlessBrackets' `writings`: a signed first factor, a power as
// a divisor, a group of a sum's items, a sum as a numerator) are read away
// only where the type refuses the task with them and takes it without
// (`(5x-3)+2=7` in type 4). The reading's questions spend the work bound
// of the task's check (one of its size outside a check). The parameter
// text as CheckTask takes it.
TNeedlessBrackets TaskAsRead(int32_t problemType, const std::string& expression, const std::string& parameterText);
// The same by the type's row.
TNeedlessBrackets TaskAsRead(const TProblemDescriptor& row, const std::string& expression,
                             const std::string& parameterText);
// TaskAsRead of the task a problem of its type was built from: where the
// problem's expression is written as the reading with the writings a type
// may take as its own, or as the one without them, that reading, without
// asking the type again which it takes (the problem's check asked it).
TNeedlessBrackets TaskAsReadOf(const TProblem& problem, const std::string& expression,
                               const std::string& parameterText);

// The check of a task of a type: its expression text and its parameter text
// (the "?" boxes, BoxContentsOrWhole giving the parameters), the expression
// as the type reads it (TaskAsRead), the reading and the check under one
// work bound scaled with the task's length: the bound of the task as read
// and what the reading spent (the reading takes nothing from the task's
// work), or the given text's bound where that is larger, the reading
// spending at most the given text's bound. In this order, the first failure
// refusing the task:
//  1. the expression parsed (MSG[247] when it does not parse);
//  2. every exponent an integer (MSG[373], with the exponent's span in the
//     expression as given): the
//     rules and the equality test compute with integer powers only, so a
//     task with another exponent is refused even where its type's solver
//     would not look at the power;
//  3. no fraction with the denominator 0 (ArithmMessageText(70) "Nulliga
//     jagamine", as for x:0);
//  4. the problem built, which solves it within the work bound, each step
//     of its solution no longer than a step's text may be
//     (CurrentBuildRefusal; MSG[249] when the builder gives no problem);
//  5. for the value problems (IsValueProblem): every letter of the
//     parameter text occurs in the expression's text (MSG[401]): a value
//     given to a letter the task has not is a mistake in the parameters.
// Never throws for a fault of the task.
TTaskVerdict CheckTask(int32_t problemType, const std::string& expression, const std::string& parameterText,
                       const TProblemBuilder& build = {});

// The units the check of a task of the type is expected to spend, the task
// being `length` characters (its expression and parameter texts, as its
// work bound counts them): what the check of the type's generated tasks
// joined to themselves spent, per character and per square character (a
// sum of like terms costs about the same for each character, an equation
// whose solution reads the whole equation at every step the square of its
// length), never past the task's work bound. A type without a measure of
// its own is weighed as an equation of bracketed terms, two units a square
// character. An estimate before the work, for the bars: what the check
// spends is counted by its bound, and a teacher's own task may spend a few
// times more or less than a generated one of its length.
uint64_t ExpectedCheckUnits(int32_t problemType, std::size_t length);

// The exponent of the first power (depth first, in child order) whose
// exponent is not an integer with at most one leading sign and no brackets;
// null when every exponent is such an integer.
const TAvaldis* FindBadPower(const TAvaldis& tree);

// Whether a fraction of the tree has the number 0 as its denominator (the
// check of the task's arithmetic finds "x:0", not "{x/0}").
bool HasZeroDenominator(const TAvaldis& tree);

// The first letter "a" to "z" that occurs in the parameter text and not in
// the expression's text; 0 when none.
char SurplusParameterLetter(const std::string& expression, const std::string& parameterText);

// Called inside a catch block: the text of the exception being handled when
// building a task of the type failed. An expression that does not parse
// MSG[247]; the type's refusal MSG[248] and the type's message; a task past
// the work bound (the problem's or an outer one) "too long to check"
// (TAddedMsg::TaskTooLong); an arithmetic fault, an
// indeterminacy and a type this build cannot solve their own texts; any
// other fault MSG[249].
std::string CurrentBuildRefusal(int32_t problemType);

}  // namespace kolvik
