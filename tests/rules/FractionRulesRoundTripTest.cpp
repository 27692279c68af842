// The number and fraction rules accept their own templates: where a rule
// finds its place, the right contents of every box it builds (what input
// help fills in) pass its typed-result check, in every input mode and both
// stages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "rules/RuleFactory.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

// Reads what each box holds, in the order GetConstrained lists the boxes. The typed-result checks
// receive these texts as a plain list, so a text is matched to its box by position alone.
TStrings BoxTexts(const TAvaldis& expression)
{
    TStrings texts;
    for (const TAvaldis* box : expression.GetConstrained())
        texts.push_back(box->GetText());
    return texts;
}

// Marks every place the rule finds, lets the rule build its template, reads the right contents out
// of the boxes and gives them back to the same rule as if typed. A failed ASSERT leaves only this
// helper, so the caller's loop still goes on to the next case.
void ExpectOwnTemplatesPass(int32_t code, const TProblemContext* problem, const std::string& text)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(code, problem);
    ASSERT_NE(rule, nullptr);
    std::unique_ptr<TAvaldis> marked = ParseAvaldis(text);
    const TSelections places = FindRuleSelections(*rule, *marked);
    // Without this check a rule that finds no place would be run on an unmarked expression, and
    // the case would no longer test the template of a real place.
    ASSERT_FALSE(places.empty()) << "rule " << code << " on " << text;
    for (const TSelection& place : places)
        SelectChild(*marked, place);
    EXPECT_EQ(test::Outcome([&] { rule->CheckMarks(*marked); }), "ok") << "rule " << code << " on " << text;

    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        SCOPED_TRACE("rule " + std::to_string(code) + " on " + text + " mode " + std::to_string(mode));
        // Each mode starts with an empty parameter object. MakeDefaultParam may fill it, and the
        // same object then goes to Apply, StageCount and the checks, so that the contents are
        // judged by the parameters they were built with.
        std::unique_ptr<TRuleObject> object;
        rule->MakeDefaultParam(*marked, mode, object);
        // Apply works on a copy because the checks below still need the marked expression as it
        // was before the step.
        std::unique_ptr<TAvaldis> first = marked->Clone();
        rule->Apply(first, mode, object.get());
        const TStrings firstTexts = BoxTexts(*first);
        EXPECT_EQ(test::Outcome([&] { rule->CheckTypedResult(*marked, firstTexts, object.get(), mode); }), "ok")
            << first->TextWithFilledBoxes();
        if (rule->StageCount(mode, object.get()) != 2)
            continue;
        // The second stage also starts from the marked expression, not from the first template;
        // what the first stage produced reaches it only through firstTexts.
        std::unique_ptr<TAvaldis> second = marked->Clone();
        rule->ApplyStage2(second, firstTexts, object.get(), mode);
        const TStrings secondTexts = BoxTexts(*second);
        EXPECT_EQ(test::Outcome([&] { rule->CheckStage2Result(*marked, secondTexts, object.get(), mode, firstTexts); }),
                  "ok")
            << second->TextWithFilledBoxes();
    }
}

TEST(FractionRules, AcceptTheirOwnTemplates)
{
    // The contexts are locals declared ahead of the table because its rows keep their addresses;
    // they must outlive the loop at the end.
    const TProblemContext any(static_cast<int32_t>(TProblemClass::Koonda));
    TProblemContext expand(static_cast<int32_t>(TProblemClass::Laienda));
    expand.ExpandTarget = 24;
    const TProblemContext row(static_cast<int32_t>(TProblemClass::Yhenimelisteks));
    const TProblemContext compare(static_cast<int32_t>(TProblemClass::Vordle));
    const struct {
        int32_t code;
        const TProblemContext* problem;
        const char* text;
    } cases[] = {
        {6, &any, "{1/2}+{1/3}"},        {6, &any, "5-{1/3}"},          {6, &any, "-5+{1/3}"},
        {6, &any, "x+1{1/2}-{3/4}"},     {6, &any, "{1/5}-{2/5}"},      {6, &any, "-2{1/3}+{1/2}-1"},
        {6, &any, "7+3-3"},              {6, &any, "2,5-4"},            {6, &any, "1{1/2}-1"},
        {6, &any, "x-{1/6}-{3/4}+2"},    {9, &expand, "{3/8}"},         {9, &row, "{1/2} {1/3} {3/4}"},
        {9, &compare, "{3/10} 1{1/5}"},  {9, &any, "{1/2}x-{1/3}x"},    {7, &any, "{6/8}"},
        {7, &any, "{2*3*5/6*10}"},       {7, &any, "x+{12/18}"},        {4, &any, "{7/3}"},
        {4, &any, "1{5/3}"},             {4, &any, "-{6/3}"},           {14, &any, "3{0/5}"},
        {14, &any, "2*1{0/2}"},          {20, &any, "2{1/3}"},          {20, &any, "-1{4/5}"},
        {3, &any, "3{2-5/7}"},           {3, &any, "x-2{1-3-6/5}"},
    };
    for (const auto& c : cases)
        ExpectOwnTemplatesPass(c.code, c.problem, c.text);
}

}  // namespace
}  // namespace kolvik
