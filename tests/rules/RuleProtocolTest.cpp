// A rule written only for these tests drives the automatic application and
// the apply dialogue through a scripted parameter window, so the order of
// the protocol's calls can be checked without a display.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/TreeFactsPass.h"
#include "rules/ApplyDialogue.h"
#include "rules/ParamWindowPort.h"
#include "rules/Rule.h"
#include "rules/RuleAuto.h"
#include "rules/RuleMessages.h"
#include "rules/RuleParamObjects.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using TLog = std::vector<std::string>;

// A parameter window that plays a script: each modal showing runs the next
// step, which may type into the editor, ask for help, and closes with OK or
// cancels.
class TScriptedWindow : public TParamWindowPort {
public:
    using TStep = std::function<bool(TScriptedWindow&)>;

    // Log and script are held by reference, so successive windows continue the same record and the
    // same queue; both must outlive the window.
    TScriptedWindow(TLog& log, std::deque<TStep>& script) : log_(log), script_(script) {}
    // Destruction is logged so that tests can check that the window is gone before Apply runs.
    ~TScriptedWindow() override { log_.push_back("window destroyed"); }

    void SetLabelText(const std::string& text) override { Label = text; }
    void SetEditorText(const std::string& text) override { Editor = text; }
    void SetConstraintCodes(const TConstraintCodes& codes) override { Codes = codes; }
    void SetAbiEnabledInput(bool enabled) override { HelpEnabled = enabled; }
    std::string GetEditorText() const override { return Editor; }
    TConstraintCodes GetConstraintCodes() const override { return Codes; }

    // With no step left the showing counts as cancelled, so a dialogue that shows the window more
    // often than the script foresees ends instead of waiting.
    bool ShowModal() override
    {
        log_.push_back("ShowModal");
        if (script_.empty())
            return false;
        // The step is taken out of the queue before it runs, so it stays alive during the call and
        // the next showing gets the next step.
        TStep step = std::move(script_.front());
        script_.pop_front();
        // The window counts as visible only while the step runs, as a modal window is closed by
        // the time its call returns.
        visible_ = true;
        const bool ok = step(*this);
        visible_ = false;
        return ok;
    }
    void ShowNonModal() override
    {
        log_.push_back("ShowNonModal");
        visible_ = true;
    }
    bool IsVisible() const override { return visible_; }
    void Hide() override
    {
        log_.push_back("Hide");
        visible_ = false;
    }
    void Close() override
    {
        log_.push_back("Close");
        visible_ = false;
    }
    void RakendaKeel() override { log_.push_back("RakendaKeel"); }

    std::string Label;
    std::string Editor;
    TConstraintCodes Codes;
    bool HelpEnabled = false;

private:
    TLog& log_;
    std::deque<TStep>& script_;
    bool visible_ = false;
};

// The text is captured by value because the step runs later, inside ShowModal. Returning true
// stands for OK: Type("?5?") leaves a box holding 5 in the editor and accepts it.
TScriptedWindow::TStep Type(std::string text)
{
    return [text](TScriptedWindow& w) {
        w.Editor = text;
        return true;
    };
}

// Leaves the editor as it is; the false goes back through ShowModal to the dialogue as a cancel.
TScriptedWindow::TStep Cancel()
{
    return [](TScriptedWindow&) { return false; };
}

// The test rule: multiplies the one marked number by a factor, 2 unless a
// common-denominator object brings another; in input mode 1 the factor is
// asked in a window with one digit box.
class TRuleTimesFactor : public TRule {
public:
    TRuleTimesFactor(TLog& log) : TRule(nullptr), log_(log) {}

    bool TwoStages = false;           // the second stage appends a 0 to the first stage's content
    bool BrokenResult = false;        // the result does not parse
    bool RefuseParamInput = false;    // CheckParamInput refuses without a window
    int Fault = 0;                    // Apply fails: 1 a standard library error, 2 a node of another class

    // The order of the tests matters: marked[0] may be read only once the empty marking is ruled
    // out, and the value only once the node is known to be a number. Nothing marked gives code 1,
    // a wrong marking gives 2 with the span of the first marked node, and a marked zero gives 4 as
    // a warning the host may let pass.
    void CheckMarks(TAvaldis& expression) override
    {
        log_.push_back("CheckMarks");
        const TAvaldisRefs marked = expression.GetSelected();
        if (marked.empty())
            throw ERuleMarkException(1);
        if (marked.size() != 1 || !marked[0]->Is<TArv>())
            throw ERuleMarkException::CreateAt(2, marked[0]->StartPos(), marked[0]->EndPos());
        if (marked[0]->Evaluate().Numerator == 0)
            throw ERuleMarkWarningException(4);
    }

    void Prepare(TAvaldis& expression, int32_t inputMode, bool inputHelpEnabled) override
    {
        log_.push_back("Prepare");
        TRule::Prepare(expression, inputMode, inputHelpEnabled);
        // In the other modes no window is created here, and CheckParamInput takes the missing
        // window as a sign that there is nothing to read.
        if (inputMode != InputModeStruktuurne)
            return;
        ParamWindow = CreateParamWindow();
        ParamWindow->SetLabelText("Tegur:");
        // One empty box, written as a pair of question marks, with one constraint code for it in
        // the next call. The refusal log entries later show this count as the final 1.
        ParamWindow->SetEditorText("??");
        ParamWindow->SetConstraintCodes({7});
        ParamWindow->SetAbiEnabledInput(inputHelpEnabled);
        // Turns a parameter object into editor text, which the window help needs: the default
        // factor 2 becomes "?2?". A null object or one of another class fails the cast and gives
        // the empty box.
        ParamWindow->ObjectText = [](const TRuleObject* object, const std::string&) {
            auto* factor = dynamic_cast<const TRuleLLMurdObject*>(object);
            return factor != nullptr ? "?" + factor->ToText() + "?" : std::string("??");
        };
    }

    bool MakeDefaultParam(TAvaldis&, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override
    {
        log_.push_back("MakeDefaultParam");
        // Cleared first, so a caller that gets false is not left with an object from earlier.
        object.reset();
        if (inputMode != InputModeStruktuurne)
            return false;
        object = std::make_unique<TRuleLLMurdObject>(2);
        return true;
    }

    bool CheckParamInput(TAvaldis&, int32_t, std::unique_ptr<TRuleObject>& object) override
    {
        log_.push_back("CheckParamInput");
        if (RefuseParamInput)
            throw ERuleException(8);
        if (!ParamWindow)
            return true;
        const std::string text = DeleteBoxMarks(ParamWindow->GetEditorText());
        if (text.empty())
            throw ERuleException(5);
        if (!IsDigitText(text))
            throw ERuleException(6);
        object = std::make_unique<TRuleLLMurdObject>(std::stoll(text));
        return true;
    }

    // Computes the new number from the marked one and puts it in its place. With 3 marked and a
    // factor object of 5 the box holds 15; with a null or plain object the cast yields null and
    // the factor is 2, giving 6.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t, const TRuleObject* object) override
    {
        log_.push_back("Apply");
        // The checked access to an empty vector throws std::out_of_range, an exception from
        // outside the program's own classes.
        if (Fault == 1)
            (void)std::vector<int>().at(3);
        // The tests call this on a sum, which is not a variable, so the node's own class check
        // fails.
        if (Fault == 2)
            (void)expression->GetVariableName();
        auto* factor = dynamic_cast<const TRuleLLMurdObject*>(object);
        TSmartArv value = MarkedNumber(*expression).Evaluate();
        value.MulInt64(factor != nullptr ? factor->Value : 2);
        auto box = TArv::CreateFromValue(value);
        // The unmatched bracket turns 6 into "6)", which makes the whole result unparsable while
        // Apply itself succeeds.
        if (BrokenResult)
            box->SetNumberText(box->GetNumberText() + ")");
        // This code comes back from the result's GetConstraintCodes, where the tests compare it
        // with {7}.
        box->ConstraintCode = 7;
        Replace(expression, std::move(box));
    }

    // Accepts whatever is typed; only the call is recorded.
    void CheckTypedResult(TAvaldis&, const TStrings&, const TRuleObject*, int32_t) override
    {
        log_.push_back("CheckTypedResult");
    }

    // Adds the log entry and leaves the work to the base class, so the tests run the default
    // completion.
    bool CompleteResult(std::unique_ptr<TAvaldis>& expression, const TStrings& typed, const TRuleObject* object,
                        int32_t inputMode) override
    {
        log_.push_back("CompleteResult");
        return TRule::CompleteResult(expression, typed, object, inputMode);
    }

    bool MayCompleteResult(int32_t) const override { return true; }

    void ApplyStage2(std::unique_ptr<TAvaldis>& expression, const TStrings& firstStage, const TRuleObject*,
                     int32_t) override
    {
        // Works on the number still marked in the given expression, not on the first stage's
        // result tree. For "4+x" the first stage's box holds 8, the 4 is then replaced by "80",
        // and the outcome is "80+x".
        log_.push_back("ApplyStage2");
        Replace(expression, TArv::CreateFromText(firstStage.at(0) + "0"));
    }

    int32_t StageCount(int32_t, const TRuleObject*) override
    {
        log_.push_back("StageCount");
        return TwoStages ? 2 : 1;
    }

protected:
    // Offers at most one place, the first number found. An empty list says that the rule applies
    // nowhere, which the dialogue uses to judge a refused marking.
    TSelections FindSelections(TAvaldis& expression) override
    {
        log_.push_back("FindSelections");
        if (const TAvaldis* number = FirstNumber(expression))
            return {{number->StartPos(), number->EndPos()}};
        return {};
    }

private:
    // Depth-first search, children in order, so the leftmost number wins. Empty child slots are
    // passed over, and null means that the tree has no number.
    static const TAvaldis* FirstNumber(const TAvaldis& node)
    {
        if (node.Is<TArv>())
            return &node;
        if (const TAvaldisContainer* container = node.AsContainer()) {
            for (const auto& child : container->Children()) {
                if (const TAvaldis* found = child ? FirstNumber(*child) : nullptr)
                    return found;
            }
        }
        return nullptr;
    }

    // Repeats the test of CheckMarks with a code of its own, because automatic application reaches
    // Apply without calling CheckMarks.
    static TAvaldis& MarkedNumber(TAvaldis& expression)
    {
        const TAvaldisRefs marked = expression.GetSelected();
        if (marked.size() != 1 || !marked[0]->Is<TArv>())
            throw ERuleException(7);
        return *marked[0];
    }

    // The marked number gives way to node.
    static void Replace(std::unique_ptr<TAvaldis>& expression, std::unique_ptr<TAvaldis> node)
    {
        // The marked node may be the whole expression; it then has no parent and the owning
        // pointer itself is replaced. Otherwise its index is worked out before SetChild runs.
        // Either way the reference to the old node must not be used afterwards.
        TAvaldis& marked = MarkedNumber(*expression);
        TAvaldis* parent = marked.Parent();
        if (parent == nullptr)
            expression = std::move(node);
        else
            parent->SetChild(parent->IndexOfChild(&marked), std::move(node));
    }

    TLog& log_;
};

class TRecordingHost : public TApplyDialogueHost {
public:
    explicit TRecordingHost(TLog& log) : log_(log) {}

    // Records the code of each error, but a span only for marking errors, so Errors and Spans can
    // differ in length. The returned GoOn plays the learner's answer on whether to continue.
    bool MarkError(const ERuleException& e, const TAvaldis&) override
    {
        log_.push_back("MarkError " + std::to_string(e.Code));
        Errors.push_back(e.Code);
        if (auto* mark = dynamic_cast<const ERuleMarkException*>(&e))
            Spans.push_back({mark->MarkStart, mark->MarkEnd});
        return GoOn;
    }
    void ParamInputError(const ERuleException& e, const std::string& text, const TConstraintCodes& codes) override
    {
        log_.push_back("ParamInputError " + std::to_string(e.Code) + " " + text + " "
                       + std::to_string(codes.size()));
    }
    void ParamKeysDropped(const std::string& text) override { log_.push_back("ParamKeysDropped " + text); }

    bool GoOn = false;
    std::vector<int32_t> Errors;
    TSelections Spans;

private:
    TLog& log_;
};

class RuleProtocol : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDefaultTexts();
        // The creator is global state and captures this fixture. TearDown has to put the earlier
        // one back, or a later test could create windows that refer to a destroyed log and script.
        previous_ = SetParamWindowCreator([this] { return std::make_unique<TScriptedWindow>(log, script); });
    }
    void TearDown() override { SetParamWindowCreator(std::move(previous_)); }

    // The expression with the stretch marked as the editor marks it.
    static std::unique_ptr<TAvaldis> Marked(const std::string& text, TSelection stretch)
    {
        // The caller owns the tree, and the marking lives in it, so the tree has to stay alive
        // while the marked nodes are used.
        auto expression = ParseAvaldis(text);
        SelectChild(*expression, stretch);
        return expression;
    }

    // The object used in the step is handed back through stepObject, with "p1" as its Text. The
    // marked expression goes in as const and the result comes back as a separate tree.
    TApplyDialogueResult Run(TRule& rule, const TAvaldis& marked, int32_t mode)
    {
        return RunApplyDialogue(rule, marked, mode, true, stepObject, "p1", host);
    }

    // Declared ahead of host, which keeps a reference to the log; members are destroyed in reverse
    // order, so the log outlives it.
    TLog log;
    std::deque<TScriptedWindow::TStep> script;
    TRecordingHost host{log};
    std::unique_ptr<TRuleObject> stepObject;

private:
    TParamWindowCreator previous_;
};

// ---- Automatic application ----

TEST_F(RuleProtocol, AutomaticApplicationMarksAppliesAndParses)
{
    TRuleTimesFactor rule(log);
    auto expression = ParseAvaldis("3+x");
    // The driver finds the place itself, so neither CheckMarks nor Prepare shows up in the log. It
    // works on a copy: 3 doubled gives 6 in the result, while the given expression keeps its text
    // and stays unmarked.
    auto result = ApplyRuleAutomatically(rule, *expression);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetText(), "6+x");
    EXPECT_EQ(expression->GetText(), "3+x");
    EXPECT_TRUE(expression->GetSelected().empty());
    EXPECT_EQ(log, (TLog{"FindSelections", "MakeDefaultParam", "Apply", "CompleteResult", "StageCount"}));
}

TEST_F(RuleProtocol, AutomaticSecondStageWorksOnTheMarkedExpression)
{
    TRuleTimesFactor rule(log);
    rule.TwoStages = true;
    auto result = ApplyRuleAutomatically(rule, *ParseAvaldis("4+x"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetText(), "80+x");  // the first stage's box held 8
    EXPECT_EQ(log.back(), "ApplyStage2");
}

TEST_F(RuleProtocol, AutomaticResultThatDoesNotParseGivesNothing)
{
    TRuleTimesFactor rule(log);
    // The failure shows only after Apply has finished, and the caller gets a null result, not an
    // exception.
    rule.BrokenResult = true;
    EXPECT_EQ(ApplyRuleAutomatically(rule, *ParseAvaldis("3+x")), nullptr);
}

TEST_F(RuleProtocol, AutomaticApplicationRefusesAnUndefinedOperation)
{
    TRuleTimesFactor rule(log);
    // The division by zero is found by a check of the whole expression that comes before
    // FindSelections, hence the empty log.
    EXPECT_THROW(ApplyRuleAutomatically(rule, *ParseAvaldis("x:0+3")), EArithmException);
    EXPECT_TRUE(log.empty());  // the rule's own search never ran
}

// The solver's form of the automatic step (the places marked in its own
// expression, which the step then takes over) gives the same text with the
// same calls as the step on a copy.
TEST_F(RuleProtocol, AutomaticStepOnTheSolversOwnExpression)
{
    for (const bool twoStages : {false, true}) {
        TRuleTimesFactor rule(log);
        rule.TwoStages = twoStages;
        const std::string onCopy = ApplyRuleAutomaticallyText(rule, *ParseAvaldis("4+x"));
        // The first run's calls are set aside and the log emptied, so that the second run can be
        // compared entry by entry. Without the clearing at the end of the loop body, the two-stage
        // pass would start with old entries and the comparison would fail.
        const TLog copyLog = log;
        log.clear();
        auto own = ParseAvaldis("4+x");
        MarkRulePlaces(rule, *own);
        EXPECT_EQ(own->GetSelections().size(), 1u);
        EXPECT_EQ(AppliedRuleText(rule, std::move(own)), onCopy);
        EXPECT_EQ(log, copyLog);
        log.clear();
    }
    TRuleTimesFactor rule(log);
    // Taking over a null expression is reported as an internal error.
    EXPECT_THROW(AppliedRuleText(rule, nullptr), EInternalError);
}

// Within a facts pass the arithmetic check of the whole expression is made
// once; a change through the tree's operations makes the next search check
// anew.
TEST_F(RuleProtocol, ArithmeticCheckRememberedWhileTheExpressionStays)
{
    TRuleTimesFactor rule(log);
    auto expression = ParseAvaldis("x:0+3");
    // The pass object covers the expression until the end of the test, so both the repeated
    // searches and the changes below happen within it.
    const TTreeFactsPass facts(*expression);
    EXPECT_THROW(FindRuleSelections(rule, *expression), EArithmException);
    EXPECT_THROW(FindRuleSelections(rule, *expression), EArithmException);
    EXPECT_TRUE(log.empty());
    // Child 0 of the sum is the product x:0, whose children are x, the division sign and the 0,
    // hence index 2.
    TAvaldis* zero = expression->GetChild(0)->GetChild(2);
    ASSERT_EQ(zero->GetText(), "0");
    zero->SetValue(TSmartArv::CreateFromInt64(2));
    // The number's text is kept apart from its value, so it has to be refreshed after SetValue.
    zero->UpdateNumberText();
    EXPECT_FALSE(FindRuleSelections(rule, *expression).empty());
    // And a division by zero made by a change is found.
    expression->GetChild(0)->SetChild(2, TArv::CreateFromInt64(0));
    EXPECT_THROW(FindRuleSelections(rule, *expression), EArithmException);
}

// A fault inside a rule reaches the drivers as one of the core's own
// exception classes.
TEST_F(RuleProtocol, FaultsInsideARuleAreCatchable)
{
    TRuleTimesFactor rule(log);
    rule.Fault = 1;
    // The out_of_range from the vector arrives as EInternalError through both drivers, whereas the
    // cast error tried further down keeps its own class.
    EXPECT_THROW(ApplyRuleAutomatically(rule, *ParseAvaldis("3+x")), EInternalError);
    EXPECT_THROW(Run(rule, *Marked("3+x", {0, 1}), InputModeVaba), EInternalError);
    rule.Fault = 2;
    EXPECT_THROW(ApplyRuleAutomatically(rule, *ParseAvaldis("3+x")), EInvalidCast);
    EXPECT_THROW(Run(rule, *Marked("3+x", {0, 1}), InputModeVaba), EInvalidCast);
}

// ---- Apply dialogue ----

TEST_F(RuleProtocol, DialogueWithAValidParameter)
{
    TRuleTimesFactor rule(log);
    script.push_back(Type("?5?"));
    auto marked = Marked("3+x", {0, 1});
    auto result = Run(rule, *marked, InputModeStruktuurne);

    ASSERT_EQ(result.Outcome, TApplyOutcome::Applied);
    EXPECT_EQ(result.Expression->TextWithEmptyBoxes(), "??+x");
    EXPECT_EQ(result.Expression->TextWithFilledBoxes(), "?15?+x");
    EXPECT_EQ(result.Expression->GetConstraintCodes(), (TConstraintCodes{7}));
    // The window is destroyed between the parameter check and Apply, so a rule must take the
    // parameter from its object and not from the window.
    EXPECT_EQ(log, (TLog{"CheckMarks", "Prepare", "RakendaKeel", "ShowModal", "CheckParamInput", "window destroyed",
                         "Apply"}));
    ASSERT_NE(dynamic_cast<TRuleLLMurdObject*>(stepObject.get()), nullptr);
    EXPECT_EQ(stepObject->ToText(), "5");
    EXPECT_EQ(stepObject->Text, "p1");
    EXPECT_EQ(rule.ParamWindow, nullptr);
    EXPECT_EQ(marked->GetText(), "3+x");  // the learner's marked expression is left as it was
}

// After each refusal the window is shown non-modally while the host reports the error, then closed
// and shown modally again. The empty box brings code 5, the letter code 6, and the 4 finally gives
// 12.
TEST_F(RuleProtocol, DialogueShowsTheWindowAgainAfterAnInvalidParameter)
{
    TRuleTimesFactor rule(log);
    script.push_back(Type("??"));
    script.push_back(Type("?a?"));
    script.push_back(Type("?4?"));
    auto result = Run(rule, *Marked("3+x", {0, 1}), InputModeStruktuurne);

    ASSERT_EQ(result.Outcome, TApplyOutcome::Applied);
    EXPECT_EQ(result.Expression->TextWithFilledBoxes(), "?12?+x");
    EXPECT_EQ(log, (TLog{"CheckMarks", "Prepare",
                         "RakendaKeel", "ShowModal", "CheckParamInput",
                         "RakendaKeel", "ShowNonModal", "ParamInputError 5 ?? 1", "Close",
                         "RakendaKeel", "ShowModal", "CheckParamInput",
                         "RakendaKeel", "ShowNonModal", "ParamInputError 6 ?a? 1", "Close",
                         "RakendaKeel", "ShowModal", "CheckParamInput",
                         "window destroyed", "Apply"}));
}

// Cancelling skips CheckParamInput as well as Apply, and the window is still released.
TEST_F(RuleProtocol, CancellingTheWindowEndsTheDialogueWithoutApplying)
{
    TRuleTimesFactor rule(log);
    script.push_back(Cancel());
    auto result = Run(rule, *Marked("3+x", {0, 1}), InputModeStruktuurne);

    EXPECT_EQ(result.Outcome, TApplyOutcome::Cancelled);
    EXPECT_EQ(result.Expression, nullptr);
    EXPECT_EQ(log, (TLog{"CheckMarks", "Prepare", "RakendaKeel", "ShowModal", "window destroyed"}));
}

TEST_F(RuleProtocol, WindowHelpFillsTheRightParameter)
{
    TRuleTimesFactor rule(log);
    TParamWindowHelp help;
    // The help is called from within the modal step, as a learner would ask for it with the window
    // open. It takes the rule's default parameter 2 and writes it as "?2?"; accepting that gives
    // 6.
    script.push_back([&](TScriptedWindow& window) {
        help = ParamWindowHelp(window);
        return true;  // the learner accepts what the help filled in
    });
    auto result = Run(rule, *Marked("3+x", {0, 1}), InputModeStruktuurne);

    EXPECT_TRUE(help.Done);
    EXPECT_EQ(help.TextBefore, "??");
    EXPECT_EQ(help.CodesBefore, (TConstraintCodes{7}));
    EXPECT_EQ(help.TextAfter, "?2?");
    ASSERT_EQ(result.Outcome, TApplyOutcome::Applied);
    EXPECT_EQ(result.Expression->GetText(), "6+x");
}

// The help needs a rule, an expression held by the rule, and a default parameter in the current
// mode. The test supplies these one after another and expects a refusal each time, with the editor
// text unchanged.
TEST_F(RuleProtocol, WindowHelpWithoutADefaultParameterChangesNothing)
{
    TScriptedWindow window(log, script);
    window.Editor = "??";
    EXPECT_FALSE(ParamWindowHelp(window).Done);  // no rule
    TRuleTimesFactor rule(log);
    window.Rule = &rule;
    EXPECT_FALSE(ParamWindowHelp(window).Done);  // no apply dialogue running
    auto expression = ParseAvaldis("3");
    rule.Avaldis = expression.get();
    rule.InputMode = InputModeVaba;  // the rule has no parameter in this mode
    EXPECT_FALSE(ParamWindowHelp(window).Done);
    EXPECT_EQ(window.Editor, "??");
}

// The rule creates no parameter here, yet the step still gets an object, which carries the text
// "p1". Apply falls back on factor 2 and fills the box with 6.
TEST_F(RuleProtocol, ModeWithoutWindowAppliesWithAPlainObject)
{
    TRuleTimesFactor rule(log);
    auto result = Run(rule, *Marked("3+x", {0, 1}), InputModeVaba);

    ASSERT_EQ(result.Outcome, TApplyOutcome::Applied);
    EXPECT_EQ(result.Expression->TextWithFilledBoxes(), "?6?+x");
    EXPECT_EQ(log, (TLog{"CheckMarks", "Prepare", "CheckParamInput", "Apply"}));
    ASSERT_NE(stepObject, nullptr);
    EXPECT_EQ(stepObject->Text, "p1");
}

// Once the marking is refused, the dialogue searches for places where the rule would apply. The 3
// is such a place, so code 2 stays, and the reported span 1 to 3 covers the whole term with its
// sign, not just the marked x.
TEST_F(RuleProtocol, RefusedMarkingKeepsItsCodeWhereTheRuleApplies)
{
    TRuleTimesFactor rule(log);
    auto result = Run(rule, *Marked("3+x", {2, 3}), InputModeVaba);  // marks the term +x

    EXPECT_EQ(result.Outcome, TApplyOutcome::Refused);
    EXPECT_EQ(host.Errors, (std::vector<int32_t>{2}));
    EXPECT_EQ(host.Spans, (TSelections{{1, 3}}));
    EXPECT_EQ(log, (TLog{"CheckMarks", "FindSelections", "MarkError 2"}));
}

// With no number in "x+y" the search comes back empty. The code is then lowered by 1000, here from
// 2 to -998, the span becomes -1 to -1, and the message says that the rule does not fit the
// expression.
TEST_F(RuleProtocol, RefusedMarkingIsLoweredWhereTheRuleAppliesNowhere)
{
    TRuleTimesFactor rule(log);
    auto result = Run(rule, *Marked("x+y", {2, 3}), InputModeVaba);

    EXPECT_EQ(result.Outcome, TApplyOutcome::Refused);
    ASSERT_EQ(host.Errors, (std::vector<int32_t>{2 - 1000}));
    EXPECT_EQ(host.Spans, (TSelections{{-1, -1}}));
    EXPECT_EQ(RuleErrorMessage(1, host.Errors[0]), "Valitud reegel ei ole rakendatav antud avaldisele");
}

// Both runs share the host, so its list ends with code 4 twice. Only the second run goes on to
// Apply, where 0 times 2 leaves the text as it was.
TEST_F(RuleProtocol, MarkWarningGoesOnOnlyWhenTheLearnerAccepts)
{
    {
        TRuleTimesFactor rule(log);
        host.GoOn = false;
        EXPECT_EQ(Run(rule, *Marked("0+x", {0, 1}), InputModeVaba).Outcome, TApplyOutcome::Refused);
    }
    {
        TRuleTimesFactor rule(log);
        host.GoOn = true;
        auto result = Run(rule, *Marked("0+x", {0, 1}), InputModeVaba);
        ASSERT_EQ(result.Outcome, TApplyOutcome::Applied);
        EXPECT_EQ(result.Expression->GetText(), "0+x");
    }
    EXPECT_EQ(host.Errors, (std::vector<int32_t>{4, 4}));
}

// A parameter check that refuses while there is no window to show again
// would loop for ever; it ends the dialogue as a refusal instead.
TEST_F(RuleProtocol, ParameterRefusedWithoutAWindowEndsTheDialogue)
{
    TRuleTimesFactor rule(log);
    rule.RefuseParamInput = true;
    auto result = Run(rule, *Marked("3+x", {0, 1}), InputModeVaba);

    // The refusal goes to MarkError and not to ParamInputError, which in these tests is reported
    // while a window is showing.
    EXPECT_EQ(result.Outcome, TApplyOutcome::Refused);
    EXPECT_EQ(log, (TLog{"CheckMarks", "Prepare", "CheckParamInput", "MarkError 8"}));
}

// Clearing the creator does not disturb the clean-up, since SetUp has already saved the earlier
// one for TearDown.
TEST_F(RuleProtocol, AWindowIsRefusedWhenNoneCanBeShown)
{
    SetParamWindowCreator(nullptr);
    TRuleTimesFactor rule(log);
    EXPECT_THROW(Run(rule, *Marked("3+x", {0, 1}), InputModeStruktuurne), EInternalError);
}

}  // namespace
}  // namespace kolvik
