// Rules 18 and 19: divide a fraction to the task's precision and round.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "rules/ApplyDialogue.h"
#include "rules/RuleFactory.h"
#include "rules/numbers/RuleFixJaga.h"
#include "rules/RuleStepSupport.h"
#include "rules/numbers/RuleYmarda.h"

namespace kolvik {
namespace {

using test::MarkOutcome;
using test::SearchSpans;
using test::TTemplateCase;
using test::TTypedCase;

// A decimal-approximation task asking for the given number of places.
class TPrecisionTask : public TProblemContext {
public:
    // Only the problem class goes to the base constructor. The number of places is set in the
    // body, so it is in place before a rule is given the task's address.
    explicit TPrecisionTask(int64_t places) : TProblemContext(static_cast<int32_t>(TProblemClass::Kymnendlahend))
    {
        Precision = places;
    }
};

TEST(RuleFixJaga, DividesOnePlaceFurtherThanAsked)
{
    // The task is declared before the rule that receives its address, so it is destroyed after the
    // rule.
    TPrecisionTask twoPlaces(2);
    TRuleFixJaga rule(&twoPlaces);
    // A span is a start and end offset in the text: "{1/3}" has five characters, hence 0-5, and
    // the whole part of "2{1/3}" belongs to the same span.
    EXPECT_EQ(SearchSpans(rule, "{1/3}"), "0-5");
    EXPECT_EQ(SearchSpans(rule, "2{1/3}"), "0-6");
    EXPECT_EQ(SearchSpans(rule, "0,333"), "");
    EXPECT_EQ(SearchSpans(rule, "-{1/3}"), "");
    EXPECT_EQ(MarkOutcome(rule, "`{1/3}`"), "ok");
    // Code 0 covers both a missing marking and a marked term inside a longer sum. The number after
    // "#" is the box at fault, with -1 when no box is concerned.
    EXPECT_EQ(MarkOutcome(rule, "{1/3}"), "error 0 #-1");
    EXPECT_EQ(MarkOutcome(rule, "`{1/3}`+{1/2}"), "error 0 #-1");

    // Digits past the extra place are cut off, not rounded: {2/3} gives 0,666 and not 0,667. Short
    // quotients are padded with zeros, so {1/2} becomes 0,500. A minus stays in front of the box,
    // which holds only the magnitude.
    const TTemplateCase cases[] = {
        {"`{1/3}`", 0, "??", "?0,333?", {8}},
        {"`{2/3}`", 1, "??", "?0,666?", {8}},
        {"`{1/2}`", 2, "??", "?0,500?", {8}},
        {"`3`", 0, "??", "?3,000?", {8}},
        {"`-{1/3}`", 0, "-??", "-?0,333?", {8}},
    };
    test::ExpectTemplates(rule, cases);
    TPrecisionTask threePlaces(3);
    TRuleFixJaga finer(&threePlaces);
    test::ExpectTemplate(finer, {"`{1/4}`", 0, "??", "?0,2500?", {8}});
}

TEST(RuleFixJaga, ChecksTheTypedDecimal)
{
    TPrecisionTask twoPlaces(2);
    TRuleFixJaga rule(&twoPlaces);
    // Three decimals are the minimum for two places, and further correct digits are accepted. 0,33
    // is too short (3), while 0,334 and 0,667 have a wrong digit (4) because the quotient must be
    // cut off. Code 2 covers text that is no usable decimal, including a fraction and an overlong
    // number.
    const TTypedCase cases[] = {
        {"`{1/3}`", 0, {"0,333"}, "ok"},
        {"`{1/3}`", 0, {"0.333"}, "ok"},
        {"`{1/3}`", 0, {"0,3333"}, "ok"},
        {"`{1/3}`", 0, {"0,33"}, "error 3 #0"},
        {"`{1/3}`", 0, {"0,334"}, "error 4 #0"},
        {"`{2/3}`", 0, {"0,667"}, "error 4 #0"},
        {"`{1/3}`", 0, {""}, "error 1 #0"},
        {"`{1/3}`", 0, {"0,3{"}, "error 2 #0"},
        {"`{1/3}`", 0, {"{333/1000}"}, "error 2 #0"},
        {"`{1/3}`", 0, {"0,33333333333333333333333"}, "error 2 #0"},
    };
    test::ExpectTypedOutcomes(rule, cases);
}

TEST(RuleYmarda, RoundsToThePrecision)
{
    TPrecisionTask twoPlaces(2);
    TRuleYmarda rule(&twoPlaces);
    // The written decimals count, not the value: 0,500 and 3,000 still have a place to drop, while
    // 0,33 already has just two.
    EXPECT_EQ(SearchSpans(rule, "0,333"), "0-5");
    EXPECT_EQ(SearchSpans(rule, "0,500"), "0-5");
    EXPECT_EQ(SearchSpans(rule, "3,000"), "0-5");
    EXPECT_EQ(SearchSpans(rule, "0,33"), "");
    EXPECT_EQ(SearchSpans(rule, "{1/3}"), "");

    const test::TMarkCase marks[] = {
        {"`0,333`", "ok"},
        {"`-0,333`", "ok"},
        {"0,333", "error 0 #-1"},
        {"`{1/3}`", "error 4 #-1"},
        {"`0,5`+`0,25`", "error 5 #-1"},
    };
    test::ExpectMarkOutcomes(rule, marks);

    // Halves round away from zero on the magnitude: 0,045 is 4,5 hundredths, which gives 5 and so
    // -0,05. A carry may reach the whole part, as 0,996 becomes 1,00, and closing zeros are kept.
    const TTemplateCase cases[] = {
        {"`0,333`", 0, "??", "?0,33?", {8}},
        {"`0,666`", 1, "??", "?0,67?", {8}},
        {"`0,500`", 2, "??", "?0,50?", {8}},
        {"`0,996`", 0, "??", "?1,00?", {8}},
        {"`-0,045`", 0, "-??", "-?0,05?", {8}},
    };
    test::ExpectTemplates(rule, cases);
    EXPECT_EQ(test::AutomaticResult(rule, "0,333"), "0,33");
}

TEST(RuleYmarda, TellsAWrongValueFromAWrongPlace)
{
    TPrecisionTask twoPlaces(2);
    TRuleYmarda rule(&twoPlaces);
    // Too few places give code 3 even when the value is equal, as with 0,5 for 0,50. A wrong last
    // digit and a surplus place both give code 6, so 0,670 is refused although it equals 0,67.
    const TTypedCase cases[] = {
        {"`0,666`", 0, {"0,67"}, "ok"},
        {"`0,666`", 0, {"0,66"}, "error 6 #0"},
        {"`0,666`", 0, {"0,7"}, "error 3 #0"},
        {"`0,666`", 0, {"0,670"}, "error 6 #0"},
        {"`0,500`", 0, {"0,50"}, "ok"},
        {"`0,500`", 0, {"0,5"}, "error 3 #0"},
        {"`0,666`", 0, {""}, "error 1 #0"},
        {"`0,666`", 0, {"0,6{"}, "error 2 #0"},
        {"`0,666`", 0, {"-0,67"}, "error 2 #0"},
    };
    test::ExpectTypedOutcomes(rule, cases);

    // Precision 0 rounds to a whole number written without a separator.
    TPrecisionTask noPlaces(0);
    TRuleYmarda whole(&noPlaces);
    test::ExpectTemplate(whole, {"`2,5`", 0, "??", "?3?", {8}});
    EXPECT_EQ(test::TypedOutcome(whole, {"`2,5`", 0, {"3"}, ""}), "ok");
}

TEST(RuleFixJagaYmarda, TheSolverDividesThenRounds)
{
    // Cutting off keeps the deciding digit true. For two places 0,3449 is cut to 0,344 and rounds
    // to 0,34, whereas rounding it first to 0,345 would end at 0,35.
    const struct {
        const char* task;
        int64_t places;
        const char* divided;
        const char* rounded;
    } cases[] = {
        {"{1/3}", 2, "0,333", "0,33"},
        {"{2/3}", 2, "0,666", "0,67"},
        {"{1/2}", 2, "0,500", "0,50"},
        {"1{7/8}", 1, "1,87", "1,9"},
    };
    for (const auto& c : cases) {
        TPrecisionTask task(c.places);
        TRuleFixJaga divide(&task);
        TRuleYmarda round(&task);
        EXPECT_EQ(test::AutomaticResult(divide, c.task), c.divided) << c.task;
        // The rounding starts from the expected text, not from the division's output, so a failure
        // in one rule does not spill into the other's check.
        EXPECT_EQ(test::AutomaticResult(round, c.divided), c.rounded) << c.task;
    }
}

// The test task offers both rules but has no precision: they find no place
// and the marking is refused as "the rule does not apply".
class TFixJagaRecordingHost : public TApplyDialogueHost {
public:
    // Returning false goes with the Refused outcome expected below; the code is kept so that the
    // test can compare it.
    bool MarkError(const ERuleException& e, const TAvaldis&) override
    {
        Errors.push_back(e.Code);
        return false;
    }
    void ParamInputError(const ERuleException&, const std::string&, const TConstraintCodes&) override {}
    void ParamKeysDropped(const std::string&) override {}

    std::vector<int32_t> Errors;
};

TEST(RuleFixJagaYmarda, WithoutAPrecisionTheyApplyNowhere)
{
    const TProblemContext testTask(0);
    const TPrecisionTask negative(-1);
    const struct {
        int32_t code;
        const char* text;
        const char* marked;
    } cases[] = {
        {18, "{1/3}", "`{1/3}`"},
        {19, "0,333", "`0,333`"},
    };
    const TProblemContext* tasks[] = {&testTask, &negative, nullptr};
    for (const TProblemContext* task : tasks) {
        for (const auto& c : cases) {
            std::unique_ptr<TRule> rule = CreateRuleByCode(c.code, task);
            EXPECT_EQ(SearchSpans(*rule, c.text), "") << c.code;
            EXPECT_EQ(MarkOutcome(*rule, c.marked), "error 0 #-1") << c.code;
            // A new host for each case keeps Errors down to the codes of a single run.
            TFixJagaRecordingHost host;
            std::unique_ptr<TRuleObject> object;
            const TApplyDialogueResult result =
                RunApplyDialogue(*rule, *test::Marked(c.marked), InputModeVaba, false, object, "", host);
            EXPECT_EQ(result.Outcome, TApplyOutcome::Refused) << c.code;
            // The same marking gives code 0 when the rule is asked directly through MarkOutcome,
            // but the dialogue hands the host the negated offset.
            EXPECT_EQ(host.Errors, std::vector<int32_t>{-RuleNotApplicableOffset}) << c.code;
        }
    }
}

}  // namespace
}  // namespace kolvik
