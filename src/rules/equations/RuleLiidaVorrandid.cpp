/*
 * Adds the two equations of a system and puts the sum in place of the marked one, then compares
 * what the learner typed with that result. CheckSystem is the gate: FindSelections and CheckMarks
 * both run it, and it lets through only systems whose left sides add up to one first-power
 * monomial. Apply computes both sums anew with SidesAdded, builds the new sides and tags their
 * input places with constraint codes. CheckTypedResult runs Apply on a clone and takes the tagged
 * nodes as the expected answers, so the typed strings must come in the order of those boxes.
 */
#include "rules/equations/RuleLiidaVorrandid.h"

#include <optional>

#include "model/AvaldisParser.h"
#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/MonomialRoutines.h"
#include "rules/RuleFactory.h"
#include "rules/RuleHelpers.h"
#include "rules/RuleParamObjects.h"

namespace kolvik {

namespace {

// Codes of LIIDA_VORRANDID_ERRORS.
enum : int32_t {
    ErrNotSystem = 0,
    ErrNotRelation = 1,
    ErrNotEquation = 2,
    ErrNotTwoEquations = 3,
    ErrMoveTermsFirst = 4,
    ErrCollectFirst = 5,
    ErrIdentityFirst = 6,
    ErrBracketsFirst = 7,
    ErrDenominatorFirst = 8,
    ErrNotNormalForm = 9,
    ErrNotTwoVariables = 10,
    ErrNothingCancels = 11,
    ErrNothingMarked = 12,
    ErrSeveralMarked = 13,
    ErrMarkedNotEquation = 14,
    ErrEmpty = 15,
    ErrNoParse = 16,
    ErrNotMonomial = 17,
    ErrNotNumber = 18,
    ErrWrongSign = 19,
    ErrWrongValue = 20,
    ErrWrongVariable = 21,
    ErrWrongSum = 22,
    ErrNumberBox = 23,
    ErrVariableMissing = 24,
    ErrEverythingCancels = 25,
};

// Apply sets these codes on the new nodes. CheckTypedResult tells apart only BoxSignOnly and
// BoxNumber outside mode Vaba and handles whatever else it meets as a monomial, so a new code
// needs its own branch there.
constexpr int32_t BoxWhole = 17;
constexpr int32_t BoxSignOnly = 10;
constexpr int32_t BoxNumber = 6;
constexpr int32_t BoxMonomial = 22;

// Codes given to RuleFindsPlace and CreateRuleByCode, or compared with the answer of a strategy
// call, where -1 is handled as "no rule".
constexpr int32_t RuleKaotaUP = 21;
constexpr int32_t RuleLiikmedTeiselePoolele = 23;
constexpr int32_t RuleJagaPooled = 33;
constexpr int32_t RuleOpenBrackets = 37;
constexpr int32_t RuleRemoveBrackets = 16;
constexpr int32_t RuleTaanda = 7;
constexpr int32_t RuleSegaarvuks = 4;

bool IsFractionNode(const TAvaldis* node)
{
    return node != nullptr && (node->Is<TMurd>() || node->Is<TSegaarv>());
}

// The fraction of a side: the side itself, or the operand behind its sign.
const TAvaldis* FractionSide(const TAvaldis* side)
{
    if (IsFractionNode(side))
        return side;
    // Only child 1 is looked at: a fraction in first place or deeper in the product does not
    // count.
    if (side != nullptr && side->Is<TKorJag>() && side->ChildCount() >= 2 && IsFractionNode(side->GetChild(1)))
        return side->GetChild(1);
    return nullptr;
}

// The value, or nothing when it cannot be computed.
std::optional<TSmartArv> ValueOf(const TAvaldis& node)
{
    try {
        // Only arithmetic failures turn into "nothing"; other exceptions pass on to the caller.
        return node.Evaluate();
    } catch (const EArithmException&) {
        return std::nullopt;
    }
}

// False as soon as one of the values cannot be computed, so two such expressions do not count as
// equal. The value of a monomial is its coefficient here, as in Apply; letters and exponents
// therefore have to be compared separately.
bool SameValue(const TAvaldis& a, const TAvaldis& b)
{
    const std::optional<TSmartArv> x = ValueOf(a);
    const std::optional<TSmartArv> y = ValueOf(b);
    return x && y && x->Compare(*y) == 0;
}

std::string FirstLetterOf(const TAvaldis& node)
{
    // An empty string means that there is no letter; Apply tests for it before it builds the
    // monomial.
    const TAvaldis* variable = FindFirstVariable(&node);
    return variable != nullptr ? variable->GetVariableName() : std::string();
}

// A number with its own sign node: [sign, |value|].
std::unique_ptr<TAvaldis> SignedNumber(const TSmartArv& value, TAvaldis*& sign, TAvaldis*& number)
{
    // Abs changes the number in place, hence the copy: the sign below is still read from the
    // original value. -5 becomes ["-", 5] and 5 becomes ["", 5]. The two output pointers point
    // into the returned tree and live no longer than it does.
    TSmartArv magnitude = value;
    magnitude.Abs();
    auto node = std::make_unique<TKorJag>();
    sign = node->AddChild(TMark::CreateFromSign(value.IsNegative() ? "-" : ""));
    number = node->AddChild(CoefficientNode(magnitude));
    return node;
}

// A built node as the learner would write it: its text read back (a
// coefficient 1 prints as nothing), or the node itself should that fail.
std::unique_ptr<TAvaldis> AsWritten(const TAvaldis& node)
{
    std::unique_ptr<TAvaldis> written = ParseOrNull(node.GetText());
    return written ? std::move(written) : node.Clone();
}

// The typed left monomial against the expected one (codes at box).
void CheckTypedMonomial(const TAvaldis& input, const TAvaldis& expected, const TProblemContext* problem,
                        int32_t box, bool oppositeFirst)
{
    // The order decides which error the learner sees. With 5x expected, -5x is a wrong sign if
    // oppositeFirst is set and a wrong value otherwise; 4x is a wrong value, 5 lacks the variable
    // and 5y has the wrong one. A wrong exponent passes all of these, so callers compare with
    // ExpressionsEqual afterwards.
    if (oppositeFirst && ExpressionsOpposite(input, expected, problem))
        RefuseTyped(ErrWrongSign, box);
    if (!SameValue(input, expected))
        RefuseTyped(ErrWrongValue, box);
    if (FindFirstVariable(&input) == nullptr)
        RefuseTyped(ErrVariableMissing, box);
    if (FirstLetterOf(input) != FirstLetterOf(expected))
        RefuseTyped(ErrWrongVariable, box);
}

// The simplest form of a + b. Two sides in normal form add without
// brackets: the terms of b follow those of a, each with its own sign.
std::unique_ptr<TAvaldis> SidesAdded(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem)
{
    // The sides are joined as text: 2x+y and -2x+3y give 2x+y-2x+3y, while 3 and 4 need the extra
    // plus to give 3+4. If the joined text cannot be read, the sum is made from the nodes instead.
    const std::string second = b.GetText();
    const bool signed_ = !second.empty() && (second[0] == '+' || second[0] == '-');
    const std::unique_ptr<TAvaldis> sum = ParseOrNull(a.GetText() + (signed_ ? "" : "+") + second);
    if (!sum)
        return SimplifiedSum(a, b, problem);
    return SimplifyFully(*sum, problem);
}

}  // namespace

bool IsSumOfMonomials(const TAvaldis* expression)
{
    // A lone monomial gives false, which is why CheckSystem asks IsMonomial as well.
    if (expression == nullptr || !expression->Is<TSumVah>())
        return false;
    for (const TAvaldis* term : expression->GetChildren()) {
        if (!TRule::IsMonomial(term, false))
            return false;
    }
    return true;
}

int32_t TRuleLiidaVorrandid::CountFractionSides(const TAvaldis& equation)
{
    int32_t count = 0;
    for (const TAvaldis* child : equation.GetChildren()) {
        if (FractionSide(child) != nullptr)
            ++count;
    }
    return count;
}

bool TRuleLiidaVorrandid::HasNumericFractionSide(const TAvaldis& equation)
{
    for (const TAvaldis* child : equation.GetChildren()) {
        // Both tests are on the same child: a numeric side beside a fraction with letters is not
        // enough.
        if (FractionSide(child) != nullptr && IsNumber(child))
            return true;
    }
    return false;
}

void TRuleLiidaVorrandid::CheckSystem(TAvaldis& expression)
{
    // The order of the checks matters twice. The first ones establish two equations with both
    // sides present, which the later ones dereference without asking; and the specific "do this
    // first" errors come before the general ErrNotNormalForm, which would otherwise hide them.
    if (!expression.Is<TSysteem>())
        throw ERuleMarkException(ErrNotSystem);
    int index = 0;
    for (const TAvaldis* child : expression.GetChildren()) {
        // A relation has the left side, the relation sign and the right side as children 0, 1 and
        // 2, so fewer than three cannot be read further.
        if (child == nullptr || !child->Is<TVorrand>() || child->ChildCount() < 3)
            RefuseMarkAt(ErrNotRelation, child != nullptr ? *child : expression);
        if (child->GetRelation()->GetSign() != "=")
            RefuseMarkAt(ErrNotEquation, *child);
        // A third equation is refused at its own place. Too few equations can only be noticed
        // after the loop, where there is no child to point at, so that error carries no position.
        if (index++ >= 2)
            RefuseMarkAt(ErrNotTwoEquations, *child);
    }
    if (expression.ChildCount() < 2)
        throw ERuleMarkException(ErrNotTwoEquations);

    // Without a problem there is no strategy to ask, and this check and the fraction check below
    // are skipped.
    if (Problem != nullptr) {
        const int32_t identity = Problem->StrategyPowerIdentityRule(expression);
        if (identity != -1 && identity != RuleKaotaUP)
            throw ERuleMarkException(ErrIdentityFirst);
    }
    if (RuleFindsPlace(RuleOpenBrackets, expression, Problem) || RuleFindsPlace(RuleRemoveBrackets, expression, Problem))
        throw ERuleMarkException(ErrBracketsFirst);
    // Finding a place is not yet a reason to refuse: the rule's default parameter is asked for
    // each equation, and only a multiplication blocks the adding. An equation whose single
    // fraction side is a plain number, such as 2x+y=3/4, is let through, since its right side can
    // be added as it is.
    if (RuleFindsPlace(RuleJagaPooled, expression, Problem)) {
        const std::unique_ptr<TRule> bothSides = CreateRuleByCode(RuleJagaPooled, Problem);
        for (TAvaldis* equation : expression.GetChildren()) {
            std::unique_ptr<TRuleObject> factor;
            bothSides->MakeDefaultParam(*equation, InputModeVaba, factor);
            const auto* operation = dynamic_cast<const TRuleJagaPooledObject*>(factor.get());
            if (operation != nullptr && operation->OperationSign() == "*"
                && !(CountFractionSides(*equation) == 1 && HasNumericFractionSide(*equation)))
                throw ERuleMarkException(ErrDenominatorFirst);
        }
    }
    if (RuleFindsPlace(RuleLiikmedTeiselePoolele, expression, Problem))
        throw ERuleMarkException(ErrMoveTermsFirst);
    if (Problem != nullptr) {
        // Two rules may still be applicable without blocking, RuleTaanda and RuleSegaarvuks; any
        // other answer but -1 has to be dealt with first.
        const int32_t fraction = Problem->StrategyFractionRule(expression);
        if (fraction != -1 && fraction != RuleTaanda && fraction != RuleSegaarvuks)
            throw ERuleMarkException(ErrCollectFirst);
    }

    const TAvaldis* first = expression.GetChild(0);
    const TAvaldis* second = expression.GetChild(1);
    for (const TAvaldis* equation : {first, second}) {
        const TAvaldis* left = equation->GetLeftSide();
        if ((!IsMonomial(left, false) && !IsSumOfMonomials(left)) || !IsNumber(equation->GetRightSide()))
            throw ERuleMarkException(ErrNotNormalForm);
    }
    std::string letter;
    std::string other;
    FindTwoVariables(&expression, letter, other);
    if (other.empty())
        throw ERuleMarkException(ErrNotTwoVariables);
    // A trial addition of the left sides decides whether the rule helps. 2x+y and 3x-y give 5x,
    // which passes; 2x+y and x+y give 3x+2y, where nothing cancels; x+y and -x-y give 0, where no
    // letter is left.
    const std::unique_ptr<TAvaldis> sum = SidesAdded(*first->GetLeftSide(), *second->GetLeftSide(), Problem);
    letter.clear();
    FindTwoVariables(sum.get(), letter, other);
    if (letter.empty())
        throw ERuleMarkException(ErrEverythingCancels);
    if (!other.empty())
        throw ERuleMarkException(ErrNothingCancels);
    // What is left must be a first power of the letter: a square (say) is
    // no linear equation to add.
    const TVarPows pows = MonomialVarPows(*sum);
    if (!IsMonomial(sum.get(), false) || pows.Count() != 1 || pows.GetExponent(0) != 1)
        throw ERuleMarkException(ErrNotTwoVariables);
}

TSelections TRuleLiidaVorrandid::FindSelections(TAvaldis& expression)
{
    // A refusal here only means that there is nothing to propose, so it becomes an empty list.
    // Either equation may be marked by the learner, as Apply replaces the marked one.
    try {
        CheckSystem(expression);
    } catch (const ERuleException&) {
        return {};
    }
    const TAvaldis* first = expression.GetChild(0);
    return {{first->StartPos(), first->EndPos()}};
}

void TRuleLiidaVorrandid::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs marked = expression.GetSelected();
    // The system is checked before the marks, so an unready system is reported even when nothing
    // is marked.
    CheckSystem(expression);
    if (marked.empty())
        throw ERuleMarkException(ErrNothingMarked);
    if (marked.size() > 1)
        RefuseMarkAt(ErrSeveralMarked, *marked[1]);
    if (!marked[0]->Is<TVorrand>())
        RefuseMarkAt(ErrMarkedNotEquation, *marked[0]);
}

void TRuleLiidaVorrandid::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode,
                                const TRuleObject* /*object*/)
{
    // Repeats only the checks of shape that it needs for its own dereferences; whether the sums
    // are usable is tested on the results. Each refusal comes before the system is changed, so a
    // thrown error leaves the expression as it was.
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis& system = *expression;
    if (!system.Is<TSysteem>() || system.ChildCount() < 2)
        throw ERuleException(ErrNotSystem);
    for (int i = 0; i < 2; ++i) {
        if (!system.GetChild(i)->Is<TVorrand>() || system.GetChild(i)->ChildCount() < 3)
            throw ERuleException(ErrNotRelation);
    }
    const TAvaldisRefs marked = system.GetSelected();
    if (marked.empty())
        throw ERuleException(ErrNothingMarked);
    // The mark may be the equation itself or lie inside it; k is the place of that equation in the
    // system.
    TAvaldis* equation = EquationOf(marked[0]);
    const int k = equation != nullptr ? system.IndexOfChild(equation) : -1;
    if (k < 0)
        throw ERuleException(ErrMarkedNotEquation);

    // One of these two equations is the one to be replaced, so both sums must be finished before a
    // new side is set. For 2x+y=7 and 3x-y=3 they are 5x and 10.
    const TAvaldis& first = *system.GetChild(0);
    const TAvaldis& second = *system.GetChild(1);
    const std::unique_ptr<TAvaldis> left = SidesAdded(*first.GetLeftSide(), *second.GetLeftSide(), Problem);
    const std::unique_ptr<TAvaldis> right = SidesAdded(*first.GetRightSide(), *second.GetRightSide(), Problem);
    // The test for a numeric side is needed because a value can be computed for an expression with
    // letters too, as the next line does to get the coefficient.
    const std::optional<TSmartArv> rightValue = right->IsNumeric() ? ValueOf(*right) : std::nullopt;
    const std::optional<TSmartArv> coefficient = ValueOf(*left);
    const std::string letter = FirstLetterOf(*left);
    if (!rightValue || !coefficient || letter.empty() || !IsMonomial(left.get(), false))
        throw ERuleException(ErrNotNormalForm);

    TAvaldis* rightSign = nullptr;
    TAvaldis* rightNumber = nullptr;
    std::unique_ptr<TAvaldis> newRight = SignedNumber(*rightValue, rightSign, rightNumber);

    // [sign, [|coefficient|, letter]]; a coefficient 1 prints as nothing.
    TSmartArv magnitude = *coefficient;
    magnitude.Abs();
    auto newLeft = std::make_unique<TKorJag>();
    TAvaldis* leftSign = newLeft->AddChild(TMark::CreateFromSign(coefficient->IsNegative() ? "-" : ""));
    auto monomial = std::make_unique<TKorJag>();
    TAvaldis* leftNumber = monomial->AddChild(CoefficientNode(magnitude));
    monomial->AddChild(TMuutuja::CreateFromName(letter));
    // The number node stays in the tree with an empty text, so -x is ["-", ["", x]].
    // CheckTypedResult recognises a coefficient 1 by this empty text.
    if (magnitude.CompareInt64(1) == 0)
        leftNumber->SetNumberText("");
    TAvaldis* body = newLeft->AddChild(std::move(monomial));

    // CheckTypedResult counts on the boxes being listed from left to right with the right number
    // last. The monomial contains its coefficient, so only one of the two gets a code; with both,
    // the coefficient would be asked for twice.
    if (inputMode == InputModeVaba) {
        newLeft->ConstraintCode = BoxWhole;
        newRight->ConstraintCode = BoxWhole;
    } else {
        leftSign->ConstraintCode = BoxSignOnly;
        rightSign->ConstraintCode = BoxSignOnly;
        rightNumber->ConstraintCode = BoxNumber;
        if (inputMode == InputModeStruktuurne)
            body->ConstraintCode = BoxMonomial;
        else
            leftNumber->ConstraintCode = BoxNumber;
    }
    TAvaldis& replaced = *system.GetChild(k);
    replaced.SetLeftSide(std::move(newLeft));
    replaced.SetRightSide(std::move(newRight));
}

void TRuleLiidaVorrandid::CheckTypedResult(TAvaldis& expression, const TStrings& typed,
                                           const TRuleObject* object, int32_t inputMode)
{
    // The rule is applied to a clone: the expected answer is needed, but the expression itself
    // must stay unchanged.
    std::unique_ptr<TAvaldis> expected = expression.Clone();
    Apply(expected, inputMode, object);
    const TAvaldisRefs boxes = expected->GetConstrained();

    if (inputMode == InputModeVaba) {
        // Both boxes are tested for being empty before either is parsed, and both are parsed
        // before their contents are judged. An empty second box is thus reported ahead of an
        // unreadable first one.
        for (std::size_t i = 0; i < 2; ++i) {
            if (TypedBox(typed, i).empty())
                RefuseTyped(ErrEmpty, static_cast<int32_t>(i));
        }
        std::unique_ptr<TAvaldis> input[2];
        for (std::size_t i = 0; i < 2; ++i) {
            input[i] = ParseOrNull(TypedBox(typed, i));
            if (!input[i])
                RefuseTyped(ErrNoParse, static_cast<int32_t>(i));
        }
        const TAvaldis& left = *input[0];
        const TAvaldis& right = *input[1];
        if (!IsMonomial(&left, false))
            RefuseTyped(ErrNotMonomial, 0);
        if (!IsNumber(&right))
            RefuseTyped(ErrNotNumber, 1);
        // The expected sides as the learner would write them.
        if (boxes.size() < 2)
            throw EInternalError("the sum of the equations has no boxes");
        const std::unique_ptr<TAvaldis> wantLeft = AsWritten(*boxes[0]);
        const std::unique_ptr<TAvaldis> wantRight = AsWritten(*boxes[1]);
        CheckTypedMonomial(left, *wantLeft, Problem, 0, true);
        const std::optional<TSmartArv> rightValue = ValueOf(right);
        // Zero is its own opposite, so without the test for 0 a correctly typed 0 could be refused
        // for its sign.
        if (rightValue && rightValue->CompareInt64(0) != 0 && ExpressionsOpposite(right, *wantRight, Problem))
            RefuseTyped(ErrWrongSign, 1);
        if (!SameValue(right, *wantRight))
            RefuseTyped(ErrWrongValue, 1);
        // Equal values do not settle it: 5x^2 has the value of 5x, and only this comparison tells
        // them apart.
        if (!ExpressionsEqual(left, *wantLeft, Problem))
            RefuseTyped(ErrWrongSum, 0);
        if (!ExpressionsEqual(right, *wantRight, Problem))
            RefuseTyped(ErrWrongSum, 1);
        return;
    }

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto box = static_cast<int32_t>(i);
        const TAvaldis& want = *boxes[i];
        const std::string& text = TypedBox(typed, i);
        if (want.ConstraintCode == BoxSignOnly) {
            // An expected minus must be typed. An expected plus is an empty sign, for which an
            // empty box and "+" both pass.
            const std::string& sign = want.GetSign();
            if ((sign == "-" && text != "-") || (sign.empty() && text == "-"))
                RefuseTyped(ErrWrongSign, box);
            continue;
        }
        if (want.ConstraintCode == BoxNumber) {
            // An empty expected text stands for 1: for x both an empty box and 1 are right. The
            // last box is the right side's number, which has to be written even when it is 1.
            const bool one = want.GetText().empty();
            if (text.empty()) {
                if (i + 1 == boxes.size() || !one)
                    RefuseTyped(ErrEmpty, box);
                continue;
            }
            const std::unique_ptr<TAvaldis> input = ParseOrNull(text);
            if (!input)
                RefuseTyped(ErrNoParse, box);
            if (!IsNumber(input.get()))
                RefuseTyped(ErrNumberBox, box);
            // When 1 is expected there is no text to compare with, so the typed number is judged
            // by its value.
            const std::optional<TSmartArv> value = ValueOf(*input);
            if (!one && !ExpressionsEqual(*input, want, Problem))
                RefuseTyped(ErrWrongValue, box);
            if (one && (!value || value->CompareInt64(1) != 0))
                RefuseTyped(ErrWrongValue, box);
            continue;
        }
        if (text.empty())
            RefuseTyped(ErrEmpty, box);
        const std::unique_ptr<TAvaldis> input = ParseOrNull(text);
        if (!input)
            RefuseTyped(ErrNoParse, box);
        if (!IsMonomial(input.get(), false))
            RefuseTyped(ErrNotMonomial, box);
        // What remains is the monomial box. Its sign has a box of its own, so a typed -5x for 5x
        // counts as a wrong value and not as a wrong sign.
        const std::unique_ptr<TAvaldis> monomial = AsWritten(want);
        CheckTypedMonomial(*input, *monomial, Problem, box, false);
        if (!ExpressionsEqual(*input, *monomial, Problem))
            RefuseTyped(ErrWrongSum, box);
    }
}

}  // namespace kolvik
