#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "texts/GenLevels.h"
#include "texts/ProblemTexts.h"
#include "texts/RuleErrorTexts.h"
#include "texts/TextTable.h"

namespace kolvik {

// Every text either program shows lives in these process-wide tables, UTF-8
// encoded. Each table is named by the section key that a language file uses
// for it and is indexed by a stable code. `SetDefaultTexts` installs the
// built-in Estonian texts; `LoadLanguage` replaces them from a language file.

// Header values of the current language.
extern std::uint8_t LanguageCharset;     // font character set of the texts
extern std::string LanguageName;
extern std::string LanguageHelpFile;
extern std::uint16_t LanguageCodePage;   // code page the language file was written in

// The language file last examined by `ReadLanguageHeader` (language menu).
extern std::uint8_t ListedLanguageCharset;
extern std::string ListedLanguageName;

// General texts, message number 0..403.
extern std::vector<std::string> MSG;

// MSG[index] of the current language; an empty text for an index outside
// the table. The one guard of a general text's index: every caller uses it.
std::string Msg(std::ptrdiff_t index);

// General texts that came after MSG was closed at its 404 entries: a section
// of their own ("[MSG_ADDED]", one line per text in the order of TAddedMsg),
// so that a language file without it, or whose section ends early, keeps
// the built-in texts of the rest.
extern std::vector<std::string> MSG_ADDED;
enum class TAddedMsg : std::size_t {
    TaskTooLong,            // the check or the solution spent the work bound
    EqualSidesEquation,     // an exchange-the-sides equation with equal sides
    EqualSidesInequality,   // the same for an inequality
    UnsolvableTask,         // the solver cannot finish a task of the type
    UnbuildableTasks,       // after opening a file with tasks that cannot be built
    SaveUnbuildable,        // asked before saving such a file
    NothingToExport,        // the export of an empty task list
    DocumentNotOpened,      // the exported document written, but not opened
    TaskCheckTitle,         // the progress window of a single task's check
    TaskCheckLabel,         // its label
    TaskSolvingTitle,       // the progress window of a task solved to the end
    TaskSolvingLabel,       // its label
    SolvingLoops,           // solving to the end came back to a text it had written
    SolvingOverGuard,       // solving to the end went past its limit of passes
    SolvingStepTooLong,     // a step of solving to the end would be too long
    SolvingStepFailed,      // solving to the end could not make its next step
    StepTooLong,            // the learner's step would be too long to be read again (the mode may be chosen)
    StepTooLongCancel,      // the same where input mode "Vaba" is no way on
    SolvingCurrentTooLong,  // solving to the end: the current step's text is too long
    SolvingCurrentUnread,   // solving to the end: the current step's text cannot be read
    HelpSkipsPlaces,        // the mark help passed over every place of the rule
    MixedNumberForm,        // a mixed number typed or given as the answer out of its form
    ResultUnread,           // the learner's result reads in no writing the program may give it: what to write
    CurrentUnread,          // the rule-choice help or the answer at a current step whose text cannot be read
    NumberWriting,          // no longer shown: kept so that the lines after it keep their places in a language file
    WritingLeadsNowhere,    // the same as WritingLeadsNowhereShown where the rule's writing is too long to show
    MarkedNumbersTooLarge,  // a marking whose result's numbers the arithmetic cannot hold: the way on
    // An answer out of its type's form (problems/AnswerForm.h): a writing no
    // answer takes; the lines of the shapes after them are no longer shown (the
    // type's own check judges what they said) and stay so that the lines after
    // them keep their places in a language file, but for the solved system's,
    // which tells a system's answer whose letters are not alone.
    ProductSign,              // a "*" where the factors are written side by side
    DecimalZeros,             // a decimal ending in a zero
    NeedlessBracket,          // a bracket that holds nothing that needs it
    FractionSign,             // a fraction's sign inside it, or a second sign before it
    ShapeOverDenominator,     // a fraction over the task's denominator (type 1)
    ShapeFractionNumber,      // an integer or a fraction in lowest terms
    ShapeImproperNumber,      // ... or a mixed number, a fraction improper or not
    ShapeReducedNumber,       // an integer, a proper fraction in lowest terms or a mixed number
    ShapeAnyNumber,           // ... or a decimal
    ShapeDecimalNumber,       // an integer or a decimal
    ShapeIntegerNumber,       // an integer
    ShapePolynomial,          // a collected polynomial
    ShapeFactored,            // a common factor taken out before a bracket
    ShapePowerResult,         // monomials, powers, fractions of two monomials without a common letter, or their sum
    ShapeCollectedRelation,   // one letter term on the left, one number on the right
    ShapeTermsMoved,          // the letter terms on the left, the numbers on the right
    ShapeNoFractions,         // no fraction
    ShapeLetterAgainstNumber, // the letter alone on the left, a number on the right
    ShapeTidy,                // fractions of numbers proper, reduced and without a sign inside
    ShapeExpressedLetter,     // the letter expressed alone on the left, not on the right
    ShapeExpressedTidy,       // ... and the right side tidy
    SystemLettersAlone,       // each equation of a system "letter = number"
    ShapeNormalForm,          // ax+by=c with integers
    ShapeDecimalPlaces,       // a decimal of at most the places asked for
    // A typed result refused with the error it makes named (rules' errors
    // past every table, texts/RuleErrorTexts.h).
    SidesExchanged,  // a relation's sides typed exchanged where the rule keeps them in place
    ExponentOne,     // a power to the first typed where the rule writes its base alone
    SignTwice,       // a sign typed in a sign box and again before the term of the box after it
    // An answer whose letter is not alone on its side (problems/AnswerForm.h;
    // a system's: SystemLettersAlone).
    LetterAlone,  // the letter alone on the left, a number on the right
    // A typed result refused where it differs from the rule's in one thing
    // the learner can put right, the refusal's code the rule's own: "%1"
    // stands for the rule's own writing of the box.
    ComputedFurther,  // the rule's value computed further than the rule writes it: what the rule writes
    SourceTypedBack,  // the marked expression typed back unchanged: what the rule writes instead
    BracketedWhole,   // a mixed number's whole part typed in brackets, a product
    // A right result written so that the type's rules do not go on from it:
    // what to write, the rule's writing shown ("%1").
    WritingLeadsNowhereShown,
    // An answer of an inequality type whose letter is not alone on its side.
    LetterAloneInequality,
    // An answer with a "+" before a side (problems/AnswerForm.h).
    NeedlessPlus,
    // A task whose text is longer than the parser reads.
    TaskTextTooLong,
    // A task whose solution ends on an answer out of the form that no rule of
    // its type mends: "%1" stands for that answer, the form's own text follows.
    TaskAnswerOutOfForm,
    // A typed result refused after its box dropped a key typed since the
    // last confirmation (KeyDroppedText): the key and what the box holds.
    KeyDropped,    // a character
    BlankDropped,  // a blank
    // An answer with an operation of numbers left to compute (problems/AnswerForm.h).
    ProductLeft,  // a product or quotient of numbers
    SumLeft,      // a sum or difference of numbers
    PowerLeft,    // a power of a number
    // Several keys a box did not take, named once each in one text: "%1"
    // stands for their list (KeysJoined of KeyNamed and BlankNamed).
    KeysRefused,  // at the keys (KeysRefusedText)
    KeysDropped,  // at a confirmation, "%2" what the box holds (KeysDroppedText)
    KeyNamed,     // one key in the list, "%1" the key
    BlankNamed,   // a blank in the list
    KeysJoined,   // the list: "%1" the keys before the last one, ", " between them, "%2" the last
    // A mixed number typed as a power's base without its bracket, where the
    // bracket makes the result the rule's value: "%1" stands for the box's
    // content with the bracket.
    MixedNumberPower,
    // A quotient raised whose dividend or divisor, a power or with one,
    // stands without its own bracket, which the rule that raises a quotient
    // needs (a task of type 54).
    QuotientPartBracket,
    // After the note of keys a box did not take where another box of the
    // formula takes one of them: how the caret reaches that box.
    KeyOtherBox,
    // A typed result refused where a box holds the rule's value with the
    // other sign (session/ToldRefusal.h).
    SignWrong,
    // A typed result refused where a box's value, right in brackets, reads
    // with what stands beside the box as another value without them: "%1"
    // stands for the box's content in brackets.
    ValueBracket,
    // A step or a help of the learner's that the program cannot finish within
    // its bound for a task so long (the teacher's program: TaskTooLong):
    // what the learner can do instead, with solving to the end on and off.
    TaskTooLongLearner,
    TaskTooLongLearnerNoSolving,
    // A plain task list's task whose line cannot be read: what is wrong with it.
    ListTypeLine,       // the type line: no whole number 0..60
    ListParameterMark,  // the parameter line: a "?" in a parameter
    // A task too long to check in a file the learner opens (the teacher's:
    // TaskTooLong): whom to tell.
    TaskTooLongToOpen,
    // A task file whose last task is followed by empty lines only.
    TaskFileEmptyLinesAtEnd,
    // A typed result refused with no error where a term box of a sum's
    // template holds more than one term and the boxes read together are the
    // rule's value: "%1" stands for the box's content; how to add a term box.
    TermsInOneBox,
    // After the refusal of a sign a term box of such a template dropped,
    // there being no box for the next term: how to add one.
    TermSlotAdded,
    // Solving to the end past the work an action may spend on a task so long
    // (session/SolveToEndStop.h): the steps made stay; for the learner, and
    // for the teacher's preview.
    SolvingTooLong,
    SolvingTooLongTeacher,
    // ComputedFurther where more than one box holds the rule's value computed
    // further: "%1" stands for the list of the rule's writings (JoinedList).
    ComputedFurtherBoxes,
    Count
};
// MSG_ADDED's text for `which` in the current language.
std::string AddedMsg(TAddedMsg which);
// Two items or more as one text names them (KeysJoined: ", " between all
// but the last two); one item as it is.
std::string JoinedList(const std::vector<std::string>& items);
// The same with "%1" in it replaced by `shown`; as it is where it has none.
std::string AddedMsg(TAddedMsg which, const std::string& shown);

// Rule texts, indexed by rule code 1..53 (element 0 empty).
extern std::vector<std::string> RULE_NAME_BUTTON;
extern std::vector<std::string> RULE_HINT_BUTTON;
extern std::vector<std::string> SHOW_HELP_RULE;
// Captions of solution steps, caption number 0..61.
extern std::vector<std::string> RULE_TEXT_SOLUTION;

// Instructions: [rule code 0..53][instruction group 0..3][input mode 0..2].
// Group 0 while marking, 1 while entering the result, 3 while entering the
// second stage; group 2 is always empty.
using TJuhisTexts = std::array<std::array<std::array<std::string, 3>, 4>, 54>;
extern TJuhisTexts JUHIS_RULE;

// Screen, parser and record texts.
extern std::vector<std::string> ERRORS_SELECTION;         // marking error 0..3
extern std::vector<std::string> QUEST;                    // question 0..1
extern std::vector<std::string> PARSER_ERRORS;            // parse error code 0..9
extern std::vector<std::string> ARITHM_EXCEPTION_ERRORS;  // arithmetic error code 0..3
extern std::vector<std::string> TOPIC_TEKST;              // topic 0..6
extern std::vector<std::string> PROBLEM_TYPE;             // problem type 0..60
extern std::vector<std::string> PROBLEM_TYPE_TEKST;       // problem type 0..60
extern std::vector<std::string> PROBLEM_PARAM_TEXT;       // parameter explanation 0..12
extern std::vector<std::string> ID_ERROR_TYPE;            // error category 0..19
extern std::vector<std::string> ID_HELP_TYPE;             // help situation 0..6
extern std::vector<std::string> ID_STATS_TYPE;            // statistics row 0..10
// The file dialogs' own texts: 0 the folder, 1 the file name, 2 the file
// type, 3 the question before an existing file is replaced, 4 the message
// for a file to open that is not there.
extern std::vector<std::string> FILE_DIALOG;
// The teacher's file parameters page: 0 the refusal of a password chosen
// and left empty.
extern std::vector<std::string> FILE_PARAMETERS;
// A key an input box did not take: 0..24 what a box of that constraint code
// takes (4 is no box), 25 the key not taken ("%1" stands for the key), 26 a
// blank not taken.
extern std::vector<std::string> KEY_REFUSED;

// Generator level names and explanations: [problem type 0..60][level index];
// list t holds GenMaxLevel[t] + 1 texts once the defaults are installed.
using TGeneratorTexts = std::array<std::vector<std::string>, 61>;
extern TGeneratorTexts PROBLEM_TYPE_GENER_TEKST;
extern TGeneratorTexts PROBLEM_TYPE_GENER_SELETUS;

// Gives the header values and every element of every table its built-in
// default (the listed-language values stay). Cannot fail.
void SetDefaultTexts();
// The parts of the defaults that `SetDefaultTexts` delegates as its last steps.
void SetDefaultJuhisTexts();
void SetDefaultGeneratorTexts();

// The one-dimensional table a language file names by `key` (upper case), or
// nullptr. `JUHIS_RULE` and the generator lists are not among them.
const TextTableRef* FindTextTable(std::string_view key);
// All one-dimensional tables that a language file may set.
const std::vector<TextTableRef>& FixedTextTables();

// Installs the defaults and then, unless `path` is "-", the texts of the
// language file at `path`, read one line at a time. Any failure leaves
// exactly the defaults; a path that is not a regular file, or a file larger
// than MaxLanguageFileSize (LanguageFileLines.h), fails.
void LoadLanguage(const std::string& path);
// Sets `ListedLanguageCharset` and `ListedLanguageName` from the header lines
// of the language file at `path`, reading nothing after them (186 and "-"
// when that fails, as for a file that `LoadLanguage` refuses).
void ReadLanguageHeader(const std::string& path);

// The message of a rule exception: MSG[403] for an error code below 0,
// MSG_ADDED's text for an error past every table (MixedNumberFormError and
// those after it in texts/RuleErrorTexts.h, any rule), the
// element of the rule's error table (empty past its end) for a rule code
// 1..53, MSG[51] for any other rule code.
std::string RuleErrorText(int ruleCode, int errorCode);
// The message of a problem exception: the element of the type's table (empty
// past its end or below 0) for a problem type 0..60, MSG[52] otherwise.
std::string ProblemMessageText(int problemType, int code);
// What the learner is told when an input box of the constraint code did not
// take the typed key: that the box does not take it, then what the box
// takes. Empty for a control character.
std::string KeyRefusedText(int code, char32_t key);
// A control character (C0, DEL or C1): no key of a text, so no key a box
// refuses either.
inline bool IsControlCharacter(char32_t key) {
    return key < 0x20 || (key >= 0x7F && key < 0xA0);
}

// What the learner is told when a typed result is refused after an input
// box of the constraint code dropped the key since the last confirmation:
// that the box did not take the key and holds `content`, that no error is
// counted, then what the box takes. Empty for a control character.
std::string KeyDroppedText(int code, char32_t key, const std::string& content);
// The same for the keys one box did not take: each key named once, in the
// order given, control characters left out; a single key's text when one
// remains, empty when none does.
std::string KeysRefusedText(int code, const std::vector<char32_t>& keys);
std::string KeysDroppedText(int code, const std::vector<char32_t>& keys, const std::string& content);

}  // namespace kolvik
