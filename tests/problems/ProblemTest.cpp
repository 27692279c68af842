/*
 * Runs helpers of TProblem over tables of short expressions and compares what comes out: the
 * refusal of undefined arithmetic, the repair of powers that cannot be computed, and the removal
 * of empty answer boxes. The first two work on a parsed tree, made anew for each row and printed
 * back to text for the comparison; the box removal works on plain text with its list of codes. The
 * last tests look at the exception that carries a problem code and at a whole automatic solution.
 */
#include "problems/Problem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "problems/ProblemFactory.h"
#include "rules/SharedRules.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

// The expected messages are compared word for word, so the default texts are set before the test
// body runs.
class CheckArithmetic : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultTexts(); }
};

TEST_F(CheckArithmetic, RefusesUndefinedOperations)
{
    struct Case {
        std::string text;
        std::optional<int32_t> code;  // none: passes
        std::string message;
    };
    const std::string zeroPower = "Null astmes null või negatiivses astmes (määramatus, jagamine nulliga)";
    // A divisor or base is judged by its value, not its writing: (1-1) and {0/3} count as zero. A
    // letter has no known value, so x:y and 0^{x} pass.
    const std::vector<Case> cases = {
        {"5:0", EArithmException::DivisionByZero, "Nulliga jagamine"},
        {"x:0", EArithmException::DivisionByZero, "Nulliga jagamine"},
        {"2+x:(1-1)", EArithmException::DivisionByZero, "Nulliga jagamine"},
        {"x=y:{0/3}", EArithmException::DivisionByZero, "Nulliga jagamine"},
        {"0^{0}", EArithmException::Overflow, zeroPower},
        {"0^{-1}", EArithmException::Overflow, zeroPower},
        {"(1-1)^{-2}+x", EArithmException::Overflow, zeroPower},
        {"{1/0}", EArithmException::DivisionByZero, "Nulliga jagamine"},
        {"2^{1,5}", EArithmException::BadExponent, "Astendaja peab olema mittenegatiivne täisarv"},
        {"5*0", std::nullopt, ""},
        {"0:5", std::nullopt, ""},
        {"x^{0}", std::nullopt, ""},
        {"0^{x}", std::nullopt, ""},
        {"0^{1}", std::nullopt, ""},
        {"x:y", std::nullopt, ""},
        {"2x=3&x-y=0", std::nullopt, ""},
        {"x:2*0", std::nullopt, ""},  // the zero follows "*"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto expression = ParseAvaldis(c.text);
        try {
            TProblem::CheckArithmetic(*expression);
            EXPECT_FALSE(c.code.has_value()) << "passed";
        } catch (const EArithmException& e) {
            // Stops the test before `*c.code` reads an empty optional; the rows after it are then
            // not run.
            ASSERT_TRUE(c.code.has_value()) << "raised " << e.Message();
            EXPECT_EQ(e.Code, *c.code);
            EXPECT_EQ(e.Message(), c.message);
        }
        // The check may only read the tree, whether it passes or raises.
        EXPECT_EQ(expression->GetText(), c.text);
    }
}

TEST(ReplaceUndefinedPowers, GivesUndefinedNumericPowersTheBaseOne)
{
    struct Case {
        std::string text, expected;
    };
    // In 2^{10^{30}} the outer base becomes 1 as well, although 2^{1^{30}} alone would have the
    // value 2. A minus in front is no part of the base, so it stays.
    for (const Case& c : std::vector<Case>{{"10^{30}+2^{3}", "1^{30}+2^{3}"},
                                           {"(10)^{30}x", "(10)^{30}x"},  // the base is a bracket, not a number
                                           {"x^{30}", "x^{30}"},
                                           {"2^{10}", "2^{10}"},
                                           {"(10^{30})^{2}", "(1^{30})^{2}"},
                                           {"-10^{30}", "-1^{30}"},
                                           // an undefined power inside the exponent of another gets its base 1 too
                                           {"2^{10^{30}}", "1^{1^{30}}"},
                                           {"x+3^{2^{70}}", "x+1^{1^{70}}"},
                                           // zero to a negative power is the arithmetic check's to refuse
                                           {"0^{-2}+10^{30}", "0^{-2}+1^{30}"}}) {
        SCOPED_TRACE(c.text);
        auto expression = ParseAvaldis(c.text);
        TProblem::ReplaceUndefinedPowers(*expression);
        EXPECT_EQ(expression->GetText(), c.expected);
    }
}

TEST(RemoveEmptyBoxes, DropsEmptyBoxesWithTheirCodes)
{
    struct Case {
        std::string text;
        TConstraintCodes codes;
        std::string expected;
        TConstraintCodes expectedCodes;
    };
    for (const Case& c : std::vector<Case>{
             {"?3?+??", {7, 16}, "?3?+", {7}},
             {"??", {7}, "", {}},
             {"??+?x?-??", {1, 2, 3}, "+?x?-", {2}},
             {"x^{}+{/}2{}", {5}, "x+2", {5}},  // no box: only the empty templates go
             {"?2?^{??}", {7, 13}, "?2?", {7}},  // removing a box leaves an empty template
             {"?a??b?", {1, 2, 9}, "?a??b?", {1, 2}},  // codes beyond the boxes are cut
         }) {
        SCOPED_TRACE(c.text);
        TConstraintCodes codes;
        EXPECT_EQ(TProblem::RemoveEmptyBoxes(c.text, &c.codes, &codes), c.expected);
        EXPECT_EQ(codes, c.expectedCodes);
        // Both code lists may be null when only the text is wanted.
        EXPECT_EQ(TProblem::RemoveEmptyBoxes(c.text, nullptr, nullptr), c.expected);
    }
}

TEST(Problem, ExceptionCarriesItsCode)
{
    try {
        throw EProblemException(22);
    } catch (const Exception& e) {
        // The pointer cast comes first because a failed reference cast would throw instead of
        // reporting a failed assertion.
        ASSERT_NE(dynamic_cast<const EProblemException*>(&e), nullptr);
        EXPECT_EQ(dynamic_cast<const EProblemException&>(e).Code, 22);
        EXPECT_STREQ(e.what(), "");
    }
}


// An automatic solution asks its rules through the shared rule objects of
// its problem: a scope opened around it sees them served again and again.
TEST(Problem, AnAutomaticSolutionSharesItsRuleObjects)
{
    // The scope has to be open before the solving, as the hits are read from it afterwards. Ten is
    // a floor, not the exact count.
    auto problem = CreateProblemByType(11, ParseAvaldis("2(x+1)=6"), {});
    const TSharedRules shared(problem.get());
    EXPECT_GT(problem->SolveAutomatically(*problem->Avaldis), 0);
    EXPECT_GT(shared.Hits(), 10u);
}

}  // namespace
}  // namespace kolvik
