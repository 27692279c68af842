/*
 * Exercises the expression tree from parsing to disposal: texts go through ParseAvaldis, and the
 * resulting nodes are evaluated, printed, cloned, restructured and searched, with exact results
 * compared. Ownership is checked along the way: a container holds its children, a child points
 * back through Parent(), and a node taken out has no parent. Later tests measure the walks over a
 * tree, where Walk runs an operation under a TWorkBound and returns its result together with the
 * units spent. BracketChain and RandomTree supply trees that the parser is not asked for, at the
 * depth limit or with empty and surplus places. The last test goes far past that limit, to show
 * that recursive operations refuse while freeing still works.
 */
#include "model/Avaldis.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "model/AvaldisTestSupport.h"
#include "model/WorkBound.h"

namespace kolvik {
namespace {

using test::Shape;

// The expected value is compared field by field, so it must be in lowest terms with the sign in
// the numerator: "{2x/4}" is listed as 1/2, since 2/4 would not match.
struct ValueCase {
    const char* text;
    int64_t numerator;
    int64_t denominator;
};

TEST(Avaldis, EvaluateGivesTheExactValue)
{
    // A variable counts as 1, so "3x^{2}y" gives 3. Multiplication and division go left to right:
    // "6:2*3" is (6:2)*3 = 9, not 6:6 = 1. A whole number directly before a fraction is a mixed
    // number, so "3{1/2}" is 7/2 and not the product 3/2.
    const std::vector<ValueCase> cases = {
        {"2x", 2, 1},
        {"x:x", 1, 1},
        {"-{3/4}", -3, 4},
        {"2^{10}", 1024, 1},
        {"6:2*3", 9, 1},
        {"-2x", -2, 1},
        {"+5", 5, 1},
        {"3{1/2}", 7, 2},
        {"{1/2}+{1/3}", 5, 6},
        {"1-[2-(3+4)]", 6, 1},
        {"0,25*4", 1, 1},
        {"(-2)^{3}", -8, 1},
        {"0^{0}", 1, 1},
        {"3x^{2}y", 3, 1},
        {"{2x/4}", 1, 2},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message; the checks below are EXPECTs, so the remaining rows
        // still run.
        SCOPED_TRACE(c.text);
        const TSmartArv value = ParseAvaldis(c.text)->Evaluate();
        EXPECT_EQ(value.Numerator, c.numerator);
        EXPECT_EQ(value.Denominator, c.denominator);
    }
}

// A power is evaluated with the signed exponent: 2^{-3} is 1/8 (not 8, the
// value of the absolute exponent).
TEST(Avaldis, PowerEvaluatesWithTheSignedExponent)
{
    // The exponent may itself be an expression: "2^{1-3}" first gives -2 and then 1/4. Inverting a
    // negative base keeps the sign on top, so "(-2)^{-3}" is -1/8 and not 1/-8.
    const std::vector<ValueCase> cases = {
        {"2^{-1}", 1, 2},
        {"2^{-3}", 1, 8},
        {"({2/3})^{-2}", 9, 4},
        {"(-2)^{-3}", -1, 8},
        {"10^{-2}+1", 101, 100},
        {"x^{-2}", 1, 1},
        {"2^{1-3}", 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TSmartArv value = ParseAvaldis(c.text)->Evaluate();
        EXPECT_EQ(value.Numerator, c.numerator);
        EXPECT_EQ(value.Denominator, c.denominator);
    }
}

// Both the code and the message are expected, because one code serves different failures: Overflow
// comes with message 67 for "2^{63}" but with 66 for "x=2".
struct FailureCase {
    const char* text;
    int code;
    int messageIndex;  // of the general text table
};

TEST(Avaldis, EvaluateFailures)
{
    // The message checks below read the same table as the expectation, so they cannot notice a
    // changed text. This literal comparison pins one entry, and ASSERT ends the test if it
    // differs.
    ASSERT_EQ(ArithmMessageText(66), "Avaldis pole arvuline");  // the built-in texts are installed
    // 2^63 is one more than an int64_t numerator can hold. The rows with message 66 have no single
    // numeric value: relations, systems, sequences, and reductions or expansions still to be
    // carried out, also when these are nested as in "1+{4@2}".
    const std::vector<FailureCase> cases = {
        {"{1/0}", EArithmException::DivisionByZero, 70},
        {"2:(1-1)", EArithmException::DivisionByZero, 70},
        {"0^{-1}", EArithmException::DivisionByZero, 70},
        {"2^{{1/2}}", EArithmException::BadExponent, 69},
        {"2^{63}", EArithmException::Overflow, 67},
        {"x=2", EArithmException::Overflow, 66},
        {"x=1&y=2", EArithmException::Overflow, 66},
        {"1 2", EArithmException::Overflow, 66},
        {"{4@2}", EArithmException::Overflow, 66},
        {"{2#4}", EArithmException::Overflow, 66},
        {"2x=4|:2", EArithmException::Overflow, 66},
        {"1+{4@2}", EArithmException::Overflow, 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Parsing stays outside the try block, so an exception raised there fails the test instead
        // of passing for a failure of Evaluate. Even "{1/0}" has to parse, as the division is
        // refused only on evaluation.
        auto tree = ParseAvaldis(c.text);
        try {
            tree->Evaluate();
            // Reached only if Evaluate returned normally. It records a failure without throwing,
            // so the handler below does not hide it.
            ADD_FAILURE() << "no exception";
        } catch (const EArithmException& e) {
            EXPECT_EQ(e.Code, c.code);
            EXPECT_EQ(e.Message(), ArithmMessageText(c.messageIndex));
        }
    }
    EXPECT_THROW(TMark::CreateFromSign("-")->Evaluate(), EArithmException);
    EXPECT_THROW(TArv().Evaluate(), EArithmException);  // a number placeholder
}

TEST(Avaldis, IsNumericAndPendingOperation)
{
    // The two answers are independent. "{4@2}" is numeric and pending, "2x=4|:2" is pending
    // without being numeric, and "1=2" is neither, although it holds nothing but numbers around
    // its relation sign. Being numeric therefore does not promise a value: EvaluateFailures
    // expects "{4@2}" to be refused.
    struct Case {
        const char* text;
        bool numeric;
        bool pending;
    };
    const std::vector<Case> cases = {
        {"2+3", true, false},      {"2x", false, false},        {"x=2", false, false},
        {"1=2", false, false},     {"1 2", false, false},       {"{4@2}", true, true},
        {"{2_4}+1", true, true},   {"2x=4|:2", false, true},    {"(1+{2#4})^{2}", true, true},
        {"1=1&2=2", false, false}, {"3{1/2}:[4]", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto tree = ParseAvaldis(c.text);
        EXPECT_EQ(tree->IsNumeric(), c.numeric);
        EXPECT_EQ(tree->HasPendingOperation(), c.pending);
    }
    // A relation sign makes a tree non-numeric while a minus does not, since a minus also stands
    // as a child inside products, as in KorJag[-,3]. That says nothing about evaluating the sign
    // alone, which raises.
    EXPECT_FALSE(TMark::CreateFromSign("<=")->IsNumeric());
    EXPECT_TRUE(TMark::CreateFromSign("-")->IsNumeric());
    EXPECT_TRUE(TKorJag().IsNumeric());
    // Without children a product gives 1 and a sum 0, the neutral elements of their operations.
    EXPECT_EQ(TKorJag().Evaluate().CompareInt64(1), 0);
    EXPECT_EQ(TSumVah().Evaluate().CompareInt64(0), 0);
}

TEST(Avaldis, NewNodes)
{
    const TArv placeholder;
    EXPECT_EQ(placeholder.StartPos(), 0);
    EXPECT_EQ(placeholder.EndPos(), 0);
    EXPECT_FALSE(placeholder.Selected());
    EXPECT_EQ(placeholder.ConstraintCode, 4);
    EXPECT_EQ(placeholder.Parent(), nullptr);
    EXPECT_EQ(placeholder.GetText(), "");
    EXPECT_EQ(placeholder.Clone()->GetText(), "");
    // The placeholder has no value to return. Asking for it is an internal error, whereas
    // evaluating the same node raises EArithmException.
    EXPECT_THROW(placeholder.GetValue(), EInternalError);

    // 7/3 is split as 2*3 + 1, hence "2{1/3}". A whole value keeps its fraction part as well: 4 is
    // 4/1, leaving 0 over 1, so it prints "4{0/1}".
    TSmartArv sevenThirds;
    sevenThirds.Numerator = 7;
    sevenThirds.Denominator = 3;
    EXPECT_EQ(TSegaarv::CreateFromValue(sevenThirds)->GetText(), "2{1/3}");
    EXPECT_EQ(TSegaarv::CreateFromValue(TSmartArv::CreateFromInt64(4))->GetText(), "4{0/1}");
    EXPECT_EQ(TSegaarv::CreateFromValue(sevenThirds)->Evaluate().Compare(sevenThirds), 0);
    EXPECT_EQ(TMurd::CreateFromValue(sevenThirds)->GetText(), "{7/3}");
    EXPECT_EQ(TMurd::CreateFromValue(TSmartArv::CreateFromText("-0,75"))->GetText(), "{-3/4}");
    TSmartArv reciprocal = TSmartArv::CreateFromText("-0,75");
    reciprocal.Invert();  // 4/-3: the sign goes to the numerator
    EXPECT_EQ(TMurd::CreateFromValue(reciprocal)->GetText(), "{-4/3}");
    EXPECT_EQ(sevenThirds.Numerator, 7);  // the arguments are not changed

    // A number built from a value gets a newly written text, so the trailing zero of "2,50" is
    // lost. One built from text keeps the spelling "12,340" beside the reduced value 12340/1000 =
    // 617/50.
    EXPECT_EQ(TArv::CreateFromValue(TSmartArv::CreateFromText("2,50"))->GetText(), "2,5");
    EXPECT_EQ(TArv::CreateFromInt64(-12)->GetText(), "-12");
    EXPECT_EQ(TArv::CreateFromText("12,340")->GetValue().Denominator, 50);
    EXPECT_EQ(TArv::CreateFromText("12,340")->GetText(), "12,340");
    // A decimal ends only if the reduced denominator has no prime factors besides 2 and 5. The 3
    // in 7/3 rules that out, and the code is checked because other arithmetic failures share this
    // exception class.
    try {
        TArv::CreateFromValue(sevenThirds);
        ADD_FAILURE() << "no exception";
    } catch (const EArithmException& e) {
        EXPECT_EQ(e.Code, EArithmException::InfiniteDecimal);
    }

    // The power takes ownership of both parts and becomes their parent, so they can be reached
    // from it and are freed with it.
    auto power = TAste::CreateFromParts(TMuutuja::CreateFromName("x"), TArv::CreateFromInt64(2));
    EXPECT_EQ(power->GetText(), "x^{2}");
    EXPECT_EQ(power->GetBase()->Parent(), power.get());
    EXPECT_EQ(power->GetExponent()->Parent(), power.get());
}

// Container operations on a product [2, x, y].
class AvaldisContainerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ExtractDeleteRemove also calls SetUp by hand. The assignment frees any product still
        // held, and the three pointers are then set anew, so they must not be used between the two
        // steps.
        product = std::make_unique<TKorJag>();
        two = product->AddChild(TArv::CreateFromInt64(2));
        x = product->AddChild(TMuutuja::CreateFromName("x"));
        y = product->AddChild(TMuutuja::CreateFromName("y"));
    }

    // The product owns the nodes; the raw pointers below merely observe them and stay usable while
    // the node is in the product or is held by whoever extracted it.
    std::unique_ptr<TAvaldis> product;
    TAvaldis* two = nullptr;
    TAvaldis* x = nullptr;
    TAvaldis* y = nullptr;
};

TEST_F(AvaldisContainerTest, AddInsertIndex)
{
    EXPECT_EQ(product->GetText(), "2xy");
    EXPECT_EQ(product->ChildCount(), 3);
    EXPECT_EQ(product->IndexOfChild(y), 2);
    EXPECT_EQ(product->IndexOfChild(product.get()), -1);
    // The children come back as the same pointers AddChild returned, in printing order, so adding
    // a node neither copies nor reorders it.
    EXPECT_EQ(product->GetChildren(), (TAvaldisRefs{two, x, y}));

    TAvaldis* z = product->InsertChild(3, TMuutuja::CreateFromName("z"));  // at count: appends
    TAvaldis* a = product->InsertChild(0, TMuutuja::CreateFromName("a"));
    EXPECT_EQ(product->GetText(), "a2xyz");
    EXPECT_EQ(z->Parent(), product.get());
    EXPECT_EQ(a->Parent(), product.get());
    // With five children now present, 5 is the last index InsertChild accepts, as it appends
    // there, and 6 is refused. GetChild needs an existing place, so for it 5 is already out of
    // range.
    EXPECT_THROW(product->InsertChild(6, TMuutuja::CreateFromName("b")), ERangeError);
    EXPECT_THROW(product->InsertChild(-1, TMuutuja::CreateFromName("b")), ERangeError);
    EXPECT_THROW(product->AddChild(nullptr), EInternalError);
    EXPECT_THROW(product->GetChild(5), ERangeError);
    EXPECT_THROW(product->GetChild(-1), ERangeError);
}

TEST_F(AvaldisContainerTest, ExtractDeleteRemove)
{
    std::unique_ptr<TAvaldis> extracted = product->ExtractChild(1);
    EXPECT_EQ(extracted.get(), x);
    EXPECT_EQ(extracted->Parent(), nullptr);  // no back pointer into a tree that no longer holds it
    EXPECT_EQ(product->GetText(), "2y");
    // Two children are left after the extraction, which puts index 2 just past the end.
    // ExtractChild answers a bad index with null, unlike GetChild and InsertChild, which raise
    // ERangeError.
    EXPECT_EQ(product->ExtractChild(2), nullptr);
    EXPECT_EQ(product->ExtractChild(-1), nullptr);
    product.reset();  // freeing the container leaves the extracted node alone
    EXPECT_EQ(extracted->GetText(), "x");

    // Builds a new [2, x, y]. The member x now points to the new node, while extracted still owns
    // the old one.
    SetUp();
    // Indexes out of range are ignored by DeleteChild, so only the third call changes the product.
    product->DeleteChild(7);
    product->DeleteChild(-1);
    product->DeleteChild(0);
    EXPECT_EQ(product->GetText(), "xy");
    product->RemoveChild(y);
    product->RemoveChild(two);  // already gone: nothing happens
    EXPECT_EQ(product->GetText(), "x");
}

TEST_F(AvaldisContainerTest, SetChildReturnsTheReplacedNode)
{
    // The old node is handed back to the caller with its parent cleared, and the new one takes
    // over its place and gets the product as parent.
    std::unique_ptr<TAvaldis> old = product->SetChild(1, TMuutuja::CreateFromName("z"));
    EXPECT_EQ(old.get(), x);
    EXPECT_EQ(old->Parent(), nullptr);
    EXPECT_EQ(product->GetChild(1)->Parent(), product.get());
    EXPECT_EQ(product->GetText(), "2zy");

    auto empty = std::make_unique<TSumVah>();
    // Setting a place past the end lengthens the list: index 2 in an empty sum makes three places,
    // with null in the first two. Nothing was replaced, so the result is null.
    EXPECT_EQ(empty->SetChild(2, TArv::CreateFromInt64(5)), nullptr);
    EXPECT_EQ(empty->ChildCount(), 3);
    EXPECT_EQ(empty->GetChild(0), nullptr);  // places 0 and 1 stay empty
    EXPECT_EQ(empty->GetChild(1), nullptr);
    EXPECT_EQ(empty->GetText(), "5");
    EXPECT_EQ(Shape(empty->Clone().get()), "SumVah[null,null,5]");
    // An empty place has no value, so Evaluate refuses the sum. IsNumeric passes over the gaps and
    // judges by the 5 alone, while printing skips them.
    EXPECT_THROW(empty->Evaluate(), EArithmException);
    EXPECT_TRUE(empty->IsNumeric());
    EXPECT_THROW(empty->SetChild(-1, nullptr), ERangeError);
    // The list holds three places here, so this index lies MaxChildGrowth past the end, which is
    // already refused. The limit keeps a wild index from creating a huge run of empty places.
    EXPECT_THROW(empty->SetChild(3 + MaxChildGrowth, nullptr), ERangeError);
}

TEST(Avaldis, TypedAccessorsOnAnotherClassRaise)
{
    auto number = TArv::CreateFromInt64(1);
    auto fraction = ParseAvaldis("{1/2}");
    auto relation = ParseAvaldis("x<2");
    // Each call goes to a node of a class that lacks the accessor: a number has no children, a
    // fraction no base, a relation no value. The shared base type lets these calls compile, so the
    // mismatch shows only at run time, as EInvalidCast.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"GetValue", [&] { relation->GetValue(); }},
        {"SetValue", [&] { relation->SetValue(TSmartArv()); }},
        {"UpdateNumberText", [&] { fraction->UpdateNumberText(); }},
        {"GetNumberText", [&] { fraction->GetNumberText(); }},
        {"GetVariableName", [&] { number->GetVariableName(); }},
        {"SetSign", [&] { number->SetSign("+"); }},
        {"AddChild", [&] { number->AddChild(TArv::CreateFromInt64(2)); }},
        {"ChildCount", [&] { number->ChildCount(); }},
        {"GetChildren", [&] { number->GetChildren(); }},
        {"ExtractChild", [&] { number->ExtractChild(0); }},
        {"GetBase", [&] { fraction->GetBase(); }},
        {"SetExponent", [&] { fraction->SetExponent(nullptr); }},
        {"GetNumerator", [&] { relation->GetNumerator(); }},
        {"GetWholePart", [&] { fraction->GetWholePart(); }},
        {"GetInner", [&] { fraction->GetInner(); }},
        {"SetBracket", [&] { fraction->SetBracket("("); }},
        {"GetReducedValue", [&] { fraction->GetReducedValue(); }},
        {"SetInNumerator", [&] { fraction->SetInNumerator(true); }},
        {"GetLeftSide", [&] { fraction->GetLeftSide(); }},
        {"GetActionOperand", [&] { relation->GetActionOperand(); }},
        {"SetActionSign", [&] { relation->SetActionSign("+"); }},
        {"GetExpansionFactor", [&] { fraction->GetExpansionFactor(); }},
    };
    for (const auto& [name, call] : cases) {
        EXPECT_THROW(call(), EInvalidCast) << name;
    }

    // The right class works.
    EXPECT_EQ(fraction->GetDenominator()->GetText(), "2");
    EXPECT_EQ(relation->GetRelation()->GetSign(), "<");
    EXPECT_EQ(relation->GetRightSide()->GetValue().Numerator, 2);
    relation->GetLeftSide()->SetVariableName("y");
    relation->GetRelation()->SetSign(">=");
    EXPECT_EQ(relation->GetText(), "y>=2");
    number->SetValue(TSmartArv::CreateFromText("2,5"));
    EXPECT_EQ(number->GetNumberText(), "1");  // the text is not updated
    number->UpdateNumberText();
    EXPECT_EQ(number->GetNumberText(), "2,5");
    number->SetNumberText("");
    EXPECT_EQ(number->GetText(), "");  // an emptied text prints nothing, the value stays
    // Evaluation uses the stored value 5/2 and not the text, so emptying the text leaves the
    // result unchanged.
    EXPECT_EQ(number->Evaluate().Denominator, 2);
    EXPECT_THROW(ParseAvaldis("x^{}")->GetExponent(), EInvalidCast);  // "x^{}" is just x
}

TEST(Avaldis, CloneKeepsMarksSpansAndCodes)
{
    auto tree = ParseAvaldis("2x+{3#6}-[y]^{2}=1");
    // Marks the term "2x", whose span is 0 to 2, so that the copy has a selection to preserve.
    SelectChild(*tree->GetLeftSide()->GetChild(0), {0, 2});
    tree->GetRightSide()->ConstraintCode = 7;
    // Later terms of the sum are products that begin with their sign. GetChild(2) is therefore [-,
    // power], its child 1 is the power, and the base of that is the bracket group.
    tree->GetLeftSide()->GetChild(2)->GetChild(1)->GetBase()->As<TSulgavaldis>().ConstraintCode = 23;

    auto copy = tree->Clone();
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->GetText(), tree->GetText());
    EXPECT_EQ(copy->TextWithFilledBoxes(), tree->TextWithFilledBoxes());
    EXPECT_EQ(copy->GetSelections(), tree->GetSelections());
    // The code 23 appears twice although a single bracket group carries it; the 7 of the right
    // side follows, in the order of the text.
    EXPECT_EQ(copy->GetConstraintCodes(), (TConstraintCodes{23, 23, 7}));
    EXPECT_TRUE(copy->GetLeftSide()->GetChild(1)->GetChild(1)->GetInNumerator());
    EXPECT_EQ(copy->GetLeftSide()->GetChild(2)->GetChild(1)->GetBase()->GetBracket(), "[");

    // Every node of the copy has the same span as its original and a parent inside the copy.
    std::function<void(const TAvaldis&, const TAvaldis&)> compare = [&](const TAvaldis& a,
                                                                       const TAvaldis& b) {
        EXPECT_NE(&a, &b);
        EXPECT_EQ(a.StartPos(), b.StartPos());
        EXPECT_EQ(a.EndPos(), b.EndPos());
        EXPECT_EQ(a.Selected(), b.Selected());
        if (a.AsContainer()) {
            // ASSERT leaves just this call of the lambda, which is enough to keep the loop from
            // indexing a shorter child list.
            ASSERT_EQ(a.ChildCount(), b.ChildCount());
            for (int i = 0; i < a.ChildCount(); ++i) {
                EXPECT_EQ(b.GetChild(i)->Parent(), &b);
                compare(*a.GetChild(i), *b.GetChild(i));
            }
        }
    };
    compare(*tree, *copy);

    copy->GetRightSide()->SetNumberText("5");
    copy.reset();  // freeing the copy leaves the first tree intact
    EXPECT_EQ(tree->GetText(), "2x+{3#6}-[y]^{2}=1");
}

TEST(Avaldis, PrintingShapes)
{
    auto sequence = std::make_unique<TAritms>();
    sequence->AddChild(TArv::CreateFromInt64(3));
    sequence->AddChild(std::make_unique<TArv>());  // prints nothing
    sequence->AddChild(TMuutuja::CreateFromName("x"));
    EXPECT_EQ(sequence->GetText(), "3 x");  // separators only between non-empty parts
    // An empty part in front must not leave a leading blank, just as the one in the middle gave no
    // double blank.
    sequence->InsertChild(0, std::make_unique<TArv>());
    EXPECT_EQ(sequence->GetText(), "3 x");

    auto group = std::make_unique<TSulgavaldis>();
    group->AddChild(TMuutuja::CreateFromName("a"));
    EXPECT_EQ(group->GetText(), "a");  // no bracket
    group->SetBracket("(");
    EXPECT_EQ(group->GetText(), "(a)");

    auto action = std::make_unique<TVorrandAction>();
    action->AddChild(ParseAvaldis("x=1"));
    action->AddChild(TArv::CreateFromInt64(3));
    action->SetActionSign("*");
    EXPECT_EQ(action->GetText(), "x=1|*3");

    auto reduction = std::make_unique<TTaand>();
    reduction->AddChild(TArv::CreateFromInt64(2));
    reduction->AddChild(TArv::CreateFromInt64(3));
    EXPECT_EQ(reduction->GetText(), "{2_3}");
    // The flag changes only the sign between the two parts, "_" to "#"; the reduced value remains
    // the second child.
    reduction->SetInNumerator(true);
    EXPECT_EQ(reduction->GetText(), "{2#3}");
    EXPECT_EQ(reduction->GetReducedValue()->GetText(), "3");

    auto expansion = std::make_unique<TLaiendamine>();
    expansion->SetExpandedExpression(ParseAvaldis("{1/2}"));
    expansion->SetExpansionFactor(TArv::CreateFromInt64(3));
    EXPECT_EQ(expansion->GetText(), "{{1/2}@3}");
    EXPECT_EQ(std::make_unique<TAste>()->GetText(), "^{}");  // missing children print nothing
}

TEST(Avaldis, CommonAncestorAndIsAncestor)
{
    auto tree = ParseAvaldis("{1/2}x");
    TAvaldis* fraction = tree->GetChild(0);
    TAvaldis* one = fraction->GetNumerator();
    TAvaldis* two = fraction->GetDenominator();
    EXPECT_EQ(CommonAncestor(one, two), fraction);
    // The result must lie strictly above both nodes. The fraction is the parent of one but not
    // above itself, so the answer moves up to the product.
    EXPECT_EQ(CommonAncestor(fraction, one), tree.get());
    EXPECT_EQ(CommonAncestor(one, tree->GetChild(1)), tree.get());
    EXPECT_EQ(CommonAncestor(tree.get(), one), nullptr);  // the root has no proper ancestor
    EXPECT_EQ(CommonAncestor(nullptr, one), nullptr);
    auto other = ParseAvaldis("1+2");
    EXPECT_EQ(CommonAncestor(one, other->GetChild(0)), nullptr);

    EXPECT_TRUE(IsAncestor(tree.get(), one));
    EXPECT_TRUE(IsAncestor(fraction, one));
    EXPECT_FALSE(IsAncestor(one, one));
    EXPECT_FALSE(IsAncestor(one, fraction));
    // Null counts as an ancestor of any node tried here, even of the root, which fits a root's
    // Parent() being null. A node is never counted as its own ancestor above.
    EXPECT_TRUE(IsAncestor(nullptr, one));
    EXPECT_TRUE(IsAncestor(nullptr, tree.get()));
}

// What a writing or the codes' walk gives: its result (or the refusal's
// message) and the units it charged.
struct TWalkResult {
    std::string Result;
    uint64_t Units = 0;
    // Comparing both fields lets a single check cover the text and the work done for it.
    bool operator==(const TWalkResult&) const = default;
};

template <class F>
TWalkResult Walk(F&& walk)
{
    // The walk is not handed the bound; its charges reach it because it exists while the walk
    // runs. It must therefore be created before the call. The large limit leaves the refusals
    // expected below to the depth check.
    const TWorkBound bound(1000000000);
    TWalkResult result;
    try {
        result.Result = walk();
    } catch (const Exception& e) {
        result.Result = "refused: " + e.Message();
    }
    // Read after the handler, so a refused walk also reports what it had charged up to the
    // refusal.
    result.Units = bound.Spent();
    return result;
}

std::string CodesText(const TConstraintCodes& codes)
{
    std::string text;
    for (const uint8_t code : codes) {
        // to_string widens the uint8_t to a number, so code 7 gives the digit "7" and not a
        // control character. No codes at all give an empty string.
        text += std::to_string(code) + ",";
    }
    return text;
}

// n bracket groups around bottom.
std::unique_ptr<TAvaldis> BracketChain(int n, std::unique_ptr<TAvaldis> bottom)
{
    // Wraps from the inside outwards: the group takes the current node, then becomes the node for
    // the next turn. With n groups the original bottom ends up n levels below the root, and n = 0
    // returns it unchanged.
    for (int i = 0; i < n; ++i) {
        auto group = std::make_unique<TSulgavaldis>();
        group->SetBracket("(");
        group->AddChild(std::move(bottom));
        bottom = std::move(group);
    }
    return bottom;
}

// A writing charges a unit for each node written below the root, the codes
// one for each container, also for the places a shape does not write; both
// refuse a tree too deep for their recursion.
TEST(Avaldis, TextsAndCodesChargeTheirWalks)
{
    auto fraction = std::make_unique<TMurd>();
    fraction->AddChild(TArv::CreateFromInt64(1));
    fraction->AddChild(TArv::CreateFromInt64(2));
    fraction->AddChild(BracketChain(1, TArv::CreateFromInt64(3)))->ConstraintCode = 7;  // a place no shape writes
    // The text visits the numbers 1 and 2, which makes 2 units, and skips the third child. The
    // codes visit the fraction and the unwritten group, also 2 units, and so find the 7.
    EXPECT_EQ(Walk([&] { return fraction->TextWithFilledBoxes(); }), (TWalkResult{"{1/2}", 2}));
    EXPECT_EQ(Walk([&] { return CodesText(fraction->GetConstraintCodes()); }), (TWalkResult{"7,", 2}));

    const std::string refused = "refused: expression tree too deep";
    struct Row {
        std::unique_ptr<TAvaldis> tree;
        TWalkResult text;
        TWalkResult codes;
    };
    std::vector<Row> rows;
    // A number at level MaxTreeDepth is written; one a level deeper is not.
    rows.push_back({BracketChain(MaxTreeDepth, TArv::CreateFromInt64(1)),
                    {std::string(MaxTreeDepth, '(') + "1" + std::string(MaxTreeDepth, ')'), MaxTreeDepth},
                    {"", MaxTreeDepth}});
    // The unit is charged before the depth is refused. The text charges MaxTreeDepth groups below
    // the root plus the number, the codes MaxTreeDepth + 1 groups, so both end one above the
    // limit.
    rows.push_back({BracketChain(MaxTreeDepth + 1, TArv::CreateFromInt64(1)),
                    {refused, MaxTreeDepth + 1},
                    {refused, MaxTreeDepth + 1}});
    // An empty container at level MaxTreeDepth: written, but too deep for the codes.
    rows.push_back({BracketChain(MaxTreeDepth, std::make_unique<TMurd>()),
                    {std::string(MaxTreeDepth, '(') + "{/}" + std::string(MaxTreeDepth, ')'), MaxTreeDepth},
                    {refused, MaxTreeDepth + 1}});
    for (const Row& row : rows) {
        EXPECT_EQ(Walk([&] { return row.tree->GetText(); }).Units, row.text.Units);
        EXPECT_EQ(Walk([&] { return row.tree->TextWithFilledBoxes(); }), row.text);
        EXPECT_EQ(Walk([&] { return CodesText(row.tree->GetConstraintCodes()); }), row.codes);
    }
}

// Random trees of every class, with boxes, bracket boxes, empty places and
// places no shape writes.
std::unique_ptr<TAvaldis> RandomTree(std::mt19937& random, int depth)
{
    // Draws evenly from 0 to n - 1, so a test such as below(3) == 0 holds one time in three. The
    // generator is passed by reference and advances through the whole recursion.
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::unique_ptr<TAvaldis> node;
    // Depth 0 forces a leaf, which ends the recursion; above that, a third of the nodes are leaves
    // anyway, giving branches of uneven length.
    if (depth == 0 || below(3) == 0) {
        const int kind = below(3);
        node = kind == 0 ? std::unique_ptr<TAvaldis>(TArv::CreateFromInt64(below(100)))
               : kind == 1 ? std::unique_ptr<TAvaldis>(TMuutuja::CreateFromName("x"))
                           : std::unique_ptr<TAvaldis>(TMark::CreateFromSign("-"));
    } else {
        // Holds factories instead of nodes, so only the chosen container is built.
        const std::vector<std::function<std::unique_ptr<TAvaldis>()>> containers = {
            [] { return std::make_unique<TAritms>(); },      [] { return std::make_unique<TAste>(); },
            [] { return std::make_unique<TKorJag>(); },      [] { return std::make_unique<TLaiendamine>(); },
            [] { return std::make_unique<TMurd>(); },        [] { return std::make_unique<TSegaarv>(); },
            [] { return std::make_unique<TSulgavaldis>(); }, [] { return std::make_unique<TSumVah>(); },
            [] { return std::make_unique<TSysteem>(); },     [] { return std::make_unique<TTaand>(); },
            [] { return std::make_unique<TVorrand>(); },     [] { return std::make_unique<TVorrandAction>(); },
        };
        node = containers[static_cast<size_t>(below(static_cast<int>(containers.size())))]();
        if (node->Is<TSulgavaldis>()) {
            node->SetBracket(std::vector<std::string>{"(", "[", "{", ""}[static_cast<size_t>(below(4))]);
        }
        for (int i = 0, count = below(5); i < count; ++i) {
            // Adding 1 to the count leaves a null gap: with two children, index 3 is filled, index
            // 2 stays empty and the count becomes 4. One place in eight is set to null outright.
            // Up to four rounds can also give a container more children than its shape writes.
            node->SetChild(node->ChildCount() + below(2), below(8) == 0 ? nullptr : RandomTree(random, depth - 1));
        }
    }
    // About one node in ten gets a code from 0 to 29 and one in ten the bracket box code, whatever
    // its class; the rest have no box.
    const int box = below(10);
    node->ConstraintCode = box == 0 ? below(30) : box == 1 ? BracketBoxConstraintCode : NoConstraintCode;
    return node;
}

// The text with filled boxes and the box codes written in one walk are what
// the two walks give one after the other, with the same units charged and
// the same refusal.
TEST(Avaldis, FilledTextWithCodesInOneWalk)
{
    std::vector<std::unique_ptr<TAvaldis>> trees;
    std::mt19937 random(2024);
    // The depth cycles through 1 to 6, which gives 500 random trees for each. The fixed seed lets
    // a failing tree come up again on the next run.
    for (int i = 0; i < 3000; ++i) {
        trees.push_back(RandomTree(random, 1 + i % 6));
    }
    // Covers both sides of the depth limit with a leaf, an empty container and a random subtree at
    // the bottom, since text and codes refuse at different levels.
    for (int depth = MaxTreeDepth - 1; depth <= MaxTreeDepth + 1; ++depth) {
        trees.push_back(BracketChain(depth, TArv::CreateFromInt64(1)));
        trees.push_back(BracketChain(depth, std::make_unique<TMurd>()));
        trees.push_back(BracketChain(depth, RandomTree(random, 3)));
        trees.back()->GetChild(0)->ConstraintCode = BracketBoxConstraintCode;
    }
    for (const auto& tree : trees) {
        const TWalkResult apart = Walk([&] {
            // The codes are fetched before the text, so a tree too deep for them is refused before
            // any writing is charged. The single walk has to match that refusal and its units as
            // well.
            const TConstraintCodes codes = tree->GetConstraintCodes();
            return tree->TextWithFilledBoxes() + "|" + CodesText(codes);
        });
        const TWalkResult together = Walk([&] {
            // Starts with a stray entry to show that the call replaces the contents: if it
            // appended, the result would begin with "9,".
            TConstraintCodes codes{9};
            const std::string text = tree->TextWithFilledBoxes(codes);
            return text + "|" + CodesText(codes);
        });
        ASSERT_EQ(together, apart) << test::Shape(tree.get());
    }
}

// A tree built by code far deeper than any parsed one: freeing it does not
// recurse, and the recursive operations refuse it instead of exhausting the stack.
TEST(Avaldis, VeryDeepTreeBuiltByCode)
{
    // These groups get no bracket, so however deep the chain is, it prints just "1".
    auto makeChain = [](int depth) {
        std::unique_ptr<TAvaldis> node = TArv::CreateFromInt64(1);
        for (int i = 0; i < depth; ++i) {
            auto group = std::make_unique<TSulgavaldis>();
            group->AddChild(std::move(node));
            node = std::move(group);
        }
        return node;
    };

    auto deep = makeChain(300000);
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"GetText", [&] { deep->GetText(); }},
        {"TextWithEmptyBoxes", [&] { deep->TextWithEmptyBoxes(); }},
        {"Clone", [&] { deep->Clone(); }},
        {"Evaluate", [&] { deep->Evaluate(); }},
        {"IsNumeric", [&] { deep->IsNumeric(); }},
        {"HasPendingOperation", [&] { deep->HasPendingOperation(); }},
        {"GetSelections", [&] { deep->GetSelections(); }},
        {"GetSelected", [&] { deep->GetSelected(); }},
        {"GetConstraintCodes", [&] { deep->GetConstraintCodes(); }},
        {"GetConstrained", [&] { deep->GetConstrained(); }},
        {"SelectChild", [&] { SelectChild(*deep, {0, 0}); }},
    };
    for (const auto& [name, call] : operations) {
        EXPECT_THROW(call(), EInternalError) << name;
    }
    // Frees the chain at a chosen point, after the last lambda that refers to it has run.
    deep.reset();

    auto allowed = makeChain(MaxTreeDepth - 2);
    EXPECT_EQ(allowed->Clone()->GetText().size(), 1u);
    EXPECT_EQ(allowed->Evaluate().CompareInt64(1), 0);
    // Marking descends through every level to the number, or fails at the bottom.
    for (TAvaldis* node = allowed.get(); node->AsContainer(); node = node->GetChild(0)) {
        node->SetEndPos(2);
        node->GetChild(0)->SetEndPos(1);
    }
    EXPECT_THROW(SelectChild(*allowed, {0, 0}), ESelectException);
    SelectChild(*allowed, {0, 1});
    ASSERT_EQ(allowed->GetSelected().size(), 1u);
    EXPECT_EQ(allowed->GetSelected()[0]->GetText(), "1");
}

}  // namespace
}  // namespace kolvik
