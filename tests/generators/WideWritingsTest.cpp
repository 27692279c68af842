// The writings the right-step sweep makes from the values of a step's
// boxes: each class where its value stands apart, none in a fraction's parts
// or an exponent, every one keeping the values of the whole text; and the
// reading of typed texts they rest on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/PlainReading.h"
#include "tools/WideWritings.h"

namespace kolvik::test {
namespace {

std::vector<std::string> WideTexts(const std::string& pattern, const TStrings& contents)
{
    std::vector<std::string> texts;
    for (const TWideWriting& writing : WideWritings(pattern, contents))
        texts.push_back(writing.Text);
    return texts;
}

TEST(WideWritings, EachClassWhereTheValueStandsApart)
{
    struct TCase {
        const char* What;
        const char* Pattern;
        TStrings Contents;
        std::vector<std::string> Expected;
    } cases[] = {
        {"a negative decimal, a side", "x=??", {"-1,25"},
         {"x=?-1,250?", "x=?-01,25?", "x=?(-1,25)?", "x=?((-1,25))?", "x=?-{5/4}?", "x=?-1{1/4}?", "x=?+-1,25?",
          "x=?-(1,25)?", "x=+?-1,25?"}},
        {"a monomial alone", "??", {"5y"},
         {"?05y?", "?y*5?", "?5*y?", "?5y^{1}?", "?{10y/2}?", "?(5y)?", "?((5y))?", "?--5y?", "?+5y?"}},
        {"a monomial after a division: no other order of its factors, no \"*\"", "x:??", {"5y"},
         {"x:?05y?", "x:?5y^{1}?", "x:?{10y/2}?", "x:?(5y)?", "x:?((5y))?"}},
        {"a letter: its coefficient and its exponent of one", "x=??+2", {"-a"},
         {"x=?-1a?+2", "x=?-a^{1}?+2", "x=?-1*a?+2", "x=?-{2a/2}?+2", "x=?(-a)?+2", "x=?((-a))?+2", "x=?+-a?+2",
          "x=?-(a)?+2", "x=+?-a?+2"}},
        {"a power's base: one factor without a sign", "-??^{2}-x", {"2"},
         {"-?2,0?^{2}-x", "-?02?^{2}-x", "-?{2/1}?^{2}-x", "-?{4/2}?^{2}-x", "-?(2)?^{2}-x", "-?((2))?^{2}-x"}},
        {"a decimal power's base: a mixed number for it in brackets", "??^{2}t", {"1,3"},
         {"?1,30?^{2}t", "?01,3?^{2}t", "?(1,3)?^{2}t", "?((1,3))?^{2}t", "?{13/10}?^{2}t", "?(1{3/10})?^{2}t"}},
        {"a mixed number, a side", "x=??", {"3{6/13}"},
         {"x=?3{06/13}?", "x=?03{6/13}?", "x=?3+{6/13}?", "x=?2{19/13}?", "x=?4{-7/13}?", "x=?(3{6/13})?", "x=?((3{6/13}))?", "x=?--3{6/13}?",
          "x=?+3{6/13}?"}},
        {"a negative mixed number in a product: as a sum in brackets", "2*??", {"-3{6/13}"},
         {"2*?-3{06/13}?", "2*?-03{6/13}?", "2*?-(3+{6/13})?", "2*?-2{19/13}?", "2*?-4{-7/13}?", "2*?(-3{6/13})?", "2*?((-3{6/13}))?",
          "2*?-(3{6/13})?"}},
        {"an improper fraction, a side: computed further into a mixed number", "??=5", {"-{5/4}"},
         {"?-{05/4}?=5", "?{-5/4}?=5", "?{5/-4}?=5", "?-{-5/-4}?=5", "?(-{5/4})?=5", "?((-{5/4}))?=5", "?-1,25?=5",
          "?+-{5/4}?=5", "?-({5/4})?=5", "?-1{1/4}?=5", "?-1{01/4}?=5", "?-01{1/4}?=5", "?-(1+{1/4})?=5",
          "?-2{-3/4}?=5", "?(-1{1/4})?=5", "?+-1{1/4}?=5", "+?-{5/4}?=5"}},
        {"a power of a letter", "??", {"z^{3}"},
         {"?z*z*z?", "?1z^{3}?", "?1*z^{3}?", "?{2z^{3}/2}?", "?(z^{3})?", "?((z^{3}))?", "?--z^{3}?", "?+z^{3}?"}},
        {"two letters", "??", {"ab"},
         {"?ba?", "?b*a?", "?1ab?", "?a^{1}b?", "?1*ab?", "?{2ab/2}?", "?(ab)?", "?((ab))?", "?--ab?", "?+ab?"}},
        {"a sum to compute, alone: its value in the learner's writings", "??", {"{40+24/29}"},
         {"?--{40+24/29}?", "?+{40+24/29}?", "?2{6/29}?", "?2{06/29}?", "?02{6/29}?", "?2+{6/29}?", "?1{35/29}?",
          "?3{-23/29}?", "?(2{6/29})?", "?--2{6/29}?"}},
        {"an unreduced fraction, a side: computed further", "x=??", {"{10/5}"},
         {"x=?{010/5}?", "x=?{-10/-5}?", "x=?-{-10/5}?", "x=?-{10/-5}?", "x=?({10/5})?", "x=?(({10/5}))?",
          "x=?--{10/5}?", "x=?+{10/5}?", "x=?2?", "x=?2,0?", "x=?02?", "x=?{2/1}?", "x=?{4/2}?", "x=?(2)?",
          "x=?--2?"}},
        {"a sum of a whole number and a fraction: its terms, its value computed", "??", {"1+{3/5}"},
         {"?{3/5}+1?", "?1,0+{3/5}?", "?01+{3/5}?", "?{1/1}+{3/5}?", "?{2/2}+{3/5}?", "?(1)+{3/5}?",
          "?((1))+{3/5}?", "?1+{03/5}?", "?1+0{3/5}?", "?1+{-3/-5}?", "?1+({3/5})?", "?1+0,6?", "?--1+{3/5}?",
          "?+1+{3/5}?", "?1{3/5}?", "?1,6?", "?1{03/5}?", "?01{3/5}?", "?2{-2/5}?", "?(1{3/5})?", "?--1{3/5}?"}},
        {"a sum's terms after a minus: their order kept", "x-??", {"3y+2"},
         {"x-?03y+2?", "x-?y*3+2?", "x-?3*y+2?", "x-?3y^{1}+2?", "x-?{6y/2}+2?", "x-?(3y)+2?", "x-?((3y))+2?",
          "x-?3y+2,0?", "x-?3y+02?", "x-?3y+{2/1}?", "x-?3y+{4/2}?", "x-?3y+(2)?"}},
        {"a rule's order number", "64{-@??}33", {"1"},
         {"64{-@?1,0?}33", "64{-@?01?}33", "64{-@?{1/1}?}33", "64{-@?{2/2}?}33", "64{-@?(1)?}33",
          "64{-@?((1))?}33", "64{-@?--1?}33", "64{-@?+1?}33"}},
        {"a numerator and a denominator", "{??/??}", {"9", "10"}, {}},
        {"a denominator after its sign", "{8/-??}", {"16"}, {}},
        {"a signed numerator and denominator", "{??/??}", {"-77", "-16"}, {}},
        {"a negative exponent", "x^{??}", {"-2"}, {}},
        {"a sum in a numerator: its terms", "{??/16}", {"8+5"},
         {"{?5+8?/16}", "{?8,0+5?/16}", "{?08+5?/16}", "{?{8/1}+5?/16}", "{?{16/2}+5?/16}", "{?(8)+5?/16}", "{?((8))+5?/16}",
          "{?8+5,0?/16}", "{?8+{5/1}?/16}", "{?8+(5)?/16}"}},
        {"a rule's working: an expanding factor", "{{1/2}@??}", {"2"},
         {"{{1/2}@?2,0?}", "{{1/2}@?02?}", "{{1/2}@?{2/1}?}", "{{1/2}@?{4/2}?}", "{{1/2}@?(2)?}", "{{1/2}@?((2))?}",
          "{{1/2}@?--2?}", "{{1/2}@?+2?}"}},
        {"an exponent", "x^{??}", {"2"}, {}},
        {"a power's base and exponent boxes: as one power", "2*??^{??}", {"x", "6"},
         {"2*?(x)?^{?6?}", "2*?((x))?^{?6?}", "2*?x^{6}?^{??}", "2*?x^{1}?^{?6?}", "2*?{x/1}?^{?6?}",
          "2*?x^{2}?^{?3?}"}},
        {"a power's number base: the power whole, a power of a power", "??^{??}", {"3", "-6"},
         {"?3,0?^{?-6?}", "?03?^{?-6?}", "?{3/1}?^{?-6?}", "?{6/2}?^{?-6?}", "?(3)?^{?-6?}", "?((3))?^{?-6?}",
          "?3^{-6}?^{??}", "?3^{2}?^{?-3?}"}},
        {"after a digit", "3??", {"4"}, {}},
        {"a mixed number's whole part", "??{1/3}", {"2"}, {}},
        {"a sign box alone", "x??5", {"-"}, {}},
        {"more contents than boxes", "??", {"1", "2"}, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(WideTexts(c.Pattern, c.Contents), c.Expected) << c.What;
}

// Input mode 1: a sign box and its term. The minus moves into the term (the
// boxes' values change, their sum's does not); every box at once and pairs
// of boxes leave a box's neighbours as they were.
TEST(WideWritings, SeveralBoxesTogether)
{
    const std::vector<TWideWriting> found = WideWritings("????b????b=????", {"-", "12", "+", "7", "", "12"});
    const auto has = [&](const std::string& text) {
        return std::find_if(found.begin(), found.end(), [&](const TWideWriting& w) { return w.Text == text; });
    };
    const auto moved = has("?+??-12?b?+??7?b=???12?");
    ASSERT_NE(moved, found.end());
    EXPECT_FALSE(moved->BoxValuesKept);
    EXPECT_EQ(moved->Class, "signs");
    ASSERT_NE(has("???-12?b?+??7?b=???12?"), found.end());
    const auto every = has("?-??12,0?b?+??7,0?b=???12,0?");
    ASSERT_NE(every, found.end());
    EXPECT_EQ(every->Class, "zeros (every box)");
    EXPECT_TRUE(every->BoxValuesKept);
    const auto pair = has("?-??12,0?b?+??{7/1}?b=???12?");
    ASSERT_NE(pair, found.end());
    EXPECT_EQ(pair->Class, "two boxes (zeros, mixed numbers)");
    for (const TWideWriting& writing : found) {
        // No sign box is written otherwise but where its minus moves.
        const TStrings boxes = BoxContents(writing.Text);
        ASSERT_EQ(boxes.size(), 6u) << writing.Text;
        EXPECT_TRUE(boxes[2] == "+") << writing.Text;
        EXPECT_TRUE(writing.BoxValuesKept || boxes[0] != "-") << writing.Text;
    }
    // Past the factors the rule writes between them, the term's value is
    // kept; not where a power follows the term's box.
    const std::vector<TWideWriting> past = WideWritings("??5*??+2*3-2", {"-", "9"});
    const auto pastMoved = std::find_if(past.begin(), past.end(),
                                        [](const TWideWriting& w) { return w.Text == "?+?5*?(-9)?+2*3-2"; });
    ASSERT_NE(pastMoved, past.end());
    EXPECT_TRUE(pastMoved->BoxValuesKept);
    for (const TWideWriting& writing : WideWritings("??5*??^{2}", {"-", "3"}))
        EXPECT_NE(BoxContents(writing.Text)[0], "+") << writing.Text;
}

// Two and three boxes at once, each in a class of its own (type 57's rule
// 34 in input mode 1: `1a|-7-s|7` for `a|-s-7|7`).
TEST(WideWritings, TwoAndThreeBoxesInClassesOfTheirOwn)
{
    const std::vector<TWideWriting> found = WideWritings("??|??|??", {"a", "-s-7", "7"});
    const auto classOf = [&](const std::string& text) -> std::string {
        const auto at = std::find_if(found.begin(), found.end(), [&](const TWideWriting& w) { return w.Text == text; });
        return at == found.end() ? "none" : at->Class;
    };
    EXPECT_EQ(classOf("?1a?|?-7-s?|?7?"), "two boxes (ones, term order)");
    EXPECT_EQ(classOf("?1a?|?-7-s?|?7,0?"), "three boxes (ones, term order, zeros)");
    EXPECT_EQ(classOf("?1a?|?-1s-7?|?7?"), "ones (every box)");
}

// A writing of a value computed further than the rule writes it names the
// text with the value's plain writing in its box, typed before it: the
// rule's check may refuse that as a step of another rule, and then this one
// too. Other writings name none.
TEST(WideWritings, AValueComputedFurtherNamesItsPlainWriting)
{
    const std::vector<TWideWriting> found = WideWritings("x=??&y=??", {"{10/5}", "{7+3/5}"});
    const auto further = [&](const std::string& text) {
        const auto at = std::find_if(found.begin(), found.end(), [&](const TWideWriting& w) { return w.Text == text; });
        return at == found.end() ? std::vector<std::string>{"none"} : at->Further;
    };
    EXPECT_EQ(further("x=?2?&y=?{7+3/5}?"), std::vector<std::string>{"x=?2?&y=?{7+3/5}?"});
    EXPECT_EQ(further("x=?02?&y=?{7+3/5}?"), std::vector<std::string>{"x=?2?&y=?{7+3/5}?"});
    EXPECT_EQ(further("x=?{10/5}?&y=?--2?"), std::vector<std::string>{"x=?{10/5}?&y=?2?"});
    EXPECT_EQ(further("x=?2?&y=?2?"),
              (std::vector<std::string>{"x=?2?&y=?{7+3/5}?", "x=?{10/5}?&y=?2?"}));
    EXPECT_EQ(further("x=?({10/5})?&y=?{7+3/5}?"), std::vector<std::string>{});
}

// Every writing keeps the values of the whole text, wherever it reads.
TEST(WideWritings, EveryWritingKeepsTheValues)
{
    const struct {
        const char* Pattern;
        TStrings Contents;
    } cases[] = {
        {"??", {"-7c^{2}+3y+10c"}},
        {"3-??:x", {"4y^{2}"}},
        {"????????y=6(-y+5)+1", {"", "18", "+", "24"}},
        {"{5x/7}<=??-{??/35}", {"-{1/2}x", "30"}},
        {"x=??&y=??", {"-2{1/4}", "0,75"}},
        {"??", {"w(7x-10)"}},
        {"??", {"5=y-2v+12v"}},
        {"-{2/5}*9{2/7}>????", {"", "{57*6/10*4}"}},
        {"??=??", {"3x-y^{2}+{x/4}", "-2{1/3}+7ab"}},
        {"x-??:??", {"2a-b", "3x"}},
    };
    for (const auto& c : cases) {
        const std::string right = SplitBoxes(c.Pattern).With(c.Contents);
        const std::vector<TWideWriting> found = WideWritings(c.Pattern, c.Contents);
        EXPECT_FALSE(found.empty()) << right;
        for (const TWideWriting& writing : found) {
            EXPECT_NE(writing.Text, right);
            if (ValuesOf(writing.Text)) {
                EXPECT_TRUE(SameValues(writing.Text, right)) << writing.Text << " for " << right;
            }
        }
    }
}

TEST(PlainReading, ReadsSignRunsZerosAndBrackets)
{
    const struct {
        const char* Text;
        const char* Form;
    } cases[] = {
        {"+-9", "-9"},
        {"x=--9", "x=9"},
        {"3-+-x", "3+x"},
        {"007+00,5-0,05", "7+0,5-0,05"},
        {"?((2))?+?(-{5/4})?", "2-{5/4}"},
        {"-(-9)", "9"},
        {"(-2)^{2}", "(-2)^{2}"},
        {"2(3)", "2(3)"},
        {"(x+1)", "(x+1)"},
        {"x=+5", "x=5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormReading(c.Text), c.Form) << c.Text;
    EXPECT_TRUE(SameValues("?y*5?+?--x?", "5y+x"));
    // A product written without "*" is one factor after ":".
    EXPECT_TRUE(SameValues("x:(5y)=1", "x:5y=1"));
    EXPECT_FALSE(SameValues("x:5*y=1", "x:5y=1"));
    EXPECT_FALSE(SameValues("a-3+{6/13}", "a-3{6/13}"));
    EXPECT_FALSE(ValuesOf("{1/2}^{2}"));
}

}  // namespace
}  // namespace kolvik::test
