#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/equations/RuleLiidaPooltele.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

// An add-the-number (27) or subtract-the-number (28) task on 3<5.
std::unique_ptr<TProblemContext> NumberTask(TProblemClass problemClass, const char* number)
{
    auto task = std::make_unique<TProblemContext>(static_cast<int32_t>(problemClass));
    task->NumberText = number;
    task->Avaldis = ParseAvaldis("3<5");
    return task;
}

TEST(RuleLiidaPooltele, WhereItApplies)
{
    const struct {
        const char* text;
        const char* places;
    } cases[] = {
        {"2x+3=x+7", "0-8"}, {"x=9", ""}, {"5=x", "0-3"}, {"x=y", "0-3"}, {"x+1", ""}, {"x=9&y-1=2", "4-9"},
    };
    for (const auto& c : cases) {
        TRuleLiidaPooltele rule(nullptr);
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *expression)), c.places) << c.text;
    }
    // In an add-the-number task the rule applies once, to the task itself.
    auto task = NumberTask(TProblemClass::VorratusLiida, "2");
    TRuleLiidaPooltele rule(task.get());
    EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis("3<5"))), "0-3");
    EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis("3+2<5+2"))), "");
    auto added = Marked("3+2<5+2");
    EXPECT_EQ(Outcome([&] { rule.CheckMarks(*added); }), "mark 17");
    auto subtractTask = NumberTask(TProblemClass::VorratusLahuta, "2");
    TRuleLiidaPooltele subtract(subtractTask.get());
    EXPECT_EQ(Outcome([&] { subtract.CheckMarks(*added); }), "mark 18");
}

TEST(RuleLiidaPooltele, Marks)
{
    const struct {
        const char* marked;
        const char* expected;
    } cases[] = {
        {"x+1=2", "ok"},  {"`x+1=2`", "ok"},          {"`x`+1=2", "mark 1 @0-1"},
        {"x+1", "mark 2"}, {"x=1&y=2", "mark 10"},   {"`x=1`&`y=2`&z=3", "mark 0 @4-7"},
        {"x=1&`y=2`", "ok"},
    };
    for (const auto& c : cases) {
        TRuleLiidaPooltele rule(nullptr);
        auto expression = Marked(c.marked);
        EXPECT_EQ(Outcome([&] { rule.CheckMarks(*expression); }), c.expected) << c.marked;
    }
}

TEST(RuleLiidaPooltele, Templates)
{
    const test::TTemplateCase cases[] = {
        {"2x+3=x+7", 0, "2x+3??=x+7??", "2x+3?-3-x?=x+7?-3-x?", {17, 17}},
        {"2x+3=x+7", 1, "2x+3????=x+7????", "2x+3?-??3-x?=x+7?-??3-x?", {10, 17, 10, 17}},
        {"2=x^{2}", 0, "2??=x^{2}??", "2?-2-x^{2}?=x^{2}?-2-x^{2}?", {17, 17}},
        {"x-{1/2}<2x", 2, "x-{1/2}??????2x????", "x-{1/2}?+??0,5-2x??<?2x?+??0,5-2x?", {10, 17, 5, 10, 17}},
    };
    test::ExpectTemplates<TRuleLiidaPooltele>(cases);
    auto task = NumberTask(TProblemClass::VorratusLiida, "2");
    TRuleLiidaPooltele add(task.get());
    test::ExpectTemplate(add, {"3<5", 1, "3??????5????", "3?+??2??<?5?+??2?", {10, 17, 5, 10, 17}});
    auto negative = NumberTask(TProblemClass::VorratusLahuta, "-4");
    TRuleLiidaPooltele subtract(negative.get());
    test::ExpectTemplate(subtract, {"3<5", 0, "3????5??", "3?-(-4)??<?5?-(-4)?", {17, 5, 17}});
}

TEST(RuleLiidaPooltele, TypedResult)
{
    auto addTask = NumberTask(TProblemClass::VorratusLiida, "2");
    const struct {
        const TProblemContext* problem;
        const char* marked;
        int32_t mode;
        TStrings typed;
        const char* expected;
    } cases[] = {
        // Free choice: any expression, the same on both sides.
        {nullptr, "x+5=9", 0, {"-5", "-5"}, "ok"},
        {nullptr, "x+5=9", 0, {"+1", "+1"}, "ok"},
        {nullptr, "x+5=9", 0, {"-5", "-4"}, "error 6 #0"},
        {nullptr, "x+5=9", 0, {"5", "5"}, "error 5 #0"},
        {nullptr, "x+5=9", 0, {"", "-5"}, "error 4 #0"},
        {nullptr, "x+5=9", 0, {"-5", ""}, "error 4 #1"},
        {nullptr, "x+5=9", 0, {"", ""}, "error 7 #0"},
        {nullptr, "x+5=9", 0, {"-5+", "-5"}, "error 3 #0"},
        {nullptr, "x+5=9", 1, {"-", "5", "-", "5"}, "ok"},
        {nullptr, "x+5=9", 1, {"", "5", "-", "5"}, "error 8 #0"},
        {nullptr, "x+5=9", 1, {"-", "", "-", "5"}, "error 9 #1"},
        {nullptr, "x+5=9", 1, {"", "", "-", "5"}, "error 4 #0"},
        {nullptr, "x+5=9", 1, {"", "", "-", ""}, "error 9 #3"},
        {nullptr, "x+5=9", 1, {"", "", "", ""}, "error 7 #0"},
        {nullptr, "x+5=9", 1, {"-", "5", "-", "4"}, "error 6 #-1"},
        {nullptr, "x+5=9", 1, {"*", "5", "-", "5"}, "error 3 #0"},
        {nullptr, "x+5<9", 0, {"-5", "<", "-5"}, "ok"},
        {nullptr, "x+5<9", 0, {"-5", ">", "-5"}, "error 12 #1"},
        {nullptr, "x+5<9", 0, {"-5", "<=", "-5"}, "error 13 #1"},
        {nullptr, "x+5<9", 0, {"-5", "", "-5"}, "error 11 #1"},
        {nullptr, "x+5<9", 1, {"-", "5", ">", "-", "5"}, "error 12 #2"},
        {nullptr, "x+5<9", 1, {"-", "5", "", "-", "5"}, "error 11 #2"},
        // The task's number.
        {addTask.get(), "3<5", 1, {"+", "2", "<", "+", "2"}, "ok"},
        {addTask.get(), "3<5", 1, {"-", "2", "<", "-", "2"}, "error 15 #0"},
        {addTask.get(), "3<5", 1, {"+", "3", "<", "+", "3"}, "error 16 #1"},
        {addTask.get(), "3<5", 0, {"+2", "<", "+2"}, "ok"},
        {addTask.get(), "3<5", 0, {"-2", "<", "-2"}, "error 15 #0"},
        {addTask.get(), "3<5", 0, {"+3", "<", "+3"}, "error 16 #0"},
    };
    for (const auto& c : cases) {
        TRuleLiidaPooltele rule(c.problem);
        auto expression = Marked(c.marked);
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*expression, c.typed, nullptr, c.mode); }), c.expected)
            << c.marked << " mode " << c.mode << " " << c.typed[0];
    }
}

}  // namespace
}  // namespace kolvik
