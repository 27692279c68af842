/*
 * Checks the marks, opens the parameter window and handles the first input row for multiplying or
 * dividing both sides of a relation by a number. CheckMarks accepts a relation by the shape of its
 * terms and by the factor the rule would choose itself. The typed operation comes back as a
 * parameter object, which ReadBothSidesOperation turns into a sign and a nonzero number. Apply
 * wraps the relation into an action with that operand and, when a multiplication clears fractions,
 * wraps suitable terms into expansions with a boxed factor. CheckTypedResult builds the same row
 * on a clone and compares the typed factors by value.
 */
#include "rules/equations/RuleJagaPooled.h"

#include "model/AvaldisParser.h"
#include "model/ConstraintCodes.h"
#include "rules/BothSides.h"
#include "rules/EquationTerms.h"
#include "rules/RuleHelpers.h"
#include "rules/RuleParamObjects.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// Codes of JAGA_POOLED_ERRORS raised here.
enum : int32_t {
    ErrSeveralMarked = 0,
    ErrNotRelation = 1,
    ErrNoRelation = 2,
    ErrNothingMarked = 3,
    ErrNoParameter = 4,
    ErrNotSuitable = 23,
    ErrFactorMissing = 32,
    ErrWrongFactor = 33,
    ErrFactorNoParse = 34,
    ErrBracket = 35,
    ErrMixedNumber = 54,
};

constexpr int32_t BoxOperation = 11;
constexpr int32_t BoxOperand = 1;
constexpr std::size_t PromptMessage = 88;

bool IsSignMark(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>() && (node->GetSign() == "+" || node->GetSign() == "-");
}

// A numerator passes when it is a monomial or a sum of monomials; brackets
// are refused with 35, anything else with 23 (at the term for a numerator
// of no kind). inSignedTerm: a product with a bracket child is a bracket.
void CheckNumerator(const TAvaldis& numerator, const TAvaldis& term, bool inSignedTerm)
{
    if (numerator.Is<TSumVah>()) {
        for (const TAvaldis* child : numerator.GetChildren()) {
            if (child == nullptr)
                continue;
            // Brackets are looked for before the monomial test, so the learner is told of the
            // bracket itself and not merely that the term is unsuitable.
            if (child->Is<TSulgavaldis>())
                RefuseMarkAt(ErrBracket, *child);
            // In a sum, -(a+b) is a product of a sign and a bracket; the error is placed on the
            // bracket, not on the sign.
            if (child->Is<TKorJag>() && child->ChildCount() > 1 && child->GetChild(0)->Is<TMark>()
                && child->GetChild(1) != nullptr && child->GetChild(1)->Is<TSulgavaldis>())
                RefuseMarkAt(ErrBracket, *child->GetChild(1));
            if (!TRule::IsMonomial(child, false))
                RefuseMarkAt(ErrNotSuitable, *child);
        }
        return;
    }
    // Applies to a numerator behind a sign, as in -{2(x+1)/3}, where the bracket is a factor
    // inside the numerator. A numerator that is itself a bracket is left to the next test.
    if (inSignedTerm && numerator.AsContainer() != nullptr && !numerator.Is<TSulgavaldis>()) {
        for (const TAvaldis* child : numerator.GetChildren()) {
            if (child != nullptr && child->Is<TSulgavaldis>())
                RefuseMarkAt(ErrBracket, *child);
        }
    }
    if (numerator.Is<TSulgavaldis>())
        RefuseMarkAt(ErrBracket, numerator);
    if (!TRule::IsMonomial(&numerator, false))
        RefuseMarkAt(ErrNotSuitable, term);
}

// Accepts null, so callers may pass a child that is not there. {x/3} passes and {3/x} does not.
bool HasIntegerDenominator(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMurd>() && node->GetNumerator() != nullptr
        && TRule::IsTaisarv(node->GetDenominator());
}

// Accepts a sign standing alone, a monomial, or a fraction with an integer denominator and a
// suitable numerator, with or without a sign in front. Brackets are refused first so that they get
// their own code; whatever reaches the end is unsuitable.
void CheckTerm(const TAvaldis& term)
{
    if (term.Is<TSulgavaldis>())
        RefuseMarkAt(ErrBracket, term);
    if (term.Is<TKorJag>()) {
        for (const TAvaldis* child : term.GetChildren()) {
            if (child != nullptr && child->Is<TSulgavaldis>())
                RefuseMarkAt(ErrBracket, *child);
        }
    }
    if (term.Is<TMark>() || TRule::IsMonomial(&term, false))
        return;
    if (HasIntegerDenominator(&term)) {
        CheckNumerator(*term.GetNumerator(), term, false);
        return;
    }
    if (term.Is<TKorJag>() && term.ChildCount() > 0 && term.GetChild(0)->Is<TMark>()) {
        // A product may start with plus or minus only; one that starts with another sign is no
        // term of a sum.
        if (!IsSignMark(term.GetChild(0)))
            RefuseMarkAt(ErrNotSuitable, term);
        const TAvaldis* second = term.ChildCount() > 1 ? term.GetChild(1) : nullptr;
        if (HasIntegerDenominator(second)) {
            CheckNumerator(*second->GetNumerator(), term, true);
            return;
        }
    }
    RefuseMarkAt(ErrNotSuitable, term);
}

// The node the expansion of a term wraps, or nullptr for a term without one.
TAvaldis* ExpandedNode(TAvaldis* term)
{
    TAvaldis* f = FractionOfTerm(term);
    if (f == nullptr)
        return TRule::IsMonomial(term, false) ? term : nullptr;
    TAvaldis* parent = f->Parent();
    if (parent != nullptr && parent->Is<TSegaarv>()) {
        TAvaldis* outer = parent->Parent();
        return outer != nullptr && outer->Is<TKorJag>() ? outer : parent;
    }
    if (parent != nullptr && parent->Is<TKorJag>())
        return parent;
    return f;
}

// Wraps node into an expansion by factor k, a box with the given code. A
// signed product keeps its sign in front, so that the term still reads as a
// term of its sum.
void Expand(TAvaldis& node, int64_t k, int32_t code)
{
    TAvaldis* holder = &node;
    if (node.Is<TKorJag>() && node.ChildCount() > 1 && IsSignMark(node.GetChild(0))) {
        // For -3x the children 3 and x are gathered into a new product, leaving the sign and one
        // factor to wrap. Index 1 is extracted again and again because the later children move
        // down each time.
        if (node.ChildCount() > 2) {
            auto rest = std::make_unique<TKorJag>();
            while (node.ChildCount() > 1)
                rest->AddChild(node.ExtractChild(1));
            holder = node.AddChild(std::move(rest));
        } else {
            holder = node.GetChild(1);
        }
    }
    // Read only after the regrouping, since the node to wrap may have a new parent by then. A term
    // that is the root has no place to put the expansion back into.
    TAvaldis* parent = holder->Parent();
    if (parent == nullptr)
        throw EInternalError("a term stands nowhere");
    // The index is taken before the node is extracted, so the expansion returns to the same place.
    // The node is moved, not cloned, which keeps the term pointers gathered by Apply valid.
    const int at = parent->IndexOfChild(holder);
    auto expansion = std::make_unique<TLaiendamine>();
    expansion->AddChild(parent->ExtractChild(at));
    auto factor = TArv::CreateFromInt64(k);
    factor->ConstraintCode = code;
    expansion->AddChild(std::move(factor));
    parent->InsertChild(at, std::move(expansion));
}

}  // namespace

TBothSidesOperation ReadBothSidesOperation(const TRuleObject* object)
{
    const auto* parameter = dynamic_cast<const TRuleJagaPooledObject*>(object);
    // The sign test comes before the first character and the remainder of Value are read. From
    // "*-3" the sign is '*', the operand text "-3" and the value -3.
    if (parameter == nullptr || parameter->OperationSign().empty())
        throw ERuleException(ErrNoParameter);
    TBothSidesOperation operation;
    operation.Sign = parameter->Value[0];
    operation.OperandText = parameter->Value.substr(1);
    const std::unique_ptr<TAvaldis> operand = ParseOrNull(operation.OperandText);
    if (!operand || !operand->IsNumeric())
        throw ERuleException(ErrNoParameter);
    // An operand can parse as a number and still have no value, such as a division by zero; that
    // counts as a missing parameter too.
    try {
        operation.Value = operand->Evaluate();
    } catch (const EArithmException&) {
        throw ERuleException(ErrNoParameter);
    }
    // Multiplying by zero would lose the relation and dividing by it is undefined.
    if (operation.Value.CompareInt64(0) == 0)
        throw ERuleException(ErrNoParameter);
    return operation;
}

int64_t TRuleJagaPooled::CoefficientGcd(const TAvaldisRefs& terms)
{
    int64_t g = 0;
    bool first = true;
    for (const TAvaldis* term : terms) {
        const int64_t numerator = TermValue(*term).Numerator;
        // The first numerator is taken as it stands, which is why a single term of -4 gives -4,
        // while 4 and 6 give 2. The denominators play no part. A caller must expect 0 for an empty
        // list before dividing by the result.
        g = first ? numerator : TSmartArv::Gcd(g, numerator);
        first = false;
    }
    return g;
}

TSelections TRuleJagaPooled::FindSelections(TAvaldis& expression)
{
    // The rule's own factor has precedence; an equation to multiply for the addition method is
    // sought only when that finds nothing.
    TSelections found = FindBothSidesSelections(*this, expression);
    if (found.empty() && Problem != nullptr && Problem->IsA(TProblemClass::SusteemLiitmis))
        found = FindSystemEquationToMultiply(expression);
    return found;
}

void TRuleJagaPooled::CheckMarks(TAvaldis& expression)
{
    const TAvaldis& relation =
        CheckRelationMarked(expression, {ErrNoRelation, ErrNothingMarked, ErrSeveralMarked, ErrNotRelation});
    const TAvaldisRefs terms = RelationTerms(relation);
    for (const TAvaldis* term : terms)
        CheckTerm(*term);

    std::unique_ptr<TRuleObject> expected;
    bool hasDefault = false;
    // Failing to work out a default is no reason to refuse the marks: the exception is treated as
    // "no default" and the terms already accepted stay accepted.
    try {
        hasDefault = MakeDefaultParam(expression, InputModeVaba, expected);
    } catch (const Exception&) {
        hasDefault = false;
    }
    const auto* factor = dynamic_cast<const TRuleJagaPooledObject*>(expected.get());
    // A factor of 1 or -1 changes signs at most, so mixed numbers may stay; with any other factor
    // they are refused below. The comparison is by text.
    if (!hasDefault || factor == nullptr || factor->Operand() == "-1" || factor->Operand() == "1")
        return;
    for (const TAvaldis* term : terms) {
        if (term->Is<TSegaarv>())
            RefuseMarkAt(ErrMixedNumber, *term);
        if (term->Is<TKorJag>()) {
            for (const TAvaldis* child : term->GetChildren()) {
                if (child != nullptr && child->Is<TSegaarv>())
                    RefuseMarkAt(ErrMixedNumber, *child);
            }
        }
    }
}

void TRuleJagaPooled::Prepare(TAvaldis& /*expression*/, int32_t /*inputMode*/, bool inputHelpEnabled)
{
    ParamWindow = CreateParamWindow();
    // The function is called after Prepare has returned, so it captures nothing and works from the
    // object alone.
    ParamWindow->ObjectText = [](const TRuleObject* object, const std::string&) {
        const auto* parameter = dynamic_cast<const TRuleJagaPooledObject*>(object);
        if (parameter == nullptr)
            return std::string("????");
        std::string text = "?";
        if (!parameter->Value.empty())
            text += parameter->Value.substr(0, 1) + "??" + parameter->Value.substr(1);
        return text + "?";
    };
    ParamWindow->SetLabelText(Msg(static_cast<std::ptrdiff_t>(PromptMessage)));
    ParamWindow->SetEditorText("????");
    ParamWindow->SetConstraintCodes({BoxOperation, BoxOperand});
    ParamWindow->SetAbiEnabledInput(inputHelpEnabled);
}

void TRuleJagaPooled::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/, const TRuleObject* object)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    // Read before anything is moved, so an unusable parameter is refused with the expression still
    // unchanged.
    const TBothSidesOperation operation = ReadBothSidesOperation(object);
    TAvaldis* relation = &ActedRelationOrRefuse(*expression, ErrNoRelation);
    const TAvaldisRefs terms = RelationTerms(*relation);
    // Expansions are made only for a multiplication with fractions to clear. A division has none,
    // and -1 merely changes signs.
    if (CountFractionTerms(terms) > 0 && operation.Sign == '*' && operation.Value.CompareInt64(-1) != 0) {
        // Every factor has the operand's sign, so a negative operand gives
        // boxes that take a minus.
        const int32_t code = WholeNumberBoxCode(operation.Value.IsNegative());
        for (TAvaldis* term : terms) {
            TAvaldis* f = FractionOfTerm(term);
            TAvaldis* node = ExpandedNode(term);
            if (node == nullptr)
                continue;
            // A term without a fraction counts as having denominator 1 and takes the whole
            // operand. For {x/2}+{1/3}=5 times 6 the factors are 3, 2 and 6.
            int64_t denominator = 1;
            if (f != nullptr && f->Is<TMurd>()) {
                denominator = f->GetDenominator()->Evaluate().Numerator;
                // Must come before the remainder below, which is undefined for a zero divisor.
                if (denominator == 0)
                    throw ERuleException(ErrNotSuitable);
            }
            // A term's factor is the operand over its denominator. Where that
            // is no whole number (a system's equation multiplied so that a
            // variable drops out: -{8/9} times -3), the operand does not clear
            // the term's fraction and no factor expands it: the term stands as
            // it is, and the second row writes its product.
            const TSmartArv& v = operation.Value;
            if (v.Denominator == 0 || v.Numerator % v.Denominator != 0)
                continue;
            const int64_t whole = v.Numerator / v.Denominator;
            // The remainder can be negative, so it is compared with zero and not tested for being
            // positive: -3 over 9 leaves -3 and is skipped, while -6 over 3 leaves 0 and gives -2.
            if (whole % denominator != 0)
                continue;
            Expand(*node, whole / denominator, code);
        }
    }

    auto action = std::make_unique<TVorrandAction>();
    action->SetActionSign(std::string(1, operation.Sign));
    TAvaldis* parent = relation->Parent();
    // A relation that is the root is owned by expression itself, so ownership moves into the
    // action, which then becomes the new root. Within a system the action takes the relation's old
    // index, which keeps the equations in order.
    if (parent == nullptr) {
        action->AddChild(std::move(expression));
        // The operand is parsed from its text and not made from the computed value, so the row
        // shows it as the learner typed it, brackets included.
        action->AddChild(ParseAvaldis(operation.OperandText));
        expression = std::move(action);
        return;
    }
    const int at = parent->IndexOfChild(relation);
    action->AddChild(parent->ExtractChild(at));
    action->AddChild(ParseAvaldis(operation.OperandText));
    parent->InsertChild(at, std::move(action));
}

void TRuleJagaPooled::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                       int32_t inputMode)
{
    std::unique_ptr<TAvaldis> expected = ActedRelationOrRefuse(expression, ErrNoRelation).Clone();
    Apply(expected, inputMode, object);
    // Only the expansion factors are boxes, so a division or a relation without fractions gives an
    // empty list and the check passes at once.
    const TAvaldisRefs boxes = expected->GetConstrained();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto box = static_cast<int32_t>(i);
        const std::string& text = TypedBox(typed, i);
        if (text.empty())
            RefuseTyped(ErrFactorMissing, box);
        const std::unique_ptr<TAvaldis> factor = ParseOrNull(text);
        if (!factor)
            RefuseTyped(ErrFactorNoParse, box);
        bool equal = false;
        try {
            // Values are compared, not texts, so {6/2} is accepted for 3. IsNumeric guards the
            // evaluation, and input that fails to evaluate counts as a wrong factor.
            equal = factor->IsNumeric() && factor->Evaluate().Compare(boxes[i]->Evaluate()) == 0;
        } catch (const EArithmException&) {
            equal = false;
        }
        if (!equal)
            RefuseTyped(ErrWrongFactor, box);
    }
}

// The count does not depend on the mode or the operation; the second row follows even when the
// first has no boxes to fill.
int32_t TRuleJagaPooled::StageCount(int32_t /*inputMode*/, const TRuleObject* /*object*/)
{
    return 2;
}

bool TRuleJagaPooled::NeedsMarks(int32_t /*inputMode*/, TAvaldis& /*expression*/)
{
    return true;
}

}  // namespace kolvik
