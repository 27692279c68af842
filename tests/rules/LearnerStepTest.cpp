// One step of a learner, headless, as the task frame drives it: the learner
// marks parts, the apply dialogue builds the template, the learner fills its
// boxes, a fresh rule checks them and completes the result, and the step's
// text becomes the next expression.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "rules/ApplyDialogue.h"
#include "rules/RuleFactory.h"
#include "rules/RuleMessages.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

// The task frame's side of the apply dialogue: it shows the message of a
// refused marking and declines a warning.
class TStepHost : public TApplyDialogueHost {
public:
    explicit TStepHost(int32_t ruleCode) : ruleCode_(ruleCode) {}

    // Keeps the message so that LearnerStep can report it as the outcome. The exception carries
    // only a code, and the text is looked up together with the rule's code.
    bool MarkError(const ERuleException& e, const TAvaldis&) override
    {
        Messages.push_back(RuleErrorMessage(ruleCode_, e.Code));
        return false;
    }
    // ADD_FAILURE records a failure without stopping, so a rule that unexpectedly asks for
    // parameters fails the test while the step still runs to its end.
    void ParamInputError(const ERuleException&, const std::string&, const TConstraintCodes&) override
    {
        ADD_FAILURE() << "these rules have no parameter window";
    }
    void ParamKeysDropped(const std::string&) override { ADD_FAILURE() << "these rules have no parameter window"; }

    std::vector<std::string> Messages;

private:
    int32_t ruleCode_;
};

// When the marking is refused, Template and Codes stay empty and only Outcome is set.
struct TStepResult {
    std::string Template;    // what the learner sees
    TConstraintCodes Codes;  // one per box
    std::string Outcome;     // the next expression, or the message that stopped the step
};

// Takes one step from the marked text to the next expression. The first rule object builds the
// template through the dialogue, the typed texts are put into its boxes, and a second rule object
// checks and completes them. Any refusal returns early with its message in Outcome.
TStepResult LearnerStep(int32_t ruleCode, const char* marked, int32_t mode, const TStrings& typed)
{
    TStepResult step;
    const std::unique_ptr<TAvaldis> previous = test::Marked(marked);

    TStepHost host(ruleCode);
    // The dialogue may fill this object, and the check and the completion then read it. Along with
    // the marked expression, the box texts and the mode, it is all that passes from the first rule
    // object to the second.
    std::unique_ptr<TRuleObject> object;
    std::unique_ptr<TRule> rule = CreateRuleByCode(ruleCode, nullptr);
    TApplyDialogueResult applied = RunApplyDialogue(*rule, *previous, mode, true, object, "", host);
    if (applied.Outcome != TApplyOutcome::Applied) {
        // The "?" stands in for a refusal that came without a message, because calling back() on
        // an empty vector is undefined.
        step.Outcome = "refused: " + (host.Messages.empty() ? std::string("?") : host.Messages.back());
        return step;
    }
    step.Template = applied.Expression->TextWithEmptyBoxes();
    step.Codes = applied.Expression->GetConstraintCodes();

    // The learner fills the boxes; a template without boxes is checked at once.
    std::string text = step.Codes.empty() ? step.Template : test::FillBoxes(step.Template, typed);
    // The contents are read back out of the filled text instead of being taken from typed, so the
    // way boxes are written into an expression and found again is part of what the test covers.
    const TStrings boxes = BoxContents(text);
    // A new rule object shows that the check does not depend on anything the first one remembered
    // from building the template.
    std::unique_ptr<TRule> checker = CreateRuleByCode(ruleCode, nullptr);
    std::string warning;
    try {
        checker->CheckTypedResult(*previous, boxes, object.get(), mode);
    } catch (const ERuleException& e) {
        // Only a warning lets the step go on; any other rule exception ends it. In the table, "8x"
        // without its sign is refused, while "+8xz^{0}" brings in a new variable and is accepted
        // after the message.
        if (!IsRuleWarning(e)) {
            step.Outcome = "refused: " + RuleErrorMessage(ruleCode, e.Code);
            return step;
        }
        warning = "accepted after: " + RuleErrorMessage(ruleCode, e.Code) + " ";  // the learner goes on
    }
    // Completion works on a copy of the expression before the step. If CompleteResult returns
    // false, the filled template itself remains the result.
    std::unique_ptr<TAvaldis> completed = previous->Clone();
    if (checker->CompleteResult(completed, boxes, object.get(), mode))
        text = completed->TextWithFilledBoxes();
    // Parsing the text and writing it again gives the plain form the next step would start from,
    // without the box notation.
    step.Outcome = warning + ParseAvaldis(text)->GetText();
    return step;
}

TEST(LearnerStep, RunsThroughTheCoreInEveryInputMode)
{
    // The first three rows take the same step in three modes. Mode 0 has one box for the whole
    // term "+8x"; mode 1 has four, for sign, number, letter and exponent, where the exponent may
    // stay empty; mode 2 prints the letter and leaves two. All three end in "2y+8x". The codes
    // stand in the order of the boxes.
    const struct {
        int32_t rule;
        const char* marked;
        int32_t mode;
        TStrings typed;
        const char* templateText;
        TConstraintCodes codes;
        const char* outcome;
    } cases[] = {
        {1, "2y+`3x`+`5x`", 0, {"+8x"}, "2y??", {18}, "2y+8x"},
        {1, "2y+`3x`+`5x`", 1, {"+", "8", "x", ""}, "2y??????^{??}", {3, 6, 2, 13}, "2y+8x"},
        {1, "2y+`3x`+`5x`", 2, {"+", "8"}, "2y????x", {3, 6}, "2y+8x"},
        {1, "2y+`3x`+`5x`", 0, {"8x"}, "2y??", {18}, "refused: Märk sisestamata"},
        {1, "2y+`3x`+`5x`", 1, {"+", "8", "y", ""}, "2y??????^{??}", {3, 6, 2, 13},
         "refused: Viga muutujate osa leidmisel"},
        {1, "2y+`3x`+`5x`", 0, {"+8xz^{0}"}, "2y??", {18},
         "accepted after: Uus muutuja on sisse toodud! 2y+8xz^{0}"},
        {2, "`6a:3`", 2, {"", "2", ""}, "????a^{??}", {3, 6, 13}, "2a"},
        {21, "`+`a-b", 0, {}, "a-b", {}, "a-b"},
    };
    for (const auto& c : cases) {
        const TStepResult step = LearnerStep(c.rule, c.marked, c.mode, c.typed);
        EXPECT_EQ(step.Template, c.templateText) << c.marked << " mode " << c.mode;
        EXPECT_EQ(step.Codes, c.codes) << c.marked << " mode " << c.mode;
        EXPECT_EQ(step.Outcome, c.outcome) << c.marked << " mode " << c.mode;
    }
}

TEST(LearnerStep, ARefusedMarkingEndsTheStepWithTheRulesMessage)
{
    // These steps end in the dialogue, before there is a template to fill, so the loop passes an
    // empty list of typed texts.
    const struct {
        int32_t rule;
        const char* marked;
        const char* outcome;
    } cases[] = {
        {1, "2y+`3x`+5x", "refused: Valitud reegli rakendamiseks tuleb valida vähemalt kaks avaldist"},
        {1, "`x`+y", "refused: Valitud reegel ei ole rakendatav antud avaldisele"},  // like terms nowhere
        {2, "3`x`*2", "refused: Valitud reegli rakendamiseks tuleb valida vähemalt kaks avaldist"},
        {21, "2`+`3+a", "refused: Valitud reegel ei ole rakendatav antud avaldisele"},
        {21, "+2`+`3", "refused: Valitud plussmärk pole liigne"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LearnerStep(c.rule, c.marked, InputModeVaba, {}).Outcome, c.outcome) << c.marked;
}

// Input help shows the template with its right contents: wherever a rule
// finds a place, the marking passes, and the contents of every box, typed
// back, pass the check in every input mode.
TEST(LearnerStep, TheRightContentsOfEveryTemplatePassTheCheck)
{
    const struct {
        int32_t rule;
        const char* text;
    } cases[] = {
        {1, "3x+2y+5x"}, {1, "2y-3x+x"},      {1, "2x-2x+y"},        {1, "2x-2x"},         {1, "a-(a)"},
        {1, "{1/3}x+x"}, {1, "x^{-2}-3x^{-2}"}, {1, "2x^{0}-x^{0}+y"}, {1, "x+1=2x-3x"},     {1, "3xy^{2}-y^{2}x"},
        {2, "3x*2y"},    {2, "a-3x*y"},       {2, "x:x"},            {2, "2a:3b+1"},       {2, "2x^{-1}*x"},
        {2, "0x*2+3x"},  {2, "-2x*3"},        {2, "2(a+b)*3"},       {2, "7x:2-{7/3}y*3"}, {21, "+a+(+b)"},
        {16, "x-(a+b)"}, {16, "-(a-b)"},      {16, "(a+b)+c"},       {16, "2(3x)"},        {16, "a:(2*x)"},
        {16, "-(-2x)"},  {16, "x-(-2x)"},     {16, "{(a+b)/2}"},     {16, "(x+1)=3"},      {40, "x+0"},
        {40, "0+x"},     {40, "a+x-0"},       {40, "a+0+0"},         {40, "0-y+a"},        {41, "{x/1}"},
        {41, "-{-x/1}"}, {41, "a*{x+1/1}"},   {41, "a:{2*x/1}"},     {41, "{x/1}y"},       {41, "a:{x/1}y"},
        {41, "(a+b){x+1/1}"}, {42, "a-2*0"},  {42, "2*0"},           {42, "0:x+1"},        {43, "x:1"},
        {43, "a:b:1"},   {43, "6:1:2"},       {43, "2*x:1*y"},       {43, "a-x:1"},        {44, "2*1x"},
        {44, "x*1"},     {44, "1*1:x"},       {44, "x*1*1"},         {44, "1:x*y"},        {44, "-1x"},
        {44, "a:1x"},    {45, "3{0/5}"},      {45, "x-{0/5}"},       {45, "-3{0/5}"},      {45, "2*{0/5}"},
        {45, "{0/5}"},   {46, "x^{1}"},       {46, "(a+b)^{1}"},     {46, "-x^{1}"},       {47, "2x^{0}"},
        {47, "x^{0}y"},  {47, "a:2x^{0}"},    {48, "1^{x}"},         {48, "2*1^{x}"},      {49, "0^{3}"},
        {49, "0^{3}y"},  {40, "(a+b)c+0"},    {46, "((a+b)c)^{1}"},
    };
    for (const auto& c : cases) {
        // Counting from the first mode to the last relies on the input modes being consecutive
        // numbers.
        for (int32_t mode = InputModeVaba; mode <= InputModeOsaline; ++mode) {
            // The rule and the tree are made anew for each mode, because SelectChild changes the
            // tree and marks must not carry over.
            std::unique_ptr<TRule> rule = CreateRuleByCode(c.rule, nullptr);
            std::unique_ptr<TAvaldis> marked = ParseAvaldis(c.text);
            for (const TSelection& place : FindRuleSelections(*rule, *marked))
                SelectChild(*marked, place);
            EXPECT_EQ(test::Outcome([&] { rule->CheckMarks(*marked); }), "ok") << c.text;

            std::unique_ptr<TAvaldis> applied = marked->Clone();
            // No parameter object is passed here or to the check below, so the table can hold only
            // rules that work without one.
            rule->Apply(applied, mode, nullptr);
            TStrings typed;
            for (const TAvaldis* box : applied->GetConstrained())
                typed.push_back(box->GetText());
            const std::string outcome = test::Outcome([&] { rule->CheckTypedResult(*marked, typed, nullptr, mode); });
            // The rfind call with position 0 tests whether the outcome begins with "warning". A
            // warning counts as a pass because the learner may go on after it; any other outcome
            // fails.
            EXPECT_TRUE(outcome == "ok" || outcome.rfind("warning", 0) == 0)
                << c.text << " mode " << mode << ": " << outcome;
        }
    }
}

}  // namespace
}  // namespace kolvik
