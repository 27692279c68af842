// A typed result refused where it differs from the rule's in one thing the
// learner can put right is told that thing and what to write: the sides of
// a relation exchanged (rule 33's second row), a power to the first left
// (rule 46's source typed back, rule 38's power raised to the first), a
// sign typed both in the sign box and before the term after it. Each is a
// value of its own or another rule's step, and stays an error counted; the
// rule's own result typed then is taken. A result wrong besides keeps the
// rule's own text.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "problems/TaskCheck.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"
#include "texts/RuleErrorTexts.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TRecordingSink;
using test::TSessionRig;

struct TNamedCase {
    int32_t Type;
    std::string Task;
    int32_t Mode;
    int32_t Rule;  // at the mark help's places; its one input stage typed (rule 33: its second row)
    TStrings Typed;
    std::optional<TAddedMsg> Told;  // none: the rule's own text
    bool Counted;                   // an error counted
    TStrings Right;                 // typed next, taken
};

std::string Where(const TNamedCase& c)
{
    return "type " + std::to_string(c.Type) + " " + c.Task + ", mode " + std::to_string(c.Mode) + ", rule "
           + std::to_string(c.Rule) + " typed " + testing::PrintToString(c.Typed);
}

// The error code MSG_ADDED's text is told for.
int32_t CodeOf(TAddedMsg told)
{
    switch (told) {
    case TAddedMsg::SidesExchanged:
        return SidesExchangedError;
    case TAddedMsg::ExponentOne:
        return ExponentOneError;
    default:
        return SignTwiceError;
    }
}

TEST(NamedDifference, TheRefusalSaysWhatDiffersAndTheRulesResultIsTakenThen)
{
    const TNamedCase cases[] = {
        // The sides exchanged: once "Viga poolte korrutamisel/jagamisel"
        // (mode 0), "Viga arvutamisel" (mode 1), the inequality's sign wrong.
        {10, "-3a=3", InputModeVaba, 33, {"-1", "a"}, TAddedMsg::SidesExchanged, true, {"a", "-1"}},
        {10, "-3a=3", InputModeStruktuurne, 33, {"-", "1", "", "a"}, TAddedMsg::SidesExchanged, true,
         {"", "a", "-", "1"}},
        {32, "-2y<4", InputModeVaba, 33, {"-2", "<", "y"}, TAddedMsg::SidesExchanged, true, {"y", ">", "-2"}},
        {42, "t+40w=2&-3t+8w=-6", InputModeVaba, 33, {"6", "3t+120w"}, TAddedMsg::SidesExchanged, true,
         {"3t+120w", "6"}},
        {10, "-3a=3", InputModeVaba, 33, {"1", "a"}, std::nullopt, true, {"a", "-1"}},
        // Rule 46's source typed back: once "Lisateisendused pole lubatud".
        {24, "(x^{1}y)^{2}", InputModeVaba, 46, {"x^{1}"}, TAddedMsg::ExponentOne, true, {"x"}},
        {24, "(x^{1}y)^{2}", InputModeVaba, 46, {"(x^{1})"}, TAddedMsg::ExponentOne, true, {"x"}},
        // Rule 38's power raised to the first, in the boxes of base and
        // exponent: once "Viga astmealuse leidmisel". (Typed whole, it is
        // the rule's value and taken: RightValueWritingsTest.)
        {51, "w^{3}*w^{5}", InputModeStruktuurne, 38, {"", "(w^{8})", "1"}, TAddedMsg::ExponentOne, true,
         {"", "w", "8"}},
        {51, "w^{3}*w^{5}", InputModeVaba, 38, {"(w^{8})^{2}"}, std::nullopt, true, {"w^{8}"}},
        // The sign typed twice: once "Sisestatud avaldis on vigane" (rule
        // 27), "Viga arvu sisetamisel" (rule 1).
        {32, "-5y+3<-43", InputModeStruktuurne, 27, {"-", "-3", "<", "-", "-3"}, TAddedMsg::SignTwice, true,
         {"-", "3", "<", "-", "3"}},
        {32, "-5y+3<-43", InputModeStruktuurne, 27, {"-", "-3", "<", "-", "3"}, TAddedMsg::SignTwice, true,
         {"-", "3", "<", "-", "3"}},
        {5, "2y^{2}-5y^{2}-9y^{2}+4s", InputModeStruktuurne, 1, {"-", "-12", "y", "2"}, TAddedMsg::SignTwice, true,
         {"-", "12", "y", "2"}},
        {32, "-5y+3<-43", InputModeStruktuurne, 27, {"-", "-5", "<", "-", "-3"}, std::nullopt, true,
         {"-", "3", "<", "-", "3"}},
    };
    const test::TRightParamWindowScope windows;
    const std::vector<std::string> named = {AddedMsg(TAddedMsg::SidesExchanged), AddedMsg(TAddedMsg::ExponentOne),
                                            AddedMsg(TAddedMsg::SignTwice)};
    for (const TNamedCase& c : cases) {
        const std::string where = Where(c);
        const std::size_t semicolon = c.Task.find(';');
        TTaskVerdict check = CheckTask(c.Type, c.Task.substr(0, semicolon), "");
        ASSERT_TRUE(check.Accepted) << where << ": the task check refuses the task";
        TSessionRig rig(std::move(check.Problem), c.Task, c.Type);
        TTaskSession& s = rig.S();
        s.ChooseRule(c.Rule, c.Mode);
        s.MarkHelp();
        s.ConfirmMark();
        ASSERT_TRUE(test::AtInputStage(s.CurrentStep())) << where << ": " << rig.Steps();

        EXPECT_FALSE(rig.Type(c.Typed)) << where << ": " << rig.Steps();
        ASSERT_FALSE(rig.Messages.Shown.empty()) << where;
        const std::string told = rig.Messages.Shown.back();
        const TRecordingSink& records = rig.Records;
        EXPECT_EQ(records.FirstInput.size() + records.SecondInput.size(), c.Counted ? 1u : 0u)
            << where << ": " << testing::PrintToString(records.Kinds);
        if (c.Told) {
            EXPECT_EQ(told, "error(3): " + AddedMsg(*c.Told)) << where;
            const auto recorded = [&](const auto& record) {
                EXPECT_EQ(record.ErrorCode, CodeOf(*c.Told)) << where;
                EXPECT_EQ(record.Message, AddedMsg(*c.Told)) << where;
            };
            if (!records.SecondInput.empty())
                recorded(records.SecondInput.back());
            else if (!records.FirstInput.empty())
                recorded(records.FirstInput.back());
        } else {
            for (const std::string& text : named)
                EXPECT_NE(told, "error(3): " + text) << where;
        }

        rig.Messages.Shown.clear();
        EXPECT_TRUE(rig.Type(c.Right)) << where << ": " << rig.Steps() << " "
                                       << testing::PrintToString(rig.Messages.Shown);
        EXPECT_TRUE(rig.Messages.Shown.empty()) << where;
    }
}

}  // namespace
}  // namespace kolvik
