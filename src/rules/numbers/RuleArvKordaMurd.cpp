/*
 * Multiplies a number into the numerator of a fraction with an integer denominator, as in 3 * (2x
 * - 5)/4 = (6x - 15)/4. FindSelections locates such a product, CheckMarks judges a marking, and
 * Apply replaces the product by a result whose constraint codes mark the boxes to fill in.
 * CheckTypedResult obtains the expected result by applying the rule to a copy and compares the
 * typed boxes with it. It finds boxes by index, so the order in which Apply lays out its nodes and
 * the indexes in the check must change together.
 */
#include "rules/numbers/RuleArvKordaMurd.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rules/Equality.h"
#include "rules/MonomialRoutines.h"
#include "rules/PowerRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of ARV_KORDA_MURD_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrProductWithOthers = 1,
    ErrOtherProduct = 2,
    ErrLoneSign = 3,
    ErrFractionInBrackets = 4,
    ErrNotSuitable = 5,
    ErrTwoFractions = 6,
    ErrTwoNumbers = 7,
    ErrFractionDivided = 8,
    ErrNumberDivided = 9,
    ErrNoFraction = 10,
    ErrNoNumber = 11,
    ErrBracketInNumerator = 12,
    ErrTooManyFactors = 13,
    ErrUnreadable = 14,
    ErrLeadingSignMissing = 15,
    ErrWrongResult = 16,
    ErrNothingTyped = 17,
    ErrWrongSign = 18,
    ErrDenominatorMissing = 19,
    ErrReduced = 20,
    ErrSignMissing = 21,
    ErrBadSign = 22,
    ErrTermMissing = 23,
    ErrNotMonomial = 24,
    ErrWrongCoefficient = 25,
    ErrWrongTerm = 26,
    ErrNumeratorEmpty = 27,
    ErrTermsMissing = 28,
};

// Box codes of the template.
constexpr int32_t BoxWholeResult = 17;
constexpr int32_t BoxResultSign = 10;
constexpr int32_t BoxTerm = 22;
constexpr int32_t BoxNumber = 6;

bool IsNumberFactor(const TAvaldis* node)
{
    return TRule::IsNumberWithModes(node, 2, 2);
}

bool IsPlusOrMinus(const TAvaldis* node)
{
    return IsSignText(node, "+") || IsSignText(node, "-");
}

// The fraction inside signs and brackets, and whether a "-" stands in front.
const TAvaldis* InnerFraction(const TAvaldis* node, bool* negative)
{
    bool minus = false;
    while (node != nullptr) {
        if (node->Is<TSulgavaldis>() && node->ChildCount() == 1) {
            node = node->GetChild(0);
        } else if (node->Is<TKorJag>() && node->ChildCount() == 2 && IsPlusOrMinus(node->GetChild(0))) {
            // Each "-" flips the flag, so the two signs in -(-(x/2)) cancel and the fraction
            // counts as positive.
            minus = minus != IsSignText(node->GetChild(0), "-");
            node = node->GetChild(1);
        } else {
            break;
        }
    }
    // The flag is written even when no fraction is found. The returned node still belongs to the
    // tree that was searched.
    if (negative != nullptr)
        *negative = minus;
    return node != nullptr && node->Is<TMurd>() && node->ChildCount() == 2 ? node : nullptr;
}

bool IsVariableNumerator(const TAvaldis* numerator)
{
    // Inside a sum a plain number is a valid term, as the 3 in 2x + 3, but a numerator that is
    // only a number is refused by the last line.
    if (numerator->Is<TSumVah>()) {
        for (const TAvaldis* term : numerator->GetChildren()) {
            if (term == nullptr || term->Is<TSulgavaldis>() || !TRule::IsMonomial(term, false))
                return false;
        }
        return true;
    }
    return TRule::IsMonomial(numerator, false) && !TRule::IsNumber(numerator);
}

// The first bracket standing as the numerator, in it, as a term of a
// numerator sum or as a factor of such a term.
const TAvaldis* BracketInNumerator(const TAvaldis& numerator)
{
    if (numerator.Is<TSulgavaldis>())
        return &numerator;
    // Looks just one level down: the node itself or a direct factor of it. Brackets deeper inside,
    // for example within a power, are not reported.
    auto inProduct = [](const TAvaldis& node) -> const TAvaldis* {
        if (node.Is<TSulgavaldis>())
            return &node;
        if (node.Is<TKorJag>()) {
            for (const TAvaldis* factor : node.GetChildren()) {
                if (factor->Is<TSulgavaldis>())
                    return factor;
            }
        }
        return nullptr;
    };
    if (numerator.Is<TSumVah>()) {
        for (const TAvaldis* term : numerator.GetChildren()) {
            if (const TAvaldis* bracket = inProduct(*term))
                return bracket;
        }
        return nullptr;
    }
    return inProduct(numerator);
}

// The parts the rule works on: the marked nodes, or the children of the one
// marked product.
TAvaldisRefs Entries(const TAvaldis& expression)
{
    TAvaldisRefs parts = expression.GetSelected();
    // A product marked as a whole is opened up into its children, and these include its "*" and
    // sign marks. Code that walks the entries therefore has to deal with marks.
    if (parts.size() == 1 && parts[0]->Is<TKorJag>())
        return parts[0]->GetChildren();
    return parts;
}

// The last "*" or ":" before the child in its product.
bool DividedBy(const TAvaldis& child)
{
    const TAvaldis* product = child.Parent();
    if (product == nullptr || !product->Is<TKorJag>())
        return false;
    // Factors and other signs are stepped over until a "*" or ":" turns up. In a : 2x the x counts
    // as divided, because the first such sign to its left is ":".
    for (int i = product->IndexOfChild(&child) - 1; i >= 0; --i) {
        const TAvaldis* before = product->GetChild(i);
        if (IsSignText(before, ":"))
            return true;
        if (IsSignText(before, "*"))
            return false;
    }
    return false;
}

// The letters of a term as they are written after its coefficient.
std::vector<std::unique_ptr<TAvaldis>> LetterNodes(const TVarPows& pows)
{
    std::vector<std::unique_ptr<TAvaldis>> letters;
    for (int i = 0; i < pows.Count(); ++i) {
        // Exponent 0 drops the letter and exponent 1 gives the bare variable, so exponents 1, 0
        // and 2 on x, y and z give the nodes x and z^2.
        const int64_t e = pows.GetExponent(i);
        if (e == 0)
            continue;
        std::unique_ptr<TAvaldis> variable = TMuutuja::CreateFromName(pows.GetName(i));
        if (e == 1)
            letters.push_back(std::move(variable));
        else
            letters.push_back(TAste::CreateFromParts(std::move(variable), ExponentNode(e)));
    }
    return letters;
}

// The variable part as a key: names in order with their non-zero exponents.
std::string LettersKey(TVarPows pows)
{
    // Works on its own copy, so the caller's order of letters is kept. Dropping zeros and sorting
    // make the key independent of the way a term is written: yx^2 and x^2y both give "x^2 y^1 ".
    pows.DeleteZeros();
    pows.SortByName();
    std::string key;
    for (int i = 0; i < pows.Count(); ++i)
        key += pows.GetName(i) + "^" + std::to_string(pows.GetExponent(i)) + " ";
    return key;
}

// A sum of monomials as coefficients by variable part.
using TPolynomial = std::map<std::string, TSmartArv>;

void AddTerm(TPolynomial& polynomial, const TAvaldis& term, bool negate)
{
    TSmartArv value = term.Evaluate();
    if (negate)
        value.Negate();
    // Terms with the same key are added up, so 2x and 3x end as one entry with the value 5.
    polynomial[LettersKey(TermVarPows(term, BaseVariant()))].Add(value);
}

bool SamePolynomial(TPolynomial a, TPolynomial b)
{
    // Entries that cancelled to 0 would spoil the comparison of sizes: 2x - 2x + 3 has to equal 3.
    // Both maps are copies, so the callers keep theirs unchanged.
    auto withoutZeros = [](TPolynomial& p) {
        for (auto it = p.begin(); it != p.end();) {
            if (it->second.CompareInt64(0) == 0)
                it = p.erase(it);
            else
                ++it;
        }
    };
    withoutZeros(a);
    withoutZeros(b);
    if (a.size() != b.size())
        return false;
    for (const auto& [key, value] : a) {
        const auto other = b.find(key);
        if (other == b.end() || other->second.Compare(value) != 0)
            return false;
    }
    return true;
}

TPolynomial Scaled(TPolynomial p, const TSmartArv& factor)
{
    for (auto& [key, value] : p)
        value.Mul(factor);
    return p;
}

bool StartsWithSign(const std::string& text)
{
    return !text.empty() && (text[0] == '+' || text[0] == '-');
}

// The product's place as a term: a later term of a sum.
bool IsLaterTerm(const TAvaldis& node)
{
    return IsLaterTermOfSum(node);
}

// One term of the expected numerator during the comparison. Taken is set once a typed term has
// matched it, so a single typed 2x cannot stand for both terms of 2x + 2x.
struct TExpectedTerm {
    TSmartArv Value;
    TVarPows Letters;
    bool HasLetters = false;
    bool Taken = false;
};

TSelections FindProduct(const TAvaldis& node)
{
    if (node.Is<TKorJag>()) {
        int factors = 0;
        const TAvaldis* number = nullptr;
        const TAvaldis* fraction = nullptr;
        bool divide = false;
        for (const TAvaldis* child : node.GetChildren()) {
            if (child->Is<TMark>()) {
                if (child->GetSign() == "*" || child->GetSign() == ":")
                    divide = child->GetSign() == ":";
                continue;
            }
            ++factors;
            // A factor after ":" is counted but cannot be chosen. In 2 : x/3 there are two factors
            // but no fraction is recorded, so the product is not offered.
            if (divide)
                continue;
            if (number == nullptr && IsNumberFactor(child))
                number = child;
            else if (fraction == nullptr && TRuleArvKordaMurd::IsVariableFraction(child))
                fraction = child;
        }
        // Exactly two factors are required, the same limit CheckMarks sets. The two spans are
        // returned in the order in which they stand in the text.
        if (factors == 2 && number != nullptr && fraction != nullptr) {
            const TSelection a{number->StartPos(), number->EndPos()};
            const TSelection b{fraction->StartPos(), fraction->EndPos()};
            if (number->StartPos() < fraction->StartPos())
                return {a, b};
            return {b, a};
        }
    }
    if (node.AsContainer() == nullptr)
        return {};
    // The node itself has been tried before its children, and the first hit in reading order ends
    // the search.
    for (const TAvaldis* child : node.GetChildren()) {
        TSelections found = FindProduct(*child);
        if (!found.empty())
            return found;
    }
    return {};
}

}  // namespace

bool TRuleArvKordaMurd::IsVariableFraction(const TAvaldis* node)
{
    const TAvaldis* fraction = InnerFraction(node, nullptr);
    return fraction != nullptr && IsTaisarv(fraction->GetChild(1)) && IsVariableNumerator(fraction->GetChild(0));
}

TSelections TRuleArvKordaMurd::FindSelections(TAvaldis& expression)
{
    return FindProduct(expression);
}

// The first test that fails decides the error code, so the order of the tests determines which
// message is given. Nothing is returned; a marking that passes simply raises no exception.
void TRuleArvKordaMurd::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleMarkException(ErrNothingMarked);
    // A whole product must be marked alone; the refusal points at the second marked part.
    if (parts.size() > 1 && parts[0]->Is<TKorJag>())
        RefuseMarkAt(ErrProductWithOthers, *parts[1]);
    const TAvaldisRefs entries = Entries(expression);
    if (entries.empty())
        throw ERuleMarkException(ErrNothingMarked);
    const TAvaldis* product = entries[0]->Parent();
    if (product != nullptr && product->Is<TKorJag>()) {
        int factors = 0;
        // Counts the factors of the product whether marked or not: 3 * 5 * x/2 is refused even
        // when just 5 and x/2 are marked.
        for (const TAvaldis* child : product->GetChildren())
            factors += child->Is<TMark>() ? 0 : 1;
        if (factors > 2)
            throw ERuleMarkException(ErrTooManyFactors);
    }
    const TAvaldis* number = nullptr;
    const TAvaldis* fraction = nullptr;
    for (const TAvaldis* entry : entries) {
        if (entry->Is<TMark>()) {
            // A marked sign needs the part right after it to be marked as well. The same test
            // covers "+", "-", "*" and ":".
            const TAvaldis* next = NextSibling(*entry);
            if (next == nullptr || !Contains(entries, next))
                RefuseMarkAt(ErrLoneSign, *entry);
            continue;
        }
        const bool variable = IsVariableFraction(entry);
        if (variable && entry->Parent() != nullptr && entry->Parent()->Is<TSulgavaldis>())
            RefuseMarkAt(ErrFractionInBrackets, *entry);
        // The bracket test comes before the test for suitability. A numerator with a bracket fails
        // IsVariableNumerator, so later it would only get the general ErrNotSuitable.
        const TAvaldis* inner = entry;
        while (inner->Is<TSulgavaldis>() && inner->ChildCount() == 1)
            inner = inner->GetChild(0);
        if (inner->Is<TMurd>() && inner->ChildCount() == 2 && IsTaisarv(inner->GetChild(1))) {
            if (const TAvaldis* bracket = BracketInNumerator(*inner->GetChild(0)))
                RefuseMarkAt(ErrBracketInNumerator, *bracket);
        }
        const bool isNumber = IsNumberFactor(entry);
        if (!isNumber && !variable)
            RefuseMarkAt(ErrNotSuitable, *entry);
        // An entry that passes both tests counts as the fraction. Apply asks in the same order.
        if (variable) {
            if (fraction != nullptr)
                RefuseMarkAt(ErrTwoFractions, *entry);
            fraction = entry;
        } else {
            if (number != nullptr)
                RefuseMarkAt(ErrTwoNumbers, *entry);
            number = entry;
        }
        // The parts are compared with the parent of the first entry, which may also be null when
        // the root itself is marked.
        if (entry->Parent() != product)
            throw ERuleMarkException(ErrOtherProduct);
    }
    // These tests wait until the loop is over, because only then are the roles of both parts
    // known. A missing part is skipped here and reported by the two tests that follow.
    if (fraction != nullptr && DividedBy(*fraction))
        throw ERuleMarkException(ErrFractionDivided);
    if (number != nullptr && DividedBy(*number))
        throw ERuleMarkException(ErrNumberDivided);
    if (fraction == nullptr)
        throw ERuleMarkException(ErrNoFraction);
    if (number == nullptr)
        throw ERuleMarkException(ErrNoNumber);
}

// Expects a marking that CheckMarks accepts; other input ends in EInternalError. All values are
// read from the old product before it is replaced at the end.
void TRuleArvKordaMurd::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode,
                              const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TAvaldisRefs entries = Entries(*expression);
    const TAvaldis* number = nullptr;
    const TAvaldis* fractionEntry = nullptr;
    for (const TAvaldis* entry : entries) {
        if (entry->Is<TMark>())
            continue;
        if (fractionEntry == nullptr && IsVariableFraction(entry))
            fractionEntry = entry;
        else if (number == nullptr && IsNumberFactor(entry))
            number = entry;
    }
    if (number == nullptr || fractionEntry == nullptr)
        throw EInternalError("no number and fraction are marked");
    TAvaldis* product = number->Parent();
    if (product == nullptr || !product->Is<TKorJag>())
        throw EInternalError("the marked parts are no product");

    const TSmartArv c = number->Evaluate();
    bool fractionNegative = false;
    const TAvaldis* fraction = InnerFraction(fractionEntry, &fractionNegative);
    // Three places can hold a minus: the number, the signs around the fraction and the front of
    // the product. In -2 * (-(x/3)) the front and the fraction give two, so the result is
    // positive.
    int negatives = (c.IsNegative() ? 1 : 0) + (fractionNegative ? 1 : 0);
    if (IsSignText(product->GetChild(0), "-"))
        ++negatives;
    TAvaldis* holder = product->Parent();
    std::string sign = negatives % 2 == 1 ? "-" : "+";
    // A plus is left out when the result is the root or the first child of its parent. A later
    // term of a sum keeps it, since the sign joins it to the term before.
    if (sign == "+" && (holder == nullptr || holder->IndexOfChild(product) == 0))
        sign = "";

    TSmartArv magnitude = c;
    // The minus of the number already went into the sign in front, so the numerator is scaled by
    // the absolute value: -3 * (2x - 5)/4 becomes -(6x - 15)/4.
    magnitude.Abs();
    const TAvaldis* numerator = fraction->GetChild(0);
    TAvaldisRefs terms;
    // A numerator that is no sum is treated as a sum with one term, so the new numerator has the
    // same shape in both cases and the check can read it in one way.
    if (numerator->Is<TSumVah>())
        terms = numerator->GetChildren();
    else
        terms.push_back(const_cast<TAvaldis*>(numerator));

    auto sum = std::make_unique<TSumVah>();
    for (std::size_t i = 0; i < terms.size(); ++i) {
        TSmartArv k = terms[i]->Evaluate();
        k.Mul(magnitude);
        const TVarPows pows = TermVarPows(*terms[i], BaseVariant());
        std::vector<std::unique_ptr<TAvaldis>> letters = LetterNodes(pows);
        std::string termSign = k.IsNegative() ? "-" : "+";
        // The first plus becomes an empty mark but the node is still added. Each term thus keeps a
        // sign box, and the box indexes stay regular.
        if (i == 0 && termSign == "+")
            termSign = "";
        k.Abs();
        std::unique_ptr<TAvaldis> coefficient = CoefficientNode(k);
        // Gives x instead of 1x. The coefficient node stays in place as child 0 with empty text,
        // which the check relies on when it reads the letters from child 1 on; a term without
        // letters keeps its 1.
        if (!letters.empty() && k.CompareInt64(1) == 0)
            coefficient->SetNumberText("");
        auto body = std::make_unique<TKorJag>();
        TAvaldis* coefficientNode = body->AddChild(std::move(coefficient));
        for (auto& letter : letters)
            body->AddChild(std::move(letter));
        auto term = std::make_unique<TKorJag>();
        TAvaldis* termSignNode = term->AddChild(TMark::CreateFromSign(termSign));
        TAvaldis* bodyNode = term->AddChild(std::move(body));
        // In the structured mode the boxes are the sign and the whole term. In the remaining mode
        // they are the sign and the coefficient, with the letters given. The free mode has no
        // boxes at this level.
        if (inputMode != InputModeVaba) {
            termSignNode->ConstraintCode = BoxResultSign;
            if (inputMode == InputModeStruktuurne)
                bodyNode->ConstraintCode = BoxTerm;
            else
                coefficientNode->ConstraintCode = BoxNumber;
        }
        sum->AddChild(std::move(term));
    }
    auto newFraction = std::make_unique<TMurd>();
    newFraction->AddChild(std::move(sum));
    // The denominator is cloned because the old fraction goes away together with the product.
    TAvaldis* denominator = newFraction->AddChild(fraction->GetChild(1)->Clone());
    auto result = std::make_unique<TKorJag>();
    TAvaldis* resultSign = result->AddChild(TMark::CreateFromSign(sign));
    result->AddChild(std::move(newFraction));
    if (inputMode == InputModeVaba) {
        result->ConstraintCode = BoxWholeResult;
    } else {
        // With two terms the boxes are 0 for the sign in front, 1 and 2 for the first term, 3 and
        // 4 for the second and, in the structured mode, 5 for the denominator.
        resultSign->ConstraintCode = BoxResultSign;
        if (inputMode == InputModeStruktuurne)
            denominator->ConstraintCode = BoxNumber;
    }

    if (holder == nullptr) {
        expression = std::move(result);
        return;
    }
    // The old product is destroyed on return, and with it the marked nodes; pointers such as
    // `number` and `fraction` end here.
    std::unique_ptr<TAvaldis> old = holder->SetChild(holder->IndexOfChild(product), std::move(result));
}

void TRuleArvKordaMurd::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes,
                                         const TRuleObject* object, int32_t inputMode)
{
    const TStrings typed = WithoutEmptyTemplates(typedBoxes);
    // The expression itself stays unchanged. The boxes point into `expected`, so it has to live
    // until the check is done.
    const std::unique_ptr<TAvaldis> expected = AppliedCopy(*this, expression, inputMode, object);
    const TAvaldisRefs boxes = expected->GetConstrained();

    if (inputMode == InputModeVaba) {
        const TAvaldis& result = *boxes[0];
        const std::string& text = TypedBox(typed, 0);
        if (text.empty())
            RefuseTyped(ErrNothingTyped, 0);
        const std::unique_ptr<TAvaldis> typedResult = ParseTyped(text);
        if (!typedResult)
            RefuseTyped(ErrUnreadable, 0);
        const std::string expectedText = result.GetText();
        // As a later term of a sum the result needs its sign, since text without one could not be
        // joined to the term before it.
        if (IsLaterTerm(result) && StartsWithSign(expectedText) && !StartsWithSign(text))
            RefuseTyped(ErrLeadingSignMissing, 0);
        // The sign is blamed only when both texts carry one, the two differ and the values are
        // exact opposites. Other differences fall through to the general test below.
        if (StartsWithSign(expectedText) && StartsWithSign(text) && expectedText[0] != text[0]
            && ExpressionsOpposite(*typedResult, result, Problem))
            RefuseTyped(ErrWrongSign, 0);
        if (!ExpressionsEqual(*typedResult, result, Problem))
            RefuseTyped(ErrWrongResult, 0);
        return;
    }

    // The expected terms and the typed ones.
    const TAvaldis& result = *boxes[0]->Parent();
    // Box 0 is the sign in front, so its parent is the whole result and the sibling at index 1 is
    // the new fraction.
    const TAvaldis& newFraction = *result.GetChild(1);
    const TAvaldisRefs newTerms = newFraction.GetChild(0)->GetChildren();
    std::vector<TExpectedTerm> expectedTerms;
    TPolynomial expectedSum;
    for (const TAvaldis* term : newTerms) {
        TExpectedTerm e;
        e.Value = term->Evaluate();
        e.Letters = TermVarPows(*term->GetChild(1), BaseVariant());
        e.HasLetters = term->GetChild(1)->ChildCount() > 1;
        // The structured mode does not expect a term with the value 0, for there the whole term is
        // typed. In the other mode its box stands in the template, so it stays available for
        // matching.
        if (inputMode == InputModeStruktuurne && e.Value.CompareInt64(0) == 0)
            continue;
        AddTerm(expectedSum, *term, false);
        expectedTerms.push_back(e);
    }
    // Counts the terms of the template, zero terms included; counting expectedTerms instead would
    // shift the box indexes.
    const std::size_t pairs = newTerms.size();
    auto letterText = [&](std::size_t i) {
        std::string text;
        const TAvaldis* body = newTerms[i]->GetChild(1);
        for (int j = 1; j < body->ChildCount(); ++j)
            text += body->GetChild(j)->GetText();
        return text;
    };
    auto termText = [&](std::size_t i) {
        const std::string& s = TypedBox(typed, 1 + 2 * i);
        const std::string& t = TypedBox(typed, 2 + 2 * i);
        if (inputMode == InputModeStruktuurne)
            return s.empty() && t.empty() ? std::string() : s + t;
        // In the mode with given letters, an empty coefficient before x still yields the text "x",
        // which reads as the coefficient 1. Only a term without letters can be empty here.
        if (s.empty() && t.empty() && letterText(i).empty())
            return std::string();
        return s + t + letterText(i);
    };
    // This first pass collects the typed numerator without refusing anything, so that the sign of
    // the whole result can be judged before single terms. Terms that do not parse are left for the
    // later loop; a typed part that is no monomial switches the comparisons of whole sums off.
    TPolynomial typedSum;
    bool typedMonomials = true;
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::string text = termText(i);
        if (text.empty())
            continue;
        const std::unique_ptr<TAvaldis> term = ParseTyped(text);
        if (!term)
            continue;
        if (!IsMonomial(term.get(), false)) {
            typedMonomials = false;
            continue;
        }
        try {
            AddTerm(typedSum, *term, false);
        } catch (const Exception&) {
            typedMonomials = false;
        }
    }

    const std::string& resultSign = TypedBox(typed, 0);
    if (resultSign.empty() && IsLaterTerm(result))
        RefuseTyped(ErrSignMissing, 0);
    if (!resultSign.empty() && resultSign != "+" && resultSign != "-")
        RefuseTyped(ErrBadSign, 0);
    const bool expectedMinus = boxes[0]->GetSign() == "-";
    const bool typedMinus = resultSign == "-";
    // Catches a result that is wrong by its sign alone. If -(6x - 15)/4 is expected, both -(-6x +
    // 15)/4 and +(6x - 15)/4 are refused here with the sign box, not with the terms.
    if (typedMonomials) {
        TSmartArv minusOne = TSmartArv::CreateFromInt64(-1);
        if (typedMinus == expectedMinus && SamePolynomial(typedSum, Scaled(expectedSum, minusOne)))
            RefuseTyped(ErrWrongSign, 0);
        if (typedMinus != expectedMinus && SamePolynomial(typedSum, expectedSum))
            RefuseTyped(ErrWrongSign, 0);
    }
    // The minus may also be carried into the numerator: for -(6x - 15)/4 the typed +(-6x + 15)/4
    // is right. The expected terms are turned over to -6x and +15, and the comparisons below use
    // these.
    if (typedMinus != expectedMinus) {
        for (TExpectedTerm& e : expectedTerms)
            e.Value.Negate();
        expectedSum = Scaled(expectedSum, TSmartArv::CreateFromInt64(-1));
    }

    if (inputMode == InputModeStruktuurne) {
        const auto box = static_cast<int32_t>(1 + 2 * pairs);
        const std::string& text = TypedBox(typed, static_cast<std::size_t>(box));
        if (text.empty())
            RefuseTyped(ErrDenominatorMissing, box);
        const std::unique_ptr<TAvaldis> denominator = ParseTyped(text);
        if (!denominator)
            RefuseTyped(ErrUnreadable, box);
        // The denominator is the last node given a box in this mode, so back() is the right one.
        const TSmartArv expectedDenominator = boxes.back()->Evaluate();
        const bool numeric = denominator->IsNumeric();
        TSmartArv typedDenominator;
        bool readable = numeric;
        if (numeric) {
            try {
                typedDenominator = denominator->Evaluate();
            } catch (const EArithmException&) {
                readable = false;
            }
        }
        if (!readable || typedDenominator.Compare(expectedDenominator) != 0) {
            // Compares the fractions by cross multiplication. With (6x)/4 expected and (3x)/2
            // typed, 3 * 4 = 6 * 2, so the value is right but was reduced, which gets its own
            // code. A typed 0 is excluded, since it would make the right side 0 and a typed
            // numerator of 0 would seem equal.
            const bool sameFraction = readable && typedMonomials && typedDenominator.CompareInt64(0) != 0
                && SamePolynomial(Scaled(typedSum, expectedDenominator), Scaled(expectedSum, typedDenominator));
            RefuseTyped(sameFraction ? ErrReduced : ErrWrongResult, box);
        }
    }

    bool anyTaken = false;
    for (std::size_t i = 0; i < pairs; ++i) {
        const auto s = static_cast<int32_t>(1 + 2 * i);
        const auto t = static_cast<int32_t>(2 + 2 * i);
        const std::string& signText = TypedBox(typed, static_cast<std::size_t>(s));
        const std::string& termBox = TypedBox(typed, static_cast<std::size_t>(t));
        if (!signText.empty() && signText != "+" && signText != "-")
            RefuseTyped(ErrBadSign, s);
        // The first term may go without a sign; a later one with a filled box may not.
        if (signText.empty() && i > 0 && !termBox.empty())
            RefuseTyped(ErrSignMissing, s);
        if (inputMode == InputModeStruktuurne) {
            if (!signText.empty() && termBox.empty())
                RefuseTyped(ErrTermMissing, t);
            // An empty pair is passed over here. Whether a needed term is missing shows only after
            // the loop, as the terms may be typed in any order.
            if (signText.empty() && termBox.empty())
                continue;
        }
        const std::string text = termText(i);
        if (text.empty())
            continue;
        const std::unique_ptr<TAvaldis> term = ParseTyped(text);
        if (!term)
            RefuseTyped(ErrUnreadable, t);
        if (!IsMonomial(term.get(), false))
            RefuseTyped(ErrNotMonomial, t);
        const TSmartArv value = term->Evaluate();
        const TVarPows letters = TermVarPows(*term, BaseVariant());
        bool done = false;
        bool sameMagnitude = false;
        // Looks for an expected term not yet taken with the same letters and value. One that
        // differs only in sign is remembered while the search goes on, because a further alike
        // term may still fit exactly.
        for (TExpectedTerm& e : expectedTerms) {
            if (e.Taken || !e.Letters.SameAs(letters))
                continue;
            if (e.Value.Compare(value) == 0) {
                e.Taken = true;
                done = true;
                break;
            }
            TSmartArv a = e.Value;
            a.Abs();
            TSmartArv b = value;
            b.Abs();
            sameMagnitude = sameMagnitude || a.Compare(b) == 0;
        }
        if (done) {
            anyTaken = true;
            continue;
        }
        // The number and letters fit but the sign does not, so the refusal names the sign box
        // instead of the term box.
        if (sameMagnitude)
            RefuseTyped(ErrWrongSign, s);
        // Where the box holds just a number, because the letters are given or the term has none,
        // the coefficient is blamed; otherwise the whole term is.
        const bool numberBox = inputMode == InputModeOsaline || i >= newTerms.size()
            || newTerms[i]->GetChild(1)->ChildCount() == 1;
        RefuseTyped(numberBox ? ErrWrongCoefficient : ErrWrongTerm, t);
    }
    // Box -1 names no box, since the fault lies in the numerator as a whole.
    if (!anyTaken)
        RefuseTyped(ErrNumeratorEmpty, -1);
    // Every expected term must have been matched, except those with the value 0, which may be left
    // out.
    for (const TExpectedTerm& e : expectedTerms) {
        if (!e.Taken && e.Value.CompareInt64(0) != 0)
            RefuseTyped(ErrTermsMissing, -1);
    }
}

}  // namespace kolvik
