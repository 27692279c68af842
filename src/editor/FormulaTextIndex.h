#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace kolvik {

// Answers the formula layout's questions about a part of the text it draws in
// constant time, where scanning the part would cost its length for every
// part of a long formula: whether a character occurs in it, the first
// character at bracket depth zero (as PosAtDepthZero counts it), the partner
// of a bracket, whether a part is an atom (the base a power takes) and the
// number of "?" before a position. The answers are those of scanning the
// part; parts that do not lie within the indexed text are scanned.
class TFormulaTextIndex {
public:
    void Build(std::string_view whole);
    void Clear();

    // text.find(c) != npos.
    bool Contains(std::string_view text, char c) const;
    // PosAtDepthZero(c, start, text) (PosAtBraceDepthZero when bracesOnly).
    int PosAtDepthZero(char c, int start, std::string_view text, bool bracesOnly) const;
    // MatchingBracketPos(position, text).
    int MatchingBracketPos(int position, std::string_view text) const;
    // FindClosingBracket(start, text) for a "{" at start.
    int FindClosingBrace(int start, std::string_view text) const;
    // IsAtom(text). A number's value is read only when the part has the
    // shape of a number that can fit a double, and once for the parts that
    // end alike and differ only in leading zeros and the sign.
    bool IsAtom(std::string_view text) const;
    // The "?" characters before byte position of the indexed text.
    std::size_t BoxMarksBefore(std::size_t position) const;

private:
    // The byte offset of text in the indexed text; -1 when it lies outside.
    long OffsetOf(std::string_view text) const;
    const std::vector<int>& NextAtSameDepth(char c, bool bracesOnly) const;

    std::string_view Whole;
    // Next[k][i]: the first position >= i holding the k-th searched character.
    std::array<std::vector<int>, 3> Next;
    std::vector<unsigned long long> DepthKey;  // bracket counts before each position
    std::vector<unsigned long long> BraceKey;  // brace counts before each position
    std::vector<int> BoxMarks;                 // "?" before each position
    // The partner of a bracket as MatchingBracketPos finds it; -1 when it
    // has none (and at every other character).
    std::vector<int> Partner;
    std::vector<int> NextNonDigit;  // the first position >= i that is not a digit
    std::vector<int> NextNonZero;   // the first position >= i that is not "0"
    // The last number value read: the first significant digit, the end, the answer.
    mutable long NumberFrom = -1;
    mutable long NumberEnd = -1;
    mutable bool NumberFits = false;
    // The first position >= i holding the character at the depth of position i.
    mutable std::array<std::vector<int>, 6> SameDepth;
};

}  // namespace kolvik
