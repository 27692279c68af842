/*
 * Turns error records into lines of text and back. WriteToString puts out the kind and the common
 * fields, then calls the virtual WriteKindLines for the lines only that kind has. ReadFromString
 * goes the other way: ReadUserErrorFields takes the common part, and ReadErrorKind reads the
 * remaining lines and constructs the matching class. The lines carry no field names, so each
 * WriteKindLines and its case in ReadErrorKind must agree in order and type. Kinds 2, 5, 6 and 7
 * also take their category from the shared ErrorCategoryTable.
 */
#include "files/ErrorRecords.h"

#include "files/ErrorCategories.h"
#include "files/FileLines.h"
#include "files/LearnerRecordLines.h"
#include "files/SolutionLines.h"
#include "files/StoredTimes.h"
#include "model/RecordLines.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The eight common lines after the kind.
TUserErrorFields ReadUserErrorFields(TLahLineReader& in, int32_t& charset, TDateTime& time)
{
    // Charset and time go out through the reference parameters because TUserErrorFields has no
    // place for them and the TUserError constructor fills both with current values.
    TUserErrorFields f;
    ReadLearnerRecordHead(in, f);
    f.ErrorCode = in.Int();
    charset = in.Int();
    f.Message = in.Text();
    time = in.Time();
    return f;
}

std::unique_ptr<TUserError> ReadErrorKind(int32_t kind, TUserErrorFields f, TLahLineReader& in)
{
    // Each value is read into a local of its own before the object is made. C++ leaves the
    // evaluation order of function arguments open, so calling in.Text() and the like inside the
    // make_unique call could take the lines in the wrong order.
    switch (kind) {
    case 0: return std::make_unique<TUserError>(std::move(f));
    case 1: {
        std::string expression = in.Text();
        TSelections selections = in.Selections();
        // One single range, the counterpart of the one-element list that WriteKindLines writes for
        // ErrorPosition.
        const TSelection position = in.Selection();
        return std::make_unique<TUserEditorSelectError>(std::move(f), std::move(expression), std::move(selections),
                                                        position);
    }
    case 2: {
        std::string expression = in.Text();
        TSelections selections = in.Selections();
        // Three plain numbers in a row: exchanging two of them would still read without an error
        // and only show up as a wrong marking.
        const int32_t wrong = in.Int();
        const int32_t start = in.Int();
        const int32_t end = in.Int();
        return std::make_unique<TUserRuleSelectError>(std::move(f), std::move(expression), std::move(selections),
                                                      wrong, start, end);
    }
    case 3: {
        std::string expression = in.Text();
        return std::make_unique<TUserIncorrectRuleError>(std::move(f), std::move(expression));
    }
    // Kinds 0 and 4 have no lines of their own, so nothing more may be read here; another read
    // would eat into whatever follows the record.
    case 4: return std::make_unique<TUserArithmExceptionError>(std::move(f));
    case 5: {
        std::string expression = in.Text();
        std::string input = in.Text();
        TStrings entered = in.Strings();
        TSelections selections = in.Selections();
        TConstraintCodes codes = in.Codes();
        const int32_t wrongBox = in.Int();
        std::string object = in.Text();
        return std::make_unique<TUserRuleFirstInputError>(std::move(f), std::move(expression), std::move(input),
                                                          std::move(entered), std::move(selections),
                                                          std::move(codes), wrongBox, std::move(object));
    }
    // The stored order differs from the constructor's order. The first stage's text is the third
    // line read but the second to last argument, and its parts are read right after the entered
    // parts but passed last. Several of these share a type, so the compiler would not notice a
    // mix-up.
    case 6: {
        std::string expression = in.Text();
        std::string input = in.Text();
        std::string firstStage = in.Text();
        TStrings entered = in.Strings();
        TStrings firstParts = in.Strings();
        TSelections selections = in.Selections();
        TConstraintCodes codes = in.Codes();
        const int32_t wrongBox = in.Int();
        std::string object = in.Text();
        return std::make_unique<TUserRuleSecondInputError>(
            std::move(f), std::move(expression), std::move(input), std::move(entered), std::move(selections),
            std::move(codes), wrongBox, std::move(object), std::move(firstStage), std::move(firstParts));
    }
    case 7: {
        std::string expression = in.Text();
        TSelections selections = in.Selections();
        const int32_t wrongBox = in.Int();
        std::string window = in.Text();
        // Here the codes come last, after the window text, whereas kinds 5 and 6 store their codes
        // before the box index.
        TConstraintCodes windowCodes = in.Codes();
        return std::make_unique<TUserRuleObjectError>(std::move(f), std::move(expression), std::move(selections),
                                                      wrongBox, std::move(window), std::move(windowCodes));
    }
    case 8: {
        std::string expression = in.Text();
        return std::make_unique<TUserResultError>(std::move(f), std::move(expression));
    }
    case 9: {
        std::string expression = in.Text();
        std::string answer = in.Text();
        return std::make_unique<TUserResultWindowError>(std::move(f), std::move(expression), std::move(answer));
    }
    // No return follows, so FailSolutionFile must not come back to this function.
    default: FailSolutionFile();
    }
}

}  // namespace

// Charset and Time describe the moment of construction, which is right for a new error; a record
// read from a file has to get its stored values afterwards. The kind is fixed here, and the number
// each derived class passes must equal its case in ReadErrorKind, or its records would be read
// back as another class.
TUserError::TUserError(int32_t kind, TUserErrorFields fields)
    : TUserErrorFields(std::move(fields)), Charset(LanguageCharset), Time(NowLocal()), kind_(kind)
{
}

void TUserError::WriteToString(std::string& text) const
{
    // Whatever the string held is dropped, so a caller who gathers several records must join the
    // results instead of passing the same string again.
    text.clear();
    AppendLearnerRecordHead(text, kind_, *this);
    AppendLine(text, ErrorCode);
    AppendLine(text, Charset);
    // Texts go through AppendTextLine and come back through in.Text(), while numbers use
    // AppendLine and in.Int(). Keep these pairs together when a field is added.
    AppendTextLine(text, Message);
    AppendLine(text, RecordTimeText(Time));
    // Kinds that do not override this add nothing, so their records end after the time.
    WriteKindLines(text);
}

std::string TUserError::ToString() const
{
    std::string text;
    WriteToString(text);
    return text;
}

std::unique_ptr<TUserError> TUserError::ReadFromString(std::string_view& text)
{
    return ReadLearnerRecord<TUserError>(text, 9, ReadUserErrorFields, ReadErrorKind);
}

TUserEditorSelectError::TUserEditorSelectError(TUserErrorFields fields, std::string expression,
                                               TSelections selections, TSelection errorPosition)
    : TUserError(1, std::move(fields)),
      Expression(std::move(expression)),
      Selections(std::move(selections)),
      ErrorPosition(errorPosition)
{
}

void TUserEditorSelectError::WriteKindLines(std::string& text) const
{
    AppendTextLine(text, Expression);
    WriteSelections(Selections, text);
    // Wrapped in a list only to reuse WriteSelections for a single range.
    WriteSelections(TSelections{ErrorPosition}, text);
}

TUserRuleSelectError::TUserRuleSelectError(TUserErrorFields fields, std::string expression, TSelections selections,
                                           int32_t wrongSelectionIndex, int32_t errorStart, int32_t errorEnd)
    : TUserError(2, std::move(fields)),
      Expression(std::move(expression)),
      Selections(std::move(selections)),
      WrongSelectionIndex(wrongSelectionIndex),
      ErrorStart(errorStart),
      ErrorEnd(errorEnd)
{
}

int32_t TUserRuleSelectError::ErrorCategory() const
{
    // MarkingCategory is used because a marking can fail with a negative code: for rule 12, code
    // -1 gives 1 and code 2 gives 4. The category is looked up at each call and not stored, so it
    // is 0 as long as the table has not been built.
    return ErrorCategoryTable.MarkingCategory(RuleId, ErrorCode);
}

void TUserRuleSelectError::WriteKindLines(std::string& text) const
{
    AppendTextLine(text, Expression);
    WriteSelections(Selections, text);
    AppendLine(text, WrongSelectionIndex);
    AppendLine(text, ErrorStart);
    AppendLine(text, ErrorEnd);
}

TUserIncorrectRuleError::TUserIncorrectRuleError(TUserErrorFields fields, std::string expression)
    : TUserError(3, std::move(fields)), Expression(std::move(expression))
{
}

void TUserIncorrectRuleError::WriteKindLines(std::string& text) const
{
    // Kinds 3 and 8 have the same lines, so only the kind line tells such records apart.
    AppendTextLine(text, Expression);
}

TUserArithmExceptionError::TUserArithmExceptionError(TUserErrorFields fields) : TUserError(4, std::move(fields))
{
}

TUserRuleFirstInputError::TUserRuleFirstInputError(TUserErrorFields fields, std::string expression,
                                                   std::string inputText, TStrings enteredParts,
                                                   TSelections selections, TConstraintCodes constraintCodes,
                                                   int32_t wrongBoxIndex, std::string ruleObjectText)
    : TUserError(5, std::move(fields)),
      Expression(std::move(expression)),
      InputText(std::move(inputText)),
      EnteredParts(std::move(enteredParts)),
      Selections(std::move(selections)),
      ConstraintCodes(std::move(constraintCodes)),
      WrongBoxIndex(wrongBoxIndex),
      RuleObjectText(std::move(ruleObjectText))
{
}

int32_t TUserRuleFirstInputError::ErrorCategory() const
{
    // Unlike a rejected marking, a negative code has no category of its own here. Rule 9 with code
    // 3, for example, gives 10.
    return ErrorCategoryTable.Category(RuleId, ErrorCode);
}

void TUserRuleFirstInputError::WriteKindLines(std::string& text) const
{
    // Adding or moving a line here changes the stored format: the case for kind 5 must follow, and
    // records already in files would no longer be read correctly.
    AppendTextLine(text, Expression);
    AppendTextLine(text, InputText);
    WriteStrings(EnteredParts, text);
    WriteSelections(Selections, text);
    WriteConstraintCodes(ConstraintCodes, text);
    AppendLine(text, WrongBoxIndex);
    AppendTextLine(text, RuleObjectText);
}

// The two first-stage values stand last in the parameter list but between the others among the
// members. Callers must go by the parameter order.
TUserRuleSecondInputError::TUserRuleSecondInputError(TUserErrorFields fields, std::string expression,
                                                     std::string inputText, TStrings enteredParts,
                                                     TSelections selections, TConstraintCodes constraintCodes,
                                                     int32_t wrongBoxIndex, std::string ruleObjectText,
                                                     std::string firstStageText, TStrings firstStageParts)
    : TUserError(6, std::move(fields)),
      Expression(std::move(expression)),
      InputText(std::move(inputText)),
      FirstStageText(std::move(firstStageText)),
      EnteredParts(std::move(enteredParts)),
      FirstStageParts(std::move(firstStageParts)),
      Selections(std::move(selections)),
      ConstraintCodes(std::move(constraintCodes)),
      WrongBoxIndex(wrongBoxIndex),
      RuleObjectText(std::move(ruleObjectText))
{
}

int32_t TUserRuleSecondInputError::ErrorCategory() const
{
    return ErrorCategoryTable.Category(RuleId, ErrorCode);
}

void TUserRuleSecondInputError::WriteKindLines(std::string& text) const
{
    AppendTextLine(text, Expression);
    AppendTextLine(text, InputText);
    AppendTextLine(text, FirstStageText);
    WriteStrings(EnteredParts, text);
    // Two string lists follow each other, the second stage's first; swapped, they would still read
    // without an error but trade places.
    WriteStrings(FirstStageParts, text);
    WriteSelections(Selections, text);
    WriteConstraintCodes(ConstraintCodes, text);
    AppendLine(text, WrongBoxIndex);
    AppendTextLine(text, RuleObjectText);
}

TUserRuleObjectError::TUserRuleObjectError(TUserErrorFields fields, std::string expression, TSelections selections,
                                           int32_t wrongBoxIndex, std::string windowText,
                                           TConstraintCodes windowCodes)
    : TUserError(7, std::move(fields)),
      Expression(std::move(expression)),
      Selections(std::move(selections)),
      WrongBoxIndex(wrongBoxIndex),
      WindowText(std::move(windowText)),
      WindowCodes(std::move(windowCodes))
{
}

int32_t TUserRuleObjectError::ErrorCategory() const
{
    // The same lookup as for kinds 5 and 6, so codes from a parameter window count in the same row
    // of the rule as codes from its typed results.
    return ErrorCategoryTable.Category(RuleId, ErrorCode);
}

void TUserRuleObjectError::WriteKindLines(std::string& text) const
{
    AppendTextLine(text, Expression);
    WriteSelections(Selections, text);
    AppendLine(text, WrongBoxIndex);
    AppendTextLine(text, WindowText);
    WriteConstraintCodes(WindowCodes, text);
}

TUserResultError::TUserResultError(TUserErrorFields fields, std::string expression)
    : TUserError(8, std::move(fields)), Expression(std::move(expression))
{
}

void TUserResultError::WriteKindLines(std::string& text) const
{
    AppendTextLine(text, Expression);
}

TUserResultWindowError::TUserResultWindowError(TUserErrorFields fields, std::string expression,
                                               std::string answerText)
    : TUserError(9, std::move(fields)), Expression(std::move(expression)), AnswerText(std::move(answerText))
{
}

void TUserResultWindowError::WriteKindLines(std::string& text) const
{
    // The expression comes before the answer; both are texts, so only this order keeps them apart
    // when read.
    AppendTextLine(text, Expression);
    AppendTextLine(text, AnswerText);
}

}  // namespace kolvik
