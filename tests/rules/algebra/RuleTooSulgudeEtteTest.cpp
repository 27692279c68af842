#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "rules/ProblemContext.h"
#include "rules/ApplyDialogue.h"
#include "rules/Equality.h"
#include "rules/ParamWindowPort.h"
#include "rules/ParamWindowSupport.h"
#include "rules/RuleAuto.h"
#include "rules/RuleFactory.h"
#include "rules/RuleParamObjects.h"
#include "rules/RuleStepSupport.h"
#include "rules/algebra/RuleTooSulgudeEtte.h"
#include "rules/RuleTooSulgudeEtteObject.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;
using test::TTemplateCase;

// A task of type 59, where only whole sums are factored.
class TFactorProblem : public TProblemContext {
public:
    TFactorProblem() : TProblemContext(59) {}
};

using test::TTypedWindow;

class RuleTooSulgudeEtteWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = SetParamWindowCreator([] { return std::make_unique<TTypedWindow>(); });
    }
    void TearDown() override { SetParamWindowCreator(std::move(previous_)); }

    // Prepares the rule on the marked expression and types the factor into
    // the window: the outcome of the check and the factor it keeps.
    std::string CheckFactor(const char* marked, const std::string& typed, int32_t mode = InputModeStruktuurne)
    {
        TRuleTooSulgudeEtte rule(nullptr);
        std::unique_ptr<TAvaldis> expression = Marked(marked);
        rule.Prepare(*expression, mode, true);
        if (rule.ParamWindow)
            rule.ParamWindow->SetEditorText("?" + typed + "?");
        std::unique_ptr<TRuleObject> object = std::make_unique<TRuleObject>();
        std::string outcome = Outcome([&] { EXPECT_TRUE(rule.CheckParamInput(*expression, mode, object)); });
        if (outcome == "ok")
            outcome += " " + object->ToText();
        return outcome;
    }

private:
    TParamWindowCreator previous_;
};

std::string TermsText(const TAvaldisRefs& terms)
{
    return TRuleTooSulgudeEtte::CommonFactor(terms)->GetText();
}

// ---- The common factor ----

TEST(RuleTooSulgudeEtte, CommonFactorOfTheTerms)
{
    const struct {
        const char* sum;
        const char* factor;
    } cases[] = {
        {"6a+9ab", "3a"},
        {"-6a-9ab", "-3a"},      // the first term's sign
        {"6a-9ab", "3a"},
        {"a+ab", "a"},           // the coefficient 1 is not written
        {"-a+ab", "-a"},
        {"4+6", "2"},
        {"2x^{2}y+4x^{3}", "2x^{2}"},
        {"x^{-1}+x^{-2}", "x^{-2}"},
        {"x^{-1}+x^{2}", "x^{-1}"},
        {"x^{-1}+y", "1"},         // a letter a term lacks is left out
        {"{3/4}a+6a", "0,75a"},    // the first value's denominator stays
        {"{1/3}a+a", "{1/3}a"},
        {"{4/3}x+4x", "1{1/3}x"},
        {"1,5x+3x", "1,5x"},
        {"-(2x)+4x", "-2x"},       // a signed bracket counts by its content
    };
    for (const auto& c : cases) {
        auto sum = ParseAvaldis(c.sum);
        EXPECT_EQ(TermsText(sum->GetChildren()), c.factor) << c.sum;
    }
}

TEST(RuleTooSulgudeEtte, QuotientTermsWithTheirSigns)
{
    auto sum = ParseAvaldis("6a-9ab+3a^{2}");
    auto factor = ParseAvaldis("-3a");
    const char* expected[] = {"-2", "+3b", "-a"};
    for (int i = 0; i < sum->ChildCount(); ++i) {
        auto quotient = TRuleTooSulgudeEtte::QuotientTerm(*sum->GetChild(i), *factor, i > 0, false);
        EXPECT_EQ(quotient->GetText(), expected[i]);
    }
    auto first = TRuleTooSulgudeEtte::QuotientTerm(*sum->GetChild(0), *ParseAvaldis("3a"), false, true);
    EXPECT_EQ(first->TextWithFilledBoxes(), "???2?");
    EXPECT_EQ(first->GetConstraintCodes(), (TConstraintCodes{10, 21}));
}

TEST(RuleTooSulgudeEtte, WhichSumsCanBeFactored)
{
    const struct {
        const char* text;
        bool factorable;
    } cases[] = {
        {"6a+9ab", true},
        {"a+b", false},
        {"2a+3b", false},
        {"(6a+9ab)", true},
        {"-(6a+9ab)", true},
        {"(6a+9ab)^{2}", false},  // a bracket that is the base of a power
        {"a(b+c)+ab", false},     // a term that is not a monomial
        {"{1/2}x+y", false},      // the last term decides: y + 1/2 x
        {"y+{1/2}x", true},
        {"0a+0b", false},          // a zero factor would divide by zero
        {"0+2x+4", true},
    };
    for (const auto& c : cases) {
        auto node = ParseAvaldis(c.text);
        EXPECT_EQ(TRuleTooSulgudeEtte::IsFactorableSum(node.get()), c.factorable) << c.text;
    }
}

// ---- Where the rule applies ----

TEST(RuleTooSulgudeEtte, FindsAFactorableSumOrTerms)
{
    const struct {
        const char* text;
        const char* spans;
        const char* type59;
    } cases[] = {
        {"6a+9ab", "0-6", "0-6"},
        {"2(6a+9ab)", "1-9", "1-9"},
        {"x-(6a+9ab)", "1-10", "1-10"},
        {"2x+3y+4x", "5-8 0-2", ""},
        {"x+6a+9ab", "4-8 1-4", ""},
        {"a+b", "", ""},
        {"1+1+1", "", ""},
        {"x=2a+4", "2-6", "2-6"},
        {"a(2b+4c)+d", "1-8", "1-8"},
    };
    TFactorProblem problem;
    for (const auto& c : cases) {
        TRuleTooSulgudeEtte plain(nullptr);
        TRuleTooSulgudeEtte inType59(&problem);
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(test::SpansText(FindRuleSelections(plain, *expression)), c.spans) << c.text;
        EXPECT_EQ(test::SpansText(FindRuleSelections(inType59, *expression)), c.type59) << c.text;
    }
}

// The first subset in the order of the masks 3, 4, 5, ..., found by trying them all.
std::vector<int> FirstSubsetByMasks(const TAvaldis& sum)
{
    const int n = sum.ChildCount();
    for (uint32_t mask = 3; mask < (1u << n); ++mask) {
        std::vector<bool> chosen(static_cast<std::size_t>(n));
        std::vector<int> indices;
        for (int i = 0; i < n; ++i) {
            chosen[static_cast<std::size_t>(i)] = (mask >> i) & 1u;
            if (chosen[static_cast<std::size_t>(i)])
                indices.push_back(i);
        }
        if (TRuleTooSulgudeEtte::TermSubsetHasCommonFactor(sum, chosen))
            return indices;
    }
    return {};
}

TEST(RuleTooSulgudeEtte, TermSearchFindsTheFirstMaskWithoutTryingThemAll)
{
    // Terms that make every clause of the common factor matter: zeros,
    // coefficients 1, fractions, shared and missing letters, zero and
    // negative exponents and terms that are not monomials. Some sums need
    // three terms: in 0y^{-1}+x+0y no pair has a factor, all three have y^{-1}.
    const std::vector<std::string> pool = {
        "1", "2", "3", "6", "0", "-1", "-2", "{1/2}", "1,5", "x", "2x", "-x", "y", "xy", "4xy", "x^{2}",
        "x^{-1}", "2x^{-1}", "y^{-2}", "0x", "0y", "{1/3}y", "(a+b)", "2:x", "-(3x)", "xx^{-1}", "x^{0}",
        "0x^{-1}", "0y^{-1}", "x^{0}y", "z", "0z^{-1}", "xz^{-1}", "0xy^{-1}",
    };
    std::mt19937 random(53);
    int longer = 0;
    for (int round = 0; round < 4000; ++round) {
        const int n = 2 + static_cast<int>(random() % 8);
        std::string text;
        for (int i = 0; i < n; ++i) {
            const std::string& term = pool[random() % pool.size()];
            if (i > 0)
                text += term[0] == '-' ? "" : "+";
            text += term;
        }
        auto sum = ParseAvaldis(text);
        if (!sum->Is<TSumVah>())
            continue;
        const std::vector<int> found = TRuleTooSulgudeEtte::FirstFactorableTermSubset(*sum);
        ASSERT_EQ(found, FirstSubsetByMasks(*sum)) << text;
        longer += found.size() > 2 ? 1 : 0;
    }
    EXPECT_GT(longer, 10);  // the sets of three were met
    auto triple = ParseAvaldis("1+0y^{-1}+x+0y+6+1,5");
    EXPECT_EQ(TRuleTooSulgudeEtte::FirstFactorableTermSubset(*triple), (std::vector<int>{1, 2, 3}));
}

TEST(RuleTooSulgudeEtte, TermSearchOfLongSumsEnds)
{
    // Past 64 terms no bit mask could hold a subset; the search still answers.
    std::string ones = "1";
    for (int i = 1; i < 200; ++i)
        ones += "+1";
    auto noFactor = ParseAvaldis(ones);
    EXPECT_TRUE(TRuleTooSulgudeEtte::FirstFactorableTermSubset(*noFactor).empty());
    TRuleTooSulgudeEtte rule(nullptr);
    EXPECT_TRUE(FindRuleSelections(rule, *noFactor).empty());

    // Numerators without letters: only a shared divisor counts.
    std::string primes = "2";
    int count = 1;
    for (int n = 3; count < 100; n += 2) {
        bool prime = true;
        for (int d = 3; d * d <= n; d += 2)
            prime = prime && n % d != 0;
        if (prime) {
            primes += "+" + std::to_string(n);
            ++count;
        }
    }
    EXPECT_TRUE(TRuleTooSulgudeEtte::FirstFactorableTermSubset(*ParseAvaldis(primes)).empty());
    EXPECT_EQ(TRuleTooSulgudeEtte::FirstFactorableTermSubset(*ParseAvaldis(primes + "+35")), (std::vector<int>{2, 100}));

    auto lateFactor = ParseAvaldis(ones + "+2x+y+4x");
    EXPECT_EQ(TRuleTooSulgudeEtte::FirstFactorableTermSubset(*lateFactor), (std::vector<int>{200, 202}));
    EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *lateFactor)), "404-407 399-402");
}

// ---- Marking ----

TEST(RuleTooSulgudeEtte, ChecksTheMarking)
{
    const struct {
        const char* marked;
        const char* outcome;
    } cases[] = {
        {"`6a+9ab`", "ok"},
        {"`-6a-9ab`", "ok"},
        {"2`(6a+9ab)`", "ok"},
        {"`-(6a+9ab)`", "ok"},
        {"`-``(6a+9ab)`x", "ok"},
        {"x+`6a`+`9ab`", "ok"},
        {"`6a`+9ab+`3a^{2}`", "ok"},
        {"6a+9ab", "mark 2"},
        {"`a+b`", "mark 3 @0-1"},
        {"`a`+`b`", "mark 3 @0-1"},
        {"`a(b+c)`+`d`", "mark 6 @0-6"},
        {"(`6a+9ab`)+`x`", "mark 0 @8-10"},
        {"`x=6a+9ab`", "mark 5 @0-8"},
        {"`6a+9ab`=`3`", "mark 5 @0-8"},  // both sides mark the equation
        {"`2a`", "mark 1 @0-2"},
        {"`2a`+4b+(`2a`+4)", "mark 8 @7-9"},
        {"`2`a+`4`b", "mark 7 @0-1"},
    };
    for (const auto& c : cases) {
        TRuleTooSulgudeEtte rule(nullptr);
        EXPECT_EQ(Outcome([&] { rule.CheckMarks(*Marked(c.marked)); }), c.outcome) << c.marked;
    }
}

TEST(RuleTooSulgudeEtte, Type59FactorsWholeSumsOnly)
{
    TFactorProblem problem;
    TRuleTooSulgudeEtte inType59(&problem);
    TRuleTooSulgudeEtte plain(nullptr);
    EXPECT_EQ(Outcome([&] { inType59.CheckMarks(*Marked("`6a`+`9ab`+3a^{2}")); }), "mark 33 @0-13");
    EXPECT_EQ(Outcome([&] { plain.CheckMarks(*Marked("`6a`+`9ab`+3a^{2}")); }), "ok");
    EXPECT_EQ(Outcome([&] { inType59.CheckMarks(*Marked("`6a+9ab+3a^{2}`")); }), "ok");
    // Not all terms share a factor: a part of the sum may be factored.
    EXPECT_EQ(Outcome([&] { inType59.CheckMarks(*Marked("`6a`+`9ab`+b")); }), "ok");
}

// ---- The result template ----

TEST(RuleTooSulgudeEtte, BuildsTheTemplateOfEachInputMode)
{
    const TTemplateCase cases[] = {
        {"`6a+9ab`", 0, "??", "?3a(2+3b)?", {17}},
        {"`6a+9ab`", 1, "3a(??)", "3a(?2+3b?)", {18}},
        {"`6a+9ab`", 2, "3a(????????)", "3a(???2??+??3b?)", {10, 21, 10, 21}},
        {"`-6a-9ab`", 0, "??", "?-3a(2+3b)?", {17}},
        {"`-6a-9ab`", 2, "-3a(????????)", "-3a(???2??+??3b?)", {10, 21, 10, 21}},
        {"x+`6a`+`9ab`", 0, "x??", "x?+3a(2+3b)?", {17}},
        {"`6a`+x+`9ab`", 0, "??+x", "?3a(2+3b)?+x", {17}},
        {"2`(6a+9ab)`", 0, "??2*??", "??2*?3a(2+3b)?", {10, 17}},
        {"2`(6a+9ab)`", 1, "2*3a(??)", "2*3a(?2+3b?)", {18}},
        {"x-`(6a+9ab)`", 0, "x??", "x?-3a(2+3b)?", {17}},  // marking the bracket marks the signed term
        {"x-2`(6a+9ab)`", 0, "x??2*??", "x?-?2*?3a(2+3b)?", {10, 17}},
        {"x-2`(-6a-9ab)`", 0, "x??2*??", "x?+?2*?3a(2+3b)?", {10, 17}},
        {"`-(6a+9ab)`", 0, "??", "?-3a(2+3b)?", {17}},
        {"`-``(6a+9ab)`x", 0, "????*x", "?-??3a(2+3b)?*x", {10, 17}},
        {"`x^{2}+x`", 0, "??", "?x(x+1)?", {17}},
        {"`x^{-1}+x^{-2}`", 0, "??", "?x^{-2}(x+1)?", {17}},
    };
    test::ExpectTemplates<TRuleTooSulgudeEtte>(cases);
}

struct TFactorTypedCase {
    const char* marked;
    int32_t mode;
    TStrings typed;
    const char* outcome;
};

void ExpectTypedOutcomes(const std::vector<TFactorTypedCase>& cases, const TRuleObject* object = nullptr)
{
    for (const auto& c : cases) {
        TRuleTooSulgudeEtte rule(nullptr);
        std::unique_ptr<TAvaldis> expression = Marked(c.marked);
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*expression, c.typed, object, c.mode); }), c.outcome)
            << c.marked << " mode " << c.mode << " typed " << c.typed[0] << " | " << c.typed.back();
    }
}

// Whether the normal form can multiply a factorization out; until it can,
// every typed factorization compares unequal.
bool EqualityOpensBrackets()
{
    return ExpressionsEqual(*ParseAvaldis("3a(2+3b)"), *ParseAvaldis("6a+9ab"), nullptr);
}

TEST(RuleTooSulgudeEtte, ChecksTheTypedResultBeforeComparing)
{
    ExpectTypedOutcomes({
        {"`6a+9ab`", 0, {""}, "error 19 #0"},
        {"`6a+9ab`", 0, {"3a(2+3b"}, "error 17 #0"},
        {"x+`6a`+`9ab`", 0, {"3a(2+3b)"}, "error 18 #0"},
        {"2`(6a+9ab)`", 0, {"*", "3a(2+3b)"}, "error 15 #0"},
        {"2`(6a+9ab)`", 0, {"", ""}, "error 19 #1"},
        {"x-2`(6a+9ab)`", 0, {"", "3a(2+3b)"}, "error 16 #0"},
        {"`6a+9ab`", 1, {""}, "error 17 #0"},

        {"`6a+9ab`", 2, {"", "2", "+", "3b"}, "ok"},
        {"`6a+9ab`", 2, {"", "3b", "+", "2"}, "ok"},
        {"`-6a-9ab`", 2, {"", "2", "+", "3b"}, "ok"},
        {"`6a+9ab`", 2, {"-", "2", "+", "3b"}, "error 26 #0"},
        {"`6a+9ab`", 2, {"", "2", "+", "3a"}, "error 28 #3"},
        {"`6a+9ab`", 2, {"", "2", "", ""}, "error 25 #-1"},
        {"`6a+9ab`", 2, {"", "2", "", "3b"}, "error 16 #2"},
        {"`6a+9ab`", 2, {"x", "2", "+", "3b"}, "error 15 #0"},
        {"`6a+9ab`", 2, {"", "2", "+", "-3b"}, "error 20 #3"},
        {"`6a+9ab`", 2, {"", "2", "+", "3b+1"}, "error 24 #3"},
        {"`6a+9ab`", 2, {"", "2", "+", "3b)"}, "error 17 #3"},
        {"`6a+9ab`", 2, {"", "2", "+", "4b"}, "error 27 #3"},
        {"`6a+9ab`", 2, {"", "2", "-", "3b"}, "error 26 #2"},
        {"`6a+9ab`", 2, {"", "2", "+", "5c"}, "error 29 #3"},
        {"`6a+9ab`", 2, {"", "", "", ""}, "error 25 #-1"},
        {"`6a+9ab`", 2, {"", "2", "+", "0b", "+", "3b"}, "error 25 #-1"},  // a zero term does not count
    });
}

TEST(RuleTooSulgudeEtte, ChecksTheTypedResultAgainstTheFactorization)
{
    ASSERT_TRUE(EqualityOpensBrackets());
    ExpectTypedOutcomes({
        {"`6a+9ab`", 0, {"3a(2+3b)"}, "ok"},
        {"`6a+9ab`", 0, {"3(2a+3ab)"}, "ok"},
        {"`6a+9ab`", 0, {"6a+9ab"}, "error 21 #0"},
        {"`6a+9ab`", 0, {"-3a(2+3b)"}, "error 23 #0"},
        {"`6a+9ab`", 0, {"3a(2+2b)"}, "error 22 #0"},
        {"`-6a-9ab`", 0, {"-3a(2+3b)"}, "ok"},
        {"x+`6a`+`9ab`", 0, {"+3a(2+3b)"}, "ok"},
        {"2`(6a+9ab)`", 0, {"", "3a(2+3b)"}, "ok"},
        {"2`(6a+9ab)`", 0, {"-", "3a(2+3b)"}, "error 23 #0"},
        {"2`(6a+9ab)`", 0, {"-", "-3a(2+3b)"}, "ok"},
        {"x-2`(6a+9ab)`", 0, {"-", "3a(2+3b)"}, "ok"},
        {"x-2`(6a+9ab)`", 0, {"+", "-3a(2+3b)"}, "ok"},
        {"x-2`(6a+9ab)`", 0, {"-", "3a(2+2b)"}, "error 22 #1"},
        {"x-`(6a+9ab)`", 0, {"-3a(2+3b)"}, "ok"},

        {"`6a+9ab`", 1, {"2+3b"}, "ok"},
        {"`6a+9ab`", 1, {"3b+2"}, "ok"},
        {"`6a+9ab`", 1, {"-2-3b"}, "error 23 #0"},
        {"`6a+9ab`", 1, {"2+3a"}, "error 22 #0"},

        // Terms that make nothing together: the factorization is worth zero
        // and is its own opposite, so no sign of it is wrong.
        {"x=`5t`-3-`5t`", 0, {"5t(1-1)"}, "ok"},
        {"x=`5t`-3-`5t`", 0, {"-5t(1-1)"}, "ok"},
        {"x=`5t`-3-`5t`", 0, {"5t(1-2)"}, "error 22 #0"},
        {"x=`5t`-3-`5t`", 1, {"1-1"}, "ok"},
        {"x=`5t`-3-`5t`", 1, {"1-2"}, "error 22 #0"},
    });
}

TEST(RuleTooSulgudeEtte, AppliesItselfAutomatically)
{
    const struct {
        const char* text;
        const char* next;
    } cases[] = {
        {"6a+9ab", "3a(2+3b)"},
        {"-6a-9ab", "-3a(2+3b)"},
        {"2x+3y+4x", "2x(1+2)+3y"},
        {"x+6a+9ab", "x+3a(2+3b)"},
        {"2(6a+9ab)", "2*3a(2+3b)"},
        {"x-(6a+9ab)", "x-3a(2+3b)"},
    };
    for (const auto& c : cases) {
        TRuleTooSulgudeEtte rule(nullptr);
        std::unique_ptr<TAvaldis> next = ApplyRuleAutomatically(rule, *ParseAvaldis(c.text));
        ASSERT_NE(next, nullptr) << c.text;
        EXPECT_EQ(next->GetText(), c.next) << c.text;
    }
}

// ---- The factor the learner chooses ----

TEST_F(RuleTooSulgudeEtteWindow, PreparesTheWindowInModesOneAndTwo)
{
    TRuleTooSulgudeEtte rule(nullptr);
    std::unique_ptr<TAvaldis> expression = Marked("`6a`+`9ab`");
    rule.Prepare(*expression, InputModeVaba, true);
    EXPECT_EQ(rule.ParamWindow, nullptr);
    std::unique_ptr<TRuleObject> object;
    EXPECT_FALSE(rule.MakeDefaultParam(*expression, InputModeVaba, object));
    EXPECT_EQ(object, nullptr);

    rule.Prepare(*expression, InputModeOsaline, false);
    ASSERT_NE(rule.ParamWindow, nullptr);
    auto& window = dynamic_cast<TTypedWindow&>(*rule.ParamWindow);
    EXPECT_EQ(window.Label, "Sisesta ühine tegur (arv, muutuja või üksliige):");
    EXPECT_EQ(window.Editor, "??");
    EXPECT_EQ(window.Codes, (TConstraintCodes{21}));
    EXPECT_FALSE(window.HelpEnabled);

    // The window's help shows the greatest common factor with its sign.
    rule.ParamWindow->Rule = &rule;
    rule.Avaldis = expression.get();
    rule.InputMode = InputModeOsaline;
    EXPECT_TRUE(ParamWindowHelp(*rule.ParamWindow).Done);
    EXPECT_EQ(window.Editor, "?3a?");
    std::unique_ptr<TAvaldis> negative = Marked("`-6a-9ab`");
    ASSERT_TRUE(rule.MakeDefaultParam(*negative, InputModeStruktuurne, object));
    EXPECT_EQ(object->ToText(), "-3a");
}

TEST_F(RuleTooSulgudeEtteWindow, ChecksTheTypedFactor)
{
    const struct {
        const char* typed;
        const char* outcome;
    } cases[] = {
        {"3a", "ok 3a"},   {"3", "ok 3"},         {"a", "ok a"},          {"-3a", "ok -3a"},
        {"2", "error 13 #-1"}, {"6a", "error 13 #-1"}, {"b", "error 14 #-1"}, {"a^{2}", "error 14 #-1"},
        {"0", "error 12 #-1"}, {"0a", "error 12 #-1"}, {"3+a", "error 11 #-1"}, {"3:a", "error 11 #-1"},
        {"", "error 9 #-1"},   {"3a)", "error 10 #-1"}, {"99999999999999999999", "error 10 #-1"},
        {"{1/0}a", "error 10 #-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckFactor("`6a`+`9ab`", c.typed), c.outcome) << c.typed;
    // Mode 0 asks for nothing and keeps the object.
    EXPECT_EQ(CheckFactor("`6a`+`9ab`", "b", InputModeVaba), "ok ");
    // A coefficient 1 of the greatest factor tests no coefficient.
    EXPECT_EQ(CheckFactor("`2a+3b`", "2"), "ok 2");
}

TEST(RuleTooSulgudeEtte, TemplateHoldsTheQuotientsOfTheChosenFactor)
{
    const struct {
        const char* marked;
        const char* factor;
        int32_t mode;
        const char* filled;
    } cases[] = {
        {"`2a+3b`", "2", 1, "2(?a+1,5b?)"},
        {"`6a+9ab`", "3", 2, "3(???2a??+??3ab?)"},
        {"`6a+9ab`", "-3a", 1, "-3a(?-2-3b?)"},
        {"`6a+9ab`", "a", 1, "a(?6+9b?)"},
        {"`6a+9ab`", "3", 0, "?3a(2+3b)?"},  // mode 0 ignores the object
        {"`6a+9ab`", "", 1, "3a(?2+3b?)"},    // a damaged factor: the greatest one
        {"`6a+9ab`", "0", 1, "3a(?2+3b?)"},
        {"`6a+9ab`", "3+a", 1, "3a(?2+3b?)"},
    };
    for (const auto& c : cases) {
        TRuleTooSulgudeEtte rule(nullptr);
        std::unique_ptr<TAvaldis> expression = Marked(c.marked);
        const TRuleTooSulgudeEtteObject object(c.factor);
        rule.Apply(expression, c.mode, &object);
        EXPECT_EQ(expression->TextWithFilledBoxes(), c.filled) << c.marked << " " << c.factor;
    }
}

TEST(RuleTooSulgudeEtte, ReopenedStepKeepsTheLearnersFactor)
{
    // The step's parameter line as saved and the object the loader makes of it.
    const TRuleTooSulgudeEtteObject saved("3");
    const std::string line = saved.ToText();
    EXPECT_EQ(line, "3");
    const std::unique_ptr<TRuleObject> reread = CreateStepRuleObject(53, line);
    const TRuleObject& rereadObject = *reread;
    ASSERT_EQ(typeid(rereadObject), typeid(TRuleTooSulgudeEtteObject));
    EXPECT_EQ(reread->ToText(), "3");
    EXPECT_EQ(reread->CaptionText(), "");
    EXPECT_EQ(reread->Clone()->ToText(), "3");

    // Mode 2 compares the quotient terms one by one.
    ExpectTypedOutcomes({{"`6a+9ab`", 2, {"", "2a", "+", "3ab"}, "ok"},
                         {"`6a+9ab`", 2, {"", "2", "+", "3b"}, "error 28 #1"}},
                        reread.get());
    ASSERT_TRUE(EqualityOpensBrackets());
    ExpectTypedOutcomes({{"`6a+9ab`", 1, {"2a+3ab"}, "ok"},
                         {"`6a+9ab`", 1, {"2+3b"}, "error 22 #0"}},  // right only for the greatest factor
                        reread.get());
}

TEST_F(RuleTooSulgudeEtteWindow, ApplyDialogueKeepsTheTypedFactor)
{
    struct THost : TApplyDialogueHost {
        bool MarkError(const ERuleException&, const TAvaldis&) override { return false; }
        void ParamInputError(const ERuleException& e, const std::string&, const TConstraintCodes&) override
        {
            Codes.push_back(e.Code);
        }
        void ParamKeysDropped(const std::string&) override { Codes.push_back(-1); }
        std::vector<int32_t> Codes;
    } host;
    std::unique_ptr<TRule> rule = CreateRuleByCode(53, nullptr);
    ASSERT_NE(dynamic_cast<TRuleTooSulgudeEtte*>(rule.get()), nullptr);
    // The window's box is filled before it is shown: the scripted window has
    // no learner, so the creator types the factor.
    SetParamWindowCreator([] {
        struct TFill : TTypedWindow {
            void SetEditorText(const std::string&) override { Editor = "?-3?"; }
        };
        return std::unique_ptr<TParamWindowPort>(std::make_unique<TFill>());
    });
    std::unique_ptr<TRuleObject> object;
    TApplyDialogueResult result = RunApplyDialogue(*rule, *Marked("`6a+9ab`"), InputModeStruktuurne, true, object,
                                                   "", host);
    ASSERT_EQ(result.Outcome, TApplyOutcome::Applied);
    EXPECT_TRUE(host.Codes.empty());
    EXPECT_EQ(result.Expression->TextWithFilledBoxes(), "-3(?-2a-3ab?)");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->ToText(), "-3");
}

}  // namespace
}  // namespace kolvik
