/*
 * Adds up marked numbers of one sum (integers with either decimals or fractions and mixed numbers)
 * and checks the learner's typed answer against the same computation. When a box mode meets unlike
 * denominators, the work has two stages: a parameter object carries the common denominator,
 * BuildExpansionRow writes the expansion factors as boxes, and BuildSumRow then replaces the
 * marked terms by one signed result. Otherwise BuildSumRow does the work in a single stage. The
 * checks build the same row in a clone and compare typed boxes with its constrained nodes by
 * index, so a change to the boxes of a row must be matched in the Check functions.
 */
#include "rules/numbers/RuleLLMurd.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/Arithmetic.h"
#include "rules/numbers/FractionRuleNodes.h"
#include "rules/numbers/ParamWindowLLMurd.h"
#include "rules/EquationTerms.h"
#include "rules/RuleHelpers.h"
#include "rules/RuleParamObjects.h"

namespace kolvik {

namespace {

// Codes of LLMURD_ERRORS.
enum : int32_t {
    // These numbers belong to the message table, so a code keeps its value when others are added.
    // The gaps at 11, 14, 16 and 19 have no name here.
    ErrNothingMarked = 0,
    ErrNotNumbers = 1,
    ErrNotTerms = 2,
    ErrTooFew = 3,
    ErrNotSameSum = 4,
    ErrInput = 5,
    ErrDenominatorNotTyped = 6,
    ErrDenominatorUnreadable = 7,
    ErrDenominatorNotPositive = 8,
    ErrDenominator = 9,
    ErrFactorEmpty = 10,
    ErrFactor = 12,
    ErrSign = 13,
    ErrSignMissing = 15,
    ErrResult = 17,
    ErrZeroWholePart = 18,
    ErrWholePart = 20,
    ErrResultEmpty = 21,
    ErrDenominatorEmpty = 22,
    ErrNumerator = 23,
    ErrNumeratorTerm = 24,
    ErrNumeratorEmpty = 25,
    ErrNumeratorNumberEmpty = 26,
    ErrNumeratorSignEmpty = 27,
    ErrDecimalsWithFractions = 28,
};

// Box codes of the rows.
enum : int32_t {
    // The code put on a node makes it a box. CodeSign and CodeDigits are also read back by
    // ReadTypedBoxes and CheckNumerator to tell sign boxes from number boxes.
    CodeDigits = 7,
    CodeDecimal = 8,
    CodeSign = 10,
    CodeIntegers = 13,
    CodeDecimals = 14,
    CodeNumbers = 15,
};

enum class TKind { None, Integer, Decimal, Fraction, Mixed };

// The number a term holds: the operand of a signed term, else the term.
const TAvaldis* Operand(const TAvaldis* term)
{
    if (IsSignedForm(term)) {
        const std::string& sign = term->GetChild(0)->GetSign();
        // Other signed forms are left whole, so KindOf judges them as they stand instead of
        // looking behind their sign.
        if (sign == "+" || sign == "-")
            return term->GetChild(1);
    }
    return term;
}

// Looks behind a leading plus or minus, so -3 counts as an integer just as 3 does. None is what
// makes CheckMarks refuse a term.
TKind KindOf(const TAvaldis* term)
{
    const TAvaldis* operand = Operand(term);
    if (TRule::IsTaisarvWithModes(operand, 2, 2))
        return TKind::Integer;
    if (TRule::IsKymnendWithModes(operand, 2, 2))
        return TKind::Decimal;
    if (TRule::IsMurdWithModes(operand, 2, 2))
        return TKind::Fraction;
    if (TRule::IsSegaWithModes(operand, 2, 2))
        return TKind::Mixed;
    return TKind::None;
}

// The marked terms: a marked sum stands for all its terms.
TAvaldisRefs ExpandMarkedSum(const TAvaldis& expression)
{
    TAvaldisRefs parts = expression.GetSelected();
    if (parts.size() == 1 && parts[0]->Is<TSumVah>())
        return parts[0]->GetChildren();
    return parts;
}

// The terms in marked order, with a count for each kind. A term of kind None stays in Terms but
// raises no count.
struct TMarkedTerms {
    TAvaldisRefs Terms;
    int Integers = 0;
    int Decimals = 0;
    int Fractions = 0;
    int Mixed = 0;

    // A mixed number counts on both sides: 2{1/3} alone gives the result both a whole part and a
    // fraction.
    bool HasWhole() const { return Integers + Decimals + Mixed > 0; }
    bool HasFraction() const { return Fractions + Mixed > 0; }
};

TMarkedTerms ReadMarked(const TAvaldis& expression)
{
    TMarkedTerms marked;
    marked.Terms = ExpandMarkedSum(expression);
    for (const TAvaldis* term : marked.Terms) {
        switch (KindOf(term)) {
        case TKind::Integer: ++marked.Integers; break;
        case TKind::Decimal: ++marked.Decimals; break;
        case TKind::Fraction: ++marked.Fractions; break;
        case TKind::Mixed: ++marked.Mixed; break;
        case TKind::None: break;
        }
    }
    return marked;
}

// Steps past the sign of a signed node; null and unsigned nodes come back unchanged, so calls can
// be chained.
const TAvaldis* StripSign(const TAvaldis* node)
{
    return node != nullptr && node->Is<TKorJag>() && node->ChildCount() >= 2 ? node->GetChild(1) : node;
}

// The fraction a marked term carries: a common fraction itself or the
// fraction part of a mixed number, behind an optional sign and bracket.
TAvaldis* FractionPartOf(const TAvaldis* term)
{
    // The sign that is stripped here is lost to the caller. BuildSumRow therefore takes it from
    // the value of the whole term, not from the returned fraction.
    const TAvaldis* node = StripSign(term);
    if (node != nullptr && node->Is<TSulgavaldis>())
        node = node->GetInner();
    node = StripSign(node);
    // The const is cast away because BuildExpansionRow wraps the returned node in the tree.
    if (TRule::IsMurd(node))
        return const_cast<TAvaldis*>(node);
    if (TRule::IsSega(node))
        return node->GetFractionPart();
    return nullptr;
}

int64_t DenominatorOf(const TAvaldis& fraction)
{
    return IntegerValue(*fraction.GetDenominator());
}

int64_t LeastCommonDenominatorOf(const TAvaldisRefs& terms)
{
    // Starting from 1 lets terms without a fraction be skipped: 2+{1/4}+{1/6} gives 12, and
    // integers alone give 1.
    int64_t common = 1;
    for (const TAvaldis* term : terms) {
        if (const TAvaldis* fraction = FractionPartOf(term))
            common = TSmartArv::Lcm(common, DenominatorOf(*fraction));
    }
    return common;
}

bool SameDenominators(const TAvaldisRefs& terms)
{
    // The flag, not the value of first, tells whether a denominator has been seen. With no
    // fraction, or with a single one, the answer is true.
    bool any = false;
    int64_t first = 0;
    for (const TAvaldis* term : terms) {
        const TAvaldis* fraction = FractionPartOf(term);
        if (fraction == nullptr)
            continue;
        const int64_t d = DenominatorOf(*fraction);
        if (!any) {
            first = d;
            any = true;
        } else if (d != first) {
            return false;
        }
    }
    return true;
}

// Integers fit both groups; decimals and fractions never share one, which matches the mix that
// CheckMarks refuses.
bool IsNumberTerm(const TAvaldis* operand, bool decimals)
{
    if (TRule::IsTaisarvWithModes(operand, 2, 2))
        return true;
    if (decimals)
        return TRule::IsKymnendWithModes(operand, 2, 2);
    return TRule::IsMurdWithModes(operand, 2, 2) || TRule::IsSegaWithModes(operand, 2, 2);
}

TSelections FindInNode(const TAvaldis& node)
{
    if (node.Is<TSumVah>()) {
        // Fractions are tried before decimals, and the first group with two or more terms wins. In
        // 1+2+0,5 the first pass already finds 1 and 2, so the decimal is not in the selection. A
        // sum with no such group is searched further down.
        for (const bool decimals : {false, true}) {
            TSelections found;
            for (const TAvaldis* term : node.GetChildren()) {
                if (term != nullptr && IsNumberTerm(Operand(term), decimals))
                    found.push_back({term->StartPos(), term->EndPos()});
            }
            if (found.size() >= 2)
                return found;
        }
    }
    return SearchChildren(node, &FindInNode);
}

// The sum row as built, with its parts.
struct TSumRow {
    // These pointers do not own their nodes. The nodes in the result belong to the expression that
    // BuildSumRow changes, so that tree must outlive the row.
    TAvaldis* Result = nullptr;     // the signed number put in the sum
    TMark* Sign = nullptr;
    TArv* Whole = nullptr;          // none without integers, decimals and mixed numbers
    TAvaldis* Numerator = nullptr;  // a sum of signed numbers; none without fractions
    // To be read only when HasFraction is true, since without a fraction the denominator does not
    // go into the tree.
    TArv* Denominator = nullptr;
    bool HasWhole = false;
    bool HasFraction = false;
};

std::string Flipped(const std::string& sign)
{
    return sign == "-" ? "+" : "-";
}

// Builds the sum row in place of the marked terms. D is the object's common
// denominator when it is given (and then shown), else the least one (a box in
// modes 1 and 2).
// The least whole number not below a value that is not negative.
int64_t CeilingOf(const TSmartArv& value)
{
    // Integer division plus one for a remainder: 7/3 gives 2+1=3, while 6/3 gives 2.
    return value.Numerator / value.Denominator + (value.Numerator % value.Denominator != 0 ? 1 : 0);
}

// With oneNumerator, the numerators of a result with a whole part are
// written as their total, which carries whole units to the whole part when
// it is the denominator or more, and which the borrowing below pays from the
// whole part when it is negative (used where no rule of the type borrows or
// carries later).
TSumRow BuildSumRow(std::unique_ptr<TAvaldis>& expression, int32_t mode, const TRuleObject* object,
                    bool oneNumerator)
{
    const TMarkedTerms marked = ReadMarked(*expression);
    if (marked.Terms.empty())
        throw ERuleException(ErrNothingMarked);
    TAvaldis* sum = marked.Terms.front()->Parent();
    if (sum == nullptr || !sum->Is<TSumVah>())
        throw ERuleException(ErrNotTerms);

    const auto* common = dynamic_cast<const TRuleLLMurdObject*>(object);
    // A given common denominator must be a multiple of each marked one if the numerators are to
    // come out whole.
    const int64_t denominator = common != nullptr ? common->Value : LeastCommonDenominatorOf(marked.Terms);
    const bool structured = mode != InputModeVaba;

    TSumRow row;
    row.HasWhole = marked.HasWhole();
    row.HasFraction = marked.HasFraction();

    // The signed whole parts.
    TSmartArv whole;
    for (const TAvaldis* term : marked.Terms) {
        const TKind kind = KindOf(term);
        if (kind == TKind::Integer || kind == TKind::Decimal) {
            // Evaluate includes the term's sign, so a subtracted integer or decimal lowers the sum
            // by itself.
            whole.Add(term->Evaluate());
        } else if (kind == TKind::Mixed) {
            const TSmartArv value = term->Evaluate();
            whole.Add(value);
            const TSmartArv fraction = FractionPartOf(term)->Evaluate();
            // The fraction is taken off towards zero, because FractionPartOf has dropped the sign.
            // For -2{1/3} the value is -7/3, and adding 1/3 leaves the whole part -2.
            if (value.CompareInt64(0) > 0)
                whole.Sub(fraction);
            else
                whole.Add(fraction);
        }
    }
    // The sign of the result comes from the whole parts alone. Without them the sum is 0, the
    // result counts as not negative, and the numerators carry their own signs.
    const bool negative = whole.CompareInt64(0) < 0;
    TSmartArv wholeAbs = whole;
    wholeAbs.Abs();

    // The sign node is made even when it shows nothing, so in the box modes box 0 is the sign and
    // the checks can rely on that.
    auto sign = TMark::CreateFromSign(negative ? "-" : "+");
    if (structured)
        sign->ConstraintCode = CodeSign;
    // A result that takes the front place of the sum is written without a plus.
    if (!negative && sum->IndexOfChild(marked.Terms.front()) == 0)
        sign->SetSign("");
    row.Sign = sign.get();

    std::unique_ptr<TArv> wholeNode;
    if (row.HasWhole) {
        wholeNode = TArv::CreateFromValue(wholeAbs);
        if (structured)
            wholeNode->ConstraintCode = marked.Decimals == 0 ? CodeDigits : CodeDecimal;
        // A whole part of 0 beside a fraction is shown as nothing. The node stays in place, so its
        // box remains and the indexes do not shift.
        if (whole.CompareInt64(0) == 0 && row.HasFraction)
            wholeNode->SetNumberText("");
        row.Whole = wholeNode.get();
    }

    std::unique_ptr<TAvaldis> numerator;
    if (row.HasFraction) {
        // Each numerator over the common denominator with its sign in the
        // result.
        std::vector<std::pair<std::string, TSmartArv>> numbers;
        for (const TAvaldis* term : marked.Terms) {
            const TAvaldis* fraction = FractionPartOf(term);
            if (fraction == nullptr)
                continue;
            // Numerator times common denominator over its own: {3/4} over 12 gives 3*12/4=9.
            TSmartArv number = fraction->GetNumerator()->Evaluate();
            number.MulInt64(denominator);
            number.Divide(TSmartArv::CreateFromInt64(DenominatorOf(*fraction)));
            const bool nonZero = number.CompareInt64(0) != 0;
            // A zero numerator gets a plus whatever the sign of its term, so no -0 is written.
            std::string termSign = nonZero && term->Evaluate().CompareInt64(0) < 0 ? "-" : "+";
            // A minus in front of the result applies to the numerators too, so each sign is turned
            // to keep the value. In -2+{1/3} the numerator becomes -1, since -(2-1/3) is the
            // wanted sum.
            if (negative && nonZero)
                termSign = Flipped(termSign);
            numbers.emplace_back(termSign, number);
        }
        // Only a result with a whole part needs this; plain fractions keep their separate
        // numerators.
        if (oneNumerator && row.HasWhole && !numbers.empty()) {
            TSmartArv total;
            for (const auto& [termSign, number] : numbers) {
                if (termSign == "-")
                    total.Sub(number);
                else
                    total.Add(number);
            }
            const bool below = total.CompareInt64(0) < 0;
            total.Abs();
            // A total of the denominator or more carries whole units to the
            // whole part ({20/29}+{15/29}+1 gives 2{6/29}).
            if (!below && total.IsInteger() && denominator > 0 && total.CompareInt64(denominator) >= 0) {
                const int64_t units = total.Numerator / denominator;
                total = TSmartArv::CreateFromInt64(total.Numerator % denominator);
                wholeAbs.Add(TSmartArv::CreateFromInt64(units));
                // Writing the value anew also brings back the text if the whole part was 0 and had
                // been blanked above.
                wholeNode->SetValue(wholeAbs);
                wholeNode->UpdateNumberText();
            }
            numbers = {{below ? "-" : "+", total}};
        }
        auto terms = std::make_unique<TSumVah>();
        for (auto& [termSign, number] : numbers) {
            // The first numerator is written without a plus, but keeps its empty sign node so that
            // each number has its sign directly before it.
            if (terms->ChildCount() == 0 && termSign == "+")
                termSign.clear();
            auto signNode = TMark::CreateFromSign(termSign);
            auto numberNode = TArv::CreateFromValue(number);
            // In InputModeOsaline each sign and each number is a box of its own, in pairs that
            // CheckNumerator walks by index.
            if (mode == InputModeOsaline) {
                signNode->ConstraintCode = CodeSign;
                numberNode->ConstraintCode = CodeDigits;
            }
            auto signedNumber = std::make_unique<TKorJag>();
            signedNumber->AddChild(std::move(signNode));
            signedNumber->AddChild(std::move(numberNode));
            terms->AddChild(std::move(signedNumber));
        }
        // In InputModeStruktuurne the numerators together are one box.
        if (mode == InputModeStruktuurne)
            terms->ConstraintCode = CodeIntegers;
        row.Numerator = terms.get();
        numerator = std::move(terms);
    }

    // The denominator is a box only if it was not already settled by the object. CheckStructured
    // reads this code again to know whether the last box is the denominator.
    auto denominatorNode = NumberNode(denominator, structured && common == nullptr ? CodeDigits : NoConstraintCode);
    row.Denominator = denominatorNode.get();

    // Borrowing: a lone negative numerator is paid from the whole part.
    if (numerator != nullptr && wholeNode != nullptr && numerator->ChildCount() == 1
        && wholeAbs.CompareInt64(0) > 0) {
        TAvaldis* only = numerator->GetChild(0);
        if (only->GetChild(0)->GetSign() == "-") {
            // Whole units are borrowed one at a time, each adding the
            // denominator, while the numerator is negative and the whole
            // part lasts: counted at once, not one by one.
            TSmartArv value = only->Evaluate();
            int64_t units = CeilingOf(wholeAbs);
            if (value.CompareInt64(0) >= 0) {
                units = 0;
            } else if (denominator > 0) {
                // The units needed are the size of the numerator over the denominator, rounded up,
                // but no more than the whole part holds. For 5-{7/3} the numerator is -7, 7/3
                // rounds up to 3, and -7+9=2 with 5-3=2 left gives 2{2/3}.
                TSmartArv needed = value;
                needed.Negate();
                needed.Divide(TSmartArv::CreateFromInt64(denominator));
                units = std::min(units, CeilingOf(needed));
            }
            TSmartArv added = TSmartArv::CreateFromInt64(denominator);
            added.MulInt64(units);
            value.Add(added);
            const TSmartArv borrowed = TSmartArv::CreateFromInt64(units);
            TSmartArv rest = wholeAbs;
            rest.Sub(borrowed);
            if (value.CompareInt64(0) >= 0) {
                only->GetChild(0)->SetSign("");
            } else if (rest.CompareInt64(0) == 0) {
                // The whole part did not pay the numerator: the value's
                // sign is the other of the whole parts' one, which the
                // result's sign was taken from. The value is written in the
                // form of a value, as where the whole part pays it: the sign
                // turned and the numerator without its minus (-1+{3/2}
                // gives {1/2}, not -{-1/2}; {20/29}+{15/29}-1 gives {6/29}).
                only->GetChild(0)->SetSign("");
                const bool first = sum->IndexOfChild(marked.Terms.front()) == 0;
                row.Sign->SetSign(negative ? (first ? "" : "+") : "-");
            }
            // The sign now stands in the mark in front, so only the size goes into the number.
            // Both the value and its text have to be set.
            value.Abs();
            only->GetChild(1)->SetValue(value);
            only->GetChild(1)->UpdateNumberText();
            wholeNode->SetValue(rest);
            wholeNode->UpdateNumberText();
            if (rest.CompareInt64(0) == 0)
                wholeNode->SetNumberText("");
        }
    }

    std::unique_ptr<TAvaldis> number;
    // With both parts the result is a mixed number, with numerators only a fraction, and otherwise
    // just the whole number.
    if (numerator != nullptr) {
        auto fraction = std::make_unique<TMurd>();
        fraction->AddChild(std::move(numerator));
        fraction->AddChild(std::move(denominatorNode));
        if (wholeNode != nullptr) {
            auto mixed = std::make_unique<TSegaarv>();
            mixed->AddChild(std::move(wholeNode));
            mixed->AddChild(std::move(fraction));
            number = std::move(mixed);
        } else {
            number = std::move(fraction);
        }
    } else {
        number = std::move(wholeNode);
    }

    auto result = std::make_unique<TKorJag>();
    result->AddChild(std::move(sign));
    result->AddChild(std::move(number));
    // In InputModeVaba the signed result is one box, and its code follows from the marked kinds:
    // integers alone, fractions or mixed numbers among them, or decimals.
    if (!structured) {
        if (marked.Integers == static_cast<int>(marked.Terms.size()))
            result->ConstraintCode = CodeIntegers;
        else if (marked.Decimals == 0)
            result->ConstraintCode = CodeNumbers;
        else
            result->ConstraintCode = CodeDecimals;
    }
    row.Result = result.get();

    // The place is read before anything is removed, since afterwards the first marked term is no
    // longer in the sum.
    int at = sum->IndexOfChild(marked.Terms.front());
    std::vector<const TAvaldis*> termsOfSum;
    for (const TAvaldis* term : marked.Terms) {
        // Terms under another parent are taken out there; those of the sum go together in one call
        // below.
        if (term->Parent() == sum)
            termsOfSum.push_back(term);
        else if (TAvaldis* parent = term->Parent())
            parent->RemoveChild(term);
    }
    sum->RemoveChildren(termsOfSum);
    // The removal shortens the sum, so the old index may now lie past its end. With the terms at 2
    // and 0 of three marked in that order, one term is left and 2 is cut to 1.
    at = std::min(std::max(at, 0), sum->ChildCount());
    sum->InsertChild(at, std::move(result));

    // Integers or decimals that cancel: the zero term is written as nothing.
    // Leading terms that cancel leave the next term in front, without a
    // plus (7+3-10+4 gives 4, not +4).
    if (sum->ChildCount() > 1 && row.Numerator == nullptr && row.Whole != nullptr
        && row.Whole->Evaluate().CompareInt64(0) == 0) {
        row.Sign->SetSign("");
        row.Whole->SetNumberText("");
        // Only the term after a blanked front term can lose its plus. Further back, the plus still
        // joins the term to the one before it.
        TAvaldis* next = at == 0 ? sum->GetChild(1) : nullptr;
        if (IsSignedForm(next) && next->GetChild(0)->GetSign() == "+")
            next->GetChild(0)->SetSign("");
    }
    return row;
}

// The expansion row: each marked fraction (or the mixed number it belongs
// to) written as an expansion by the common denominator over its own, the
// factor a box.
void BuildExpansionRow(std::unique_ptr<TAvaldis>& expression, int64_t common)
{
    // Places are gathered first and wrapped afterwards, so the marked terms are read from a tree
    // that has not changed yet.
    struct TPlace {
        TAvaldis* Node;
        int64_t Factor;
    };
    std::vector<TPlace> places;
    for (const TAvaldis* term : ExpandMarkedSum(*expression)) {
        TAvaldis* fraction = FractionPartOf(term);
        if (fraction == nullptr)
            continue;
        // For a mixed number the whole number is wrapped, not its fraction alone, though the
        // factor comes from the fraction's denominator.
        TAvaldis* node = fraction->Parent() != nullptr && fraction->Parent()->Is<TSegaarv>() ? fraction->Parent()
                                                                                             : fraction;
        // With the common denominator 12, {3/4} gets the factor 3 and {1/6} the factor 2.
        places.push_back({node, WholeQuotient(common, DenominatorOf(*fraction))});
    }
    for (const TPlace& place : places) {
        WrapNode(expression, place.Node, [&](std::unique_ptr<TAvaldis> taken) {
            auto expansion = std::make_unique<TLaiendamine>();
            expansion->AddChild(std::move(taken));
            expansion->AddChild(NumberNode(place.Factor, CodeDigits));
            return expansion;
        });
    }
}

// One typed box as read: nothing, a sign, or a number expression.
struct TTypedBox {
    // Sign is filled for sign boxes and Tree for number boxes. An empty box has neither, so Value
    // may be called only on a number box that is not empty.
    bool Empty = true;
    std::string Sign;
    std::unique_ptr<TAvaldis> Tree;

    TSmartArv Value() const { return Tree->Evaluate(); }
};

std::vector<TTypedBox> ReadTypedBoxes(const TAvaldisRefs& boxes, const TStrings& typed)
{
    // The result has one entry for each expected box, in the same order, so an index means the
    // same box in both lists.
    const TStrings texts = WithoutEmptyTemplates(typed);
    std::vector<TTypedBox> read(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::string& text = TypedBox(texts, i);
        // An empty box is not refused here, because whether it may stay empty depends on the row;
        // each check decides for itself.
        if (text.empty())
            continue;
        read[i].Empty = false;
        const auto box = static_cast<int32_t>(i);
        if (boxes[i]->ConstraintCode == CodeSign) {
            if (text != "+" && text != "-")
                RefuseTyped(ErrSign, box);
            read[i].Sign = text;
            continue;
        }
        read[i].Tree = ParseTypedNumber(text);
        if (read[i].Tree == nullptr)
            RefuseTyped(ErrInput, box);
    }
    return read;
}

// Numbers are compared by value, not by the way they are written.
bool Equal(const TSmartArv& a, const TSmartArv& b)
{
    return a.Compare(b) == 0;
}

bool IsZero(const TSmartArv& a)
{
    return a.CompareInt64(0) == 0;
}

// A typed expression that begins with a sign.
bool BeginsWithSign(const TAvaldis& typed)
{
    // In a typed sum the sign to look for belongs to its first term.
    const TAvaldis* first = &typed;
    if (typed.Is<TSumVah>() && typed.ChildCount() > 0)
        first = typed.GetChild(0);
    return first != nullptr && first->Is<TKorJag>() && first->ChildCount() > 0 && first->GetChild(0) != nullptr
        && first->GetChild(0)->Is<TMark>();
}

// Each factor has to be typed, and the first box that is empty or wrong is the one reported.
void CheckFactors(const TAvaldisRefs& expected, const TStrings& typed)
{
    const std::vector<TTypedBox> boxes = ReadTypedBoxes(expected, typed);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto box = static_cast<int32_t>(i);
        if (boxes[i].Empty)
            RefuseTyped(ErrFactorEmpty, box);
        if (!Equal(boxes[i].Value(), expected[i]->Evaluate()))
            RefuseTyped(ErrFactor, box);
    }
}

// The sign is typed on the other side of the result: a minus in front where
// none is expected, or none where one is.
bool SignDiffers(const std::string& expected, const std::string& typed)
{
    // Only the minus counts: a plus and an empty sign box mean the same here.
    return expected == "-" ? typed != "-" : typed == "-";
}

// Only the value: a typed mixed number out of its form where the rule's own
// result writes none (1{35/29} for 2{6/29}) is refused by the check every
// rule's typed result gets (rules/TypedMixedNumbers.h).
void CheckMode0(const TSumRow& row, const std::vector<TTypedBox>& boxes)
{
    const TAvaldis* sum = row.Result->Parent();
    const TSmartArv expected = row.Result->Evaluate();
    const TTypedBox& box = boxes.at(0);
    // Terms that cancel may be answered with nothing, but only while the sum has other terms to
    // stand for it.
    if (IsZero(expected) && sum->ChildCount() > 1 && box.Empty)
        return;
    if (box.Empty)
        RefuseTyped(ErrResultEmpty, 0);
    // Behind another term the answer needs its own sign to join it to the sum. This is asked
    // before the value, so a missing sign gets its own message.
    if (sum->IndexOfChild(row.Result) != 0 && !BeginsWithSign(*box.Tree))
        RefuseTyped(ErrSignMissing, 0);
    if (!Equal(box.Value(), expected))
        RefuseTyped(ErrResult, 0);
}

// Box 0 is the sign and box 1 the whole part. How strict the check is depends on whether a later
// check compares the complete value.
void CheckWholePart(const TSumRow& row, const std::vector<TTypedBox>& boxes, int32_t mode, bool oneNumerator)
{
    const TTypedBox& typed = boxes.at(1);
    const TSmartArv expected = row.Whole->Evaluate();
    const std::string& expectedSign = row.Sign->GetSign();
    const std::string& typedSign = boxes.at(0).Sign;
    // A result whose whole part is not 0 carries its sign in the sign box.
    auto checkSign = [&] {
        if (!IsZero(expected) && SignDiffers(expectedSign, typedSign))
            RefuseTyped(ErrResult, 0);
    };
    // Without a fraction the whole part is the entire answer, so it must be typed, even when it is
    // 0. The value is judged before the sign.
    if (!row.HasFraction) {
        if (typed.Empty)
            RefuseTyped(ErrResultEmpty, 1);
        if (!Equal(typed.Value(), expected))
            RefuseTyped(ErrResult, 1);
        checkSign();
        return;
    }
    // Here the whole part is fixed: an expected 0 may be left empty, any other value must match.
    // In the remaining case the learner may split the value differently, and CheckStructured
    // compares the total.
    if (mode == InputModeOsaline || oneNumerator) {
        if (!IsZero(expected) && (typed.Empty || !Equal(typed.Value(), expected)))
            RefuseTyped(ErrWholePart, 1);
        if (IsZero(expected) && !typed.Empty && !IsZero(typed.Value()))
            RefuseTyped(ErrWholePart, 1);
    }
    // Beside a fraction a whole part of 0 is to be left out, so a typed 0 is refused even when 0
    // is the right value.
    if (!typed.Empty && IsZero(typed.Value()))
        RefuseTyped(ErrZeroWholePart, 1);
    // In InputModeStruktuurne the sign is judged later, as part of the total.
    if (mode == InputModeOsaline)
        checkSign();
}

void CheckNumerator(const TSumRow& row, const TAvaldisRefs& expected, const std::vector<TTypedBox>& boxes,
                    int32_t mode, bool denominatorBox)
{
    const std::string& expectedSign = row.Sign->GetSign();
    const bool signDiffers = SignDiffers(expectedSign, boxes.at(0).Sign);
    // The numerators follow the sign box and, if there is one, the whole part.
    const int32_t first = row.HasWhole ? 2 : 1;
    if (mode == InputModeStruktuurne) {
        const TTypedBox& typed = boxes.at(static_cast<std::size_t>(first));
        if (typed.Empty)
            RefuseTyped(ErrNumeratorEmpty, first);
        // With a whole part the numerator cannot be judged alone, since units may be carried;
        // CheckStructured compares the sum of both.
        if (row.HasWhole)
            return;
        // A minus may be moved between the result and the numerator. If +(-2) is expected, a typed
        // minus with 2 is turned to -2 and accepted.
        TSmartArv value = typed.Value();
        if (signDiffers)
            value.Negate();
        const TSmartArv wanted = row.Numerator->Evaluate();
        if (Equal(value, wanted))
            return;
        // The right size with the wrong sign is reported at the sign box; a different size is an
        // error of the numerator.
        TSmartArv a = value;
        TSmartArv b = wanted;
        a.Abs();
        b.Abs();
        if (!Equal(a, b))
            RefuseTyped(ErrNumerator, first);
        RefuseTyped(ErrSign, 0);
    }

    // The last numerator box, before the denominator box if there is one. With a whole part, two
    // numerators and a denominator box there are 7 boxes: first is 2, last is 5, and the
    // difference of 3 means more than one numerator. A single pair gives a difference of 1.
    const auto last = static_cast<int32_t>(boxes.size()) - (denominatorBox ? 2 : 1);
    const bool single = last - first < 3;
    const int32_t termError = single ? ErrNumerator : ErrNumeratorTerm;
    auto code = [&](int32_t j) { return expected[static_cast<std::size_t>(j)]->ConstraintCode; };
    auto box = [&](int32_t j) -> const TTypedBox& { return boxes[static_cast<std::size_t>(j)]; };
    // All empty number boxes are reported before any value is judged, so Value below has a tree to
    // read. The loop starts behind the first sign box.
    for (int32_t j = first + 1; j <= last; ++j) {
        if (code(j) == CodeDigits && box(j).Empty)
            RefuseTyped(single ? ErrNumeratorEmpty : ErrNumeratorNumberEmpty, j);
    }
    // The signs between numerators must be typed; the first numerator may go without one, which
    // counts as a plus.
    if (!single) {
        for (int32_t j = first + 1; j <= last; ++j) {
            if (code(j) == CodeSign && box(j).Empty)
                RefuseTyped(ErrNumeratorSignEmpty, j);
        }
    }
    // Turning the sign of the result is allowed only if each numerator turns too, as in -(-2+5)
    // for 2-5. A whole part other than 0 fixes the sign, so then the numerators must match as they
    // are.
    const bool differs = signDiffers && (!row.HasWhole || IsZero(row.Whole->Evaluate()));
    for (int32_t j = first; j <= last; ++j) {
        if (code(j) != CodeDigits)
            continue;
        const TSmartArv value = box(j).Value();
        if (!Equal(value, expected[static_cast<std::size_t>(j)]->Evaluate()))
            RefuseTyped(termError, j);
        // A zero has the same value with either sign, so its sign box is not compared.
        if (IsZero(value) || j == 0)
            continue;
        const std::string& wantedSign = expected[static_cast<std::size_t>(j - 1)]->GetSign();
        const bool typedMinus = box(j - 1).Sign == "-";
        const bool wantedMinus = wantedSign == "-";
        if (differs ? typedMinus == wantedMinus : typedMinus != wantedMinus)
            RefuseTyped(termError, j);
    }
}

void CheckStructured(const TSumRow& row, const TAvaldisRefs& expected, const std::vector<TTypedBox>& boxes,
                     int32_t mode, bool oneNumerator)
{
    const TAvaldis* sum = row.Result->Parent();
    const bool moreTerms = sum->ChildCount() > 1;
    // Terms that cancelled may be left out altogether, as long as the sum has others.
    if (!row.HasFraction && row.Whole != nullptr && IsZero(row.Whole->Evaluate()) && moreTerms
        && boxes.at(0).Empty && boxes.at(1).Empty)
        return;
    // Behind another term even a plus has to be typed.
    if (sum->IndexOfChild(row.Result) != 0 && boxes.at(0).Empty)
        RefuseTyped(ErrSignMissing, 0);
    // The order of the checks decides which mistake is reported first: the whole part, the
    // numerators, the denominator, then the total.
    if (row.HasWhole)
        CheckWholePart(row, boxes, mode, oneNumerator);
    if (!row.HasFraction)
        return;
    const bool denominatorBox = row.Denominator->ConstraintCode != NoConstraintCode;
    CheckNumerator(row, expected, boxes, mode, denominatorBox);
    if (denominatorBox) {
        const auto last = static_cast<int32_t>(boxes.size()) - 1;
        const TTypedBox& typed = boxes.back();
        if (typed.Empty)
            RefuseTyped(ErrDenominatorEmpty, last);
        if (!Equal(typed.Value(), row.Denominator->Evaluate()))
            RefuseTyped(ErrDenominator, last);
    }
    // Here the value counts, not the split: for 2{1/4} the boxes 1 and 5 over 4 also make 9/4. The
    // denominator has passed its check above, so the division uses the expected one.
    if (mode == InputModeStruktuurne && row.HasWhole) {
        const TTypedBox& whole = boxes.at(1);
        TSmartArv total = whole.Empty ? TSmartArv() : whole.Value();
        TSmartArv part = boxes.at(2).Value();
        part.Divide(denominatorBox ? boxes.back().Value() : row.Denominator->Evaluate());
        total.Add(part);
        if (boxes.at(0).Sign == "-")
            total.Negate();
        // The mismatch belongs to the row as a whole, so -1 is passed instead of a box index.
        if (!Equal(total, row.Result->Evaluate()))
            RefuseTyped(ErrResult, -1);
    }
}

void CheckSumRow(const TSumRow& row, const TAvaldis& built, const TStrings& typed, int32_t mode, bool oneNumerator)
{
    // The boxes are the constrained nodes of the built tree, and their order gives the indexes
    // used by the checks.
    const TAvaldisRefs expected = built.GetConstrained();
    const std::vector<TTypedBox> boxes = ReadTypedBoxes(expected, typed);
    if (boxes.empty())
        throw EInternalError("the sum row has no box");
    if (mode == InputModeVaba)
        CheckMode0(row, boxes);
    else
        CheckStructured(row, expected, boxes, mode, oneNumerator);
}

}  // namespace

// Fractions of one denominator (type 17) have no rule that borrows from a
// whole part later, as a mixed number's numerator would need: a learner who
// made a fraction a whole (24/24 as 1) and adds it to the others gets the
// numerators' total at once, borrowed from (1-{5/24}-{19/24} gives {0/24},
// {19/36}+1-{30/36} gives {25/36}), not 1{-5-19/24}.
bool TRuleLLMurd::OneNumerator() const
{
    return IsProblem(Problem, TProblemClass::YhenimelisedMurrud);
}

// Decides between one stage and two: {1/4}+{1/6} asks for a denominator in the box modes, while
// {1/4}+{3/4} and 2+{1/3} do not. Prepare, MakeDefaultParam and CheckParamInput all ask here, so
// they agree on when a parameter is needed.
bool TRuleLLMurd::AsksCommonDenominator(const TAvaldis& expression, int32_t inputMode)
{
    if (inputMode == InputModeVaba)
        return false;
    const TMarkedTerms marked = ReadMarked(expression);
    return marked.Fractions + marked.Mixed >= 2 && !SameDenominators(marked.Terms);
}

int64_t TRuleLLMurd::LeastCommonDenominator(const TAvaldis& expression)
{
    return LeastCommonDenominatorOf(ExpandMarkedSum(expression));
}

TSelections TRuleLLMurd::FindSelections(TAvaldis& expression)
{
    return FindInNode(expression);
}

void TRuleLLMurd::CheckMarks(TAvaldis& expression)
{
    const TMarkedTerms marked = ReadMarked(expression);
    if (marked.Terms.empty())
        throw ERuleException(ErrNothingMarked);
    // Kinds and parents are checked before the count, so a single mark that is no number is
    // refused for what it is, not for being alone.
    for (const TAvaldis* term : marked.Terms) {
        if (KindOf(term) == TKind::None)
            throw ERuleException(ErrNotNumbers);
        if (term->Parent() == nullptr || !term->Parent()->Is<TSumVah>())
            throw ERuleException(ErrNotTerms);
    }
    if (marked.Terms.size() < 2)
        throw ERuleException(ErrTooFew);
    // With at least two terms left, the common ancestor of the first and last must be the direct
    // parent of each one. Terms of two different sums, one inside a bracket, fail here.
    const TAvaldis* ancestor = CommonAncestor(marked.Terms.front(), marked.Terms.back());
    for (const TAvaldis* term : marked.Terms) {
        if (term->Parent() != ancestor)
            throw ERuleException(ErrNotSameSum);
    }
    // An integer may go with either kind, but decimals and fractions are not added in one step.
    if (marked.Decimals > 0 && marked.HasFraction())
        throw ERuleException(ErrDecimalsWithFractions);
}

void TRuleLLMurd::Prepare(TAvaldis& expression, int32_t inputMode, bool inputHelpEnabled)
{
    // A window from an earlier step is dropped first, so none stays behind when this step asks for
    // nothing.
    ParamWindow.reset();
    if (AsksCommonDenominator(expression, inputMode))
        OpenCommonDenominatorWindow(*this, inputHelpEnabled);
}

bool TRuleLLMurd::MakeDefaultParam(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object)
{
    // The caller's object is cleared even when no parameter is needed, since a leftover one would
    // turn Apply to the expansion row.
    object.reset();
    if (!AsksCommonDenominator(expression, inputMode))
        return false;
    object = TRuleObject::CreateFromText<TRuleLLMurdObject>(std::to_string(LeastCommonDenominator(expression)));
    return true;
}

bool TRuleLLMurd::CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object)
{
    if (!AsksCommonDenominator(expression, inputMode))
        return true;
    // The least common denominator is worked out from the marked terms and handed over for the
    // comparison, together with the four refusals for the typed text.
    const int64_t common = TypedCommonDenominator(
        *this, LeastCommonDenominator(expression),
        {ErrDenominatorNotTyped, ErrDenominatorUnreadable, ErrDenominatorNotPositive, ErrDenominator});
    object = TRuleObject::CreateFromText<TRuleLLMurdObject>(std::to_string(common));
    return true;
}

void TRuleLLMurd::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    // The object's presence picks the stage: with a common denominator this is the expansion row,
    // and the sum waits for ApplyStage2.
    if (const auto* common = dynamic_cast<const TRuleLLMurdObject*>(object))
        BuildExpansionRow(expression, common->Value);
    else
        BuildSumRow(expression, inputMode, nullptr, OneNumerator());
}

void TRuleLLMurd::ApplyStage2(std::unique_ptr<TAvaldis>& expression, const TStrings& /*firstStage*/,
                              const TRuleObject* object, int32_t inputMode)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    // Passing the object on makes the denominator a shown number instead of a box, as it was
    // settled in the first stage.
    BuildSumRow(expression, inputMode, object, OneNumerator());
}

void TRuleLLMurd::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                   int32_t inputMode)
{
    // The row is built in a clone, so checking leaves the learner's expression as it was. The
    // clone must live as long as the row, whose pointers lead into it.
    std::unique_ptr<TAvaldis> copy = expression.Clone();
    if (const auto* common = dynamic_cast<const TRuleLLMurdObject*>(object)) {
        BuildExpansionRow(copy, common->Value);
        CheckFactors(copy->GetConstrained(), typed);
        return;
    }
    const TSumRow row = BuildSumRow(copy, inputMode, nullptr, OneNumerator());
    CheckSumRow(row, *copy, typed, inputMode, OneNumerator());
}

void TRuleLLMurd::CheckStage2Result(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                    int32_t inputMode, const TStrings& /*firstStage*/)
{
    std::unique_ptr<TAvaldis> copy = expression.Clone();
    // Built with the same arguments as in ApplyStage2, so the boxes checked are those of the row
    // that was shown.
    const TSumRow row = BuildSumRow(copy, inputMode, object, OneNumerator());
    CheckSumRow(row, *copy, typed, inputMode, OneNumerator());
}

int32_t TRuleLLMurd::StageCount(int32_t inputMode, const TRuleObject* object)
{
    // Both conditions are needed: in InputModeVaba the answer is one stage even if an object is
    // passed.
    return inputMode != InputModeVaba && dynamic_cast<const TRuleLLMurdObject*>(object) != nullptr ? 2 : 1;
}

int32_t TRuleLLMurd::JuhisState(int32_t stepState, const std::string& templateText)
{
    // States other than the first input pass through unchanged; only that one is split, by whether
    // the template contains an @.
    if (stepState != StepStateFirstInput)
        return stepState;
    return templateText.find('@') != std::string::npos ? 1 : 3;
}

}  // namespace kolvik
