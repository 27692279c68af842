// The learner's other writings of a typed result that the right-step sweep
// types: each keeps the whole text's value, so none is made where the
// neighbours outside the box would join the value into another one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/LearnerWritings.h"

namespace kolvik::test {
namespace {

std::vector<std::string> Texts(const std::string& pattern, const TStrings& contents)
{
    std::vector<std::string> texts;
    for (const TLearnerWriting& writing : LearnerWritings(pattern, contents))
        texts.push_back(writing.Text);
    return texts;
}

TEST(LearnerWritings, EachKeepsTheValueWhereItStandsApart)
{
    struct TCase {
        const char* What;
        const char* Pattern;
        TStrings Contents;
        std::vector<std::string> Expected;
    } cases[] = {
        {"a whole number before a power", "-??^{2}-x", {"2"}, {"-?{2/1}?^{2}-x", "-?{4/2}?^{2}-x", "-?(2)?^{2}-x"}},
        {"a negative whole number", "x=??", {"-3"}, {"x=?-{3/1}?", "x=?-{6/2}?", "x=?-(3)?", "x=+?-3?"}},
        {"a proper fraction", "??", {"{9/10}"}, {"?0{9/10}?", "?({9/10})?"}},
        {"a mixed number", "x=??", {"2{6/29}"}, {"x=?1{35/29}?", "x=?3{-23/29}?", "x=?(2{6/29})?"}},
        {"a mixed number with the whole part 1", "??", {"1{6/29}"}, {"?2{-23/29}?", "?(1{6/29})?"}},
        {"a decimal", "a+??", {"0,5"}, {"a+?(0,5)?"}},
        {"a zero as a fraction", "x=??", {"{0/1}"}, {"x=?({0/1})?"}},
        {"a sign box", "x^{4}??(-0,4)", {"-"}, {"x^{4}+?-?(-0,4)"}},
        {"a sum to compute, alone", "??", {"{40+24/29}"}, {"?1{35/29}?", "?3{-23/29}?", "?(2{6/29})?"}},
        {"a sum to compute, a side", "x=??", {"7+2"}, {"x=?{9/1}?", "x=?{18/2}?", "x=?(9)?"}},
        {"a sum to compute in a product", "3*??", {"7+2"}, {}},
        {"a letter's term", "??=5", {"4x"}, {}},
        {"a minus after an operation", "3*??", {"-5"}, {"3*?-{5/1}?", "3*?-{10/2}?", "3*?-(5)?"}},
        {"after a digit", "3??", {"4"}, {}},
        {"a mixed number's whole part", "??{1/3}", {"2"}, {}},
        {"a numerator and a denominator", "{??/??}", {"9", "10"}, {}},
        {"an exponent", "x^{??}", {"2"}, {}},
        {"more contents than boxes", "??", {"1", "2"}, {}},
        {"two boxes, each rewritten alone", "??=??", {"-1", "{1/2}"},
         {"?-{1/1}?=?{1/2}?", "?-{2/2}?=?{1/2}?", "?-(1)?=?{1/2}?", "+?-1?=?{1/2}?", "?-1?=?0{1/2}?",
          "?-1?=?({1/2})?"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Texts(c.Pattern, c.Contents), c.Expected) << c.What;
}

TEST(LearnerWritings, SaysWhichBoxIsWrittenHow)
{
    const std::vector<TLearnerWriting> found = LearnerWritings("??", {"{40+24/29}"});
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().What, "box 1 \"{40+24/29}\" computed as \"1{35/29}\" (an improper fraction part)");
}

}  // namespace
}  // namespace kolvik::test
