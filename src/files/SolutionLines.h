#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "files/DateTimeText.h"
#include "model/CommonTypes.h"
#include "model/FileExceptions.h"

namespace kolvik {

// The fault of every part of a solution file after its file-wide block.
inline constexpr int32_t SolutionFileFault = 3;

[[noreturn]] void FailSolutionFile();

// Reads the lines of one solution-file record from the front of a text: each
// line is the text before the next CR LF and is consumed with it. A missing
// CR LF or a value that does not convert or lies outside its range raises
// EIncorrectLahFail with code 3.
class TLahLineReader {
public:
    explicit TLahLineReader(std::string_view& text) : text_(text) {}

    std::string_view Line();
    std::string Text() { return std::string(Line()); }
    int32_t Int();
    int32_t Int(int32_t low, int32_t high);
    // -1, or a value of low..high.
    int32_t IntOrNone(int32_t low, int32_t high);
    TSelections Selections();
    // One range; (-1, -1) is "no range".
    TSelection Selection();
    TConstraintCodes Codes();
    TStrings Strings();
    TDateTime Time();      // the text of RecordTimeText
    double DayNumber();    // a day number with "," or "."

private:
    std::string_view& text_;
};

// Appends a text field as one line and its CR LF. Texts from a language file
// may hold line breaks; each CR LF, CR or LF is written as one blank, so the
// record keeps its number of lines.
void AppendTextLine(std::string& text, std::string_view field);

// Runs `read`; any exception it raises other than EIncorrectLahFail becomes
// EIncorrectLahFail with code 3.
template <class F>
decltype(auto) ReadingSolutionFile(F&& read)
{
    try {
        return read();
    } catch (const EIncorrectLahFail&) {
        throw;
    } catch (...) {
        FailSolutionFile();
    }
}

// Reads one record from the front of the text: `read` gets a line reader
// over it, and the text is consumed only when reading succeeds; any fault is
// EIncorrectLahFail with code 3.
template <class F>
auto ReadRecordLines(std::string_view& text, F&& read)
{
    std::string_view rest = text;
    auto readRest = [&rest, &read] {
        TLahLineReader in(rest);
        return read(in);
    };
    if constexpr (std::is_void_v<decltype(readRest())>) {
        ReadingSolutionFile(readRest);
        text = rest;
    } else {
        auto result = ReadingSolutionFile(readRest);
        text = rest;
        return result;
    }
}

}  // namespace kolvik
