// The brackets nothing needs: those whose text, taken away, reads as the
// same expression, and which the program's own writing does not have.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/NeedlessBrackets.h"

namespace kolvik {
namespace {

TEST(NeedlessBrackets, DroppedWhereTheTextReadsTheSameWithoutThem)
{
    const std::pair<std::string, std::string> cases[] = {
        // A number or a monomial among a product's factors, after a sign.
        {"15+(15)y=-9-15y", "15+15y=-9-15y"},
        {"2s-(8)v=-28&-2s-2v=-12", "2s-8v=-28&-2s-2v=-12"},
        {"-(3a)+(2b)", "-3a+2b"},
        {"s^{-5}*(x^{0})*x^{0}", "s^{-5}*x^{0}*x^{0}"},
        {"(a)(b)(c)", "abc"},
        {"2(x)^{2}y", "2x^{2}y"},
        // In a bracket; as a whole side, item or expression; the first term.
        {"(((8))b^{5})^{3}", "(8b^{5})^{3}"},
        {"((x+1))", "x+1"},
        {"(-10b-15)=9+5b+12", "-10b-15=9+5b+12"},
        {"-0,8w=(-0,4)-7w", "-0,8w=-0,4-7w"},
        {"(3(6-9w))-3(5-8w)", "3(6-9w)-3(5-8w)"},
        {"{(x)/8}", "{x/8}"},
        {"x^{(2)}", "x^{2}"},
        // Kept: digits or a number after a letter would run together, a
        // power's number base, a divisor, a signed value after a sign, a sum
        // or a product with its operations as a term.
        {"2(3)", "2(3)"},
        {"(x)(2)", "x(2)"},
        {"(2){1/3}", "(2){1/3}"},
        {"(x)^{2}3", "(x)^{2}3"},
        {"(8)^{3}", "(8)^{3}"},
        {"a:(y)", "a:(y)"},
        {"2*(-3)+x-(-3)", "2*(-3)+x-(-3)"},
        {"{(-3)/8}", "{(-3)/8}"},
        {"(x+1)+2", "(x+1)+2"},
        {"(75:3*186)-48", "(75:3*186)-48"},
        {"2*(6:3)", "2*(6:3)"},
        // No expression: as given.
        {"(x+", "(x+"},
    };
    for (const auto& [text, read] : cases)
        EXPECT_EQ(WithoutNeedlessBrackets(text).Text, read) << text;
    // A letter's bracket as a power's base may be kept; or all but an
    // exponent's.
    EXPECT_EQ(WithoutNeedlessBrackets("((z))^{4}", true).Text, "(z)^{4}");
    EXPECT_EQ(WithoutNeedlessBrackets("((x))+(2)(c)^{(2)}", true, true).Text, "((x))+(2)(c)^{2}");
    EXPECT_EQ(WithoutNeedlessBrackets("(((x))+(2))", false, true).Text, "((x))+(2)");  // but the whole's
    // The writings a type may take, where they are asked for: the program's
    // own of a power as a divisor and of a signed first factor, and a group
    // of a sum's items (first, or after a "+" and unsigned) or a sum as a
    // fraction's numerator or denominator.
    const std::pair<std::string, std::string> writings[] = {
        {"y^{28}:(y^{16})", "y^{28}:y^{16}"},
        {"(-a^{2})*a^{3}=(-2b)c", "-a^{2}*a^{3}=-2bc"},
        {"2+(-a)*b-{(-a)b/2}", "2+(-a)*b-{(-a)b/2}"},
        {"a:(-y^{2})", "a:(-y^{2})"},
        {"((5x-3)+2)+7=y", "5x-3+2+7=y"},
        {"3a+(2x*y-b)+(-a+b)-(a-b)", "3a+2x*y-b+(-a+b)-(a-b)"},
        {"{(-2b-6)/5}+{1/(x+1)}-2(x+1)", "{-2b-6/5}+{1/x+1}-2(x+1)"},
    };
    for (const auto& [text, read] : writings) {
        EXPECT_EQ(WithoutNeedlessBrackets(text, false, false, true).Text, read) << text;
        EXPECT_EQ(WithoutNeedlessBrackets(text).Text, text);
    }
}

// Of the brackets dropped, those a type's own check may need: around a part
// that is no lone number or letter, not in another bracket nor an exponent.
TEST(NeedlessBrackets, PairsATypeMayNeed)
{
    const TNeedlessBrackets read = WithoutNeedlessBrackets("(((a^{2})):(b))^{(3)}*(x)*(2c)-((y))");
    EXPECT_EQ(read.Text, "(a^{2}:(b))^{3}*x*2c-y");
    std::string pairs;
    for (const TNeedlessBrackets::TPair& pair : read.MayBeNeeded)
        pairs += std::to_string(pair.Open) + "-" + std::to_string(pair.Close) + " ";
    EXPECT_EQ(pairs, "1-9 26-29 ");  // ((a^{2})) and (2c)
}

TEST(NeedlessBrackets, PlacesInTheTextAsGiven)
{
    const TNeedlessBrackets read = WithoutNeedlessBrackets("(2)x+x^{(1,5)}");
    ASSERT_EQ(read.Text, "2x+x^{1,5}");
    EXPECT_EQ(read.PlaceInGiven(0), 1);   // the 2
    EXPECT_EQ(read.PlaceInGiven(6), 9);   // the exponent's 1
    EXPECT_EQ(read.PlaceInGiven(9), 13);  // its closing brace
}

}  // namespace
}  // namespace kolvik
