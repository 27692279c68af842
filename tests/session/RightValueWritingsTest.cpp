// A right value the learner types in another writing than the rule's is
// written as the rule writes it, so that the step is the helps' own and
// solving to the end goes on to the check's answer: once the rule's check
// has taken it (the factors' order, a mixed number as a sum, a decimal's
// zeros, a fraction's signs), and where the check refused it for its
// writing alone (a run of signs or a leading zero in a box, brackets around
// a zero), counted as no error. A value computed further than the rule
// writes it is kept where the type's rules lead on from it. The source's
// form typed back where the rule's point is a form stays an error.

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
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

struct TWritingCase {
    int32_t Type;
    std::string Task;  // with its parameters after ";"
    int32_t Mode;
    std::vector<int32_t> Before;  // helped steps before the typed one
    int32_t Rule;                 // at the mark help's places
    std::vector<TStrings> Stages;  // the boxes typed at each input stage; none: the input help's
    std::string Taken;            // the step's text once taken
};

std::string Where(const TWritingCase& c)
{
    return "type " + std::to_string(c.Type) + " " + c.Task + ", mode " + std::to_string(c.Mode) + ", rule "
           + std::to_string(c.Rule) + " typed " + testing::PrintToString(c.Stages);
}

// The helped steps, then the rule at the mark help's places with the typed
// stages: true when every stage was taken.
bool TypeStep(TSessionRig& rig, const TWritingCase& c)
{
    TTaskSession& s = rig.S();
    std::string refusal;
    for (const int32_t code : c.Before) {
        if (!test::TakeHelpedStep(rig, code, c.Mode, refusal))
            return false;
    }
    s.ChooseRule(c.Rule, c.Mode);
    if (s.CurrentStep().StepState == StepStateMarking) {
        s.MarkHelp();
        s.ConfirmMark();
    }
    for (const TStrings& typed : c.Stages) {
        if (!test::AtInputStage(s.CurrentStep()))
            return false;
        test::AddResultSlots(s);
        const int32_t top = s.TopStep();
        if (typed.empty())
            s.InputHelp();
        else
            s.SetStepText(top, TSessionRig::Filled(s.CurrentStep().ExpressionText, typed));
        rig.Messages.WarningAnswer = true;
        if (!s.ConfirmInput())
            return false;
        test::EditorDropsEmptyBoxes(s, top);
    }
    return !test::AtInputStage(s.CurrentStep());
}

// A session on the case's task, which the task check takes (its answer in
// `answer`); nullptr where the check refuses it.
std::unique_ptr<TSessionRig> RigFor(const TWritingCase& c, std::string& answer)
{
    const std::size_t semicolon = c.Task.find(';');
    const std::string expression = c.Task.substr(0, semicolon);
    const std::string parameters = semicolon == std::string::npos ? "" : c.Task.substr(semicolon + 1);
    TTaskVerdict check = CheckTask(c.Type, expression, parameters);
    if (!check.Accepted)
        return nullptr;
    answer = RemoveBoxMarks(check.Problem->CheckedAnswerText());
    return std::make_unique<TSessionRig>(std::move(check.Problem), expression, c.Type, parameters);
}

// The case's step is taken with the text `c.Taken`, no message and no
// error, and solving to the end goes on from it to the check's answer.
void ExpectTakenAndSolvedOn(const TWritingCase& c)
{
    const test::TRightParamWindowScope windows;
    const std::string where = Where(c);
    std::string answer;
    const std::unique_ptr<TSessionRig> rigged = RigFor(c, answer);
    ASSERT_TRUE(rigged) << where << ": the task check refuses the task";
    TSessionRig& rig = *rigged;
    ASSERT_TRUE(TypeStep(rig, c)) << where << ": " << rig.Steps() << " " << testing::PrintToString(rig.Messages.Shown);
    TTaskSession& s = rig.S();
    EXPECT_EQ(s.CurrentStep().ExpressionText, c.Taken) << where;
    EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
    EXPECT_TRUE(rig.Records.Errors().empty()) << where << ": " << testing::PrintToString(rig.Records.Kinds);
    s.SolveToEnd(c.Mode);
    EXPECT_TRUE(s.Solved()) << where << ": " << rig.Steps();
    // The check's answer, or the learner's value where it is an answer the
    // type's check takes (`2{6/29}` for `{64/29}`).
    const std::string solved = RemoveBoxMarks(s.CurrentStep().ExpressionText);
    EXPECT_TRUE(solved == answer || solved == RemoveBoxMarks(c.Taken)) << where << ": " << rig.Steps();
    EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
}

// The case's step is refused and its input left open: told the one message
// `told`, counted no error; without it, with an error counted. The session,
// for what else a test asks of it; nullptr where the task check refuses the
// task.
std::unique_ptr<TSessionRig> ExpectRefused(const TWritingCase& c, std::optional<TAddedMsg> told)
{
    const std::string where = Where(c);
    std::string answer;
    std::unique_ptr<TSessionRig> rig = RigFor(c, answer);
    EXPECT_TRUE(rig) << where << ": the task check refuses the task";
    if (!rig)
        return nullptr;
    EXPECT_FALSE(TypeStep(*rig, c)) << where << ": " << rig->Steps();
    EXPECT_TRUE(test::AtInputStage(rig->S().CurrentStep())) << where;
    if (told) {
        EXPECT_EQ(rig->Messages.Shown, std::vector<std::string>{"error(3): " + AddedMsg(*told)}) << where;
        EXPECT_TRUE(rig->Records.Errors().empty()) << where << ": " << testing::PrintToString(rig->Records.Kinds);
    } else {
        EXPECT_FALSE(rig->Records.Errors().empty()) << where << ": " << testing::PrintToString(rig->Messages.Shown);
    }
    return rig;
}

TEST(RightValueWritings, TakenAsTheRuleWritesItAndSolvedOn)
{
    const TWritingCase cases[] = {
        // The factors' order: an answer `-w*11=50` once taken as finished.
        {10, "-1{1/10}w=5", InputModeVaba, {20}, 33, {{}, {"-w*11", "50"}}, "?-11w?=?50?"},
        // A mixed number as a sum: once `13t=39+6`.
        {10, "-2,6t=-9", InputModeVaba, {}, 33, {{"t", "3+{6/13}"}}, "?t?=?3{6/13}?"},
        // A moved term's factors: once the dead end `6y+y*5=0`.
        {11, "6y-5=-5-5y", InputModeVaba, {}, 23, {{"+y*5", "+5"}}, "6y?+5y?=-5?+5?"},
        // A decimal's zero: once a stop ("Nulliga jagada ei saa").
        {32, "y-4>y", InputModeOsaline, {23}, 1, {{"", "0,0"}}, "?0?y>4"},
        // A fraction's signs where the rule writes a decimal.
        {10, "-4y=5", InputModeVaba, {}, 33, {{"y", "{-5/4}"}}, "?y?=?-1,25?"},
        {10, "-4y=5", InputModeVaba, {}, 33, {{"y", "{5/-4}"}}, "?y?=?-1,25?"},
        {10, "-4y=5", InputModeVaba, {}, 33, {{"y", "(-{5/4})"}}, "?y?=?-1,25?"},
        // A leading zero, a run of signs in one box: refused by the rule's
        // check, read as their value.
        {10, "-4y=8", InputModeVaba, {}, 33, {{"y", "-02"}}, "?y?=?-2?"},
        {10, "-4y=8", InputModeVaba, {}, 33, {{"y", "+-2"}}, "?y?=?-2?"},
        {27, "-{7/9}-{a/4}<{2/6};?{7/9}?", InputModeVaba, {27, 6, 6}, 45, {{"(0)"}}, "?0?-{a/4}<{2/6}+{7/9}"},
        // A whole number as a fraction: once `-12*y^{2}+4s` (rule 41).
        {5, "2y^{2}-5y^{2}-9y^{2}+4s", InputModeVaba, {}, 1, {{"-{24/2}y^{2}"}}, "?-12y^{2}?+4s"},
        // A fraction for a decimal: once `-0,6b=-{-1/2}`.
        {4, "-1,4-0,1-1,1b=-1,0-0,5b", InputModeVaba, {}, 6, {{"-{3/2}"}}, "?-1,5?-1,1b=-1,0-0,5b"},
        // A decimal typed from its comma: once "Sisestatud avaldis on
        // vigane", "Viga liikme sisestamisel", counted an error.
        {10, "-4y=2", InputModeVaba, {}, 33, {{"y", "-,5"}}, "?y?=?-0,5?"},
        {10, "-4y=-2", InputModeVaba, {}, 33, {{"y", "+,5"}}, "?y?=?0,5?"},
        {10, "-4y=2", InputModeStruktuurne, {}, 33, {{"", "y", "-", ",5"}}, "?y?=?-??0,5?"},
        {32, "-4y<2", InputModeVaba, {}, 33, {{"y", ">", "-,5"}}, "?y??>??-0,5?"},
        // Computed further than the rule writes it: kept.
        {17, "{1/4}+{3/4}", InputModeVaba, {}, 6, {{"{4/4}"}}, "?{4/4}?"},
        // A zero without the sign the rule writes before its term: zero has
        // no opposite sign (once "Märk on vale: kastis on õige väärtus
        // vastupidise märgiga", an error counted).
        {27, "{6c/8}-{9/10}>{6/8};?{9/10}?", InputModeVaba, {27}, 6, {{"0"}}, "{6c/8}?+0?>{6/8}+{9/10}"},
        {27, "{6c/8}-{9/10}>{6/8};?{9/10}?", InputModeVaba, {27}, 6, {{"{0/1}"}}, "{6c/8}?+{0/1}?>{6/8}+{9/10}"},
        // ... and with a leading zero or a run of signs (once "Väärtus on
        // õige, kuid arvutatud kaugemale ...", an error counted, where the
        // plain 0 was taken).
        {27, "{6c/8}-{9/10}>{6/8};?{9/10}?", InputModeVaba, {27}, 6, {{"00"}}, "{6c/8}?+0?>{6/8}+{9/10}"},
        {27, "{6c/8}-{9/10}>{6/8};?{9/10}?", InputModeVaba, {27}, 6, {{"--0"}}, "{6c/8}?+0?>{6/8}+{9/10}"},
        {57, "-4=-8w-8wb;?b?", InputModeVaba, {53, 27}, 53, {{"00"}}, "?+0?=-8w(1+b)+4"},
        {57, "-4=-8w-8wb;?b?", InputModeVaba, {53, 27}, 53, {{"--0"}}, "?+0?=-8w(1+b)+4"},
    };
    for (const TWritingCase& c : cases)
        ExpectTakenAndSolvedOn(c);
}

// Factors the rule writes side by side, its result typed with the "*" between
// them or without it: both are taken as the rule writes them.
TEST(RightValueWritings, FactorsSideBySideAreTakenWithTheTimesOrWithout)
{
    const std::string powers = "s*s^{5}*y^{4}*y^{-2}*y^{-3}";
    const std::string system = "b-t=0&-7b-8t=90";
    const TWritingCase cases[] = {
        {51, powers, InputModeVaba, {38}, 38, {{"*y^{-1}"}}, "s^{6}?y^{-1}?"},
        {51, powers, InputModeVaba, {38}, 38, {{"y^{-1}"}}, "s^{6}?y^{-1}?"},
        {51, powers, InputModeStruktuurne, {38}, 38, {{"*", "y", "-1"}}, "s^{6}?y?^{?-1?}"},
        {51, powers, InputModeStruktuurne, {38}, 38, {{"", "y", "-1"}}, "s^{6}?y?^{?-1?}"},
        {41, system, InputModeVaba, {23, 40, 33}, 36, {{"*b"}}, "t=b&-7b-8?b?=90"},
        {41, system, InputModeVaba, {23, 40, 33}, 36, {{"b"}}, "t=b&-7b-8?b?=90"},
        {41, system, InputModeStruktuurne, {23, 40, 33}, 36, {{"*", "", ""}}, "t=b&-7b-8b=90"},
        {41, system, InputModeOsaline, {23, 40, 33}, 36, {{"", "", ""}}, "t=b&-7b-8b=90"},
    };
    for (const TWritingCase& c : cases)
        ExpectTakenAndSolvedOn(c);
}

// A right value in any writing is judged by its value, box by box and in
// several boxes at once: a value computed further than the rule writes it
// in a learner's writing (leading zeros, sign runs, a decimal's zero) is
// kept as its plain number; boxes each taken alone are taken together; a
// working's order numbers, a zero as a fraction, a number in an exponent's
// or a fraction's part's box, a space before a substituted value. Each was
// refused with an error counted ("Viga sisestamisel", "Viga arvutamisel",
// the rule's own text), or, `2,0`, told a wrong reason.
TEST(RightValueWritings, ARightValueInAnyWritingIsReadByItsValue)
{
    const std::string type57 = "7a=-s-7;?a?";
    const TWritingCase cases[] = {
        {17, "{7/5}+{3/5}", InputModeVaba, {}, 6, {{"02"}}, "?2?"},
        {52, "x^{15}:x^{15}", InputModeVaba, {2, 47}, 38, {{"01"}}, "?1?"},
        {52, "x^{15}:x^{15}", InputModeVaba, {2, 47}, 38, {{"{1/1}"}}, "?1?"},
        {52, "x^{15}:x^{15}", InputModeVaba, {2, 47}, 38, {{"{2/2}"}}, "?1?"},
        // ... taken as typed by the check, in a type whose rules reduce no
        // fraction (once ending on y={-4/2}).
        {10, "-4y=8", InputModeVaba, {}, 33, {{"y", "-{4/2}"}}, "?y?=?-2?"},
        {3, "7=-4a", InputModeVaba, {23}, 33, {{"-4a", "{14/2}"}}, "?-4a?=?7?"},
        // A mixed number as the sum of its parts, where the check counts
        // the terms (once "Väärtus on õige, kuid arvutatud kaugemale ...", an
        // error counted, where 1{19/42} was taken).
        {32, "-{5/6}+{4b/7}>={26/42}", InputModeStruktuurne, {23, 6}, 30, {{"1+{19/42}", "<=", "{4b/7}"}},
         "?1{19/42}??<=??{4b/7}?"},
        {3, "7=-4a", InputModeStruktuurne, {}, 30, {{"-4a", "=", "{14/2}"}}, "?-4a??=??7?"},
        {17, "{7/5}+{3/5}", InputModeVaba, {}, 6, {{"2,0"}}, "?2?"},
        {17, "{7/5}+{3/5}", InputModeVaba, {}, 6, {{"(+02,00)"}}, "?2?"},
        {17, "{40/29}+{24/29}", InputModeVaba, {}, 6, {{"2{0006/29}"}}, "?2{6/29}?"},
        {17, "{40/29}+{24/29}", InputModeVaba, {}, 6, {{"--2{6/29}"}}, "?2{6/29}?"},
        {17, "{1/4}+{3/4}", InputModeVaba, {}, 6, {{"{04/4}"}}, "?{4/4}?"},
        // Boxes each taken alone: the letter's coefficient 1 or exponent 1,
        // the sum's terms in another order, a leading zero.
        {57, type57, InputModeStruktuurne, {}, 34, {{"1a", "-7-s", "7"}}, "?a?={?-s-7?/?7?}"},
        {57, type57, InputModeStruktuurne, {}, 34, {{"1*a", "-7-s", "7"}}, "?a?={?-s-7?/?7?}"},
        {57, type57, InputModeStruktuurne, {}, 34, {{"a^{1}", "-7-s", "7"}}, "?a?={?-s-7?/?7?}"},
        {57, type57, InputModeStruktuurne, {}, 34, {{"1*a", "-(7+s)", "07"}}, "?a?={?-s-7?/?7?}"},
        // Rule 17's order numbers.
        {46, "64-33+21", InputModeVaba, {}, 17, {{"01", "2"}}, "64{-@?1?}33{+@?2?}21"},
        {46, "64-33+21", InputModeVaba, {}, 17, {{"(1)", "2"}}, "64{-@?1?}33{+@?2?}21"},
        {46, "64-33+21", InputModeVaba, {}, 17, {{"{1/1}", "2"}}, "64{-@?1?}33{+@?2?}21"},
        {46, "64-33+21", InputModeVaba, {}, 17, {{"+1", "--2"}}, "64{-@?1?}33{+@?2?}21"},
        // A zero as a fraction: not rule 45's source typed back.
        {17, "{0/7}+{4/7}", InputModeVaba, {}, 45, {{"{0/1}"}}, "?0?+{4/7}"},
        {17, "{0/7}+{4/7}", InputModeVaba, {}, 45, {{"{0/5}"}}, "?0?+{4/7}"},
        // A fraction's part's box and an exponent's box.
        {25, "1+{11/12}", InputModeStruktuurne, {}, 6, {{"", "1", "--11", "12"}}, "?1?{?11?/?12?}"},
        {25, "1+{11/12}", InputModeStruktuurne, {}, 6, {{"", "01", "--11", "(12)"}}, "?1?{?11?/?12?}"},
        {51, "a^{2}*a^{3}", InputModeStruktuurne, {}, 38, {{"", "a", "--5"}}, "?a?^{?5?}"},
        {51, "a^{2}*a^{3}", InputModeStruktuurne, {}, 38, {{"", "a", "(05)"}}, "?a?^{?5?}"},
        {53, "(2a)^{3}", InputModeStruktuurne, {}, 39, {{"08", "a", "--3"}}, "?8??a?^{?3?}"},
        {53, "(ab)^{2}", InputModeStruktuurne, {}, 39, {{"a", "(2)", "b", "+02"}}, "?a?^{?2?}?b?^{?2?}"},
        // A power to the first of the rule's power, typed whole or in the
        // boxes of the base and the exponent (the exponent 1 or left out),
        // after the other operation sign its reciprocal so: the rule's
        // power, written as the rule writes it (no "*" before it).
        {51, "w^{3}*w^{5}", InputModeVaba, {}, 38, {{"(w^{8})^{1}"}}, "?w^{8}?"},
        {51, "w^{3}*w^{5}", InputModeStruktuurne, {}, 38, {{"", "(w^{8})", "1"}}, "?w?^{?8?}"},
        {51, "w^{3}*w^{5}", InputModeStruktuurne, {}, 38, {{"", "w^{8}", ""}}, "?w?^{?8?}"},
        {51, "w^{3}*w^{5}", InputModeStruktuurne, {}, 38, {{"", "(w^{4})", "2"}}, "?w?^{?8?}"},
        {52, "2*a^{2}:a^{5}", InputModeStruktuurne, {}, 38, {{":", "(a^{3})", "1"}}, "2?a?^{?-3?}"},
        {52, "2*a^{2}:a^{5}", InputModeStruktuurne, {}, 38, {{":", "(a^{3})", ""}}, "2?a?^{?-3?}"},
        {52, "2*a^{2}:a^{5}", InputModeStruktuurne, {}, 38, {{":", "a^{3}", ""}}, "2?a?^{?-3?}"},
        {52, "2*a^{2}:a^{5}", InputModeStruktuurne, {}, 38, {{":", "a", "3"}}, "2?a?^{?-3?}"},
        // A space typed before a substituted value.
        {36, "-c^{2}-x-x^{3}+3;c=?2? x=?2?", InputModeVaba, {}, 36, {{" 2"}}, "-?2?^{2}-x-x^{3}+3"},
        {49, "v^{3}*4a;a=?2? v=?3?", InputModeVaba, {}, 36, {{" 3"}}, "?3?^{3}*4a"},
        {10, "-4y=5", InputModeVaba, {}, 33, {{" y", "{-5/4} "}}, "?y?=?-1,25?"},
        // Several writings in two and three boxes at once: `1x`, `1*x`,
        // `x^{1}`, `{6x/2}` for `3x`, factor order, zeros, sign runs, a
        // sum's terms in another order, a fraction's sign before it.
        {10, "-4y=5", InputModeVaba, {}, 33, {{"1*y", "-1{1/4}"}}, "?y?=?-1,25?"},
        {4, "-13a+7=8-6+12a", InputModeVaba, {}, 23, {{"-{24a/2}", "-(7)"}}, "-13a?-12a?=8-6?-7?"},
        {4, "-13a+7=8-6+12a", InputModeStruktuurne, {}, 23, {{"+", "-12a^{1}", "-", "7,0"}}, "-13a?-??12a?=8-6?-??7?"},
        {11, "6y-5=-5-5y", InputModeVaba, {}, 23, {{"+5*y^{1}", "--5"}}, "6y?+5y?=-5?+5?"},
        {5, "2y^{2}-5y^{2}-9y^{2}+4s", InputModeStruktuurne, {}, 1, {{"+-", "012", "y*1", "+2"}},
         "?-??12??y?^{?2?}+4s"},
        {6, "2(a+1)+3(a-1)", InputModeVaba, {}, 37, {{"a*2+02"}}, "?2a+2?+3(a-1)"},
        {57, "7a=-s-7;?a?", InputModeVaba, {}, 34, {{"1a", "{-7-s/07}"}}, "?a?=?{-s-7/7}?"},
        {57, "7a=-s-7;?a?", InputModeVaba, {}, 34, {{"a", "-{s+7/7}"}}, "?a?=?{-s-7/7}?"},
        // A writing of the learner's own where the rule's result is its
        // source otherwise written (a fraction's signs, brackets before a
        // power's sign, the factors' order, `{2x/2}`, another whole number
        // as a fraction): no source typed back.
        {22, "-{13/45}*x^{3}", InputModeVaba, {}, 2, {{"-", "{-13/-45}x^{3}"}}, "?-??{13/45}x^{3}?"},
        {22, "-{13/45}*x^{3}", InputModeStruktuurne, {}, 2, {{"-", "{-13/-45}", "x", "3"}}, "?-??{13/45}??x?^{?3?}"},
        {22, "x^{2}(-2)", InputModeVaba, {}, 2, {{"-", "x^{2}*2"}}, "?-??2x^{2}?"},
        {22, "x^{3}*y^{-1}", InputModeStruktuurne, {}, 2, {{"", "", "(x)", "3", "y", "-1"}}, "?x?^{?3?}?y?^{?-1?}"},
        {22, "(-1v^{2}t^{4})*0,1v^{3}t", InputModeVaba, {}, 44, {{"-{2v^{2}t^{4}/2}"}}, "(?-v^{2}t^{4}?)*0,1v^{3}t"},
        {58, "{5/4}*{8/5}+{1/10}+{5/9}*{6/3}", InputModeVaba, {7, 5, 7}, 41, {{"{4/2}"}}, "?2?+{1/10}+{5/9}*{2/1}"},
        // A mixed number out of its form or as a sum in brackets where the
        // rule writes that mixed number (rules 1 and 2): not the source
        // typed back, whose sum's signs stand inside the bracket.
        {42, "5v-7b=-7&-5v-4b=6", InputModeVaba, {51, 33, 36, 5, 44, 44, 23}, 1, {{"7{-7/11}"}},
         "b={1/11}&-5v=?6{4/11}?"},
        {34, "-4(-5a+6)-5(-6-a)>=-3;?{2/3}?", InputModeVaba, {36}, 1, {{"-(6+{2/3})"}},
         "-4(-5*{2/3}+6)-5(?-6{2/3}?)>=-3"},
        {34, "-4(-5a+6)-5(-6-a)>=-3;?{2/3}?", InputModeStruktuurne, {36}, 1, {{"-", "(6+{2/3})"}},
         "-4(-5*{2/3}+6)-5(?-??6{2/3}?)>=-3"},
        {49, "{8/4}ac^{3}s^{3}:({7/4}s^{3}c^{3}a^{2});a=?-1? c=?-3? s=?-3?", InputModeStruktuurne, {2, 47, 44}, 2,
         {{"", "(1+{1/7})", "a", "-1", "s", "0"}}, "?1{1/7}??a?^{?-1?}?s?^{?0?}"},
        // Not the source typed back, which the learner was told, an error
        // counted: the rule's value computed in part (the letters' powers,
        // not the product of numbers), a mixed number as a sum where the
        // source writes signs the rule takes away, a zero in brackets or as
        // a fraction after a factor the source's fraction stood after.
        {24, "(-2a^{4}z)*(-2a^{2}z^{4}b^{2})^{2}", InputModeVaba, {8}, 2, {{"-", "2*4a^{8}b^{4}z^{9}"}},
         "?-??8a^{8}b^{4}z^{9}?"},
        {12, "-{3/6}(1-w)={5/6};?-{1/9}?", InputModeVaba, {36}, 1, {{"1+{1/9}"}}, "-{3/6}(?1{1/9}?)={5/6}"},
        {34, "-9(5-10w)<1;?{1/2}?", InputModeVaba, {36, 5, 44, 44, 6}, 45, {{"(0)"}}, "-9(?0?)<1"},
        {34, "-9(5-10w)<1;?{1/2}?", InputModeVaba, {36, 5, 44, 44, 6}, 45, {{"((0))"}}, "-9(?0?)<1"},
        {34, "-9(5-10w)<1;?{1/2}?", InputModeVaba, {36, 5, 44, 44, 6}, 45, {{"{0/1}"}}, "-9(?0?)<1"},
        // Computed further with a leading zero in the numerator: two
        // fractions added are no mixed number written as a sum.
        {58, "{16/8}+{6/10}*{5/8}:{3/6}", InputModeVaba, {7, 7, 7, 5, 7, 5, 5}, 6, {{"2{03/4}"}}, "?2{3/4}?"},
    };
    for (const TWritingCase& c : cases)
        ExpectTakenAndSolvedOn(c);
}

// Rule 9's second stage in a row of fractions (types 20 and 21, every input
// mode): the expanded numerators in a learner's writing are read by their
// value beside the row, whose elements the spaces between them separate
// (each was refused with "Viga lugeja sisestamisel" or "Lugeja peab olema
// märgita täisarv", an error counted).
TEST(RightValueWritings, ARowsExpandedNumeratorsAreReadByTheirValue)
{
    // Type 20 expands the marked fractions to a common denominator (the
    // numerators typed), type 21 the marked one (its numerator and
    // denominator typed).
    const TStrings writings20[] = {{"09", "8"}, {"9", "08"}, {"(9)", "8"}, {"+9", "8"}, {"9,0", "--8"}, {" 9", "(08)"}};
    const TStrings writings21[] = {{"09", "24"}, {"9", "024"}, {"(9)", "+24"}, {"+-(-9)", "24,0"}};
    for (const int32_t mode : {InputModeVaba, InputModeOsaline, InputModeStruktuurne}) {
        for (const TStrings& typed : writings20)
            ExpectTakenAndSolvedOn({20, "{3/8} {1/3}", mode, {}, 9, {{}, typed}, "{?9?/24} {?8?/24}"});
        for (const TStrings& typed : writings21)
            ExpectTakenAndSolvedOn({21, "{3/8} {1/3}", mode, {}, 9, {{}, typed}, "{?9?/?24?} {1/3}"});
    }
}

// A bracketed base: a power computed at once where the rule leaves the
// base's power to compute (rule 39 writes `(-2)^{3}b^{15}`) has its numbers
// in a learner's writing written plain, as where the rule computes the power
// itself, and the rule's brackets around it are no notation typed back
// (each was refused with "Sisestatud avaldis on vigane", an error counted);
// signs before a bracketed letter are read as notation, not as the source's
// power to the first typed back (rule 46, "Viga sisestamisel" or
// "Lisateisendused pole lubatud").
TEST(RightValueWritings, ABracketedBaseInAnotherWritingIsReadByItsValue)
{
    const TWritingCase cases[] = {
        {55, "((-2)b^{5})^{3}", InputModeVaba, {}, 39, {{"-08b^{15}"}}, "?-8b^{15}?"},
        {55, "((8)b^{5})^{3}", InputModeVaba, {}, 39, {{"0512b^{15}"}}, "?512b^{15}?"},
        {55, "(((8))b^{5})^{3}", InputModeVaba, {}, 39, {{"0512b^{15}"}}, "?512b^{15}?"},
        {55, "((-2)b^{5})^{3}", InputModeVaba, {}, 39, {{"+-8,0b^{015}"}}, "?-8b^{15}?"},
        {55, "(-2b^{5})^{3}", InputModeVaba, {}, 39, {{"-08b^{15}"}}, "?-8b^{15}?"},
        {55, "y^{12}(t^{1})^{2}", InputModeVaba, {}, 46, {{"--t"}}, "y^{12}(?t?)^{2}"},
        {55, "y^{12}(t^{1})^{2}", InputModeVaba, {}, 46, {{"+t"}}, "y^{12}(?t?)^{2}"},
    };
    for (const TWritingCase& c : cases)
        ExpectTakenAndSolvedOn(c);
}

// A box is judged with the boxes it forms one value with: a power's base box
// as the base whole with its exponent's box (and the operation's sign box
// before them, filled as the rule's or not), a term's sign box with its
// term's box past the factors the rule writes between them. Each right
// value is taken as the rule writes it, counted no error: the base written
// otherwise (`x^{1}`, `{x/1}`, `{2x/2}`) or as a power (`x^{2}` with 3) was
// "Astmealus peab olema sulgudes" or "Viga astmealuse leidmisel", rule 39's
// power to the first "Viga astendamisel", the sign moved onto the term's
// number "Viga üksliikme kordaja arvutamisel", each an error counted.
TEST(RightValueWritings, ABoxIsReadWithTheBoxesItFormsOneValueWith)
{
    const std::string type49 = "-{8/3}c^{2}v^{2}*{7/4}cv^{3};c=?2? v=?-1?";
    const std::string type49Taken = "-{8*7/3*4}?c?^{?3?}v^{2}v^{3}";
    const TWritingCase cases[] = {
        {51, "x^{4}*x^{2}", InputModeStruktuurne, {}, 38, {{"", "x^{1}", "6"}}, "?x?^{?6?}"},
        {51, "x^{4}*x^{2}", InputModeStruktuurne, {}, 38, {{"", "{x/1}", "6"}}, "?x?^{?6?}"},
        {51, "x^{4}*x^{2}", InputModeStruktuurne, {}, 38, {{"", "{2x/2}", "6"}}, "?x?^{?6?}"},
        {51, "x^{4}*x^{2}", InputModeStruktuurne, {}, 38, {{"", "x^{2}", "3"}}, "?x?^{?6?}"},
        {51, "x^{4}*x^{2}", InputModeStruktuurne, {}, 38, {{"", "x^{3}", "2"}}, "?x?^{?6?}"},
        {52, "2*a^{2}:a^{5}", InputModeStruktuurne, {}, 38, {{":", "a^{1}", "3"}}, "2?a?^{?-3?}"},
        {52, "2*a^{2}:a^{5}", InputModeStruktuurne, {}, 38, {{":", "{a/1}", "3"}}, "2?a?^{?-3?}"},
        {52, "2*a^{2}:a^{5}", InputModeStruktuurne, {}, 38, {{"", "a^{-1}", "3"}}, "2?a?^{?-3?}"},
        {49, type49, InputModeStruktuurne, {5}, 38, {{"", "c^{1}", "3"}}, type49Taken},
        // The rule's own sign box filled ("*" between 2 and the power): the
        // other operation's sign joins the power as its reciprocal.
        {52, "2*3^{2}:3^{8}", InputModeStruktuurne, {}, 38, {{":", "(3^{6})", "1"}}, "2?*??3?^{?-6?}"},
        {52, "2*3^{2}:3^{8}", InputModeStruktuurne, {}, 38, {{":", "3", "6"}}, "2?*??3?^{?-6?}"},
        {54, "((a^{2}):(b))^{3}", InputModeStruktuurne, {39, 39}, 39, {{"b^{3}", "1"}}, "(a^{6}):(?b?^{?3?})"},
        {36, "-5v^{2}+2v-2;v=?3?", InputModeVaba, {36}, 8, {{"+", "(-9)"}}, "?-?5*?9?+2*3-2"},
        {36, "-5v^{2}+2v-2;v=?3?", InputModeVaba, {36}, 8, {{"+", "-9"}}, "?-?5*?9?+2*3-2"},
    };
    const test::TRightParamWindowScope windows;
    for (const TWritingCase& c : cases)
        ExpectTakenAndSolvedOn(c);
    // Another value stays the rule's error.
    const TWritingCase wrong[] = {
        {49, type49, InputModeStruktuurne, {5}, 38, {{"", "c^{2}", "3"}}, ""},
        {36, "-5v^{2}+2v-2;v=?3?", InputModeVaba, {36}, 8, {{"+", "9"}}, ""},
    };
    for (const TWritingCase& c : wrong)
        ExpectRefused(c, std::nullopt);
}

// A text that shows the rule's writing of a box's value shows it as it is
// typed, a power with its "^{}" (once `b12`, `35`), and that writing typed
// into the box it is shown for (the base box, the exponent's left empty)
// is taken with no further error.
TEST(RightValueWritings, ATextShowsTheRulesWritingAsItIsTyped)
{
    const struct {
        TWritingCase Typed;
        TAddedMsg Told;
        std::string Writing;
        TStrings Next;  // the boxes typed next, the writing as shown
    } cases[] = {
        {{55, "(b^{2})^{6}", InputModeStruktuurne, {}, 39, {{"(b^{2})", "6"}}, "?b?^{?12?}"},
         TAddedMsg::SourceTypedBack, "b^{12}", {"b^{12}", ""}},
        {{55, "(1z^{2})^{7}", InputModeStruktuurne, {44}, 39, {{"z^{2}", "7"}}, "?z?^{?14?}"},
         TAddedMsg::SourceTypedBack, "z^{14}", {"z^{14}", ""}},
        // In "Vaba" the rule's check takes the source typed back by its value:
        // the verdict is the same.
        {{55, "(1z^{2})^{7}", InputModeVaba, {44}, 39, {{"(z^{2})^{7}"}}, "?z^{14}?"}, TAddedMsg::SourceTypedBack,
         "z^{14}", {"z^{14}"}},
        {{55, "(b^{2})^{6}", InputModeVaba, {}, 39, {{"(b^{2})^{6}"}}, "?b^{12}?"}, TAddedMsg::SourceTypedBack,
         "b^{12}", {"b^{12}"}},
        {{51, "3^{2}*3^{3}", InputModeStruktuurne, {}, 38, {{"", "243", ""}}, "?3?^{?5?}"},
         TAddedMsg::ComputedFurther, "3^{5}", {"", "3^{5}", ""}},
        {{52, "2*3^{2}:3^{8}", InputModeStruktuurne, {}, 38, {{"*", "{1/729}", ""}}, "2?*??3?^{?-6?}"},
         TAddedMsg::ComputedFurther, "3^{-6}", {"*", "3^{-6}", ""}},
    };
    const test::TRightParamWindowScope windows;
    for (const auto& [c, told, writing, next] : cases) {
        const std::string where = Where(c);
        std::string answer;
        const std::unique_ptr<TSessionRig> rig = RigFor(c, answer);
        ASSERT_TRUE(rig) << where;
        EXPECT_FALSE(TypeStep(*rig, c)) << where << ": " << rig->Steps();
        EXPECT_EQ(rig->Messages.Shown, std::vector<std::string>{"error(3): " + AddedMsg(told, writing)}) << where;
        // The source typed back where the rule computes is a right value:
        // no error; a value computed further, the rule's refusal.
        const std::size_t errors = rig->Records.Errors().size();
        EXPECT_EQ(errors, told == TAddedMsg::SourceTypedBack ? 0u : 1u) << where;
        rig->Messages.Shown.clear();
        EXPECT_TRUE(rig->Type(next)) << where << ": " << testing::PrintToString(rig->Messages.Shown);
        test::EditorDropsEmptyBoxes(rig->S(), rig->S().TopStep());
        EXPECT_EQ(rig->S().CurrentStep().ExpressionText, c.Taken) << where;
        EXPECT_EQ(rig->Records.Errors().size(), errors) << where;
    }
}

// A mixed number out of its form where the rule writes a computation the
// learner made at once (rule 37's sum, rule 33's side) has no plain
// writing: the learner is told the form, counted no error, as where the
// rule's check takes the result. Each was refused with the rule's error.
TEST(RightValueWritings, AComputedMixedNumberOutOfItsFormIsToldItsForm)
{
    const TWritingCase cases[] = {
        {12, "-{5/7}(9-9z)=3{9/12};?-{2/3}?", InputModeVaba, {36, 5, 44, 5}, 37, {{"-11{-2/7}"}}, ""},
        {34, "2(-7x+5)>-10(-x+8)-7;?1{1/6}?", InputModeVaba, {36, 5, 44, 5}, 37, {{"-7{-2/3}"}}, ""},
        {29, "{13/14}+{3/7}>={t/2}", InputModeVaba, {}, 33, {{"-2{-9/14}", "<=", "-0,5t"}}, ""},
    };
    const test::TRightParamWindowScope windows;
    for (const TWritingCase& c : cases)
        ExpectRefused(c, TAddedMsg::MixedNumberForm);
}

// A value that reads whole in its place only in brackets, typed without
// them: a mixed number as a power's base (a mixed number's fraction is no
// base: once "Sisestatud avaldis on vigane"), a sum as a factor (`-5*4+5`
// for `-5*9`: once "Tulemus peaks olema üksliige"), each an error counted.
// Where the brackets make the result the rule's value, the learner is told
// them, counted no error, and the result written so is taken; another
// value keeps the rule's own text.
TEST(RightValueWritings, AValueOutOfItsBracketsIsToldThem)
{
    const std::string type49 = "-1,3t^{2}y^{3}c^{2}*(-1,3c^{3}ty^{2});c=?2? t=?3? y=?2?";
    const std::string type36 = "-5v^{2}+2v-2;v=?3?";
    const struct {
        TWritingCase Typed;
        TAddedMsg Told;
        std::string Bracketed;  // told, and typed next in the box; empty: the rule's text, an error counted
    } cases[] = {
        {{49, type49, InputModeVaba, {16}, 38, {{"1{3/10}^{2}"}}, "?1,3^{2}?t^{2}y^{3}c^{2}c^{3}ty^{2}"},
         TAddedMsg::MixedNumberPower, "(1{3/10})^{2}"},
        {{24, "(1{1/2}a)^{2}", InputModeVaba, {}, 39, {{"1{1/2}^{2}a^{2}"}}, "?2,25a^{2}?"}, TAddedMsg::MixedNumberPower,
         "(1{1/2})^{2}a^{2}"},
        {{49, type49, InputModeVaba, {16}, 38, {{"1{3/10}^{3}"}}, ""}, TAddedMsg::MixedNumberPower, ""},
        {{36, "-4w^{3}+1-5w;w=?3?", InputModeVaba, {36}, 8, {{"-", "14+13"}}, "?-?4*?27?+1-5*3"}, TAddedMsg::ValueBracket,
         "(14+13)"},
        {{36, type36, InputModeVaba, {36}, 8, {{"-", "4+5"}}, "?-?5*?9?+2*3-2"}, TAddedMsg::ValueBracket, "(4+5)"},
        {{36, type36, InputModeStruktuurne, {36}, 8, {{"-", "4+5"}}, "?-?5*?9?+2*3-2"}, TAddedMsg::ValueBracket,
         "(4+5)"},
        {{36, type36, InputModeVaba, {36}, 8, {{"-", "4+4"}}, ""}, TAddedMsg::ValueBracket, ""},
    };
    const test::TRightParamWindowScope windows;
    for (const auto& [c, told, bracketed] : cases) {
        if (bracketed.empty()) {
            ExpectRefused(c, std::nullopt);
            continue;
        }
        const std::string where = Where(c);
        std::string answer;
        const std::unique_ptr<TSessionRig> rig = RigFor(c, answer);
        ASSERT_TRUE(rig) << where;
        EXPECT_FALSE(TypeStep(*rig, c)) << where << ": " << rig->Steps();
        EXPECT_EQ(rig->Messages.Shown, std::vector<std::string>{"error(3): " + AddedMsg(told, bracketed)}) << where;
        EXPECT_TRUE(rig->Records.Errors().empty()) << where << ": " << testing::PrintToString(rig->Records.Kinds);
        rig->Messages.Shown.clear();
        // The writing shown goes into the box told, the others as typed.
        TStrings next = c.Stages.back();
        next.back() = bracketed;
        EXPECT_TRUE(rig->Type(next)) << where << ": " << testing::PrintToString(rig->Messages.Shown);
        EXPECT_EQ(rig->S().CurrentStep().ExpressionText, c.Taken) << where;
        EXPECT_TRUE(rig->Records.Errors().empty()) << where << ": " << testing::PrintToString(rig->Records.Kinds);
    }
}

// A wrong value stays the rule's error in every writing, and so does the
// rule's source typed back where its point is a writing, and a value
// computed further whose plain writing the rule's check refuses.
TEST(RightValueWritings, AWrongValueStaysTheRulesError)
{
    const TWritingCase cases[] = {
        {17, "{7/5}+{3/5}", InputModeVaba, {}, 6, {{"03"}}, ""},
        {17, "{7/5}+{3/5}", InputModeVaba, {}, 6, {{"--{11/5}"}}, ""},
        {57, "7a=-s-7;?a?", InputModeStruktuurne, {}, 34, {{"1a", "-7+s", "7"}}, ""},
        {46, "64-33+21", InputModeVaba, {}, 17, {{"02", "1"}}, ""},
        {17, "{0/7}+{4/7}", InputModeVaba, {}, 45, {{"{0/7}"}}, ""},
        {51, "a^{2}*a^{3}", InputModeStruktuurne, {}, 38, {{"", "a", "06"}}, ""},
        {58, "{5/4}*{8/5}+{1/10}+{5/9}*{6/3}", InputModeVaba, {7, 5, 7}, 41, {{"{2/1}"}}, ""},
        {22, "x^{2}*(-2)", InputModeVaba, {}, 2, {{"", "x^{2}*(-2)"}}, ""},
        {22, "(-1v^{2}t^{4})*0,1v^{3}t", InputModeVaba, {}, 44, {{"-1*v^{2}t^{4}"}}, ""},
        // A side computed further in a learner's writing: rule 30's check
        // refuses it read as its plain number too (`4>2x` for `5-1>2x`).
        {29, "2x<5-1", InputModeStruktuurne, {}, 30, {{"04", ">", "2x"}}, ""},
        {29, "2x<5-1", InputModeStruktuurne, {}, 30, {{"(4)", ">", "2x"}}, ""},
    };
    const test::TRightParamWindowScope windows;
    for (const TWritingCase& c : cases)
        ExpectRefused(c, std::nullopt);
}

// A two-stage rule's first stage writes its working: the numbers the
// learner chose (rule 7's quotients over and under the struck numbers, rule
// 9's expanding factor). A whole number there in another writing takes its
// digits, counted no error (once refused with "Viga sisestamisel", or taken
// as `(8)` and then a dead end at `{(8)/16}`); so does a computation of it
// (once kept in the fraction, `{3/2*2*2}+{1/4}` then called solved in type
// 26, `{2*2*2/1}` in type 19, and solving stopped at `{7/2*2*2} {13/32}` in
// types 20 and 21); a wrong value stays the rule's error.
TEST(RightValueWritings, AWorkingsWholeNumberTakesItsDigits)
{
    const TWritingCase cases[] = {
        {2, "{16/32}", InputModeVaba, {}, 7, {{"08", "016"}}, "{{16#?8?}/{32_?16?}}"},
        {2, "{16/32}", InputModeVaba, {}, 7, {{"(8)", "16"}}, "{{16#?8?}/{32_?16?}}"},
        {2, "{16/32}", InputModeVaba, {}, 7, {{"-(-8)", "+-+-16"}}, "{{16#?8?}/{32_?16?}}"},
        {2, "{16/32}", InputModeVaba, {}, 7, {{"{16/2}", "16,0"}}, "{{16#?8?}/{32_?16?}}"},
        {1, "{1/2};?4?", InputModeVaba, {}, 9, {{"02"}, {}}, "{{1/2}@?2?}"},
        {1, "{1/2};?4?", InputModeVaba, {}, 9, {{"(+2)"}, {}}, "{{1/2}@?2?}"},
        {1, "{1/2};?4?", InputModeVaba, {}, 9, {{"{4/2}"}, {}}, "{{1/2}@?2?}"},
        {1, "{1/2};?4?", InputModeVaba, {}, 9, {{"-2"}, {}}, ""},
        {2, "{16/32}", InputModeVaba, {}, 7, {{"2^{3}", "4+4+4+4"}}, "{{16#?8?}/{32_?16?}}"},
        {2, "{16/32}", InputModeVaba, {}, 7, {{"8*1", "(2*8)"}}, "{{16#?8?}/{32_?16?}}"},
        {2, "{16/32}", InputModeStruktuurne, {}, 7, {{"2*2*2", "16:1"}}, "{{16#?8?}/{32_?16?}}"},
        {2, "{16/32}", InputModeVaba, {}, 7, {{"2*2", "16"}}, ""},
        {17, "{8/14}+{4/14}+{2/14}", InputModeVaba, {}, 7, {{"2*2", "7"}}, "{{8#?4?}/{14_?7?}}+{4/14}+{2/14}"},
        {26, "{9/24}+{2/8}", InputModeVaba, {}, 7, {{"3", "2*2*2"}}, "{{9#?3?}/{24_?8?}}+{2/8}"},
        {19, "{128/16}", InputModeVaba, {}, 7, {{"2*2*2", "1"}}, "{{128#?8?}/{16_?1?}}"},
        {20, "{14/16} {13/32}", InputModeVaba, {}, 7, {{"7", "2*2*2"}}, "{{14#?7?}/{16_?8?}} {13/32}"},
        {21, "{14/16} {13/32}", InputModeVaba, {}, 7, {{"7", "2*2*2"}}, "{{14#?7?}/{16_?8?}} {13/32}"},
        {1, "{1/2};?4?", InputModeVaba, {}, 9, {{"1*2"}, {}}, "{{1/2}@?2?}"},
    };
    const test::TRightParamWindowScope windows;
    for (const TWritingCase& c : cases) {
        const std::string where = Where(c);
        std::string answer;
        const std::unique_ptr<TSessionRig> rigged = RigFor(c, answer);
        ASSERT_TRUE(rigged) << where << ": the task check refuses the task";
        TSessionRig& rig = *rigged;
        const bool taken = TypeStep(rig, c);
        EXPECT_EQ(taken, !c.Taken.empty()) << where << ": " << rig.Steps();
        EXPECT_EQ(!rig.Records.Errors().empty(), c.Taken.empty()) << where << ": " << testing::PrintToString(rig.Records.Kinds);
        if (!taken)
            continue;
        EXPECT_EQ(rig.S().Step(1).ExpressionText, c.Taken) << where;
        EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
        rig.S().SolveToEnd(c.Mode);
        EXPECT_TRUE(rig.S().Solved()) << where << ": " << rig.Steps();
    }
}

// Type 29 exchanges the sides and keeps the task's terms: a side computed
// at once in rule 33's box, where no rule of the type leads on from it, is
// refused with what to write, the rule's writing shown, counted no error;
// the rule's own side is then taken.
TEST(RightValueWritings, AValueComputedWhereNothingLeadsOnIsRefusedWithWhatToWrite)
{
    const std::string task = "{13/14}+{3/7}>={t/2}";
    const test::TRightParamWindowScope windows;
    for (const std::string typed : {"-1{5/14}", "-(1{5/14})"}) {
        const TWritingCase c = {29, task, InputModeVaba, {}, 33, {{typed, "<=", "-0,5t"}}, ""};
        std::string answer;
        const std::unique_ptr<TSessionRig> rigged = RigFor(c, answer);
        ASSERT_TRUE(rigged) << "the task check refuses the task";
        TSessionRig& rig = *rigged;
        EXPECT_FALSE(TypeStep(rig, c)) << typed << ": " << rig.Steps();
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): "
                                                               + AddedMsg(TAddedMsg::WritingLeadsNowhereShown,
                                                                          "-{13/14}-{3/7}")})
            << typed;
        EXPECT_TRUE(rig.Records.Errors().empty()) << typed;
        rig.Messages.Shown.clear();
        EXPECT_TRUE(rig.Type({"-{13/14}-{3/7}", "<=", "-0,5t"})) << rig.Steps();
        rig.S().SolveToEnd(InputModeVaba);
        EXPECT_TRUE(rig.S().Solved()) << rig.Steps();
    }
}

// Type 59 takes the common factor out and leaves the sum in the bracket:
// the sum computed at once is taken, since the type's rules lead on from it
// to a product its own check takes (28v^{2}), counted no error.
TEST(RightValueWritings, AValueComputedWhereTheTypesRulesLeadOnIsTaken)
{
    const std::string task = "5v^{2}+23v^{2}";
    for (const std::string typed : {"28", "(28)", "028", "+(28,0)"}) {
        const TWritingCase c = {59, task, InputModeStruktuurne, {}, 53, {{typed}}, ""};
        std::string answer;
        const std::unique_ptr<TSessionRig> rigged = RigFor(c, answer);
        ASSERT_TRUE(rigged) << "the task check refuses the task";
        TSessionRig& rig = *rigged;
        const test::TRightParamWindowScope windows;
        EXPECT_TRUE(TypeStep(rig, c)) << typed << ": " << rig.Steps();
        EXPECT_TRUE(rig.Messages.Shown.empty()) << typed << ": " << rig.Messages.Shown.front();
        EXPECT_TRUE(rig.Records.Errors().empty()) << typed;
        rig.S().SolveToEnd(InputModeStruktuurne);
        EXPECT_TRUE(rig.S().Solved()) << rig.Steps();
        EXPECT_EQ(RemoveBoxMarks(rig.S().CurrentStep().ExpressionText), "28v^{2}") << rig.Steps();
    }
}

// Rule 41 drops a denominator of one: its source's form typed back is no
// writing of its result, and the rule's check refuses it with its error;
// the result in brackets is read as the rule's.
TEST(RightValueWritings, TheSourcesFormTypedBackStaysAnError)
{
    const std::string task = "{6/2}-{4/6}*{5/7}-{10/6}";
    for (const std::string typed : {"{3/1}", "(3)"}) {
        const TWritingCase c = {58, task, InputModeVaba, {7, 7}, 41, {{typed}}, ""};
        std::string answer;
        const std::unique_ptr<TSessionRig> rigged = RigFor(c, answer);
        ASSERT_TRUE(rigged) << "the task check refuses the task";
        TSessionRig& rig = *rigged;
        const test::TRightParamWindowScope windows;
        const bool taken = TypeStep(rig, c);
        EXPECT_EQ(taken, typed == "(3)") << typed << ": " << rig.Steps();
        EXPECT_EQ(!rig.Records.Errors().empty(), typed != "(3)") << typed;
        if (taken) {
            EXPECT_EQ(rig.S().CurrentStep().ExpressionText, "?3?-{2/3}*{5/7}-{10/6}");
        }
    }
}

}  // namespace
}  // namespace kolvik
