// The second row of rule 33: the relation after every term has been
// multiplied or divided, and the check of what the learner typed into it.

#include <unordered_map>
#include <vector>

#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/RuleHelpers.h"
#include "rules/equations/RuleJagaPooled.h"
#include "texts/RuleErrorTexts.h"

namespace kolvik {

namespace {

// Codes of JAGA_POOLED_ERRORS raised by the second row.
enum : int32_t {
    ErrNoRelation = 2,
    ErrWrongInequality = 10,
    ErrSignKept = 11,
    ErrSignReversed = 12,
    ErrNothingTyped = 13,
    ErrSideMissing = 14,
    ErrInequalityMissing = 15,
    ErrSideNoParse = 16,
    ErrSignsReversedNegative = 17,
    ErrSignsReversedPositive = 18,
    ErrWrongSide = 19,
    ErrBadSign = 20,
    ErrSignMissing = 21,
    ErrTermNoParse = 22,
    ErrNotSuitable = 23,
    ErrLeftEmpty = 24,
    ErrRightEmpty = 25,
    ErrNotMonomial = 26,
    ErrWrongTermSign = 27,
    ErrWrongTerm = 28,
    ErrLeftMissing = 29,
    ErrRightMissing = 30,
    ErrNoInequalitySign = 48,
    ErrWrongNumber = 53,
};

// ApplyStage2 puts these codes on the nodes the learner fills in, and GetConstrained collects
// them. Signs of terms and the relation sign are both marks, so the checks tell them apart by
// BoxRelation.
constexpr int32_t BoxRelation = 5;
constexpr int32_t BoxTermSign = 10;
constexpr int32_t BoxTerm = 22;
constexpr int32_t BoxTermCoefficient = 6;
constexpr int32_t BoxSide = 17;

bool IsSignMark(const TAvaldis* node)
{
    // A mark can also be a multiplication sign, so its text is checked as well as its type.
    return node != nullptr && node->Is<TMark>() && (node->GetSign() == "+" || node->GetSign() == "-");
}

std::unique_ptr<TAvaldis> UnitFraction(const TAvaldis& denominator)
{
    auto fraction = std::make_unique<TMurd>();
    fraction->AddChild(TArv::CreateFromInt64(1));
    fraction->AddChild(denominator.Clone());
    return fraction;
}

// A term of the list, standing in the tree or made from a split fraction.
struct TEntry {
    // Either Node or Made is set, not both. Node points to a term still owned by the tree; Made
    // owns a product that is not yet part of it.
    TAvaldis* Node = nullptr;
    std::unique_ptr<TAvaldis> Made;
    bool Left = false;
};

// The parts of a numerator: the terms of a sum, a monomial itself.
TAvaldisRefs NumeratorParts(TAvaldis* numerator)
{
    // An empty list tells SplitFraction that the numerator cannot be split, and the term is then
    // kept whole.
    if (numerator->Is<TSumVah>())
        return SideTerms(numerator);
    if (TRule::IsMonomial(numerator, false))
        return {numerator};
    return {};
}

// A fraction term splits into one product per part of its numerator, each
// times 1 over the denominator (a signed fraction's sign and later factors
// go with every part); nothing when the term is no fraction term of this kind.
bool SplitFraction(TAvaldis* term, bool left, std::vector<TEntry>& entries)
{
    if (term->Is<TMurd>()) {
        const TAvaldisRefs parts = NumeratorParts(term->GetNumerator());
        if (parts.empty())
            return false;
        // (x+3)/2 becomes the two products x*1/2 and 3*1/2. The parts are cloned, so the original
        // term stays intact until ApplyStage2 removes it.
        for (TAvaldis* part : parts) {
            auto product = std::make_unique<TKorJag>();
            product->AddChild(part->Clone());
            product->AddChild(TMark::CreateFromSign("*"));
            product->AddChild(UnitFraction(*term->GetDenominator()));
            entries.push_back({nullptr, std::move(product), left});
        }
        return true;
    }
    // Only a fraction right after a leading sign is split. The refusals come before the first
    // entry is added, so entries is unchanged when the answer is false.
    if (!term->Is<TKorJag>() || term->ChildCount() < 2 || !IsSignMark(term->GetChild(0))
        || !term->GetChild(1)->Is<TMurd>())
        return false;
    const std::string& sign = term->GetChild(0)->GetSign();
    TAvaldis* fraction = term->GetChild(1);
    const TAvaldisRefs parts = NumeratorParts(fraction->GetNumerator());
    if (parts.empty())
        return false;
    for (TAvaldis* part : parts) {
        auto product = std::make_unique<TKorJag>();
        if (part->Is<TKorJag>() && part->ChildCount() > 0 && IsSignMark(part->GetChild(0))) {
            std::unique_ptr<TAvaldis> copy = part->Clone();
            // The fraction's sign and the part's own sign are merged into one: equal signs give
            // plus, different ones minus. In -(x-3)/2 the part -3 becomes +3*1/2, while x, which
            // has no sign, takes the minus in the branch below.
            copy->GetChild(0)->SetSign(copy->GetChild(0)->GetSign() == sign ? "+" : "-");
            product->AddChild(std::move(copy));
        } else {
            product->AddChild(TMark::CreateFromSign(sign));
            product->AddChild(part->Clone());
        }
        product->AddChild(TMark::CreateFromSign("*"));
        product->AddChild(UnitFraction(*fraction->GetDenominator()));
        for (int i = 2; i < term->ChildCount(); ++i) {
            product->AddChild(TMark::CreateFromSign("*"));
            product->AddChild(term->GetChild(i)->Clone());
        }
        entries.push_back({nullptr, std::move(product), left});
    }
    return true;
}

bool IsZeroValued(const TAvaldis& node)
{
    try {
        return node.Evaluate().CompareInt64(0) == 0;
    } catch (const EArithmException&) {
        // A value that cannot be computed counts as not zero, so the check for reversed signs
        // still applies to it.
        return false;
    }
}

void CheckRelationBox(const std::string& typed, const std::string& expected, const std::string& original,
                      int32_t box)
{
    if (typed.empty())
        RefuseTyped(ErrInequalityMissing, box);
    if (!IsRelationSign(typed))
        RefuseTyped(ErrNoInequalitySign, box);
    // A kept sign is told apart first: dividing x<4 by -2 expects ">", and a typed "<" is the
    // unchanged original. Without this test it would be reported as a wrongly reversed sign.
    if (typed == original && typed != expected)
        RefuseTyped(ErrSignKept, box);
    // Where the sign should stay but was turned round, the reverse of the typed one is the
    // expected one. Anything else, such as a strict sign in place of a non-strict one, is simply
    // wrong.
    if (typed != expected)
        RefuseTyped(ReversedRelation(typed) == expected ? ErrSignReversed : ErrWrongInequality, box);
}

// A letter anywhere under the node. Walks the children without the tree's
// charged accessors: the check below runs for every term the rule writes.
bool HasLetter(const TAvaldis& node)
{
    std::vector<const TAvaldis*> open{&node};
    while (!open.empty()) {
        const TAvaldis* at = open.back();
        open.pop_back();
        if (at->Is<TMuutuja>())
            return true;
        if (const TAvaldisContainer* container = at->AsContainer()) {
            for (const auto& child : container->Children()) {
                if (child)
                    open.push_back(child.get());
            }
        }
    }
    return false;
}

// A factor whose letters the term's value and variable part account for: a
// number of any shape, a letter, a power of a letter, or a product of such
// factors. A letter in a sum, a bracket, a fraction or an exponent is not:
// the term's value (its letters counted as 1) is no coefficient then, and a
// term written from it would be wrong (6(3+s) is no -24 times anything).
bool IsLetterFactor(const TAvaldis& node)
{
    if (!HasLetter(node) || node.Is<TMuutuja>())
        return true;
    if (node.Is<TAste>()) {
        // Only a letter itself may be the base, and the exponent must hold no letter: x to the
        // power 2 passes, (x+1) to the power 2 does not.
        const TAvaldisContainer& power = *node.AsContainer();
        return power.Children().size() == 2 && power.Children()[0] && power.Children()[0]->Is<TMuutuja>()
               && power.Children()[1] && !HasLetter(*power.Children()[1]);
    }
    if (!node.Is<TKorJag>())
        return false;
    // Marks between the factors are skipped. One unsuitable factor spoils the whole product.
    for (const auto& child : node.AsContainer()->Children()) {
        if (!child || (!child->Is<TMark>() && !IsLetterFactor(*child)))
            return false;
    }
    return true;
}

// The text of a signed term's variables: its body after the number.
std::string VariableText(const TAvaldis& signedTerm)
{
    std::string text;
    // Relies on the shape of a signed term as ApplyStage2 writes it: child 0 is the sign, child 1
    // the body, and the body starts with its number.
    const TAvaldis* body = signedTerm.GetChild(1);
    for (int i = 1; i < body->ChildCount(); ++i)
        text += body->GetChild(i)->GetText();
    return text;
}

}  // namespace

void TRuleJagaPooled::ApplyStage2(std::unique_ptr<TAvaldis>& expression, const TStrings& /*firstStage*/,
                                  const TRuleObject* object, int32_t inputMode)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TBothSidesOperation operation = ReadBothSidesOperation(object);
    TAvaldis& relation = ActedRelationOrRefuse(*expression, ErrNoRelation);
    TAvaldis* sign = relation.GetRelation();
    // An inequality turns round when both sides are multiplied or divided by a negative number.
    // The relation's own sign is changed here, so CheckStage2Boxes reads the original sign before
    // it calls this method.
    if (operation.Value.IsNegative())
        sign->SetSign(ReversedRelation(sign->GetSign()));
    // The sign of an equation gets no box, as it cannot change. An equation thus has one box fewer
    // than an inequality, which the index arithmetic of the checks takes into account.
    if (sign->GetSign() != "=")
        sign->ConstraintCode = BoxRelation;

    // Children 0 and 2 of the relation are its sides and the sign stands between them. Both are
    // brought to sums so that terms can be removed and the new sums added in the same way.
    TAvaldis& left = SideAsSum(relation, 0);
    TAvaldis& right = SideAsSum(relation, 2);
    std::vector<TEntry> entries;
    // Terms leave a side together, in one pass over it: one at a time, each
    // would shift the rest of a long side.
    for (TAvaldis* side : {&left, &right}) {
        std::vector<const TAvaldis*> split;
        for (TAvaldis* term : side->GetChildren()) {
            if (term == nullptr)
                continue;
            if (SplitFraction(term, side == &left, entries))
                split.push_back(term);
            else
                entries.push_back({term, nullptr, side == &left});
        }
        // The split terms can go now, because their entries hold clones. Unsplit terms must stay
        // until the loop below has read them, as their entries only point into the tree.
        side->RemoveChildren(split);
    }

    // The results are collected in new sums beside the old terms; once those are removed, the new
    // sum is what remains of each side.
    TAvaldis* newLeft = left.AddChild(std::make_unique<TSumVah>());
    TAvaldis* newRight = right.AddChild(std::make_unique<TSumVah>());
    std::unordered_map<TAvaldis*, std::vector<const TAvaldis*>> replaced;  // the terms written anew, by sum
    for (TEntry& entry : entries) {
        const TAvaldis& u = entry.Made ? *entry.Made : *entry.Node;
        if (!IsLetterFactor(u))
            throw ERuleException(ErrNotSuitable);
        const std::unique_ptr<TAvaldis> copy = u.Clone();
        // The value counts letters as 1 and the letters are added back by MonomialVarPows.
        // Multiplying (x+3)/2 by 4 gives 1/2*4=2 with the letter x, and 3/2*4=6, so 2x and 6.
        TSmartArv w = TermValue(*copy);
        if (operation.Sign == ':')
            w.Divide(operation.Value);
        else
            w.Mul(operation.Value);
        TSignedTerm made = MakeSignedTerm(w, MonomialVarPows(*copy));
        // In the free mode the terms get no boxes and the side as a whole gets one below. In the
        // other two modes each term has two: its sign, and either its whole body or only its
        // number with the letters shown.
        if (inputMode != InputModeVaba)
            made.Sign->ConstraintCode = BoxTermSign;
        if (inputMode == InputModeStruktuurne)
            made.Body->ConstraintCode = BoxTerm;
        if (inputMode == InputModeOsaline)
            made.Number->ConstraintCode = BoxTermCoefficient;
        (entry.Left ? newLeft : newRight)->AddChild(std::move(made.Term));
        // Split entries have no node, and their originals are gone already. The others are grouped
        // by their sum so that each sum is cleared in one pass.
        if (entry.Node != nullptr && entry.Node->Parent() != nullptr && entry.Node->Parent()->Is<TSumVah>())
            replaced[entry.Node->Parent()].push_back(entry.Node);
    }
    for (auto& [sum, terms] : replaced)
        sum->RemoveChildren(terms);
    for (TAvaldis* sum : {newLeft, newRight}) {
        // A leading plus is not written. Only the text of the mark is emptied; the mark and its
        // box stay, so each term keeps its two boxes.
        if (sum->ChildCount() > 0 && sum->GetChild(0)->GetChild(0)->GetSign() == "+")
            sum->GetChild(0)->GetChild(0)->SetSign("");
        if (inputMode == InputModeVaba)
            sum->ConstraintCode = BoxSide;
    }
}

void TRuleJagaPooled::CheckStage2Result(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                        int32_t inputMode, const TStrings& firstStage)
{
    // The boxes are checked first, and the exchange of sides is looked for only when they were
    // refused. Warnings pass on unchanged.
    try {
        CheckStage2Boxes(expression, typed, object, inputMode, firstStage);
    } catch (const ERuleException& e) {
        // The sides' places are what differs, the values are the rule's:
        // exchanging them is another rule's step ("Vahetan pooli").
        if (!IsRuleWarning(e) && SidesExchanged(expression, typed, object, inputMode, firstStage))
            RefuseTyped(SidesExchangedError, 0);
        // Without an exchange the learner gets the first refusal, with its own code and box.
        throw;
    }
}

// The typed sides, each read as one expression (mode 0's side boxes; in
// modes 1 and 2 each side's terms written one after another: sign, term,
// the letters shown), compared with the rule's sides, which its row of mode
// 0 holds in its boxes.
bool TRuleJagaPooled::SidesExchanged(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                     int32_t inputMode, const TStrings& firstStage)
{
    try {
        const TAvaldis& relation = ActedRelationOrRefuse(expression, ErrNoRelation);
        // The rule is applied to a clone in the free mode, whatever the learner's mode, because
        // that row holds each side as one box: the left side first and the right side last.
        std::unique_ptr<TAvaldis> whole = relation.Clone();
        ApplyStage2(whole, firstStage, object, InputModeVaba);
        const TAvaldisRefs rightSides = whole->GetConstrained();
        if (rightSides.size() < 2)
            return false;
        const std::string& rightRelation = whole->GetRelation()->GetSign();
        std::string sides[2];
        std::string typedRelation = "=";
        if (inputMode == InputModeVaba) {
            sides[0] = TypedBox(typed, 0);
            // The last box is number 1 in an equation and number 2 in an inequality, where the
            // relation sign takes the place between.
            sides[1] = TypedBox(typed, rightSides.size() - 1);
            if (rightRelation != "=")
                typedRelation = TypedBox(typed, 1);
        } else {
            // The row is built again in the learner's mode, since its boxes give the meaning of
            // each typed position.
            std::unique_ptr<TAvaldis> row = relation.Clone();
            ApplyStage2(row, firstStage, object, inputMode);
            const TAvaldisRefs boxes = row->GetConstrained();
            for (std::size_t p = 0; p < boxes.size(); ++p) {
                const TAvaldis* box = boxes[p];
                if (!box->Is<TMark>())
                    continue;
                if (box->ConstraintCode == BoxRelation) {
                    typedRelation = TypedBox(typed, p);
                    continue;
                }
                const std::string& s = TypedBox(typed, p);
                const std::string& b = TypedBox(typed, p + 1);
                // With whole-term boxes a sign without a term counts as nothing typed. With number
                // boxes the shown letters always join, so an empty number before x reads as x.
                const std::string term = inputMode == InputModeStruktuurne
                                             ? (b.empty() ? std::string() : s + b)
                                             : s + b + VariableText(*box->Parent());
                if (term.empty())
                    continue;
                std::string& side = sides[IsAncestor(row->GetLeftSide(), box) ? 0 : 1];
                // A later term needs a sign: 3x and 5 put together without one would read as a
                // different expression.
                if ((!s.empty() && s != "+" && s != "-") || (s.empty() && !side.empty()))
                    return false;
                side += term;
            }
        }
        // Exchanged sides also turn an inequality round: 2x<6 is the same as 6>2x. An equation
        // keeps its sign.
        if (typedRelation != (rightRelation == "=" ? rightRelation : ReversedRelation(rightRelation)))
            return false;
        const std::unique_ptr<TAvaldis> left = ParseOrNull(sides[0]);
        const std::unique_ptr<TAvaldis> right = ParseOrNull(sides[1]);
        // In these names the first "right" means correct: rightLeft is the rule's left side and
        // rightRight its right side.
        const TAvaldis& rightLeft = *rightSides.front();
        const TAvaldis& rightRight = *rightSides.back();
        // For the row 2x=6, a typed 6=2x matches crosswise. The last condition rules out rows
        // whose two sides are equal, where an exchange could not be told from the correct answer.
        return left && right && ExpressionsEqual(*left, rightRight, Problem)
               && ExpressionsEqual(*right, rightLeft, Problem) && !ExpressionsEqual(*left, rightLeft, Problem);
    } catch (const Exception&) {
        // This check only refines a refusal that was already made, so any failure in it counts as
        // "not exchanged".
        return false;
    }
}

void TRuleJagaPooled::CheckStage2Boxes(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                       int32_t inputMode, const TStrings& firstStage)
{
    const TAvaldis& relation = ActedRelationOrRefuse(expression, ErrNoRelation);
    const std::string original = relation.GetRelation()->GetSign();
    // The expected row is built on a clone with the learner's mode, so boxes[i] and typed box i
    // belong together and the expression itself stays unchanged.
    std::unique_ptr<TAvaldis> expected = relation.Clone();
    ApplyStage2(expected, firstStage, object, inputMode);
    const TBothSidesOperation operation = ReadBothSidesOperation(object);
    const TAvaldisRefs boxes = expected->GetConstrained();
    const std::string& expectedSign = expected->GetRelation()->GetSign();
    const int32_t reversedSides = operation.Value.IsNegative() ? ErrSignsReversedNegative : ErrSignsReversedPositive;

    if (inputMode == InputModeVaba) {
        const bool equation = expectedSign == "=";
        const std::size_t count = equation ? 2 : 3;
        // A row left entirely empty gets one message of its own instead of the one for a missing
        // side.
        bool allEmpty = true;
        for (std::size_t i = 0; i < count; ++i)
            allEmpty = allEmpty && TypedBox(typed, i).empty();
        if (allEmpty || boxes.size() < count)
            RefuseTyped(ErrNothingTyped, 0);
        const std::size_t rightAt = count - 1;
        std::unique_ptr<TAvaldis> sides[2];
        const auto readSide = [&](std::size_t at) {
            const std::string& text = TypedBox(typed, at);
            if (text.empty())
                RefuseTyped(ErrSideMissing, static_cast<int32_t>(at));
            std::unique_ptr<TAvaldis> side = ParseOrNull(text);
            if (!side)
                RefuseTyped(ErrSideNoParse, static_cast<int32_t>(at));
            return side;
        };
        if (equation) {
            for (std::size_t i = 0; i < 2; ++i) {
                sides[i] = readSide(i);
                const auto box = static_cast<int32_t>(i);
                // Zero is its own opposite, so without the second test a correct 0 would be
                // refused for reversed signs. For an expected 2x-4, a typed 4-2x is refused here
                // and not as a plain wrong side.
                if (ExpressionsOpposite(*sides[i], *boxes[i], Problem) && !IsZeroValued(*boxes[i]))
                    RefuseTyped(reversedSides, box);
                if (!ExpressionsEqual(*sides[i], *boxes[i], Problem))
                    RefuseTyped(ErrWrongSide, box);
            }
            return;
        }
        sides[0] = readSide(0);
        if (TypedBox(typed, 1).empty())
            RefuseTyped(ErrInequalityMissing, 1);
        sides[1] = readSide(rightAt);
        // Both sides are read before anything is compared, and the sign comes before the values: a
        // sign kept after dividing by a negative number is reported ahead of a wrong side.
        CheckRelationBox(TypedBox(typed, 1), expectedSign, original, 1);
        if (ExpressionsOpposite(*sides[0], *boxes[0], Problem)
            && ExpressionsOpposite(*sides[1], *boxes[rightAt], Problem))
            RefuseTyped(reversedSides, 0);
        if (!ExpressionsEqual(*sides[0], *boxes[0], Problem))
            RefuseTyped(ErrWrongSide, 0);
        if (!ExpressionsEqual(*sides[1], *boxes[rightAt], Problem))
            RefuseTyped(ErrWrongSide, 2);
        return;
    }

    TExpectedTerms expectedLeft;
    TExpectedTerms expectedRight;
    for (const TAvaldis* box : boxes) {
        // Each term has exactly one sign box in these modes, so going through the marks other than
        // the relation lists every expected term once.
        if (!box->Is<TMark>() || box->ConstraintCode == BoxRelation)
            continue;
        const TAvaldis* term = box->Parent();
        auto& list = IsAncestor(expected->GetLeftSide(), box) ? expectedLeft : expectedRight;
        list.push_back({TermValue(*term), MonomialVarPows(*term)});
    }
    // The counts are taken now because the lists shrink as typed terms are matched.
    const std::size_t nLeft = expectedLeft.size();
    const std::size_t nRight = expectedRight.size();
    bool typedOnSide[2] = {false, false};

    for (std::size_t p = 0; p < boxes.size(); ++p) {
        const TAvaldis* box = boxes[p];
        const auto at = static_cast<int32_t>(p);
        if (box->Is<TMark>() && box->ConstraintCode == BoxRelation) {
            CheckRelationBox(TypedBox(typed, p), box->GetSign(), original, at);
            continue;
        }
        // The second box of a term is read together with its sign at p + 1, so it is passed over
        // when its own turn comes.
        if (!box->Is<TMark>())
            continue;
        const std::string& s = TypedBox(typed, p);
        const std::string& b = TypedBox(typed, p + 1);
        // The left terms fill boxes 0 to 2*nLeft-1. With two left terms, p=2 gives 1 and is left,
        // while p=4 or 5 gives 2 and is right, so a relation box at index 4 does no harm.
        const bool onLeft = p / 2 < nLeft;
        auto& list = onLeft ? expectedLeft : expectedRight;
        if (!s.empty() && s != "+" && s != "-")
            RefuseTyped(ErrBadSign, at);
        // Only the first typed term of a side may go without a sign. With number boxes this holds
        // for an empty number as well, since the shown letters still make a term.
        if (s.empty() && typedOnSide[onLeft ? 0 : 1] && (inputMode == InputModeOsaline || !b.empty()))
            RefuseTyped(ErrSignMissing, at);
        std::string text;
        if (inputMode == InputModeStruktuurne) {
            if (!s.empty() && b.empty())
                RefuseTyped(ErrTermNoParse, at + 1);
            if (s.empty() && b.empty())
                continue;
            text = s + b;
        } else {
            // An empty number box is a coefficient of 1, as in x. Only a term without letters can
            // be left out entirely.
            text = s + b + VariableText(*box->Parent());
            if (text.empty())
                continue;
        }
        typedOnSide[onLeft ? 0 : 1] = true;
        const std::unique_ptr<TAvaldis> term = ParseOrNull(text);
        if (!term)
            RefuseTyped(ErrTermNoParse, at + 1);
        if (!IsMonomial(term.get(), false))
            RefuseTyped(ErrNotMonomial, at + 1);
        TTermMatch match = TTermMatch::None;
        try {
            // A matched term is taken out of the list. Terms can so be typed in any order within
            // their side, but the same term typed twice is matched only as often as it is
            // expected.
            match = TakeExpectedTerm(list, *term);
        } catch (const EArithmException&) {
            RefuseTyped(ErrTermNoParse, at + 1);
        }
        if (match == TTermMatch::Taken)
            continue;
        if (match == TTermMatch::SignDiffers)
            RefuseTyped(ErrWrongTermSign, at);
        // The kind of the expected box chooses the message: where only a number was asked for, the
        // number is wrong, otherwise the term.
        const TAvaldis* numberBox = p + 1 < boxes.size() ? boxes[p + 1] : nullptr;
        RefuseTyped(IsNumber(numberBox) ? ErrWrongNumber : ErrWrongTerm, at + 1);
    }
    // A typed term that is not matched has been refused above, so a list of unchanged length means
    // that nothing was typed on that side.
    if (nLeft > 0 && expectedLeft.size() == nLeft)
        RefuseTyped(ErrLeftEmpty, 0);
    if (nRight > 0 && expectedRight.size() == nRight)
        RefuseTyped(ErrRightEmpty, static_cast<int32_t>(2 * nLeft));
    // Terms of value zero may be left out. They are dropped only after the tests for an empty
    // side, so a side whose one term is 0 still has to be filled in.
    DropZeroTerms(expectedLeft);
    DropZeroTerms(expectedRight);
    // What is left in a list are expected terms that the learner did not write.
    if (!expectedLeft.empty())
        RefuseTyped(ErrLeftMissing, -1);
    if (!expectedRight.empty())
        RefuseTyped(ErrRightMissing, -1);
}

}  // namespace kolvik
