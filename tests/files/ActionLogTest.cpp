/*
 * Compares the blocks of the errors log with their expected bytes. The text functions only build a
 * block; AppendErrorsLog puts a time line before it and an empty line after it, and writes the
 * result to the end of the file. One test replays several appends under a fixed time and compares
 * the whole file with a fixture, and others compare single blocks with literal text. The rest
 * cover targets that cannot be written and the form of the time.
 */
#include "files/ActionLog.h"

#include <gtest/gtest.h>

#include <string>

#include "files/FilesTestSupport.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using testing_files::ReadFile;
using testing_files::Fixture;
using testing_files::TempFolder;

// tm_mon counts from 0 and tm_year from 1900, so 2 and 104 mean March 2004 and the whole value
// prints as "05.03.2004 14:07:09".
std::tm FixedTime()
{
    std::tm time{};
    time.tm_mday = 5;
    time.tm_mon = 2;
    time.tm_year = 104;
    time.tm_hour = 14;
    time.tm_min = 7;
    time.tm_sec = 9;
    return time;
}

const TLogTask LoggedTask{"Koonda", "2x+3x+4y", 0};

// The log a short session writes, compared with the expected file.
TEST(ActionLog, BlocksAreWrittenAsTheLogFileExpects)
{
    // The fixture holds these blocks in this order, and the shared time makes the file the same on
    // each run. Moving an append or changing the time means changing the fixture too.
    TempFolder folder;
    const std::string log = folder / "errors.log";
    const std::tm time = FixedTime();
    AppendErrorsLog(log, ApplyRuleLogText(5), time);  // creates the file
    AppendErrorsLog(log, RightAnswerLogText("2x+3x", {{"2x+3x", 0}, {"5x", 1}}), time);
    AppendErrorsLog(log,
                   InputErrorLogText(LoggedTask, {"2x+3x+4y", 1, 1, "Vale tulemus", 7, {{0, 2}, {3, 5}}}, "?5?x+?4?y", "",
                                     {"5", "x", "4"}, {}),
                   time);
    // The code -1000 is 0 lowered by 1000, the mark of a rule that applies nowhere. RuleErrorText
    // gets the same code that is stored beside its message.
    AppendErrorsLog(log, MarkErrorLogText(LoggedTask, {"2x+3x+4y", 7, 0, RuleErrorText(7, -1000), -1000, {}}), time);
    AppendErrorsLog(log, WrongAnswerLogText({"Ümarda", "3,14159", 39}, {"3,14", "Vale vastus", 3}, "3,1"), time);
    EXPECT_EQ(ReadFile(log), ReadFile(Fixture("errors-expected.log")));
}

TEST(ActionLog, ActionAndErrorBlockTexts)
{
    // Action blocks stand between two lines of 30 stars and end with CR LF. The LOG3 to LOG5
    // blocks close with 36 stars and have no line end of their own.
    const std::string stars30(30, '*');
    const std::string stars36(36, '*');
    EXPECT_EQ(ApplyRuleOkLogText(12), stars30 + "\r\nApply Rule OK: 12\r\n" + stars30 + "\r\n");
    EXPECT_EQ(StepBackLogText(3), stars30 + "\r\nSamm tagasi. Rule 3\r\n" + stars30 + "\r\n");
    EXPECT_EQ(ActivateTaskLogText("2x"), stars30 + "\r\nAktiveeritud ülesanne: 2x\r\n" + stars30 + "\r\n");
    EXPECT_EQ(OpenFileLogText("/a/b.yls"), stars30 + "\r\nOpen File: /a/b.yls\r\n" + stars30 + "\r\n");
    EXPECT_EQ(ExceptionLogText("boom", "EAccessViolation"),
              stars30 + "\r\nMingi jabur exception: boom EAccessViolation\r\n" + stars30 + "\r\n");
    const std::string head =
        "Ülesande tekst:     Koonda\r\nEsialgne avaldis:   2x+3x+4y\r\nProblem ID:         0\r\n";
    // The pair {1, 2} is written as "1 2 ", with a blank after the last number too.
    const TRuleErrorLog rule{"2x", 16, 2, "Viga", 4, {{1, 2}}};
    EXPECT_EQ(ParamWindowErrorLogText(LoggedTask, rule, "{1/2}"),
              "LOG3\r\n" + head +
                  "Avaldis:            2x\r\nValitud reegel:     16 Mode: 2\r\nVea tekst:          Viga\r\n"
                  "Vea kood:           4\r\nObjektid:           1 2 \r\nLisaakna avaldis:   {1/2}\r\n" +
                  stars36);
    const TAnswerErrorLog answer{"5x", "Pole lõpuni", 1};
    const std::string answerLines = "Viimane Avaldis:    5x\r\nVea tekst:          Pole lõpuni\r\nVea kood:           1\r\n";
    EXPECT_EQ(UnfinishedAnswerLogText(LoggedTask, answer), "LOG4\r\n" + head + answerLines + stars36);
    // With no third value, the block differs from the unfinished answer only in its LOG5 heading.
    EXPECT_EQ(WrongAnswerLogText(LoggedTask, answer, std::nullopt), "LOG5\r\n" + head + answerLines + stars36);
}

TEST(ActionLog, FailuresAreIgnored)
{
    TempFolder folder;
    AppendErrorsLog(folder / "no-such-folder/errors.log", "x");
    AppendErrorsLog(folder.Path().string(), "x");  // a folder
    EXPECT_EQ(folder.FileCount(), 0u);
    AppendErrorsLog(folder / "errors.log", "x");
    const std::string bytes = ReadFile(folder / "errors.log");
    // 19 characters of date and time, 2 for the CR LF after them, then "x" with two CR LF, which
    // makes 5. No time is passed here, so only the length and the tail can be compared.
    EXPECT_EQ(bytes.size(), 19u + 2u + 5u);
    EXPECT_TRUE(bytes.ends_with("\r\nx\r\n\r\n"));
}

TEST(ActionLog, DateTimeText)
{
    EXPECT_EQ(LogDateTimeText(FixedTime()), "05.03.2004 14:07:09");
}

}  // namespace
}  // namespace kolvik
