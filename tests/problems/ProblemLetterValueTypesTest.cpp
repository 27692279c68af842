// The letter-value types 36, 49 and 50: reading the letter values, task
// checks, final-check codes and templates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/ProblemLetterValues.h"
#include "problems/ProblemTypeFixtures.h"

namespace kolvik {
namespace {

using namespace testing_support;

// Values are paired with the sorted letters, not with the order in which the letters appear: in
// 2b+a the first value, 3, goes to a and the second, -1, to b.
TEST(LetterValueTypes, ReadsOneValuePerLetterInAlphabeticalOrder)
{
    const auto problem = Unvalidated(36, "2b+a", {"3", "-1", "7"});  // the third is ignored
    EXPECT_EQ(problem->Letters(), "ab");
    ASSERT_NE(problem->LetterValue('b'), nullptr);
    EXPECT_EQ(problem->LetterValue('b')->GetText(), "-1");
    EXPECT_EQ(problem->LetterValue('a')->GetText(), "3");
    // A letter the expression does not hold gives null, so a caller has to test the pointer before
    // reading the value.
    EXPECT_EQ(problem->LetterValue('c'), nullptr);
    // The result is sorted and names a letter once however often it occurs: y, x, y, x gives xy.
    EXPECT_EQ(ExpressionLetters(*ParseAvaldis("y^{2}+x*y+x")), "xy");
}

// The number of values needed follows from the letters: a+b without values stops with 1, with one
// value it stops with 2. An incomplete text such as 2+ gets 4, while x and (3) are complete
// expressions but no plain numbers and get 5.
TEST(LetterValueTypes, ParameterAndTaskChecks)
{
    struct TCase {
        int32_t type;
        std::string task;
        TTStrings parameters;
        int32_t code;
    };
    // The values are read first.
    for (const TCase& c : std::vector<TCase>{
             {36, "a+b", {}, 1},
             {36, "a+b", {"1"}, 2},
             {36, "a+b", {"1", ""}, 3},
             {36, "a+b", {"1", "2+"}, 4},
             {36, "a+b", {"1", "x"}, 5},
             {36, "a+b", {"1", "(3)"}, 5},
             {36, "a+b", {"-3", "2{1/2}"}, Final},
             {49, "a^{2}", {"{7/2}"}, Final},
             {50, "a:b", {"0,5", "-{1/2}"}, Final},
         }) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + c.task);
        // The codes for bad values already come out while the problem is constructed, so the
        // unvalidated construction is enough here; the task checks below need TaskCode.
        EXPECT_EQ(ProblemCode([&] { (void)Unvalidated(c.type, c.task, c.parameters); }), c.code);
    }
    // A relation, a system or a row of expressions is refused before rule 36
    // is asked; a task without letters by rule 36.
    for (const TCase& c : std::vector<TCase>{
             {36, "2x=4", {"2"}, 36}, {49, "2x<4", {"2"}, 30}, {50, "2x=4&x=2", {"2"}, 22}, {36, "2+3", {}, 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + c.task);
        EXPECT_EQ(TaskCode(c.type, c.task, c.parameters), c.code);
    }
}

// The three types number their refusals separately: the uncomputed sum 6+1 is 30 for type 36, 24
// for type 49 and 17 for type 50. A code therefore means something only together with its type.
TEST(LetterValueTypes, FinalCheckCodesAndStepSigns)
{
    struct TCase {
        int32_t type;
        std::string expression;
        int32_t code;
    };
    for (const TCase& c : std::vector<TCase>{
             {36, "5", Final},
             {36, "-2{1/3}", Final},
             {36, "6+1", 30},
             {36, "{6/4}", 32},
             {36, "{7/4}", 33},
             {36, "2a+3a", 31},
             {36, "(a+1)^{2}", 19},
             {36, "2^{3}", 37},
             {49, "6+1", 24},
             {49, "2^{3}", 31},
             {50, "6+1", 17},
             {50, "{6/4}", 18},
         }) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + c.expression);
        EXPECT_EQ(FinalCode(*Unvalidated(c.type, "a+1", {"1"}), c.expression), c.code);
    }
    const auto problem = Unvalidated(50, "a+1", {"1"});
    // Rule 36 puts numbers in place of letters, so its line is not joined to the one before by an
    // equals sign; the step of rule 6 is.
    EXPECT_EQ(problem->StepSign(36), "");
    EXPECT_EQ(problem->StepSign(6), "=");
}

TEST(LetterValueTypes, RulesAndTemplates)
{
    EXPECT_EQ(Rules(36).size(), 38u);
    EXPECT_EQ(Rules(49).size(), 32u);
    const TIntegers expressionRules = Rules(50);
    // Stops the test on a wrong size, because back() on an empty list would be undefined.
    ASSERT_EQ(expressionRules.size(), 22u);
    EXPECT_EQ(expressionRules.back(), 21);
    for (const int32_t type : {36, 49, 50})
        EXPECT_TRUE(Substitutes(type));
    struct TCase {
        int32_t type, caption;
    };
    for (const TCase& c : std::vector<TCase>{{36, 7}, {49, 10}, {50, 11}}) {
        const TParamTemplate t = Template(c.type, ParseAvaldis("x^{2}+y").get());
        // The template has one field and one constraint code for each letter of the expression, in
        // alphabetical order: x^{2}+y gives two fields and the codes 16, 16.
        EXPECT_EQ(t.Text, "x=?? y=??");
        EXPECT_EQ(t.CaptionIndex, c.caption);
        EXPECT_EQ(t.Codes, (TConstraintCodes{16, 16}));
    }
}

}  // namespace
}  // namespace kolvik
