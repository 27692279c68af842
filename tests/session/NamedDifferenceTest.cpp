// A typed result refused where it differs from the rule's in one thing the
// learner can put right is told that thing and what to write: the sides of
// a relation exchanged (rule 33's second row), a power to the first left
// (rule 46's source typed back), a sign typed both in the sign box and
// before the term after it. Each is a value of its own or another rule's
// step, and stays an error counted; the rule's own result typed then is
// taken. A result wrong besides keeps the rule's own text.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/AvaldisStrings.h"
#include "problems/TaskCheck.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"
#include "session/ToldRefusal.h"
#include "rules/RuleMessages.h"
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
        // Rule 38's power raised to the first is the rule's value, in the
        // boxes of base and exponent too (RightValueWritingsTest); raised to
        // another power, or after the other operation sign not the
        // reciprocal, it is another value.
        {52, "2*a^{2}:a^{5}", InputModeStruktuurne, 38, {":", "(a^{-3})", "1"}, std::nullopt, true,
         {"*", "a", "-3"}},
        {51, "w^{3}*w^{5}", InputModeVaba, 38, {"(w^{8})^{2}"}, std::nullopt, true, {"w^{8}"}},
        // The sign typed twice: once "Sisestatud avaldis on vigane" (rule
        // 27), "Viga arvu sisestamisel" (rule 1).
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

struct TToldCase {
    int32_t Type;
    std::string Task;  // with its parameters after ";"
    int32_t Mode;
    std::vector<int32_t> Before;  // helped steps first
    int32_t Rule;
    std::string Marked;  // marked by hand; empty: the mark help's places
    TStrings Typed;
    std::string Told;  // the whole text
    int32_t Code;      // the error recorded; -1: none counted
    std::string Right;  // the step's text once the rule's own result is typed
};

// Where the rule's check refuses a result whose boxes hold the rule's value
// and the whole has it too, the refusal keeps the rule's code and counts as
// before; its text says what differs and shows what the rule writes: the
// step's source typed back, a value computed further than the rule writes
// it. The source typed back where the rule computes (its result writes a
// number the source does not) is a right value whose work is not done:
// told so, counted no error. A mixed number's whole part in brackets is told as the product it is,
// where the other boxes hold the rule's values in any writing.
// A box that joins what stands before it, its sign left out, has another
// value in its place: the rule's own text says what is missing.
TEST(NamedDifference, TheRulesCodeCountsAndTheTextShowsWhatToWrite)
{
    const std::string computed = "Väärtus on õige, kuid arvutatud kaugemale, kui see reegel arvutab. Kirjuta kasti "
                                 "reegli tulemus ";
    const std::string typedBack = "Kastis on märgitud avaldis ilma reegli muudatuseta. Reegel kirjutab selle asemele ";
    const std::string bracketed = AddedMsg(TAddedMsg::BracketedWhole);
    const std::string sign = AddedMsg(TAddedMsg::SignWrong);
    const TToldCase cases[] = {
        // Once "Viga astmealuse leidmisel".
        {49, "3xtv^{3}*3x^{3}v^{2}t^{3};t=?2? v=?-1? x=?-1?", InputModeVaba, {}, 38, "", {"9"},
         computed + "3^{2}, edasi arvutatakse järgmise sammuga", 13, "?3^{2}?xtv^{3}x^{3}v^{2}t^{3}"},
        // Once "Viga poolte vahetamisel", a case no fix was tuned on.
        {3, "3+2=t", InputModeVaba, {}, 30, "", {"t=5"}, computed + "t=3+2, edasi arvutatakse järgmise sammuga",
         16, "?t=3+2?"},
        // Both sides computed further: both are named (once the left side's
        // alone, and typed so the right side's was refused, a second error
        // counted).
        {3, "3+2t+2=4+1", InputModeStruktuurne, {}, 30, "", {"5", "=", "5+2t"},
         "Väärtused on õiged, kuid arvutatud kaugemale, kui see reegel arvutab. Kirjuta kastidesse reegli "
         "tulemused 4+1 ja 3+2t+2, edasi arvutatakse järgmise sammuga",
         16, "?4+1??=??3+2t+2?"},
        // Once "Lisateisendused pole lubatud", "Tehtud on lisateisendusi".
        {23, "(-9w^{6}z^{-5}v^{-5}):(-3z^{-8}v^{-9}w^{0})", InputModeVaba, {}, 47, "w^{0}", {"w^{0}"},
         typedBack + "1", -1, "(-9w^{6}z^{-5}v^{-5}):(-3z^{-8}v^{-9}*?1?)"},
        {2, "{4/2}", InputModeVaba, {7}, 41, "", {"{2/1}"}, typedBack + "2", 6, "?2?"},
        {22, "x^{2}*(-2)", InputModeVaba, {}, 2, "", {"", "x^{2}*(-2)"}, typedBack + "-2x^{2}", 11,
         "?-??2x^{2}?"},
        // In a system: once the rule's "Tehtud on lisateisendusi".
        {41, "v=-{4/1}&w=4", InputModeVaba, {}, 41, "", {"-{4/1}"}, typedBack + "-4", 6, "v=?-4?&w=4"},
        // A sign box filled as the rule does is left out of what is shown,
        // which goes into the box after it: once `-8a^{8}b^{4}z^{9}`, typed
        // there "Märk on sisestatud kaks korda", a second error counted. The
        // rule multiplies the numbers: no error.
        {24, "(-2a^{4}z)*(-2a^{2}z^{4}b^{2})^{2}", InputModeVaba, {8}, 2, "", {"-", "2a^{4}z*4a^{4}b^{4}z^{8}"},
         typedBack + "8a^{8}b^{4}z^{9}", -1, "?-??8a^{8}b^{4}z^{9}?"},
        // Once "Viga poolte korrutamisel/jagamisel", "Viga poolte vahetamisel".
        {10, "-2,6t=-9", InputModeVaba, {}, 33, "", {"t", "(3){6/13}"}, bracketed, 19, "?t?=?3{6/13}?"},
        {3, "3{6/13}=t", InputModeVaba, {}, 30, "", {"t=(3){6/13}"}, bracketed, 9, "?t=3{6/13}?"},
        {3, "3{6/13}=t", InputModeStruktuurne, {}, 30, "", {"t", "=", "(3){6/13}"}, bracketed, 9,
         "?t??=??3{6/13}?"},
        // Another box written otherwise besides (a leading zero, a run of
        // signs): once "Sisestatud avaldis on vigane".
        {32, "{3/9}(7-3t)>=-10", InputModeVaba, {37}, 27, "", {"-(2){1/3}", ">=", "-02{1/3}"}, bracketed, 3,
         "2{1/3}-t?-2{1/3}??>=?-10?-2{1/3}?"},
        {32, "{3/9}(7-3t)>=-10", InputModeOsaline, {37}, 27, "", {"-", "(2){1/3}", ">=", "+-", "2{1/3}"},
         bracketed, 3, "2{1/3}-t?-??2{1/3}??>=?-10?-??2{1/3}?"},
        // The sign left out: `{16/1}` joins the 2 before it. Once told the
        // mixed number's form, counted no error.
        {36, "4c+2c^{3}+3c^{2};c=?2?", InputModeVaba, {36}, 38, "", {"{16/1}"}, RuleErrorMessage(38, 12), 12,
         "4*2?+2^{4}?+3*2^{2}"},
        // A box of the rule's value with the other sign is told so, its
        // brackets left out or not: once "Sulud on vajalikud", "Viga vastuse
        // arvutamisel"; a sign box's sign too (once "Viga märgi leidmisel").
        // A value wrong besides keeps the rule's text.
        {6, "-2(x+1)(x+3)", InputModeVaba, {}, 37, "", {"-2x-2"}, sign, 21, "-?(2x+2)?(x+3)"},
        {6, "-2(x+1)(x+3)", InputModeVaba, {}, 37, "", {"(-2x-2)"}, sign, 22, "-?(2x+2)?(x+3)"},
        {6, "-2(x+1)(x+3)", InputModeStruktuurne, {}, 37, "", {"", "2x", "-", "2"}, sign, 10,
         "-(???2x??+??2?)(x+3)"},
        {6, "-2(x+1)(x+3)", InputModeVaba, {}, 37, "", {"(-2x+2)"}, RuleErrorMessage(37, 22), 22,
         "-?(2x+2)?(x+3)"},
        // A power's base box is read as the base whole here too: `z^{2}`
        // with the exponent 7 is the source `(z^{2})^{7}` typed back, as
        // `(z^{2})` is (once "Viga astendamisel", then an error counted).
        {55, "(1z^{2})^{7}", InputModeStruktuurne, {44}, 39, "", {"z^{2}", "7"}, typedBack + "z^{14}", -1,
         "?z?^{?14?}^{}"},
        {55, "(1z^{2})^{7}", InputModeStruktuurne, {44}, 39, "", {"(z^{2})", "7"}, typedBack + "z^{14}", -1,
         "?z?^{?14?}^{}"},
    };
    const test::TRightParamWindowScope windows;
    for (const TToldCase& c : cases) {
        const std::string where = "type " + std::to_string(c.Type) + " " + c.Task + ", mode " + std::to_string(c.Mode)
                                  + ", rule " + std::to_string(c.Rule) + " typed " + testing::PrintToString(c.Typed);
        const std::size_t semicolon = c.Task.find(';');
        const std::string expression = c.Task.substr(0, semicolon);
        const std::string parameters = semicolon == std::string::npos ? "" : c.Task.substr(semicolon + 1);
        TTaskVerdict check = CheckTask(c.Type, expression, parameters);
        ASSERT_TRUE(check.Accepted) << where << ": the task check refuses the task";
        TSessionRig rig(std::move(check.Problem), expression, c.Type, parameters);
        TTaskSession& s = rig.S();
        std::string refusal;
        for (const int32_t code : c.Before)
            ASSERT_TRUE(test::TakeHelpedStep(rig, code, c.Mode, refusal)) << where << ": " << refusal;
        s.ChooseRule(c.Rule, c.Mode);
        if (c.Marked.empty()) {
            s.MarkHelp();
            s.ConfirmMark();
        } else {
            const std::string before = s.Step(s.TopStep() - 1).ExpressionText;
            const auto at = static_cast<int32_t>(before.find(c.Marked));
            rig.Mark({SelectionWithBoxMarks(before, {at, at + static_cast<int32_t>(c.Marked.size())})});
        }
        ASSERT_TRUE(test::AtInputStage(s.CurrentStep())) << where << ": " << rig.Steps();
        const std::size_t errors = rig.Records.Errors().size();

        EXPECT_FALSE(rig.Type(c.Typed)) << where << ": " << rig.Steps();
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + c.Told}) << where;
        const TRecordingSink& records = rig.Records;
        const std::size_t counted = c.Code >= 0 ? 1 : 0;
        ASSERT_EQ(records.Errors().size(), errors + counted) << where << ": " << testing::PrintToString(records.Kinds);
        const auto recorded = [&](const auto& record) {
            EXPECT_EQ(record.ErrorCode, c.Code) << where;
            EXPECT_EQ(record.Message, c.Told) << where;
        };
        if (counted == 0) {
        } else if (!records.SecondInput.empty()) {
            recorded(records.SecondInput.back());
        } else if (!records.FirstInput.empty()) {
            recorded(records.FirstInput.back());
        }

        rig.Messages.Shown.clear();
        const TBoxedText right = SplitBoxes(c.Right);
        EXPECT_TRUE(rig.Type(right.Contents)) << where << ": " << rig.Steps() << " "
                                               << testing::PrintToString(rig.Messages.Shown);
        EXPECT_EQ(s.CurrentStep().ExpressionText, c.Right) << where;
    }
}

// A number of more digits than the arithmetic holds, the right one's or
// not, is told too large wherever it stands, as where the check meets it
// (once "Sisestatud avaldis on vigane" for twenty digits, "Viga liikme
// sisestamisel" in a box of its own); the right one typed then is taken. A
// decimal whose digits beyond the arithmetic are zeros at its end is no
// large number: it is read as its value (once told too large, an error
// counted, for twenty digits where nineteen were read).
TEST(NamedDifference, ANumberBeyondTheArithmeticIsToldTooLarge)
{
    const std::string zeros(19, '0');
    const struct {
        int32_t Mode;
        TStrings Typed;
        bool Large;
    } cases[] = {
        {InputModeVaba, {"y", "-2," + zeros + "1"}, true},
        {InputModeVaba, {"y", "-2,5" + zeros + "1"}, true},
        {InputModeVaba, {"y", "-" + std::string(22, '2')}, true},
        {InputModeStruktuurne, {"", "y", "-", "2," + zeros + "1"}, true},
        {InputModeVaba, {"y", "-2," + zeros}, false},
        {InputModeVaba, {"y", "-2," + zeros + "0"}, false},
        {InputModeVaba, {"y", "-2," + std::string(199, '0')}, false},
        {InputModeVaba, {"y", "-02," + zeros + "0"}, false},
        {InputModeStruktuurne, {"", "y", "-", "2," + zeros}, false},
    };
    const test::TRightParamWindowScope windows;
    for (const auto& c : cases) {
        TTaskVerdict check = CheckTask(10, "-4y=8", "");
        ASSERT_TRUE(check.Accepted);
        TSessionRig rig(std::move(check.Problem), "-4y=8", 10);
        TTaskSession& s = rig.S();
        s.ChooseRule(33, c.Mode);
        s.MarkHelp();
        s.ConfirmMark();
        const std::string where = testing::PrintToString(c.Typed);
        if (!c.Large) {
            EXPECT_TRUE(rig.Type(c.Typed)) << where << " " << testing::PrintToString(rig.Messages.Shown);
            EXPECT_EQ(s.CurrentStep().ExpressionText, c.Mode == InputModeVaba ? "?y?=?-2?" : "???y?=?-??2?") << where;
            EXPECT_TRUE(rig.Records.Errors().empty()) << where;
            continue;
        }
        EXPECT_FALSE(rig.Type(c.Typed)) << where;
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + ARITHM_EXCEPTION_ERRORS[0]}) << where;
        EXPECT_EQ(rig.Records.Kinds.back(), "error 4") << where;
        rig.Messages.Shown.clear();
        TStrings nineteen = c.Typed;
        nineteen.back() = (c.Mode == InputModeVaba ? "-2," : "2,") + zeros.substr(1);
        EXPECT_TRUE(rig.Type(nineteen)) << where << " " << testing::PrintToString(rig.Messages.Shown);
    }
}

// Zero has no opposite sign: where the check takes a zero's box negated,
// or the sign box before a zero exchanged (as it takes anything of that
// value), the sign is not what is wrong; a value that is not zero still is.
TEST(NamedDifference, AZeroIsNeverToldItsSignIsWrong)
{
    const struct {
        std::string Text;
        TConstraintCodes Codes;    // a sign box's code 3
        std::string TakenAsTyped;  // the one text the check takes as typed
        bool SignWrong;
    } cases[] = {
        {"x?0?", {0}, "x?-(0)?", false},
        {"x?{0/1}?", {0}, "x?-({0/1})?", false},
        {"x?+??0?", {3, 0}, "x?-??0?", false},
        {"x?2?", {0}, "x?-(2)?", true},
        {"x?+??2?", {3, 0}, "x?-??2?", true},
    };
    for (const auto& c : cases) {
        const ERuleInputException refused(5, 0);
        const TToldRefusal told(
            refused, c.Text, c.Codes, [](const std::string&) { return false; },
            [&c](const std::string& text) { return text == c.TakenAsTyped; });
        EXPECT_EQ(told.Text(8) == AddedMsg(TAddedMsg::SignWrong), c.SignWrong) << c.Text;
    }
}

}  // namespace
}  // namespace kolvik
