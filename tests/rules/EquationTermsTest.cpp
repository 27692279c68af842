#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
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

}  // namespace
}  // namespace kolvik
