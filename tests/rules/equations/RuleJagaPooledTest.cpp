#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "model/ConstraintCodes.h"
#include "model/TreeFactsPass.h"
#include "model/WorkBound.h"
#include "rules/BothSides.h"
#include "rules/Equality.h"
#include "rules/ParamWindowSupport.h"
#include "rules/RuleAuto.h"
#include "rules/equations/RuleJagaPooled.h"
#include "rules/RuleParamObjects.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

// A task context of the class, with its number or letter.
std::unique_ptr<TProblemContext> Task(TProblemClass problemClass, const char* parameter = "")
{
    auto task = std::make_unique<TProblemContext>(static_cast<int32_t>(problemClass));
    task->NumberText = parameter;
    task->ParameterLetter = parameter;
    return task;
}

std::string DefaultOf(TRule& rule, TAvaldis& expression)
{
    std::unique_ptr<TRuleObject> object;
    if (!rule.MakeDefaultParam(expression, InputModeVaba, object))
        return "none";
    return object->ToText();
}

// The default without a facts pass, and within one asked twice (the second
// answer from the tree's memo) of two rule objects.
std::string DefaultOf(const TProblemContext* problem, const char* marked)
{
    TRuleJagaPooled rule(problem);
    auto expression = Marked(marked);
    const std::string plain = DefaultOf(rule, *expression);
    const TTreeFactsPass pass(*expression);
    const std::string first = DefaultOf(rule, *expression);
    TRuleJagaPooled other(problem);
    const std::string again = DefaultOf(other, *expression);
    if (first != plain || again != plain)
        return plain + " / " + first + " / " + again;
    return plain;
}

// Within a facts pass the default is kept with the tree, per relation and
// problem: the rule object keeps nothing. The marked equation of a system
// and another problem get their own answers, and a changed tree (a new mark
// too) gets a new one.
TEST(RuleJagaPooled, TheDefaultIsKeptWithTheTreeNotInTheRule)
{
    auto system = ParseAvaldis("2x+y=3&3x-2y=1");
    auto addition = Task(TProblemClass::SusteemLiitmis);
    TRuleJagaPooled rule(addition.get());
    TRuleJagaPooled plain(nullptr);
    const auto markOnly = [](TAvaldis& tree, int index) {
        for (int i = 0; i < tree.ChildCount(); ++i)
            tree.GetChild(i)->SetSelected(i == index);
    };
    // The answers without a pass, on a copy no pass covers.
    const auto expected = [&](int index) {
        auto copy = system->Clone();
        markOnly(*copy, index);
        return DefaultOf(rule, *copy);
    };
    const std::string first = expected(0);
    const std::string second = expected(1);
    EXPECT_NE(first, second);
    const TTreeFactsPass pass(*system);
    for (const int index : {0, 1, 0, 1}) {
        markOnly(*system, index);
        EXPECT_EQ(DefaultOf(rule, *system), index == 0 ? first : second) << index;
    }
    TAvaldis& equation2 = *system->GetChild(1);
    EXPECT_EQ(DefaultOf(plain, equation2), DefaultOf(plain, *equation2.Clone()));

    auto equation = ParseAvaldis("2x=6");
    const TTreeFactsPass inner(*equation);
    EXPECT_EQ(DefaultOf(plain, *equation), ":2");
    TAvaldis* factor = equation->GetLeftSide()->GetChild(0);
    factor->SetValue(TSmartArv::CreateFromInt64(3));
    factor->UpdateNumberText();
    EXPECT_EQ(equation->GetText(), "3x=6");
    EXPECT_EQ(DefaultOf(plain, *equation), ":3");
}

// A relation taken out of its system is a tree of its own: the default the
// tree's memo kept for it while it stood in the system is not given back
// once it has changed out there.
TEST(RuleJagaPooled, ARelationTakenOutOfItsSystemIsATreeOfItsOwn)
{
    auto system = ParseAvaldis("28y=-7&x+y=1");
    TRuleJagaPooled rule(nullptr);
    const TTreeFactsPass pass(*system);
    EXPECT_EQ(DefaultOf(rule, *system->GetChild(0)), ":28");
    std::unique_ptr<TAvaldis> relation = system->ExtractChild(0);
    EXPECT_EQ(DefaultOf(rule, *relation), ":28");
    relation->GetLeftSide()->GetChild(0)->SetNumberText("28,0");
    ASSERT_EQ(relation->GetText(), "28,0y=-7");
    const std::string fresh = DefaultOf(rule, *relation->Clone());
    EXPECT_NE(fresh, ":28");
    EXPECT_EQ(DefaultOf(rule, *relation), fresh);
}

TEST(RuleJagaPooled, DefaultMultiplierPerProblemClass)
{
    const struct {
        TProblemClass problemClass;
        const char* parameter;
        const char* marked;
        const char* expected;
    } cases[] = {
        {TProblemClass::Test, "", "2x=6", ":2"},
        {TProblemClass::Test, "", "-5x=10", ":(-5)"},
        {TProblemClass::Test, "", "-x=3", ":(-1)"},
        {TProblemClass::Test, "", "x=3", "none"},
        {TProblemClass::Test, "", "{x/2}+1=3", "*2"},
        {TProblemClass::Test, "", "2x={3/4}", ":2"},
        {TProblemClass::Test, "", "{x/3}+{x/6}=1", "*6"},
        {TProblemClass::Avalda, "x", "0,3x=6", "*10"},
        {TProblemClass::Avalda, "x", "0,5x=2", "*2"},
        {TProblemClass::Avalda, "x", "2,5x=5", "*2"},
        {TProblemClass::Vaheta, "", "x-3=2", "*(-1)"},
        {TProblemClass::VorratusVaheta, "", "{x/2}<1", ":(-1)"},
        {TProblemClass::VorratusKorruta, "-3", "2<5", "*(-3)"},
        {TProblemClass::VorratusKorruta, "4", "2<5", "*4"},
        {TProblemClass::VorratusJaga, "2", "4<6", ":2"},
        {TProblemClass::Jaga, "", "2x+4=6", ":2"},
        {TProblemClass::Jaga, "", "x+4=6", "none"},
        {TProblemClass::Korruta, "", "{x/2}=3", "*2"},
        {TProblemClass::Korruta, "", "x=3", "none"},
        {TProblemClass::SusteemLiitmis, "", "`x+2y=3`&-x+5y=1", "*1"},
        {TProblemClass::SusteemLiitmis, "", "`2x+y=3`&3x-2y=1", "*2"},
    };
    for (const auto& c : cases) {
        auto task = Task(c.problemClass, c.parameter);
        EXPECT_EQ(DefaultOf(task.get(), c.marked), c.expected) << c.marked;
    }
    EXPECT_EQ(DefaultOf(nullptr, "2x=6"), ":2");
}

// Decimals left in a relation whose letter is to be expressed are cleared by
// the least multiplier that makes each an integer: the least common multiple
// of their denominators, not their product, nor ten to the most decimal
// places.
TEST(RuleJagaPooled, LeastMultiplierOfTheDecimalsOfARelation)
{
    const struct {
        const char* marked;
        const char* expected;
    } cases[] = {
        {"w=0,5a+0,25", "*4"},      // 2 and 4: not 8, not 100
        {"w=0,15a-0,25", "*20"},    // 20 and 4: not 80, not 100
        {"w=4,5a+1,8", "*10"},      // 2 and 5
        {"w=0,1a-0,01", "*100"},    // 10 and 100: not 1000
        {"w=0,75a+0,5b-3", "*4"},
        {"w=2,0a+3", "none"},       // a decimal that is a whole number
        {"w=3a+1", "none"},
    };
    for (const auto& c : cases) {
        auto task = Task(TProblemClass::Avalda, "w");
        EXPECT_EQ(DefaultOf(task.get(), c.marked), c.expected) << c.marked;
    }
}

TEST(RuleJagaPooled, Marks)
{
    const struct {
        const char* marked;
        const char* expected;
    } cases[] = {
        {"2x=6", "ok"},
        {"`2x=6`", "ok"},
        {"`2x`=6", "mark 1 @0-2"},
        {"2x+6", "mark 2"},
        {"x+y=1&x-y=3", "mark 3"},
        {"`x=1`&`y=2`&z=3", "mark 0 @4-7"},
        {"`x`+y=1&x-y=3", "mark 1 @0-1"},
        {"x+y=1&`x-y=3`", "ok"},
        {"2(x+1)=4", "mark 35 @1-6"},
        {"{(x+1)/2}=3", "mark 35 @1-6"},
        {"{2(x+1)/3}=1", "mark 23 @0-10"},
        {"-{2(x+1)/3}=1", "mark 35 @3-8"},
        {"{x+(1)/2}=3", "mark 35 @3-6"},
        {"x^{2}:x=1", "mark 23 @0-7"},
        {"-x+1{1/2}=3", "mark 54 @3-9"},
        {"x+1{1/2}=3", "mark 54 @2-8"},
    };
    for (const auto& c : cases) {
        TRuleJagaPooled rule(nullptr);
        auto expression = Marked(c.marked);
        EXPECT_EQ(Outcome([&] { rule.CheckMarks(*expression); }), c.expected) << c.marked;
    }
    // An exchange task multiplies by -1, so mixed numbers may stay.
    TProblemContext exchange(static_cast<int32_t>(TProblemClass::Vaheta));
    TRuleJagaPooled rule(&exchange);
    auto expression = Marked("-x+1{1/2}=3");
    EXPECT_EQ(Outcome([&] { rule.CheckMarks(*expression); }), "ok");
}

TEST(RuleJagaPooled, FirstRow)
{
    // The factor boxes take every value the factor may have: a negative
    // operand gives negative factors (or 0), so their boxes take a minus.
    const struct {
        const char* marked;
        const char* parameter;
        const char* empty;
        const char* filled;
        TConstraintCodes codes;
    } cases[] = {
        {"x+{1/2}=3", "*2", "{x@??}+{{1/2}@??}={3@??}|*2", "{x@?2?}+{{1/2}@?1?}={3@?2?}|*2", {7, 7, 7}},
        {"{x/3}-2x=1{1/2}", "*6", "{{x/3}@??}-{2x@??}={1{1/2}@??}|*6", "{{x/3}@?2?}-{2x@?6?}={1{1/2}@?3?}|*6",
         {7, 7, 7}},
        {"2x=6", ":2", "2x=6|:2", "2x=6|:2", {}},
        {"{x/2}=1", "*(-1)", "{x/2}=1|*(-1)", "{x/2}=1|*(-1)", {}},
        {"{x/2}=1", ":3", "{x/2}=1|:3", "{x/2}=1|:3", {}},
        {"x=1&`{x/2}<y`", "*2", "x=1&{{x/2}@??}<{y@??}|*2", "x=1&{{x/2}@?1?}<{y@?2?}|*2", {7, 7}},
        {"{x/2}-y=1", "*(-2)", "{{x/2}@??}-{y@??}={1@??}|*(-2)", "{{x/2}@?-1?}-{y@?-2?}={1@?-2?}|*(-2)",
         {24, 24, 24}},
        // A system's equation multiplied so that a variable drops out: the
        // operand clears no fraction whose denominator does not divide it
        // (-{8/9} times -3 is {8/3}, no whole factor expands it), so such a
        // term stands as it is; the others keep their factors.
        {"`b=-{8/9}`&3b+y=-2", "*(-3)", "{b@??}=-{8/9}|*(-3)&3b+y=-2", "{b@?-3?}=-{8/9}|*(-3)&3b+y=-2", {24}},
        {"{x/2}+{y/3}=1", "*4", "{{x/2}@??}+{y/3}={1@??}|*4", "{{x/2}@?2?}+{y/3}={1@?4?}|*4", {7, 7}},
        {"{x/9}=-1{1/9}", "*(-3)", "{x/9}=-1{1/9}|*(-3)", "{x/9}=-1{1/9}|*(-3)", {}},
        {"{x/9}=12", "*12", "{x/9}={12@??}|*12", "{x/9}={12@?12?}|*12", {7}},
        {"{x/2}+y=1", "*{1/2}", "{x/2}+y=1|*{1/2}", "{x/2}+y=1|*{1/2}", {}},
    };
    for (const auto& c : cases) {
        TRuleJagaPooled rule(nullptr);
        auto expression = Marked(c.marked);
        const TRuleJagaPooledObject parameter(c.parameter);
        rule.Apply(expression, InputModeVaba, &parameter);
        EXPECT_EQ(expression->TextWithEmptyBoxes(), c.empty) << c.marked;
        EXPECT_EQ(expression->TextWithFilledBoxes(), c.filled) << c.marked;
        EXPECT_EQ(expression->GetConstraintCodes(), c.codes) << c.marked;
        for (const TAvaldis* box : expression->GetConstrained())
            EXPECT_TRUE(ConstraintAcceptsText(static_cast<uint8_t>(box->ConstraintCode), box->GetText()))
                << c.marked << ": " << box->GetText();
        // The template reads back as the same relation with its action.
        EXPECT_EQ(ParseAvaldis(expression->GetText())->GetText(), expression->GetText());
    }

    const TRuleJagaPooledObject times2("*2");
    const auto check = [&](const char* marked, const TStrings& typed) {
        TRuleJagaPooled rule(nullptr);
        auto expression = Marked(marked);
        return Outcome([&] { rule.CheckTypedResult(*expression, typed, &times2, InputModeVaba); });
    };
    EXPECT_EQ(check("x+{1/2}=3", {"2", "1", "2"}), "ok");
    EXPECT_EQ(check("x+{1/2}=3", {"2", "4", "2"}), "error 33 #1");
    EXPECT_EQ(check("x+{1/2}=3", {"2", "", "2"}), "error 32 #1");
    EXPECT_EQ(check("x+{1/2}=3", {"2", "1", "2+"}), "error 34 #2");
    EXPECT_EQ(check("x+{1/2}=3", {"{4/2}", "1", "2"}), "ok");
    EXPECT_EQ(check("2x=6", {}), "ok");
}

// A saved step whose parameter line is missing or damaged is refused with
// code 4 wherever the parameter is read, so the step goes back to the
// parameter request.
TEST(RuleJagaPooled, MissingOrUnreadableParameterIsCode4)
{
    const TRuleObject plain;
    const TRuleJagaPooledObject empty("");
    const TRuleJagaPooledObject damaged(":(5");
    const TRuleJagaPooledObject noSign("5");
    const TRuleJagaPooledObject zero(":0");
    const std::unique_ptr<TRuleObject> reloaded = CreateStepRuleObject(33, ":(5");
    const std::vector<const TRuleObject*> objects = {nullptr, &plain, &empty, &damaged, &noSign, &zero,
                                                     reloaded.get()};
    for (const TRuleObject* object : objects) {
        for (int32_t mode = InputModeVaba; mode <= InputModeOsaline; ++mode) {
            TRuleJagaPooled rule(nullptr);
            auto expression = Marked("x+{1/2}<3");
            EXPECT_EQ(Outcome([&] { rule.Apply(expression, mode, object); }), "error 4 #-1");
            EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*expression, {"2", "1", "2"}, object, mode); }),
                      "error 4 #-1");
            EXPECT_EQ(Outcome([&] { rule.ApplyStage2(expression, {}, object, mode); }), "error 4 #-1");
            EXPECT_EQ(Outcome([&] { rule.CheckStage2Result(*expression, {"x", "<", "5"}, object, mode, {}); }),
                      "error 4 #-1");
            EXPECT_EQ(expression->GetText(), "x+{1/2}<3");
        }
    }
}

TEST(RuleJagaPooled, SecondRowTemplates)
{
    const struct {
        const char* marked;
        const char* parameter;
        int32_t mode;
        const char* empty;
        const char* filled;
        TConstraintCodes codes;
    } cases[] = {
        {"2x+3=7", "*2", 0, "??=??", "?4x+6?=?14?", {17, 17}},
        {"2x+3=7", "*2", 1, "????????=????", "???4x??+??6?=???14?", {10, 22, 10, 22, 10, 22}},
        {"2x+3=7", "*2", 2, "????x????=????", "???4?x?+??6?=???14?", {10, 6, 10, 6, 10, 6}},
        {"-x<3", ":(-1)", 0, "??????", "?x??>??-3?", {17, 5, 17}},
        {"-x<3", ":(-1)", 2, "????x??????", "????x?>??-??3?", {10, 6, 5, 10, 6}},
        {"{x/2}+{1/3}=1", "*6", 0, "??=??", "?3x+2?=?6?", {17, 17}},
        {"{x+1/2}=3", "*2", 1, "????????=????", "???x??+??1?=???6?", {10, 22, 10, 22, 10, 22}},
        {"-{x-3/2}=3", "*2", 1, "????????=????", "?-??x??+??3?=???6?", {10, 22, 10, 22, 10, 22}},
        {"2x=6", ":2", 2, "????x=????", "????x=???3?", {10, 6, 10, 6}},
        {"x^{2}=4", "*2", 0, "??=??", "?2x^{2}?=?8?", {17, 17}},
        {"3x=4", ":2", 0, "??=??", "?1,5x?=?2?", {17, 17}},
        {"3x=1", ":3", 2, "????x=????", "????x=???{1/3}?", {10, 6, 10, 6}},
        {"x=1&`3x<y`", ":(-3)", 1, "x=1&??????????", "x=1&?-??x??>??-??{1/3}y?", {10, 22, 5, 10, 22}},
    };
    for (const auto& c : cases) {
        TRuleJagaPooled rule(nullptr);
        auto expression = Marked(c.marked);
        const TRuleJagaPooledObject parameter(c.parameter);
        rule.ApplyStage2(expression, {}, &parameter, c.mode);
        EXPECT_EQ(expression->TextWithEmptyBoxes(), c.empty) << c.marked << " mode " << c.mode;
        EXPECT_EQ(expression->TextWithFilledBoxes(), c.filled) << c.marked << " mode " << c.mode;
        EXPECT_EQ(expression->GetConstraintCodes(), c.codes) << c.marked << " mode " << c.mode;
    }
}

// The second row of a long equation is work in proportion to it: the terms
// written anew and the fractions split into terms leave their sides in one
// pass each, not one at a time with the rest of the side shifted after each.
TEST(RuleJagaPooled, ASecondRowOfManyTermsIsChargedInProportion)
{
    const auto rowUnits = [](int times) {
        std::string side = "2x+{x+1/2}";
        for (int k = 1; k < times; ++k)
            side += "+2x+{x+1/2}";
        auto expression = Marked(side + "=7");
        TRuleJagaPooled rule(nullptr);
        const TRuleJagaPooledObject parameter("*2");
        const TWorkBound bound(UINT64_MAX / 2);
        rule.ApplyStage2(expression, {}, &parameter, InputModeVaba);
        EXPECT_EQ(expression->GetChild(0)->ChildCount(), 1);  // the side written anew
        return bound.Spent();
    };
    const uint64_t few = rowUnits(250);
    EXPECT_LT(rowUnits(2000), 12 * few);
}

TEST(RuleJagaPooled, SecondRowCheck)
{
    const struct {
        const char* marked;
        const char* parameter;
        int32_t mode;
        TStrings typed;
        const char* expected;
    } cases[] = {
        // Mode 0.
        {"2x=6", "*2", 0, {"4x", "12"}, "ok"},
        {"2x=6", "*2", 0, {"", ""}, "error 13 #0"},
        {"2x=6", "*2", 0, {"4x", ""}, "error 14 #1"},
        {"2x=6", "*2", 0, {"4x", "12+"}, "error 16 #1"},
        {"2x=6", "*2", 0, {"-4x", "12"}, "error 18 #0"},
        {"2x=6", "*2", 0, {"5x", "12"}, "error 19 #0"},
        {"2x=6", "*(-1)", 0, {"2x", "6"}, "error 17 #0"},
        {"-x<3", ":(-1)", 0, {"x", ">", "-3"}, "ok"},
        {"-x<3", ":(-1)", 0, {"x", "<", "-3"}, "error 11 #1"},
        {"-x<3", ":(-1)", 0, {"x", "", "-3"}, "error 15 #1"},
        {"-x<3", ":(-1)", 0, {"x", ">=", "-3"}, "error 10 #1"},
        {"-x<3", ":(-1)", 0, {"x", "=>", "-3"}, "error 48 #1"},
        {"-x<3", ":(-1)", 0, {"-x", ">", "3"}, "error 17 #0"},
        {"-x<3", ":(-1)", 0, {"x", ">", "3"}, "error 19 #2"},
        {"x<3", "*2", 0, {"2x", ">", "6"}, "error 12 #1"},
        // The sides exchanged (an inequality's relation reversed with them):
        // the sides' places are what differs; the relation kept is wrong.
        {"2x=6", "*2", 0, {"12", "4x"}, "error 1001 #0"},
        {"-x<3", ":(-1)", 0, {"-3", "<", "x"}, "error 1001 #0"},
        {"-x<3", ":(-1)", 0, {"-3", ">", "x"}, "error 19 #0"},
        {"2x=6", "*2", 1, {"", "12", "", "4x"}, "error 1001 #0"},
        {"{x/2}+{1/3}=1", "*6", 1, {"", "6", "", "", "", "3x+2"}, "error 1001 #0"},
        {"3x=4", ":2", 0, {"{3/2}x", "2"}, "ok"},
        // Mode 1: a sign box and a term box per term.
        {"{x/2}+{1/3}=1", "*6", 1, {"", "3x", "+", "2", "", "6"}, "ok"},
        {"{x/2}+{1/3}=1", "*6", 1, {"", "2", "+", "3x", "", "6"}, "ok"},
        {"{x/2}+{1/3}=1", "*6", 1, {"", "3x", "-", "2", "", "6"}, "error 27 #2"},
        {"{x/2}+{1/3}=1", "*6", 1, {"", "3x", "+", "5", "", "6"}, "error 53 #3"},
        {"{x/2}+{1/3}=1", "*6", 1, {"", "5x", "+", "2", "", "6"}, "error 28 #1"},
        {"{x/2}+{1/3}=1", "*6", 1, {"", "3x", "", "2", "", "6"}, "error 21 #2"},
        {"{x/2}+{1/3}=1", "*6", 1, {"*", "3x", "+", "2", "", "6"}, "error 20 #0"},
        {"{x/2}+{1/3}=1", "*6", 1, {"", "3x", "+", "", "", "6"}, "error 22 #3"},
        {"{x/2}+{1/3}=1", "*6", 1, {"", "3x", "+", "2:", "", "6"}, "error 22 #3"},
        {"{x/2}+{1/3}=1", "*6", 1, {"", "3x", "+", "(2+x)", "", "6"}, "error 26 #3"},
        {"{x/2}+{1/3}=1", "*6", 1, {"", "", "", "", "", "6"}, "error 24 #0"},
        {"{x/2}+{1/3}=1", "*6", 1, {"", "3x", "+", "2", "", ""}, "error 25 #4"},
        {"{x/2}+{1/3}=1", "*6", 1, {"", "3x", "", "", "", "6"}, "error 29 #-1"},
        {"x+3=x+1", "*2", 1, {"", "2x", "+", "6", "", "2x", "", ""}, "error 30 #-1"},
        {"x-1<3", "*(-1)", 1, {"-", "x", "+", "1", ">", "", "-3"}, "ok"},
        {"x-1<3", "*(-1)", 1, {"-", "x", "+", "1", "<", "", "-3"}, "error 11 #4"},
        // Mode 2: the variables stay, sign and number are typed.
        {"2x=6", ":2", 2, {"", "", "", "3"}, "ok"},
        {"2x=6", ":2", 2, {"+", "1", "", "3"}, "ok"},
        {"2x=6", ":2", 2, {"-", "", "", "3"}, "error 27 #0"},
        {"2x+3=7", "*2", 2, {"", "4", "", "6", "", "14"}, "error 21 #2"},
        {"2x+3=7", "*2", 2, {"", "4", "+", "7", "", "14"}, "error 53 #3"},
        {"-x<3", ":(-1)", 2, {"", "", ">", "-", "3"}, "ok"},
    };
    for (const auto& c : cases) {
        TRuleJagaPooled rule(nullptr);
        auto expression = Marked(c.marked);
        const TRuleJagaPooledObject parameter(c.parameter);
        EXPECT_EQ(Outcome([&] { rule.CheckStage2Result(*expression, c.typed, &parameter, c.mode, {}); }),
                  c.expected)
            << c.marked << " " << c.parameter << " mode " << c.mode;
    }
}

// The second row writes each term as its value (letters counted as 1) times
// its letters. A term whose letters stand in a bracket, a fraction or an
// exponent has no such value: its row is refused (code 23) rather than
// written wrong (6(3+s) is no -24), whatever the learner types into it, and
// so is the rule's own application where its search finds no place (the
// solver's way to such a relation). Letters in a product, with a number of
// any shape beside them, are written as before.
TEST(RuleJagaPooled, ATermWhoseValueIsNoCoefficientIsNotWritten)
{
    const struct {
        const char* relation;
        const char* parameter;
        TStrings typed;  // mode 0: the row as it would be written from the value
    } refused[] = {
        {"6(3+s)>=-6", "*(-1)", {"-24", "<=", "6"}},
        {"-6(3+s)-6<=0", ":(-1)", {"24+6", ">=", "0"}},
        {"2(-x)<4", "*(-1)", {"2x", ">", "-4"}},
        {"{2(x+1)/3}=1", "*3", {"4", "3"}},
        {"2^{x}=8", ":2", {"1", "4"}},
        {"x^{y}+1>0", "*2", {"2x^{y}+2", ">", "0"}},
    };
    for (const auto& c : refused) {
        const std::unique_ptr<TProblemContext> exchange = Task(TProblemClass::VorratusVaheta);
        TRuleJagaPooled rule(exchange.get());
        const TRuleJagaPooledObject parameter(c.parameter);
        auto row = Marked(c.relation);
        EXPECT_EQ(Outcome([&] { rule.ApplyStage2(row, {}, &parameter, InputModeVaba); }), "error 23 #-1")
            << c.relation;
        auto typedRow = Marked(c.relation);
        EXPECT_EQ(Outcome([&] { rule.CheckStage2Result(*typedRow, c.typed, &parameter, InputModeVaba, {}); }),
                  "error 23 #-1")
            << c.relation;
        auto task = Marked(c.relation);
        EXPECT_EQ(Outcome([&] { ApplyRuleAutomaticallyText(rule, *task); }), "error 23 #-1") << c.relation;
    }

    const struct {
        const char* relation;
        const char* parameter;
        const char* row;
    } written[] = {
        {"-6x-6<=0", ":(-1)", "6x+6>=0"},
        {"2x*3y=1", "*2", "12xy=2"},
        {"{2/3}x^{2}-{x/3}<1", "*3", "2x^{2}-x<3"},
        {"(2+3)x=(1+1)", "*2", "10x=4"},
    };
    for (const auto& c : written) {
        TRuleJagaPooled rule(nullptr);
        const TRuleJagaPooledObject parameter(c.parameter);
        auto row = Marked(c.relation);
        rule.ApplyStage2(row, {}, &parameter, InputModeVaba);
        EXPECT_EQ(row->GetText(), c.row) << c.relation;
    }
}

TEST(RuleJagaPooled, WhereTheRuleApplies)
{
    const struct {
        TProblemClass problemClass;
        const char* text;
        const char* expected;
    } cases[] = {
        {TProblemClass::Test, "2x=6", "0-4"},
        {TProblemClass::Test, "x=3", ""},
        {TProblemClass::Test, "2(x+1)=4", ""},       // the marking is refused: brackets first
        {TProblemClass::Test, "x=3&2y=4", "4-8"},    // the first equation with a factor of its own
        {TProblemClass::Test, "x+y=3&x-y=1", ""},
        {TProblemClass::SusteemLiitmis, "x+2y=3&-x+5y=1", "0-6"},  // pairs (-1, 1), (5, 2): the first
        {TProblemClass::SusteemLiitmis, "2x+3y=5&x+2y=3", "8-14"},  // x has 1 in the second
        {TProblemClass::SusteemLiitmis, "x+y=3&-x+y=1", "0-5"},
        // A sum in brackets has no coefficient to pair: its brackets go first.
        {TProblemClass::SusteemLiitmis, "(4v+6t)=3&5v-6t=2", ""},
        {TProblemClass::SusteemLiitmis, "-(x+2y)=1&x+y=3", ""},
    };
    for (const auto& c : cases) {
        auto task = Task(c.problemClass);
        TRuleJagaPooled rule(task.get());
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *expression)), c.expected) << c.text;
    }
    // The search of both sides on the real rule: a system's first equation
    // with a default factor.
    TRuleJagaPooled rule(nullptr);
    auto system = ParseAvaldis("x=1&{x/2}=3");
    EXPECT_EQ(test::SpansText(FindBothSidesSelections(rule, *system)), "4-11");
}

using test::TTypedWindow;

class RuleJagaPooledWindow : public ::testing::Test {
protected:
    // The parameter check of a typed window text on the marked expression.
    static std::string ParamOutcome(const TProblemContext* problem, const char* marked, const std::string& typed)
    {
        TRuleJagaPooled rule(problem);
        auto expression = Marked(marked);
        rule.Prepare(*expression, InputModeVaba, true);
        rule.ParamWindow->SetEditorText(typed);
        std::unique_ptr<TRuleObject> object;
        const std::string outcome = Outcome([&] { rule.CheckParamInput(*expression, InputModeVaba, object); });
        if (outcome == "ok")
            return "ok " + object->ToText();
        return outcome;
    }

private:
    test::TTypedWindowScope windows_;
};

TEST_F(RuleJagaPooledWindow, PrepareOpensTheTwoBoxWindow)
{
    TRuleJagaPooled rule(nullptr);
    auto expression = ParseAvaldis("2x=6");
    rule.Prepare(*expression, InputModeOsaline, true);
    auto& window = static_cast<TTypedWindow&>(*rule.ParamWindow);
    EXPECT_EQ(window.Label, "Sisesta tehtemärk ja arv:");
    EXPECT_EQ(window.Editor, "????");
    EXPECT_EQ(window.Codes, (TConstraintCodes{11, 1}));
    EXPECT_TRUE(window.HelpEnabled);

    // Help in the window shows the expected parameter in the two boxes.
    rule.Avaldis = expression.get();
    window.Rule = &rule;
    EXPECT_TRUE(ParamWindowHelp(window).Done);
    EXPECT_EQ(window.Editor, "?:??2?");
    TRuleJagaPooledObject minusOne("*(-1)");
    window.LoadFromRuleObject(&minusOne);
    EXPECT_EQ(window.Editor, "?*??(-1)?");
    window.LoadFromRuleObject(nullptr);
    EXPECT_EQ(window.Editor, "????");
}

TEST_F(RuleJagaPooledWindow, ParameterCodes)
{
    const struct {
        TProblemClass problemClass;
        const char* parameter;
        const char* marked;
        const char* typed;
        const char* expected;
    } cases[] = {
        {TProblemClass::Test, "", "2x=6", "????", "error 4 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*???", "error 4 #-1"},
        {TProblemClass::Test, "", "2x=6", "?2??:?", "error 6 #-1"},
        {TProblemClass::Test, "", "2x=6", "?:2??", "error 39 #-1"},
        // A signed operand alone in its box is read as in brackets; a sign
        // outside the boxes stands before no bracket.
        {TProblemClass::Test, "", "2x=6", "?*??-2?", "ok *(-2)"},
        {TProblemClass::Test, "", "2x=6", "?:??+-2?", "ok :(-2)"},
        {TProblemClass::Test, "", "2x=6", "?*??--2?", "error 52 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*?-?2?", "error 7 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*??-?", "error 5 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*??(-2?", "error 5 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*??a?", "error 47 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*??0?", "error 9 #-1"},
        {TProblemClass::Test, "", "2x=6", "?:??0?", "error 8 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*??2?", "error 52 #-1"},
        {TProblemClass::Test, "", "2x=6", "?:??4?", "error 40 #-1"},
        {TProblemClass::Test, "", "2x=6", "?:??2?", "ok :2"},
        {TProblemClass::Test, "", "2x=6", "?:??(-2)?", "ok :(-2)"},
        {TProblemClass::Test, "", "2x=6", "?:??{1/2}?", "error 43 #-1"},
        {TProblemClass::Test, "", "{x/3}+{x/6}=1", "?*??12?", "ok *12"},
        {TProblemClass::Test, "", "{x/3}+{x/6}=1", "?*??5?", "error 31 #-1"},
        {TProblemClass::Test, "", "{x/3}+{x/6}=1", "?*??(-6)?", "error 38 #-1"},
        {TProblemClass::Test, "", "{x/3}+{x/6}=1", "?*??{1/2}?", "error 42 #-1"},
        {TProblemClass::Test, "", "{x/3}+{x/6}=1", "?:??6?", "error 51 #-1"},
        {TProblemClass::Test, "", "{2/3}x=4", "?:??{2/3}?", "ok :{2/3}"},
        {TProblemClass::Test, "", "{2/3}x=4", "?:??2?", "ok :2"},
        {TProblemClass::Test, "", "{2/3}x=4", "?:??5?", "error 46 #-1"},
        {TProblemClass::Test, "", "{2/3}x=4", "?:??3?", "error 51 #-1"},
        {TProblemClass::Test, "", "1{1/2}x=3", "?:??1{1/2}?", "ok :1{1/2}"},
        {TProblemClass::Test, "", "1{1/2}x=3", "?:??5?", "error 45 #-1"},
        {TProblemClass::Test, "", "2x+4=6y", "?:??4?", "error 41 #-1"},
        {TProblemClass::Test, "", "2x+4=6y", "?:??{1/2}?", "error 44 #-1"},
        {TProblemClass::Vaheta, "", "-x+1{1/2}=3", "?:??2?", "error 55 #-1"},
        {TProblemClass::Vaheta, "", "x-3=2", "?:??2?", "error 37 #-1"},
        {TProblemClass::Vaheta, "", "{x/2}=1", "?*??(-1)?", "error 36 #0"},
        {TProblemClass::Vaheta, "", "{x/2}=1", "?:??(-1)?", "ok :(-1)"},
        {TProblemClass::VorratusKorruta, "3", "2<5", "?*??4?", "error 50 #-1"},
        {TProblemClass::VorratusKorruta, "3", "2<5", "?:??3?", "error 49 #0"},
        {TProblemClass::VorratusKorruta, "3", "2<5", "?*??3?", "ok *3"},
        {TProblemClass::VorratusJaga, "-2", "4<6", "?*??(-2)?", "error 49 #0"},
        {TProblemClass::VorratusJaga, "-2", "4<6", "?:??(-2)?", "ok :(-2)"},
        // The help's own multiplier is taken where the check of a factor
        // that is the coefficient would refuse it.
        {TProblemClass::Test, "", "-{-10+6c/2}>-6", "?*??2?", "ok *2"},
        {TProblemClass::Test, "", "-{-10+6c/2}>-6", "?*??4?", "ok *4"},
    };
    for (const auto& c : cases) {
        auto task = Task(c.problemClass, c.parameter);
        EXPECT_EQ(ParamOutcome(task.get(), c.marked, c.typed), c.expected) << c.marked << " " << c.typed;
    }
}

}  // namespace
}  // namespace kolvik
