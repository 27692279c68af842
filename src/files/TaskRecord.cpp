/*
 * Reads and writes the lines of one task record, with one reader for both task files and solution
 * files. The reader takes line after line off the caller's text, checks each value as it comes and
 * throws the exception that fits the source. ReadTaskRecord and SaveTaskToYls must keep the same
 * fields in the same order, as the lines carry no names.
 */
#include "files/TaskRecord.h"

#include <algorithm>

#include "files/FileLines.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/FileExceptions.h"
#include "texts/GenLevels.h"

namespace kolvik {

namespace {

class TRecordReader {
public:
    // Holds a reference to the caller's view, so each line taken moves the caller's text on. After
    // a refused value the view stands just behind that line, which is what FaultLine in
    // TaskFile.cpp counts on.
    TRecordReader(std::string_view& text, TTaskRecordSource source) : text_(text), source_(source) {}

    [[noreturn]] void Fail() const
    {
        if (source_ == TTaskRecordSource::SolutionFile)
            throw EIncorrectLahFail(3);
        throw EIncorrectYlsFail(2);
    }

    std::string_view Line()
    {
        std::string_view line;
        if (!TakeLine(text_, line))
            Fail();
        return line;
    }

    int32_t Int(std::string_view line)
    {
        const std::optional<int32_t> value = ParseDecimalInt(line);
        if (!value)
            Fail();
        return *value;
    }

    // Both limits are allowed values.
    int32_t Int(int32_t low, int32_t high)
    {
        const int32_t value = Int(Line());
        if (value < low || value > high)
            Fail();
        return value;
    }

    std::string Expression()
    {
        const std::string_view line = Line();
        if (line.size() > MaxAvaldisTextLength)
            Fail();
        return std::string(line);
    }

private:
    std::string_view& text_;
    TTaskRecordSource source_;
};

}  // namespace

void TTaskRecord::SetParameterText(std::string text)
{
    // Sets both fields together, so that FirstParameter stays in step with the text.
    ParameterText = std::move(text);
    FirstParameter = FirstParameterOf(ParameterText);
}

std::string FirstParameterOf(std::string_view parameterText)
{
    if (parameterText.empty())
        return {};
    TTStrings parameters = BoxContentsOrWhole(parameterText);
    return parameters.empty() ? std::string() : std::move(parameters.front());
}

void ReadTaskRecord(std::string_view& text, TTaskRecord& record, TTaskRecordSource source)
{
    // Fields are stored as they are read, so a fault leaves the record partly filled.
    TRecordReader reader(text, source);
    record.TopicIndex = reader.Int(0, 6);
    record.ProblemType = reader.Int(0, 60);
    record.TaskText = reader.Line();
    record.Generated = reader.Int(0, 1);
    record.InitialExpression = reader.Expression();
    record.SetParameterText(reader.Expression());
    record.RuleHelpOff = reader.Int(0, 1);
    record.MarkHelpOff = reader.Int(0, 1);
    record.InputHelpOff = reader.Int(0, 1);
    record.SolveToEndOff = reader.Int(0, 1);
    // A stored -1 is accepted and kept as 0.
    record.TaskInputMode = std::max(reader.Int(-1, 2), 0);
    record.GeneratorLevel = reader.Line();
    // The level stays in the record as the text that was read; the number serves just for the
    // checks below.
    const int32_t level = reader.Int(record.GeneratorLevel);
    // A solution file has no upper limit for the level. A task file limits it to -1 up to the
    // table's value for generated tasks, while for other tasks any number passes. The table index
    // relies on ProblemType having been held to 0..60 above.
    if (source == TTaskRecordSource::SolutionFile) {
        if (level < -1)
            reader.Fail();
    } else if (record.Generated == 1 &&
               (level < -1 || level > GenMaxLevel[static_cast<std::size_t>(record.ProblemType)])) {
        reader.Fail();
    }
}

void LoadTaskFromYls(std::string_view& text, TTaskRecord& record)
{
    ReadTaskRecord(text, record, TTaskRecordSource::TaskFile);
}

void SaveTaskToYls(const TTaskRecord& record, std::string& text)
{
    AppendLine(text, record.TopicIndex);
    AppendLine(text, record.ProblemType);
    AppendLine(text, record.TaskText);
    AppendLine(text, record.Generated);
    AppendLine(text, record.InitialExpression);
    AppendLine(text, record.ParameterText);
    AppendLine(text, record.RuleHelpOff);
    AppendLine(text, record.MarkHelpOff);
    AppendLine(text, record.InputHelpOff);
    AppendLine(text, record.SolveToEndOff);
    // A mode outside 0..2 is written as 0, since a 3, for instance, would be refused when the file
    // is read back.
    AppendLine(text, record.TaskInputMode >= 0 && record.TaskInputMode <= 2 ? record.TaskInputMode : 0);
    AppendLine(text, record.GeneratorLevel);
}

}  // namespace kolvik
