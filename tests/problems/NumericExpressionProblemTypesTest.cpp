// The decimal approximation (39), order of operations (46) and numeric value
// types (47, 48, 58).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProblemTypeTestSupport.h"
#include "problems/ProblemNumericExpressions.h"

namespace kolvik {
namespace {

using namespace testing_support;

TEST(NumericExpressionTypes, TaskChecks)
{
    ExpectTaskOutcomes({
        {39, "{2/7}", "accepted", {"3"}},
        {39, "{2/7}", "problem 3"},
        {39, "{2/7}", "problem 3", {""}},
        {39, "{2/7}", "problem 4", {"x"}},
        {39, "{2/7}", "problem 4", {"2,5"}},
        // A precision below one place is refused, not left to fail later.
        {39, "{2/7}", "problem 4", {"0"}},
        {39, "{2/7}", "problem 4", {"-1"}},
        {39, "{2/7}", "problem 4", {"99999999999"}},  // not a 32-bit integer
        {39, "0,5", "problem 0", {"2"}},
        {39, "{1/0}", "arithmetic", {"2"}},
        {46, "2+3", "problem 0"},  // a single operation
        {46, "2x+1", "problem 0"},
        {47, "(7:2)*2", "problem 4"},  // the bracket's value is no integer
        {47, "7:2+1", "problem 4"},
        {47, "3+4-2", "accepted"},
        {47, "x+1", "problem 0"},
        {47, "2^{3}+1", "problem 0"},
        {48, "1:3", "problem 4"},
        {48, "0,5+0,25", "accepted"},
        {48, "0,5+x", "problem 0"},
        {58, "-{1/2}+0,25*(3-{1/4})", "accepted"},
        {58, "x+1", "problem 0"},
        {58, "2^{3}+1", "problem 0"},
    });
    EXPECT_EQ(GetProblemMessage(39, 4), "Viga parameetri sisestamisel");
}

TEST(NumericExpressionTypes, ShapeTests)
{
    EXPECT_NO_THROW(CheckIntegerExpression(*ParseAvaldis("8:2+1")));
    EXPECT_NO_THROW(CheckDecimalExpression(*ParseAvaldis("1:4")));
    EXPECT_NO_THROW(CheckDecimalExpression(*ParseAvaldis("(0,5-1)*2")));
    EXPECT_THROW(CheckIntegerExpression(*ParseAvaldis("0,5*2")), EProblemException);
    EXPECT_TRUE(IsNumberExpression(*ParseAvaldis("-{1/2}+0,25*(3-{1/4})")));
    EXPECT_TRUE(IsNumberExpression(*ParseAvaldis("2{1/2}:(-0,5)")));
    EXPECT_FALSE(IsNumberExpression(*ParseAvaldis("{1/2}=0,5")));
}

TEST(NumericExpressionTypes, FinalChecksAndStrategies)
{
    ExpectFinalCodes({
        {47, "3+4-2", "3+4", 2, 6},
        {47, "3+4-2", "(5)", 3, 16},
        {47, "3+4-2", "-5", -1, -1},
        {48, "0,5+0,25", "0,5+0,25", 2, 6},
        {48, "0,5+0,25", "0,75", -1, -1},
        {58, "{1/2}+{1/3}", "({1/2})", 1, 16},
        {58, "{1/2}+{1/3}", "+{1/2}", 2, 21},
        {58, "{1/2}+{1/3}", "2{2/4}-1", 5, 7},  // reducing before adding
        {58, "{1/2}+{1/3}", "{1/2}+{1/3}", 4, 6},
        {58, "{1/2}+{1/3}", "{5/4}", 7, 4},
        {58, "{1/2}+{1/3}", "{5/6}", -1, -1},
    });
}

// The answer of type 47 is an integer and that of type 48 a number. A product
// with a bracket still to compute is done after the bracket, not by
// combining the numbers around it ((51-8):17*61 would become a fraction).
// Where rule 5 leaves a fraction or mixed number all the same (1,83:3:2
// combines 3 and 2 first to {1/6}; a learner may combine numbers across a
// bracket), rule 10 writes one of a finite value as its number (before rule 6
// adds it) and rule 11 a decimal beside a fraction in a product as a
// fraction for rule 5 (before, such tasks were refused as never reaching a
// number). Leading integers that add to 0 leave the next term without a sign
// ("0,153", not "+0,153").
TEST(NumericExpressionTypes, AnswersAreNumbersOfTheType)
{
    ExpectSolved({
        {47, "(129-78):17*61+140", "323"},
        {47, "(113-83):3*88-124", "756"},
        {47, "90-12*(121-58):18", "48"},
        {47, "2*(3+4)", "14"},
        {48, "(0,5+1,5)*3:4-0,2", "1,3"},
        {48, "1,83:3", "0,61"},
        {48, "105+6+86-197+0,153", "0,153"},
        {48, "1,83:3:2", "0,305"},
        {48, "0,21*136:15", "1,904"},
    });
    ExpectFinalCodes({
        {47, "3+4-2", "140{3111/17}", 2},
        {47, "3+4-2", "-{-2268/3}", 1},
        {47, "3+4-2", "48{0/3}", 2},
        {47, "3+4-2", "0,5", 1},
        {47, "90-12*(121-58):18", "90-12*(121-58):18", 1, 6},
        {47, "90-12*(121-58):18", "90-12*(63):18", 1, 5},
        {48, "0,5+0,25", "1,83*{1/6}", 1, 11},
        {48, "0,5+0,25", "+0,153", 2},
        {48, "0,5+0,25", "-0,153", -1},
        {48, "0,5+0,25", "12", -1},
        {47, "3+4-2", "{12069/3}", 1, 10},
        {47, "3+4-2", "21+{12480/13}", 2, 10},  // before rule 6 adds it
        {47, "3+4-2", "21{12480/13}", 2, 10},
        {47, "3+4-2", "(81)*49{2/3}", 1, 5},
        {47, "3+4-2", "(180-63-36)*49{2/3}", 2, 6},  // the bracket first
        {48, "0,5+0,25", "9{5/12}*91,2+158", 2, 11},
        {48, "0,5+0,25", "{1/4}+0,5*(1+1)", 2, 10},  // a finite fraction before the bracket
        {48, "0,5+0,25", "{1/3}*(0,5+1)", 2, 6},  // no finite fraction: the bracket first
    });
}

// The mark help passes over a place whose result the type refuses and offers
// the next place of the rule's search: first in the parts after it, and
// inside the part that held the passed place (one level down and further).
// Here a place of rule 5 is refused where its result begins "(6" (2*3
// computed in the first bracket), so the help looks further into the bracket
// that held 2*3 and offers 4*5.
bool RefusesTheFirstProduct(const TProblem& /*problem*/, int32_t /*ruleCode*/, const TAvaldis& /*expression*/,
                            const TAvaldis& result)
{
    return result.GetText().rfind("(6", 0) != 0;
}

TEST(NumericExpressionTypes, TheMarkHelpLooksInsideThePartOfAPlaceItPassesOver)
{
    static TProblemDescriptor row = *FindProblemDescriptor(47);
    row.HelpOffers = &RefusesTheFirstProduct;
    const std::unique_ptr<TProblem> problem = CreateProblem(row, ParseAvaldis("(2*3+4*5)*7"), {});
    const struct {
        std::string Expression;
        TSelections Places;
    } cases[] = {
        {"(2*3+4*5)*7", {{5, 6}, {7, 8}}},  // 4*5, inside the bracket and the sum of 2*3
        {"(2*3+(4*5))*7", {{6, 7}, {8, 9}}},  // two levels further down
        {"(2*3)*7+4*5", {{8, 9}, {10, 11}}},  // in the next part
        {"(2*3)*7", {}},                       // none left
        {"(1*3+4*5)*7", {{1, 2}, {3, 4}}},    // the first place, not refused
    };
    for (const auto& c : cases) {
        std::unique_ptr<TAvaldis> expression = ParseAvaldis(c.Expression);
        EXPECT_EQ(problem->HelpPlaces(5, *expression), c.Places) << c.Expression;
    }
}

TEST(NumericExpressionTypes, SolvedExamplesAndParameters)
{
    EXPECT_EQ(SolvedAnswer(47, "3+4-2"), "5");
    EXPECT_EQ(SolvedAnswer(47, "(3+4)-2"), "5");
    EXPECT_EQ(SolvedAnswer(48, "0,5+0,25"), "0,75");
    EXPECT_EQ(SolvedAnswer(48, "(0,5+1,5)"), "2");
    EXPECT_EQ(SolvedAnswer(58, "{1/2}+{1/3}"), "{5/6}");
    EXPECT_EQ(SolvedAnswer(58, "({1/2}+{1/4})"), "{3/4}");

    auto approximation = CreateProblemByType(39, ParseAvaldis("{2/7}"), {"3"});
    EXPECT_EQ(approximation->Precision, 3);
    EXPECT_EQ(approximation->StepSign(18), "");
    const TParamTemplate precision = TProblem::ParamTemplate(39, nullptr);
    EXPECT_EQ(precision.Text, "??");
    EXPECT_EQ(precision.CaptionIndex, 8);
    EXPECT_EQ(precision.Codes, (TConstraintCodes{7}));
    EXPECT_EQ(TProblem::AllowedRules(46), (TIntegers{17}));
    EXPECT_EQ(TProblem::AllowedRules(58).size(), 17u);
    EXPECT_EQ(CreateProblemByType(47, ParseAvaldis("3+4-2"), {})->StepSign(6), "=");
}

}  // namespace
}  // namespace kolvik
