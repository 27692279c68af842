#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "model/WorkBound.h"
#include "rules/EquationTerms.h"
#include "rules/equations/RuleJagaPooled.h"

namespace kolvik {
namespace {

TEST(EquationTerms, FractionTermsAndTheirCommonDenominator)
{
    const struct {
        const char* relation;
        int32_t fractionTerms;
        int64_t commonDenominator;
        int64_t coefficientGcd;
    } cases[] = {
        {"x=3", 0, 1, 1},
        {"{x/2}+1=3", 1, 2, 1},
        {"{x/3}-{x/6}=1{1/4}", 3, 12, 1},
        {"-{2/3}x=({1/4})", 1, 12, 1},  // a bracket is no fraction term, but its fraction counts
        {"4x-6=10y", 0, 1, 2},
        {"-6x=0", 0, 1, 6},
    };
    for (const auto& c : cases) {
        auto relation = ParseAvaldis(c.relation);
        const TAvaldisRefs terms = RelationTerms(*relation);
        EXPECT_EQ(CountFractionTerms(terms), c.fractionTerms) << c.relation;
        EXPECT_EQ(TermsCommonDenominator(terms), c.commonDenominator) << c.relation;
        EXPECT_EQ(TRuleJagaPooled::CoefficientGcd(terms), c.coefficientGcd) << c.relation;
    }
    auto single = ParseAvaldis("-6x");
    EXPECT_EQ(TRuleJagaPooled::CoefficientGcd({single.get()}), -6);  // a single term keeps its sign
    auto mixed = ParseAvaldis("2{1/3}");
    EXPECT_EQ(FractionOfTerm(mixed.get())->GetText(), "{1/3}");
    auto bracket = ParseAvaldis("-({1/5})");
    EXPECT_EQ(FractionOfTerm(bracket.get())->GetText(), "{1/5}");
    auto plain = ParseAvaldis("3x");
    EXPECT_EQ(FractionOfTerm(plain.get()), nullptr);
}

TEST(EquationTerms, Variables)
{
    auto relation = ParseAvaldis("2x+3y=x");
    std::string first;
    std::string second;
    FindTwoVariables(relation.get(), first, second);
    EXPECT_EQ(first + second, "xy");
    first = "y";
    FindTwoVariables(relation.get(), first, second);
    EXPECT_EQ(first + second, "yx");

    auto numbers = ParseAvaldis("2+3=5");
    EXPECT_EQ(FindFirstVariable(numbers.get()), nullptr);
    first.clear();
    FindTwoVariables(numbers.get(), first, second);
    EXPECT_EQ(first + second, "");
    EXPECT_EQ(FindFirstVariable(relation.get())->GetText(), "x");
}

TEST(EquationTerms, VariablePartOfATerm)
{
    const struct {
        const char* term;
        const char* pows;
    } cases[] = {
        {"3x", "x1"}, {"-2xy^{2}", "x1y2"}, {"x^{3}:x", "x2"}, {"5", ""}, {"x", "x1"}, {"-{1/2}a*b", "a1b1"},
    };
    for (const auto& c : cases) {
        auto term = ParseAvaldis(c.term);
        const TVarPows pows = MonomialVarPows(*term);
        std::string text;
        for (int i = 0; i < pows.Count(); ++i)
            text += pows.GetName(i) + std::to_string(pows.GetExponent(i));
        EXPECT_EQ(text, c.pows) << c.term;
    }
    // The written term of a coefficient and a variable part.
    TVarPows pows;
    pows.AddExponent("x", 1);
    pows.AddExponent("y", -2);
    EXPECT_EQ(MakeSignedTerm(TSmartArv::CreateFromInt64(-1), pows).Term->GetText(), "-xy^{-2}");
    TSmartArv half = TSmartArv::CreateFromInt64(7);
    half.Divide(TSmartArv::CreateFromInt64(3));
    EXPECT_EQ(MakeSignedTerm(half, TVarPows()).Term->GetText(), "+2{1/3}");
}

// The terms a typed side must hold: a typed term takes the first one left of
// its value and variable part, tells a sign that differs, and the terms of
// value 0 need not be typed.
TEST(EquationTerms, ATypedTermTakesTheFirstOfItsKindLeft)
{
    TExpectedTerms terms;
    for (const char* text : {"3x", "-2", "3x", "0", "5y"}) {
        auto term = ParseAvaldis(text);
        terms.push_back({TermValue(*term), MonomialVarPows(*term)});
    }
    const auto take = [&](const char* text) { return TakeExpectedTerm(terms, *ParseAvaldis(text)); };
    EXPECT_EQ(take("5y"), TTermMatch::Taken);
    EXPECT_EQ(take("3x"), TTermMatch::Taken);
    EXPECT_EQ(take("2"), TTermMatch::SignDiffers);
    EXPECT_EQ(take("3x"), TTermMatch::Taken);
    EXPECT_EQ(take("3x"), TTermMatch::None);  // both taken
    EXPECT_EQ(take("5y"), TTermMatch::None);
    EXPECT_EQ(terms.size(), 2u);
    DropZeroTerms(terms);
    EXPECT_EQ(terms.size(), 1u);
    EXPECT_EQ(take("-2"), TTermMatch::Taken);
    EXPECT_TRUE(terms.empty());
}

// Terms typed in their order cost a step each however many there are; the
// terms a search passes over are charged, so that a side typed in another
// order is bounded by the work bound.
TEST(EquationTerms, TheTermsASearchPassesOverAreCharged)
{
    constexpr int count = 4000;
    std::vector<std::unique_ptr<TAvaldis>> typed;
    const auto expected = [&] {
        TExpectedTerms terms;
        for (const auto& term : typed)
            terms.push_back({TermValue(*term), MonomialVarPows(*term)});
        return terms;
    };
    for (int k = 1; k <= count; ++k)
        typed.push_back(ParseAvaldis(std::to_string(k) + "x"));
    const auto spentTaking = [&](bool reversed) {
        TExpectedTerms terms = expected();
        const TWorkBound bound(uint64_t{1} << 40);
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(TakeExpectedTerm(terms, *typed[reversed ? count - 1 - k : k]), TTermMatch::Taken);
        EXPECT_TRUE(terms.empty());
        return bound.Spent();
    };
    const uint64_t inOrder = spentTaking(false);
    const uint64_t reversed = spentTaking(true);
    // Reversed, the k-th search passes over count - 1 - k terms.
    EXPECT_GE(reversed, inOrder + uint64_t{count} * (count - 8) / 16);
}

}  // namespace
}  // namespace kolvik
