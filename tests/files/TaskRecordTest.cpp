#include "files/TaskRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "files/FilesTestSupport.h"
#include "model/Exception.h"
#include "model/FileExceptions.h"

namespace kolvik {
namespace {

using testing_files::Lines;

// Topic, type, text, generated, expression, parameters, four flags, mode, level.
const std::vector<std::string> ValidRecord = {"1", "0", "Koonda", "0", "2x+3x", "?2??x?", "0", "1", "0", "1", "2", "-1"};

// The code the record is refused with from the source; 0 when it is read.
int RecordFault(const std::vector<std::string>& lines, TTaskRecordSource source = TTaskRecordSource::TaskFile)
{
    const std::string text = Lines(lines);
    std::string_view rest = text;
    TTaskRecord record;
    try {
        ReadTaskRecord(rest, record, source);
    } catch (const EIncorrectLahFail& e) {
        return e.Code == 3 ? -3 : -1;  // the solution file's own class
    } catch (const EIncorrectYlsFail& e) {
        return e.Code;
    }
    return 0;
}

std::vector<std::string> With(std::size_t line, const std::string& value,
                              std::vector<std::string> lines = ValidRecord)
{
    lines[line] = value;
    return lines;
}

TEST(TaskRecord, ReadsTheTwelveLinesAndWritesThemBack)
{
    const std::string text = Lines(ValidRecord) + Lines(ValidRecord);
    std::string_view rest = text;
    TTaskRecord record;
    LoadTaskFromYls(rest, record);
    EXPECT_EQ(rest, Lines(ValidRecord));
    EXPECT_EQ(record.TopicIndex, 1);
    EXPECT_EQ(record.TaskText, "Koonda");
    EXPECT_EQ(record.InitialExpression, "2x+3x");
    EXPECT_EQ(record.ParameterText, "?2??x?");
    EXPECT_EQ(record.FirstParameter, "2");
    EXPECT_EQ(record.MarkHelpOff, 1);
    EXPECT_EQ(record.TaskInputMode, 2);
    EXPECT_EQ(record.GeneratorLevel, "-1");
    std::string written;
    SaveTaskToYls(record, written);
    EXPECT_EQ(written, Lines(ValidRecord));
}

TEST(TaskRecord, FirstParameterIsTheFirstBoxOrTheWholeText)
{
    EXPECT_EQ(FirstParameterOf(""), "");
    EXPECT_EQ(FirstParameterOf("?3??4?"), "3");
    EXPECT_EQ(FirstParameterOf("5"), "5");
    EXPECT_EQ(FirstParameterOf("?"), "");  // an unpaired mark gives no box
}

TEST(TaskRecord, EveryFieldFaultIsCodeTwo)
{
    const std::string tooLong(MaxAvaldisTextLength + 1, '1');
    const std::vector<std::vector<std::string>> faults = {
        With(0, "7"), With(0, "-1"), With(0, "a"),  // topic
        With(1, "61"), With(1, "-1"), With(1, ""),  // problem type
        With(3, "2"),                               // generated
        With(4, tooLong), With(5, tooLong),         // expression texts
        With(6, "2"), With(7, "-1"), With(8, "+1"), With(9, "1 "),  // flags
        With(10, "3"), With(10, "-2"),                              // input mode
        With(11, "x"), With(11, ""),                // the level must be a number even when not generated
        With(11, "2", With(3, "1", With(1, "39"))),   // type 39 has levels 0..1
        With(11, "-2", With(3, "1", With(1, "39"))),
        With(11, "0", With(3, "1")),                // type 0 has no levels
    };
    for (const std::vector<std::string>& lines : faults)
        EXPECT_EQ(RecordFault(lines), 2) << Lines(lines).substr(0, 80);
    for (std::size_t count = 0; count < 12; ++count) {
        std::vector<std::string> cut(ValidRecord.begin(), ValidRecord.begin() + static_cast<long>(count));
        const std::string text = Lines(cut) + ValidRecord[count];  // the last line lacks its line end
        std::string_view rest = text;
        TTaskRecord record;
        EXPECT_THROW(LoadTaskFromYls(rest, record), EIncorrectYlsFail) << count;
    }
}

TEST(TaskRecord, AcceptedValues)
{
    const std::string longest(MaxAvaldisTextLength, '1');
    for (const std::vector<std::string>& lines : {
             With(0, "6"), With(1, "60"), With(11, "7"),   // a level that is not used is not checked
             With(11, "1", With(3, "1", With(1, "39"))),
             With(11, "-1", With(3, "1", With(1, "39"))),  // fails only when the task is generated
             With(11, "28", With(3, "1", With(1, "26"))),
             With(4, longest),
         })
        EXPECT_EQ(RecordFault(lines), 0) << Lines(lines).substr(0, 80);
}

TEST(TaskRecord, InputModeMinusOneIsReadAndWrittenAsZero)
{
    const std::string text = Lines(With(10, "-1"));
    std::string_view rest = text;
    TTaskRecord record;
    LoadTaskFromYls(rest, record);
    EXPECT_EQ(record.TaskInputMode, 0);
    record.TaskInputMode = -1;
    std::string written;
    SaveTaskToYls(record, written);
    EXPECT_EQ(written, Lines(With(10, "0")));
}

// The record as a solution file holds it: a level is -1 or any index, since
// the generated task is stored whole; faults are the solution file's.
TEST(TaskRecord, SolutionFileSourceChecksTheLevelOnlyForItsSign)
{
    const auto source = TTaskRecordSource::SolutionFile;
    EXPECT_EQ(RecordFault(With(11, "12", With(3, "1", With(1, "26"))), source), 0);
    EXPECT_EQ(RecordFault(With(11, "40", With(3, "1", With(1, "26"))), source), 0);
    EXPECT_EQ(RecordFault(With(11, "-1"), source), 0);
    EXPECT_EQ(RecordFault(With(11, "-2"), source), -3);
    EXPECT_EQ(RecordFault(With(1, "61"), source), -3);
    EXPECT_EQ(RecordFault({"1", "0"}, source), -3);
}

TEST(TaskRecord, ATextWithALineBreakIsNotWritten)
{
    TTaskRecord record;
    record.TaskText = "a\nb";
    std::string text;
    EXPECT_THROW(SaveTaskToYls(record, text), EInternalError);
}

}  // namespace
}  // namespace kolvik
