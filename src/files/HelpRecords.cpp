/*
 * Turns help records into lines of the solution file and back. Writing starts in WriteToString,
 * which puts out the common lines and then lets the virtual WriteKindLines add those of the kind.
 * Reading runs through ReadLearnerRecord, which calls ReadUserHelpFields and then ReadHelpKind on
 * the same line reader. The lines carry no names, so the reading order here must mirror the
 * writing order exactly, and a change to one side needs the same change on the other.
 */
#include "files/HelpRecords.h"

#include "files/FileLines.h"
#include "files/LearnerRecordLines.h"
#include "files/SolutionLines.h"
#include "files/StoredTimes.h"
#include "model/RecordLines.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The ten common lines after the kind.
TUserHelpFields ReadUserHelpFields(TLahLineReader& in, int32_t& charset, TDateTime& time)
{
    TUserHelpFields f;
    // The kind line is already consumed when this runs. Charset and time go out through the
    // references because TUserHelpFields has no place for them; ReadLearnerRecord sets them on the
    // finished record.
    ReadLearnerRecordHead(in, f);
    charset = in.Int();
    f.HelpText = in.Text();
    time = in.Time();
    f.Expression = in.Text();
    f.Selections = in.Selections();
    f.StepIndex = in.Int();
    return f;
}

std::unique_ptr<TUserHelp> ReadHelpKind(int32_t kind, TUserHelpFields f, TLahLineReader& in)
{
    // Each case reads the lines its class writes in WriteKindLines, in that order, and hands them
    // to the constructor that sets the same kind number.
    switch (kind) {
    case 0: return std::make_unique<TUserHelp>(std::move(f));
    case 1: {
        const int32_t suggested = in.Int();
        return std::make_unique<TUserRuleSelectHelp>(std::move(f), suggested);
    }
    case 2: {
        TSelections program = in.Selections();
        return std::make_unique<TUserObjectSelectHelp>(std::move(f), std::move(program));
    }
    case 3: {
        // The lines are read into locals first because C++ leaves the evaluation order of function
        // arguments open; reading inside the make_unique call could take them in the wrong order.
        std::string input = in.Text();
        std::string filled = in.Text();
        TConstraintCodes codes = in.Codes();
        std::string flag = in.Text();
        // IsFinalResult takes anything but "1" as not final, so without this check a damaged flag
        // such as "2" would pass silently as "0".
        if (flag != "1" && flag != "0")
            FailSolutionFile();
        // In the file the flag comes before the rule object, while the constructor takes them the
        // other way round.
        std::string object = in.Text();
        return std::make_unique<TUserFirstInputHelp>(std::move(f), std::move(input), std::move(filled),
                                                     std::move(codes), std::move(object), std::move(flag));
    }
    case 4: {
        std::string input = in.Text();
        std::string filled = in.Text();
        TConstraintCodes codes = in.Codes();
        std::string object = in.Text();
        std::string firstStage = in.Text();
        TConstraintCodes firstCodes = in.Codes();
        return std::make_unique<TUserSecondInputHelp>(std::move(f), std::move(input), std::move(filled),
                                                      std::move(codes), std::move(object), std::move(firstStage),
                                                      std::move(firstCodes));
    }
    case 5: {
        std::string window = in.Text();
        std::string filled = in.Text();
        TConstraintCodes codes = in.Codes();
        return std::make_unique<TUserWindowInputHelp>(std::move(f), std::move(window), std::move(filled),
                                                      std::move(codes));
    }
    case 6: {
        std::string final = in.Text();
        return std::make_unique<TUserAutoSolveHelp>(std::move(f), std::move(final));
    }
    case 7: {
        std::string input = in.Text();
        std::string extended = in.Text();
        // Both texts are stored before both code lists, so the codes do not directly follow the
        // text they belong to.
        TConstraintCodes codes = in.Codes();
        TConstraintCodes extendedCodes = in.Codes();
        return std::make_unique<TUserStructureExtendHelp>(std::move(f), std::move(input), std::move(extended),
                                                          std::move(codes), std::move(extendedCodes));
    }
    default: FailSolutionFile();
    }
}

}  // namespace

// Stamps the record with the current charset and time, which suits a help given now. For a record
// read from a file, ReadLearnerRecord replaces both stamps with the stored values afterwards. The
// kind comes from the derived constructor and has no setter.
TUserHelp::TUserHelp(int32_t kind, TUserHelpFields fields)
    : TUserHelpFields(std::move(fields)), Charset(LanguageCharset), Time(NowLocal()), kind_(kind)
{
}

void TUserHelp::WriteToString(std::string& text) const
{
    // The old content is dropped, so a caller that collects several records in one string must
    // append each ToString result instead.
    text.clear();
    // *this serves as the fields argument because the record derives from TUserHelpFields.
    AppendLearnerRecordHead(text, kind_, *this);
    AppendLine(text, Charset);
    AppendTextLine(text, HelpText);
    AppendLine(text, RecordTimeText(Time));
    AppendTextLine(text, Expression);
    WriteSelections(Selections, text);
    AppendLine(text, StepIndex);
    // Must stay last, since the reader takes the kind's own lines after the step index. A kind 0
    // record adds nothing here.
    WriteKindLines(text);
}

std::string TUserHelp::ToString() const
{
    std::string text;
    WriteToString(text);
    return text;
}

std::unique_ptr<TUserHelp> TUserHelp::ReadFromString(std::string_view& text)
{
    // The 7 is the highest kind accepted. A further kind needs this bound raised as well as its
    // own case in ReadHelpKind.
    return ReadLearnerRecord<TUserHelp>(text, 7, ReadUserHelpFields, ReadHelpKind);
}

TUserRuleSelectHelp::TUserRuleSelectHelp(TUserHelpFields fields, int32_t suggestedRuleId)
    : TUserHelp(1, std::move(fields)), SuggestedRuleId(suggestedRuleId)
{
}

void TUserRuleSelectHelp::WriteKindLines(std::string& text) const
{
    // A suggestion of -1 is written as it is; ReadHelpKind reads this line without a range.
    AppendLine(text, SuggestedRuleId);
}

TUserObjectSelectHelp::TUserObjectSelectHelp(TUserHelpFields fields, TSelections programSelections)
    : TUserHelp(2, std::move(fields)), ProgramSelections(std::move(programSelections))
{
}

void TUserObjectSelectHelp::WriteKindLines(std::string& text) const
{
    // The learner's own marks are already among the common lines; only the program's marks are
    // added.
    WriteSelections(ProgramSelections, text);
}

TUserFirstInputHelp::TUserFirstInputHelp(TUserHelpFields fields, std::string inputText, std::string filledText,
                                         TConstraintCodes constraintCodes, std::string ruleObjectText,
                                         std::string finalFlag)
    : TUserHelp(3, std::move(fields)),
      InputText(std::move(inputText)),
      FilledText(std::move(filledText)),
      ConstraintCodes(std::move(constraintCodes)),
      RuleObjectText(std::move(ruleObjectText)),
      FinalFlag(std::move(finalFlag))
{
}

void TUserFirstInputHelp::WriteKindLines(std::string& text) const
{
    AppendTextLine(text, InputText);
    AppendTextLine(text, FilledText);
    WriteConstraintCodes(ConstraintCodes, text);
    // Written from the test and not from FinalFlag itself, so the line is "1" or "0" whatever the
    // string holds, and ReadHelpKind accepts it again.
    AppendLine(text, IsFinalResult() ? "1" : "0");
    AppendTextLine(text, RuleObjectText);
}

TUserSecondInputHelp::TUserSecondInputHelp(TUserHelpFields fields, std::string inputText, std::string filledText,
                                           TConstraintCodes constraintCodes, std::string ruleObjectText,
                                           std::string firstStageText, TConstraintCodes firstStageCodes)
    : TUserHelp(4, std::move(fields)),
      InputText(std::move(inputText)),
      FilledText(std::move(filledText)),
      ConstraintCodes(std::move(constraintCodes)),
      RuleObjectText(std::move(ruleObjectText)),
      FirstStageText(std::move(firstStageText)),
      FirstStageCodes(std::move(firstStageCodes))
{
}

void TUserSecondInputHelp::WriteKindLines(std::string& text) const
{
    AppendTextLine(text, InputText);
    AppendTextLine(text, FilledText);
    WriteConstraintCodes(ConstraintCodes, text);
    // From here on the order is rule object, first-stage text, first-stage codes, as case 4 reads
    // them.
    AppendTextLine(text, RuleObjectText);
    AppendTextLine(text, FirstStageText);
    WriteConstraintCodes(FirstStageCodes, text);
}

TUserWindowInputHelp::TUserWindowInputHelp(TUserHelpFields fields, std::string windowText,
                                           std::string filledWindowText, TConstraintCodes constraintCodes)
    : TUserHelp(5, std::move(fields)),
      WindowText(std::move(windowText)),
      FilledWindowText(std::move(filledWindowText)),
      ConstraintCodes(std::move(constraintCodes))
{
}

void TUserWindowInputHelp::WriteKindLines(std::string& text) const
{
    AppendTextLine(text, WindowText);
    AppendTextLine(text, FilledWindowText);
    // The codes close the record, after the window text and its filled form.
    WriteConstraintCodes(ConstraintCodes, text);
}

TUserAutoSolveHelp::TUserAutoSolveHelp(TUserHelpFields fields, std::string finalExpression)
    : TUserHelp(6, std::move(fields)), FinalExpression(std::move(finalExpression))
{
}

void TUserAutoSolveHelp::WriteKindLines(std::string& text) const
{
    AppendTextLine(text, FinalExpression);
}

// The two texts share one type and so do the two code lists, so arguments passed in swapped order
// would still compile.
TUserStructureExtendHelp::TUserStructureExtendHelp(TUserHelpFields fields, std::string inputText,
                                                   std::string extendedText, TConstraintCodes constraintCodes,
                                                   TConstraintCodes extendedCodes)
    : TUserHelp(7, std::move(fields)),
      InputText(std::move(inputText)),
      ExtendedText(std::move(extendedText)),
      ConstraintCodes(std::move(constraintCodes)),
      ExtendedCodes(std::move(extendedCodes))
{
}

void TUserStructureExtendHelp::WriteKindLines(std::string& text) const
{
    AppendTextLine(text, InputText);
    AppendTextLine(text, ExtendedText);
    WriteConstraintCodes(ConstraintCodes, text);
    WriteConstraintCodes(ExtendedCodes, text);
}

}  // namespace kolvik
