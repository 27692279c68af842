/*
 * Puts a value in place of every occurrence of one letter in a relation, in one equation of a
 * system, or in a whole expression. CheckMarks first decides whether the marks name a letter that
 * can be replaced. The value then travels as text in a TRuleAsendaMuutujaObject, made by
 * CheckParamInput from the window that Prepare set up, or by MakeDefaultParam from the problem or
 * the system. Apply has ValueFor turn that text, or the task's own data, into a tree and rewrites
 * only the relation around the chosen variable. ReplaceVariable and ReplaceIn walk that part, and
 * MakeReplacement decides the operator and brackets at each place. Problem and ParamWindow are the
 * state these steps share, so Prepare must run before CheckParamInput in modes 1 and 2.
 */
#include "rules/equations/RuleAsendaMuutuja.h"

#include <optional>

#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/WorkBound.h"
#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/RuleHelpers.h"
#include "rules/equations/RuleLiikmedTeiselePoolele.h"
#include "rules/RuleParamObjects.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// Codes of ASENDA_MUUTUJA_ERRORS raised here (the typed-result codes are in
// RuleAsendaMuutujaCheck.cpp).
enum : int32_t {
    ErrNotSuitable = 0,
    ErrMarkedTooMuch = 1,
    ErrNothingMarked = 2,
    ErrNotVariable = 3,
    ErrNoValue = 4,
    ErrValueNoParse = 5,
    ErrValueHasLetter = 6,
    ErrNothingExpressed = 7,
    ErrAdditionMethod = 8,
    ErrNoVariable = 9,
    ErrSeveralVariables = 10,
    ErrNotExpressedValue = 11,
    // The numbers are positions in the message list, so they must stay as they are and need not be
    // consecutive.
    ErrWrongValue = 17,
    ErrNotExpressedElsewhere = 21,
    ErrNowhereToSubstitute = 22,
};

// BoxValue serves two places: the single box of the parameter window and, in mode 0, the box
// around a whole replacement. BoxOperation marks only the operator in front of the value in the
// other modes.
constexpr int32_t BoxValue = 17;
constexpr int32_t BoxOperation = 11;
constexpr std::size_t PromptMessage = 87;

// The side itself must be the variable node; a variable inside a product, a bracket or a power
// does not count.
bool IsSingleVariableSide(const TAvaldis* side)
{
    return side != nullptr && side->Is<TMuutuja>();
}

// The equations of a system whose left side is one variable.
bool HasExpressedVariable(const TAvaldis& system)
{
    // A weaker test than FindSelections: it does not ask whether the letter occurs anywhere else,
    // so CheckMarks runs both.
    for (const TAvaldis* equation : system.GetChildren()) {
        if (equation != nullptr && equation->Is<TVorrand>() && IsSingleVariableSide(equation->GetLeftSide()))
            return true;
    }
    return false;
}

// Some equation gives its single left variable a number.
bool HasNumberValue(const TAvaldis& system)
{
    // Used only to choose between two refusals when a system offers no place to substitute.
    for (const TAvaldis* equation : system.GetChildren()) {
        if (equation != nullptr && equation->Is<TVorrand>() && IsSingleVariableSide(equation->GetLeftSide())
            && TRule::IsNumber(equation->GetRightSide()))
            return true;
    }
    return false;
}

// The letter on the left of the equation; empty when the left side is no
// single variable.
std::string ExpressedLetter(const TAvaldis* equation)
{
    // The empty result doubles as "no match", so callers test for it or compare with a letter that
    // has a name.
    if (equation == nullptr || !equation->Is<TVorrand>() || !IsSingleVariableSide(equation->GetLeftSide()))
        return {};
    return equation->GetLeftSide()->GetVariableName();
}

bool IsSign(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>();
}

// The marks must name one variable, alone or behind its sign; the variable.
const TAvaldis* CheckCommonMarks(const TAvaldisRefs& marked)
{
    // Accepts one mark or two. One marked product of exactly two children is unpacked into them,
    // so marking -x as a whole is handled like marking the sign and x separately, and x is
    // returned.
    if (marked.empty())
        throw ERuleMarkException(ErrNothingMarked);
    if (marked.size() > 2)
        RefuseMarkAt(ErrMarkedTooMuch, *marked[2]);
    TAvaldisRefs marks = marked;
    if (marks.size() == 1 && marks[0]->Is<TKorJag>()) {
        if (marks[0]->ChildCount() != 2)
            RefuseMarkAt(ErrMarkedTooMuch, *marks[0]);
        marks = {marks[0]->GetChild(0), marks[0]->GetChild(1)};
    }
    if (marks.size() == 2) {
        const TAvaldis* sign = marks[0];
        const TAvaldis* variable = marks[1];
        // The sign must be the sibling directly before the variable. Otherwise the refusal points
        // at the mark that is out of place: for marks x and y it is y, for marks 3 and x it is 3.
        const bool paired = IsSign(sign) && variable->Is<TMuutuja>() && sign->Parent() != nullptr
            && sign->Parent() == variable->Parent() && NextSibling(*sign) == variable;
        if (!paired)
            RefuseMarkAt(ErrNotVariable, sign->Is<TMuutuja>() ? *variable : *sign);
        return variable;
    }
    if (!marks[0]->Is<TMuutuja>())
        RefuseMarkAt(ErrNotVariable, *marks[0]);
    return marks[0];
}

// The last "*" or ":" among the children of parent before index; "*" when
// there is none.
std::string OperationBefore(const TAvaldis& parent, int index)
{
    TWorkBound::Charge(1 + static_cast<uint64_t>(index));  // once per letter: quadratic in a long product
    std::string sign = "*";
    // Marks other than "*" and ":" are passed over, and a later operation overrides an earlier
    // one. For the children 6, ":", 2, x and index 3 the result is ":", because no new operation
    // is written between 2 and x.
    for (int k = 0; k < index; ++k) {
        const TAvaldis* child = parent.GetChild(k);
        if (IsSign(child) && (child->GetSign() == "*" || child->GetSign() == ":"))
            sign = child->GetSign();
    }
    return sign;
}

bool StartsWithSign(const std::string& text)
{
    return !text.empty() && (text[0] == '+' || text[0] == '-');
}

// Builds the replacement of the variable at index `at` of parent (nullptr
// for a variable that is the whole expression).
std::unique_ptr<TAvaldis> MakeReplacement(const TAvaldis* parentNode, int at, const TAvaldis& value,
                                          int32_t inputMode)
{
    // The result has two children whatever the value is: a sign mark, possibly empty, and a
    // bracket node, possibly without visible brackets. Modes 1 and 2 need both nodes to exist so
    // that each can carry its box. The value is cloned because one value serves many occurrences.
    auto replacement = std::make_unique<TKorJag>();
    TAvaldis* sign = replacement->AddChild(TMark::CreateFromSign(""));
    auto bracket = std::make_unique<TSulgavaldis>();
    bracket->AddChild(value.Clone());
    std::string brackets;

    // Where the sign rule looks: the variable's own place, or the place of
    // the power whose base it is.
    const TAvaldis* place = nullptr;
    int placeIndex = 0;
    if (parentNode != nullptr && parentNode->Is<TKorJag>()) {
        const TAvaldis& parent = *parentNode;
        // A value that begins with its own sign needs brackets only after another child, where two
        // signs or a factor and a sign would meet. At index 0 it can stand bare.
        const bool signedValue =
            value.Is<TKorJag>() && value.ChildCount() > 0 && value.GetChild(0)->Is<TMark>();
        bool sumNeedsBracket = value.Is<TSumVah>();
        // A sum inside a product is bracketed unless the product is just a sign and the variable,
        // and dropping the brackets changes nothing. With x := a+b, +x becomes +a+b but -x becomes
        // -(a+b); with x := -a+b, +x becomes +(-a+b), since two signs would meet.
        if (sumNeedsBracket && parent.ChildCount() == 2 && IsSign(parent.GetChild(0)) && at == 1) {
            const std::string& parentSign = parent.GetChild(0)->GetSign();
            if (parentSign != "-" && (parentSign != "+" || !StartsWithSign(value.GetText())))
                sumNeedsBracket = false;
        }
        if ((at > 0 && signedValue) || sumNeedsBracket)
            brackets = "(";
        place = &parent;
        placeIndex = at;
    } else if (parentNode != nullptr && parentNode->Is<TAste>()) {
        // In a power only a plain number, a variable or a value already in brackets may stand
        // bare. With x := a+b, x^2 must become (a+b)^2, or the exponent would bind to b alone.
        if (!value.Is<TArv>() && !value.Is<TMuutuja>() && !value.Is<TSulgavaldis>())
            brackets = "(";
        // A sign belongs in front of a base only; an exponent takes none.
        const TAvaldis* outer = parentNode->Parent();
        // For 3x^2 the neighbour that matters is the 3 beside the whole power, not a sibling of x
        // inside it, so the search moves one level up.
        if (at == 0 && outer != nullptr) {
            place = outer;
            placeIndex = outer->IndexOfChild(parentNode);
        }
    }
    // The operation before the value: none where the factor before it and
    // the value read side by side as their product (8b, not 8*b).
    if (place != nullptr && placeIndex > 0 && !IsSign(place->GetChild(placeIndex - 1)) && !value.Is<TSulgavaldis>()) {
        // An operator is considered only when the preceding child is not already a mark. Under "*"
        // an opening bracket separates the factors by itself, so 3x with x := a+b gives 3(a+b);
        // under ":" the operator is still considered.
        const std::string operation = OperationBefore(*place, placeIndex);
        if (!(brackets == "(" && operation == "*")
            && WritesOperatorBetween(operation, *place->GetChild(placeIndex - 1), value))
            sign->SetSign(operation);
    }
    bracket->SetBracket(brackets);
    TAvaldis* bracketNode = replacement->AddChild(std::move(bracket));
    // Mode 0 asks for the whole replacement in one box. The other modes box only the operator and
    // the brackets, because the value was already entered in the parameter window.
    if (inputMode == InputModeVaba) {
        replacement->ConstraintCode = BoxValue;
    } else {
        sign->ConstraintCode = BoxOperation;
        bracketNode->ConstraintCode = BracketBoxConstraintCode;
    }
    return replacement;
}

// Declared ahead because the recursion is mutual: ReplaceIn reaches FractionTimesValue through
// RewrittenFraction, and FractionTimesValue calls ReplaceIn again for the denominator.
void ReplaceIn(TAvaldis& node, int32_t inputMode, const std::string& letter, const TAvaldis& value);

bool IsLetter(const TAvaldis* node, const std::string& letter)
{
    return node != nullptr && node->Is<TMuutuja>() && node->GetVariableName() == letter;
}

// Counts at any depth, which lets the numerator test reject a letter that also occurs inside
// another factor, as in x(x+1).
int CountLetter(const TAvaldis& node, const std::string& letter)
{
    if (IsLetter(&node, letter))
        return 1;
    int count = 0;
    if (node.AsContainer() != nullptr) {
        for (const TAvaldis* child : node.GetChildren())
            count += child != nullptr ? CountLetter(*child, letter) : 0;
    }
    return count;
}

// A number that is no integer: a fraction, a mixed number or a decimal,
// with or without its sign.
bool IsFractionalNumber(const TAvaldis& value)
{
    return TRule::IsNumber(&value) && !TRule::IsTaisarvWithModes(&value, 2, 1);
}

// The letter, or the letter in brackets that nothing needs ((x), ((x))).
bool IsBracketedLetter(const TAvaldis* node, const std::string& letter)
{
    // Peels off nested brackets while they hold exactly one child; a null node simply yields
    // false.
    while (node != nullptr && node->Is<TSulgavaldis>() && node->ChildCount() == 1)
        node = node->GetChild(0);
    return IsLetter(node, letter);
}

// Where the letter stands in the numerator of the fraction when the
// numerator is the letter itself (-1) or a product (no ":") in which the
// letter is one factor and occurs nowhere else; nothing otherwise. A letter
// in brackets counts as the letter.
std::optional<int> LetterFactorOfNumerator(const TAvaldis& fraction, const std::string& letter)
{
    // The result is the child index of the letter, or -1 when the whole numerator is the letter.
    // The children 3, "*", x give 2, while x*x gives nothing because the letter occurs twice.
    const TAvaldis* numerator = fraction.GetChild(0);
    if (IsBracketedLetter(numerator, letter))
        return -1;
    if (numerator == nullptr || !numerator->Is<TKorJag>() || CountLetter(*numerator, letter) != 1)
        return std::nullopt;
    std::optional<int> at;
    // The loop goes on after the letter is found, so a ":" behind it still rules the numerator
    // out.
    for (int i = 0; i < numerator->ChildCount(); ++i) {
        const TAvaldis* child = numerator->GetChild(i);
        if (IsSign(child) && child->GetSign() == ":")
            return std::nullopt;
        if (IsBracketedLetter(child, letter))
            at = i;
    }
    // Still empty when the single occurrence lies deeper than a factor, as in 3x^2 or 3(x+1); the
    // fraction then keeps its shape.
    return at;
}

// A fraction value put into the numerator of a fraction would make a
// fraction over a number, which no rule of the types that substitute
// reduces: {c x/d} with x := value is written as the fraction without the
// letter times the value, {c/d}*value ({x/d} as {1/d}*value), and the
// replacement stands as that product's factor.
std::unique_ptr<TAvaldis> FractionTimesValue(const TAvaldis& fraction, int letterAt, int32_t inputMode,
                                             const std::string& letter, const TAvaldis& value)
{
    // letterAt must come from LetterFactorOfNumerator for this same fraction, and the fraction
    // must have two children; RewrittenFraction ensures both. The source fraction is only read,
    // and the new product is built from clones.
    std::unique_ptr<TAvaldis> coefficient;
    if (letterAt < 0) {
        coefficient = TArv::CreateFromInt64(1);
    } else {
        coefficient = fraction.GetChild(0)->Clone();
        // After the deletion, letterAt is the index of what followed the letter. Only one "*" may
        // go: 3, "*", x leaves 3, and a, "*", x, "*", b leaves a, "*", b. Removing none would
        // leave a dangling or doubled operator.
        coefficient->DeleteChild(letterAt);
        // The "*" written before the letter goes with it; so does one after
        // a letter that was the first factor.
        if (letterAt > 0 && IsSign(coefficient->GetChild(letterAt - 1))
            && coefficient->GetChild(letterAt - 1)->GetSign() == "*")
            coefficient->DeleteChild(letterAt - 1);
        else if (letterAt < coefficient->ChildCount() && IsSign(coefficient->GetChild(letterAt))
                 && coefficient->GetChild(letterAt)->GetSign() == "*")
            coefficient->DeleteChild(letterAt);
        // Repairs what is left of the numerator. Nothing, or a lone sign, gets the factor 1, so -x
        // leaves -1; a single factor is taken out of its product, so 3*x leaves plain 3.
        const int count = coefficient->ChildCount();
        if (count == 0 || (count == 1 && IsSign(coefficient->GetChild(0))))
            coefficient->AddChild(TArv::CreateFromInt64(1));
        else if (count == 1)
            coefficient = coefficient->ExtractChild(0);
    }
    auto times = std::make_unique<TMurd>();
    times->AddChild(std::move(coefficient));
    times->AddChild(fraction.GetChild(1)->Clone());
    // The numerator no longer holds the letter, so this call matters for the denominator, where
    // the letter may still occur.
    ReplaceIn(*times, inputMode, letter, value);
    auto product = std::make_unique<TKorJag>();
    product->AddChild(std::move(times));
    // Index 1 is the place the replacement is about to take. The product already holds the
    // fraction, so the operator and bracket rules see it as the left neighbour, and a signed value
    // gets its brackets.
    std::unique_ptr<TAvaldis> replacement = MakeReplacement(product.get(), 1, value, inputMode);
    product->AddChild(std::move(replacement));
    return product;
}

// The rewritten fraction when node is a fraction whose numerator takes a
// fraction value as above; nullptr otherwise.
std::unique_ptr<TAvaldis> RewrittenFraction(const TAvaldis& node, int32_t inputMode, const std::string& letter,
                                            const TAvaldis& value)
{
    // Integers and values with letters are left to the ordinary path: {3x/4} with x := 2 stays one
    // fraction with the 2 in its numerator.
    if (!node.Is<TMurd>() || node.ChildCount() != 2 || !IsFractionalNumber(value))
        return nullptr;
    const std::optional<int> at = LetterFactorOfNumerator(node, letter);
    if (!at)
        return nullptr;
    return FractionTimesValue(node, *at, inputMode, letter, value);
}

void ReplaceIn(TAvaldis& node, int32_t inputMode, const std::string& letter, const TAvaldis& value)
{
    // Only children are examined, never the node itself, since a node cannot replace itself
    // through a reference. ReplaceVariable covers the case where the top node has to change.
    if (node.AsContainer() == nullptr)
        return;
    for (int i = 0; i < node.ChildCount(); ++i) {
        TAvaldis* child = node.GetChild(i);
        if (child == nullptr)
            continue;
        // A child that has been replaced is not entered again, so a letter inside the value is not
        // substituted a second time. Each replacement is one child for one child, which keeps the
        // index valid.
        if (IsLetter(child, letter)) {
            std::unique_ptr<TAvaldis> replacement = MakeReplacement(&node, i, value, inputMode);
            node.SetChild(i, std::move(replacement));
            continue;
        }
        // Must come before the descent: once the letter in the numerator is replaced, the fraction
        // can no longer be recognised as one to split.
        if (std::unique_ptr<TAvaldis> rewritten = RewrittenFraction(*child, inputMode, letter, value)) {
            node.SetChild(i, std::move(rewritten));
            continue;
        }
        ReplaceIn(*child, inputMode, letter, value);
    }
}

// Why a relation cannot take a substituted value, whatever is marked: it has
// no variable, or more than one; 0 when it has one.
int32_t RelationVariableError(TAvaldis& relation)
{
    if (FindFirstVariable(&relation) == nullptr)
        return ErrNoVariable;
    std::string name;
    if (!TRuleLiikmedTeiselePoolele::HasOnlyVariable(relation, name))
        return ErrSeveralVariables;
    // Zero is also the number of ErrNotSuitable, but that code is not returned here, so callers
    // can read 0 as "no error".
    return 0;
}

}  // namespace

// The two groups keep their value in different places: check tasks in Problem->ValueText as text,
// value tasks behind Problem->LetterValue as a tree for each letter.
bool TRuleAsendaMuutuja::IsCheckTask(const TProblemContext* problem)
{
    return IsProblem(problem, TProblemClass::KontrolliLahend)
        || IsProblem(problem, TProblemClass::VorratusKontrolliLahend);
}

bool TRuleAsendaMuutuja::IsValueTask(const TProblemContext* problem)
{
    return IsProblem(problem, TProblemClass::HulkliikmeVaartus) || IsProblem(problem, TProblemClass::AsteVaartus)
        || IsProblem(problem, TProblemClass::MuutujaVaartus);
}

// Inside a system this yields the single equation around the node, which is what limits a
// substitution to that equation.
TAvaldis* RelationOrRoot(TAvaldis* node)
{
    if (node == nullptr)
        return nullptr;
    TAvaldis* relation = EquationOf(node);
    if (relation != nullptr)
        return relation;
    while (node->Parent() != nullptr)
        node = node->Parent();
    return node;
}

// Returns at most one span. An empty letter accepts the first variable of any name.
TSelections FindVariableOccurrence(const TAvaldis& expression, const std::string& letter)
{
    if (expression.Is<TMuutuja>()) {
        if (letter.empty() || expression.GetVariableName() == letter)
            return {{expression.StartPos(), expression.EndPos()}};
        return {};
    }
    if (expression.AsContainer() == nullptr)
        return {};
    for (const TAvaldis* child : expression.GetChildren()) {
        if (child == nullptr)
            continue;
        TSelections found = FindVariableOccurrence(*child, letter);
        if (!found.empty())
            return found;
    }
    return {};
}

const TAvaldis* FindExpressingEquation(const TAvaldis& system, const std::string& letter, const TAvaldis* other)
{
    if (!system.Is<TSysteem>() || letter.empty())
        return nullptr;
    // Because equations are compared by text, an identical copy of the other equation is skipped
    // as well. For x = 2y and 3x+y = 7, letter x and the second equation as other, the result is
    // the first equation. The child count guarantees a right side before callers use it.
    const std::string otherText = other != nullptr ? other->GetText() : std::string();
    for (const TAvaldis* equation : system.GetChildren()) {
        if (ExpressedLetter(equation) == letter && equation->ChildCount() >= 3 && equation->GetText() != otherText)
            return equation;
    }
    return nullptr;
}

void TRuleAsendaMuutuja::ReplaceVariable(std::unique_ptr<TAvaldis>& node, int32_t inputMode,
                                         const std::string& letter, const TAvaldis& value)
{
    if (!node)
        return;
    // The top node has no parent whose child could be exchanged, so it is swapped through the
    // owning pointer. The same holds for a top fraction that has to be split below.
    if (node->Is<TMuutuja>() && node->GetVariableName() == letter) {
        node = MakeReplacement(nullptr, 0, value, inputMode);
        return;
    }
    if (std::unique_ptr<TAvaldis> rewritten = RewrittenFraction(*node, inputMode, letter, value)) {
        node = std::move(rewritten);
        return;
    }
    ReplaceIn(*node, inputMode, letter, value);
}

TSelections TRuleAsendaMuutuja::FindSelections(TAvaldis& expression)
{
    if (expression.Is<TSysteem>()) {
        const bool additionMethod = IsProblem(Problem, TProblemClass::SusteemLiitmis);
        for (const TAvaldis* expressing : expression.GetChildren()) {
            const std::string letter = ExpressedLetter(expressing);
            if (letter.empty() || expressing->ChildCount() < 3)
                continue;
            // With the addition method a letter may be carried over only once its value is a
            // number, not while it is still an expression in another letter.
            if (additionMethod && !IsNumber(expressing->GetRightSide()))
                continue;
            // An equation such as x = x+1 does not express x, since substituting it would bring
            // the letter back.
            if (ContainsLetter(*expressing->GetRightSide(), letter))
                continue;
            for (const TAvaldis* other : expression.GetChildren()) {
                if (other == expressing || other == nullptr)
                    continue;
                // An equation already solved to a number, such as y = 5, needs no substitution and
                // is passed over. For x = 2y and 3x+y = 7 the span found is the x in the second
                // equation.
                if (!ExpressedLetter(other).empty() && IsNumber(other->GetRightSide()))
                    continue;
                TSelections found = FindVariableOccurrence(*other, letter);
                if (!found.empty())
                    return found;
            }
        }
        return {};
    }
    if (expression.Is<TVorrand>()) {
        // With nothing marked, the marks check of a relation asks only for
        // one variable.
        if (RelationVariableError(expression) != 0)
            return {};
        return FindVariableOccurrence(expression, "");
    }
    if (!IsValueTask(Problem))
        return {};
    const TAvaldis* variable = FindSubstitutionVariable(&expression);
    const std::string letter =
        variable != nullptr && variable->Is<TMuutuja>() ? variable->GetVariableName() : std::string();
    return FindVariableOccurrence(expression, letter);
}

void TRuleAsendaMuutuja::CheckMarks(TAvaldis& expression)
{
    const bool system = expression.Is<TSysteem>();
    const bool relation = expression.Is<TVorrand>();
    if (!system && !relation && !IsValueTask(Problem))
        throw ERuleMarkException(ErrNotSuitable);
    const TAvaldisRefs marked = expression.GetSelected();

    if (system) {
        // Tested before the marks, so a system with no expressed variable gets this refusal even
        // when nothing is marked.
        if (!HasExpressedVariable(expression))
            throw ERuleMarkException(ErrNothingExpressed);
        const TAvaldis* variable = CheckCommonMarks(marked);
        // FindSelections serves here as a test of whether any substitution is possible at all,
        // whatever the learner marked.
        if (FindSelections(expression).empty()) {
            const bool additionMethod = IsProblem(Problem, TProblemClass::SusteemLiitmis);
            throw ERuleMarkException(additionMethod && HasNumberValue(expression) ? ErrAdditionMethod
                                                                                  : ErrNowhereToSubstitute);
        }
        const std::string letter = variable->GetVariableName();
        const TAvaldis* own = EquationOf(const_cast<TAvaldis*>(variable));
        // An equation cannot supply the value for its own variable. For x = 2y and 3x+y = 7,
        // marking the first x is refused because the only equation expressing x is its own; for x
        // = 2y and x = 5-y either x may be marked.
        int32_t expressing = 0;
        for (const TAvaldis* equation : expression.GetChildren()) {
            if (ExpressedLetter(equation) == letter)
                ++expressing;
        }
        if (expressing == 0)
            throw ERuleMarkException(ErrNotExpressedElsewhere);
        if (ExpressedLetter(own) == letter && expressing == 1)
            throw ERuleMarkException(ErrNotExpressedElsewhere);
        return;
    }

    if (relation) {
        if (const int32_t code = RelationVariableError(expression); code != 0)
            throw ERuleMarkException(code);
        // A relation that gets this far has a single letter, so the choice is clear without marks.
        // An expression has no such exemption and is refused below when nothing is marked.
        if (marked.empty())
            return;
    } else if (FindFirstVariable(&expression) == nullptr) {
        throw ERuleMarkException(ErrNoVariable);
    }
    CheckCommonMarks(marked);
}

void TRuleAsendaMuutuja::Prepare(TAvaldis& expression, int32_t inputMode, bool inputHelpEnabled)
{
    TRule::Prepare(expression, inputMode, inputHelpEnabled);
    if (inputMode == InputModeVaba)
        return;
    const TAvaldis* variable = FindSubstitutionVariable(&expression);
    const std::string letter =
        variable != nullptr && variable->Is<TMuutuja>() ? variable->GetVariableName() : std::string();
    ParamWindow = CreateParamWindow();
    ParamWindow->ObjectText = [](const TRuleObject* object, const std::string& editorText) {
        const std::string head = editorText.substr(0, 2);
        const auto* value = dynamic_cast<const TRuleAsendaMuutujaObject*>(object);
        return value == nullptr ? head + "??" : head + "?" + value->Value + "?";
    };
    ParamWindow->SetLabelText(Msg(static_cast<std::ptrdiff_t>(PromptMessage)));
    // CheckParamInput cuts off the same two-character prefix, so the two must change together.
    ParamWindow->SetEditorText(letter + "=??");
    ParamWindow->SetConstraintCodes({BoxValue});
    ParamWindow->SetAbiEnabledInput(inputHelpEnabled);
}

bool TRuleAsendaMuutuja::MakeDefaultParam(TAvaldis& expression, int32_t /*inputMode*/,
                                          std::unique_ptr<TRuleObject>& object)
{
    // Cleared first so that a false result never leaves an old object behind.
    object.reset();
    TAvaldis* variable = FindSubstitutionVariable(&expression);
    if (variable == nullptr || !variable->Is<TMuutuja>())
        return false;
    const std::string letter = variable->GetVariableName();
    if (expression.Is<TSysteem>()) {
        // The equation holding the variable is excluded, so the value comes from a different
        // equation of the system.
        const TAvaldis* expressing = FindExpressingEquation(expression, letter, RelationOrRoot(variable));
        if (expressing == nullptr)
            return false;
        object = std::make_unique<TRuleAsendaMuutujaObject>(expressing->GetRightSide()->GetText());
        return true;
    }
    if (IsCheckTask(Problem)) {
        object = std::make_unique<TRuleAsendaMuutujaObject>(Problem->ValueText);
        return true;
    }
    if (IsValueTask(Problem)) {
        const TAvaldis* value = Problem->LetterValue(letter[0]);
        if (value == nullptr)
            return false;
        object = std::make_unique<TRuleAsendaMuutujaObject>(value->GetText());
        return true;
    }
    return false;
}

bool TRuleAsendaMuutuja::CheckParamInput(TAvaldis& expression, int32_t inputMode,
                                         std::unique_ptr<TRuleObject>& object)
{
    // Mode 0 has no window to read; the object is left untouched and ValueFor finds the value
    // later.
    if (inputMode == InputModeVaba)
        return true;
    // Without its box marks the text x=?3? reads x=3, and the value starts at the third character.
    // Two characters or fewer mean the box was left empty.
    const std::string typed = DeleteBoxMarks(ParamWindow ? ParamWindow->GetEditorText() : std::string());
    if (typed.size() <= 2)
        throw ERuleException(ErrNoValue);
    const std::string valueText = typed.substr(2);
    TAvaldis* variable = FindSubstitutionVariable(&expression);
    const std::string letter =
        variable != nullptr && variable->Is<TMuutuja>() ? variable->GetVariableName() : std::string();
    // A value containing the letter itself would not eliminate it. The search is on the text, so
    // this refusal comes before any complaint about parsing.
    if (!letter.empty() && valueText.find(letter) != std::string::npos)
        throw ERuleException(ErrValueHasLetter);
    const std::unique_ptr<TAvaldis> value = ParseOrNull(valueText);
    if (!value)
        throw ERuleException(ErrValueNoParse);

    if (expression.Is<TSysteem>()) {
        const TAvaldis* other = RelationOrRoot(variable);
        bool matched = false;
        // When several equations express the letter, agreeing with one of them is enough. The
        // comparison goes through ExpressionsEqual, not through the text of the two expressions.
        for (const TAvaldis* equation : expression.GetChildren()) {
            if (ExpressedLetter(equation) != letter || equation->ChildCount() < 3
                || (other != nullptr && equation->GetText() == other->GetText()))
                continue;
            if (ExpressionsEqual(*equation->GetRightSide(), *value, Problem)) {
                matched = true;
                break;
            }
        }
        if (!matched)
            throw ERuleException(ErrNotExpressedValue);
    } else {
        // A value task compares numbers: a typed value with a letter is
        // never the number asked for (its letters would count as 1).
        std::unique_ptr<TAvaldis> needed;
        // Stays false when the task supplies no value to compare with, and the typed value is then
        // accepted as it is. A check task always compares, so a task value that does not parse
        // refuses every input.
        bool compare = false;
        if (IsCheckTask(Problem)) {
            needed = ParseOrNull(Problem->ValueText);
            compare = true;
        } else if (IsValueTask(Problem) && !letter.empty()) {
            if (const TAvaldis* given = Problem->LetterValue(letter[0]))
                needed = given->Clone();
            compare = needed != nullptr;
        }
        if (compare) {
            bool equal = false;
            // IsNumeric is tested before Evaluate, and a value whose evaluation fails counts as a
            // wrong answer instead of ending the step with an arithmetic error.
            try {
                equal = needed && value->IsNumeric() && needed->Evaluate().Compare(value->Evaluate()) == 0;
            } catch (const EArithmException&) {
                equal = false;
            }
            if (!equal)
                throw ERuleException(ErrWrongValue);
        }
    }
    // Stores the text as typed, so the substitution shows the learner's own form of the value, not
    // the task's.
    object = std::make_unique<TRuleAsendaMuutujaObject>(valueText);
    return true;
}

std::unique_ptr<TAvaldis> TRuleAsendaMuutuja::ValueFor(TAvaldis& expression, const TAvaldis& variable,
                                                       const TRuleObject* object) const
{
    const auto parsed = [](const std::string& text) {
        if (text.empty())
            throw ERuleException(ErrNoValue);
        std::unique_ptr<TAvaldis> value = ParseOrNull(text);
        if (!value)
            throw ERuleException(ErrValueNoParse);
        return value;
    };
    // The order of sources matters: a parameter object wins over the value the task or the system
    // would give. The result is a separate tree owned by the caller, so it stays valid while the
    // expression is being rewritten.
    if (const auto* typed = dynamic_cast<const TRuleAsendaMuutujaObject*>(object))
        return parsed(typed->Value);
    const std::string letter = variable.GetVariableName();
    if (IsValueTask(Problem)) {
        const TAvaldis* value = Problem->LetterValue(letter[0]);
        if (value == nullptr)
            throw ERuleException(ErrNoValue);
        return value->Clone();
    }
    if (expression.Is<TSysteem>()) {
        const TAvaldis* expressing =
            FindExpressingEquation(expression, letter, RelationOrRoot(const_cast<TAvaldis*>(&variable)));
        if (expressing == nullptr)
            throw ERuleException(ErrNotExpressedElsewhere);
        return expressing->GetRightSide()->Clone();
    }
    // The last resort is the plain text of whatever object was passed; with no object the text is
    // empty and is refused as not entered.
    return parsed(object != nullptr ? object->Text : std::string());
}

void TRuleAsendaMuutuja::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis* variable = FindSubstitutionVariable(expression.get());
    if (variable == nullptr || !variable->Is<TMuutuja>())
        throw ERuleException(ErrNoVariable);
    // Value and letter are both copied before anything changes, because the replacement destroys
    // the variable node they were read from.
    const std::unique_ptr<TAvaldis> value = ValueFor(*expression, *variable, object);
    const std::string letter = variable->GetVariableName();
    TAvaldis* relation = RelationOrRoot(variable);
    // When the top node is affected, the owning pointer must be passed on, since the node itself
    // may be exchanged. Otherwise the relation is an equation inside a system, and only its
    // children change: with x = 2y and 3x+y = 7 the first equation stays as it is.
    if (relation == expression.get() || relation->Parent() == nullptr) {
        ReplaceVariable(expression, inputMode, letter, *value);
        return;
    }
    ReplaceIn(*relation, inputMode, letter, *value);
}

}  // namespace kolvik
