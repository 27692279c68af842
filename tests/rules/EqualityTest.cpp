#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "rules/Equality.h"
#include "rules/ProblemContext.h"
#include "rules/Rule.h"
#include "rules/RuleObject.h"

namespace kolvik {
namespace {

std::unique_ptr<TAvaldis> Parse(const std::string& text)
{
    return ParseAvaldis(text);
}

// A node that prints any text, well formed or not.
std::unique_ptr<TAvaldis> RawText(const std::string& text)
{
    auto node = std::make_unique<TMuutuja>();
    node->SetVariableName(text);
    return node;
}

// A test rule that rewrites the whole expression text: it applies wherever
// rewrite gives a text, and its result prints as that text.
class TTextRule : public TRule {
public:
    using TRewrite = std::function<std::optional<std::string>(const std::string&)>;

    TTextRule(TRewrite rewrite, int* applyCount) : TRule(nullptr), rewrite_(std::move(rewrite)), count_(applyCount) {}

    void CheckMarks(TAvaldis&) override {}
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t, const TRuleObject*) override
    {
        if (count_ != nullptr)
            ++*count_;
        expression = RawText(rewrite_(expression->GetText()).value());
    }
    void CheckTypedResult(TAvaldis&, const TStrings&, const TRuleObject*, int32_t) override {}

protected:
    TSelections FindSelections(TAvaldis& expression) override
    {
        if (!rewrite_(expression.GetText()))
            return {};
        return {TSelection{expression.StartPos(), expression.EndPos()}};
    }

private:
    TRewrite rewrite_;
    int* count_;
};

// Stand-in for the power-as-a-product rule: peels one factor off the first
// power with an integer exponent other than 0, 1 and -1, a power with a
// bracketed base first: a^{n} becomes a a^{n-1} (2*2^{n-1} for a number).
class TPowerAsProductStandIn : public TRule {
public:
    explicit TPowerAsProductStandIn(int* applyCount) : TRule(nullptr), count_(applyCount) {}

    void CheckMarks(TAvaldis&) override {}
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t, const TRuleObject*) override
    {
        if (count_ != nullptr)
            ++*count_;
        TAvaldisRefs marked = expression->GetSelected();
        const TAvaldis& power = *marked.at(0);
        const std::string base = power.GetBase()->GetText();
        const int64_t n = power.GetExponent()->Evaluate().Numerator;
        const std::string text = expression->GetText();
        const std::string product =
            base + (power.GetBase()->Is<TArv>() ? "*" : "") + base + "^{" + std::to_string(n - 1) + "}";
        expression = ParseAvaldis(text.substr(0, power.StartPos()) + product + text.substr(power.EndPos()));
    }
    void CheckTypedResult(TAvaldis&, const TStrings&, const TRuleObject*, int32_t) override {}

protected:
    TSelections FindSelections(TAvaldis& expression) override
    {
        const TAvaldis* found = Find(expression, true);
        if (found == nullptr)
            found = Find(expression, false);
        if (found == nullptr)
            return {};
        return {TSelection{found->StartPos(), found->EndPos()}};
    }

private:
    static bool Expandable(const TAvaldis& node)
    {
        if (!node.Is<TAste>() || !node.GetExponent()->IsNumeric())
            return false;
        const TSmartArv n = node.GetExponent()->Evaluate();
        return n.IsInteger() && n.Numerator != 0 && n.Numerator != 1 && n.Numerator != -1;
    }
    static const TAvaldis* Find(const TAvaldis& node, bool bracketedBaseOnly)
    {
        if (Expandable(node) && (!bracketedBaseOnly || node.GetBase()->Is<TSulgavaldis>()))
            return &node;
        if (node.AsContainer() == nullptr)
            return nullptr;
        for (const TAvaldis* child : node.GetChildren()) {
            if (const TAvaldis* found = Find(*child, bracketedBaseOnly))
                return found;
        }
        return nullptr;
    }

    int* count_;
};

// A normal form whose rules are test rules by code; codes without one apply nowhere.
struct TestRules {
    std::map<int32_t, TTextRule::TRewrite> rewrites;
    bool powerStandIn = false;  // code 35 is the power-as-a-product stand-in
    int applied = 0;            // Apply calls of all test rules
    int created = 0;            // rules made

    TNormalForm Form()
    {
        return TNormalForm(nullptr, [this](int32_t code, const TProblemContext*) -> std::unique_ptr<TRule> {
            ++created;
            if (code == 35 && powerStandIn)
                return std::make_unique<TPowerAsProductStandIn>(&applied);
            auto it = rewrites.find(code);
            if (it == rewrites.end())
                return nullptr;
            return std::make_unique<TTextRule>(it->second, &applied);
        });
    }
};

TTextRule::TRewrite Always(std::string result)
{
    return [result](const std::string&) { return std::optional<std::string>(result); };
}

TTextRule::TRewrite When(std::string from, std::string to)
{
    return [from, to](const std::string& text) {
        return text == from ? std::optional<std::string>(to) : std::nullopt;
    };
}

// ---- Zero texts and the arithmetic check ----

TEST(Equality, ZeroTextsAreZeroWithoutAnyRule)
{
    for (const char* text : {"0", "-0", "+0"}) {
        SCOPED_TRACE(text);
        TestRules rules;
        EXPECT_TRUE(rules.Form().SimplifiesToZero(*Parse(text)));
        EXPECT_EQ(rules.created, 0);
    }
    TestRules rules;
    EXPECT_FALSE(rules.Form().SimplifiesToZero(*Parse("0+0")));
    EXPECT_GT(rules.created, 0);
}

TEST(Equality, ZeroBehindSignsAndBracketsIsZero)
{
    // A normal form may end at -(0); without any rule that is zero already.
    for (const char* text : {"-(0)", "(0)", "+(-(0))", "[-0]"}) {
        TestRules rules;
        EXPECT_TRUE(rules.Form().SimplifiesToZero(*Parse(text))) << text;
    }
    for (const char* text : {"-(0x)", "(0)(0)", "-(0,5)", "(1)"}) {
        TestRules rules;
        EXPECT_FALSE(rules.Form().SimplifiesToZero(*Parse(text))) << text;
    }
}

TEST(Equality, AnUndefinedOperationIsEqualToNothing)
{
    // Every rule turns anything into 0, yet the arithmetic check before each
    // search refuses the division by zero.
    TestRules rules;
    for (int32_t code : NormalFormRuleOrder)
        rules.rewrites[code] = Always("0");
    TNormalForm form = rules.Form();
    EXPECT_TRUE(form.SimplifiesToZero(*Parse("x-(x)")));
    EXPECT_FALSE(form.SimplifiesToZero(*Parse("x:0-(x:0)")));
    EXPECT_FALSE(form.SimplifiesToZero(*Parse("0^{-1}")));
    EXPECT_FALSE(ExpressionsEqual(*Parse("x:0"), *Parse("x:0"), nullptr));
}

TEST(Equality, RulesRunInOrderAndRestartAfterEachRule)
{
    // 21 comes late in the order; once it has applied, rule 1 gets its turn again.
    TestRules rules;
    rules.rewrites[1] = When("b", "0");
    rules.rewrites[21] = When("a", "b");
    EXPECT_TRUE(rules.Form().SimplifiesToZero(*Parse("a")));
    auto simplified = rules.Form().SimplifyFully(*Parse("a"));
    EXPECT_EQ(simplified->GetText(), "0");

    // Zero reached by the last application a bound allows still counts.
    TestRules once;
    once.rewrites[1] = When("a", "0");
    TNormalForm form = once.Form();
    form.Limits.MaxApplications = 1;
    EXPECT_TRUE(form.SimplifiesToZero(*Parse("a")));
}

// ---- The combined expressions (need the real rules) ----

// Depends on the collect-like-terms rule (1).
TEST(Equality, ExpressionsEqualAndOpposite)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
        bool opposite;
    };
    for (const Case& c : std::vector<Case>{{"x", "x", true, false},
                                           {"x", "-x", false, true},
                                           {"3x+5x", "8x", true, false},
                                           {"3x+5x", "7x", false, false},
                                           {"x:0", "x:0", false, false}}) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(ExpressionsEqual(*Parse(c.a), *Parse(c.b), nullptr), c.equal);
        EXPECT_EQ(ExpressionsOpposite(*Parse(c.a), *Parse(c.b), nullptr), c.opposite);
    }
}

TEST(Equality, AMemoGivesTheSameAnswersAndServesOnlyItsProblem)
{
    TProblemContext problem(11);
    TProblemContext other(11);
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"3x+5x", "8x"}, {"3x+5x", "7x"}, {"x", "-x"}, {"x:0", "x:0"}};
    std::vector<bool> fresh;
    for (const auto& [a, b] : pairs)
        fresh.push_back(ExpressionsEqual(*Parse(a), *Parse(b), &problem));
    {
        const TEqualityMemo memo(&problem);
        EXPECT_EQ(TEqualityMemo::For(&problem), &memo);
        EXPECT_EQ(TEqualityMemo::For(&other), nullptr);
        for (int round = 0; round < 2; ++round) {
            const std::size_t hitsBefore = memo.Hits();
            for (std::size_t i = 0; i < pairs.size(); ++i) {
                SCOPED_TRACE(std::string(pairs[i].first) + " vs " + pairs[i].second);
                EXPECT_EQ(ExpressionsEqual(*Parse(pairs[i].first), *Parse(pairs[i].second), &problem), fresh[i]);
            }
            // The second round is answered from the memo, every pair.
            if (round == 1) {
                EXPECT_GE(memo.Hits() - hitsBefore, pairs.size());
            }
        }
        {
            const TEqualityMemo inner(&problem);  // defers to the outer one
            EXPECT_EQ(TEqualityMemo::For(&problem), &memo);
            const TEqualityMemo hiding(&other);
            EXPECT_EQ(TEqualityMemo::For(&other), &hiding);
            EXPECT_EQ(TEqualityMemo::For(&problem), nullptr);
        }
        EXPECT_EQ(TEqualityMemo::For(&problem), &memo);
    }
    EXPECT_EQ(TEqualityMemo::For(&problem), nullptr);
}

// Depends on rules 1, 2 and 16.
TEST(Equality, ProductEqualsAndOpposite)
{
    struct Case {
        const char* a;
        const char* b;
        const char* c;
        bool equal;
        bool opposite;
    };
    for (const Case& c : std::vector<Case>{{"2x", "3y", "6xy", true, false},
                                           {"2x", "-3y", "6xy", false, true},
                                           {"x", "x", "x^{2}", true, false},
                                           {"2x", "3y", "5xy", false, false},
                                           {"x:0", "1", "x:0", false, false}}) {
        SCOPED_TRACE(std::string("(") + c.a + ")(" + c.b + ") vs " + c.c);
        EXPECT_EQ(ProductEquals(*Parse(c.a), *Parse(c.b), *Parse(c.c), nullptr), c.equal);
        EXPECT_EQ(ProductOpposite(*Parse(c.a), *Parse(c.b), *Parse(c.c), nullptr), c.opposite);
    }
}

// Depends on rules 1, 2, 16, 21 and 40 to 49.
TEST(Equality, ExpressionsEqualWithTheIdentityRules)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    for (const Case& c : std::vector<Case>{{"x-x", "0", true},
                                           {"0", "x-x", true},
                                           {"3x+5x-8x", "0", true},
                                           {"0", "3x+5x-8x", true},
                                           {"5x-3", "-3+5x", true},
                                           {"x-(a-b)", "x-a+b", true},
                                           {"x-(a-b)", "x-a-b", false},
                                           {"x^{1}", "x", true},
                                           {"2x^{0}", "2", true},
                                           {"{x/1}+0", "x*1", true},
                                           {"0*y+3{0/5}", "3", true},
                                           {"x:1", "x", true},
                                           {"x:0", "0", false}}) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(ExpressionsEqual(*Parse(c.a), *Parse(c.b), nullptr), c.equal);
    }
}

// A mixed number whose fraction is no number (rule 6 writes `1{-5+3/9}`) is
// the sum of its parts, with the sign before it taken whole: `-1{-2/9}` is
// -7/9 (once read as -1-2:9, -11/9, so that two sums differing only in
// their order were unequal).
TEST(Equality, AMixedNumberWithANegativeFractionPartKeepsItsValue)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    for (const Case& c : std::vector<Case>{{"-1{-2/9}", "-{7/9}", true},
                                           {"-1{-2/9}", "-{11/9}", false},
                                           {"1{-2/9}+{2/3}", "{2/3}+1{-2/9}", true},
                                           {"{2/3}-1{-2/9}", "-{1/9}", true},
                                           {"1{-5+3/9}+{2/3}x", "{2/3}x+1{-5+3/9}", true},
                                           {"2*1{-2/9}", "{14/9}", true},
                                           {"-1{2/9}", "-{11/9}", true}}) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(ExpressionsEqual(*Parse(c.a), *Parse(c.b), nullptr), c.equal);
    }
}

// A sum with a letter that no rule opens (in brackets to a negative power,
// in brackets after ":", as a denominator) counts as one factor: equal
// expressions meet, written alike or rearranged, in both orders. The zero
// test of a-(b) is asked too, so an identical pair does not pass only
// because its texts are the same.
TEST(Equality, ASumNoRuleOpensIsOneFactor)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    for (const Case& c : std::vector<Case>{{"(x+1)^{-1}", "(x+1)^{-1}", true},
                                           {"(a+b)^{-2}", "(a+b)^{-2}", true},
                                           {"{1/x+1}", "{1/x+1}", true},
                                           {"x:(x+1)", "x:(x+1)", true},
                                           {"2:(a+b)", "2:(a+b)", true},
                                           {"{a+b/c+d}", "{a+b/c+d}", true},
                                           {"(x+1)^{-1}*2", "2*(x+1)^{-1}", true},
                                           {"x:(x+1)+1", "1+x:(x+1)", true},
                                           {"(x+1)^{-2}", "((x+1)^{-1})^{2}", true},
                                           {"(x+1)^{-1}", "(1+x)^{-1}", true},
                                           {"(x+1)^{-1}", "{1/x+1}", true},
                                           {"x:(x+1)", "{x/x+1}", true},
                                           {"3x:(x+1)-x:(x+1)", "2x:(x+1)", true},
                                           {"{1/x+{1/x+1}}", "(x+(x+1)^{-1})^{-1}", true},
                                           {"(x+1)^{-1}", "(x+1)^{-2}", false},
                                           {"x:(x+1)", "x:(x+2)", false},
                                           {"(x+1)^{-1}", "(x-1)^{-1}", false},
                                           {"2:(a+b)", "3:(a+b)", false},
                                           {"x:(1-1)", "x:(1-1)", false}}) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(ExpressionsEqual(*Parse(c.a), *Parse(c.b), nullptr), c.equal);
        EXPECT_EQ(ExpressionsEqual(*Parse(c.b), *Parse(c.a), nullptr), c.equal);
        EXPECT_EQ(SimplifiesToZero(*Parse(std::string(c.a) + "-(" + c.b + ")"), nullptr), c.equal);
        EXPECT_EQ(SimplifiesToZero(*Parse(std::string(c.b) + "-(" + c.a + ")"), nullptr), c.equal);
    }
}

// An expression is equal to itself even where no rule brings the difference
// to zero (powers with a letter or a fraction as exponent); an undefined
// operation still makes it equal to nothing.
TEST(Equality, AnExpressionIsEqualToItself)
{
    for (const char* text : {"x^{y}", "2^{x}", "(x+1)^{1,5}", "(a+b)^{x}+1"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(ExpressionsEqual(*Parse(text), *Parse(text), nullptr));
    }
    EXPECT_FALSE(ExpressionsEqual(*Parse("x^{y}"), *Parse("x^{z}"), nullptr));
    EXPECT_FALSE(ExpressionsEqual(*Parse("x^{y}:0"), *Parse("x^{y}:0"), nullptr));
}

// Two expressions each within the parser's bound make a difference beyond
// it (a typed side of a long equation and the side it stands for): the
// engine reads its own texts within its work bounds, not the parser's bound
// on a learner's or a file's text. Depends on the collect-like-terms rule.
TEST(Equality, TwoExpressionsAreComparedWhateverTheLengthOfTheirDifference)
{
    std::string sum = "4a";
    std::string reordered = "0,9a-6+4a";
    while (sum.size() <= MaxAvaldisTextLength / 2) {
        sum += "+4a+0,9a-6";
        reordered += "+0,9a-6+4a";
    }
    reordered += "+4a";
    sum += "+4a+0,9a-6";
    const std::unique_ptr<TAvaldis> a = Parse(sum);
    const std::unique_ptr<TAvaldis> b = Parse(reordered);
    const std::unique_ptr<TAvaldis> other = Parse(sum + "+1");
    EXPECT_TRUE(ExpressionsEqual(*a, *b, nullptr));
    EXPECT_TRUE(ExpressionsEqual(*a, *a, nullptr));
    EXPECT_FALSE(ExpressionsEqual(*a, *other, nullptr));
    EXPECT_FALSE(ExpressionsOpposite(*a, *b, nullptr));
    // The texts a learner or a file gives keep the parser's bound.
    EXPECT_THROW(Parse(sum + "-(" + sum + ")"), EParseException);
}

// Depends on the collect-like-terms rule (1).
TEST(Equality, EveryGroupOfLikeTermsIsCollectedInOneStep)
{
    struct Case {
        const char* text;
        const char* normalForm;
    };
    for (const Case& c : std::vector<Case>{{"x+y+x+y", "2x+2y"},
                                           {"x+y-x-y+3", "3"},
                                           {"x-x+y-y", "0"},
                                           {"a+2+b+3", "a+5+b"},
                                           {"(x+x)(y+y)", "4xy"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SimplifyFully(*Parse(c.text), nullptr)->GetText(), c.normalForm);
        std::unique_ptr<TAvaldis> once = Parse(c.text);
        ASSERT_TRUE(ApplyRuleOnce(once, 1, nullptr));
    }
}

// ---- SimplifyFully and ApplyRuleOnce ----

TEST(Equality, SimplifyFullyWithoutApplicableRuleGivesAnEqualCopy)
{
    TestRules rules;
    auto expression = Parse("2x+3y");
    expression->GetChild(0)->SetSelected(true);
    auto copy = rules.Form().SimplifyFully(*expression);
    ASSERT_NE(copy.get(), expression.get());
    EXPECT_EQ(copy->GetText(), "2x+3y");
    EXPECT_TRUE(copy->GetChild(0)->Selected());  // a copy of the expression itself
    EXPECT_EQ(expression->GetText(), "2x+3y");

    // With the real rules, on an expression none of them changes.
    EXPECT_EQ(SimplifyFully(*Parse("x"), nullptr)->GetText(), "x");
}

TEST(Equality, SimplifiedSumAndDifference)
{
    // Without an applicable rule (the division by zero stops every rule) the
    // combined expression itself comes back.
    auto a = Parse("x+1");
    EXPECT_EQ(SimplifiedSum(*a, *Parse("y:0"), nullptr)->GetText(), "x+1+(y:0)");
    EXPECT_EQ(SimplifiedDifference(*a, *Parse("y:0"), nullptr)->GetText(), "x+1-(y:0)");
    EXPECT_EQ(a->GetText(), "x+1");
}

TEST(Equality, ApplyRuleOnceLeavesTheTreeAloneWhenTheRuleFails)
{
    TestRules rules;
    rules.rewrites[1] = When("x+1", "1+x");
    TNormalForm form = rules.Form();
    std::unique_ptr<TAvaldis> tree = Parse("x+2");
    TAvaldis* before = tree.get();
    EXPECT_FALSE(form.ApplyRuleOnce(tree, 1));
    EXPECT_EQ(tree.get(), before);
    EXPECT_FALSE(form.ApplyRuleOnce(tree, 2));  // no rule for this code
    tree = Parse("x+1");
    EXPECT_TRUE(form.ApplyRuleOnce(tree, 1));
    EXPECT_EQ(tree->GetText(), "1+x");
    std::unique_ptr<TAvaldis> none;
    EXPECT_FALSE(form.ApplyRuleOnce(none, 1));
}

TEST(Equality, PowerIsWrittenAsAProductOnlyTowardsTheNormalForm)
{
    struct Case {
        const char* text;
        bool applies;
    };
    for (const Case& c : std::vector<Case>{{"(x+1)^{3}", true},
                                           {"2^{3}", true},
                                           {"(x+1)^{2}+x^{5}", true},
                                           {"(x+1)^{-2}", false},  // would grow for ever
                                           {"2^{-3}", false},
                                           {"x^{3}", false},  // a power of a variable stays
                                           {"-x^{3}", false},
                                           {"3x^{-4}", false}}) {
        SCOPED_TRACE(c.text);
        TestRules rules;
        rules.powerStandIn = true;
        std::unique_ptr<TAvaldis> tree = Parse(c.text);
        EXPECT_EQ(rules.Form().ApplyRuleOnce(tree, 35), c.applies);
        if (!c.applies) {
            EXPECT_EQ(tree->GetText(), c.text);
        }
    }
}

// ---- Termination ----

TEST(Equality, HostileRulesEndWithNotEqual)
{
    struct Case {
        const char* name;
        std::map<int32_t, TTextRule::TRewrite> rewrites;
        const char* input;
        int maxApplied;  // the Apply calls the run may make
    };
    const auto grow = [](const std::string& t) { return std::optional<std::string>(t + "+x"); };
    const auto nest = [](const std::string& t) { return std::optional<std::string>("(" + t + ")"); };
    const auto same = [](const std::string& t) { return std::optional<std::string>(t); };
    const std::vector<Case> cases = {
        {"grows without end", {{1, grow}}, "x", 400},
        {"nests without end", {{16, nest}}, "x", 400},
        {"changes nothing", {{1, same}}, "x", 5},
        {"two rules undo each other", {{1, When("a+b", "b+a")}, {2, When("b+a", "a+b")}}, "a+b", 10},
        {"unparsable result", {{1, Always("x+")}}, "x", 1},
        {"unbalanced result", {{1, Always("((x)")}}, "x", 1},
        {"empty result", {{1, Always("")}}, "x", 1},
        {"number too large", {{1, Always("99999999999999999999")}}, "x", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRules rules;
        rules.rewrites = c.rewrites;
        EXPECT_FALSE(rules.Form().SimplifiesToZero(*Parse(c.input)));
        EXPECT_LE(rules.applied, c.maxApplied);
    }
}

TEST(Equality, TotalWorkIsCappedNotOnlyApplications)
{
    // Counts up for ever: no text repeats and the text hardly grows, so
    // only the work bound stops it.
    const auto countUp = [](const std::string& text) {
        return std::optional<std::string>(std::to_string(std::stoll(text) + 1));
    };
    TestRules rules;
    rules.rewrites[1] = countUp;
    TNormalForm form = rules.Form();
    form.Limits.MaxApplications = 1000000000;
    form.Limits.MaxWork = 20000;
    EXPECT_FALSE(form.SimplifiesToZero(*Parse("1")));
    EXPECT_GT(rules.applied, 100);
    EXPECT_LT(rules.applied, 20000);
}

TEST(Equality, TheApplicationBoundGrowsWithTheInput)
{
    // Drops one term per application: a sum of 100 terms needs 100
    // applications, more than the bound of a short input allows (bounds
    // made small here to keep the test quick: 50 applications for each 64
    // characters begun).
    const auto dropFirst = [](const std::string& text) -> std::optional<std::string> {
        if (text.rfind("x+", 0) != 0)
            return std::nullopt;
        return text.substr(2);
    };
    std::string sum;
    for (int i = 0; i < 100; ++i)
        sum += "x+";
    sum += "0";
    for (const bool scaled : {true, false}) {
        SCOPED_TRACE(scaled ? "scaled" : "not scaled");
        TestRules rules;
        rules.rewrites[1] = dropFirst;
        TNormalForm form = rules.Form();
        form.Limits.MaxApplications = 50;
        form.Limits.ScaleLength = scaled ? 64 : 1000000;
        EXPECT_EQ(form.SimplifiesToZero(*Parse(sum)), scaled);
        EXPECT_EQ(rules.applied, scaled ? 100 : 50);
    }
}

TEST(Equality, PowerWithNegativeExponentEnds)
{
    // Unguarded (under a code other than 35) the stand-in rewrites
    // (x+1)^{-2} for ever; the work bounds stop it.
    TestRules rules;
    TNormalForm form(nullptr, [&](int32_t code, const TProblemContext*) -> std::unique_ptr<TRule> {
        return code == 1 ? std::make_unique<TPowerAsProductStandIn>(&rules.applied) : nullptr;
    });
    form.Limits.MaxApplications = 100;  // the default bounds are shown above; this keeps the test quick
    EXPECT_FALSE(form.SimplifiesToZero(*Parse("(x+1)^{-2}-((x+1)^{-2})")));
    EXPECT_LE(rules.applied, form.Limits.MaxApplications);
    form.Limits.MaxApplications = 2;
    EXPECT_EQ(form.SimplifyFully(*Parse("(x+1)^{-2}"))->GetText(), "(x+1)(x+1)(x+1)^{-4}");  // the last tree reached

    // As rule 35 it is refused at once.
    TestRules guarded;
    guarded.powerStandIn = true;
    EXPECT_FALSE(guarded.Form().SimplifiesToZero(*Parse("(x+1)^{-2}-((x+1)^{-2})")));
    EXPECT_EQ(guarded.applied, 0);
}

TEST(Equality, SimplifyFullyKeepsTheLastGoodTree)
{
    TestRules rules;
    rules.rewrites[1] = When("a", "b");
    rules.rewrites[2] = When("b", "b+");  // does not parse
    EXPECT_EQ(rules.Form().SimplifyFully(*Parse("a"))->GetText(), "b");
    EXPECT_FALSE(rules.Form().SimplifiesToZero(*Parse("a")));

    rules.rewrites[1] = [](const std::string& t) { return std::optional<std::string>(t + "+x"); };
    rules.rewrites.erase(2);
    TNormalForm form = rules.Form();
    form.Limits.MaxApplications = 3;
    EXPECT_EQ(form.SimplifyFully(*Parse("a"))->GetText(), "a+x+x+x");
}

TEST(Equality, HostileInputsWithTheRealRules)
{
    std::string deepSum = "x";
    for (int i = 0; i < 300; ++i)
        deepSum += "+x";
    // Unlike terms no rule applies to, and an equal pair of many terms.
    std::string unlike;
    std::string reordered;
    for (int i = 0; i < 4096; ++i)
        unlike += (i > 0 ? "+" : "") + std::to_string(i % 9 + 2) + static_cast<char>('a' + i % 26) + "^{"
            + std::to_string(i / 26 + 2) + "}";
    std::string many;
    for (int i = 0; i < 300; ++i) {
        const std::string term = std::to_string(i % 9 + 2) + static_cast<char>('a' + i % 26) + "^{"
            + std::to_string(i / 26 + 2) + "}";
        many += (i > 0 ? "+" : "") + term;
        reordered = term + (i > 0 ? "+" : "") + reordered;
    }
    EXPECT_TRUE(ExpressionsEqual(*Parse(many), *Parse(reordered), nullptr));
    std::string nested = "x";
    for (int i = 0; i < 90; ++i)
        nested = "(" + nested + ")";
    struct Case {
        std::string a;
        std::string b;
    };
    const std::vector<Case> cases = {
        {deepSum, "7x"},
        {unlike, "0"},
        {nested, "y"},
        {"9223372036854775807x+9223372036854775807x", "x"},
        {"9223372036854775807^{9223372036854775807}", "1"},
        {"(x+1)^{-2}", "(x+1)^{-2}+1"},
        {"(x+1)^{30}", "x"},
        {"(a+b+c+d)^{9}(a-b)^{9}", "a"},
        {"{1/9223372036854775807}+{1/9223372036854775806}", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        EXPECT_FALSE(ExpressionsEqual(*Parse(c.a), *Parse(c.b), nullptr));
    }
}

// ---- Signed fractions and numeric zero ----

TEST(Equality, SignedFractionParts)
{
    struct Case {
        const char* text;
        bool isSignedFraction;
        const char* sign;
        const char* numerator;
        const char* denominator;
    };
    for (const Case& c : std::vector<Case>{{"{1/2}", true, "", "1", "2"},
                                           {"-{x/y}", true, "-", "x", "y"},
                                           {"-(-{x/y})", true, "", "x", "y"},
                                           {"(+{x+1/3})", true, "", "x+1", "3"},
                                           {"-(-(-{a/b}))", true, "-", "a", "b"},
                                           {"-({3/4})", true, "-", "3", "4"},
                                           {"x", false, "", "x", "x"},
                                           {"{1/2}x", false, "", "{1/2}x", "{1/2}x"},
                                           {"2{1/2}", false, "", "2{1/2}", "2{1/2}"}}) {
        SCOPED_TRACE(c.text);
        auto node = Parse(c.text);
        EXPECT_EQ(IsSignedFraction(*node), c.isSignedFraction);
        EXPECT_EQ(FractionSignText(*node), c.sign);
        EXPECT_EQ(FractionNumeratorOf(*node).GetText(), c.numerator);
        EXPECT_EQ(FractionDenominatorOf(*node).GetText(), c.denominator);
    }
    // The parts are nodes of the argument, not copies.
    auto fraction = Parse("-({a/b})");
    EXPECT_TRUE(IsAncestor(fraction.get(), &FractionNumeratorOf(*fraction)));
    const TAvaldis& constFraction = *fraction;
    EXPECT_EQ(&FractionDenominatorOf(constFraction), &FractionDenominatorOf(*fraction));
}

// Depends on the collect-like-terms rule (1) for the equal cases.
TEST(Equality, ExpressionsEqualByParts)
{
    struct Case {
        const char* a;
        const char* b;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{"{x/y}", "{x/y}", true},
                                           {"-{x/y}", "-({x/y})", true},
                                           {"{x/y}", "-(-{x/y})", true},
                                           {"-{x/y}", "{x/y}", false},
                                           {"{x/y}", "{y/x}", false},
                                           {"{x/y}", "x", false}}) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(ExpressionsEqualByParts(*Parse(c.a), *Parse(c.b), nullptr), c.expected);
    }
}

TEST(Equality, IsNumericZero)
{
    struct Case {
        const char* text;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{"0", true},
                                           {"3-3", true},
                                           {"{0/5}", true},
                                           {"-(2-2)", true},
                                           {"2", false},
                                           {"x-x", false},  // has a variable: not evaluated (it would give 0)
                                           {"0x", false},
                                           {"1:0", false},  // evaluation fails
                                           {"0^{-1}", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumericZero(*Parse(c.text)), c.expected);
    }
}

// ---- Both sides ----

// Stand-in for multiplying or dividing both sides: applies to a relation
// whose right side is not 0, and then always has a factor.
class TEqualityBothSidesStandIn : public TRule {
public:
    TEqualityBothSidesStandIn() : TRule(nullptr) {}
    void CheckMarks(TAvaldis& expression) override
    {
        if (!expression.Is<TVorrand>())
            throw ERuleMarkException(2);
    }
    bool MakeDefaultParam(TAvaldis& expression, int32_t, std::unique_ptr<TRuleObject>& object) override
    {
        object = std::make_unique<TRuleObject>();
        return expression.Is<TVorrand>() && expression.GetRightSide()->GetText() != "0";
    }
    void Apply(std::unique_ptr<TAvaldis>&, int32_t, const TRuleObject*) override {}
    void CheckTypedResult(TAvaldis&, const TStrings&, const TRuleObject*, int32_t) override {}

protected:
    TSelections FindSelections(TAvaldis& expression) override
    {
        if (!expression.Is<TVorrand>())
            return {};
        return {TSelection{expression.StartPos(), expression.EndPos()}};
    }
};

TEST(Equality, SolvableByBothSidesRule)
{
    // Rule 20 stand-in: turns a mixed number into an improper fraction.
    const auto improper = [](const std::string& text) -> std::optional<std::string> {
        const auto at = text.find("1{1/2}");
        if (at == std::string::npos)
            return std::nullopt;
        std::string result = text;
        result.replace(at, 6, "{3/2}");
        return result;
    };
    TNormalForm form(nullptr, [&](int32_t code, const TProblemContext*) -> std::unique_ptr<TRule> {
        if (code == 20)
            return std::make_unique<TTextRule>(improper, nullptr);
        if (code == 33)
            return std::make_unique<TEqualityBothSidesStandIn>();
        return nullptr;
    });
    struct Case {
        const char* text;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{"1{1/2}x=1{1/2}", true},
                                           {"1{1/2}x=0", false},       // no factor
                                           {"{3/2}x=3", false},        // rule 20 does not apply
                                           {"1{1/2}x=0&y=0", false},   // no equation of the system has a factor
                                           {"1{1/2}x=0&y=1", true},    // the second one has
                                           {"1{1/2}+x", false}}) {     // no relation
        SCOPED_TRACE(c.text);
        EXPECT_EQ(form.SolvableByBothSidesRule(*Parse(c.text)), c.expected);
    }
    // With the real rules 20 and 33.
    EXPECT_TRUE(SolvableByBothSidesRule(*Parse("1{1/2}x=3"), nullptr));
}

}  // namespace
}  // namespace kolvik
