#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisConsts.h"
#include "model/AvaldisParser.h"

namespace kolvik {
namespace {

enum class Outcome { Marked, SelectError, OrderError };

struct MarkCase {
    const char* text;
    std::vector<TSelection> stretches;  // marked one after another on the same tree
    Outcome outcome;                    // of the last stretch
    TSelections marked;                 // GetSelections afterwards
};

// Marks the stretches in order and reports how the last one ended.
Outcome MarkAll(TAvaldis& tree, const std::vector<TSelection>& stretches)
{
    try {
        for (const TSelection& s : stretches) {
            SelectChild(tree, s);
        }
    } catch (const EOrderException&) {
        return Outcome::OrderError;
    } catch (const ESelectException&) {
        return Outcome::SelectError;
    }
    return Outcome::Marked;
}

TEST(AvaldisSelect, MarkingTable)
{
    const Outcome ok = Outcome::Marked;
    const Outcome bad = Outcome::SelectError;
    const Outcome order = Outcome::OrderError;
    const std::vector<MarkCase> cases = {
        // Sums and products: overlapped children are marked, signs go with their operand.
        {"2x+3", {{0, 4}}, ok, {{0, 4}}},
        {"2x+3", {{0, 2}}, ok, {{0, 2}}},
        {"2x+3", {{3, 4}}, ok, {{2, 4}}},  // the number completes its term with the sign
        {"2x+3", {{1, 4}}, ok, {{1, 2}, {2, 4}}},
        {"2x+3", {{2, 3}}, ok, {{2, 3}}},  // the sign alone
        {"2*3", {{2, 3}}, ok, {{1, 2}, {2, 3}}},
        {"2*3", {{2, 3}, {0, 1}}, ok, {{0, 3}}},
        {"a+b", {{0, 1}, {1, 3}}, ok, {{0, 3}}},  // the second marking completes the sum
        {"a+b+c", {{0, 1}, {4, 5}}, ok, {{0, 1}, {3, 5}}},
        // Order of operations and pieces of numbers.
        {"12+3", {{1, 4}}, order, {}},
        {"12+3", {{1, 2}}, bad, {}},
        {"12+3", {{3, 4}, {1, 2}}, bad, {{2, 4}}},  // a failed marking keeps the earlier marks
        {"2*3+4", {{2, 5}}, ok, {{1, 2}, {2, 3}, {3, 5}}},  // "*3" and "+4" are parts of their own
        {"2*3+4", {{0, 3}}, ok, {{0, 3}}},
        {"1,25+x", {{2, 4}}, bad, {}},
        // A stretch that runs from one part into the operands of the next
        // cuts that part: the product or power binds first. A trailing sign
        // may be taken alone, and a term may be taken without its sign.
        {"2+3*4", {{0, 3}}, order, {{0, 1}, {1, 2}, {2, 3}}},
        {"1+2x", {{0, 3}}, order, {{0, 1}, {1, 2}, {2, 3}}},
        {"2*3^{2}", {{0, 3}}, order, {{0, 1}, {1, 2}, {2, 3}}},
        {"2+3*4=y", {{0, 2}}, ok, {{0, 1}, {1, 2}}},
        {"3+2x-5", {{2, 6}}, ok, {{1, 4}, {4, 6}}},  // the terms with their signs
        {"2x+3", {{0, 3}}, ok, {{0, 2}, {2, 3}}},
        {"2x+3", {{1, 3}}, ok, {{1, 2}, {2, 3}}},
        {"2x+3", {{0, 1}, {1, 2}}, ok, {{0, 2}}},
        // Fractions, mixed numbers, powers, brackets.
        {"{1/2}", {{1, 2}}, ok, {{1, 2}}},
        {"{1/2}", {{1, 4}}, bad, {}},
        {"{1/2}", {{1, 2}, {3, 4}}, ok, {{0, 5}}},
        {"2{1/3}", {{0, 1}}, ok, {{0, 1}}},
        {"2{1/3}", {{4, 5}}, ok, {{4, 5}}},
        {"x^{2}", {{1, 5}}, ok, {{3, 4}}},
        {"x^{2}", {{2, 5}}, ok, {{3, 4}}},
        {"x^{2}", {{0, 4}}, bad, {}},
        {"x^{2}", {{0, 1}, {3, 4}}, ok, {{0, 5}}},
        {"x^{2+y}", {{5, 6}}, ok, {{4, 6}}},
        {"(a+b)", {{1, 4}}, ok, {{1, 4}}},  // the inner sum, not the bracket group
        {"(a+b)", {{0, 5}}, ok, {{0, 5}}},
        {"(a+b)", {{1, 2}, {2, 4}}, ok, {{1, 4}}},
        {"2(a+b)", {{0, 3}}, bad, {{0, 1}, {2, 3}}},  // "2(a" cuts the bracket group
        // A lone bracket is no expression: the inner node's text does not lie under it.
        {"(x)", {{0, 1}}, bad, {}},
        {"(x)", {{2, 3}}, bad, {}},
        {"2+[x]^{2}", {{2, 3}}, bad, {}},
        {"(x)", {{0, 2}}, order, {}},  // "(x" reaches x, which is an expression by itself
        // Relations and systems.
        {"x+1=2", {{0, 3}}, ok, {{0, 3}}},
        {"x+1=2", {{4, 5}}, ok, {{4, 5}}},
        {"x+1=2", {{2, 5}}, order, {}},  // "+1=2" across the relation sign parses by itself
        {"x+1=2", {{2, 4}}, bad, {}},
        {"x=2", {{1, 2}}, bad, {}},
        {"x=2", {{0, 1}, {2, 3}}, ok, {{0, 3}}},
        {"x=1&y=2", {{4, 7}}, ok, {{4, 7}}},
        {"x=1&y=2", {{3, 7}}, ok, {{4, 7}}},  // a leading separator is dropped
        {"x=1&y=2", {{0, 4}}, ok, {{0, 3}}},  // a trailing one too
        {"x=1&y=2", {{0, 7}}, ok, {{0, 7}}},
        {"x=1&y=2&z=3", {{0, 7}}, ok, {{0, 3}, {4, 7}}},
        {"x=1&y=2&z=3", {{4, 11}}, ok, {{4, 7}, {8, 11}}},
        // Sequences.
        {"3 5", {{1, 3}}, ok, {{2, 3}}},
        {"3 5", {{0, 3}}, ok, {{0, 3}}},
        {"1 2 3", {{0, 3}}, ok, {{0, 1}, {2, 3}}},
        {"1 2 3", {{0, 4}}, ok, {{0, 1}, {2, 3}}},
        {"1 2 3", {{0, 3}, {4, 5}}, ok, {{0, 5}}},
        {"1 22 3", {{3, 6}}, order, {}},  // starts inside an item, but "2 3" parses
        {"1 22 3", {{3, 4}}, bad, {}},
        // Pending operations forbid every marking.
        {"{a@2}", {{0, 5}}, bad, {}},
        {"{a@2}+1", {{6, 7}}, bad, {}},
        {"x+{4_2}", {{0, 1}}, bad, {}},
        {"2x=4|:2", {{0, 1}}, bad, {}},
        {"2x=4|:2", {{0, 7}}, bad, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(testing::Message() << "last stretch " << c.stretches.back().Start << ".."
                                        << c.stretches.back().End);
        auto tree = ParseAvaldis(c.text);
        EXPECT_EQ(MarkAll(*tree, c.stretches), c.outcome);
        EXPECT_EQ(tree->GetSelections(), c.marked);
        // GetSelected lists the same nodes in the same order.
        const TAvaldisRefs nodes = tree->GetSelected();
        ASSERT_EQ(nodes.size(), c.marked.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ((TSelection{nodes[i]->StartPos(), nodes[i]->EndPos()}), c.marked[i]);
        }
    }
}

// Stretches that fall outside the text or are reversed never crash.
TEST(AvaldisSelect, StrangeStretches)
{
    for (const TSelection s : {TSelection{-5, 2}, TSelection{3, 1}, TSelection{2, 2}, TSelection{0, 100},
                               TSelection{100, 200}, TSelection{-2147483647 - 1, 2147483647},
                               TSelection{2147483647, 2147483647}}) {
        for (const char* text : {"2x+3", "x^{2}", "{1/2}", "1 2 3", "x=1&y=2", "(a)", "x<1"}) {
            auto tree = ParseAvaldis(text);
            try {
                SelectChild(*tree, s);
            } catch (const ESelectException&) {
            } catch (const EOrderException&) {
            }
        }
    }
}

// Box texts below split their literals where "??" meets "(", ")" or "=", which
// would otherwise read as a trigraph.

// A product [2 with code 8, (x) with code 23]: the number and both brackets are boxes.
class AvaldisBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        product = std::make_unique<TKorJag>();
        number = product->AddChild(TArv::CreateFromInt64(2));
        number->ConstraintCode = 8;
        auto group = std::make_unique<TSulgavaldis>();
        group->SetBracket("(");
        group->ConstraintCode = BracketBoxConstraintCode;
        group->AddChild(TMuutuja::CreateFromName("x"));
        bracket = product->AddChild(std::move(group));
    }

    std::unique_ptr<TAvaldis> product;
    TAvaldis* number = nullptr;
    TAvaldis* bracket = nullptr;
};

TEST_F(AvaldisBoxesTest, BracketPairBoxes)
{
    EXPECT_EQ(product->GetConstraintCodes(), (TConstraintCodes{8, 23, 23}));
    EXPECT_EQ(product->GetConstrained(), (TAvaldisRefs{number, bracket, bracket}));
    EXPECT_EQ(product->GetText(), "2(x)");
    EXPECT_EQ(product->TextWithEmptyBoxes(), "????x??");
    EXPECT_EQ(product->TextWithFilledBoxes(), "?2?" "?(?x?)?");
    EXPECT_EQ(ParseAvaldis(product->TextWithFilledBoxes())->GetText(), "2(x)");
    EXPECT_EQ(ParseAvaldis(product->TextWithEmptyBoxes())->GetText(), "x");

    bracket->SetBracket("[");
    EXPECT_EQ(product->TextWithFilledBoxes(), "?2??[?x?]?");
    bracket->SetBracket("");
    EXPECT_EQ(product->TextWithFilledBoxes(), "?2???x??");
    EXPECT_EQ(product->GetText(), "2x");

    // A box inside the bracket pair is printed by the same rule.
    bracket->GetInner()->ConstraintCode = 2;
    bracket->SetBracket("(");
    EXPECT_EQ(product->TextWithEmptyBoxes(), "????????");
    EXPECT_EQ(product->TextWithFilledBoxes(), "?2?" "?(??x?" "?)?");
    EXPECT_EQ(product->GetConstraintCodes(), (TConstraintCodes{8, 23, 23, 2}));
}

TEST_F(AvaldisBoxesTest, ContainerBoxesHideTheirChildren)
{
    // A container box prints its plain text; its children still count as boxes.
    bracket->ConstraintCode = 0;
    EXPECT_EQ(product->TextWithEmptyBoxes(), "????");
    EXPECT_EQ(product->TextWithFilledBoxes(), "?2?" "?(x)?");
    bracket->GetInner()->ConstraintCode = 2;
    EXPECT_EQ(product->TextWithFilledBoxes(), "?2?" "?(x)?");
    EXPECT_EQ(product->GetConstraintCodes(), (TConstraintCodes{8, 0, 2}));
    EXPECT_EQ(product->GetConstrained(), (TAvaldisRefs{number, bracket, bracket->GetInner()}));
}

TEST(AvaldisSelect, BoxesOfParsedTrees)
{
    auto relation = ParseAvaldis("2x+3=y-1");
    relation->GetRightSide()->ConstraintCode = 1;
    EXPECT_EQ(relation->TextWithEmptyBoxes(), "2x+3=??");
    EXPECT_EQ(relation->TextWithFilledBoxes(), "2x+3=?y-1?");

    relation->GetLeftSide()->GetChild(1)->GetChild(1)->ConstraintCode = 7;  // the 3
    relation->GetLeftSide()->GetChild(1)->GetChild(0)->ConstraintCode = 10;  // its sign
    EXPECT_EQ(relation->TextWithEmptyBoxes(), "2x???" "?=??");
    EXPECT_EQ(relation->TextWithFilledBoxes(), "2x?+??3?=?y-1?");
    EXPECT_EQ(relation->GetConstraintCodes(), (TConstraintCodes{10, 7, 1}));
    EXPECT_EQ(relation->GetText(), "2x+3=y-1");

    auto system = ParseAvaldis("x=1&y=2");
    system->GetChild(1)->ConstraintCode = 0;
    EXPECT_EQ(system->TextWithEmptyBoxes(), "x=1&??");
    EXPECT_EQ(system->TextWithFilledBoxes(), "x=1&?y=2?");

    // An emptied number box prints as an empty box and nothing in plain text.
    auto sequence = ParseAvaldis("1 2 3");
    sequence->GetChild(1)->SetNumberText("");
    sequence->GetChild(1)->ConstraintCode = 7;
    EXPECT_EQ(sequence->GetText(), "1 3");
    EXPECT_EQ(sequence->TextWithEmptyBoxes(), "1 ?? 3");
    EXPECT_EQ(sequence->TextWithFilledBoxes(), "1 ?? 3");
}

TEST(AvaldisSelect, IsDigitText)
{
    EXPECT_TRUE(IsDigitText(""));
    EXPECT_TRUE(IsDigitText("12"));
    EXPECT_TRUE(IsDigitText("1,5"));
    EXPECT_FALSE(IsDigitText("1.5"));
    EXPECT_FALSE(IsDigitText("1a"));
    EXPECT_FALSE(IsDigitText("-1"));
    SetDecimalSeparator('.');
    EXPECT_TRUE(IsDigitText("1.5"));
    EXPECT_FALSE(IsDigitText("1,5"));
    SetDecimalSeparator(',');
}

}  // namespace
}  // namespace kolvik
