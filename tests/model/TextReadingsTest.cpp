// Readings of a learner's typed text on the text alone: the brackets a
// learner means, the text as its notation leaves it, and whether a typed
// text lies between a step's source and the rule's result.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/TextReadings.h"

namespace kolvik {
namespace {

TEST(TextReadings, TheTextAsALearnerMeansIt)
{
    EXPECT_EQ(WithoutEmptySlots("?4?*??*?4?"), "?4?*?4?");
    EXPECT_EQ(FractionBasesBracketed("{3/1}^{2}"), "({3/1})^{2}");
    EXPECT_EQ(FractionBasesBracketed("2{3/4}^{2}"), "2{3/4}^{2}");  // a mixed number's fraction is no base
    const std::pair<std::string, std::string> mixedBases[] = {
        {"1{3/10}^{2}", "(1{3/10})^{2}"},
        {"-12{3/10}^{2}t*2{1/2}^{3}", "-(12{3/10})^{2}t*(2{1/2})^{3}"},
        {"1{3/10}", "1{3/10}"},
        {"({3/10})^{2}", "({3/10})^{2}"},
        {"{3/10}^{2}", "{3/10}^{2}"},          // a fraction alone: FractionBasesBracketed's
        {"x{3/10}^{2}", "x{3/10}^{2}"},        // after a letter: no whole part
        {"2,1{3/10}^{2}", "2,1{3/10}^{2}"},    // after a decimal's comma
        {"1{3x/10}^{2}", "1{3x/10}^{2}"},      // a fraction of letters
        {"(1{3/10})^{2}", "(1{3/10})^{2}"},
    };
    for (const auto& [text, written] : mixedBases)
        EXPECT_EQ(MixedNumberBasesBracketed(text), written) << text;
    EXPECT_EQ(SignedFactorsBracketed("2*-3"), "2*(-3)");
    EXPECT_EQ(SignedFactorsBracketed("a:-{1/2}+1"), "a:(-{1/2})+1");
    EXPECT_EQ(SignedFactorsBracketed("x*-y^{2}"), "x*(-y^{2})");
    EXPECT_EQ(SignedFactorsBracketed("2*-"), "2*-");  // nothing after the sign: left as typed
}

// A space typed in a box writes nothing; one outside the boxes, the rule's or
// the task's own, separates a row's elements.
TEST(TextReadings, SpacesTypedInBoxes)
{
    EXPECT_EQ(WithoutSpacesInBoxes("{? 9?/24} {?0 8 ?/24}"), "{?9?/24} {?08?/24}");
    EXPECT_EQ(WithoutSpacesInBoxes("-? 2?^{2}-x"), "-?2?^{2}-x");
    EXPECT_EQ(WithoutSpacesInBoxes("{3/8} {1/3}"), "{3/8} {1/3}");
    EXPECT_EQ(WithoutSpacesInBoxes("?? {?1?/2}"), "?? {?1?/2}");  // an empty box between
}

TEST(TextReadings, NotationAndOnes)
{
    const std::pair<std::string, std::string> free[] = {
        {"+-(02,50)", "-2,5"}, {"((7))", "7"}, {"x+-y", "x-y"}, {"+x", "x"},
    };
    for (const auto& [text, plain] : free)
        EXPECT_EQ(NotationFree(text), plain) << text;
    const std::pair<std::string, std::string> ones[] = {
        {"1x", "x"}, {"1*x", "x"}, {"x^{1}", "x"}, {"5x^{1}", "5x"},
        {"2+1", "2+1"}, {"21x", "21x"}, {"1,5x", "1,5x"}, {"{1/x}", "{1/x}"},
    };
    for (const auto& [text, without] : ones)
        EXPECT_EQ(WithoutOnes(text), without) << text;
}

TEST(TextReadings, BetweenTheSourceAndTheRulesResult)
{
    struct TCase {
        std::string Typed, Source, Result;
        bool Between;
    };
    const TCase cases[] = {
        {"{4/1}", "{4/1}", "4", true},               // the source typed back
        {"{4/1}+6", "{4/1}+{6/1}", "4+6", true},     // the rule done at one place only
        {"{8/2}", "{4/1}", "4", false},              // a fraction of the learner's own
        {"{-13/-45}", "{13/45}", "{13/45}", false},  // a fraction's signs
        {"1*x", "1*x", "x", true},                   // a one the rule takes away, left
        {"4", "{4/1}", "4", false},                  // the rule's result
        // Notation the rule takes away is its work: no writing of the source.
        {"1+{1/9}", "1-(-{1/9})", "1{1/9}", false},
        {"1-(-{1/9})", "1-(-{1/9})", "1{1/9}", true},
        // Where it differs from the result, what the source writes there,
        // but for a sign moved out of its brackets; not a product of numbers
        // the source never writes.
        {"-2a^{4}z*4a^{4}", "(-2a^{4}z)*4a^{4}", "-8a^{8}z", true},
        {"-x^{2}*2", "x^{2}*(-2)", "-2x^{2}", true},
        {"-2*4a^{8}z", "(-2a^{4}z)*4a^{4}", "-8a^{8}z", false},
        {"{4/1}+x+6+y+{8/1}", "{4/1}+x+{6/1}+y+{8/1}", "4+x+6+y+8", true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(BetweenSourceAndResult(c.Typed, c.Source, c.Result), c.Between) << c.Typed;
    EXPECT_TRUE(HoldsNotationTakenAway("((2))", "(2)", "2"));
    EXPECT_FALSE(HoldsNotationTakenAway("((2))", "2+0", "2"));
    // Brackets the result needs where the source had none the rule does not
    // take away.
    EXPECT_FALSE(HoldsNotationTakenAway("-9((0))", "-9({0/2})", "-9(0)"));
    EXPECT_TRUE(HoldsNotationTakenAway("-9((0))", "-9((0))", "-9(0)"));
    EXPECT_TRUE(SignAlone("") && SignAlone("-") && !SignAlone("-1"));
}

}  // namespace
}  // namespace kolvik
