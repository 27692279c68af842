/*
 * Checks that a step's twelve-line text form survives saving and loading, and that bad input is
 * refused. FactorStep supplies the sample record that the tests save as it is or with a few fields
 * changed. SaveStepRecord appends lines to a string, and LoadStepRecord takes them off the front
 * of a view into that string, so the string must stay unchanged while the view is in use.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "files/SolutionTestSupport.h"
#include "files/StepRecord.h"
#include "model/FileExceptions.h"
#include "rules/RuleObject.h"
#include "rules/RuleTooSulgudeEtteObject.h"

namespace kolvik {
namespace {

using namespace testing_files;

TStepRecord FactorStep()
{
    TStepRecord step;
    step.RuleCode = 53;
    step.StepState = 2;
    step.StepInputMode = 1;
    step.StartSign = "=";
    step.InfoText = "Toon teguri sulgude ette";
    step.CaptionIndex = 30;
    step.ExpressionText = "3x(?x?+?2?)";
    // The pairs are saved flat, as 0||4||5||7||, so only their order tells which numbers belong
    // together.
    step.StepMarks = {{0, 4}, {5, 7}};
    step.StepBoxCodes = {9, 17};
    step.StepNumber = 2;
    step.ParamText = "3x";
    return step;
}

TEST(StepRecord, ASavedStepReadsBackWithItsParameterObject)
{
    std::string text;
    SaveStepRecord(FactorStep(), text);
    EXPECT_EQ(text, Lines({"53", "2", "1", "", "=", "Toon teguri sulgude ette", "30", "3x(?x?+?2?)", "0||4||5||7||",
                           "9||17||", "2", "3x"}));
    std::string_view rest = text;
    TStepRecord back;
    LoadStepRecord(rest, back);
    EXPECT_TRUE(rest.empty());
    EXPECT_EQ(back, FactorStep());
    const auto object = back.CreateRuleObject();
    ASSERT_NE(dynamic_cast<TRuleTooSulgudeEtteObject*>(object.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TRuleTooSulgudeEtteObject&>(*object).Factor, "3x");

    // A rule with a parameter class but an empty line gets a plain object;
    // rule -1 and mode -1 are accepted.
    TStepRecord first;
    // `back` still holds the factor step, so this load must also clear its old marks, box codes
    // and parameter.
    first.RuleCode = -1;
    first.StepState = 2;
    text.clear();
    SaveStepRecord(first, text);
    rest = text;
    LoadStepRecord(rest, back);
    EXPECT_EQ(back, first);
    TStepRecord common = FactorStep();
    common.RuleCode = 6;
    common.ParamText.clear();
    const auto created = common.CreateRuleObject();
    const TRuleObject& createdObject = *created;
    EXPECT_EQ(typeid(createdObject), typeid(TRuleObject));
}

TEST(StepRecord, AParameterLineItsClassCannotReadIsRefusedWhenRead)
{
    for (const auto& [rule, line] : {std::pair{6, "kaksteist"}, {9, "1,5"}, {24, "a|b"}, {35, "1"}}) {
        SCOPED_TRACE(rule);
        TStepRecord step = FactorStep();
        step.RuleCode = rule;
        step.ParamText = line;
        std::string text;
        // Saving stands outside the try: it writes the bad parameter unchecked, and only loading
        // refuses it.
        SaveStepRecord(step, text);
        std::string_view rest = text;
        TStepRecord back;
        try {
            LoadStepRecord(rest, back);
            ADD_FAILURE() << "read";
        } catch (const EIncorrectLahFail& e) {
            EXPECT_EQ(e.Code, 3);
        }
        // The parameter is the record's last line, yet its refusal must leave the view at the
        // record's start.
        EXPECT_EQ(rest.size(), text.size());  // nothing consumed
    }
}

TEST(StepRecord, ALineBreakInACaptionKeepsTheRecordTwelveLines)
{
    TStepRecord step = FactorStep();
    step.InfoText = "Kaotan liigsed sulud,\r\ntulemusena muutuvad märgid";
    std::string text;
    SaveStepRecord(step, text);
    // A raw break would make thirteen lines and shift each field after the caption; the CR LF
    // becomes one space instead.
    EXPECT_EQ(SplitLines(text).size(), 12u);
    std::string_view rest = text;
    TStepRecord back;
    LoadStepRecord(rest, back);
    EXPECT_EQ(back.InfoText, "Kaotan liigsed sulud, tulemusena muutuvad märgid");
}

}  // namespace
}  // namespace kolvik
