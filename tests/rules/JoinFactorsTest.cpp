// The one writing the rules share where they put two factors next to each
// other: a "*" only where the two would not read side by side as the
// product, and always after a ":", which would take the second factor into
// the divisor.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "rules/RuleHelpers.h"

namespace kolvik {
namespace {

struct TJoinCase {
    const char* Factors;  // a product written with a space where the rule joins
    const char* Op;
    const char* Written;
};

// The product of the factors with the space taken out, joined at the space.
std::string Joined(const TJoinCase& c)
{
    const std::string text = c.Factors;
    const std::size_t space = text.find(' ');
    const std::unique_ptr<TAvaldis> left = ParseAvaldis(text.substr(0, space));
    const std::unique_ptr<TAvaldis> right = ParseAvaldis(text.substr(space + 1));
    auto product = std::make_unique<TKorJag>();
    int at = 0;
    for (const std::unique_ptr<TAvaldis>* part : {&left, &right}) {
        const TAvaldis& node = **part;
        // A product of the parts' own factors stays flat, as in the tree.
        if (node.Is<TKorJag>() && !node.GetChildren().empty() && !node.GetChild(0)->Is<TMark>()) {
            for (const TAvaldis* child : node.GetChildren())
                product->AddChild(child->Clone());
        } else {
            product->AddChild(node.Clone());
        }
        if (part == &left)
            at = product->ChildCount();
    }
    JoinFactorsAt(*product, at, c.Op);
    return product->GetText();
}

TEST(JoinFactors, WritesAMarkOnlyWhereTheFactorsDoNotReadSideBySide)
{
    const TJoinCase cases[] = {
        {"2 x", "*", "2x"},
        {"(2x+2) (x-1)", "*", "(2x+2)(x-1)"},
        {"2 (x+1)", "*", "2(x+1)"},
        {"x^{2} y", "*", "x^{2}y"},
        {"{2/3} x", "*", "{2/3}x"},
        {"2 3", "*", "2*3"},                // digits would run together
        {"x 2", "*", "x*2"},                // the number goes first: no writing of this
        {"1{1/2} x", "*", "1{1/2}*x"},      // a mixed number's fraction would take the letter
        {"(x+1) 2", "*", "(x+1)*2"},
        {"2 x", ":", "2:x"},                // a division is always written
        {"a:b c", "*", "a:b*c"},            // side by side after ":", c would be divided
        {"a:b*c d", "*", "a:b*cd"},         // a "*" came after the ":"
        {"-(2x+2) (x+3)", "*", "-(2x+2)(x+3)"},  // a sign before the factors stays before them
        {"-2 3", "*", "-2*3"},
    };
    for (const TJoinCase& c : cases)
        EXPECT_EQ(Joined(c), c.Written) << c.Factors << " " << c.Op;
}

// A rule's result standing as one child of the product: its sign, or its
// own "*" or ":", before its factors.
TEST(JoinFactors, ReadsARulesResultPastTheMarkItBeginsWith)
{
    const struct {
        const char* Before;  // the product's children before the result, or ""
        const char* Lead;    // the mark the result begins with
        const char* Factor;  // the result's factor
        const char* After;   // the factor joined after the result
        const char* Written;
    } cases[] = {
        {"", "-", "(2x+2)", "(x+3)", "-(2x+2)(x+3)"},
        {"", "+", "2", "x", "+2x"},
        {"", "", "{1/2}", "x", "{1/2}x"},
        {"", "-", "1{1/2}", "x", "-1{1/2}*x"},
        {"3", "*", "c^{6}", "t", "3*c^{6}t"},
        {"a:b", "*", "c", "d", "a:b*cd"},  // the result's own "*" ends the divisor
        {"a", ":", "c", "d", "a:c*d"},     // d is not divided
        {"", "-", "2", "3", "-2*3"},
    };
    for (const auto& c : cases) {
        auto product = std::make_unique<TKorJag>();
        if (*c.Before != '\0') {
            const std::unique_ptr<TAvaldis> before = ParseAvaldis(c.Before);
            if (before->Is<TKorJag>()) {
                for (const TAvaldis* child : before->GetChildren())
                    product->AddChild(child->Clone());
            } else {
                product->AddChild(before->Clone());
            }
        }
        auto result = std::make_unique<TKorJag>();
        result->AddChild(TMark::CreateFromSign(c.Lead));
        result->AddChild(ParseAvaldis(c.Factor));
        product->AddChild(std::move(result));
        product->AddChild(ParseAvaldis(c.After));
        JoinFactorsAt(*product, product->ChildCount() - 1, "*");
        EXPECT_EQ(product->GetText(), c.Written) << c.Lead << c.Factor << " " << c.After;
    }
}

// A "*" between two factors goes only where they read side by side without
// it; between two numbers, or after a ":", it stays.
TEST(JoinFactors, TakesAwayOnlyANeedlessTimes)
{
    const struct {
        const char* Product;
        int At;  // the index of the "*"
        bool Dropped;
        const char* Written;
    } cases[] = {
        {"2*x", 1, true, "2x"},
        {"(x+1)*(x-1)", 1, true, "(x+1)(x-1)"},
        {"{3/2}*(x+1)", 1, true, "{3/2}(x+1)"},
        {"2*3", 1, false, "2*3"},  // digits would run together
        {"x*2", 1, false, "x*2"},
        {"1{1/2}*x", 1, false, "1{1/2}*x"},
        {"a:b*c", 3, false, "a:b*c"},  // c would be divided
        {"a:b*c*d", 5, true, "a:b*cd"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<TAvaldis> product = ParseAvaldis(c.Product);
        ASSERT_TRUE(product->Is<TKorJag>()) << c.Product;
        EXPECT_EQ(DropNeedlessTimesAt(*product, c.At), c.Dropped) << c.Product;
        EXPECT_EQ(product->GetText(), c.Written) << c.Product;
    }
}

// A factor a rule puts in another's place: a "*" the old factor needed
// goes where the new one reads side by side with its neighbour; one it did
// not need (the task's own) stays.
TEST(JoinFactors, AReplacedFactorTakesAwayTheTimesItNeeded)
{
    const struct {
        const char* Product;
        int At;  // the factor replaced
        const char* Replacement;
        const char* Written;
    } cases[] = {
        {"1{1/2}*x", 0, "{3/2}", "{3/2}x"},
        {"1{1/2}*(x+1)", 0, "1,5", "1,5(x+1)"},
        {"x*1{1/2}", 2, "{3/2}", "x*{3/2}"},  // a number after a letter keeps it
        {"2*1{1/2}", 2, "{3/2}", "2*{3/2}"},
        {"a:1{1/2}*x", 2, "{3/2}", "a:{3/2}*x"},  // x stays multiplied
        {"{1/2}*x", 0, "{2/4}", "{2/4}*x"},       // the task's own "*"
    };
    for (const auto& c : cases) {
        std::unique_ptr<TAvaldis> root = ParseAvaldis(c.Product);
        ReplaceNode(root, root->GetChild(c.At), ParseAvaldis(c.Replacement));
        EXPECT_EQ(root->GetText(), c.Written) << c.Product;
    }
}

}  // namespace
}  // namespace kolvik
