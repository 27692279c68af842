#include "problems/ProblemLetterEquations.h"

#include <memory>
#include <optional>
#include <string>

#include "model/Arithmetic.h"
#include "problems/ProblemRelationChecks.h"
#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/Rule.h"
#include "rules/equations/RuleAsendaMuutuja.h"
#include "rules/RuleFactory.h"

namespace kolvik {

namespace {

constexpr int32_t LetterBoxCode = 2;

// Codes shared by types 40 and 57.
enum : int32_t {
    ErrNotTask = 0,
    ErrParamEmpty = 1,
    ErrParamLength = 2,
    ErrParamNotLetter = 3,
    ErrParamAbsent = 4,
    ErrBrackets = 5,
    ErrCollect = 6,
    ErrAddNumbers = 7,
    ErrReduce = 8,
    ErrImproper = 9,
    ErrMultiplyNumbers = 10,
    ErrDivide = 11,
    ErrFractions = 12,
    ErrWrongSide = 13,
    IdentityBase = 14,
    ErrMinusFront = 25,
    ErrUnsolvable = 26,
    ErrNotExpressed = 27,
    ErrBorrow = 28,
    ErrLetterVanished = 29,
    ErrMixedBlocks = 30,
    ErrOneLetter = 31,
    ErrPower = 32,
};

TIntegers FractionGroup()
{
    return {9, 7, 3, 4, 20, 10, 11, 22};
}

TIntegers WithFractionGroup(TIntegers head)
{
    head.push_back(-1);
    const TIntegers group = FractionGroup();
    head.insert(head.end(), group.begin(), group.end());
    return head;
}

TIntegers AvaldaRules()
{
    return WithIdentityButtons(WithFractionGroup({30, 23, 27, 33, 34, 16, 37, 1, 6, 5}));
}

// Rule 2 writes as one monomial the product a factor taken out leaves when
// its bracket ends as one number (t(7+v-v) to t(7), opened t*7): no other
// rule of the type reads t*7 as the term 7t, and the task could not be
// finished from there.
TIntegers ParameeterRules()
{
    return WithIdentityButtons(WithFractionGroup({30, 23, 27, 33, 34, 53, 16, 37, 1, 2, 6, 5}));
}

// Rule 2 writes a term the task gives as a product of monomials (2*x+y=3)
// as one monomial, as the normal form writes it.
TIntegers NormKujuleRules()
{
    TIntegers rules = WithFractionGroup({30, 23, 27, 33, 16, 37, 1, 2, 6, 5});
    rules.push_back(13);
    return WithIdentityButtons(rules);
}

void ParseLetter(TProblem& problem)
{
    if (problem.Parameters.empty() || problem.Parameters.front().empty())
        RaiseProblem(ErrParamEmpty);
    const std::string& letter = problem.Parameters.front();
    if (letter.size() != 1)
        RaiseProblem(ErrParamLength);
    if (letter[0] < 'a' || letter[0] > 'z')
        RaiseProblem(ErrParamNotLetter);
    if (problem.Avaldis->GetText().find(letter) == std::string::npos)
        RaiseProblem(ErrParamAbsent);
    problem.ParameterLetter = letter;
}

TParamTemplate AvaldaTemplate(const TAvaldis* /*expression*/)
{
    return {"??", 9, {LetterBoxCode}};
}

TParamTemplate ParameeterTemplate(const TAvaldis* /*expression*/)
{
    return {"??", 12, {LetterBoxCode}};
}

// The task check of types 57 and 56: an equation in at least two letters
// without powers.
void ValidateTwoLetterEquation(const TProblem& problem, int32_t oneLetter, int32_t power)
{
    const TAvaldis& task = *problem.Avaldis;
    if (!IsEquation(task))
        RaiseProblem(ErrNotTask);
    std::string first;
    std::string second;
    FindTwoVariables(&task, first, second);
    if (second.empty())
        RaiseProblem(oneLetter);
    if (task.GetText().find('^') != std::string::npos)
        RaiseProblem(power);
}

void ValidateAvalda(const TProblem& problem)
{
    if (!IsEquation(*problem.Avaldis))
        RaiseProblem(ErrNotTask);
}

void ValidateParameeter(const TProblem& problem)
{
    ValidateTwoLetterEquation(problem, ErrOneLetter, ErrPower);
}

// left - right of the equation with the numbers x and y put in for the two
// letters (rule 36's substitution).
TSmartArv SidesDifferenceAt(const TAvaldis& equation, const std::string& first, int64_t x,
                            const std::string& second, int64_t y)
{
    std::unique_ptr<TAvaldis> copy = equation.Clone();
    TRuleAsendaMuutuja::ReplaceVariable(copy, InputModeVaba, first, *TArv::CreateFromInt64(x));
    TRuleAsendaMuutuja::ReplaceVariable(copy, InputModeVaba, second, *TArv::CreateFromInt64(y));
    TSmartArv difference = copy->GetLeftSide()->Evaluate();
    difference.Sub(copy->GetRightSide()->Evaluate());
    return difference;
}

// Once like terms are collected, both letters remain: a letter whose terms
// cancel leaves an equation in one letter (or none), which has no normal form
// in two letters, and dividing it through would bring fractions (s=-1{1/3})
// or turn 0=6 into 0=1. An equation whose sides cannot be evaluated this way
// is left to the other checks.
bool BothLettersRemain(const TAvaldis& task, const std::string& first, const std::string& second)
{
    try {
        const TSmartArv base = SidesDifferenceAt(task, first, 1, second, 1);
        TSmartArv firstStep = SidesDifferenceAt(task, first, 2, second, 1);
        firstStep.Sub(base);
        TSmartArv secondStep = SidesDifferenceAt(task, first, 1, second, 2);
        secondStep.Sub(base);
        return firstStep.CompareInt64(0) != 0 && secondStep.CompareInt64(0) != 0;
    } catch (const EArithmException&) {
        return true;
    }
}

void ValidateNormKujule(const TProblem& problem)
{
    ValidateTwoLetterEquation(problem, 1, 2);
    std::string first;
    std::string second;
    FindTwoVariables(problem.Avaldis.get(), first, second);
    if (!BothLettersRemain(*problem.Avaldis, first, second))
        RaiseProblem(1);
}

// The expression reads "letter = ..." with the parameter letter.
bool LeftIsParameterLetter(const TProblem& problem, const TAvaldis& expression)
{
    return expression.Is<TVorrand>() && expression.GetLeftSide()->Is<TMuutuja>()
           && expression.GetLeftSide()->GetVariableName() == problem.ParameterLetter;
}

// ... and the letter is gone from the right side.
bool LetterExpressed(const TProblem& problem, const TAvaldis& expression)
{
    return LeftIsParameterLetter(problem, expression)
           && expression.GetRightSide()->GetText().find(problem.ParameterLetter) == std::string::npos;
}

// The end of the final check of types 40 and 57, when no open work was found:
// its code, -1 when final.
int32_t LetterExpressedCode(const TProblem& problem, TAvaldis& expression)
{
    if (LeftIsParameterLetter(problem, expression))
        return -1;
    const TAvaldis* firstVariable = FindFirstVariable(&expression);
    std::string first;
    std::string second;
    FindTwoVariables(&expression, first, second);
    if ((firstVariable != nullptr && firstVariable->GetVariableName() == problem.ParameterLetter)
        || second == problem.ParameterLetter)
        return ErrUnsolvable;
    return ErrLetterVanished;
}

// Type 40 is solved at once when the letter stands alone on the left and no
// rule of its buttons (but 33, 30 and 27) has work left.
bool AvaldaSolvedAtOnce(const TProblem& problem, TAvaldis& expression)
{
    if (!LeftIsParameterLetter(problem, expression))
        return false;
    for (const int32_t code : AvaldaRules()) {
        if (code == -1 || code == 33 || code == 30 || code == 27)
            continue;
        if (code == 20 ? MixedBlocksBothSides(problem, expression) : TProblem::RuleApplies(code, expression, &problem))
            return false;
    }
    return true;
}

// The open work of types 40 and 57, in their order; type 40 asks for the
// brackets first, type 57 after the terms are in place. The code of the
// final check, -1 when final.
int32_t ExpressWorkCode(const TProblem& problem, TAvaldis& expression, bool bracketsFirst)
{
    if (const int32_t code = IdentityGroupCode(IdentityBase, expression, &problem); code != -1)
        return code;
    const auto brackets = [&] {
        return TProblem::RuleApplies(37, expression, &problem) || TProblem::RuleApplies(16, expression, &problem);
    };
    if (bracketsFirst && brackets())
        return ErrBrackets;
    if (TProblem::RuleApplies(22, expression, &problem))
        return ErrMinusFront;
    if (TProblem::RuleApplies(5, expression, &problem))
        return ErrMultiplyNumbers;
    const std::optional<std::string> sign = BothSidesDefaultSign(problem, expression);
    if (sign && FractionTermCount(expression) >= 1)
        return ErrFractions;
    if (MixedBlocksBothSides(problem, expression))
        return ErrMixedBlocks;
    if (const int32_t code = FirstApplyingCode(
            {{3, ErrBorrow}, {6, ErrAddNumbers}, {1, ErrCollect}, {23, ErrWrongSide}, {34, ErrNotExpressed}},
            expression, &problem);
        code != -1)
        return code;
    if (!bracketsFirst && brackets())
        return ErrBrackets;
    if (sign)
        return ErrDivide;
    if (TProblem::RuleApplies(7, expression, &problem))
        return ErrReduce;
    if (TProblem::RuleApplies(4, expression, &problem))
        return ErrImproper;
    return LetterExpressedCode(problem, expression);
}

int32_t AvaldaFinalCode(const TProblem& problem, TAvaldis& expression)
{
    return AvaldaSolvedAtOnce(problem, expression) ? -1 : ExpressWorkCode(problem, expression, true);
}

// Type 57 is solved at once when the letter is expressed and the right side
// needs no more simplifying.
bool ParameeterSolvedAtOnce(const TProblem& problem, const TAvaldis& expression)
{
    if (!LetterExpressed(problem, expression))
        return false;
    std::unique_ptr<TAvaldis> right = expression.GetRightSide()->Clone();
    for (const int32_t code : {40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49, 22, 5, 3, 6, 1, 37, 16, 7, 4}) {
        if (TProblem::RuleApplies(code, *right, &problem))
            return false;
    }
    return true;
}

int32_t ParameeterFinalCode(const TProblem& problem, TAvaldis& expression)
{
    return ParameeterSolvedAtOnce(problem, expression) ? -1 : ExpressWorkCode(problem, expression, false);
}

int32_t AvaldaStrategy(const TProblem& problem, TAvaldis& expression)
{
    TStrategySteps s(problem, expression);
    return FirstStep({[&] { return s.PowerIdentity(); }, [&] { return s.First({37, 16, 5, 22}); },
                      [&] { return s.ClearFractions(); }, [&] { return s.MixedNumbers(); },
                      [&] { return s.Fractions(); }, [&] { return s.First({23, 34}); }, [&] { return s.BothSides(); }});
}

constexpr int32_t FactorOutRule = 53;

// Rule 53 helps to express the letter only where the common factor it takes
// out holds the letter (z-sz=-10 to z(1-s)=-10). Taken out of terms without
// the letter (-s=9x-6 to -s=3(3x-2)) it is work that rule 37 undoes at once,
// and the two would follow each other without end.
bool FactorsOutParameterLetter(const TProblem& problem, TAvaldis& expression)
{
    if (!TProblem::RuleApplies(FactorOutRule, expression, &problem))
        return false;
    std::unique_ptr<TRule> rule = CreateRuleByCode(FactorOutRule, &problem);
    std::unique_ptr<TAvaldis> marked = expression.Clone();
    try {
        for (const TSelection& place : FindRuleSelections(*rule, *marked))
            SelectChild(*marked, place);
    } catch (const Exception&) {
        return true;  // a place that cannot be marked: rule 53 as it finds it
    }
    for (const TAvaldis* part : marked->GetSelected()) {
        if (part->GetText().find(problem.ParameterLetter) != std::string::npos)
            return true;
    }
    return false;
}

// The letter, a bracket, a decimal number occurs in the expression (a walk
// that spends no work: the strategy's steps on the task's own solution
// spend the same work as before they were asked).
bool HoldsLetter(const TAvaldis& expression, const std::string& letter)
{
    return AnyNode(expression, [&letter](const TAvaldis& node) {
        return node.Is<TMuutuja>() && node.GetVariableName() == letter;
    });
}

bool HoldsBracket(const TAvaldis& expression)
{
    return AnyNode(expression, [](const TAvaldis& node) { return node.Is<TSulgavaldis>(); });
}

bool HoldsDecimal(const TAvaldis& expression)
{
    return AnyNode(expression, IsWrittenDecimal);
}

// Rule 34 expresses the letter once rule 53 has taken it out. With decimals
// the factor taken out may be one it refuses (-1,8vz-z to -0,2z(9v+5)):
// rule 37 would open it again, and rule 33 clears the decimals first.
bool ExpressedAfterFactoring(const TProblem& problem, const TAvaldis& expression)
{
    std::unique_ptr<TAvaldis> factored = expression.Clone();
    try {
        problem.ApplyRuleAutomatically(factored, FactorOutRule);
        return factored && TProblem::RuleApplies(34, *factored, &problem);
    } catch (const Exception&) {
        return false;
    }
}

// "... = letter" with the letter nowhere else and a fraction on the left
// (a learner exchanged the sides after expressing the letter): the sides
// exchanged give the letter expressed. Rule 23 would move the letter back
// to the left and leave the fraction there, which it does not move, with no
// rule to go on. (Without a fraction rule 23 and rule 33 end the same way,
// as the task's own solution of -6-5y=t does.)
bool LetterAloneOnTheRight(const TProblem& problem, const TAvaldis& expression)
{
    return expression.Is<TVorrand>() && expression.GetRightSide()->Is<TMuutuja>()
           && expression.GetRightSide()->GetVariableName() == problem.ParameterLetter
           && !HoldsLetter(*expression.GetLeftSide(), problem.ParameterLetter)
           && AnyNode(*expression.GetLeftSide(), [](const TAvaldis& node) { return node.Is<TMurd>(); });
}

// The letter on the left beside a term without it that holds a fraction,
// and no letter on the right (a learner who had expressed the letter
// exchanged the sides and moved it back: {-10y+2/-10y}-s=0). Rule 23 moves
// no such fraction across, and no other rule of the type does: the sides
// exchanged, rule 23 brings the letter's terms to the left and leaves the
// fraction on the right.
bool FractionBesideTheLetter(const TProblem& problem, const TAvaldis& expression)
{
    if (!expression.Is<TVorrand>() || HoldsLetter(*expression.GetRightSide(), problem.ParameterLetter))
        return false;
    const TAvaldis& left = *expression.GetLeftSide();
    bool letter = false;
    bool fraction = false;
    const auto read = [&](const TAvaldis& term) {
        if (HoldsLetter(term, problem.ParameterLetter))
            letter = true;
        else if (AnyNode(term, [](const TAvaldis& node) { return node.Is<TMurd>(); }))
            fraction = true;
    };
    // A walk that spends no work, as HoldsLetter's.
    if (left.Is<TSumVah>()) {
        for (const auto& term : left.AsContainer()->Children()) {
            if (term)
                read(*term);
        }
    } else {
        read(left);
    }
    return letter && fraction;
}

int32_t ParameeterStrategy(const TProblem& problem, TAvaldis& expression)
{
    TStrategySteps s(problem, expression);
    return FirstStep({[&] { return s.PowerIdentity(); }, [&] { return s.First({5, 22}); },
                      [&] { return s.ClearFractions(); }, [&] { return s.MixedNumbers(); },
                      [&] { return s.Fractions(); },
                      [&] { return LetterAloneOnTheRight(problem, expression) ? 30 : -1; },
                      [&] { return s.First({23, 34}); },
                      [&] { return FractionBesideTheLetter(problem, expression) ? 30 : -1; },
                      [&] {
                          if (LetterExpressed(problem, expression) || !FactorsOutParameterLetter(problem, expression))
                              return -1;
                          // The brackets are opened before the letter is taken
                          // out: a factor taken out inside a bracket (a
                          // learner's -2(3bz-1+z)=9b to -2(z(3b+1)-1)=9b), or
                          // beside a bracket that rule 34 waits for, would be
                          // opened again by rule 37, and the two would follow
                          // each other without end.
                          if (HoldsBracket(expression)) {
                              if (const int32_t open = s.First({37, 16}); open != -1)
                                  return open;
                          }
                          if (HoldsDecimal(expression) && !ExpressedAfterFactoring(problem, expression))
                              return -1;
                          return FactorOutRule;
                      },
                      [&] { return s.First({37, 16}); }, [&] { return s.BothSides(); },
                      [&] { return s.First({2}); }});
}

// ---- Type 56: normal form ----

// "number = two letters", turned round first.
bool NumberLeftLettersRight(const TProblem& problem, TAvaldis& expression)
{
    if (!TProblem::RuleApplies(30, expression, &problem) || !expression.Is<TVorrand>()
        || !TRule::IsNumber(expression.GetLeftSide()))
        return false;
    std::string first;
    std::string second;
    FindTwoVariables(expression.GetRightSide(), first, second);
    return !second.empty();
}

int32_t NormKujuleFinalCode(const TProblem& problem, TAvaldis& expression)
{
    if (const int32_t code = IdentityGroupCode(3, expression, &problem); code != -1)
        return code;
    if (NumberLeftLettersRight(problem, expression))
        return 22;
    if (TProblem::RuleApplies(37, expression, &problem) || TProblem::RuleApplies(16, expression, &problem))
        return 14;
    if (TProblem::RuleApplies(22, expression, &problem))
        return 15;
    if (TProblem::RuleApplies(5, expression, &problem))
        return 16;
    if (const std::optional<std::string> sign = BothSidesDefaultSign(problem, expression))
        return *sign == ":" ? 23 : 17;
    if (MixedBlocksBothSides(problem, expression))
        return 27;
    return FirstApplyingCode({{23, 21}, {13, 26}, {3, 20}, {6, 19}, {1, 18}, {7, 24}, {4, 25}}, expression, &problem);
}

int32_t NormKujuleStrategy(const TProblem& problem, TAvaldis& expression)
{
    TStrategySteps s(problem, expression);
    return FirstStep({[&] { return s.PowerIdentity(); },
                      [&] { return NumberLeftLettersRight(problem, expression) ? 30 : -1; },
                      [&] { return s.First({37, 16, 5, 22}); },
                      [&] {
                          const std::optional<std::string> sign = s.BothSidesSign();
                          return sign && *sign == "*" ? 33 : -1;
                      },
                      [&] { return s.MixedNumbers(); }, [&] { return s.First({23, 13}); },
                      [&] { return s.Fractions(); }, [&] { return s.BothSides(); },
                      // Last, where nothing else is left: a product of
                      // monomials the task writes ends as one monomial.
                      [&] { return s.First({2}); }});
}

}  // namespace

const TProblemDescriptor ProblemAvaldaDescriptor = {
    .Type = 40,
    .ClassName = "TProblemAvalda",
    .AllowedRules = &AvaldaRules,
    .ParamTemplate = &AvaldaTemplate,
    .ParseParameters = &ParseLetter,
    .ValidateTask = &ValidateAvalda,
    .FinalCode = &AvaldaFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &AvaldaStrategy,
    .StepSign = &NoStepSign,
};

const TProblemDescriptor ProblemVorrandParameeterDescriptor = {
    .Type = 57,
    .ClassName = "TProblemVorrandParameeter",
    .AllowedRules = &ParameeterRules,
    .ParamTemplate = &ParameeterTemplate,
    .ParseParameters = &ParseLetter,
    .ValidateTask = &ValidateParameeter,
    .FinalCode = &ParameeterFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &ParameeterStrategy,
    .StepSign = &NoStepSign,
};

const TProblemDescriptor ProblemVorrandNormKujuleDescriptor = {
    .Type = 56,
    .ClassName = "TProblemVorrandNormKujule",
    .AllowedRules = &NormKujuleRules,
    .ValidateTask = &ValidateNormKujule,
    .FinalCode = &NormKujuleFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NormKujuleStrategy,
    .StepSign = &NoStepSign,
};

}  // namespace kolvik
