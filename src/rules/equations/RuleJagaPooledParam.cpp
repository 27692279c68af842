// The parameter of rule 33: the factor it expects per problem class, the
// check of the typed factor, and the choice of the system equation to
// multiply in the addition method.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/TreeFactsPass.h"
#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/equations/RuleJagaPooled.h"
#include "rules/RuleParamObjects.h"

namespace kolvik {

namespace {

// The two questions of the default parameter the tree's memo keeps.
constexpr char DefaultOfRelation = 1;
// Only the addresses of this constant and the one above are used, as memo keys in
// DefaultValueText; the values are not read. They must stay two distinct objects, or the two
// questions would share one answer.
constexpr char DefaultInSystem = 2;

// Codes of JAGA_POOLED_ERRORS raised by the parameter check.
enum : int32_t {
    // The second row of the rule raises 2, 10 to 30, 48 and 53 from the same numbering, so a new
    // code has to avoid both lists.
    ErrTooShort = 4,
    ErrOperandNoParse = 5,
    ErrNoOperation = 6,
    ErrNoBrackets = 7,
    ErrDivideByZero = 8,
    ErrTimesZero = 9,
    ErrNotCommonDenominator = 31,
    ErrExchangeTimes = 36,
    ErrExchangeNumber = 37,
    ErrNegativeDenominator = 38,
    ErrSignBox = 39,
    ErrNotCoefficientFactor = 40,
    ErrNotCommonFactor = 41,
    ErrFractionalDenominator = 42,
    ErrFractionalFactor = 43,
    ErrFractionalCommonFactor = 44,
    ErrNotMixedCoefficient = 45,
    ErrNotFractionCoefficient = 46,
    ErrNotNumber = 47,
    ErrSignAgainstTask = 49,
    ErrNumberAgainstTask = 50,
    ErrDivideByDenominator = 51,
    ErrTimesCoefficient = 52,
    ErrOnlyMinusOne = 55,
};

bool IsExchangeTask(const TProblemContext* problem)
{
    // In these classes the only factor accepted is -1: DefaultValue offers it and CheckParamInput
    // refuses other values with ErrExchangeNumber.
    return IsProblem(problem, TProblemClass::Vaheta) || IsProblem(problem, TProblemClass::VorratusVaheta);
}

bool IsExpressTask(const TProblemContext* problem)
{
    return IsProblem(problem, TProblemClass::Avalda) || IsProblem(problem, TProblemClass::VorrandParameeter);
}

bool IsSystemTask(const TProblemContext* problem)
{
    return IsProblem(problem, TProblemClass::SusteemAsendus) || IsProblem(problem, TProblemClass::SusteemLiitmis);
}

bool IsCommonDenominatorTask(const TProblemContext* problem)
{
    // In these classes one fraction term is enough for DefaultValue to offer the common
    // denominator, and a relation without fraction terms gets no default at all.
    return IsProblem(problem, TProblemClass::Korruta) || IsProblem(problem, TProblemClass::VorratusKorrutaNimetajaga);
}

// The task's number (types 30, 31) or letter (types 40, 57).
std::string TaskParameter(const TProblemContext* problem)
{
    if (problem == nullptr)
        return {};
    return IsExpressTask(problem) ? problem->ParameterLetter : problem->NumberText;
}

bool Divisible(int64_t a, int64_t b)
{
    // The test of b has to come first, since a remainder by zero is undefined. Signs do not
    // matter: -6 is divisible by 3 and 6 by -3.
    return b != 0 && a % b == 0;
}

std::string Signed(const std::string& operation, const TSmartArv& value)
{
    // A negative operand goes into brackets, so "*" and -3 give *(-3): two signs must not stand
    // side by side in the parameter's text.
    if (value.IsNegative())
        return operation + "(" + value.ToDecimalString() + ")";
    return operation + value.ToDecimalString();
}

std::unique_ptr<TRuleObject> Made(std::string value)
{
    return std::make_unique<TRuleJagaPooledObject>(std::move(value));
}

// A coefficient followed by a variable; a sign, a coefficient and a variable.
const TAvaldis* TwoPartCoefficient(const TAvaldis* side)
{
    // The first part may also be a mark, as in -x, which is a mark and a variable. The callers
    // therefore test the result with IsNumber or IsDecimal before using it as a coefficient.
    if (side == nullptr || !side->Is<TKorJag>() || side->ChildCount() != 2 || !TRule::IsMuutuja(side->GetChild(1)))
        return nullptr;
    return side->GetChild(0);
}
const TAvaldis* ThreePartCoefficient(const TAvaldis* side)
{
    // The mark may be other than a sign, so the callers check for "+" or "-" before they build a
    // text from it. The node returned still belongs to the tree.
    if (side == nullptr || !side->Is<TKorJag>() || side->ChildCount() != 3 || !side->GetChild(0)->Is<TMark>()
        || !TRule::IsMuutuja(side->GetChild(2)))
        return nullptr;
    return side->GetChild(1);
}
bool IsDecimal(const TAvaldis* node)
{
    return TRule::IsKymnendWithModes(node, 1, 1);
}
bool IsIntegerOperand(const TAvaldis* node)
{
    return TRule::IsTaisarvWithModes(node, 2, 2);
}
bool IsNumberFraction(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMurd>() && TRule::IsNumber(node->GetNumerator())
        && TRule::IsNumber(node->GetDenominator());
}

struct TPair {
    // X comes from relation b of CoefficientPairs and Y from relation a. AdditionMethodMultiplier
    // passes the marked equation as a, so there Y is the coefficient to be multiplied and X the
    // one it has to cancel.
    std::optional<TSmartArv> X;
    std::optional<TSmartArv> Y;
    // DifferentMagnitude, LcmEquals and MinusQuotient dereference both values without a test, so
    // Both() must hold before they are called.
    bool Both() const { return X && Y; }
};

std::string FirstLetter(const TAvaldis* node)
{
    const TAvaldis* variable = FindFirstVariable(node);
    return variable != nullptr ? variable->GetVariableName() : std::string();
}

// A sum in brackets, with or without a sign: a term that has no
// coefficient of a letter ((4v+6t) is not 10v).
bool IsBracketedSum(const TAvaldis* term)
{
    // One sign is taken off first, then brackets of a single child to any depth, so -((4v+6t))
    // ends at the sum 4v+6t.
    if (term->Is<TKorJag>() && term->ChildCount() == 2 && term->GetChild(0)->Is<TMark>())
        term = term->GetChild(1);
    while (term->Is<TSulgavaldis>() && term->ChildCount() == 1)
        term = term->GetChild(0);
    return term->Is<TSumVah>();
}

// The coefficient pairs of relation a against relation b: for each letter
// term of b, its value and the value of a's term in the same letter.
std::vector<TPair> CoefficientPairs(const TAvaldis& a, const TAvaldis& b)
{
    std::vector<TPair> pairs;
    const TAvaldisRefs termsA = RelationTerms(a);
    // Pairs follow the order of b's terms, and only a's first term in the same letter counts. For
    // a: 2x+3y=5 and b: 4x-y=1 the pairs (X, Y) are (4, 2) and (-1, 3). A letter that a lacks
    // leaves Y empty.
    for (const TAvaldis* termB : RelationTerms(b)) {
        if (TRule::IsNumber(termB) || !TRule::IsMonomial(termB, false))
            continue;
        TPair pair;
        pair.X = TermValue(*termB);
        const std::string letterB = FirstLetter(termB);
        for (const TAvaldis* termA : termsA) {
            if (!letterB.empty() && FirstLetter(termA) == letterB && !IsBracketedSum(termA)) {
                pair.Y = TermValue(*termA);
                break;
            }
        }
        pairs.push_back(pair);
    }
    std::string first;
    std::string second;
    FindTwoVariables(&a, first, second);
    // When b gives a single pair although a has two letters, a's terms in the other letter join
    // with X empty: a: 2x+3y=5 against b: 4x=8 gives (4, 2) and (none, 3).
    if (!second.empty() && pairs.size() == 1) {
        const std::string letterB = FirstLetter(&b);
        for (const TAvaldis* termA : termsA) {
            const std::string letterA = FirstLetter(termA);
            if (!letterA.empty() && !letterB.empty() && letterA != letterB && !IsBracketedSum(termA))
                pairs.push_back({std::nullopt, TermValue(*termA)});
        }
    }
    return pairs;
}

TSmartArv AbsOf(TSmartArv value)
{
    // Abs changes the value in place, so the parameter is taken by value and the caller's
    // coefficient keeps its sign.
    value.Abs();
    return value;
}

bool DifferentMagnitude(const TPair& p)
{
    // Equal and opposite coefficients both fail here: 3 and -3 cancel already, and 3 and 3 are
    // settled by an earlier pass.
    return AbsOf(*p.X).Compare(AbsOf(*p.Y)) != 0;
}

// |lcm of the numerators| compared with |v|.
bool LcmEquals(const TPair& p, const TSmartArv& v)
{
    // The lcm equals |v| when the other coefficient divides v: for 6 and -2 it is 6, so the test
    // holds for v=6 and fails for v=-2. Denominators do not enter the lcm, so fractions such as
    // 3/2 and 1/2 fail here and are left to QuotientIsInteger.
    const int64_t lcm = TSmartArv::Lcm(p.X->Numerator, p.Y->Numerator);
    return TSmartArv::CreateFromInt64(lcm < 0 ? -lcm : lcm).Compare(AbsOf(v)) == 0;
}

bool QuotientIsInteger(const TSmartArv& a, const TSmartArv& b)
{
    // Catches the fractional pairs that LcmEquals misses: 3/2 divided by 1/2 is 3, an integer.
    TSmartArv q = AbsOf(a);
    q.Divide(AbsOf(b));
    return q.IsInteger();
}

TSmartArv MinusQuotient(const TPair& p)
{
    // Multiplying Y by -X/Y gives -X. With X=6 and Y=-2 the quotient is -3 and the result 3; then
    // -2*3=-6 cancels 6.
    TSmartArv m = *p.X;
    m.Divide(*p.Y);
    m.Negate();
    return m;
}

// The multiplier that makes the marked equation's coefficient the opposite of
// the other equation's; nothing when no pair gives one.
std::optional<std::string> AdditionMethodMultiplier(const TAvaldis& system, const TAvaldis& marked)
{
    // The index is negative when the marked relation is not a direct child of the system. With
    // exactly two children, 1 - at below is the other equation.
    const int at = system.IndexOfChild(&marked);
    if (system.ChildCount() != 2 || at < 0)
        return std::nullopt;
    const std::unique_ptr<TAvaldis> other = system.GetChild(1 - at)->Clone();
    const std::vector<TPair> pairs = CoefficientPairs(marked, *other);
    // The passes run from the simplest multiplier to the hardest, and each looks at the pairs of
    // both letters before the next begins. An easy case in the second letter thus wins over a
    // harder one in the first.
    for (const TPair& p : pairs) {
        if (p.Both() && p.Y->Compare(*p.X) == 0)
            return std::string("*(-1)");
    }
    // A coefficient of -1 times X gives -X directly: X=5 gives *5, X=-5 gives *(-5).
    for (const TPair& p : pairs) {
        if (p.Both() && p.Y->CompareInt64(-1) == 0)
            return Signed("*", *p.X);
    }
    // A coefficient of 1 needs -X: X=5 gives *(-5).
    for (const TPair& p : pairs) {
        if (p.Both() && p.Y->CompareInt64(1) == 0) {
            TSmartArv m = *p.X;
            m.Negate();
            return Signed("*", m);
        }
    }
    // The marked coefficient divides the other one: X=6, Y=2 gives *(-3), and 2 becomes -6.
    for (const TPair& p : pairs) {
        if (p.Both() && DifferentMagnitude(p) && LcmEquals(p, *p.X))
            return Signed("*", MinusQuotient(p));
    }
    // The same for fractional coefficients: X=3/2, Y=1/2 gives *(-3).
    for (const TPair& p : pairs) {
        if (p.Both() && DifferentMagnitude(p) && QuotientIsInteger(*p.X, *p.Y))
            return Signed("*", MinusQuotient(p));
    }
    for (const TPair& p : pairs) {
        TSmartArv minusX = *p.X;
        if (!p.Both())
            continue;
        minusX.Negate();
        // Opposite coefficients cancel as they are, so the pair gives no multiplier and the next
        // one is tried.
        if (minusX.Compare(*p.Y) == 0)
            continue;
        // Neither coefficient fits the other, so the marked one is brought to their lcm: for 3 and
        // 2 it is 6 in size, and 6:2 makes the factor 3 in size. Replacing the numerator alone can
        // leave a fraction that is not reduced, hence Normalize before the division.
        TSmartArv m = minusX;
        m.Numerator = TSmartArv::Lcm(minusX.Numerator, p.Y->Numerator);
        m.Normalize();
        m.Divide(*p.Y);
        return Signed("*", m);
    }
    return std::nullopt;
}

std::string CommonDenominatorValue(const TAvaldisRefs& terms)
{
    return Signed("*", TSmartArv::CreateFromInt64(TermsCommonDenominator(terms)));
}

// The least multiplier that makes every decimal number of the relation an
// integer (4,5 and 1,8 give 10: 2 and 5); nothing when it holds no decimal
// or the multiplier is too large.
std::optional<std::string> DecimalsMultiplier(const TAvaldis& relation)
{
    int64_t multiplier = 1;
    try {
        // AnyNode serves as a plain walk here: the visitor answers false for every node, so the
        // search does not stop at the first decimal.
        AnyNode(relation, [&multiplier](const TAvaldis& node) {
            if (IsWrittenDecimal(node))
                multiplier = TSmartArv::Lcm(multiplier, node.Evaluate().Denominator);
            return false;
        });
    } catch (const EArithmException&) {
        return std::nullopt;
    }
    if (multiplier <= 1)
        return std::nullopt;
    return "*" + std::to_string(multiplier);
}

std::optional<std::string> CommonFactorValue(const TAvaldisRefs& terms)
{
    // Coefficients 6, 4 and 10 give :2. A divisor of 1 would change nothing, so it yields no
    // default.
    const int64_t g = TRuleJagaPooled::CoefficientGcd(terms);
    if (g > 1)
        return ":" + std::to_string(g);
    return std::nullopt;
}

std::optional<std::string> DefaultValue(const TProblemContext* problem, TAvaldis& expression, TAvaldis& relation)
{
    // The tests below run in a fixed order and the first that fits decides, so moving one changes
    // which factor the help offers. An empty result means that there is no default.
    const std::string task = TaskParameter(problem);
    // In these two classes the task itself gives the number, and the relation is not looked at.
    // The number keeps the task's spelling, in brackets when negative: -3 in a multiplying task
    // gives *(-3).
    for (const auto& [problemClass, operation] :
         {std::pair{TProblemClass::VorratusKorruta, "*"}, std::pair{TProblemClass::VorratusJaga, ":"}}) {
        if (!IsProblem(problem, problemClass))
            continue;
        const std::unique_ptr<TAvaldis> number = ParseOrNull(task);
        if (!number)
            return std::nullopt;
        return number->Evaluate().IsNegative() ? operation + ("(" + task + ")") : operation + task;
    }
    const TAvaldisRefs terms = RelationTerms(relation);
    // With a fraction term the default has to be a division, because CheckParamInput refuses *(-1)
    // there with ErrExchangeTimes.
    if (IsExchangeTask(problem))
        return std::string(CountFractionTerms(terms) == 0 ? "*(-1)" : ":(-1)");

    TAvaldis* left = relation.GetLeftSide();
    TAvaldis* right = relation.GetRightSide();
    const int32_t f = CountFractionTerms(terms);
    const int32_t fl = CountFractionTerms(SideTerms(left));
    const int32_t fr = CountFractionTerms(SideTerms(right));
    const bool express = IsExpressTask(problem);
    const bool systemTask = IsSystemTask(problem);

    // Several fraction terms are cleared whatever the class: x/2+x/3=1 gives *6.
    if (f > 1 || (f == 1 && IsCommonDenominatorTask(problem)))
        return CommonDenominatorValue(terms);
    if (f == 1 && fr == 1) {
        // In an expressing task a relation that already reads "letter = ..." for the task's own
        // letter keeps its fraction, since multiplying would undo the result.
        if (express && !(TRule::IsMuutuja(left) && left->GetVariableName() == task))
            return CommonDenominatorValue(terms);
        // A system's equation "letter = ..." is solved for the letter
        // unless the letter is on the right too (a learner expressed it
        // from one equation and put it into the other).
        if (systemTask
            && (!TRule::IsMuutuja(left) || AnyNode(*right, [&left](const TAvaldis& node) {
                   return node.Is<TMuutuja>() && node.GetVariableName() == left->GetVariableName();
               })))
            return CommonDenominatorValue(terms);
    }
    if (f == 1 && fl == 1)
        return CommonDenominatorValue(terms);
    // In the remaining classes a lone fraction is cleared too, unless the right side is a single
    // number and the left a product or a lone variable; that shape goes on to the coefficient
    // tests below.
    if (f == 1 && !express && !systemTask
        && (!TRule::IsNumber(right) || !(left->Is<TKorJag>() || TRule::IsMuutuja(left))))
        return CommonDenominatorValue(terms);
    // The common-denominator classes get here only without fraction terms, so there is nothing to
    // clear.
    if (IsCommonDenominatorTask(problem))
        return std::nullopt;

    if ((IsProblem(problem, TProblemClass::SusteemAsendus) || express) && left->Is<TKorJag>()) {
        const TAvaldis* c = TwoPartCoefficient(left);
        // A decimal coefficient is removed by multiplying. For 0,5x the reciprocal is 2 and gives
        // *2. For 2,5x it is 2/5, whose numerator gives *2 as well and leaves 5x.
        if (c != nullptr && IsDecimal(c)) {
            const TSmartArv r = c->Evaluate().Reciprocal();
            return "*" + (r.IsInteger() ? r.ToDecimalString() : std::to_string(r.Numerator));
        }
        c = ThreePartCoefficient(left);
        // The sign goes into the factor, so the letter's coefficient ends positive: -0,5x gives
        // *(-2).
        if (c != nullptr && IsDecimal(c)) {
            const std::string& s = left->GetChild(0)->GetSign();
            if (s == "+" || s == "-") {
                const TSmartArv r = c->Evaluate().Reciprocal();
                return "*(" + s + (r.IsInteger() ? r.ToDecimalString() : std::to_string(r.Numerator)) + ")";
            }
        }
    }

    // Here the letter stands to be freed by dividing by its whole coefficient: 3x=12 gives :3 and
    // -3x=12 gives :(-3). In an expressing task the right side may hold letters too.
    if ((left->Is<TKorJag>() && TRule::IsNumber(right)) || IsNumberFraction(right) || express) {
        const TAvaldis* c = TwoPartCoefficient(left);
        if (c != nullptr && TRule::IsNumber(c))
            return ":" + c->GetText();
        c = ThreePartCoefficient(left);
        if (c != nullptr && TRule::IsNumber(c)) {
            const std::string& s = left->GetChild(0)->GetSign();
            if (s == "+" || s == "-")
                return ":(" + s + c->GetText() + ")";
        }
    }
    // In -x the first part is a mark, not a number, so the coefficient tests above pass it by and
    // it is handled here.
    if (left->Is<TKorJag>() && left->ChildCount() == 2 && left->GetChild(0)->Is<TMark>()
        && left->GetChild(0)->GetSign() == "-" && TRule::IsMuutuja(left->GetChild(1)))
        return std::string(":(-1)");
    // This branch needs the whole system, since the factor depends on the other equation. It is
    // why DefaultValueText keeps separate answers for a relation alone and for one marked in its
    // system.
    if (IsProblem(problem, TProblemClass::SusteemLiitmis) && expression.Is<TSysteem>()) {
        if (std::optional<std::string> m = AdditionMethodMultiplier(expression, relation))
            return m;
    }
    // The normal form of an equation in two letters has integer
    // coefficients. Decimals (a learner wrote a fraction as a division,
    // which rule 37 or rule 5 then computed: (-5-5z):2 to -2,5-2,5z) are
    // cleared as fractions are, by the least multiplier, before a common
    // factor is divided out.
    if (IsProblem(problem, TProblemClass::VorrandNormKujule) && f == 0) {
        if (std::optional<std::string> multiplier = DecimalsMultiplier(relation))
            return multiplier;
    }
    if (IsProblem(problem, TProblemClass::Jaga) || IsProblem(problem, TProblemClass::VorrandNormKujule))
        return CommonFactorValue(terms);
    // Reached when the coefficient was not divided out above, as in 4x=6y+10: a factor common to
    // all terms is offered, here :2.
    if (IsProblem(problem, TProblemClass::SusteemAsendus) && left->Is<TKorJag>()) {
        const TAvaldis* c = TwoPartCoefficient(left);
        if (c != nullptr && TRule::IsNumber(c))
            return CommonFactorValue(terms);
        c = ThreePartCoefficient(left);
        if (c != nullptr) {
            const std::string& s = left->GetChild(0)->GetSign();
            if (s != "+" && s != "-")
                return std::nullopt;
            if (TRule::IsNumber(c))
                return CommonFactorValue(terms);
        }
    }
    // An expressing task whose relation holds decimals (a learner divided
    // by a coefficient: 2w=-6-9wa by 2 gives w=-3-4,5wa) and no fraction
    // term: they are cleared as fractions are, by the least multiplier,
    // before the letter is expressed (rule 34 takes integer coefficients
    // only).
    if (express && f == 0)
        return DecimalsMultiplier(relation);
    return std::nullopt;
}

bool IsMixedTerm(const TAvaldis* term)
{
    if (term->Is<TSegaarv>())
        return true;
    if (term->Is<TKorJag>()) {
        for (const TAvaldis* child : term->GetChildren()) {
            if (child != nullptr && child->Is<TSegaarv>())
                return true;
        }
    }
    return false;
}

// The typed operation and value are those of the default parameter.
bool IsDefault(const TRuleJagaPooledObject& expected, char operation, const TSmartArv& value)
{
    // The operation is compared as text but the operand by value, so a typed *(2) matches a
    // default of *2. An operand that cannot be read or computed counts as no match.
    if (expected.OperationSign() != std::string(1, operation))
        return false;
    const std::unique_ptr<TAvaldis> operand = ParseOrNull(expected.Operand());
    try {
        return operand && operand->IsNumeric() && operand->Evaluate().Compare(value) == 0;
    } catch (const EArithmException&) {
        return false;
    }
}

}  // namespace

bool TRuleJagaPooled::MakeDefaultParam(TAvaldis& expression, int32_t /*inputMode*/,
                                       std::unique_ptr<TRuleObject>& object)
{
    // Emptied first, so that on false the caller does not keep an object from an earlier call.
    object.reset();
    std::optional<std::string> value = DefaultValueText(expression);
    if (!value)
        return false;
    object = Made(std::move(*value));
    return true;
}

std::optional<std::string> TRuleJagaPooled::DefaultValueText(TAvaldis& expression)
{
    TAvaldis* relation = ActedRelation(expression);
    if (relation == nullptr)
        return std::nullopt;
    // The value depends on the relation, and in a system on the system too:
    // the relation asked of itself and asked as the marked equation of its
    // system are two questions.
    const void* key = &expression == relation ? &DefaultOfRelation : &DefaultInSystem;
    TTreeFactsPass* pass = TTreeFactsPass::Covering(expression);
    std::optional<std::string> value;
    // A null pointer means that the question was not asked before, while a pointer to an empty
    // optional is a remembered "no default". The two must be kept apart, or relations without a
    // default would be computed again each time.
    if (const std::optional<std::string>* known = pass != nullptr ? pass->Memo().FindText(key, Problem, *relation)
                                                                   : nullptr) {
        value = *known;
    } else {
        value = DefaultValue(Problem, expression, *relation);
        // Without a covering pass there is no memo, and the value is computed on each call.
        if (pass != nullptr)
            pass->Memo().RememberText(key, Problem, *relation, value);
    }
    return value;
}

bool TRuleJagaPooled::CheckParamInput(TAvaldis& expression, int32_t /*inputMode*/,
                                      std::unique_ptr<TRuleObject>& object)
{
    // The checks go from the text to its value, then to the default, the task and at last the
    // relation's terms. Each failure throws its code; the object is set only on the two ways out
    // that return true.
    const std::string windowText = ParamWindow ? ParamWindow->GetEditorText() : std::string();
    std::string t = DeleteBoxMarks(windowText);
    const TStrings boxes = BoxContents(windowText);
    if (t.size() < 2)
        throw ERuleException(ErrTooShort);
    const char s = t[0];
    if (s != '*' && s != ':')
        throw ERuleException(ErrNoOperation);
    // The operation must stand alone in the first box. A "*3" typed into one box has a readable
    // text but is refused here.
    if (boxes.empty() || (boxes[0] != "*" && boxes[0] != ":"))
        throw ERuleException(ErrSignBox);
    if (t[1] == '+' || t[1] == '-') {
        // A signed operand alone in its box stands apart from the operation
        // sign in the box before it, as in brackets: `-2,6` is read as
        // `(-2,6)`, `+2` and `--2` as `2`.
        if (boxes.size() != 2 || t != boxes[0] + boxes[1])
            throw ERuleException(ErrNoBrackets);
        const std::string& operand = boxes[1];
        // Without anything after the signs the text stays as it is and goes on to the parser.
        const std::size_t signs = operand.find_first_not_of("+-");
        if (signs != std::string::npos) {
            // An odd number of minuses makes the operand negative: `+-2` becomes `(-2)`, while
            // `-+-3` has two and becomes `3`.
            const auto minuses = std::count(operand.begin(), operand.begin() + static_cast<std::ptrdiff_t>(signs), '-');
            const std::string magnitude = operand.substr(signs);
            t = boxes[0] + (minuses % 2 == 1 ? "(-" + magnitude + ")" : magnitude);
        }
    }
    std::unique_ptr<TAvaldis> operand;
    try {
        operand = ParseAvaldis(t.substr(1));
    } catch (const EParseException&) {
        throw ERuleException(ErrOperandNoParse);
    } catch (const EArithmException&) {
        throw ERuleException(ErrDivideByZero);
    }
    const bool bracket = operand->Is<TSulgavaldis>();
    // Only a number or a number directly in brackets is accepted, so operands such as 2x or 1+2
    // are refused before anything is computed.
    if (!IsNumber(operand.get()) && !(bracket && operand->ChildCount() > 0 && IsNumber(operand->GetChild(0))))
        throw ERuleException(ErrNotNumber);
    TSmartArv v;
    try {
        v = operand->Evaluate();
    } catch (const EArithmException&) {
        throw ERuleException(ErrDivideByZero);
    }
    if (v.CompareInt64(0) == 0)
        throw ERuleException(s == ':' ? ErrDivideByZero : ErrTimesZero);
    const bool unit = v.CompareInt64(1) == 0 || v.CompareInt64(-1) == 0;

    TAvaldis* relation = ActedRelation(expression);
    if (relation == nullptr)
        throw ERuleException(ErrTooShort);
    const TAvaldisRefs terms = RelationTerms(*relation);
    TAvaldis* left = relation->GetLeftSide();
    TAvaldis* right = relation->GetRightSide();
    const int32_t f = CountFractionTerms(terms);

    std::unique_ptr<TRuleObject> expected;
    bool hasDefault = false;
    // Working out the default can itself fail in arithmetic. That must not refuse the learner's
    // factor, so it counts as having no default.
    try {
        hasDefault = MakeDefaultParam(expression, InputModeVaba, expected);
    } catch (const EArithmException&) {
        hasDefault = false;
    }
    // The parameter the help offers is always taken: where a check below
    // would refuse it (-{-10+6c/2}>-6 with *2, whose factor looks like the
    // coefficient), the check yields to the help.
    if (hasDefault && IsDefault(static_cast<const TRuleJagaPooledObject&>(*expected), s, v)) {
        object = Made(t);
        return true;
    }
    // When the help offers only 1 or -1 and a term holds a mixed number, other factors are refused
    // with a message of their own.
    if (hasDefault && !unit) {
        const std::string unitOperand = static_cast<const TRuleJagaPooledObject&>(*expected).Operand();
        if (unitOperand == "-1" || unitOperand == "1") {
            for (const TAvaldis* term : terms) {
                if (IsMixedTerm(term))
                    throw ERuleException(ErrOnlyMinusOne);
            }
        }
    }

    const auto taskValue = [&] {
        const std::unique_ptr<TAvaldis> number = ParseOrNull(TaskParameter(Problem));
        if (!number)
            throw ERuleException(ErrNumberAgainstTask);
        return number->Evaluate();
    };
    if (IsProblem(Problem, TProblemClass::VorratusKorruta) || IsProblem(Problem, TProblemClass::VorratusJaga)) {
        // The value is checked before the sign, so an input wrong in both is told about the number
        // first.
        if (v.Compare(taskValue()) != 0)
            throw ERuleException(ErrNumberAgainstTask);
        if (s != (IsProblem(Problem, TProblemClass::VorratusKorruta) ? '*' : ':'))
            throw ERuleException(ErrSignAgainstTask, 0);
    }
    const bool minusOne = v.CompareInt64(-1) == 0;
    if (IsExchangeTask(Problem)) {
        if (!minusOne)
            throw ERuleException(ErrExchangeNumber);
        if (f > 0 && s == '*')
            throw ERuleException(ErrExchangeTimes, 0);
    }
    // The text reads "*(-..." here, so index 2 is the operand's sign. Clearing fractions with a
    // negative number is refused, except for -1, which only changes signs.
    if (s == '*' && f > 0 && bracket && t.size() > 3 && t[2] == '-' && !minusOne)
        throw ERuleException(ErrNegativeDenominator);
    // A multiplier must be an integer multiple of the common denominator: x/2+x/3=1 takes *6 and
    // *12 but not *4. The factor -1 passes although it clears nothing.
    if (s == '*' && f > 0) {
        if (!IsIntegerOperand(operand.get()))
            throw ERuleException(ErrFractionalDenominator);
        if (!Divisible(v.Numerator, TermsCommonDenominator(terms)) && !minusOne)
            throw ERuleException(ErrNotCommonDenominator);
    }
    // Catches multiplying by the coefficient where a division is needed, as *3 for 3x=12. A
    // coefficient of 1 or -1 is left out, as there is nothing to divide away. Only numerators are
    // compared, so the default must have been accepted before this point.
    if (!IsProblem(Problem, TProblemClass::VorratusKorruta) && s == '*' && left->Is<TKorJag>() && IsNumber(right)) {
        const TSmartArv coefficient = left->Evaluate();
        if (coefficient.CompareInt64(1) != 0 && coefficient.CompareInt64(-1) != 0
            && v.Numerator == coefficient.Numerator)
            throw ERuleException(ErrTimesCoefficient);
    }
    // Two shapes are told apart: "product = number", where the divisor is measured against the
    // coefficient, and all others, where it has to divide every term. Expressing tasks are exempt
    // from both.
    if (!IsProblem(Problem, TProblemClass::VorratusJaga) && !IsExpressTask(Problem) && s == ':') {
        if (left->Is<TKorJag>() && (IsNumber(right) || IsNumberFraction(right))) {
            const int64_t d = TermsCommonDenominator(terms);
            const int32_t errByDenominator = ErrDivideByDenominator;
            if (CountFractionTerms({left}) > 0) {
                // The fraction may be part of a mixed number, which its parent shows; the divisor
                // is then compared with the whole mixed number, not with its fraction part.
                TAvaldis* h = FractionOfTerm(left);
                TAvaldis* mixed = h != nullptr ? h->Parent() : nullptr;
                if (mixed != nullptr && mixed->Is<TSegaarv>()) {
                    if (!ExpressionsEqual(*operand, *mixed, Problem) && !ExpressionsOpposite(*operand, *mixed, Problem))
                        throw ERuleException(Divisible(v.Numerator, d) ? errByDenominator : ErrNotMixedCoefficient);
                } else if (h != nullptr && !ExpressionsEqual(*operand, *h, Problem)
                           && !ExpressionsOpposite(*operand, *h, Problem)) {
                    // Besides the fraction itself or its opposite, an integer dividing its
                    // numerator is accepted: for 6/5 as coefficient, :3 passes because 6 is
                    // divisible by 3. A multiple of the denominator, as :5, gets a message of its
                    // own.
                    const bool factorOfNumerator =
                        IsIntegerOperand(operand.get()) && Divisible(h->Evaluate().Numerator, v.Numerator);
                    if (!factorOfNumerator)
                        throw ERuleException(Divisible(v.Numerator, d) ? errByDenominator
                                                                       : ErrNotFractionCoefficient);
                }
            } else {
                if (CountFractionTerms({left, operand.get()}) > 0)
                    throw ERuleException(ErrFractionalFactor);
                // The gcd of coefficient and operand is divisible by the operand only if the
                // operand divides the coefficient: for 6x=12, :3 gives gcd 3 and passes, :4 gives
                // gcd 2 and is refused.
                if (!Divisible(CoefficientGcd({left, operand.get()}), v.Numerator))
                    throw ERuleException(ErrNotCoefficientFactor);
            }
        } else {
            if (!IsIntegerOperand(operand.get()))
                throw ERuleException(ErrFractionalCommonFactor);
            if (!Divisible(CoefficientGcd(terms), v.Numerator)) {
                if (f > 0 && Divisible(v.Numerator, TermsCommonDenominator(terms)))
                    throw ERuleException(ErrDivideByDenominator);
                // In the system classes an integer divisor that is not common to all terms is let
                // through, unless it is a multiple of the denominators and was refused just above.
                if (!IsSystemTask(Problem))
                    throw ERuleException(ErrNotCommonFactor);
            }
        }
    }
    // The object gets the rewritten text, so `-2,6` typed alone in its box is stored with its
    // brackets.
    object = Made(t);
    return true;
}

TSelections FindSystemEquationToMultiply(TAvaldis& expression)
{
    // An empty selection means that no equation is proposed. Only the first two children are
    // considered, and both must be relations.
    if (!expression.Is<TSysteem>() || expression.ChildCount() < 2)
        return {};
    TAvaldis* first = expression.GetChild(0);
    TAvaldis* second = expression.GetChild(1);
    if (first == nullptr || second == nullptr || !first->Is<TVorrand>() || !second->Is<TVorrand>())
        return {};
    const TSelections spanFirst = {{first->StartPos(), first->EndPos()}};
    const TSelections spanSecond = {{second->StartPos(), second->EndPos()}};
    try {
        // The first equation is passed as a, so Y is its coefficient and X the second equation's.
        const std::vector<TPair> pairs = CoefficientPairs(*first, *second);
        using TTest = bool (*)(const TPair&);
        // The flag tells which equation to multiply: true for the first, whose coefficient is Y.
        // Tests with false mirror the others with X and Y exchanged. The order matches
        // AdditionMethodMultiplier, so the equation chosen gets a simple factor: 2x+3y=5 and
        // 4x-y=1 select the second, where y has -1, and its default is then *3.
        const std::pair<TTest, bool> passes[] = {
            {[](const TPair& p) { return p.Both() && p.Y->Compare(*p.X) == 0; }, true},
            {[](const TPair& p) { return p.X && p.Y && p.Y->CompareInt64(-1) == 0; }, true},
            {[](const TPair& p) { return p.X && p.Y && p.Y->CompareInt64(1) == 0; }, true},
            {[](const TPair& p) { return p.X && p.Y && p.X->CompareInt64(-1) == 0; }, false},
            {[](const TPair& p) { return p.X && p.Y && p.X->CompareInt64(1) == 0; }, false},
            {[](const TPair& p) { return p.Both() && DifferentMagnitude(p) && LcmEquals(p, *p.X); }, true},
            {[](const TPair& p) { return p.Both() && DifferentMagnitude(p) && LcmEquals(p, *p.Y); }, false},
            {[](const TPair& p) { return p.Both() && DifferentMagnitude(p) && QuotientIsInteger(*p.X, *p.Y); }, true},
            {[](const TPair& p) { return p.Both() && DifferentMagnitude(p) && QuotientIsInteger(*p.Y, *p.X); }, false},
            {[](const TPair& p) {
                 if (!p.Both())
                     return false;
                 // The last resort takes any pair that is not already opposite and proposes the
                 // first equation.
                 TSmartArv minusX = *p.X;
                 minusX.Negate();
                 return minusX.Compare(*p.Y) != 0;
             },
             true},
        };
        for (const auto& [test, firstEquation] : passes) {
            for (const TPair& p : pairs) {
                if (test(p))
                    return firstEquation ? spanFirst : spanSecond;
            }
        }
    } catch (const Exception&) {
        // Coefficients that cannot be computed only cost the proposal; the error does not reach
        // the caller.
        return {};
    }
    return {};
}

}  // namespace kolvik
