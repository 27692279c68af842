/*
 * Tests the static predicates with which a problem classifies a parsed expression or relation:
 * whether an inequality holds, whether its sides are equal, which letters and denominators it has,
 * and which final form it has. Each table row is parsed afresh and passed straight to the
 * predicates, so no problem object is created and no state is shared between rows. The relation
 * predicates are checked one at a time through a common helper, while the form predicates are run
 * together on the same expression to show where they overlap and where they differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"

namespace kolvik {
namespace {

struct PredicateCase {
    std::string text;
    bool expected;
};

// The predicates are static members, so their addresses fit a plain function pointer and no object
// is needed. The text of the row is added to a failure, because the loop sets no trace.
void ExpectPredicate(bool (*predicate)(const TAvaldis&), const std::vector<PredicateCase>& cases)
{
    for (const PredicateCase& c : cases)
        EXPECT_EQ(predicate(*ParseAvaldis(c.text)), c.expected) << c.text;
}

TEST(ProblemPredicates, InequalityHolds)
{
    // Equality is no inequality, so 3=3 gives false although its sides agree, and so does a lone
    // 3, which has no relation. Fractions are compared by value: {1/2}<{2/3} holds.
    ExpectPredicate(&TProblem::InequalityHolds, {{"3=3", false},
                                                 {"3<=3", true},
                                                 {"3>=3", true},
                                                 {"2>3", false},
                                                 {"2<3", true},
                                                 {"{1/2}<{2/3}", true},
                                                 {"-1>=-2", true},
                                                 {"3<3", false},
                                                 {"3", false}});
}

TEST(ProblemPredicates, SidesEqualNoLettersIntegerDenominators)
{
    // Only the values of the sides count, not the sign between them: 3<=3 passes, and {6/2} equals
    // 3. An expression with no second side gives false.
    ExpectPredicate(&TProblem::SidesEqual, {{"3={6/2}", true}, {"3<=3", true}, {"3=4", false}, {"3", false}});
    ExpectPredicate(&TProblem::NoLetters, {{"3+{1/2}", true}, {"3x", false}, {"2=z", false}});
    // One bad denominator on either side is enough to fail, also behind a minus sign. Letters and
    // decimal fractions both count as bad, and a relation without fractions passes.
    ExpectPredicate(&TProblem::IntegerDenominators, {{"{x/2}+1=3", true},
                                                     {"{1/x}=3", false},
                                                     {"2={1/(x+1)}-1", false},
                                                     {"-{1/x}=3", false},
                                                     {"{1/2,5}=3", false},
                                                     {"{1/x}", false},  // not a relation
                                                     {"3x=4", true}});
}

TEST(ProblemPredicates, HasSignedFraction)
{
    // The sign has to stand inside the fraction, before a number in its numerator or denominator;
    // even a plus counts. A minus before the whole fraction does not, nor does one before a
    // letter. The search goes into products, brackets, relations and nested fractions.
    ExpectPredicate(&TProblem::HasSignedFraction, {{"{-3/4}", true},
                                                   {"{3/-4}", true},
                                                   {"{+3/4}", true},
                                                   {"-{3/4}", false},
                                                   {"{3/4}", false},
                                                   {"x+2*{-3/4}", true},
                                                   {"{-x/4}", false},
                                                   {"{{-1/2}/4}", true},  // inside a fraction of another form
                                                   {"x=({-1/2})", true}});
}

TEST(ProblemShapeTests, FinalForms)
{
    struct Case {
        std::string text;
        bool monomialSum, monomialOrSum, numberResult, signedPower, powerResult, commonLetter;
    };
    // The forms overlap. A single monomial such as 3x^{2} is no sum but passes the "monomial or
    // sum" test, and 2^{3}x fails both because its number is still a power. The last column asks
    // only whether a letter occurs above and below the line of one fraction: {x/(x+1)} counts
    // although x is no common factor, and {x/y}+{a/(2a)} counts because of its second term.
    for (const Case& c : std::vector<Case>{
             {"3x^{2}-x+5", true, true, false, false, true, false},
             {"3x^{2}", false, true, false, false, true, false},
             {"-{3/4}", false, true, true, false, true, false},
             {"2{1/3}", false, true, true, false, true, false},
             {"-2,5", false, true, true, false, true, false},
             {"2^{3}x", false, false, false, false, true, false},
             {"-(x+1)^{2}", false, false, false, true, true, false},
             {"x:y", false, false, false, false, false, false},
             {"{x/(x+1)}", false, false, false, false, false, true},
             {"{x/y}+{a/(2a)}", false, false, false, false, false, true},
         }) {
        SCOPED_TRACE(c.text);
        auto e = ParseAvaldis(c.text);
        EXPECT_EQ(TProblem::IsMonomialSum(*e), c.monomialSum);
        EXPECT_EQ(TProblem::IsMonomialOrSum(*e), c.monomialOrSum);
        EXPECT_EQ(TProblem::IsNumberResult(*e), c.numberResult);
        EXPECT_EQ(TProblem::IsSignedPower(*e), c.signedPower);
        EXPECT_EQ(TProblem::IsPowerResult(*e), c.powerResult);
        EXPECT_EQ(TProblem::HasFractionWithCommonLetter(*e), c.commonLetter);
        EXPECT_TRUE(TProblem::AcceptAnyForm(*e));
    }
    // A numeric power as coefficient is allowed here, unlike in IsMonomialSum, but there must
    // still be a sum: the same monomial alone is refused.
    EXPECT_TRUE(TProblem::IsNumericPowerMonomialSum(*ParseAvaldis("2^{3}x+x")));
    EXPECT_FALSE(TProblem::IsNumericPowerMonomialSum(*ParseAvaldis("2^{3}x")));
}

}  // namespace
}  // namespace kolvik
