#pragma once

// Helpers of the rule tests: expressions marked as the learner marks them,
// the failures a rule raises, and boxes filled as the learner fills them.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/VarPows.h"
#include "rules/Rule.h"
#include "rules/RuleAuto.h"
#include "rules/RuleExceptions.h"
#include "rules/RuleFactory.h"
#include "rules/RuleObject.h"

namespace kolvik::test {

// The expression of a text whose marked stretches stand between backticks,
// "`3x`+`5x`": the backticks are dropped and each stretch is marked in turn
// (SelectChild), as the formula editor does.
inline std::unique_ptr<TAvaldis> Marked(std::string_view text)
{
    std::string plain;
    TSelections stretches;
    int32_t start = -1;
    for (const char c : text) {
        if (c != '`') {
            plain += c;
            continue;
        }
        const auto at = static_cast<int32_t>(plain.size());
        if (start < 0) {
            start = at;
        } else {
            stretches.push_back({start, at});
            start = -1;
        }
    }
    auto expression = ParseAvaldis(plain);
    for (const TSelection& stretch : stretches)
        SelectChild(*expression, stretch);
    return expression;
}

// A rule failure as text: "mark 4 @2-5" (a marking error with its span),
// "error 7 #1" (an error naming box or part 1), "warning 19 #-1"; "ok" when
// nothing was raised.
template <class F>
std::string Outcome(F&& call)
{
    try {
        call();
    } catch (const ERuleMarkException& e) {
        std::string text = "mark " + std::to_string(e.Code);
        if (e.MarkStart >= 0)
            text += " @" + std::to_string(e.MarkStart) + "-" + std::to_string(e.MarkEnd);
        if (e.Value >= 0)
            text += " #" + std::to_string(e.Value);
        return text;
    } catch (const ERuleException& e) {
        return std::string(IsRuleWarning(e) ? "warning " : "error ") + std::to_string(e.Code) + " #"
            + std::to_string(e.Value);
    }
    return "ok";
}

// The template with its empty boxes ("??") filled in order with the contents.
inline std::string FillBoxes(const std::string& templateText, const TStrings& contents)
{
    std::string filled;
    std::size_t box = 0;
    for (std::size_t i = 0; i < templateText.size(); ++i) {
        if (templateText.compare(i, 2, "??") == 0) {
            filled += "?" + (box < contents.size() ? contents[box] : std::string()) + "?";
            ++box;
            ++i;
        } else {
            filled += templateText[i];
        }
    }
    EXPECT_EQ(box, contents.size()) << "boxes of " << templateText;
    return filled;
}

// Selections as text: "0-2 5-8".
inline std::string SpansText(const TSelections& spans)
{
    std::string text;
    for (const TSelection& span : spans) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(span.Start) + "-" + std::to_string(span.End);
    }
    return text;
}

// A task whose shared strategies still name an identity rule and a number
// or fraction rule (-1 for none).
class TStrategyTask : public TProblemContext {
public:
    TStrategyTask(int32_t identity, int32_t fraction) : identity_(identity), fraction_(fraction) {}
    int32_t StrategyPowerIdentityRule(TAvaldis&) const override { return identity_; }
    int32_t StrategyFractionRule(TAvaldis&) const override { return fraction_; }

private:
    int32_t identity_;
    int32_t fraction_;
};

// One row of a rule's template table: the marked expression, the input
// mode, and the template the rule must build (empty boxes, filled boxes and
// the boxes' codes).
struct TTemplateCase {
    const char* marked;
    int32_t mode;
    const char* empty;
    const char* filled;
    TConstraintCodes codes;
};

// Applies the rule to the row's marked expression and compares the template.
inline void ExpectTemplate(TRule& rule, const TTemplateCase& c)
{
    std::unique_ptr<TAvaldis> expression = Marked(c.marked);
    rule.Apply(expression, c.mode, nullptr);
    EXPECT_EQ(expression->TextWithEmptyBoxes(), c.empty) << c.marked << " mode " << c.mode;
    EXPECT_EQ(expression->TextWithFilledBoxes(), c.filled) << c.marked << " mode " << c.mode;
    EXPECT_EQ(expression->GetConstraintCodes(), c.codes) << c.marked << " mode " << c.mode;
}

// Every row of the table against the one rule.
inline void ExpectTemplates(TRule& rule, std::span<const TTemplateCase> cases)
{
    for (const TTemplateCase& c : cases)
        ExpectTemplate(rule, c);
}

// Every row of the table against a fresh rule of the class.
template <class TRuleClass>
void ExpectTemplates(std::span<const TTemplateCase> cases)
{
    for (const TTemplateCase& c : cases) {
        TRuleClass rule(nullptr);
        ExpectTemplate(rule, c);
    }
}

// A variable part as text: "x1 y-2".
inline std::string PowsText(const TVarPows& pows)
{
    std::string text;
    for (int i = 0; i < pows.Count(); ++i)
        text += (text.empty() ? "" : " ") + pows.GetName(i) + std::to_string(pows.GetExponent(i));
    return text;
}

// A value as its reduced fraction: "-2/1".
inline std::string ValueText(const TSmartArv& value)
{
    return std::to_string(value.Numerator) + "/" + std::to_string(value.Denominator);
}

// The code of the EArithmException the rule raises applying itself to the
// marked expression in mode 0; -1 when it applies.
inline int32_t ApplyArithmCode(TRule& rule, std::string_view marked)
{
    auto expression = Marked(marked);
    try {
        rule.Apply(expression, 0, nullptr);
    } catch (const EArithmException& e) {
        return e.Code;
    }
    return -1;
}

// One row of a rule's typed-result table: the marked expression, the input
// mode, the box contents and the outcome (as Outcome writes it).
struct TTypedCase {
    const char* marked;
    int32_t mode;
    TStrings typed;
    const char* outcome;
};

// What the rule says to the row's typed boxes.
inline std::string TypedOutcome(TRule& rule, const TTypedCase& c)
{
    std::unique_ptr<TAvaldis> expression = Marked(c.marked);
    return Outcome([&] { rule.CheckTypedResult(*expression, c.typed, nullptr, c.mode); });
}

// Every row of the table against the one rule.
inline void ExpectTypedOutcomes(TRule& rule, std::span<const TTypedCase> cases)
{
    for (const TTypedCase& c : cases)
        EXPECT_EQ(TypedOutcome(rule, c), c.outcome)
            << c.marked << " mode " << c.mode << " typed " << testing::PrintToString(c.typed);
}

// Every row of the table against a fresh rule of the class.
template <class TRuleClass>
void ExpectTypedOutcomes(std::span<const TTypedCase> cases)
{
    for (const TTypedCase& c : cases) {
        TRuleClass rule(nullptr);
        EXPECT_EQ(TypedOutcome(rule, c), c.outcome)
            << c.marked << " mode " << c.mode << " typed " << testing::PrintToString(c.typed);
    }
}

// What the rule says to the marking.
inline std::string MarkOutcome(TRule& rule, std::string_view marked)
{
    std::unique_ptr<TAvaldis> expression = Marked(marked);
    return Outcome([&] { rule.CheckMarks(*expression); });
}

// Where the rule applies in the text, as spans.
inline std::string SearchSpans(TRule& rule, std::string_view text)
{
    std::unique_ptr<TAvaldis> expression = ParseAvaldis(text);
    return SpansText(FindRuleSelections(rule, *expression));
}

// One row of a rule's search table: the text and the spans the rule finds
// in it.
struct TSpansCase {
    const char* text;
    const char* spans;
};

inline void ExpectSpans(TRule& rule, std::span<const TSpansCase> cases)
{
    for (const TSpansCase& c : cases)
        EXPECT_EQ(SearchSpans(rule, c.text), c.spans) << c.text;
}

// One row of a rule's marking table: the marked expression and what the
// rule says to the marking (as Outcome writes it).
struct TMarkCase {
    const char* marked;
    const char* outcome;
};

inline void ExpectMarkOutcomes(TRule& rule, std::span<const TMarkCase> cases)
{
    for (const TMarkCase& c : cases)
        EXPECT_EQ(MarkOutcome(rule, c.marked), c.outcome) << c.marked;
}

// The same for tables that mix rules, each row naming its rule by code.
inline std::string MarkOutcome(int32_t ruleCode, std::string_view marked)
{
    return MarkOutcome(*CreateRuleByCode(ruleCode, nullptr), marked);
}

inline std::string SearchSpans(int32_t ruleCode, std::string_view text)
{
    return SearchSpans(*CreateRuleByCode(ruleCode, nullptr), text);
}

// The marked expression's text after the rule applies itself in mode 0.
inline std::string AppliedText(int32_t ruleCode, std::string_view marked)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(ruleCode, nullptr);
    std::unique_ptr<TAvaldis> expression = Marked(marked);
    rule->Apply(expression, 0, nullptr);
    return expression->GetText();
}

// The text the rule gives when the solver applies it; "none" when the result
// does not parse.
inline std::string AutomaticResult(TRule& rule, std::string_view text)
{
    std::unique_ptr<TAvaldis> result = ApplyRuleAutomatically(rule, *ParseAvaldis(text));
    return result ? result->GetText() : std::string("none");
}

// One step of a rule with a slot-count parameter, as the apply dialogue
// runs it: the parameter of the marked expression in the mode (in mode 1
// with `slots` term slots shown; below 1 the structure help's count, A = B)
// and the template built with it.
struct TFormulaStep {
    std::unique_ptr<TAvaldis> Marked;
    std::unique_ptr<TRuleObject> Parameter;
    std::unique_ptr<TAvaldis> Template;
};

inline TFormulaStep FormulaStep(int32_t ruleCode, std::string_view marked, int32_t mode, int32_t slots = 0)
{
    TFormulaStep step;
    step.Marked = Marked(marked);
    std::unique_ptr<TRule> rule = CreateRuleByCode(ruleCode, nullptr);
    EXPECT_TRUE(rule->CheckParamInput(*step.Marked, mode, step.Parameter));
    if (auto* counts = dynamic_cast<TRuleExtObject*>(step.Parameter.get()); counts != nullptr && mode == 1)
        counts->A = slots >= 1 ? slots : counts->B;
    step.Template = step.Marked->Clone();
    rule->Apply(step.Template, mode, step.Parameter.get());
    return step;
}

// The typed-result check of the step with the boxes typed.
inline std::string TypedOutcome(int32_t ruleCode, const TFormulaStep& step, int32_t mode, const TStrings& typed)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(ruleCode, nullptr);
    return Outcome([&] { rule->CheckTypedResult(*step.Marked, typed, step.Parameter.get(), mode); });
}

// The check of the template's own right contents, typed as input help
// fills them.
inline std::string RightContentsOutcome(int32_t ruleCode, const TFormulaStep& step, int32_t mode)
{
    return TypedOutcome(ruleCode, step, mode, BoxContents(step.Template->TextWithFilledBoxes()));
}

}  // namespace kolvik::test
