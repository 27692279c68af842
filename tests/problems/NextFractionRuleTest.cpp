#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "problems/Problem.h"

namespace kolvik {
namespace {

// The fraction strategy over the number rules: borrowing (3), adding
// numbers (6), expanding (9), collecting (1), reducing (7), improper
// fraction to mixed number (4), in this order.
TEST(NextFractionRule, TriesTheNumberRulesInOrder)
{
    const TProblemContext problem(static_cast<int32_t>(TProblemClass::Koonda));
    struct Case {
        std::string text;
        int32_t rule, plain;
    };
    for (const Case& c : std::vector<Case>{
             {"3{2-5/7}+{1/2}", 3, 3},
             {"{1/2}+{1/3}", 6, 6},
             {"5-{1/3}", 6, 6},
             {"{1/2}x+{1/4}x", 9, 9},
             {"2x+3x", 1, -1},
             {"{6/8}x", 7, 7},
             {"{7/3}", 4, 4},
             {"{7/3}+{6/8}", 6, 6},
             {"{6/8}*{7/3}", 7, 7},
             {"2{1/3}", -1, -1},
             // Relations of two numbers: rule 9 only when the sides' product
             // is positive, rule 7 only when their denominators differ.
             {"{1/2}={1/3}", 9, 9},
             {"-{1/2}={1/3}", -1, 9},
             {"{6/8}={3/8}", -1, 7},
             {"{6/8}=5", -1, 7},
         }) {
        SCOPED_TRACE(c.text);
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(TProblem::NextFractionRule(*expression, &problem), c.rule);
        EXPECT_EQ(TProblem::NextFractionRulePlain(*expression, &problem), c.plain);
        EXPECT_EQ(expression->GetText(), c.text);
    }
}

}  // namespace
}  // namespace kolvik
