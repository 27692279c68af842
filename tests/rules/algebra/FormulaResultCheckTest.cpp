/*
 * Runs the typed-result check of rules 24, 26 and 37 over a table of steps and compares each
 * verdict, as text, with the expected one. Both tests go through Check, which makes a new rule,
 * marks the row's expression, hands over the typed boxes and lets Outcome turn a raised rule error
 * into text. The table test passes a parameter object carrying the row's slot counts, while the
 * second test passes a plain object or null to cover steps that have none. Rows share no state
 * apart from the constant table, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/RuleFactory.h"
#include "rules/RuleObject.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

// One typed result of a step: the rule, the marked expression, the input
// mode, the slot counts of the step parameter (A, B) and the boxes typed.
struct TResultCheckCase {
    // Label that appears only in the failure message; nothing is compared with it. Rows with the
    // same label put the same kind of input to different rules, and the expected codes may differ:
    // T1 is error 12 in rules 24 and 37 but error 7 in rule 26.
    const char* check;
    // Outcome codes have a meaning only together with this rule code: error 12 answers the
    // unfinished "3ax+" in rule 24, but the wrong letter "c" in rule 26.
    int32_t rule;
    // Backticks do not count towards positions. "2`(x+y)``(a+b)`" parses as 2(x+y)(a+b) and marks
    // two stretches, 1-6 and 6-11, where a single pair of backticks would mark both brackets as
    // one stretch.
    const char* marked;
    // Decides how the typed boxes are cut. Mode 0 has one box for the whole result, mode 1 a sign
    // box and a term box for each term, and mode 2 a sign box, a coefficient box and, in rules 24
    // and 26, one exponent box for each letter of the term.
    int32_t mode;
    // Term slots shown in mode 1. Where it is positive, typed holds twice as many boxes: 3 slots
    // take 6. Rows whose step has no slot count carry -1 here and in b.
    int32_t a;
    // Number of terms the product really has, 2 for 3x(a+2b) and 4 for (x+y)(a+b). A smaller a
    // leaves terms out (N1), and a larger one leaves room for a surplus term (N2), which passes
    // only if it is zero.
    int32_t b;
    // Box contents in order, counted from 0, so the number after # in the outcome is an index into
    // this list. An empty box still needs its place, or the later boxes shift.
    TStrings typed;
    // "#-1" stands where the error belongs to no single box, as with a wrong number of terms or
    // boxes.
    const char* outcome;
};

// The parameter object comes separately from the row, so a caller can pass null or a plain object.
// The row's a, b, check and outcome are not read here.
std::string Check(const TResultCheckCase& c, const TRuleObject* object)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(c.rule, nullptr);
    auto expression = Marked(c.marked);
    // The lambda holds the rule and the expression by reference, which is sound because Outcome
    // calls it before returning. Outcome catches only rule exceptions; another type would escape
    // and fail the test.
    return Outcome([&] { rule->CheckTypedResult(*expression, c.typed, object, c.mode); });
}

// 3x(a+2b) gives 3ax+6bx in rules 24 and 37 (rule 37's mode 2 has no
// exponent boxes); (x+y)(a+b) gives ax+bx+ay+by in rule 26.
const std::vector<TResultCheckCase>& Cases()
{
    // The E rows show which fault wins when a term has several. In rule 24 a wrong sign alone
    // gives error 10 at the sign box, but with a wrong coefficient as well (E4, "-" and "5bx") the
    // answer is error 15 at the term box, as for the coefficient alone. A wrong coefficient
    // together with wrong letters ("7c") has its own code, 20, instead of 15 or 16.
    static const std::vector<TResultCheckCase> cases = {
        {"right", 24, "`3x(a+2b)`", 1, 2, 2, {"", "3ax", "+", "6bx"}, "ok"},
        {"right", 24, "`3x(a+2b)`", 2, -1, -1, {"", "3", "", "", "+", "6", "", ""}, "ok"},
        {"right", 24, "`(6a^{2}+4a):2a`", 2, -1, -1, {"", "3", "", "+", "2", "0"}, "ok"},
        {"right", 26, "`(x+y)(a+b)`", 1, 4, 4, {"", "ax", "+", "bx", "+", "ay", "+", "by"}, "ok"},
        {"right", 26, "`(x+y)(a+b)`", 2, -1, -1, {"", "", "", "", "+", "", "", "", "+", "", "", "", "+", "", "", ""}, "ok"},
        {"right", 37, "`{1/2}(4x-6)`", 1, -1, -1, {"", "2x", "-", "3"}, "ok"},
        {"right", 37, "`{1/2}(4x-6)`", 2, -1, -1, {"", "2", "-", "3"}, "ok"},
        {"right", 37, "`{x/2}(4x+2)`", 2, -1, -1, {"", "2", "+", ""}, "ok"},
        // A term with variables is there even with its sign and coefficient
        // boxes empty: the coefficient 1 is not written.
        {"coefficient 1 first", 37, "`{1/2}(2y-2)`", 2, -1, -1, {"", "", "-", "1"}, "ok"},
        {"coefficient 1 first", 37, "`{1/3}(3y+6)`", 2, -1, -1, {"", "", "+", "2"}, "ok"},
        {"coefficient 1 first", 37, "`{1/2}(2x^{2}+4x)`", 2, -1, -1, {"", "", "+", "2"}, "ok"},
        {"coefficient 1 throughout", 37, "`{1/2}(2a+2b)`", 2, -1, -1, {"", "", "+", ""}, "ok"},
        {"terms in another order", 24, "`3x(a+2b)`", 1, 2, 2, {"", "6bx", "+", "3xa"}, "ok"},
        {"a zero term is left out", 24, "`3x(a+2b)`", 1, 3, 2, {"", "3ax", "+", "6bx", "+", "0x"}, "ok"},

        {"T1", 24, "`3x(a+2b)`", 0, -1, -1, {"3ax+"}, "error 12 #0"},
        {"T1", 26, "`(x+y)(a+b)`", 0, -1, -1, {"ax+"}, "error 7 #0"},
        {"T1", 37, "`3x(a+2b)`", 0, -1, -1, {"3ax+"}, "error 12 #0"},
        {"T2", 24, "2*`3x(a+2b)`", 0, -1, -1, {"3ax+6bx"}, "error 21 #0"},
        {"T2", 26, "2`(x+y)``(a+b)`", 0, -1, -1, {"ax+bx+ay+by"}, "error 19 #0"},
        {"T2", 37, "2*`3x(a+2b)`", 0, -1, -1, {"3ax+6bx"}, "error 21 #0"},
        {"T3", 24, "y+`2(a-b)`", 0, -1, -1, {"2a-2b"}, "error 23 #0"},
        {"T3", 26, "y+`(x+y)(a+b)`", 0, -1, -1, {"ax+bx+ay+by"}, "error 21 #0"},
        {"T3", 37, "y+`2(a-b)`", 0, -1, -1, {"2a-2b"}, "error 23 #0"},
        {"T4", 24, "`3x(a+2b)`", 0, -1, -1, {"3ax+5bx"}, "error 22 #0"},
        {"T4", 26, "`(x+y)(a+b)`", 0, -1, -1, {"ax"}, "error 20 #0"},
        {"T4", 37, "`3x(a+2b)`", 0, -1, -1, {"3ax+5bx"}, "error 22 #0"},

        {"S1", 24, "`3x(a+2b)`", 1, 2, 2, {"", "3ax", "*", "6bx"}, "error 9 #2"},
        {"S1", 26, "`(x+y)(a+b)`", 1, 4, 4, {"", "ax", "*", "bx", "+", "ay", "+", "by"}, "error 18 #2"},
        {"S1", 37, "`3x(a+2b)`", 1, -1, -1, {"", "3ax", "*", "6bx"}, "error 9 #2"},
        {"S2", 24, "`3(a+2)`", 1, 2, 2, {"", "3a", "", "6"}, "error 8 #2"},
        {"S2", 26, "`(x+1)(1+1)`", 1, 4, 4, {"", "x", "", "x", "+", "1", "+", "1"}, "error 17 #2"},
        {"S2", 37, "`3(a+2)`", 1, -1, -1, {"", "3a", "", "6"}, "error 8 #2"},
        {"S3", 24, "`3x(a+2b)`", 2, -1, -1, {"", "3", "", "", "", "", "", ""}, "error 8 #4"},
        {"S3", 26, "`(x+y)(a+b)`", 2, -1, -1, {"", "", "", "", "", "", "", "", "+", "", "", "", "+", "", "", ""}, "error 17 #4"},
        {"S3", 37, "`3x(a+2b)`", 2, -1, -1, {"", "3", "", ""}, "error 8 #2"},
        {"S4", 24, "y+`2(a-b)`", 1, 2, 2, {"", "2a", "-", "2b"}, "error 8 #0"},
        // Rule 26 keeps the term's sign in front of a visible bracket in
        // modes 1 and 2, so its first sign box may stay empty.
        {"S4", 26, "y+`(x+y)(a+b)`", 1, 4, 4, {"", "ax", "+", "bx", "+", "ay", "+", "by"}, "ok"},
        {"S4", 37, "y+`2(a-b)`", 1, -1, -1, {"", "2a", "-", "2b"}, "error 8 #0"},

        {"M1", 24, "`3x(a+2b)`", 1, 2, 2, {"", "3ax", "+", "6bx:2"}, "error 11 #3"},
        {"M1", 26, "`(x+y)(a+b)`", 1, 4, 4, {"", "ax:2", "+", "bx", "+", "ay", "+", "by"}, "error 6 #1"},
        {"M1", 37, "`3x(a+2b)`", 1, -1, -1, {"", "3ax", "+", "6bx:2"}, "error 11 #3"},
        {"M2", 24, "`3x(a+2b)`", 1, 2, 2, {"", "3ax", "+", "-6bx"}, "error 26 #3"},
        {"M2", 26, "`(x+y)(a+b)`", 1, 4, 4, {"", "-ax", "+", "bx", "+", "ay", "+", "by"}, "error 24 #1"},
        {"M2", 37, "`3x(a+2b)`", 1, -1, -1, {"", "3ax", "+", "-6bx"}, "error 26 #3"},
        {"M3", 24, "`3x(a+2b)`", 1, 2, 2, {"", "3ax", "+", "6b+"}, "error 12 #3"},
        {"M3", 26, "`(x+y)(a+b)`", 1, 4, 4, {"", "ax+", "+", "bx", "+", "ay", "+", "by"}, "error 7 #1"},
        {"M3", 37, "`3x(a+2b)`", 1, -1, -1, {"", "3ax", "+", "6b+"}, "error 12 #3"},

        {"P1", 24, "`3x(a+2b)`", 2, -1, -1, {"", "3", "", "", "+", "y", "", ""}, "error 17 #5"},
        {"P1", 26, "`(x+y)(a+b)`", 2, -1, -1, {"", "y", "", "", "+", "", "", "", "+", "", "", "", "+", "", "", ""}, "error 8 #1"},
        {"P1", 37, "`3x(a+2b)`", 2, -1, -1, {"", "3", "+", "y"}, "error 17 #3"},
        {"P2", 24, "`3x(a+2b)`", 2, -1, -1, {"", "3", "", "", "+", "6", "", "{1/2}"}, "error 18 #7"},
        {"P2", 26, "`(x+y)(a+b)`", 2, -1, -1, {"", "", "x", "", "+", "", "", "", "+", "", "", "", "+", "", "", ""}, "error 9 #2"},
        {"P3", 24, "`3x(a+2b)`", 2, -1, -1, {"", "3", "", "", "+", "6", "", "2+"}, "error 12 #7"},
        {"P3", 26, "`(x+y)(a+b)`", 2, -1, -1, {"", "", "+", "", "+", "", "", "", "+", "", "", "", "+", "", "", ""}, "error 7 #2"},
        {"P4", 24, "`3x(a+2b)`", 2, -1, -1, {"", "3", "", "", "+", "-6", "", ""}, "error 11 #5"},
        {"P4", 26, "`(x+y)(a+b)`", 2, -1, -1, {"", "-1", "", "", "+", "", "", "", "+", "", "", "", "+", "", "", ""}, "error 6 #1"},
        {"P4", 37, "`3x(a+2b)`", 2, -1, -1, {"", "3", "+", "-6"}, "error 11 #3"},
        {"P5", 24, "`3x(a+2b)`", 2, -1, -1, {"", "3", "", "", "+", "6+", "", ""}, "error 12 #5"},
        {"P5", 26, "`(x+y)(a+b)`", 2, -1, -1, {"", "1+", "", "", "+", "", "", "", "+", "", "", "", "+", "", "", ""}, "error 7 #1"},
        {"P5", 37, "`3x(a+2b)`", 2, -1, -1, {"", "3", "+", "6+"}, "error 12 #3"},

        {"N1", 24, "`3x(a+2b)`", 1, 1, 2, {"", "3ax"}, "error 13 #-1"},
        {"N1", 26, "`(a+b)(c-d)`", 1, 1, 4, {"", "ac"}, "error 15 #-1"},
        {"N2", 24, "`3x(a+2b)`", 1, 3, 2, {"", "3ax", "+", "6bx", "+", "y"}, "error 14 #-1"},
        {"N2", 26, "`(x+1)(1+1)`", 1, 5, 4, {"", "x", "+", "x", "+", "1", "+", "1", "+", "y"}, "error 16 #-1"},

        {"E1", 24, "`3x(a+2b)`", 1, 2, 2, {"", "3ax", "-", "6bx"}, "error 10 #2"},
        {"E1", 26, "`(x+y)(a+b)`", 1, 4, 4, {"", "ax", "-", "bx", "+", "ay", "+", "by"}, "error 10 #2"},
        {"E1", 37, "`3x(a+2b)`", 1, -1, -1, {"", "3ax", "-", "6bx"}, "error 10 #2"},
        {"E2", 24, "`3x(a+2b)`", 1, 2, 2, {"", "3ax", "+", "5bx"}, "error 15 #3"},
        {"E2", 26, "`(x+y)(a+b)`", 1, 4, 4, {"", "ax", "+", "2bx", "+", "ay", "+", "by"}, "error 11 #3"},
        {"E2", 37, "`3x(a+2b)`", 1, -1, -1, {"", "3ax", "+", "5bx"}, "error 15 #3"},
        {"E3", 24, "`3x(a+2b)`", 1, 2, 2, {"", "3ax", "+", "6c"}, "error 16 #3"},
        {"E3", 24, "`3x(a+2b)`", 2, -1, -1, {"", "3", "", "", "+", "6", "", "2"}, "error 16 #6"},
        {"E3", 26, "`(x+y)(a+b)`", 1, 4, 4, {"", "ax", "+", "c", "+", "ay", "+", "by"}, "error 12 #3"},
        {"E3", 37, "`3x(a+2b)`", 1, -1, -1, {"", "3ax", "+", "6c"}, "error 16 #3"},
        {"E4", 24, "`3x(a+2b)`", 1, 2, 2, {"", "3ax", "-", "5bx"}, "error 15 #3"},
        {"E4", 26, "`(x+y)(a+b)`", 1, 4, 4, {"", "ax", "-", "2bx", "+", "ay", "+", "by"}, "error 11 #3"},
        {"E4", 37, "`3x(a+2b)`", 1, -1, -1, {"", "3ax", "-", "5bx"}, "error 15 #3"},
        {"E5", 24, "`3x(a+2b)`", 1, 2, 2, {"", "3ax", "+", "7c"}, "error 20 #3"},
        {"E5", 26, "`(x+y)(a+b)`", 1, 4, 4, {"", "ax", "+", "7c", "+", "ay", "+", "by"}, "error 13 #3"},
        {"E5", 37, "`3x(a+2b)`", 1, -1, -1, {"", "3ax", "+", "7c"}, "error 20 #3"},
        {"E5", 37, "`{1/2}(4x-6)`", 1, -1, -1, {"", "2x", "+", "0a"}, "error 20 #3"},

        {"F1", 24, "2*`3(1+2)`", 2, -1, -1, {"", "", "", ""}, "error 19 #0"},
        {"F1", 26, "2`(1+2)``(1+3)`", 2, -1, -1, {"", "", "", "", "", "", "", ""}, "error 14 #0"},
        {"F1", 37, "2*`3(1+2)`", 2, -1, -1, {"", "", "", ""}, "error 19 #0"},
        {"F2", 24, "`3(a+2)`", 2, -1, -1, {"", "3", "", "", ""}, "error 13 #-1"},
        {"F2", 26, "`(a+1)(1+1)`", 2, -1, -1, {"", "", "", "+", "", "", "+", "1", "", ""}, "error 15 #-1"},
        {"F2", 37, "`3(a+2)`", 2, -1, -1, {"", "3", "", ""}, "error 13 #-1"},
    };
    return cases;
}

TEST(FormulaResultCheck, EachCheckGivesTheCodeOfItsRule)
{
    for (const TResultCheckCase& c : Cases()) {
        // Set directly from the row instead of through CheckParamInput, so a row can choose a
        // count such as 5 slots for 4 terms.
        const TRuleExtObject counts(c.a, c.b);
        // A mismatch does not stop the loop, so one run reports every failing row. The message
        // leaves out the mode: the two E3 rows of rule 24 differ only in the values reported.
        EXPECT_EQ(Check(c, &counts), c.outcome) << c.check << " rule " << c.rule << " " << c.marked;
    }
}

// A step reloaded with a plain parameter object, or none, reads as no slot
// count chosen: the check rebuilds every term and judges the input as usual.
TEST(FormulaResultCheck, MissingOrPlainParameterReadsAsNoCounts)
{
    const TRuleObject plain;
    // The cast gives both list elements one type; with a bare nullptr the type of the braced list
    // could not be deduced.
    for (const TRuleObject* object : {static_cast<const TRuleObject*>(nullptr), &plain}) {
        // Expected text stands in the second argument, so the row's label, counts and outcome are
        // mere fillers.
        EXPECT_EQ(Check({"", 24, "`3x(a+2b)`", 1, 0, 0, {"", "3ax", "+", "6bx"}, ""}, object), "ok");
        // The coefficient 6 is right but the x is lost, so the letters are blamed, at box 3.
        EXPECT_EQ(Check({"", 24, "`3x(a+2b)`", 1, 0, 0, {"", "3ax", "+", "6b"}, ""}, object), "error 16 #3");
        // The product has four terms, ac, -ad, bc and -bd. Typing one is refused as too few, with
        // the same outcome as the N1 row that asked for one slot.
        EXPECT_EQ(Check({"", 26, "`(a+b)(c-d)`", 1, 0, 0, {"", "ac"}, ""}, object), "error 15 #-1");
        // Four boxes for each of the four terms: sign, coefficient and two exponents. Empty
        // coefficients and exponents read as 1 and the empty first sign as plus, which gives
        // ac-ad+bc-bd.
        EXPECT_EQ(Check({"", 26, "`(a+b)(c-d)`", 2, 0, 0, {"", "", "", "", "-", "", "", "", "+", "", "", "", "-", "", "", ""}, ""},
                        object),
                  "ok");
    }
}

}  // namespace
}  // namespace kolvik
