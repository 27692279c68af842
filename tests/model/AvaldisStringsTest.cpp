/*
 * Pins down the helpers that read and rewrite expression texts: brace, power and fraction checks,
 * bracket search, "?" box marks, and number text. Fixed examples cover the edge cases, while two
 * randomized tests compare library results with slow Ref functions that restate the same rules
 * step by step. Those functions share no state and call only one another, so a mismatch points at
 * either the helper or the rule written here. Two ways of counting meet in this code: character
 * positions are 1-based, while a selection is 0-based with an exclusive end. Expected values must
 * keep to whichever of the two the tested helper uses.
 */
#include "model/AvaldisStrings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/AvaldisConsts.h"
#include "model/BoxMarkPositions.h"

namespace kolvik {
namespace {

// ---- Literal forms of the recursive definitions, to check the single-pass
// versions against on many texts ----

int RefFindClosing(int start, const std::string& t)  // 1-based, start inside t
{
    // The 1-based start names the opening bracket itself, so the loop below, which takes start as
    // a 0-based index, begins at the character after it.
    const char open = t[static_cast<size_t>(start - 1)];
    // Any opener other than "{" or "(" is taken to be "[", so callers must pass the position of an
    // opening bracket.
    const char close = open == '{' ? '}' : (open == '(' ? ')' : ']');
    // The opener is already counted. Only its own kind changes the count, so in "(a{)}" the ")" at
    // position 4 closes the group although it stands inside braces.
    int count = 1;
    for (size_t q = static_cast<size_t>(start); q < t.size(); ++q) {
        if (t[q] == open) {
            ++count;
        } else if (t[q] == close && --count == 0) {
            return static_cast<int>(q + 1);
        }
    }
    return -1;
}

// Works on the first group: its inside and the text after it must each be well formed by the same
// rule. Every call gets a shorter text, so the recursion ends.
bool RefBraces(const std::string& t)
{
    const size_t open = t.find('{');
    const size_t close = t.find('}');
    if (open == std::string::npos && close == std::string::npos) {
        return true;
    }
    // A lone kind of brace, or a "}" ahead of the first "{", can never be paired. Past this check
    // both braces exist in the right order.
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return false;
    }
    // Only text without any brace is cut off here, and afterwards the group starts at position 1,
    // as the search below expects.
    if (open != 0) {
        return RefBraces(t.substr(open));
    }
    const int g = RefFindClosing(1, t);
    if (g < 0) {
        return false;
    }
    // For "{a}b" g is 3: the inside is substr(1, 1), "a", and the rest is substr(3), "b".
    return RefBraces(t.substr(1, static_cast<size_t>(g - 2))) && RefBraces(t.substr(static_cast<size_t>(g)));
}

// Each "^" must be followed directly by a braced exponent that closes. The exponent and the text
// behind it are then checked alike, so "x^{2^3}" fails on its inner "^".
bool RefPowers(const std::string& t)
{
    const size_t k = t.find('^');
    if (k == std::string::npos) {
        return true;
    }
    if (k + 1 >= t.size() || t[k + 1] != '{') {
        return false;
    }
    // k is 0-based and the brace stands one further on, which makes its 1-based position k + 2.
    const int g = RefFindClosing(static_cast<int>(k + 2), t);
    if (g < 0) {
        return false;
    }
    // In "x^{2}" k is 1 and g is 5, so the exponent starts at index 3 and has 5 - 1 - 3 = 1
    // character.
    return RefPowers(t.substr(k + 2, static_cast<size_t>(g) - k - 3)) && RefPowers(t.substr(static_cast<size_t>(g)));
}

// Handles one brace per round and searches again, because each change shifts the text and can
// alter what stands before the next "{". The loop ends since every round leaves one brace fewer.
std::string RefBracesToSpaces(std::string t)
{
    while (true) {
        const size_t open = t.find('{');
        const size_t close = t.find('}');
        if (open == std::string::npos && close == std::string::npos) {
            return t;
        }
        // The first "}" goes first when it lies behind the first "{" or no "{" is left. In
        // "x={1/2}" this gives "x={1/2", and the next round drops the "{" after "=".
        const bool takeClose = open == std::string::npos || (close != std::string::npos && close > open);
        if (takeClose) {
            // A closing brace vanishes without a space, so only an opening brace can separate two
            // parts, as in "3{1/2}", which becomes "3 1/2".
            t.erase(close, 1);
        } else if (open == 0 || t[open - 1] == '=') {
            // Erasing lets a following "{" move up to the start or to the "=", so in "={{a" both
            // go, whereas "a{{" becomes "a" and two spaces.
            t.erase(open, 1);
        } else {
            t[open] = ' ';
        }
    }
}

// A selection moved past the "?" marks by walking the text character by
// character: without the marks, the marks before the start and those
// between start and end taken off; with them, each mark reached moves the
// end reached so far on by one (a start at a box's mark goes inside it).
TSelection RefWithoutMarks(const std::string& t, TSelection selection)
{
    // Sums are kept in 64 bits so that adding or subtracting marks cannot overflow the 32-bit
    // selection fields.
    int64_t before = 0;
    int64_t inside = 0;
    for (int64_t p = 1; p <= static_cast<int64_t>(t.size()); ++p) {
        if (t[static_cast<size_t>(p - 1)] != '?')
            continue;
        // The character at 1-based p lies before a 0-based start exactly when p <= Start. For
        // "?3?+x" and {0, 3} both marks count as inside, giving {0, 1}.
        if (p <= selection.Start)
            ++before;
        else if (p <= selection.End)
            ++inside;
    }
    // The end loses both counts, as the marks before the start lie before the end too.
    return TSelection{static_cast<int32_t>(selection.Start - before),
                      static_cast<int32_t>(selection.End - before - inside)};
}

TSelection RefWithMarks(const std::string& t, TSelection selection)
{
    const int64_t length = static_cast<int64_t>(t.size());
    int64_t s = selection.Start;
    int64_t p = 1;
    for (; p <= s && p <= length; ++p)
        s += t[static_cast<size_t>(p - 1)] == '?' ? 1 : 0;
    // The end first takes over the whole shift of the start. The next loop goes on from the same
    // p, so no mark is counted twice.
    int64_t e = selection.End + (s - selection.Start);
    for (; p <= e && p <= length; ++p)
        e += t[static_cast<size_t>(p - 1)] == '?' ? 1 : 0;
    // This step comes after the end is settled and must not move it: for "?3?+x" and {0, 1} the
    // end is already 2, and the start goes from 0 to 1, inside the box.
    if (s >= 0 && s < length && t[static_cast<size_t>(s)] == '?')
        ++s;
    return TSelection{static_cast<int32_t>(s), static_cast<int32_t>(e)};
}

TEST(AvaldisStrings, SinglePassFormsMatchTheRecursiveDefinitions)
{
    // The fixed seed repeats the same texts in every run, so a failing text can be reproduced.
    std::mt19937 random(12345);
    const std::string alphabet = "{}^=a/";
    for (int round = 0; round < 20000; ++round) {
        std::string t;
        // Texts of 0 to 9 characters keep the recursive forms cheap, yet leave room for nested,
        // unclosed and reversed braces.
        const int length = static_cast<int>(random() % 10);
        for (int i = 0; i < length; ++i) {
            t += alphabet[random() % alphabet.size()];
        }
        ASSERT_EQ(BracesWellFormed(t), RefBraces(t)) << t;
        ASSERT_EQ(PowersWellFormed(t), RefPowers(t)) << t;
        ASSERT_EQ(BracesToSpaces(t), RefBracesToSpaces(t)) << t;
    }
}

TEST(AvaldisStrings, BoxMarks)
{
    EXPECT_EQ(RemoveBoxMarks("?3?+?x?"), "3+x");
    EXPECT_EQ(DeleteBoxMarks("??a"), "a");
    EXPECT_EQ(BoxContents("a?b?c?d?"), (TStrings{"b", "d"}));
    // Marks pair up from the left, so four in a row are two empty boxes, not one box holding two
    // marks.
    EXPECT_EQ(BoxContents("????"), (TStrings{"", ""}));
    EXPECT_EQ(BoxContents("?x?y?"), (TStrings{"x"}));  // an unpaired last mark adds nothing
    EXPECT_TRUE(BoxContents("12").empty());
    EXPECT_EQ(BoxContentsOrWhole("12"), (TTStrings{"12"}));
    // An empty text still gives one entry, so the result here is never an empty list, unlike that
    // of BoxContents for a text without boxes.
    EXPECT_EQ(BoxContentsOrWhole(""), (TTStrings{""}));
    EXPECT_EQ(BoxContentsOrWhole("?1?+?2?"), (TTStrings{"1", "2"}));
}

// Every reader of a step's boxes reads them so: a stray last "?" opens no
// box, and it stays, with what follows it, in the text outside.
TEST(AvaldisStrings, SplitBoxesKeepsAStrayMarkOutside)
{
    // Outside has one entry more than Contents, with empty strings where boxes touch each other or
    // the ends of the text. Starts holds the 1-based position of each opening mark: in
    // "2s?-?(x+?1?)" the boxes open at 3 and 9.
    struct TCase {
        const char* Text;
        std::vector<std::string> Outside;
        std::vector<std::string> Contents;
        std::vector<std::size_t> Starts;
    };
    const TCase cases[] = {
        {"2s?-?(x+?1?)", {"2s", "(x+", ")"}, {"-", "1"}, {3, 9}},
        {"????", {"", "", ""}, {"", ""}, {1, 3}},
        {"a?x?b?c", {"a", "b?c"}, {"x"}, {2}},
        {"?x?y?", {"", "y?"}, {"x"}, {1}},
        {"12", {"12"}, {}, {}},
    };
    for (const TCase& c : cases) {
        const TBoxedText boxed = SplitBoxes(c.Text);
        EXPECT_EQ(boxed.Outside, c.Outside) << c.Text;
        EXPECT_EQ(boxed.Contents, c.Contents) << c.Text;
        EXPECT_EQ(boxed.Starts, c.Starts) << c.Text;
        // Putting the contents back must restore the text exactly, a stray mark included.
        EXPECT_EQ(boxed.With(boxed.Contents), c.Text) << c.Text;
    }
    EXPECT_EQ(SplitBoxes("?1?+?2?").With({"3"}), "?3?+?2?");  // a box beyond the list keeps its content
}

TEST(AvaldisStrings, SelectionsWithAndWithoutMarks)
{
    struct Case {
        const char* text;
        TSelection withMarks, withoutMarks;
    };
    // These pairs hold in both directions because each marked selection starts inside its box. A
    // selection that takes in the marks themselves, as {0, 3} below, does not come back the same
    // way.
    const std::vector<Case> both = {
        {"?3?+x", {1, 2}, {0, 1}},
        {"?3?+x", {4, 5}, {2, 3}},
        {"a+?b?", {3, 4}, {2, 3}},
        {"x", {0, 1}, {0, 1}},
        {"??+x", {3, 4}, {1, 2}},
    };
    for (const auto& c : both) {
        EXPECT_EQ(SelectionWithoutBoxMarks(c.text, c.withMarks), c.withoutMarks) << c.text;
        EXPECT_EQ(SelectionWithBoxMarks(c.text, c.withoutMarks), c.withMarks) << c.text;
    }
    EXPECT_EQ(SelectionWithoutBoxMarks("?3?+x", TSelection{0, 3}), (TSelection{0, 1}));
    // Negative ends stay as they are, but a start of 0 at a mark still steps inside the box, even
    // when the end is -1.
    EXPECT_EQ(SelectionWithBoxMarks("?3?+x", TSelection{-1, -1}), (TSelection{-1, -1}));
    EXPECT_EQ(SelectionWithBoxMarks("?3?+x", TSelection{0, -1}), (TSelection{1, -1}));
    // Out-of-range selections stay defined.
    EXPECT_EQ(SelectionWithoutBoxMarks("a?", TSelection{2, 3}), (TSelection{1, 2}));
    // Results are held at the limits of int: INT_MIN less two marks stays INT_MIN, and in the next
    // check INT_MAX does not grow.
    EXPECT_EQ(SelectionWithoutBoxMarks("??", TSelection{INT_MAX, INT_MIN}), (TSelection{INT_MAX - 2, INT_MIN}));
    EXPECT_EQ(SelectionWithBoxMarks("a?", TSelection{INT_MAX, INT_MAX}), (TSelection{INT_MAX, INT_MAX}));
}

// The places of a text's marks, found once, move every selection of the
// text as the walk of the text does, in either direction.
TEST(AvaldisStrings, BoxMarkPositionsMoveEverySelectionAsTheWalkDoes)
{
    std::mt19937 random(2024);
    // With "?" listed twice, two picks in five are marks, so adjacent and unpaired ones come up
    // often.
    const std::string alphabet = "??ab+";
    for (int round = 0; round < 3000; ++round) {
        std::string t;
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i)
            t += alphabet[random() % alphabet.size()];
        // Built once for each text and then used for all selections, so a lookup that changed its
        // state would show up in later rounds.
        const TBoxMarkPositions marks(t);
        // Both ends run from two before the text to two past it, independently, so reversed and
        // outside selections are compared too.
        for (int32_t start = -2; start <= length + 2; ++start) {
            for (int32_t end = -2; end <= length + 2; ++end) {
                const TSelection selection{start, end};
                ASSERT_EQ(marks.Without(selection), RefWithoutMarks(t, selection)) << t << " " << start << "," << end;
                ASSERT_EQ(marks.With(selection), RefWithMarks(t, selection)) << t << " " << start << "," << end;
            }
        }
    }
}

TEST(AvaldisStrings, PositionsAndCounts)
{
    EXPECT_EQ(CountChar("a{b{c", '{', 1, 5), 2);
    EXPECT_EQ(CountChar("a{b{c", '{', 5, 3), 1);   // swapped
    EXPECT_EQ(CountChar("a{b{c", '{', -3, 99), 2);  // clamped
    // An end of 0 yields nothing, although position 2 holds a brace and the ends 5 and 3 above
    // were swapped.
    EXPECT_EQ(CountChar("a{b{c", '{', 2, 0), 0);
    EXPECT_EQ(CountChar("", '{', 1, 1), 0);

    // The search leaves the starting position first, so the mark at 1 is not found again. Without
    // a further mark it stops at the last or first character, and a step of 0 stays put.
    EXPECT_EQ(StepToBoxMark(1, "?ab?c", 1), 4);
    EXPECT_EQ(StepToBoxMark(1, "?abc", 1), 4);  // no closing mark: the length
    EXPECT_EQ(StepToBoxMark(5, "?ab?c", -1), 4);
    EXPECT_EQ(StepToBoxMark(3, "abc", -1), 1);
    EXPECT_EQ(StepToBoxMark(1, "", 1), 1);
    EXPECT_EQ(StepToBoxMark(INT_MAX, "abc", 1), 3);
    EXPECT_EQ(StepToBoxMark(2, "abc", 0), 2);

    EXPECT_EQ(NthPos("?", 0, "a?b?"), 2);
    EXPECT_EQ(NthPos("?", 1, "a?b?"), 4);
    // The index is 0-based, and one beyond the last occurrence gives the last occurrence. Only a
    // text with no occurrence gives 0.
    EXPECT_EQ(NthPos("?", 5, "a?b?"), 4);
    EXPECT_EQ(NthPos("??", 3, "x??y??z"), 6);  // last character of the last one
    EXPECT_EQ(NthPos("??", 1, "???"), 2);      // occurrences do not overlap
    EXPECT_EQ(NthPos("?", 0, "abc"), 0);
    EXPECT_EQ(NthPos("", 0, "abc"), 0);
}

TEST(AvaldisStrings, Brackets)
{
    EXPECT_EQ(MatchingBracketPos(1, "(a(b)c)"), 7);
    EXPECT_EQ(MatchingBracketPos(1, "{a/{b}}"), 7);
    EXPECT_EQ(MatchingBracketPos(1, "(a{)}b)"), 7);  // a bracket inside braces does not pair
    EXPECT_EQ(MatchingBracketPos(3, "x^{2}+1"), 5);
    // An unclosed bracket gives the length of the text here, while FindClosingBracket reports -1,
    // so the two cannot be swapped for each other.
    EXPECT_EQ(MatchingBracketPos(1, "(ab"), 3);
    EXPECT_EQ(MatchingBracketPos(9, "(ab"), 3);
    EXPECT_EQ(MatchingBracketPos(0, ""), 0);

    EXPECT_EQ(FindClosingBracket(1, "(a(b)"), -1);
    EXPECT_EQ(FindClosingBracket(1, "[a[b]]"), 6);
    EXPECT_EQ(FindClosingBracket(1, "(a{)}"), 4);  // counts its own kind only
    EXPECT_EQ(FindClosingBracket(7, "(ab)"), 4);
    EXPECT_EQ(FindClosingBracket(0, "(ab)"), -1);

    EXPECT_EQ(PosAtDepthZero('/', 0, "{a/b}/c"), 6);
    // Depth is counted from the character after the given position. Starting at 1 skips the "{",
    // which makes the inside of the braces level zero and finds the slash at 3.
    EXPECT_EQ(PosAtDepthZero('/', 1, "{a/b}/c"), 3);
    EXPECT_EQ(PosAtDepthZero('+', -5, "(a+b)[c+d]+e"), 11);
    EXPECT_EQ(PosAtDepthZero('+', 0, "(a+b)"), 0);
    EXPECT_EQ(PosAtDepthZero('+', INT_MAX, "a+b"), 0);
    // Below zero after the starting group closes; zero again inside the next.
    EXPECT_EQ(PosAtDepthZero('/', 1, "{ab}{c/d}"), 7);
    // Only braces count for this variant, so the slash within the round brackets is found. The
    // general one sees it one level deeper and gives 0.
    EXPECT_EQ(PosAtBraceDepthZero('/', 1, "{(a/b)}"), 4);
    EXPECT_EQ(PosAtDepthZero('/', 1, "{(a/b)}"), 0);
}

TEST(AvaldisStrings, SmallTextKinds)
{
    for (const char* number : {"2,5", "2.5", "-3", "+3", "007", ",5", "5,", "0,000"}) {
        EXPECT_TRUE(IsNumberText(number)) << number;
    }
    // A number must fit a double: 400 nines are too large, whereas a value too small to represent
    // still counts as a number.
    const std::string huge(400, '9');
    const std::string tiny = "0," + std::string(400, '0') + "1";
    for (const std::string& text : {std::string("2a"), std::string(""), std::string("1,2,3"),
                                    std::string("1.2,3"), std::string("-"), std::string(","),
                                    std::string(" 1"), std::string("1e5"), std::string("--1"), huge}) {
        EXPECT_FALSE(IsNumberText(text)) << text;
    }
    EXPECT_TRUE(IsNumberText(tiny));
    EXPECT_TRUE(IsNumberText("1" + std::string(308, '0')));  // 1E308
    // The largest double is about 1.8E308, so 1E308 passes and 1.7E309 does not.
    EXPECT_FALSE(IsNumberText("17" + std::string(308, '0')));  // 1.7E309

    EXPECT_TRUE(IsBracketGroup("(a+b)"));
    EXPECT_TRUE(IsBracketGroup("{1/2}"));
    // The first bracket must close at the last character. Here it closes at position 3.
    EXPECT_FALSE(IsBracketGroup("(a)+(b)"));
    EXPECT_FALSE(IsBracketGroup("(a"));  // not closed
    EXPECT_FALSE(IsBracketGroup("("));
    EXPECT_FALSE(IsBracketGroup("a"));

    for (const char* atom : {"", "x", "Q", "(a+b)", "[2]", "?ab?", "??", "2,5"}) {
        EXPECT_TRUE(IsAtom(atom)) << atom;
    }
    // A single letter, number, box or bracket group is an atom, but two of them side by side are
    // not, as "2x" and "(a)(b)" show.
    for (const char* notAtom : {"xy", "?a?b?", "?", "a+b", "(a)(b)", "2x"}) {
        EXPECT_FALSE(IsAtom(notAtom)) << notAtom;
    }
}

TEST(AvaldisStrings, WellFormedTexts)
{
    EXPECT_TRUE(SpacesOutsideBraces("x=1 y=2"));
    EXPECT_TRUE(SpacesOutsideBraces("{1/2}"));
    // There is no brace in this text, so a space before "&" is refused as well.
    EXPECT_FALSE(SpacesOutsideBraces("x=1 &y=2"));
    EXPECT_FALSE(SpacesOutsideBraces("{1 /2}"));

    EXPECT_FALSE(BracesWellFormed("}{"));
    EXPECT_TRUE(BracesWellFormed("a{b{c}}{d}"));
    EXPECT_FALSE(BracesWellFormed("{a}}"));

    EXPECT_FALSE(PowersWellFormed("x^2"));
    EXPECT_FALSE(PowersWellFormed("x^"));
    EXPECT_TRUE(PowersWellFormed("x^{2}+(a)^{b^{c}}"));
    EXPECT_FALSE(PowersWellFormed("x^{2^3}"));
    EXPECT_FALSE(PowersWellFormed("x^{2"));

    struct Case {
        const char* text;
        bool good;
    };
    // A slash must stand inside braces, with one at most on each level: "{1/2/3}" fails, but
    // "{1/{2/3}}" has its second slash one level down. An empty lower part, as in "{1/{2/}}", is
    // accepted.
    const std::vector<Case> fractions = {
        {"{1/2}x", true},      {"1/2", false},         {"x", true},
        {"a/{1/2}", false},    {"{x^{2}/3}", true},    {"{1/{2/3}}+{4/5}", true},
        {"{1/2/3}", false},     {"{{1/2}/{3/4}}", true}, {"{a}{1/2}", true},
        {"{ab}", true},        {"{ab}/", false},        {"{1/{2/}}", true},
        {"{a/", false},        {"{1/2}/3", false},
    };
    for (const auto& c : fractions) {
        EXPECT_EQ(FractionsWellFormed(c.text), c.good) << c.text;
    }
    // Deep nesting is checked without deep recursion.
    const std::string deep = std::string(200000, '{') + "1/2" + std::string(200000, '}');
    // Compared with a plain expectation, since RefBraces would call itself once for each of the
    // 200000 levels.
    EXPECT_TRUE(BracesWellFormed(deep));
    EXPECT_FALSE(FractionsWellFormed(std::string(3000, '{') + "/" + std::string(3000, '}')));
}

TEST(AvaldisStrings, CharSetsAndBracesToSpaces)
{
    const TCharSet digits = MakeCharSet("0123456789");
    EXPECT_TRUE(AllCharsInSet("", digits));
    EXPECT_TRUE(AllCharsInSet("123", digits));
    EXPECT_FALSE(AllCharsInSet("12a", digits));
    EXPECT_FALSE(AnyCharInSet("", digits));
    EXPECT_TRUE(AnyCharInSet("ab3", digits));
    // These bytes are above 127 and negative where char is signed, so the lookup has to cope with
    // them.
    EXPECT_FALSE(AnyCharInSet("\xC3\xB5", digits));

    EXPECT_EQ(BracesToSpaces("x={1/2}"), "x=1/2");
    EXPECT_EQ(BracesToSpaces("3{1/2}"), "3 1/2");
    EXPECT_EQ(BracesToSpaces("{1/2}+x^{2}"), "1/2+x^ 2");
}

TEST(AvaldisStrings, FloatTextReadsBothSeparatorsWhateverTheSetting)
{
    // Reading accepts both separators and writing gives a comma under either setting.
    for (char separator : {',', '.'}) {
        SetDecimalSeparator(separator);
        EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("39142,625"), 39142.625);
        EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("39142.625"), 39142.625);
        EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("-1,5E-7"), -1.5e-7);
        EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("0"), 0.0);
        EXPECT_EQ(FloatToStrComma(39142.625), "39142,625");
        EXPECT_EQ(FloatToStrComma(-0.5), "-0,5");
    }
    // The loop leaves "." set, so the comma is put back for the checks and tests that follow.
    SetDecimalSeparator(',');
    // Spaces in front, "inf", "nan" and hexadecimal are forms that strtod would take, but they
    // must be refused here. Overflow throws too, while the underflow of "1e-400" gives 0.
    for (const char* bad : {"", "abc", "1,2,3", "1,2.3", "1 ", " 1", "1e", "1E+", "inf", "nan", "0x10", "1e400"}) {
        EXPECT_THROW(StrToFloatAnySeparator(bad), EConvertError) << bad;
    }
    EXPECT_EQ(StrToFloatAnySeparator("1e-400"), 0.0);
    EXPECT_EQ(FloatToStrComma(0), "0");
    EXPECT_EQ(FloatToStrComma(3), "3");
    EXPECT_EQ(FloatToStrComma(1e20), "1E20");
    EXPECT_EQ(FloatToStrComma(1.5e-7), "1,5E-7");
    EXPECT_EQ(FloatToStrComma(0.1 + 0.2), "0,3");  // 15 significant digits
    for (double x : {39142.60868055556, 1.0 / 3.0, 123456.789, 1e-3}) {
        // Rounding to 15 significant digits changes a value by at most 5e-15 of its size, which
        // the relative tolerance of 1e-14 covers.
        EXPECT_NEAR(StrToFloatAnySeparator(FloatToStrComma(x)), x, std::fabs(x) * 1e-14) << x;
    }
}

}  // namespace
}  // namespace kolvik
