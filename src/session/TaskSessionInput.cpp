// The input stages of a step: checking the typed result, the second stage,
// cancelling, and the structured result's terms.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/Exception.h"
#include "model/NumberWritings.h"
#include "model/TextReadings.h"
#include "model/WorkBound.h"
#include "files/ActionLog.h"
#include "problems/ProblemException.h"
#include "rules/EmptyBoxes.h"
#include "rules/Equality.h"
#include "rules/RuleFactory.h"
#include "rules/RuleMessages.h"
#include "rules/TypedMixedNumbers.h"
#include "rules/algebra/FormulaTemplate.h"
#include "session/ReadableStepText.h"
#include "session/RuleWriting.h"
#include "session/TermSlots.h"
#include "session/TaskSession.h"
#include "texts/RuleErrorTexts.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// Whether two trees have one value: a relation side by side, its signs
// alike; a system relation by relation.
bool SameValueAsWritten(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem)
{
    if (a.Is<TSysteem>() || b.Is<TSysteem>()) {
        if (!a.Is<TSysteem>() || !b.Is<TSysteem>() || a.ChildCount() != b.ChildCount())
            return false;
        for (int i = 0; i < a.ChildCount(); ++i) {
            const TAvaldis* x = a.GetChild(i);
            const TAvaldis* y = b.GetChild(i);
            if (x == nullptr || y == nullptr || x->Is<TMark>() != y->Is<TMark>())
                return false;
            if (x->Is<TMark>() ? x->GetSign() != y->GetSign() : !SameValueAsWritten(*x, *y, problem))
                return false;
        }
        return true;
    }
    if (!IsRelationOfSides(a) || !IsRelationOfSides(b))
        return !IsRelationOfSides(a) && !IsRelationOfSides(b) && ExpressionsEqual(a, b, problem);
    return a.GetChild(1)->GetSign() == b.GetChild(1)->GetSign()
           && ExpressionsEqual(*a.GetChild(0), *b.GetChild(0), problem)
           && ExpressionsEqual(*a.GetChild(2), *b.GetChild(2), problem);
}

// Whether two step texts (their boxes' marks and empty boxes dropped) read
// with one value (SameValueAsWritten). False where either does not read.
bool SameWholeValue(const std::string& typed, const std::string& right, const TProblemContext* problem)
{
    try {
        const std::unique_ptr<TAvaldis> a =
            ParseAvaldis(ReadableNumbers(RemoveBoxMarks(RemoveEmptyBoxes(typed, nullptr, nullptr))));
        const std::unique_ptr<TAvaldis> b =
            ParseAvaldis(ReadableNumbers(RemoveBoxMarks(RemoveEmptyBoxes(right, nullptr, nullptr))));
        return a && b && SameValueAsWritten(*a, *b, problem);
    } catch (const std::exception&) {
        return false;
    }
}

// Whether a box's content joins values by an operation outside any bracket
// or brace (`14+13`, `2*3`, not `-27`, `(1+2)`, `{1+2/3}` or `x^{2+1}`), an
// operation sign it starts with and the signs after it left aside: such a
// value may read otherwise in its place than alone.
bool OperationBetweenValues(const std::string& content)
{
    std::size_t at = OperationSign(content).size();
    while (at < content.size() && IsSignChar(content[at]))
        ++at;
    int depth = 0;
    for (; at < content.size(); ++at) {
        const char c = content[at];
        depth += c == '(' || c == '{' ? 1 : c == ')' || c == '}' ? -1 : 0;
        if (depth == 0 && (IsSignChar(c) || c == '*' || c == ':'))
            return true;
    }
    return false;
}

}  // namespace

// The marked expression the current input stage's result is made from.
std::unique_ptr<TAvaldis> TTaskSession::StageSource() const
{
    return MarkedExpression(Step(topStep_ - (Step(topStep_).StepState == StepStateSecondInput ? 2 : 1)));
}

// The rule's check of the result typed at the current input stage, made
// from source: returns when it is right, else raises the rule's error.
// Past the work bound of the source's length the task is too long for the
// check (ETaskTooLongException), whatever the check answered.
void TTaskSession::CheckStageResult(TRule& rule, TAvaldis& source, const TStrings& typed)
{
    const TSolutionStep& current = CurrentStep();
    Searching(source, [&] {
        if (current.StepState == StepStateSecondInput)
            rule.CheckStage2Result(source, typed, current.RuleObject.get(), current.StepInputMode,
                                   Step(topStep_ - 1).Typed());
        else
            rule.CheckTypedResult(source, typed, current.RuleObject.get(), current.StepInputMode);
    });
}

// Whether the rule's check of the current input stage takes the text's
// boxes: right, or only warned of (a warning the learner has answered
// already, of the writing typed).
bool TTaskSession::StageTakes(TRule& rule, const std::string& text)
{
    try {
        CheckStageResult(rule, *StageSource(), BoxContents(text));
        return true;
    } catch (const ERuleException& e) {
        return IsRuleWarning(e);
    } catch (const ETaskTooLongException&) {
        throw;
    } catch (const Exception&) {
        return false;
    }
}

bool TTaskSession::StageTakesByValue(TRule& rule, const std::string& text)
{
    if (StageTakes(rule, text))
        return true;
    if (StageWritesWorking(rule))
        return false;
    TResultWritings read(text, RightResultText(rule), problem_.get());
    return read.ReadByValue() && StageTakes(rule, read.Text());
}

// The checks of the current input stage. False: the input was refused (the
// learner was told). completed: CompleteResult replaced the step's text
// (the result is judged again).
bool TTaskSession::CheckInput(TRule& rule, TResultWritings& result, bool& completed)
{
    completed = false;
    TSolutionStep& current = CurrentStep();
    TStrings typed = current.Typed();
    const bool second = current.StepState == StepStateSecondInput;
    if (!second && current.StepState != StepStateFirstInput)
        return true;
    const TStrings first = second ? Step(topStep_ - 1).Typed() : TStrings();
    std::unique_ptr<TAvaldis> source = StageSource();
    try {
        CheckStageResult(rule, *source, typed);
        if (const TInputErrorContext context{typed, first}; RefuseSourceTypedBack(rule, result, &context))
            return false;
        if (ReadNumberNotations(rule, result, false))
            typed = current.Typed();
    } catch (const EArithmException& e) {
        ReportArithmError(e.Code);
        return false;
    } catch (const ERuleException& e) {
        if (!IsRuleWarning(e)
            && (FitTermsIntoSlots(rule, result) || ReadAsTheRulesValue(rule, result)
                || TakeUnsignedZeros(rule, result))) {
            typed = current.Typed();
        } else if (!IsRuleWarning(e) && std::any_of(typed.begin(), typed.end(), HoldsNumberBeyondArithmetic)) {
            // A number of more digits than the arithmetic holds has no value
            // the check could read: it is told so, as where the check meets it.
            ReportArithmError(0);
            return false;
        } else if (!IsRuleWarning(e) && MixedNumberOutOfForm(rule, result)) {
            return false;
        } else if (!IsRuleWarning(e) && MixedNumberPowerUnbracketed(rule)) {
            return false;
        } else if (!IsRuleWarning(e) && ValueUnbracketed(rule, result)) {
            return false;
        } else if (!IsRuleWarning(e) && TermsInOneBoxRefused(rule)) {
            return false;
        } else if (!IsRuleWarning(e) && RefuseSourceTypedBack(rule, result, nullptr)) {
            return false;
        } else if (!ReportInputError(e, typed, first,
                                     IsRuleWarning(e) ? std::string() : ValueDifferenceText(rule, result))) {
            return false;
        }
    }
    if (second)
        return true;
    try {
        if (rule.CompleteResult(source, typed, current.RuleObject.get(), current.StepInputMode) && source) {
            current.ExpressionText = source->TextWithFilledBoxes();
            current.StepBoxCodes = source->GetConstraintCodes();
            completed = true;
            result = JudgedResult(rule);
        }
    } catch (const EArithmException& e) {
        ReportArithmError(e.Code);
        return false;
    } catch (const ERuleException& e) {
        if (!ReportInputError(e, typed, {}))
            return false;
    }
    return true;
}

// A typed mixed number out of its form where the rule's own result writes
// none so (rules/TypedMixedNumbers.h), in every input mode: the rule's
// check has taken the result, so its value is right, and the learner is
// told the form and counted no error. False: refused.
bool TTaskSession::CheckTypedMixedNumbers(TRule& rule)
{
    const TSolutionStep& current = CurrentStep();
    const bool second = current.StepState == StepStateSecondInput;
    const TStrings first = second ? Step(topStep_ - 1).Typed() : TStrings();
    try {
        kolvik::CheckTypedMixedNumbers(rule, *StageSource(), current.ExpressionText, current.RuleObject.get(),
                                       current.StepInputMode, second ? &first : nullptr);
    } catch (const ERuleException& e) {
        RefuseWriting(RuleErrorMessage(current.RuleCode, e.Code), e.Value >= 0 ? std::optional<std::size_t>(0)
                                                                               : std::nullopt);
        return false;
    } catch (const Exception&) {
    }
    return true;
}

// The current input stage writes the rule's working, read by its second
// stage, not a result (rule 7's cancelled factors): the first stage of a
// two-stage rule.
bool TTaskSession::StageWritesWorking(TRule& rule) const
{
    const TSolutionStep& current = Step(topStep_);
    return current.StepState == StepStateFirstInput
           && rule.StageCount(current.StepInputMode, current.RuleObject.get()) > 1;
}

// The rule's own result of the current input stage, its boxes holding their
// right contents; empty when it cannot be made. Made once a confirmation:
// it does not hang on what the learner typed.
std::string TTaskSession::RightResultText(TRule& rule)
{
    if (!stageRight_)
        stageRight_ = MakeRightResultText(rule);
    return *stageRight_;
}

std::string TTaskSession::MakeRightResultText(TRule& rule)
{
    const TSolutionStep& current = CurrentStep();
    try {
        std::unique_ptr<TAvaldis> source = StageSource();
        return Searching(*source, [&] {
            if (current.StepState == StepStateSecondInput) {
                const TSolutionStep& first = Step(topStep_ - 1);
                rule.ApplyStage2(source, first.Typed(), first.RuleObject.get(), first.StepInputMode);
            } else {
                rule.Apply(source, current.StepInputMode, current.RuleObject.get());
            }
            return source ? source->TextWithFilledBoxes() : std::string();
        });
    } catch (const ETaskTooLongException&) {
        throw;
    } catch (const Exception&) {
        return {};
    }
}

// The current input stage's typed result judged by its boxes' values
// beside the rule's own result (session/RuleWriting.h). The first stage
// of a two-stage rule writes the rule's working, judged apart
// (TakeWorkingDigits): none of its boxes is judged so.
TResultWritings TTaskSession::JudgedResult(TRule& rule)
{
    const std::string& typed = CurrentStep().ExpressionText;
    return TResultWritings(typed, StageWritesWorking(rule) ? std::string() : RightResultText(rule), problem_.get());
}

// Keys typed at the last box's end that the editor took for the template's
// own text that ends the line may have been the box's own (`-48a-8` typed
// into `?-48a?-8`, `-48a` and the template's `-8`): where the step's text
// holds another value than the rule's and the other reading holds the
// rule's, the step takes the other reading.
void TTaskSession::TakeEndPassedReading(TRule& rule)
{
    if (endPassed_.empty() || StageWritesWorking(rule))
        return;
    // The other reading is the step's text with keys put into it at one
    // place, and no box's mark among them.
    const std::string& text = CurrentStep().ExpressionText;
    if (endPassed_.size() <= text.size())
        return;
    std::size_t same = 0;
    while (same < text.size() && text[same] == endPassed_[same])
        ++same;
    const std::size_t added = endPassed_.size() - text.size();
    if (endPassed_.compare(same + added, std::string::npos, text, same, std::string::npos) != 0
        || endPassed_.find('?', same) < same + added)
        return;
    const TResultWritings typed = JudgedResult(rule);
    if (typed.Judged() && typed.HoldsTheRulesValue())
        return;
    const TResultWritings other(endPassed_, RightResultText(rule), problem_.get());
    if (other.Judged() && other.HoldsTheRulesValue())
        TakeStageText(endPassed_);
}

// The step takes the text.
void TTaskSession::TakeStageText(const std::string& text)
{
    TSolutionStep& current = CurrentStep();
    if (text == current.ExpressionText)
        return;
    current.ExpressionText = text;
    Update(topStep_);
}

// A refusal of a result the learner wrote right in value but otherwise
// than the rule writes it, which the learner is told without an error:
// the input stays open, the box (when there is one) shown.
void TTaskSession::RefuseWriting(const std::string& message, std::optional<std::size_t> box)
{
    TSolutionStep& current = CurrentStep();
    if (current.Shown && box) {
        TErrorPlace place;
        place.BoxIndex = static_cast<int32_t>(*box);
        ports_.Views->ShowErrorPlace(topStep_, place);
    }
    ports_.Messages->ShowErrorMessage(message, 3);
    Changed();
}

// A result the rule's check refused whose every box the learner wrote
// differently from the rule's own result holds the rule's value is read
// by its value (TResultWritings::ReadByValue: a learner's writing of the
// rule's value as the rule writes it, a value in another writing or
// computed further as its plain number), so that boxes each taken alone
// are taken together. Where the check takes the text so, and it shows
// what the rule does to the step's source (ShowsTheRulesWork: not the
// source's form typed back where the rule's point is a form), the step
// goes on as the check takes it, counted no error. The first stage of a
// two-stage rule writes the rule's working: its whole numbers are read so
// (TakeWorkingDigits). False: the refusal stands.
bool TTaskSession::ReadAsTheRulesValue(TRule& rule, TResultWritings& result)
{
    if (StageWritesWorking(rule))
        return TakeWorkingDigits(rule);
    const TResultWritings typed = result;
    const TSolutionStep& source = Step(topStep_ - (CurrentStep().StepState == StepStateSecondInput ? 2 : 1));
    if (!result.ReadByValue() || !result.ShowsTheRulesWork(source.ExpressionText)
        || !StageTakes(rule, result.Text())) {
        result = typed;
        return ReadNumberNotations(rule, result, true);
    }
    TakeStageText(result.Text());
    return true;
}

// A number typed in a notation of its value that the rule's check reads as
// another writing: a whole value as a fraction (`{1/1}`, `{2/2}`,
// `-{12/2}`) in a box where the rule writes no fraction (`1^{2}`, `0+7`),
// and, where the check refused the result, a mixed number as the sum of its
// whole part and fraction (`1+{19/42}` for rule 30's `{26+35/42}`, whose
// check counts the terms). Each is read as the number it writes, as a
// leading zero is, where the result shows the rule's work, whether the
// check took the typed text or not (a type whose rules do not reduce
// fractions would end on `-4a={14/2}`). A working's numbers are read by
// TakeWorkingDigits. True: taken so.
bool TTaskSession::ReadNumberNotations(TRule& rule, TResultWritings& result, bool refused)
{
    if (StageWritesWorking(rule))
        return false;
    const TBoxedText boxed = SplitBoxes(CurrentStep().ExpressionText);
    std::vector<std::string> wholes = boxed.Contents;
    std::vector<std::string> contents = boxed.Contents;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const std::string sign(OperationSign(contents[i]));
        if (contents[i].find('/') == std::string::npos)
            continue;
        if (const std::optional<std::string> whole = WholeNumberDigits(contents[i].substr(sign.size())))
            wholes[i] = sign + *whole;
        else if (const std::optional<std::string> mixed = MixedNumberOfSum(contents[i].substr(sign.size()));
                 mixed && refused)
            contents[i] = sign + *mixed;
    }
    if (wholes == boxed.Contents && contents == boxed.Contents)
        return false;
    if (!result.ShowsTheRulesWork(StageSourceText()))
        return false;
    if (wholes != boxed.Contents) {
        // Only the boxes where the rule writes no fraction.
        const TBoxedText right = SplitBoxes(RightResultText(rule));
        if (right.Contents.size() != boxed.Contents.size())
            return false;
        for (std::size_t i = 0; i < contents.size(); ++i) {
            if (wholes[i] != boxed.Contents[i] && right.Contents[i].find('/') == std::string::npos)
                contents[i] = wholes[i];
        }
    }
    if (contents == boxed.Contents)
        return false;
    TResultWritings read(boxed.With(contents), RightResultText(rule), problem_.get());
    read.ReadByValue();
    if (!StageTakes(rule, read.Text()))
        return false;
    TakeStageText(read.Text());
    result = JudgedResult(rule);
    return true;
}

// A result the rule's check refused, not read as the rule's value, whose
// every box the learner wrote otherwise than the rule holds the rule's
// value, and that shows what the rule does to the step's source: where it
// writes a mixed number out of its form (a computation made at once,
// `-11{-2/7}` for `-6{3/7}-4{2/7}`, which has no plain writing), the
// learner is told the form, counted no error, as where the check takes the
// result (CheckTypedMixedNumbers). True: refused so.
bool TTaskSession::MixedNumberOutOfForm(TRule& rule, const TResultWritings& result)
{
    if (StageWritesWorking(rule) || !result.HoldsTheRulesValue())
        return false;
    const TSolutionStep& source = Step(topStep_ - (CurrentStep().StepState == StepStateSecondInput ? 2 : 1));
    return result.ShowsTheRulesWork(source.ExpressionText) && !CheckTypedMixedNumbers(rule);
}

// A mixed number typed as a power's base without its bracket
// (`1{3/10}^{2}`) reads as no value: a mixed number's fraction is no base.
// Where the result with each such mixed number in brackets is the rule's
// value (the check takes it, read by its value), the learner meant that
// power and is told the bracket, counted no error. True: refused so.
bool TTaskSession::MixedNumberPowerUnbracketed(TRule& rule)
{
    if (StageWritesWorking(rule))
        return false;
    const TBoxedText boxed = SplitBoxes(CurrentStep().ExpressionText);
    std::vector<std::string> contents = boxed.Contents;
    std::optional<std::size_t> box;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const std::string bracketed = MixedNumberBasesBracketed(contents[i]);
        if (bracketed != contents[i] && !box)
            box = i;
        contents[i] = bracketed;
    }
    if (!box)
        return false;
    if (!StageTakesByValue(rule, boxed.With(contents)))
        return false;
    RefuseWriting(AddedMsg(TAddedMsg::MixedNumberPower, contents[*box]), box);
    return true;
}

// A box's value that reads whole in its place only in brackets, typed
// without them (`14+13` after `-4*`, where the rule writes 27: `-4*14+13`
// is another value; a power's base box is read whole already,
// TResultWritings::TypedAsRead): where the result with that box's value in
// brackets is the rule's value (the check takes it, read by its value), the
// learner is told the brackets with the box's content in them, counted no
// error, and the result written so is taken. True: refused so.
bool TTaskSession::ValueUnbracketed(TRule& rule, const TResultWritings& result)
{
    if (StageWritesWorking(rule))
        return false;
    const TBoxedText boxed = SplitBoxes(CurrentStep().ExpressionText);
    for (std::size_t i = 0; i < boxed.Contents.size(); ++i) {
        if (!OperationBetweenValues(boxed.Contents[i]))
            continue;
        std::vector<std::string> contents = boxed.Contents;
        contents[i] = ValueInBrackets(contents[i]);
        if (SameWholeValue(boxed.With(contents), result.TypedAsRead(), problem_.get())
            || !StageTakesByValue(rule, boxed.With(contents)))
            continue;
        RefuseWriting(AddedMsg(TAddedMsg::ValueBracket, contents[i]), i);
        return true;
    }
    return false;
}

// A sum's template with term slots, whose number the learner sets with the
// "+▭" button (input mode "Struktuurne"), where a term box holds more than
// one term: the learner typed the result in one go and the line went on in
// the last box, there being no box for the next term. The terms are laid
// into slots of their own, the template rebuilt with the slots added as
// the button adds them (session/TermSlots.h). Taken where the rule's check
// takes the result so, as typed or read by its value (ReadAsTheRulesValue),
// no error; else the template stays as it was. True: taken.
bool TTaskSession::FitTermsIntoSlots(TRule& rule, TResultWritings& result)
{
    TSolutionStep& current = CurrentStep();
    TRuleExtObject* slots = current.StructuredObject();
    if (slots == nullptr || current.StepInputMode != InputModeStruktuurne || StageWritesWorking(rule))
        return false;
    const TBoxedText boxed = SplitBoxes(current.ExpressionText);
    const TLaidTerms laid = LayTermsIntoSlots(boxed.Contents, current.StepBoxCodes, boxed.Outside);
    if (laid.AddedSlots == 0)
        return false;
    const int32_t slotsBefore = slots->A;
    const std::string textBefore = current.ExpressionText;
    const TConstraintCodes codesBefore = current.StepBoxCodes;
    const auto restore = [&] {
        slots->A = slotsBefore;
        current.ExpressionText = textBefore;
        current.StepBoxCodes = codesBefore;
        stageRight_.reset();
        Update(topStep_);
    };
    try {
        slots->A += laid.AddedSlots;
        RebuildTemplate(laid.Contents);
        stageRight_.reset();
        if (current.StepBoxCodes != laid.Codes || current.Typed() != laid.Contents) {
            restore();
            return false;
        }
        bool taken = true;
        try {
            CheckStageResult(rule, *StageSource(), laid.Contents);
        } catch (const ERuleException&) {
            taken = false;
        } catch (const EArithmException&) {
            taken = false;
        }
        TResultWritings fitted = JudgedResult(rule);
        if (!taken && !ReadAsTheRulesValue(rule, fitted)) {
            restore();
            return false;
        }
        result = fitted;
        return true;
    } catch (...) {
        restore();
        throw;
    }
}

// The same template where the terms laid into slots are not taken, but
// the boxes read together are the rule's whole value: the learner is told
// that each term goes into a box of its own and how to add one, counted no
// error. True: refused so.
bool TTaskSession::TermsInOneBoxRefused(TRule& rule)
{
    const TSolutionStep& current = CurrentStep();
    const TRuleExtObject* slots = current.StructuredObject();
    if (slots == nullptr || current.StepInputMode != InputModeStruktuurne || StageWritesWorking(rule))
        return false;
    const TBoxedText boxed = SplitBoxes(current.ExpressionText);
    const TLaidTerms laid = LayTermsIntoSlots(boxed.Contents, current.StepBoxCodes, boxed.Outside);
    if (laid.Boxes.empty())
        return false;
    // The rule's whole result, with a slot for every term of it.
    std::string whole;
    try {
        std::unique_ptr<TRuleObject> object = current.RuleObject->Clone();
        auto* counts = dynamic_cast<TRuleExtObject*>(object.get());
        counts->A = std::max(counts->A, counts->B);
        std::unique_ptr<TAvaldis> source = StageSource();
        Searching(*source, [&] { rule.Apply(source, current.StepInputMode, object.get()); });
        if (source)
            whole = source->TextWithFilledBoxes();
    } catch (const ETaskTooLongException&) {
        throw;
    } catch (const Exception&) {
        return false;
    }
    if (whole.empty() || !SameWholeValue(current.ExpressionText, whole, problem_.get()))
        return false;
    const std::size_t box = laid.Boxes.front();
    RefuseWriting(AddedMsg(TAddedMsg::TermsInOneBox, boxed.Contents[box]), box);
    return true;
}

// A zero typed without a sign, or with any run of signs, in a box whose term
// the rule writes with one (`0`, `{0/1}`, `00` or `--0` where the rule writes
// `+{-9+9/10}`): zero has no opposite sign, so its value is all there. Each
// such box takes a single "+" before it where the rule's check takes the
// result so, or read by its value where that shows the rule's work (a
// leading zero; not rule 45's {0/7} typed back). True: taken.
bool TTaskSession::TakeUnsignedZeros(TRule& rule, TResultWritings& result)
{
    if (StageWritesWorking(rule))
        return false;
    const TBoxedText boxed = SplitBoxes(CurrentStep().ExpressionText);
    std::vector<std::string> contents = boxed.Contents;
    for (std::string& content : contents) {
        const std::size_t afterSigns = std::min(content.find_first_not_of("+-"), content.size());
        const std::string zero = content.substr(afterSigns);
        if (!zero.empty() && OperationSign(zero).empty() && WritesZero(zero))
            content = "+" + zero;
    }
    if (contents == boxed.Contents)
        return false;
    std::string text = boxed.With(contents);
    if (!StageTakes(rule, text)) {
        TResultWritings read(text, RightResultText(rule), problem_.get());
        if (!read.ReadByValue() || !read.ShowsTheRulesWork(StageSourceText()) || !StageTakes(rule, read.Text()))
            return false;
        text = read.Text();
    }
    TakeStageText(text);
    result = JudgedResult(rule);
    return true;
}

// The rule's own writing of the unit that holds the box, as the learner
// types it (TResultWritings::RulesWriting: a power with its "^{}", `b^{12}`,
// never its base and exponent run together); empty where it is longer
// than a message shows to be read at a glance. A sign box the learner
// filled as the rule does is left out: what is shown goes into the box
// after it (`8a^{8}` where the sign box holds the rule's "-" of `-8a^{8}`),
// and typed there as shown it is taken.
std::string TTaskSession::RulesWritingOf(const TResultWritings& result, std::size_t box)
{
    constexpr std::size_t LongestShown = 120;
    std::string writing;
    for (const TResultWritings::TUnit& unit : result.Units()) {
        if (std::find(unit.Boxes.begin(), unit.Boxes.end(), box) != unit.Boxes.end())
            writing = result.RulesWriting(unit);
    }
    return writing.size() <= LongestShown ? writing : std::string();
}

// What a result the rule's check refused, and that is not read as the
// rule's value (ReadAsTheRulesValue), shows where every box the learner
// wrote otherwise than the rule holds the rule's value: the step's source
// typed back (ShowsTheRulesWork false: `w^{0}` for rule 47's 1), else a
// value computed further than the rule writes it (`9` for rule 38's
// `3^{2}`); told with the rule's writing of the first box typed back, or
// of every box computed further (each of them is to be written so: `4-20`
// and `-8-8` for both sides of rule 30 computed). Empty where it is
// neither, or where the whole result has another value (a box that joins
// what stands before it, its sign left out: `4*2?{16/1}?` for
// `4*2?+2^{4}?`): the rule's own text tells the refusal.
std::string TTaskSession::ValueDifferenceText(TRule& rule, const TResultWritings& result, bool typedBackOnly)
{
    if (StageWritesWorking(rule) || !result.HoldsTheRulesValue())
        return {};
    // Whether the source is typed back is asked before the values are
    // compared: a result that shows the rule's work is told nothing where
    // only a source typed back is, and its whole value is not read again.
    const bool typedBack = !result.ShowsTheRulesWork(StageSourceText());
    if ((typedBackOnly && !typedBack) || !SameWholeValue(result.TypedAsRead(), RightResultText(rule), problem_.get()))
        return {};
    std::vector<std::string> writings;
    for (const TResultWritings::TUnit& unit : result.Units()) {
        if (unit.Kind == TResultWritings::EKind::Same || (!typedBack && unit.Kind != TResultWritings::EKind::Computed))
            continue;
        const std::string writing = RulesWritingOf(result, unit.Boxes.front());
        if (writing.empty())
            return {};
        if (typedBack)
            return AddedMsg(TAddedMsg::SourceTypedBack, writing);
        writings.push_back(writing);
    }
    if (writings.empty())
        return {};
    return writings.size() == 1 ? AddedMsg(TAddedMsg::ComputedFurther, writings.front())
                                : AddedMsg(TAddedMsg::ComputedFurtherBoxes, JoinedList(writings));
}

// The text of the step the current input stage acts on.
const std::string& TTaskSession::StageSourceText()
{
    return Step(topStep_ - (CurrentStep().StepState == StepStateSecondInput ? 2 : 1)).ExpressionText;
}

// A result that is the step's source typed back: no step of the rule.
// Told the rule's writing of the first box that differs, the box shown.
// Where the rule computes (TResultWritings::RuleComputes: `z^{2}` and `7`
// for rule 39's `z^{14}` from `(z^{2})^{7}`, the base box read whole), it
// is a right value with the rule's work not done: refused so whether the
// rule's check took it by its value or refused it, no error counted
// (`errorWhereAWriting` unused). Where the rule's point is a writing
// (`{4/1}` for rule 41's 4), the source typed back is what the rule
// refuses: judged here only where its check took it by its value (as the
// checks of input mode "Vaba" read a whole result), `errorWhereAWriting`,
// as where a check that compares the boxes one by one refuses it, an error
// counted (SourceTypedBackError). A result whose boxes are all the rule's
// own is not judged. True: refused so.
bool TTaskSession::RefuseSourceTypedBack(TRule& rule, const TResultWritings& result,
                                         const TInputErrorContext* errorWhereAWriting)
{
    const auto differs = [](const TResultWritings::TUnit& unit) {
        return unit.Kind != TResultWritings::EKind::Same;
    };
    const auto unit = std::find_if(result.Units().begin(), result.Units().end(), differs);
    if (unit == result.Units().end())
        return false;
    const bool computes = result.RuleComputes(StageSourceText());
    if (!computes && errorWhereAWriting == nullptr)
        return false;
    const std::string text = ValueDifferenceText(rule, result, true);
    if (text.empty())
        return false;
    const auto box = unit->Boxes.front();
    if (!computes) {
        ReportInputError(ERuleInputException(SourceTypedBackError, static_cast<int32_t>(box)),
                         errorWhereAWriting->Typed, errorWhereAWriting->First, text);
    } else if (!RefusedForDroppedKey()) {
        RefuseWriting(text, box);
    }
    return true;
}

// A decimal typed from its comma (`,5`, `-,5`, `+,5`), or with more zeros
// at its end than the arithmetic holds digits (`0,5000000000000000000`), is
// the number it means: each box takes the zero before its comma, 0,5, and
// drops those zeros, before the result is judged.
void TTaskSession::TakeDecimalsAsMeant()
{
    TSolutionStep& current = CurrentStep();
    const TBoxedText boxed = SplitBoxes(current.ExpressionText);
    std::vector<std::string> contents = boxed.Contents;
    for (std::string& content : contents)
        content = DecimalsWithinArithmetic(DecimalsWithWholeZero(content));
    if (contents != boxed.Contents)
        TakeStageText(boxed.With(contents));
}

namespace {

// A box of a rule's working as the whole number it holds, written as its
// digits: a writing of one (WholeNumberDigits), or a computation of numbers
// alone whose value is whole (`2*2`, `2^{3}`, `4+4`, `8*1`, `16:2`), read by
// its value; nullopt where it is neither (a letter, a value not whole, a
// text that does not read).
std::optional<std::string> WorkingNumberDigits(const std::string& content)
{
    if (std::optional<std::string> digits = WholeNumberDigits(content))
        return digits;
    try {
        const std::unique_ptr<TAvaldis> tree = ParseAvaldis(content);
        const bool numbersAlone = tree != nullptr && !AnyNode(*tree, [](const TAvaldis& node) {
            return !(node.Is<TArv>() || node.Is<TMark>() || node.Is<TKorJag>() || node.Is<TSumVah>()
                     || node.Is<TAste>() || node.Is<TMurd>() || node.Is<TSegaarv>() || node.Is<TSulgavaldis>())
                   || (node.Is<TMark>() && node.As<TMark>().IsRelation());
        });
        if (!numbersAlone)
            return std::nullopt;
        const TSmartArv value = tree->Evaluate();
        if (!value.IsInteger())
            return std::nullopt;
        return std::to_string(value.Numerator / value.Denominator);
    } catch (const EWorkBoundExceeded&) {
        throw;
    } catch (const Exception&) {
        return std::nullopt;  // no number it reads or computes
    }
}

}  // namespace

// The first stage of a two-stage rule writes the rule's working: numbers
// the learner chose (the quotients over and under rule 7's struck numbers,
// the expanding factors of rules 9 and 6), which the rule writes as whole
// numbers' digits and its second stage reads as they stand. A box holding
// a whole number in another writing a learner uses (`08`, `(8)`, `+-8`,
// `8,0`, `{16/2}`) or computed of numbers (`2*2*2`, `2^{3}`, `4+4`, `8*1`
// for 8) takes its digits where the rule's check takes the text so: the
// second stage writes the rule's number, and no computation is left in
// the step for no rule of the type to do. True: taken.
bool TTaskSession::TakeWorkingDigits(TRule& rule)
{
    TSolutionStep& current = CurrentStep();
    const TBoxedText boxed = SplitBoxes(current.ExpressionText);
    std::vector<std::string> contents = boxed.Contents;
    for (std::string& content : contents) {
        if (const std::optional<std::string> digits = WorkingNumberDigits(content))
            content = *digits;
    }
    if (contents == boxed.Contents)
        return false;
    const std::string written = boxed.With(contents);
    if (!StageTakes(rule, written))
        return false;
    current.ExpressionText = written;
    Update(topStep_);
    return true;
}

// Whether the type's rules go on from the text to the answer in the
// type's form: the solver solves it.
bool TTaskSession::LeadsOn(const std::string& text) const
{
    try {
        const std::unique_ptr<TAvaldis> tree = ParseText(RemoveEmptyBoxes(text, nullptr, nullptr));
        problem_->SolveAutomatically(*tree);
        return true;
    } catch (const ETaskTooLongException&) {
        throw;  // no answer of where the rules lead
    } catch (const std::exception&) {
        return false;
    }
}

// Once the rule's check has taken the result: every box whose value is the
// rule's own content's there, computed no further than the rule writes it,
// takes the rule's own writing (session/RuleWriting.h), so that the step is
// the one the helps' own reach and the type's rules go on from it as from
// theirs (the factors' order, a decimal's zeros, brackets, signs, a
// fraction's signs, a whole number as a fraction, a mixed number as a
// sum), where the rule's check takes it so. The first stage of a two-stage
// rule writes the rule's working, read by its second stage: its whole
// numbers take their digits (TakeWorkingDigits), the rest is left as typed.
void TTaskSession::TakeTheRulesWriting(TRule& rule, TResultWritings& result)
{
    if (StageWritesWorking(rule)) {
        TakeWorkingDigits(rule);
        return;
    }
    const TResultWritings taken = result;
    if (!result.WriteRulesWriting())
        return;
    if (result.Text() == CurrentStep().ExpressionText || !StageTakes(rule, result.Text())) {
        result = taken;
        return;
    }
    TakeStageText(result.Text());
}

// The boxes the learner wrote otherwise than the rule, once the result
// reads (a value computed further than the rule writes it: `{4/4}` where
// the rule writes `{1+3/4}`; another value the check took), keep the
// learner's writing where the type's rules lead on from the step; else
// their plain writing where they lead on from that (`(7)` as 7); else the
// input stays open and the learner is told what to write, counted no
// error. A mixed number out of its form in such a box is told its form.
// False: refused.
bool TTaskSession::KeptWritingsLeadOn(TRule& rule, TResultWritings& result)
{
    if (StageWritesWorking(rule))
        return true;
    if (!CheckTypedMixedNumbers(rule))
        return false;
    const std::optional<std::size_t> box = result.FirstKeptBox();
    if (!box)
        return true;
    // The numbers kept, written plain first, else as they are.
    const std::string kept = CurrentStep().ExpressionText;
    TResultWritings plain = result;
    const bool written = plain.WriteKeptPlain() && plain.Text() != kept && StageTakes(rule, plain.Text());
    if (written && LeadsOn(plain.Text())) {
        result = plain;
        TakeStageText(result.Text());
        return true;
    }
    if (LeadsOn(kept))
        return true;
    const std::string writing = RulesWritingOf(result, *box);
    // The box the writing shown goes into: after a sign box filled as the rule does.
    std::size_t shown = *box;
    for (const TResultWritings::TUnit& unit : result.Units()) {
        if (unit.Boxes.front() == *box)
            shown = result.ShownBox(unit);
    }
    RefuseWriting(writing.empty() ? AddedMsg(TAddedMsg::WritingLeadsNowhere)
                                  : AddedMsg(TAddedMsg::WritingLeadsNowhereShown, writing),
                  shown);
    return false;
}

// A step is taken only when its text reads back: a right result the
// learner wrote so that it does not (a fraction as a power's base without
// brackets, "+-" before a bracket) is written so that it does, where the
// rule's check accepts that writing too; else the input stays open and the
// learner is told what to write.
bool TTaskSession::ResultReadsBack(TRule& rule, TResultWritings& result)
{
    TSolutionStep& current = CurrentStep();
    if (ResultTextReads(current.ExpressionText, current.RuleCode))
        return true;
    // A first stage that a second one follows writes the rule's working (rule
    // 7's cancelled factors), read by the rule's second stage, not as an
    // expression.
    if (StageWritesWorking(rule))
        return true;
    std::optional<std::string> written = ReadableResultText(current.ExpressionText, RightResultText(rule));
    if (written && !StageTakes(rule, *written))
        written.reset();
    if (!written) {
        ports_.Messages->ShowErrorMessage(AddedMsg(TAddedMsg::ResultUnread), 3);
        Changed();
        return false;
    }
    TakeStageText(*written);
    result = JudgedResult(rule);
    return true;
}

// The accepted input: the second stage follows, or the step is complete.
bool TTaskSession::FinishInput()
{
    TSolutionStep& current = CurrentStep();
    auto rule = CreateRuleByCode(current.RuleCode, problem_.get());
    if (!rule)
        return false;
    const int32_t ruleCode = current.RuleCode;
    const int32_t mode = current.StepInputMode;
    if (current.StepState == StepStateFirstInput && rule->StageCount(mode, current.RuleObject.get()) > 1) {
        std::unique_ptr<TAvaldis> source = MarkedExpression(Step(topStep_ - 1));
        rule->ApplyStage2(source, current.Typed(), current.RuleObject.get(), mode);
        if (!source)
            throw EInternalError("the rule left no second stage");
        current.EditMode = EditModeView;
        current.StepState = StepStateFinished;
        SetEndSign(current, ruleCode);
        Update(topStep_);
        std::unique_ptr<TRuleObject> copy = current.RuleObject ? current.RuleObject->Clone() : nullptr;
        TSolutionStep& next = PushStep();
        next.RuleCode = ruleCode;
        next.StepInputMode = mode;
        next.RuleObject = std::move(copy);
        next.ParamText = next.RuleObject ? next.RuleObject->ToText() : std::string();
        next.StepState = StepStateSecondInput;
        next.CaptionIndex = SecondStageCaptionIndex(ruleCode, next.RuleObject.get(), RuleCaptionIndex(ruleCode));
        next.StepBoxCodes = source->GetConstraintCodes();
        next.ExpressionText = source->TextWithEmptyBoxes();
        next.StepMarks.clear();
        next.EndSign.clear();
        SetStartSign(next, ruleCode);
        ShowStepIfNeeded(topStep_);
        UpdateEditModes();
        if (next.StepBoxCodes.empty())
            ConfirmInput();
        return true;
    }
    current.EditMode = EditModeCurrent;
    current.StepState = StepStateFinished;
    Update(topStep_);
    Log(ApplyRuleOkLogText(ruleCode));
    return true;
}

bool TTaskSession::ConfirmInputBody(const TOpenAction&, const TDroppedKeys& dropped, const std::string& endPassed)
{
    hold_.Check();
    // The keys dropped since the last confirmation and the line's other
    // reading are this one's alone (a second stage confirmed at once from
    // here has none).
    TDroppedKeys outer = std::exchange(droppedKeys_, dropped);
    std::string outerReading = std::exchange(endPassed_, endPassed);
    bool accepted = false;
    try {
        accepted = ConfirmTypedInput();
    } catch (...) {
        droppedKeys_ = std::move(outer);
        endPassed_ = std::move(outerReading);
        throw;
    }
    droppedKeys_ = std::move(outer);
    endPassed_ = std::move(outerReading);
    return accepted;
}

// A refusal that would count an error, at a confirmation after a box
// dropped a key typed since the last one: what is refused is not what the
// learner typed. The learner is told, in one text for each box, the keys
// it dropped, what it holds and what it takes, the box shown, counted no
// error. True: told so.
bool TTaskSession::RefusedForDroppedKey()
{
    if (droppedKeys_.empty() || topStep_ < 1)
        return false;
    const TSolutionStep& current = CurrentStep();
    const TStrings typed = current.Typed();
    std::string text;
    std::vector<int32_t> told;
    for (const TDroppedKey& first : droppedKeys_) {
        if (std::find(told.begin(), told.end(), first.Box) != told.end())
            continue;
        told.push_back(first.Box);
        std::vector<char32_t> keys;
        for (const TDroppedKey& dropped : droppedKeys_)
            if (dropped.Box == first.Box)
                keys.push_back(dropped.Key);
        const bool inside = first.Box >= 0 && static_cast<std::size_t>(first.Box) < typed.size();
        const std::string one =
            KeysDroppedText(first.Code, keys, inside ? typed[static_cast<std::size_t>(first.Box)] : "");
        if (!one.empty())
            text += (text.empty() ? "" : " ") + one;
    }
    if (text.empty())
        return false;
    // A "+" a term box of a template with term slots dropped (the box takes
    // a term's minus, not a plus): the next term had no box, and the
    // learner is told how to add one.
    if (current.StructuredObject() != nullptr && current.StepInputMode == InputModeStruktuurne
        && std::any_of(droppedKeys_.begin(), droppedKeys_.end(),
                       [](const TDroppedKey& key) { return key.Code == BoxWholeTerm && key.Key == U'+'; }))
        text += " " + AddedMsg(TAddedMsg::TermSlotAdded);
    if (current.Shown) {
        TErrorPlace place;
        place.BoxIndex = droppedKeys_.front().Box;
        ports_.Views->ShowErrorPlace(topStep_, place);
    }
    ports_.Messages->ShowErrorMessage(text, 3);
    UpdateEditModes();
    return true;
}

bool TTaskSession::ConfirmTypedInput()
{
    if (topStep_ < 1)
        return false;
    const int32_t state = CurrentStep().StepState;
    if (state != StepStateFirstInput && state != StepStateSecondInput)
        return false;  // nothing is being typed
    Unsaved();
    stageRight_.reset();
    // The checks' searches are bounded by the task's length: past that the
    // input stays open and the learner is told the task is too long.
    try {
        return ConfirmStage();
    } catch (const ETaskTooLongException& e) {
        RefuseAsTooLong(e);
        return false;
    }
}

// The stages of a typed result's judgement, in the order listed beside
// ConfirmStage's declaration (session/TaskSession.h).
bool TTaskSession::ConfirmStage()
{
    auto rule = CreateRuleByCode(CurrentStep().RuleCode, problem_.get());
    if (!rule)
        return false;
    TakeEndPassedReading(*rule);
    TakeDecimalsAsMeant();
    // The typed result judged once by its boxes' values; each stage below
    // reads the judgement and the text it takes.
    TResultWritings result = JudgedResult(*rule);
    {
        bool completed = false;
        try {
            if (!CheckInput(*rule, result, completed))
                return false;
            if (completed)
                Update(topStep_);
        } catch (const ERuleException& e) {
            ReportInputError(e, CurrentStep().Typed(), {});
            return false;
        }
    }
    TakeTheRulesWriting(*rule, result);
    // A result whose text could not be read again (in input modes 1 and 2
    // the boxes' marks lengthen the steps of a very long task) would leave
    // the learner at a step nothing can go on from: the input stays open.
    // The message and the instruction say the way on.
    if (ResultTooLong()) {
        ports_.Messages->ShowErrorMessage(ResultTooLongText(), 3);
        Changed();
        return false;
    }
    if (!ResultReadsBack(*rule, result) || !KeptWritingsLeadOn(*rule, result))
        return false;
    bool accepted = false;
    try {
        accepted = FinishInput();
    } catch (const EArithmException& e) {
        // The second stage's numbers went beyond the exact arithmetic (a
        // fraction expanded by a huge factor): the first stage stays open.
        ReportArithmError(e.Code);
        return false;
    } catch (const ERuleException& e) {
        ReportInputError(e, CurrentStep().Typed(), {});
        return false;
    }
    if (accepted) {
        UpdateEditModes();
        Changed();
    }
    return accepted;
}

void TTaskSession::CancelInputBody(const TOpenAction&)
{
    hold_.Check();
    if (topStep_ < 1)
        return;
    Unsaved();
    TSolutionStep& current = CurrentStep();
    if (current.StepState == StepStateSecondInput) {
        if (topStep_ >= 2 && !NeedsMarks(current.RuleCode, current.StepInputMode, Step(topStep_ - 2).ExpressionText)) {
            StepBack(false);
            return;
        }
        if (current.Shown)
            ports_.Views->HideStep(topStep_);
        current.Shown = false;
        TSolutionStep& first = Step(topStep_ - 1);
        first.StepState = StepStateFirstInput;
        ClearEndSign(first);
        Update(topStep_ - 1);
        --topStep_;
        Changed();
        UpdateEditModes();
        if (CurrentStep().StepBoxCodes.empty())
            CancelInput();
        return;
    }
    if (current.StepState == StepStateFirstInput) {
        if (current.Shown)
            ports_.Views->HideStep(topStep_);
        current.Shown = false;
        current.StepState = StepStateMarking;
        FollowModeChoice();
        TSolutionStep& previous = Step(topStep_ - 1);
        ClearEndSign(previous);
        Update(topStep_ - 1);
        UpdateEditModes();
        Changed();
    }
}

// ---- Structured result ----

void TTaskSession::RebuildTemplate()
{
    RebuildTemplate(CurrentStep().Typed());
}

void TTaskSession::RebuildTemplate(const TStrings& typed)
{
    try {
        TSolutionStep& current = CurrentStep();
        auto rule = CreateRuleByCode(current.RuleCode, problem_.get());
        if (!rule)
            return;
        std::unique_ptr<TAvaldis> source;
        if (current.StepState == StepStateSecondInput) {
            const TSolutionStep& first = Step(topStep_ - 1);
            source = MarkedExpression(Step(topStep_ - 2));
            rule->ApplyStage2(source, first.Typed(), first.RuleObject.get(), first.StepInputMode);
        } else {
            source = MarkedExpression(Step(topStep_ - 1));
            rule->Apply(source, current.StepInputMode, current.RuleObject.get());
        }
        if (!source)
            return;
        const std::string pattern = source->TextWithEmptyBoxes();
        std::string text;
        size_t next = 0;
        size_t i = 0;
        while (i < pattern.size()) {
            if (next < typed.size() && pattern.compare(i, 2, "??") == 0) {
                text += "?" + typed[next++] + "?";
                i += 2;
            } else if (next >= typed.size()) {
                text += pattern.substr(i);
                break;
            } else {
                text += pattern[i++];
            }
        }
        current.StepBoxCodes = source->GetConstraintCodes();
        current.ExpressionText = text;
        Update(topStep_);
    } catch (...) {
        // The template stays as it was.
    }
}

TRuleExtObject* TTaskSession::StructuredCurrent()
{
    if (topStep_ < 1)
        return nullptr;
    Unsaved();
    return CurrentStep().StructuredObject();
}

void TTaskSession::AddResultTermBody(const TOpenAction&)
{
    hold_.Check();
    TRuleExtObject* ext = StructuredCurrent();
    if (ext == nullptr)
        return;
    TSolutionStep& current = CurrentStep();
    const int n = current.Shown ? 2 * (static_cast<int>(current.StepBoxCodes.size()) - 1) : 0;
    ext->A += 1;
    RebuildTemplate();
    if (current.Shown)
        ports_.Views->FocusStep(topStep_, NthPos("?", n + 2, current.ExpressionText));
}

void TTaskSession::RemoveResultTermBody(const TOpenAction&)
{
    hold_.Check();
    TRuleExtObject* ext = StructuredCurrent();
    if (ext == nullptr)
        return;
    ext->A = std::max(1, ext->A - 1);
    RebuildTemplate();
}

void TTaskSession::ResultStructureHelpBody(const TOpenAction&, bool log)
{
    hold_.Check();
    TRuleExtObject* ext = StructuredCurrent();
    if (ext == nullptr)
        return;
    TSolutionStep& current = CurrentStep();
    const std::string textBefore = current.ExpressionText;
    const TConstraintCodes codesBefore = current.StepBoxCodes;
    ext->A = ext->B;
    RebuildTemplate();
    if (!log)
        return;
    try {
        const TSolutionStep& previous = Step(topStep_ - 1);
        auto record = NewHelp<TStructureExtendHelpRecord>(current.RuleCode, current.StepInputMode);
        record.Expression = previous.ExpressionText;
        record.Selections = previous.StepMarks;
        record.StepIndex = topStep_;
        record.InputText = textBefore;
        record.ExtendedText = current.ExpressionText;
        record.ConstraintCodes = codesBefore;
        record.ExtendedCodes = current.StepBoxCodes;
        ports_.Records->AddStructureExtendHelp(record);
    } catch (...) {
    }
}

}  // namespace kolvik
