#include "problems/Problem.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "model/Avaldis.h"
#include "model/MixedNumberForm.h"
#include "model/WorkBound.h"
#include "problems/AnswerForm.h"
#include "problems/ProblemMessages.h"
#include "problems/ProblemWorkBound.h"
#include "problems/RuleSearchMemo.h"
#include "rules/ArithmeticCheck.h"
#include "rules/EmptyBoxes.h"
#include "rules/Rule.h"
#include "rules/RuleFactory.h"

namespace kolvik {

namespace {

constexpr int32_t SubstitutionRule = 36;
// The rules of RuleCodeInfo's subsystem 5 act on a relation's two sides.
constexpr int32_t EquationRulesSubsystem = 5;
constexpr int32_t SignedFractionMessage = 399;
constexpr int32_t TestTypeParameterMessage = 0;

bool Contains(const TIntegers& list, int32_t code)
{
    return std::find(list.begin(), list.end(), code) != list.end();
}

// The type's rules, its buttons and extra rules: the operations of numbers
// its answer form judges are those they do.
TIntegers TypeRules(const TProblem& problem)
{
    TIntegers rules = problem.AllowedRules();
    const TIntegers extra = problem.ExtraRules();
    rules.insert(rules.end(), extra.begin(), extra.end());
    return rules;
}

}  // namespace

TProblem::TProblem(const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> avaldis, TTStrings parameters)
    : TProblemContext(descriptor.Type), descriptor_(descriptor)
{
    Avaldis = std::move(avaldis);
    Parameters = std::move(parameters);
}

TProblem::~TProblem() = default;

// ---- Validation ----

std::size_t TProblem::WorkBoundLength(const TAvaldis& expression) const
{
    std::size_t length = expression.GetText().size();
    for (const std::string& parameter : Parameters)
        length += parameter.size();
    return length;
}

void TProblem::Validate()
{
    if (!Avaldis)
        throw EInternalError("a problem without a task expression");
    // The whole check, the automatic solution included, has a work bound
    // scaled with the task's length: past it the task is too long to check.
    WithinWorkBound(*this, *Avaldis, [this] { ValidateWithinBound(); });
}

void TProblem::ValidateWithinBound()
{
    CheckTaskOfType();
    SolveKeepingAnswer();
}

void TProblem::CheckTaskOfType()
{
    ParseParameters();
    if (HasSignedFraction(*Avaldis))
        throw EIndeterminacyException(SignedFractionMessage);
    SubstitutionPass();
    CheckArithmeticOfType(this, *Avaldis);
    ValidateTask();
}

void TProblem::SubstitutionPass() const
{
    // Without substitution the copy would be the task itself, which the
    // check that follows this pass checks alike.
    if (!UsesSubstitution())
        return;
    std::unique_ptr<TAvaldis> copy = Avaldis->Clone();
    std::unique_ptr<TRule> rule = CreateRuleByCode(SubstitutionRule, this);
    int32_t steps = 0;
    while (copy && !FindRuleSelections(*rule, *copy).empty()) {
        RefuseValueWithItsLetter(*rule, *copy);
        if (++steps > MaxSolverSteps)
            RaiseUnsolvableTask(ProblemType());
        try {
            ApplyRuleAutomatically(copy, SubstitutionRule);
        } catch (const ERuleException&) {
            break;  // no value for the letter: the copy is checked as it stands
        }
    }
    if (!copy)
        return;
    CheckArithmeticOfType(this, *copy);
}

void TProblem::RefuseValueWithItsLetter(TRule& rule, TAvaldis& copy) const
{
    std::unique_ptr<TRuleObject> own;
    if (rule.MakeDefaultParam(copy, InputModeVaba, own))
        return;  // the rule's own value: a letter's number, a system's expression
    // The value is the task's parameter as given: a letter of the task in it
    // (y with 1y) would be substituted into itself without end. Only the
    // test type takes its parameter so; code 0 is its one message.
    const std::string value = FirstParameter();
    const std::string text = copy.GetText();
    for (const char c : value) {
        if (c >= 'a' && c <= 'z' && text.find(c) != std::string::npos)
            throw EProblemException(TestTypeParameterMessage);
    }
}

// ---- Object operations ----

void TProblem::ParseParameters()
{
    if (descriptor_.ParseParameters != nullptr)
        descriptor_.ParseParameters(*this);
}

void TProblem::ValidateTask()
{
    if (descriptor_.ValidateTask != nullptr)
        descriptor_.ValidateTask(*this);
}

void TProblem::CheckFinal(TAvaldis& expression) const
{
    // The type's check asks many rules of one tree: they share one facts
    // pass (its arithmetic check made once) and one memo of the searches.
    const TRuleSearchMemo memo(this, expression);
    if (descriptor_.FinalCode != nullptr) {
        if (const int32_t code = descriptor_.FinalCode(*this, expression); code != -1)
            throw EProblemException(code);
    } else if (descriptor_.CheckFinal != nullptr) {
        descriptor_.CheckFinal(*this, expression);
    }
    if (const int32_t code = FormCode(expression); code != -1)
        throw EProblemException(code);
}

int32_t TProblem::FormCode(const TAvaldis& expression) const
{
    // No type's answer writes a mixed number out of its form (0{9/10},
    // 1{35/29}, 3{-23/29}), which a learner's typed result is refused for
    // too; nor is an answer out of the type's form (AnswerForm.h: a writing
    // no answer takes, the letter not alone where the type answers "letter
    // = number"). Where the type's own check passes such an answer and no
    // step mends it (NextRule), the rule-choice help and solving to the end
    // say this code's text as well.
    if (MixedNumberFaults(expression).Any())
        return MixedNumberFormCode;
    return AnswerFormCode(descriptor_.AnswerForm, TypeRules(*this), expression, Avaldis.get(), Parameters);
}

int32_t TProblem::NextRule(TAvaldis& expression) const
{
    // The final check and the strategy ask many of the same rules.
    const TRuleSearchMemo memo(this, expression);
    bool ownFinal = false;
    try {
        if (descriptor_.FinalCode != nullptr) {
            ownFinal = descriptor_.FinalCode(*this, expression) == -1;
        } else {
            if (descriptor_.CheckFinal != nullptr)
                descriptor_.CheckFinal(*this, expression);
            ownFinal = true;
        }
    } catch (const std::exception&) {
        // not finished: the strategy names the next step
    }
    const auto strategy = [&] {
        return descriptor_.Strategy != nullptr ? descriptor_.Strategy(*this, expression) : -1;
    };
    if (!ownFinal)
        return strategy();
    // Finished only where the whole final check passes. An answer the
    // type's own check takes but out of the form is no end: the strategy
    // is asked, and the step it names goes on only where it mends the
    // writing: a rule that rewrites a part in place, whose result has the
    // form or fewer writings out of it. The type's own work is done there:
    // an equation rule's step (both sides multiplied, a term moved, the
    // sides swapped) would do it again or undo it, as would a step that
    // turns a mixed number into a fraction to be turned back, and a rule
    // named without asking, as some strategies name their last, may find
    // no place. Where none goes on, the final check's refusal says what to
    // write.
    if (FormCode(expression) == -1)
        return -1;
    const int32_t rule = strategy();
    const TRuleCodeInfo* info = RuleCodeInfo(rule);
    if (info == nullptr || info->Subsystem == EquationRulesSubsystem || !RuleApplies(rule, expression, this))
        return -1;
    try {
        std::unique_ptr<TAvaldis> result = expression.Clone();
        ApplyRuleAutomatically(result, rule);
        if (result && (FormCode(*result) == -1 || OutOfFormWritings(*result) < OutOfFormWritings(expression)))
            return rule;
    } catch (const EWorkBoundExceeded&) {
        throw;
    } catch (const Exception&) {
        // the step cannot be made: it mends nothing
    }
    return -1;
}

int32_t TProblem::OutOfFormWritings(const TAvaldis& expression) const
{
    const TMixedNumberFaults mixed = MixedNumberFaults(expression);
    return mixed.ZeroWholeParts + mixed.FractionParts
           + JudgedWritingFaults(descriptor_.AnswerForm, expression, Avaldis.get(), Parameters).Total()
           + OperationsLeft(descriptor_.AnswerForm, TypeRules(*this), expression).Total();
}

std::string TProblem::StepSign(int32_t ruleCode) const
{
    return descriptor_.StepSign != nullptr ? descriptor_.StepSign(ruleCode) : std::string("=");
}

void TProblem::CreateAnswerWindow(const TAvaldis& /*expression*/)
{
    AnswerWindow.reset();
}

// The answer window's own work (its drawing, its event loop) runs with the
// work bound paused: a window is neither counted nor interrupted.
void TProblem::FreeAnswerWindow()
{
    const TWorkPause pause;
    AnswerWindow.reset();
}

bool TProblem::ShowAnswerWindow(bool modal)
{
    if (!AnswerWindow)
        return true;
    const TWorkPause pause;
    AnswerWindow->RakendaKeel();
    if (!modal) {
        AnswerWindow->ShowNonModal();
        return true;
    }
    if (AnswerWindow->IsVisible())
        AnswerWindow->Hide();
    return AnswerWindow->ShowModal();
}

void TProblem::CloseAnswerWindow()
{
    const TWorkPause pause;
    if (AnswerWindow && AnswerWindow->IsVisible())
        AnswerWindow->Close();
}

bool TProblem::CheckAnswer(const TAvaldis& /*expression*/)
{
    return true;
}

std::string TProblem::AnswerText(const TAvaldis& expression) const
{
    return expression.GetText();
}

// ---- Class level ----

TIntegers TProblem::AllowedRules(int32_t problemType)
{
    const TProblemDescriptor* row = FindProblemDescriptor(problemType);
    return row != nullptr && row->AllowedRules != nullptr ? row->AllowedRules() : TIntegers();
}

TIntegers TProblem::ExtraRules(int32_t problemType)
{
    const TProblemDescriptor* row = FindProblemDescriptor(problemType);
    return row != nullptr && row->ExtraRules != nullptr ? row->ExtraRules() : TIntegers();
}

bool TProblem::UsesSubstitution(int32_t problemType)
{
    return Contains(AllowedRules(problemType), SubstitutionRule) || Contains(ExtraRules(problemType), SubstitutionRule);
}

bool TProblem::OffersRule(int32_t code) const
{
    return Contains(AllowedRules(), code) || Contains(ExtraRules(), code);
}

TParamTemplate TProblem::ParamTemplate(int32_t problemType, const TAvaldis* expression)
{
    const TProblemDescriptor* row = FindProblemDescriptor(problemType);
    return row != nullptr && row->ParamTemplate != nullptr ? row->ParamTemplate(expression) : TParamTemplate();
}

void TProblem::CheckArithmetic(const TAvaldis& expression)
{
    kolvik::CheckArithmetic(expression);
}

void TProblem::ReplaceUndefinedPowers(TAvaldis& expression)
{
    kolvik::ReplaceUndefinedPowers(expression);
}

std::string TProblem::RemoveEmptyBoxes(const std::string& text, const TConstraintCodes* codes,
                                       TConstraintCodes* newCodes)
{
    return kolvik::RemoveEmptyBoxes(text, codes, newCodes);
}

}  // namespace kolvik
