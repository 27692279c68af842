#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/CommonTypes.h"
#include "model/Exception.h"

namespace kolvik {

// Helpers over the text of the linear notation that do not parse it.
// Positions are 1-based character positions (0 or -1 for "none" as each
// function says); TSelection values are 0-based with an exclusive end.
// An input box is a pair of "?" marks around its content ("??" is empty).

// A text that is not a number where one is required.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A set of 8-bit characters.
using TCharSet = std::bitset<256>;
TCharSet MakeCharSet(std::string_view chars);
inline bool InCharSet(const TCharSet& set, char c)
{
    return set.test(static_cast<unsigned char>(c));
}

// The text without any "?" (two names, one result).
std::string RemoveBoxMarks(std::string_view text);
std::string DeleteBoxMarks(std::string_view text);

// Each run of "+" and "-" as one sign: "-" for an odd number of "-"
// (`+-9` is -9, `--9` is 9); nothing else is changed.
std::string JoinedSignRuns(std::string_view text);

// A text apart at its boxes, the one reading of a box every reader shares:
// the texts outside the boxes (one more than the boxes: before the first,
// between them, after the last) and the boxes' contents, each with where it
// starts in the text (past its opening "?"). A last "?" without its pair
// opens no box: it and what follows stay in the last text outside, as
// written.
struct TBoxedText {
    std::vector<std::string> Outside = {std::string()};
    std::vector<std::string> Contents;
    std::vector<std::size_t> Starts;

    // The text again with `contents` in its boxes (as many as it has).
    std::string With(const std::vector<std::string>& contents) const;
};
TBoxedText SplitBoxes(std::string_view text);

// The contents of the boxes in text order (SplitBoxes); empty when there is
// no "?". An unpaired last "?" adds nothing.
TStrings BoxContents(std::string_view text);
// As BoxContents, but a text without "?" gives one element, the whole text.
TTStrings BoxContentsOrWhole(std::string_view text);

// The same characters in the text without "?" marks.
TSelection SelectionWithoutBoxMarks(std::string_view text, TSelection selection);
// A selection of the text without marks, in positions of the text with them;
// a selection that starts at a box starts inside it.
TSelection SelectionWithBoxMarks(std::string_view text, TSelection selection);

// Occurrences of c between two positions (swapped when reversed, clamped to
// the text); 0 when end is 0.
int CountChar(std::string_view text, char c, int start, int end);
// From position + step, moves by step until a "?" or the end of the text;
// the result is clamped to 1..length (at least 1).
int StepToBoxMark(int position, std::string_view text, int step);
// The position of the (n+1)-th occurrence of sub (the first when n <= 0);
// 0 when sub does not occur; with only k <= n occurrences, the position of
// the last character of the k-th.
int NthPos(std::string_view sub, int n, std::string_view text);

// The partner of the "(", "[" or "{" at position; brackets inside brace
// groups are skipped. The length of the text when none is found.
int MatchingBracketPos(int position, std::string_view text);
// The partner of the bracket at start by counting only that kind; -1 when the
// text ends first, the length of the text for a start beyond it.
int FindClosingBracket(int start, std::string_view text);
// The first position after start holding c where the depths of "{}", "()" and
// "[]" (counted from start + 1) are all zero; 0 when none.
int PosAtDepthZero(char c, int start, std::string_view text);
// The same, counting only "{}".
int PosAtBraceDepthZero(char c, int start, std::string_view text);

// A number with "," or "." as its decimal point, no letters, |x| <= 1.7E308.
bool IsNumberText(std::string_view text);
// A text that is one closed "()", "[]" or "{}" group.
bool IsBracketGroup(std::string_view text);
// Empty, one letter, a bracket group, one box, or a number text.
bool IsAtom(std::string_view text);

bool SpacesOutsideBraces(std::string_view text);
bool BracesWellFormed(std::string_view text);
bool PowersWellFormed(std::string_view text);
bool FractionsWellFormed(std::string_view text);

bool AllCharsInSet(std::string_view text, const TCharSet& set);
bool AnyCharInSet(std::string_view text, const TCharSet& set);

// One plain line for a task text: braces removed, a "{" that is not first and
// does not follow "=" becomes a blank (3{1/2} -> 3 1/2).
std::string BracesToSpaces(std::string_view text);

// Reads a floating-point number with "," or "." as its decimal point (an
// exponent "E" is allowed); the same whatever the locale. Raises
// EConvertError on any other text.
double StrToFloatAnySeparator(std::string_view text);
// The number in general form with up to 15 significant digits and "," as the
// decimal point, e.g. 39142,5 or 1,5E-7.
std::string FloatToStrComma(double x);

}  // namespace kolvik
