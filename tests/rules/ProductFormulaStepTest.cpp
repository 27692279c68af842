// The product formulas (rules 28, 29, 31, 32 and 35) as the solver and the
// learner meet them: where the search finds a place, the marking passes and
// the right contents of the template pass the check; a refused marking
// names the rule's own message.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "rules/RuleFactory.h"
#include "rules/RuleMessages.h"
#include "rules/RuleObject.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

// Runs each case through a whole step in the order search, marking, parameter, application, typed
// result, each stage using what the earlier ones left behind.
TEST(ProductFormulaStep, FoundPlacesPassTheMarkingAndTheirRightContentsPass)
{
    const struct {
        int32_t rule;
        const char* text;
    } cases[] = {
        {28, "5a+(x-1)^{2}-(y+2)^{2}"}, {28, "2(2a+3b)^{2}y"},        {29, "y-(a-1)^{3}"},
        {31, "5(a-b)+(x+1)(x-1)"},      {31, "(x+1)y(x-1)"},          {31, "2(3+x)(x-3)"},
        {32, "(a-b)(a^{2}+ab+b^{2})"},  {32, "2(2x+1)(4x^{2}-2x+1)"}, {35, "x^{2}+(a+b)^{3}"},
        {35, "3*2^{4}"},                {35, "5x^{3}y"},              {35, "a:(x^{3})"},
    };
    for (const auto& c : cases) {
        // Rule and tree are built anew for each mode, because SelectChild leaves its marks in the
        // tree.
        for (int32_t mode = InputModeVaba; mode <= InputModeOsaline; ++mode) {
            std::unique_ptr<TRule> rule = CreateRuleByCode(c.rule, nullptr);
            std::unique_ptr<TAvaldis> marked = ParseAvaldis(c.text);
            const TSelections places = FindRuleSelections(*rule, *marked);
            // Asserted, because with no place found nothing would be marked and the later stages
            // would have no input to work on.
            ASSERT_FALSE(places.empty()) << c.text;
            for (const TSelection& place : places)
                SelectChild(*marked, place);
            EXPECT_EQ(test::Outcome([&] { rule->CheckMarks(*marked); }), "ok") << c.text;

            std::unique_ptr<TRuleObject> object;
            EXPECT_TRUE(rule->CheckParamInput(*marked, mode, object));
            // Only a TRuleExtObject in mode 1 is altered, A taking the value of B. The cast gives
            // nullptr for an empty pointer as well as for another class, so rules without such an
            // object pass through.
            if (auto* counts = dynamic_cast<TRuleExtObject*>(object.get()); counts != nullptr && mode == 1)
                counts->A = counts->B;
            // Apply works on a clone, because the marked original is still needed as the starting
            // point of CheckTypedResult.
            std::unique_ptr<TAvaldis> applied = marked->Clone();
            rule->Apply(applied, mode, object.get());
            if (mode == InputModeVaba && c.rule != 35)
                continue;  // a typed sum is proved equal only by opening a subtracted bracket
            // The typed contents are read back from the applied template itself, and the check
            // gets the same object as Apply, so both work from the same parameters.
            const TStrings typed = BoxContents(applied->TextWithFilledBoxes());
            EXPECT_EQ(test::Outcome([&] { rule->CheckTypedResult(*marked, typed, object.get(), mode); }), "ok")
                << c.text << " mode " << mode;
        }
    }
}

TEST(ProductFormulaStep, RefusedMarkingsNameTheRulesMessage)
{
    // Backticks enclose the marked parts: in the first row the minus and z are marked while the
    // power between them is not. The row for rule 31 marks two equal factors, where the accepted
    // cases above pair a sum with a difference.
    const struct {
        int32_t rule;
        const char* marked;
        const char* message;
    } cases[] = {
        {28, "`-`(x+3)^{2}`z`", "Märk ei saa olla valitud ilma temale järgneva liikmeta"},
        {29, "`(x+3)^{2}`", "Valitud osavalemi(te)le ei saa reeglit rakendada"},
        {31, "`(x+3)(x+3)`", "Valitud osadele ei saa reeglit rakendada"},
        {32, "`(a+b)(a+b)`", "Valitud osad ei sisalda kaksliikme poolruudu"},
        {35, "a`:x^{3}`", "Valitud reeglit ei saa rakendada jagajale"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TRule> rule = CreateRuleByCode(c.rule, nullptr);
        // Stays -1 if CheckMarks lets the marking pass; the lookup is then made with a code that
        // is no table index.
        int32_t code = -1;
        try {
            rule->CheckMarks(*test::Marked(c.marked));
        } catch (const ERuleException& e) {
            code = e.Code;
        }
        EXPECT_EQ(RuleErrorMessage(c.rule, code), c.message) << c.marked;
    }
}

}  // namespace
}  // namespace kolvik
