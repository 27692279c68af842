// The equality test with the formula rules in its normal form: products of
// polynomials are multiplied out (rules 24 and 26) and collected (rule 1),
// fractions with letters written as quotients (rule 13).
// Removing the brackets left around a subtracted sum is rule 16's work; a
// stand-in does it here, so these tests see the formula rules alone.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "rules/Equality.h"
#include "rules/Rule.h"
#include "rules/RuleFactory.h"

namespace kolvik {
namespace {

// "+(sum)" or "-(sum)" as a term of a sum: the brackets go, and after a
// minus every sign of the sum turns.
class TBracketRemovalStandIn : public TRule {
public:
    TBracketRemovalStandIn() : TRule(nullptr) {}

    void CheckMarks(TAvaldis&) override {}
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t, const TRuleObject*) override
    {
        const TAvaldis& term = *expression->GetSelected().at(0);
        const bool minus = term.GetChild(0)->GetSign() == "-";
        std::string opened;
        for (const TAvaldis* inner : term.GetChild(1)->GetChild(0)->GetChildren()) {
            std::string text = inner->GetText();
            char sign = '+';
            if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
                sign = text[0];
                text.erase(0, 1);
            }
            if (minus)
                sign = sign == '+' ? '-' : '+';
            opened += sign + text;
        }
        const std::string whole = expression->GetText();
        expression = ParseAvaldis(whole.substr(0, static_cast<std::size_t>(term.StartPos)) + opened
                                  + whole.substr(static_cast<std::size_t>(term.EndPos)));
    }
    void CheckTypedResult(TAvaldis&, const TStrings&, const TRuleObject*, int32_t) override {}

protected:
    TSelections FindSelections(TAvaldis& expression) override
    {
        const TAvaldis* found = Find(expression);
        if (found == nullptr)
            return {};
        return {TSelection{found->StartPos, found->EndPos}};
    }

private:
    static const TAvaldis* Find(const TAvaldis& node)
    {
        if (node.Is<TKorJag>() && node.ChildCount() == 2 && node.GetChild(0)->Is<TMark>()
            && node.GetChild(1)->Is<TSulgavaldis>() && node.GetChild(1)->GetChild(0)->Is<TSumVah>()
            && node.Parent() != nullptr && node.Parent()->Is<TSumVah>())
            return &node;
        if (node.AsContainer() == nullptr)
            return nullptr;
        for (const TAvaldis* child : node.GetChildren()) {
            if (const TAvaldis* found = Find(*child))
                return found;
        }
        return nullptr;
    }
};

TNormalForm FormWithBracketRemoval()
{
    return TNormalForm(nullptr, [](int32_t code, const TProblemContext* problem) -> std::unique_ptr<TRule> {
        if (code == 16)
            return std::make_unique<TBracketRemovalStandIn>();
        return CreateRuleByCode(code, problem);
    });
}

bool Equal(const char* a, const char* b)
{
    auto difference = ParseAvaldis(std::string(a) + "-(" + b + ")");
    return FormWithBracketRemoval().SimplifiesToZero(*difference);
}

TEST(FormulaEquality, ProductsOfPolynomialsAreMultipliedOut)
{
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"3(2a+3ab)", "6a+9ab", true},
        {"(x+1)(x-1)", "x^{2}-1", true},
        {"(a+b)(c-d)", "ac-ad+bc-bd", true},
        {"(6a^{2}+4a):2a", "3a+2", true},
        {"(x+1)(x+1)", "x^{2}+2x+1", true},
        {"2x(x-3)+(x+1)(x+2)", "3x^{2}-3x+2", true},
        {"(x+1)(x-1)", "x^{2}+1", false},
        {"3(2a+3ab)", "6a+3ab", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Equal(c.a, c.b), c.equal) << c.a << " = " << c.b;
        EXPECT_EQ(Equal(c.b, c.a), c.equal) << c.b << " = " << c.a;
    }
}

// Rule 13 writes a fraction with letters as a quotient, which rule 24 then
// divides out term by term.
TEST(FormulaEquality, FractionsWithLettersAreDividedOut)
{
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"{a+b/2}", "(a+b):2", true},
        {"{a+b/2}", "{a/2}+{b/2}", true},
        {"{6x-3/3}", "2x-1", true},
        {"{a+b/2}", "(a+b):3", false},
        {"{a+b/2}", "a+{b/2}", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Equal(c.a, c.b), c.equal) << c.a << " = " << c.b;
        EXPECT_EQ(Equal(c.b, c.a), c.equal) << c.b << " = " << c.a;
    }
}

// With the rules of the factory alone: a - (b) for a monomial b needs no
// bracket of a sum removed.
TEST(FormulaEquality, FactoryRulesMultiplyOutAndCollect)
{
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"(x+1)(x-1)+1", "x^{2}", true},
        {"3(2a+3ab)-9ab", "6a", true},
        {"(a+b)(a-b)+b^{2}", "a^{2}", true},
        {"(6a^{2}+4a):2a-2", "3a", true},
        {"(x+1)(x-1)", "x^{2}", false},
        {"3(2a+3ab)", "6a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpressionsEqual(*ParseAvaldis(c.a), *ParseAvaldis(c.b), nullptr), c.equal) << c.a << " = " << c.b;
}

TEST(FormulaEquality, RulesOfTheNormalFormMultiplyOut)
{
    auto tree = ParseAvaldis("(x+1)(x-1)");
    ASSERT_TRUE(ApplyRuleOnce(tree, 26, nullptr));
    EXPECT_EQ(tree->GetText(), "x^{2}-x+x-1");
    tree = ParseAvaldis("y+3(2a+3ab)");
    ASSERT_TRUE(ApplyRuleOnce(tree, 24, nullptr));
    EXPECT_EQ(tree->GetText(), "y+6a+9ab");
}

TEST(FormulaEquality, LargeProductsEndWithinTheWorkBounds)
{
    const struct {
        const char* a;
        const char* b;
    } cases[] = {
        {"(a+b+c+d+e+f)(g+h+i+j+k+l)(m+n+o+p+q+r)", "a"},
        {"(x+1)(x+2)(x+3)(x+4)(x+5)(x+6)(x+7)(x+8)", "x"},
        {"9223372036854775807x(x+1)", "x"},
        {"x^{9223372036854775807}(x+1)(x+1)", "x"},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Equal(c.a, c.b)) << c.a;
        EXPECT_FALSE(ExpressionsEqual(*ParseAvaldis(c.a), *ParseAvaldis(c.b), nullptr)) << c.a;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.a;
    }
}

}  // namespace
}  // namespace kolvik
