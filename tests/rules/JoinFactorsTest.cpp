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
    };
    for (const TJoinCase& c : cases)
        EXPECT_EQ(Joined(c), c.Written) << c.Factors << " " << c.Op;
}

}  // namespace
}  // namespace kolvik
