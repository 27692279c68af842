/*
 * Checks power rules 8, 38, 39 and 52 on a zero base, then the equality test on powers of
 * monomials. The first two tests build each rule by code without a problem: one runs the marking
 * check and compares its code and span, the other calls the result check directly and expects an
 * arithmetic exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/Equality.h"
#include "rules/RuleFactory.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;

// What the power rules share: zero to the power 0 or below is undefined.
TEST(PowerRules, RefuseMarkingZeroToTheZerothPower)
{
    // The span counts characters without the backticks, end exclusive: the five of 0^{0} give 0-5.
    // In the last row the marked minus and power are reported as one span, 1-9, x being character
    // 0.
    const struct {
        int32_t code;
        const char* marked;
        const char* outcome;
    } cases[] = {
        {8, "`0^{0}`", "mark 15 @0-5"},
        {8, "`(0)^{-2}`", "mark 15 @0-8"},
        {38, "`0^{0}*0^{2}`", "mark 6 @0-5"},
        {39, "`(0)^{0}`", "mark 6 @0-7"},
        {52, "`0^{0}`", "mark 2 @0-5"},
        {52, "x`-``(0)^{0}`", "mark 2 @1-9"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TRule> rule = CreateRuleByCode(c.code, nullptr);
        EXPECT_EQ(test::MarkOutcome(*rule, c.marked), c.outcome) << c.code << " " << c.marked;
    }
}

TEST(PowerRules, ZeroToANegativePowerIsADivisionByZero)
{
    // Where the marking check is passed by (a result checked against a
    // stored step), raising zero to a negative power fails as arithmetic.
    const struct {
        int32_t code;
        const char* marked;
    } cases[] = {
        {8, "`(0a)^{-1}`"},
        {39, "`(0a)^{-1}`"},
        {52, "`0^{-1}`"},
        {52, "2`(0)^{-3}`"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TRule> rule = CreateRuleByCode(c.code, nullptr);
        auto expression = Marked(c.marked);
        // Only EArithmException is caught; another exception type would end the test and leave the
        // remaining rows unrun.
        try {
            rule->CheckTypedResult(*expression, {"", "1"}, nullptr, InputModeVaba);
            ADD_FAILURE() << c.code << " " << c.marked << ": no exception";
        } catch (const EArithmException& e) {
            EXPECT_EQ(e.Code, EArithmException::DivisionByZero) << c.code << " " << c.marked;
        }
    }
}

TEST(PowerRules, PowersOfMonomialsJoinTheNormalForm)
{
    // In -(-2a)^{3} the cube gives -8a^{3} and the outer minus turns it into 8a^{3}. The false
    // rows differ in one thing each, the coefficient (6 for 8) or the exponent (2 for 3).
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"(2a)^{3}", "8a^{3}", true},
        {"(3x^{2}y)^{2}", "9x^{4}y^{2}", true},
        {"-(-2a)^{3}", "8a^{3}", true},
        {"(2a)^{3}", "6a^{3}", false},
        {"(2a)^{3}", "8a^{2}", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpressionsEqual(*ParseAvaldis(c.a), *ParseAvaldis(c.b), nullptr), c.equal) << c.a << " " << c.b;
}

}  // namespace
}  // namespace kolvik
