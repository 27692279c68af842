/*
 * Checks the writing and reading of record lines, in which each item is followed by "||" and the
 * line ends in CR LF. The tests write a list, take the line end off with WithoutLineEnd and read
 * the rest back. A reader replaces what its output held and removes the items it took from the
 * front of the line, leaving the remainder to the caller. Bad input must raise the error that
 * FailsAsBadRecord looks for.
 */
#include "model/RecordLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/FileExceptions.h"

namespace kolvik {
namespace {

// Runs f and tells whether it raised the solution-file error with code 3.
bool FailsAsBadRecord(const std::function<void()>& f)
{
    // An exception of another type is not caught here and fails the calling test; a call that
    // returns normally gives false.
    try {
        f();
    } catch (const EIncorrectLahFail& e) {
        return e.Code == 3 && e.Message().empty();
    }
    return false;
}

// The line as a reader gets it: without its CR LF.
std::string WithoutLineEnd(std::string line)
{
    EXPECT_GE(line.size(), 2u);
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    line.resize(line.size() - 2);
    return line;
}

TEST(FileExceptions, SolutionFileErrorIsATaskFileError)
{
    try {
        throw EIncorrectLahFail(3);
    } catch (const EIncorrectYlsFail& e) {
        EXPECT_EQ(e.Code, 3);
        EXPECT_TRUE(e.Message().empty());
    }
}

TEST(RecordLines, SelectionsRoundTrip)
{
    // The list writer appends to the text it is given, unlike WriteSelection below, which replaces
    // it.
    std::string text = "before";
    WriteSelections({}, text);
    EXPECT_EQ(text, "before\r\n");

    text.clear();
    WriteSelections({{2, 5}, {7, 7}}, text);
    EXPECT_EQ(text, "2||5||7||7||\r\n");
    std::string line = WithoutLineEnd(text);
    // The old entry must be gone after reading, so a reader that only appended would fail here.
    TSelections read{{9, 9}};
    ReadSelections(line, read);
    EXPECT_EQ(read, (TSelections{{2, 5}, {7, 7}}));
    EXPECT_EQ(line, "");

    std::string empty;
    ReadSelections(empty, read);
    EXPECT_TRUE(read.empty());

    // "rest" has no "||" after it, so it is no item: reading stops before it and leaves it in the
    // line.
    std::string withRest = "1||2||rest";
    ReadSelections(withRest, read);
    EXPECT_EQ(read, (TSelections{{1, 2}}));
    EXPECT_EQ(withRest, "rest");
}

TEST(RecordLines, BadSelectionLinesFail)
{
    // Refused are an end before its start, an odd count of numbers, an empty or non-numeric item,
    // a space or "+" in a number, and values past 2147483647. The pair -1, -1 is refused in a list
    // too, though ReadSelection takes it.
    for (const char* bad : {"5||3||", "5||", "a||3||", "1||b||", "||2||", "-1||2||", "-1||-1||",
                            "1||2147483648||", "0||99999999999999999999||", "1 ||2||", "+1||2||"}) {
        std::string line = bad;
        TSelections read;
        EXPECT_TRUE(FailsAsBadRecord([&] { ReadSelections(line, read); })) << bad;
        EXPECT_EQ(line, bad);  // a failed read removes nothing
    }
    // The largest 32-bit value is still valid, and so is a range whose start equals its end.
    std::string large = "2147483647||2147483647||";
    TSelections read;
    ReadSelections(large, read);
    EXPECT_EQ(read, (TSelections{{2147483647, 2147483647}}));
}

TEST(RecordLines, OneSelection)
{
    std::string text = "old";
    WriteSelection({3, 8}, text);
    EXPECT_EQ(text, "3||8||\r\n");
    TSelection s;
    std::string line = "3||8||x";
    ReadSelection(line, s);
    EXPECT_EQ(s, (TSelection{3, 8}));
    EXPECT_EQ(line, "x");

    // (-1, -1) is the stored form of "no range" and reads back.
    WriteSelection({-1, -1}, text);
    line = WithoutLineEnd(text);
    ReadSelection(line, s);
    EXPECT_EQ(s, (TSelection{-1, -1}));

    // An empty line fails here, whereas ReadSelections reads it as an empty list. Negative numbers
    // pass only as the pair -1, -1, so -2, -2 fails.
    for (const char* bad : {"", "3||", "3", "8||3||", "-1||3||", "-2||-2||", "x||y||"}) {
        std::string l = bad;
        EXPECT_TRUE(FailsAsBadRecord([&] { ReadSelection(l, s); })) << bad;
    }
}

TEST(RecordLines, ConstraintCodes)
{
    std::string text;
    WriteConstraintCodes({0, 23, 230}, text);
    EXPECT_EQ(text, "0||23||230||\r\n");
    std::string line = WithoutLineEnd(text);
    TConstraintCodes codes;
    ReadConstraintCodes(line, codes);
    EXPECT_EQ(codes, (TConstraintCodes{0, 23, 230}));

    text.clear();
    WriteConstraintCodes({}, text);
    EXPECT_EQ(text, "\r\n");

    // 230 is the highest code taken. 256 and 4294967300 would become 0 and 4 if cut to 8 or 32
    // bits, so the range has to be tested before narrowing.
    for (const char* bad : {"231||", "-1||", "4||x||", "256||", "4294967300||"}) {
        // The valid 0 in front shows that a failure at a later item still leaves the whole line in
        // place.
        std::string l = std::string("0||") + bad;
        EXPECT_TRUE(FailsAsBadRecord([&] { ReadConstraintCodes(l, codes); })) << bad;
        EXPECT_EQ(l, std::string("0||") + bad);
    }
}

TEST(RecordLines, StringsKeepTheirFormAndRoundTrip)
{
    std::string text;
    WriteStrings({"a", "", "b"}, text);
    EXPECT_EQ(text, "a||||b||\r\n");
    std::string line = "a||||b||";
    TStrings read;
    ReadStrings(line, read);
    EXPECT_EQ(read, (TStrings{"a", "", "b"}));

    // Items that hold no "||", line break or "\" and do not end with "|" are
    // written as they are.
    text.clear();
    // In "a|b|||a" the first two of the three bars end the item, so the third opens "|a". An item
    // ending in "|" would be split wrongly by the same rule and so cannot be written as it is.
    WriteStrings({"3x+{1/2}", "a|b", "|a", "x y"}, text);
    EXPECT_EQ(text, "3x+{1/2}||a|b|||a||x y||\r\n");

    // The empty list and the list of one empty string must stay distinct. Items such as "\b" and
    // "\\n" already look like escapes and must come back unchanged.
    const std::vector<TStrings> lists = {
        {},
        {""},
        {"a||b", "c"},
        {"line\r\nbreak", "lf\nonly", "cr\ronly"},
        {"ends|", "|", "||", "|||"},
        {"back\\slash", "\\", "\\b", "\\\\n", "trailing\\"},
        {"a|b", "|a", "plain"},
    };
    for (const TStrings& items : lists) {
        std::string written;
        WriteStrings(items, written);
        std::string l = WithoutLineEnd(written);
        // A break inside an item must not reach the line raw, or it would end the record early.
        EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos);
        TStrings back;
        ReadStrings(l, back);
        EXPECT_EQ(back, items) << written;
        EXPECT_EQ(l, "");
    }

    // A "\" the writer would not have produced stays as it is.
    std::string odd = "a\\xb||";
    ReadStrings(odd, read);
    EXPECT_EQ(read, (TStrings{"a\\xb"}));
}

TEST(RecordLines, LongLinesReadBackWholeAndKeepTheirRest)
{
    TSelections selections;
    TConstraintCodes codes;
    TStrings strings;
    for (int32_t i = 0; i < 5000; ++i) {
        // The end runs from i to i + 6, never below the start, so each range is valid; the codes
        // likewise stay within 0 to 230.
        selections.push_back({i, i + i % 7});
        codes.push_back(static_cast<uint8_t>(i % 231));
        strings.push_back(i % 3 == 0 ? "" : i % 3 == 1 ? "a|b" : "x\\y" + std::to_string(i));
    }
    const auto lineOf = [](auto write, const auto& list) {
        std::string text;
        write(list, text);
        return WithoutLineEnd(text);
    };
    std::string line = lineOf(WriteSelections, selections) + "rest";
    TSelections readSelections;
    ReadSelections(line, readSelections);
    EXPECT_EQ(readSelections, selections);
    EXPECT_EQ(line, "rest");

    // A single "|" does not end an item, so "7|" is left over and not read as an eighth kind of
    // code 7.
    line = lineOf(WriteConstraintCodes, codes) + "7|";
    TConstraintCodes readCodes;
    ReadConstraintCodes(line, readCodes);
    EXPECT_EQ(readCodes, codes);
    EXPECT_EQ(line, "7|");

    line = lineOf(WriteStrings, strings);
    TStrings readStrings;
    ReadStrings(line, readStrings);
    EXPECT_EQ(readStrings, strings);
    EXPECT_EQ(line, "");
}

TEST(RecordLines, MergeSelections)
{
    struct Case {
        TSelections in, out;
    };
    // Ranges join where one ends at the number the next starts with: 0-2 and 2-4 give 0-4, and a
    // chain of three gives one. 0-1 and 3-4 stay apart.
    const std::vector<Case> cases = {
        {{{0, 2}, {2, 4}, {6, 8}}, {{0, 4}, {6, 8}}},
        {{{0, 1}, {1, 2}, {2, 3}}, {{0, 3}}},
        {{{0, 1}, {3, 4}}, {{0, 1}, {3, 4}}},
        {{}, {}},
        {{{5, 5}}, {{5, 5}}},
    };
    for (const auto& c : cases) {
        TSelections merged{{9, 9}};
        MergeSelections(c.in, merged);
        EXPECT_EQ(merged, c.out);
    }
    // Input and output are the same list here, so clearing the output before reading the input
    // would lose the ranges.
    TSelections same{{0, 2}, {2, 4}};
    MergeSelections(same, same);
    EXPECT_EQ(same, (TSelections{{0, 4}}));
}

}  // namespace
}  // namespace kolvik
