/*
 * Checks that the error and help records of a learner's solution file survive being written as
 * lines and read back. FullSolutionFile supplies records of the various kinds; ToString writes
 * one, and ReadFromString of the base class picks the kind and takes just that record's lines from
 * the front of the text. The tests compare kinds, line counts, text and error categories before
 * and after. New records also take the language charset and the clock time when they are made, and
 * the category test needs the shared category table built first.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "files/ErrorCategories.h"
#include "files/ErrorRecords.h"
#include "files/HelpRecords.h"
#include "files/SolutionFile.h"
#include "files/SolutionTestSupport.h"
#include "model/FileExceptions.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using namespace testing_files;

// Reads one record and checks that the view then stands exactly at `next`, since records follow
// each other in a file with nothing to skip by. `whole` is gone on return while callers go on
// using the record, so a record must own its texts and not point into the input.
template <class Record>
std::unique_ptr<Record> ReadBack(const std::string& text, const std::string& next = {})
{
    const std::string whole = text + next;
    std::string_view rest = whole;
    std::unique_ptr<Record> record = Record::ReadFromString(rest);
    EXPECT_EQ(rest, next) << "not exactly the record's lines were consumed";
    return record;
}

TEST(LearnerRecords, EveryKindReadsBackToTheSameLinesWithItsLength)
{
    const TSolutionFile file = FullSolutionFile();
    // Lines per error kind 0..9 and per help kind 0..7.
    const std::size_t errorLines[] = {9, 12, 14, 10, 9, 16, 18, 14, 10, 11};
    const std::size_t helpLines[] = {11, 12, 12, 16, 17, 14, 12, 15};
    // The fixture may hold a kind more than once, as it does with kind 2, so the expected length
    // is looked up by GetKind and not by position.
    for (const auto& error : file.Errors) {
        SCOPED_TRACE(error->GetKind());
        const std::string text = error->ToString();
        EXPECT_EQ(SplitLines(text).size(), errorLines[error->GetKind()]);
        const auto back = ReadBack<TUserError>(text, "1\r\n");  // the next record's text stays
        EXPECT_EQ(back->GetKind(), error->GetKind());
        // Comparing the written text covers each stored field at once: one that is lost or changed
        // in reading shows up here.
        EXPECT_EQ(back->ToString(), text);
        EXPECT_EQ(back->ErrorCategory(), error->ErrorCategory());
    }
    for (const auto& help : file.Helps) {
        SCOPED_TRACE(help->GetKind());
        const std::string text = help->ToString();
        EXPECT_EQ(SplitLines(text).size(), helpLines[help->GetKind()]);
        const auto back = ReadBack<TUserHelp>(text);
        EXPECT_EQ(back->GetKind(), help->GetKind());
        EXPECT_EQ(back->ToString(), text);
    }
}

TEST(LearnerRecords, RecordsMadeWhileNoTaskWasActiveReadBack)
{
    const TSolutionFile file = FullSolutionFile();
    // The cast is to a reference, so a record of another kind throws std::bad_cast and fails the
    // test instead of giving a null pointer.
    const auto& marking = dynamic_cast<const TUserEditorSelectError&>(*file.Errors[1]);
    EXPECT_EQ(marking.ProblemId, -1);
    EXPECT_EQ(marking.GetTaskIndex(), -1);
    // The category is known even without a task, and it is checked here without building the
    // category table.
    EXPECT_EQ(marking.ErrorCategory(), 3);
    const auto& window = dynamic_cast<const TUserWindowInputHelp&>(*file.Helps[7]);
    EXPECT_EQ(window.ProblemId, -1);
    EXPECT_EQ(window.GetRuleId(), -1);
    EXPECT_EQ(window.GetMode(), -1);
    EXPECT_EQ(window.FilledWindowText, "?12?");
    // A rule-choice help on a solved task names no rule.
    const auto& noRule = dynamic_cast<const TUserRuleSelectHelp&>(*file.Helps[2]);
    EXPECT_EQ(noRule.SuggestedRuleId, -1);
}

TEST(LearnerRecords, NewRecordsTakeTheLanguageAndTheTimeAndKeepThemThroughTheFile)
{
    // LanguageCharset is shared by the whole program, so the old value is kept and put back for
    // later tests. It is put back before the checks, so finding 204 in the record proves that the
    // record took its own copy.
    const std::uint8_t charset = LanguageCharset;
    LanguageCharset = 204;
    TUserRuleSecondInputError error({.RuleId = 28, .Mode = 1, .TaskIndex = 2, .ProblemId = 15, .ErrorCode = 7,
                                     .Message = "Vale ruut,\r\nproovi uuesti"},
                                    "(a+b)^{2}", "?a^{2}?+?2ab?", {"a^{2}", "2ab||x"}, {{0, 9}}, {17, 17}, 1, "1|3",
                                    "a^{2}+??+b^{2}", {"2ab"});
    TUserFirstInputHelp help({.RuleId = 7, .Mode = 0, .TaskIndex = 0, .ProblemId = 1, .HelpText = "", .Expression = "{2/4}",
                              .Selections = {{0, 5}}, .StepIndex = 1},
                             "??", "?{1/2}?", {17}, "", "0");
    LanguageCharset = charset;
    EXPECT_EQ(error.GetCharset(), 204);
    // The time comes from the clock when the record is made, so only a lower bound can be checked.
    EXPECT_GE(error.GetTime().Year, 2024);
    EXPECT_FALSE(help.IsFinalResult());

    // A message from a language file may hold a line break: the record keeps
    // its number of lines and reads back.
    const auto errorBack = ReadBack<TUserError>(error.ToString());
    const auto& second = dynamic_cast<const TUserRuleSecondInputError&>(*errorBack);
    // The CR LF in the message is written as one blank. Left in, it would add a line and the
    // reader would take the following fields from the wrong lines.
    EXPECT_EQ(second.Message, "Vale ruut, proovi uuesti");
    EXPECT_EQ(second.GetCharset(), 204);
    EXPECT_EQ(second.GetTime(), error.GetTime());
    // "2ab||x" must come back as one part and "1|3" below unchanged: bars inside a value must not
    // be mistaken for separators.
    EXPECT_EQ(second.EnteredParts, (TStrings{"a^{2}", "2ab||x"}));
    EXPECT_EQ(second.FirstStageText, "a^{2}+??+b^{2}");
    EXPECT_EQ(second.FirstStageParts, TStrings{"2ab"});
    EXPECT_EQ(second.RuleObjectText, "1|3");

    // A time of exactly midnight is stored as the date alone.
    help.Time = TDateTime{2007, 3, 5, 0, 0, 0};
    const std::string text = help.ToString();
    // The CR LF on both sides shows that the line holds the date and nothing else. Reading it
    // gives 0:00:00 again, so no information is lost.
    EXPECT_NE(text.find("\r\n05.03.2007\r\n"), std::string::npos);
    const auto helpBack = ReadBack<TUserHelp>(text);
    EXPECT_EQ(helpBack->GetTime(), help.Time);
    EXPECT_EQ(helpBack->ToString(), text);
}

TEST(LearnerRecords, ErrorCategoriesOfTheFixture)
{
    // Rule errors get their category from this table, and an unbuilt one answers 0. Rule 14 with
    // code 0, for example, must give 7 below.
    InitErrorCategoryTable();
    const TSolutionFile file = FullSolutionFile();
    std::vector<int32_t> categories;
    for (const auto& error : file.Errors)
        categories.push_back(error->ErrorCategory());
    // Kinds 0, 1, 2 (rule 1 code 3), 2 (rule applies nowhere), 3, 4, 5 (rule
    // 6 code 9), 6 (rule 36 code 23), 7 (rule 14 code 0), 8, 9.
    EXPECT_EQ(categories, (std::vector<int32_t>{0, 3, 4, 1, 16, 12, 12, 0, 7, 17, 18}));
}

}  // namespace
}  // namespace kolvik
