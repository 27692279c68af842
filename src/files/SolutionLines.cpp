/*
 * Reads and writes the single lines that solution-file records are made of. TLahLineReader works
 * on the caller's string_view by reference, so each line it takes moves the caller's position too.
 * The number and time readers report a bad value through FailSolutionFile; the selection, code and
 * string readers leave checking to their converters, whose other exceptions become code 3 only
 * inside ReadingSolutionFile or ReadRecordLines.
 */
#include "files/SolutionLines.h"

#include "files/FileLines.h"
#include "files/StoredTimes.h"
#include "model/RecordLines.h"

namespace kolvik {

void FailSolutionFile()
{
    throw EIncorrectLahFail(SolutionFileFault);
}

std::string_view TLahLineReader::Line()
{
    std::string_view line;
    if (!TakeLine(text_, line))
        FailSolutionFile();
    return line;
}

int32_t TLahLineReader::Int()
{
    // The line is consumed before it is converted, so a bad number still moves the position.
    const std::optional<int32_t> value = ParseDecimalInt(Line());
    if (!value)
        FailSolutionFile();
    return *value;
}

int32_t TLahLineReader::Int(int32_t low, int32_t high)
{
    const int32_t value = Int();
    if (value < low || value > high)
        FailSolutionFile();
    return value;
}

int32_t TLahLineReader::IntOrNone(int32_t low, int32_t high)
{
    const int32_t value = Int();
    // IntOrNone(0, 2) accepts -1, 0, 1 and 2; -2 and 3 fail.
    if (value != -1 && (value < low || value > high))
        FailSolutionFile();
    return value;
}

TSelections TLahLineReader::Selections()
{
    std::string line(Line());
    TSelections selections;
    ReadSelections(line, selections);
    return selections;
}

TSelection TLahLineReader::Selection()
{
    std::string line(Line());
    TSelection selection;
    ReadSelection(line, selection);
    return selection;
}

TConstraintCodes TLahLineReader::Codes()
{
    std::string line(Line());
    TConstraintCodes codes;
    ReadConstraintCodes(line, codes);
    return codes;
}

TStrings TLahLineReader::Strings()
{
    std::string line(Line());
    TStrings strings;
    ReadStrings(line, strings);
    return strings;
}

TDateTime TLahLineReader::Time()
{
    const std::optional<TDateTime> time = ParseDateTime(Line());
    if (!time)
        FailSolutionFile();
    return *time;
}

double TLahLineReader::DayNumber()
{
    const std::optional<double> value = ParseDayNumber(Line());
    if (!value)
        FailSolutionFile();
    return *value;
}

void AppendTextLine(std::string& text, std::string_view field)
{
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '\r' || c == '\n') {
            text += ' ';
            // CR LF counts as one break and gives one blank; LF followed by CR gives two.
            if (c == '\r' && i + 1 < field.size() && field[i + 1] == '\n')
                ++i;
        } else {
            text += c;
        }
    }
    text += "\r\n";
}

}  // namespace kolvik
