#include "problems/ProblemSystems.h"

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "model/Exception.h"
#include "problems/ProblemException.h"
#include "problems/ProblemLetterValues.h"
#include "problems/ProblemRelationChecks.h"
#include "rules/BothSides.h"
#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/Rule.h"
#include "rules/RuleFactory.h"
#include "rules/equations/RuleJagaPooled.h"
#include "rules/equations/RuleLiikmedTeiselePoolele.h"
#include "rules/RuleParamObjects.h"

namespace kolvik {

namespace {

constexpr int32_t SystemIdentityBase = 4;
constexpr int32_t FractionToQuotientRule = 13;

// The codes that differ between the two types.
struct TSystemCodes {
    int32_t OneLetter;       // the task has no second letter
    int32_t Division;        // an equation can be divided (equation test)
    int32_t Fractions;       // an equation holds fractions (equation test)
    int32_t SameVariable;    // "x = 2 & x = 3"
    int32_t NoSingleSolution;
    int32_t Unsolvable;
};
constexpr TSystemCodes SubstitutionCodes = {33, 27, 19, 31, 32, 30};
constexpr TSystemCodes AdditionCodes = {31, 25, 18, 29, 30, 28};

TIntegers SubstitutionRules()
{
    return WithIdentityButtons(
        {36, 30, 23, 27, 33, 34, 16, 37, 50, 1, 6, 5, -1, 9, 7, 3, 4, 20, 10, 11, 22, 13});
}

TIntegers AdditionRules()
{
    return WithIdentityButtons({36, 51, 30, 23, 27, 33, 16, 37, 1, 6, 5, -1, 9, 7, 3, 4, 20, 10, 11, 22, 13});
}

bool IsTwoEquationSystem(const TAvaldis& expression)
{
    if (!expression.Is<TSysteem>() || expression.ChildCount() != 2)
        return false;
    for (const TAvaldis* part : expression.GetChildren()) {
        if (part == nullptr || !part->Is<TVorrand>())
            return false;
    }
    return true;
}

bool IsSolvedForm(const TAvaldis& expression)
{
    if (!IsTwoEquationSystem(expression))
        return false;
    for (const TAvaldis* part : expression.GetChildren()) {
        if (!IsVariableEqualsNumber(*part))
            return false;
    }
    return true;
}

std::string LowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string FirstVariableName(const TAvaldis* expression)
{
    const TAvaldis* variable = FindFirstVariable(expression);
    return variable != nullptr ? variable->GetVariableName() : std::string();
}

void ValidateSystem(const TProblem& problem, const TSystemCodes& codes)
{
    const TAvaldis& task = *problem.Avaldis;
    if (!task.Is<TSysteem>())
        RaiseProblem(0);
    for (const TAvaldis* part : task.GetChildren()) {
        if (part == nullptr || !part->Is<TVorrand>())
            RaiseProblem(1);
        if (RelationSign(*part) != "=")
            RaiseProblem(2);
    }
    if (task.ChildCount() > 2)
        RaiseProblem(3);
    std::string first;
    std::string second;
    FindTwoVariables(&task, first, second);
    if (second.empty())
        RaiseProblem(codes.OneLetter);
}

void ValidateSubstitution(const TProblem& problem)
{
    ValidateSystem(problem, SubstitutionCodes);
    if (ExpressionLetters(*problem.Avaldis).size() > 2)
        RaiseProblem(36);
}

void ValidateAddition(const TProblem& problem)
{
    ValidateSystem(problem, AdditionCodes);
}

// The equation test: the first equation with a default factor of rule 33
// gives the division code for ":", the fraction code otherwise; -1 when none
// has one.
int32_t EquationFactorsCode(const TProblem& problem, TAvaldis& expression, const TSystemCodes& codes)
{
    if (!expression.Is<TSysteem>())
        return -1;
    for (TAvaldis* part : expression.GetChildren()) {
        if (part == nullptr || !part->Is<TVorrand>())
            continue;
        const std::optional<std::string> sign = BothSidesParamSign(problem, *part);
        if (sign)
            return *sign == ":" ? codes.Division : codes.Fractions;
    }
    return -1;
}

bool MoveFound(const TProblem& problem, TAvaldis& expression)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(23, &problem);
    auto* move = dynamic_cast<TRuleLiikmedTeiselePoolele*>(rule.get());
    return move != nullptr && !FindSystemMoveSelections(*move, expression).empty();
}

bool BothSidesFound(const TProblem& problem, TAvaldis& expression)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(33, &problem);
    return rule && !FindBothSidesSelections(*rule, expression).empty();
}

bool EquationToMultiplyFound(TAvaldis& expression)
{
    return !FindSystemEquationToMultiply(expression).empty();
}

// Two equations "variable = number" of the same variable.
bool SameVariableTwice(const TAvaldis& expression)
{
    return IsSolvedForm(expression)
           && expression.GetChild(0)->GetLeftSide()->GetText() == expression.GetChild(1)->GetLeftSide()->GetText();
}

// The checks after the tables of both types: their code, -1 when final.
int32_t SystemEndCode(const TProblem& problem, const TAvaldis& expression, const TSystemCodes& codes, bool addition)
{
    if (SameVariableTwice(expression))
        return codes.SameVariable;
    if (IsTwoEquationSystem(expression)) {
        for (const TAvaldis* part : expression.GetChildren()) {
            if (IsNumberRelation(*part))
                return codes.NoSingleSolution;
        }
    }
    if (IsSolvedForm(expression))
        return -1;
    if (!addition || !IsTwoEquationSystem(expression))
        return codes.Unsolvable;
    const std::unique_ptr<TAvaldis> sum =
        SimplifiedSum(*expression.GetChild(0)->GetLeftSide(), *expression.GetChild(1)->GetLeftSide(), &problem);
    return sum && TRule::IsNumber(sum.get()) ? codes.NoSingleSolution : codes.Unsolvable;
}

int32_t SubstitutionFinalCode(const TProblem& problem, TAvaldis& expression)
{
    if (const int32_t code = IdentityGroupCode(SystemIdentityBase, expression, &problem); code != -1)
        return code;
    if (const int32_t code =
            FirstApplyingCode({{37, 15}, {16, 15}, {22, 16}, {5, 17}, {50, 18}}, expression, &problem);
        code != -1)
        return code;
    if (TProblem::RuleApplies(33, expression, &problem)) {
        if (const int32_t code = EquationFactorsCode(problem, expression, SubstitutionCodes); code != -1)
            return code;
    }
    if (MixedBlocksBothSides(problem, expression))
        return 35;
    if (const int32_t code = FirstApplyingCode({{3, 22}, {6, 21}, {1, 20}}, expression, &problem); code != -1)
        return code;
    if (MoveFound(problem, expression))
        return 23;
    if (const int32_t code = FirstApplyingCode({{36, 24}, {34, 25}, {23, 23}, {30, 26}, {13, 34}, {7, 28}, {4, 29}},
                                               expression, &problem);
        code != -1)
        return code;
    return SystemEndCode(problem, expression, SubstitutionCodes, false);
}

int32_t AdditionFinalCode(const TProblem& problem, TAvaldis& expression)
{
    if (const int32_t code = IdentityGroupCode(SystemIdentityBase, expression, &problem); code != -1)
        return code;
    if (const int32_t code = FirstApplyingCode(
            {{37, 15}, {16, 15}, {22, 16}, {11, 17}, {5, 17}, {23, 22}, {3, 21}, {6, 20}, {1, 19}}, expression,
            &problem);
        code != -1)
        return code;
    if (BothSidesFound(problem, expression)) {
        if (const int32_t code = EquationFactorsCode(problem, expression, AdditionCodes); code != -1)
            return code;
    }
    if (MixedBlocksBothSides(problem, expression))
        return 34;
    if (const int32_t code =
            FirstApplyingCode({{30, 24}, {36, 23}, {13, 33}, {7, 26}, {4, 27}, {51, 32}}, expression, &problem);
        code != -1)
        return code;
    // "x = 2 & x = 3" has an equation to multiply too, but no fractions: the
    // same variable twice is named first.
    if (SameVariableTwice(expression))
        return AdditionCodes.SameVariable;
    if (EquationToMultiplyFound(expression))
        return 18;
    return SystemEndCode(problem, expression, AdditionCodes, true);
}

// NextFractionRule, except that reducing and making mixed numbers wait.
int32_t EarlyFractionRule(const TProblem& problem, TAvaldis& expression)
{
    const int32_t code = TProblem::NextFractionRule(expression, &problem);
    return code == 7 || code == 4 ? -1 : code;
}

int32_t SubstitutionStrategy(const TProblem& problem, TAvaldis& expression)
{
    TStrategySteps s(problem, expression);
    return FirstStep({[&] { return s.PowerIdentity(); }, [&] { return s.First({37, 16, 5, 22, 50, 33}); },
                      [&] { return s.MixedNumbers(); }, [&] { return EarlyFractionRule(problem, expression); },
                      [&] { return MoveFound(problem, expression) ? 23 : -1; },
                      [&] { return s.First({36, 34, 23, 30, 13}); }, [&] { return s.Fractions(); }});
}

int32_t AdditionStrategy(const TProblem& problem, TAvaldis& expression)
{
    TStrategySteps s(problem, expression);
    return FirstStep({[&] { return s.PowerIdentity(); }, [&] { return s.First({37, 16, 5, 22, 23}); },
                      [&] { return EarlyFractionRule(problem, expression); },
                      [&] { return BothSidesFound(problem, expression) ? 33 : -1; },
                      [&] { return s.MixedNumbers(); }, [&] { return s.First({30, 36, 51}); },
                      [&] { return EquationToMultiplyFound(expression) ? 33 : -1; }, [&] { return s.First({13}); },
                      [&] { return s.Fractions(); }});
}

// A quotient whose operands hold a letter: w:8, or -10t:2 once t:2 is put
// into the other equation.
bool HoldsLetterQuotient(const TAvaldis& expression)
{
    return AnyNode(expression, [](const TAvaldis& node) {
        const TAvaldisContainer* product = node.Is<TKorJag>() ? node.AsContainer() : nullptr;
        if (product == nullptr || node.IsNumeric())
            return false;
        for (const auto& child : product->Children()) {
            if (child && child->Is<TMark>() && child->GetSign() == ":")
                return true;
        }
        return false;
    });
}

// Rule 13 writes a fraction as a quotient. The type's own solution does so
// only with a fraction of numbers that rule 5 then computes. A quotient of a
// letter leads on only where it is put into a product that rule 5 computes
// (t:2 into -10x gives -10t:2, that is -5t): no rule of the type opens it
// once it stands as a term of a side (t:2-t=-3, after x=t:2 is put into
// x=-3+t) or inside brackets (c=w:(-8) into -7c+w=15 gives -7(-w:8)).
// While the system holds one, a step of any rule may leave it so: the mark
// help offers rule 13, and every rule whose result holds a letter's
// quotient, only where the type's solution goes on from that result to the
// answer. Every other result of the type's rules leads on.
bool SubstitutionHelpOffers(const TProblem& problem, int32_t ruleCode, const TAvaldis& /*expression*/,
                            const TAvaldis& result)
{
    if (ruleCode != FractionToQuotientRule && !HoldsLetterQuotient(result))
        return true;
    try {
        return problem.SolveAutomatically(result) >= 0;
    } catch (const ETaskTooLongException&) {
        throw;  // the help cannot tell within its work: it says so
    } catch (const Exception&) {
        return false;
    }
}

// A system problem: its answer lists the variables alphabetically.
class TSystemProblem : public TProblem {
public:
    using TProblem::TProblem;
    std::string AnswerText(const TAvaldis& expression) const override { return SystemAnswerText(expression); }
};

std::unique_ptr<TProblem> MakeSystemProblem(const TProblemDescriptor& descriptor,
                                            std::unique_ptr<TAvaldis> expression, TTStrings parameters)
{
    return std::make_unique<TSystemProblem>(descriptor, std::move(expression), std::move(parameters));
}

}  // namespace

std::string SystemAnswerText(const TAvaldis& expression)
{
    if (!expression.Is<TSysteem>() || expression.ChildCount() != 2)
        return expression.GetText();
    const std::string first = LowerCase(FirstVariableName(expression.GetChild(0)));
    const std::string second = LowerCase(FirstVariableName(expression.GetChild(1)));
    if (first <= second)
        return expression.GetText();
    std::unique_ptr<TAvaldis> exchanged = expression.Clone();
    exchanged->InsertChild(0, exchanged->ExtractChild(1));
    return exchanged->GetText();
}

const TProblemDescriptor ProblemSusteemAsendusDescriptor = {
    .Type = 41,
    .ClassName = "TProblemSusteemAsendus",
    .AllowedRules = &SubstitutionRules,
    .ValidateTask = &ValidateSubstitution,
    .FinalCode = &SubstitutionFinalCode,
    .AnswerForm = answer_forms::SolvedSystem,
    .Strategy = &SubstitutionStrategy,
    .StepSign = &NoStepSign,
    .HelpOffers = &SubstitutionHelpOffers,
    .Create = &MakeSystemProblem,
};

const TProblemDescriptor ProblemSusteemLiitmisDescriptor = {
    .Type = 42,
    .ClassName = "TProblemSusteemLiitmis",
    .AllowedRules = &AdditionRules,
    .ValidateTask = &ValidateAddition,
    .FinalCode = &AdditionFinalCode,
    .AnswerForm = answer_forms::SolvedSystem,
    .Strategy = &AdditionStrategy,
    .StepSign = &NoStepSign,
    .Create = &MakeSystemProblem,
};

}  // namespace kolvik
