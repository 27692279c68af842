#include "model/TreeFactsPass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/AvaldisParser.h"
#include "model/AvaldisTestSupport.h"
#include "model/TreeMemo.h"
#include "model/WorkBound.h"

namespace kolvik {
namespace {

// The class tests answer by the node's kind exactly as the class tree does:
// a node is of its own class, of TAvaldis, and of TAvaldisContainer exactly
// when it has children; a typed conversion to any other class fails.
TEST(NodeKind, ClassTestsFollowTheClassTree)
{
    std::vector<std::unique_ptr<TAvaldis>> trees;
    for (const char* text : {"-2x^{2}+{1/2}(a+b)-3{1/4}:[y]={2@3}+{4#2}|*3", "a b", "x=1&y<2"})
        trees.push_back(ParseAvaldis(text));
    auto& tree = trees.front();
    std::vector<TAvaldis*> nodes;
    for (const auto& t : trees)
        nodes.push_back(t.get());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (TAvaldisContainer* container = nodes[i]->AsContainer()) {
            for (const auto& child : container->Children())
                nodes.push_back(child.get());
        }
    }
    int containers = 0;
    for (TAvaldis* node : nodes) {
        const bool container = node->AsContainer() != nullptr;
        containers += container ? 1 : 0;
        EXPECT_TRUE(node->Is<TAvaldis>());
        EXPECT_EQ(node->Is<TAvaldisContainer>(), container);
        EXPECT_EQ(container, dynamic_cast<TAvaldisContainer*>(node) != nullptr);
        const std::string name = test::ClassName(*node);
        EXPECT_NE(name, "?");
        // Exactly one concrete class answers, and As agrees with Is.
        int matches = 0;
        matches += node->Is<TArv>() + node->Is<TMuutuja>() + node->Is<TMark>() + node->Is<TAritms>();
        matches += node->Is<TAste>() + node->Is<TKorJag>() + node->Is<TLaiendamine>() + node->Is<TMurd>();
        matches += node->Is<TSegaarv>() + node->Is<TSulgavaldis>() + node->Is<TSumVah>() + node->Is<TSysteem>();
        matches += node->Is<TTaand>() + node->Is<TVorrand>() + node->Is<TVorrandAction>();
        EXPECT_EQ(matches, 1) << name;
        if (node->Is<TMurd>()) {
            EXPECT_EQ(&node->As<TMurd>(), dynamic_cast<TMurd*>(node));
            EXPECT_THROW((void)node->As<TKorJag>(), EInvalidCast);
        } else {
            EXPECT_THROW((void)node->As<TMurd>(), EInvalidCast);
        }
        const TAvaldis& constNode = *node;
        EXPECT_EQ(constNode.Is<TArv>(), dynamic_cast<const TArv*>(node) != nullptr);
    }
    EXPECT_GT(containers, 10);
    EXPECT_THROW((void)tree->As<TArv>(), EInvalidCast);
    EXPECT_THROW((void)tree->GetChild(0)->GetSign(), EInvalidCast);
    EXPECT_EQ(tree->GetChild(0)->GetRelation()->GetSign(), "=");
}

std::string ValueText(const TAvaldis& node)
{
    try {
        const TSmartArv value = node.Evaluate();
        return std::to_string(value.Numerator) + "/" + std::to_string(value.Denominator);
    } catch (const EArithmException& e) {
        return "raises " + std::to_string(e.Code) + " " + e.what();
    }
}

// Every node's numeric test and value, in pre-order.
std::vector<std::string> Facts(const TAvaldis& root)
{
    std::vector<std::string> facts;
    std::vector<const TAvaldis*> pending{&root};
    while (!pending.empty()) {
        const TAvaldis* node = pending.back();
        pending.pop_back();
        facts.push_back(test::ClassName(*node) + (node->IsNumeric() ? " numeric " : " ") + ValueText(*node));
        if (const TAvaldisContainer* container = node->AsContainer()) {
            for (auto it = container->Children().rbegin(); it != container->Children().rend(); ++it)
                pending.push_back(it->get());
        }
    }
    return facts;
}

// Inside a pass every node answers as outside it, asked once or again,
// values and exceptions alike.
TEST(TreeFactsPass, RemembersWhatTheNodesAnswer)
{
    for (const char* text : {"2x-{3/4}+5:0", "(2^{3}-8)^{0}*x<=0^{-1}", "6:2*3-[1-(2+x)]", "{1/0}+2{1/2} x y"}) {
        auto tree = ParseAvaldis(text);
        const std::vector<std::string> outside = Facts(*tree);
        const TTreeFactsPass pass(*tree);
        EXPECT_EQ(TTreeFactsPass::Covering(*tree), &pass);
        EXPECT_EQ(Facts(*tree), outside) << text;
        const std::size_t hits = TTreeFactsPass::ValueHits;
        EXPECT_EQ(Facts(*tree), outside) << text;
        // Asked again, the values come from the pass.
        EXPECT_GT(TTreeFactsPass::ValueHits, hits) << text;
    }
}

// Every change through the tree's operations is seen during a pass: the
// changed node and its ancestors answer anew.
TEST(TreeFactsPass, ChangesThroughTheTreeOperationsAreSeen)
{
    using TChange = std::function<void(TAvaldis& sum)>;
    struct ChangeCase {
        const char* name;
        TChange change;
        const char* value;  // of the whole tree afterwards
    };
    // The tree: 2*3+{4/2}-1 = 7, a sum of the products [2,*,3], [+,{4/2}] and [-,1].
    const std::vector<ChangeCase> cases = {
        {"SetValue", [](TAvaldis& sum) { sum.GetChild(0)->GetChild(0)->SetValue(TSmartArv::CreateFromInt64(5)); },
         "16/1"},
        {"SetValue of a later factor",
         [](TAvaldis& sum) { sum.GetChild(0)->GetChild(2)->SetValue(TSmartArv::CreateFromInt64(4)); }, "9/1"},
        {"SetSign", [](TAvaldis& sum) { sum.GetChild(0)->GetChild(1)->SetSign(":"); }, "5/3"},
        {"SetChild",
         [](TAvaldis& sum) { (void)sum.GetChild(1)->GetChild(1)->SetNumerator(TArv::CreateFromInt64(8)); }, "9/1"},
        {"AddChild", [](TAvaldis& sum) { sum.AddChild(TArv::CreateFromInt64(3)); }, "10/1"},
        {"InsertChild", [](TAvaldis& sum) { sum.GetChild(0)->InsertChild(0, TMark::CreateFromSign("-")); }, "-5/1"},
        {"DeleteChild", [](TAvaldis& sum) { sum.DeleteChild(2); }, "8/1"},
        {"ExtractChild", [](TAvaldis& sum) { (void)sum.ExtractChild(0); }, "1/1"},
        {"RemoveChild", [](TAvaldis& sum) { sum.RemoveChild(sum.GetChild(1)); }, "5/1"},
        {"a variable", [](TAvaldis& sum) { (void)sum.GetChild(1)->GetChild(1)->SetDenominator(TMuutuja::CreateFromName("x")); },
         "9/1"},
    };
    for (const ChangeCase& c : cases) {
        auto tree = ParseAvaldis("2*3+{4/2}-1");
        TTreeFactsPass pass(*tree);
        EXPECT_EQ(ValueText(*tree), "7/1");
        EXPECT_TRUE(tree->IsNumeric());
        const TAvaldis::TTreeStamp before = tree->GetChild(1)->TreeStamp();
        EXPECT_EQ(before, tree->TreeStamp());
        pass.RememberCheck(0, nullptr);
        c.change(*tree);
        EXPECT_EQ(ValueText(*tree), c.value) << c.name;
        // Every change is a new generation of the tree, seen from any of its
        // nodes, and a whole-tree check of the tree before is not given back.
        EXPECT_NE(tree->TreeStamp(), before) << c.name;
        EXPECT_EQ(tree->TreeStamp().Root, tree.get()) << c.name;
        EXPECT_EQ(pass.CheckOutcome(0), nullptr) << c.name;
        // What is computed anew is the same as without a pass.
        EXPECT_EQ(Facts(*tree), [&] {
            auto copy = tree->Clone();
            return Facts(*copy);
        }()) << c.name;
    }
    // A relation sign makes a mark not numeric.
    auto tree = ParseAvaldis("2+3");
    const TTreeFactsPass pass(*tree);
    EXPECT_TRUE(tree->IsNumeric());
    tree->GetChild(1)->GetChild(0)->SetSign("=");
    EXPECT_FALSE(tree->IsNumeric());
}

// The texts of the nodes marked by a stretch, or the exception's text.
std::string MarkedTexts(TAvaldis& tree, TSelection selection)
{
    try {
        SelectChild(tree, selection);
    } catch (const std::exception& e) {
        return std::string("raises ") + e.what();
    }
    std::string texts;
    for (TAvaldis* node : tree.GetSelected()) {
        texts += "[" + node->GetText() + "]";
        node->SetSelected(false);
    }
    return texts;
}

// A write through each of a node's setters (a mark and the root's span
// too) is a new generation of the tree:
// a whole-tree check made before it is not given back, and a container
// whose child got a new span no longer trusts the text order it remembered
// (marking finds what a fresh copy of the tree finds).
TEST(TreeFactsPass, EveryNodeSetterChangesTheTree)
{
    using TChange = std::function<void(TAvaldis& product)>;
    struct SetterCase {
        const char* name;
        TChange change;
        const char* marked;  // by the stretch 0..1 afterwards
    };
    // The tree: 2*x*4, a product of five leaves with the spans 0..1 to 4..5.
    const std::vector<SetterCase> cases = {
        {"SetValue", [](TAvaldis& p) { p.GetChild(0)->SetValue(TSmartArv::CreateFromInt64(5)); }, "[2]"},
        {"SetNumberText", [](TAvaldis& p) { p.GetChild(0)->SetNumberText("5"); }, "[5]"},
        {"UpdateNumberText", [](TAvaldis& p) { p.GetChild(4)->UpdateNumberText(); }, "[2]"},
        {"SetVariableName", [](TAvaldis& p) { p.GetChild(2)->SetVariableName("y"); }, "[2]"},
        {"SetSign", [](TAvaldis& p) { p.GetChild(1)->SetSign(":"); }, "[2]"},
        {"SetStartPos, SetEndPos",
         [](TAvaldis& p) {
             // The first and the last factor change places in the text.
             p.GetChild(0)->SetStartPos(4);
             p.GetChild(0)->SetEndPos(5);
             p.GetChild(4)->SetStartPos(0);
             p.GetChild(4)->SetEndPos(1);
         },
         "[*][4]"},
        {"SetEndPos of the last factor", [](TAvaldis& p) { p.GetChild(4)->SetEndPos(6); }, "[2]"},
        {"SetEndPos of the root", [](TAvaldis& p) { p.SetEndPos(6); }, "[2]"},
        {"SetStartPos of the root", [](TAvaldis& p) { p.SetStartPos(1); }, "[2]"},
        {"SetSelected", [](TAvaldis& p) { p.GetChild(2)->SetSelected(true); }, "[2]"},
    };
    for (const SetterCase& c : cases) {
        auto tree = ParseAvaldis("2*x*4");
        ASSERT_EQ(tree->ChildCount(), 5);
        TTreeFactsPass pass(*tree);
        // The product remembers that its factors stand in text order.
        EXPECT_EQ(MarkedTexts(*tree, {2, 3}), "[*][x]") << c.name;
        pass.RememberCheck(0, nullptr);
        const TAvaldis::TTreeStamp before = tree->TreeStamp();
        c.change(*tree);
        EXPECT_NE(tree->TreeStamp(), before) << c.name;
        EXPECT_EQ(pass.CheckOutcome(0), nullptr) << c.name;
        auto copy = tree->Clone();
        EXPECT_EQ(MarkedTexts(*tree, {0, 1}), MarkedTexts(*copy, {0, 1})) << c.name;
        EXPECT_EQ(MarkedTexts(*tree, {0, 1}), c.marked) << c.name;
    }
    // The span of a node without a parent is its own, and a span set to what
    // it was is no change.
    auto tree = ParseAvaldis("2*x*4");
    const TAvaldis::TTreeStamp before = tree->TreeStamp();
    tree->SetStartPos(tree->StartPos());
    tree->GetChild(2)->SetEndPos(tree->GetChild(2)->EndPos());
    EXPECT_EQ(tree->TreeStamp(), before);

    // The brackets, the side of a written reduction and the sign of a
    // both-sides action are written through the tree too.
    const std::vector<std::pair<const char*, TChange>> others = {
        {"2*(x+1)", [](TAvaldis& t) { t.GetChild(2)->SetBracket("["); }},
        {"{2_3}", [](TAvaldis& t) { t.SetInNumerator(true); }},
        {"x=2|*3", [](TAvaldis& t) { t.SetActionSign(":"); }},
    };
    for (const auto& [text, change] : others) {
        auto other = ParseAvaldis(text);
        const TAvaldis::TTreeStamp was = other->TreeStamp();
        change(*other);
        EXPECT_NE(other->TreeStamp(), was) << text;
    }
}

// A pass for a part of the covered tree defers to the active pass; a pass
// for another tree hides it until it ends; nodes made during a pass are not
// covered.
TEST(TreeFactsPass, NestedPasses)
{
    auto tree = ParseAvaldis("2x+3=5");
    auto other = ParseAvaldis("1+1");
    EXPECT_EQ(TTreeFactsPass::Covering(*tree), nullptr);
    {
        const TTreeFactsPass outer(*tree);
        {
            const TTreeFactsPass part(*tree->GetLeftSide());
            EXPECT_EQ(TTreeFactsPass::Covering(*tree->GetLeftSide()), &outer);
        }
        EXPECT_EQ(TTreeFactsPass::Covering(*tree), &outer);
        {
            const TTreeFactsPass inner(*other);
            EXPECT_EQ(TTreeFactsPass::Covering(*other), &inner);
            EXPECT_EQ(TTreeFactsPass::Covering(*tree), nullptr);
        }
        EXPECT_EQ(TTreeFactsPass::Covering(*tree), &outer);
        EXPECT_EQ(TTreeFactsPass::Covering(*other), nullptr);
        auto clone = tree->Clone();
        EXPECT_EQ(TTreeFactsPass::Covering(*clone), nullptr);
        tree->GetRightSide()->SetValue(TSmartArv::CreateFromInt64(6));
        EXPECT_EQ(TTreeFactsPass::Covering(*tree), nullptr);
        EXPECT_EQ(TTreeFactsPass::Covering(*tree->GetLeftSide()), &outer);
    }
    EXPECT_EQ(TTreeFactsPass::Covering(*tree->GetLeftSide()), nullptr);
}

TEST(TreeFactsPass, RemembersWholeTreeChecks)
{
    auto tree = ParseAvaldis("x+1");
    const TTreeFactsPass pass(*tree);
    EXPECT_EQ(pass.CheckOutcome(0), nullptr);
    TTreeFactsPass* active = TTreeFactsPass::Covering(*tree);
    ASSERT_NE(active, nullptr);
    active->RememberCheck(0, nullptr);
    ASSERT_NE(active->CheckOutcome(0), nullptr);
    EXPECT_FALSE(*active->CheckOutcome(0));
    EXPECT_EQ(active->CheckOutcome(1), nullptr);
    active->RememberCheck(1, std::make_exception_ptr(EArithmException(3, "x")));
    ASSERT_NE(active->CheckOutcome(1), nullptr);
    EXPECT_THROW(std::rethrow_exception(*active->CheckOutcome(1)), EArithmException);
    EXPECT_EQ(active->CheckOutcome(5), nullptr);
}

// A node taken out of its tree is a tree of its own; put into another it is
// in that one.
TEST(TreeFactsPass, AMovedNodeChangesTrees)
{
    auto tree = ParseAvaldis("2x+3");
    auto other = ParseAvaldis("4+5");
    const TAvaldis::TTreeStamp before = other->TreeStamp();
    std::unique_ptr<TAvaldis> term = tree->ExtractChild(0);
    EXPECT_EQ(term->TreeStamp().Root, term.get());
    TAvaldis* moved = other->AddChild(std::move(term));
    EXPECT_EQ(moved->TreeStamp().Root, other.get());
    EXPECT_EQ(moved->TreeStamp(), other->TreeStamp());
    EXPECT_NE(other->TreeStamp(), before);
}

// The first number node of the tree, depth first.
TAvaldis* FirstNumber(TAvaldis& node)
{
    if (node.Is<TArv>())
        return &node;
    if (node.AsContainer() == nullptr)
        return nullptr;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (TAvaldis* child = node.GetChild(i); child != nullptr) {
            if (TAvaldis* number = FirstNumber(*child))
                return number;
        }
    }
    return nullptr;
}

// A stamp never comes back. A tree put into another, changed there and taken
// out again is a new generation, and nothing remembered of it before (its
// check, a text worked out from it) is given back; so is a tree only passed
// through another. A tree made where a freed one stood has a stamp of its own.
TEST(TreeFactsPass, AStampNeverComesBack)
{
    static constexpr char question = 0;
    for (const bool change : {true, false}) {
        SCOPED_TRACE(change ? "changed inside" : "only passed through");
        auto tree = ParseAvaldis("2+3");
        TTreeFactsPass pass(*tree);
        pass.RememberCheck(0, nullptr);
        pass.Memo().RememberText(&question, nullptr, *tree, "5");
        ASSERT_NE(pass.Memo().FindText(&question, nullptr, *tree), nullptr);
        const TAvaldis::TTreeStamp before = tree->TreeStamp();

        auto holder = ParseAvaldis("1+1");
        TAvaldis* inside = holder->AddChild(std::move(tree));
        if (change) {
            TAvaldis* first = FirstNumber(*inside);
            ASSERT_NE(first, nullptr);
            first->SetValue(TSmartArv::CreateFromInt64(0));
            first->UpdateNumberText();
        }
        tree = holder->ExtractChild(holder->ChildCount() - 1);
        ASSERT_EQ(tree.get(), inside);
        EXPECT_EQ(tree->GetText(), change ? "0+3" : "2+3");
        EXPECT_EQ(tree->TreeStamp().Root, tree.get());
        EXPECT_NE(tree->TreeStamp(), before);
        EXPECT_EQ(pass.CheckOutcome(0), nullptr);
        EXPECT_EQ(pass.Memo().FindText(&question, nullptr, *tree), nullptr);
    }

    // The free list hands the last freed block of a size back first (a
    // sanitizer build gives fresh memory instead).
    for (int round = 0; round < 3; ++round) {
        auto number = TArv::CreateFromInt64(2);
        const TAvaldis::TTreeStamp freed = number->TreeStamp();
        number.reset();
        auto again = TArv::CreateFromInt64(2);
        EXPECT_NE(again->TreeStamp(), freed);
        auto tree = ParseAvaldis("2+3");
        const TAvaldis::TTreeStamp was = tree->TreeStamp();
        tree.reset();
        tree = ParseAvaldis("2+3");
        EXPECT_NE(tree->TreeStamp(), was);
    }
}

// The memo of a tree read anew from the same text keeps the checks, not the
// texts (they are about parts of the tree before); a question is answered
// for its own key, context and part only.
TEST(TreeMemo, KeepsChecksForTheSameTextAndTextsPerQuestion)
{
    static constexpr char question = 0;
    static constexpr char other = 1;
    const int context = 0;
    auto tree = ParseAvaldis("x=2");
    TTreeMemo memo(*tree);
    memo.RememberCheck(1, std::make_exception_ptr(EArithmException(3, "x")));
    memo.RememberText(&question, &context, *tree->GetRightSide(), "*2");
    memo.RememberText(&question, &context, *tree, std::nullopt);
    ASSERT_NE(memo.FindText(&question, &context, *tree->GetRightSide()), nullptr);
    EXPECT_EQ(*memo.FindText(&question, &context, *tree->GetRightSide()), "*2");
    ASSERT_NE(memo.FindText(&question, &context, *tree), nullptr);
    EXPECT_FALSE(memo.FindText(&question, &context, *tree)->has_value());
    EXPECT_EQ(memo.FindText(&other, &context, *tree), nullptr);
    EXPECT_EQ(memo.FindText(&question, nullptr, *tree), nullptr);

    auto again = ParseAvaldis("x=2");
    tree.reset();
    memo.CarryChecksTo(*again);
    ASSERT_NE(memo.CheckOutcome(1), nullptr);
    EXPECT_THROW(std::rethrow_exception(*memo.CheckOutcome(1)), EArithmException);
    EXPECT_EQ(memo.CheckOutcome(0), nullptr);
    EXPECT_EQ(memo.FindText(&question, &context, *again), nullptr);
    again->GetRightSide()->SetValue(TSmartArv::CreateFromInt64(3));
    EXPECT_EQ(memo.CheckOutcome(1), nullptr);
    memo.Reset(*again);
    EXPECT_EQ(memo.CheckOutcome(1), nullptr);
}

// The census notes what the tree holds; a node the pass covers gets it, a
// node changed since the walk (or any node without a pass) does not.
TEST(TreeFactsPass, TakesACensusOfTheTree)
{
    struct Case {
        const char* text;
        bool zero, one, fractional, plus, fraction, mixed, power;
    };
    for (const Case& c : std::vector<Case>{
             {"2x-3=7", false, false, false, false, false, false, false},
             {"2x+3=7", false, false, false, true, false, false, false},
             {"x^{0}-{1/2}=0,5", true, true, true, false, true, false, true},
             {"-3{2/4}:1,0", false, true, false, false, true, true, false},
         }) {
        SCOPED_TRACE(c.text);
        auto tree = ParseAvaldis(c.text);
        EXPECT_EQ(TTreeFactsPass::CensusCovering(*tree), nullptr);
        const TTreeFactsPass pass(*tree);
        const std::size_t hits = TTreeFactsPass::CensusHits;
        const TTreeCensus* census = TTreeFactsPass::CensusCovering(*tree->GetChild(0));
        ASSERT_NE(census, nullptr);
        EXPECT_EQ(TTreeFactsPass::CensusHits, hits + 1);
        EXPECT_EQ(census->Zero, c.zero);
        EXPECT_EQ(census->One, c.one);
        EXPECT_EQ(census->Fractional, c.fractional);
        EXPECT_EQ(census->Plus, c.plus);
        EXPECT_EQ(census->Has(TNodeKind::Murd), c.fraction);
        EXPECT_EQ(census->Has(TNodeKind::Segaarv), c.mixed);
        EXPECT_EQ(census->Has(TNodeKind::Aste), c.power);
        EXPECT_TRUE(census->Has(TNodeKind::Arv));
        // A number put in after the walk is not counted: its tree answers no census.
        tree->AsContainer()->AddChild(TArv::CreateFromInt64(0));
        EXPECT_EQ(TTreeFactsPass::CensusCovering(*tree), nullptr);
    }
}

// The census notes the places of the identity searches with their
// parent's context; a part's census takes every "+" for one a search from
// there may report, and every product of one factor 1 for a place.
TEST(TreeFactsPass, CensusNotesNodesInTheirParentsContext)
{
    struct Case {
        const char* text;
        bool oneFactor, oneDivisor, oneDenominator, loosePlus;
        uint64_t loneOneUnits;
    };
    for (const Case& c : std::vector<Case>{
             {"2x-1=7", false, false, false, false, 3},
             {"3(x+2)-5(2x-1)+{x/4}=7", false, false, false, false, 3},
             {"x:1+1x-{1/4}", true, true, false, false, 0},
             {"2:1", true, true, false, false, 0},
             {"x*(+1):(1)", false, false, false, true, 3},
             {"{x/1}-{1/x}+(+2)", false, false, true, true, 0},
             {"+x-3+[4:x-1]", false, false, false, true, 3},
             {"2x+3=7+x", false, false, false, false, 0},
         }) {
        SCOPED_TRACE(c.text);
        auto tree = ParseAvaldis(c.text);
        const TTreeFactsPass pass(*tree);
        const TTreeCensus& census = *TTreeFactsPass::CensusCovering(*tree);
        EXPECT_EQ(census.OneFactor, c.oneFactor);
        EXPECT_EQ(census.OneDivisor, c.oneDivisor);
        EXPECT_EQ(census.OneDenominator, c.oneDenominator);
        EXPECT_EQ(census.LoosePlus, c.loosePlus);
        EXPECT_EQ(census.LoneOneUnits, c.loneOneUnits);
        const TTreeCensus& part = *TTreeFactsPass::CensusCovering(*tree->GetChild(0));
        EXPECT_EQ(part.LoosePlus, census.Plus);
        EXPECT_EQ(part.OneFactor, c.oneFactor || c.loneOneUnits > 0);
    }
}

// Where the census holds no node pending by itself, the pending-operation
// question of the root is answered without its walk: the same answers and
// the same units as the walk, for the root and for every node asked after
// it. (The walk is made when a node was asked before the root.)
TEST(TreeFactsPass, AnswersThePendingOperationAsItsWalkDoes)
{
    const auto nodesOf = [](TAvaldis& tree) {
        std::vector<TAvaldis*> nodes = {&tree};
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (const TAvaldisContainer* container = nodes[i]->AsContainer()) {
                for (const auto& child : container->Children())
                    nodes.push_back(child.get());
            }
        }
        return nodes;
    };
    // The answer and the units of each question, in order.
    const auto ask = [](const std::vector<TAvaldis*>& nodes) {
        std::vector<std::string> answers;
        for (const TAvaldis* node : nodes) {
            const TWorkBound bound(TWorkBound::BaseUnits);
            const bool pending = node->HasPendingOperation();
            answers.push_back(std::to_string(pending) + " " + std::to_string(bound.Spent()));
        }
        return answers;
    };
    for (const char* text : {"2+3", "2x-1=7", "3(x+2)-5(2x-1)+{x/4}=7", "{4@2}", "2x=4|:2", "(1+{2#4})^{2}",
                             "1=1&2=2", "3{1/2}:[4]"}) {
        SCOPED_TRACE(text);
        auto walked = ParseAvaldis(text);
        auto answered = walked->Clone();
        std::vector<std::string> byWalk;
        {
            const TTreeFactsPass pass(*walked);
            std::vector<TAvaldis*> nodes = nodesOf(*walked);
            (void)nodes.back()->HasPendingOperation();  // a leaf, asked first
            byWalk = ask(nodes);
        }
        const TTreeFactsPass pass(*answered);
        EXPECT_EQ(ask(nodesOf(*answered)), byWalk);
    }
    // Chains of brackets about as deep as the walk's guard allows: the
    // question raises where the walk does, asked alone and in a marking
    // (which guards a level of its own before it asks).
    for (const int depth : {MaxTreeDepth - 1, MaxTreeDepth, MaxTreeDepth + 1}) {
        const auto outcomes = [depth](bool leafFirst) {
            std::vector<std::string> seen;
            for (const bool marking : {false, true}) {
                std::unique_ptr<TAvaldis> chain = TArv::CreateFromInt64(1);
                const TAvaldis* leaf = chain.get();
                for (int i = 0; i < depth; ++i) {
                    auto group = std::make_unique<TSulgavaldis>();
                    group->AddChild(std::move(chain));
                    chain = std::move(group);
                }
                const TTreeFactsPass pass(*chain);
                if (leafFirst)
                    (void)leaf->HasPendingOperation();
                try {
                    if (marking)
                        SelectChild(*chain, {0, 0});
                    else
                        seen.push_back(std::to_string(chain->HasPendingOperation()));
                } catch (const EInternalError& e) {
                    seen.push_back(e.what());
                }
            }
            return seen;
        };
        EXPECT_EQ(outcomes(false), outcomes(true)) << depth;
    }
}

}  // namespace
}  // namespace kolvik
