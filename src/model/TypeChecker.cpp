/*
 * Decides from a node's kind, its children and their number values whether it has a given answer
 * form. Each form's Check tests the bare form when both modes are 1; with other modes it hands the
 * node to the base class, which takes off a bracket or a sign, sets that mode to 1 and calls the
 * same virtual Check on what is left. The static functions put one such question each through a
 * checker made for it. The forms share the helpers at the top, which answer false, null or zero
 * for a missing node, so the forms need no checks of their own before asking for a child.
 */
#include "model/TypeChecker.h"

#include <utility>

#include "model/Avaldis.h"

namespace kolvik {

namespace {

// Sets a mode for the time of a nested test.
class ModeScope {
public:
    ModeScope(int32_t& mode, int32_t value) : mode_(mode), saved_(mode) { mode_ = value; }
    // Runs on a return and on an exception alike, so a checker used for several nodes, one after
    // another, starts each with its own modes.
    ~ModeScope() { mode_ = saved_; }
    // A copy would write the saved mode back a second time, perhaps in the middle of another test.
    ModeScope(const ModeScope&) = delete;
    ModeScope& operator=(const ModeScope&) = delete;

private:
    int32_t& mode_;
    int32_t saved_;
};

// Child index of a container, nullptr when there is none.
const TAvaldis* ChildAt(const TAvaldis* node, size_t index)
{
    const TAvaldisContainer* container = node ? node->AsContainer() : nullptr;
    if (!container || index >= container->Children().size()) {
        return nullptr;
    }
    return container->Children()[index].get();
}

// Zero for a missing node and for one that is no container, so a comparison with an exact count
// fails for both.
size_t ChildCountOf(const TAvaldis* node)
{
    const TAvaldisContainer* container = node ? node->AsContainer() : nullptr;
    return container ? container->Children().size() : 0;
}

// The value of a number node; nullptr for any other node or a number without value.
const TSmartArv* NumberValue(const TAvaldis* node)
{
    if (!node || !node->Is<TArv>()) {
        return nullptr;
    }
    const auto& value = node->As<TArv>().OptionalValue();
    return value ? &*value : nullptr;
}

bool IsPlainInteger(const TAvaldis* node)
{
    // The default modes are 1, 1: a signed or bracketed integer fails here, and so it does as a
    // part of a fraction or mixed number tested through this helper.
    TTaisarvChecker checker;
    return checker.Check(node);
}

// Both parts of a fraction node are plain integers.
bool IsIntegerFraction(const TAvaldis* node)
{
    return node && node->Is<TMurd>() && IsPlainInteger(ChildAt(node, 0)) && IsPlainInteger(ChildAt(node, 1));
}

// Numerator >= denominator for a fraction of two number nodes.
bool NumeratorAtLeastDenominator(const TAvaldis* fraction)
{
    const TSmartArv* numerator = NumberValue(ChildAt(fraction, 0));
    const TSmartArv* denominator = NumberValue(ChildAt(fraction, 1));
    // Equality counts: 7/5 and 5/5 pass, 3/5 does not. The values are compared without dividing,
    // so a denominator of 0 needs no special case.
    return numerator && denominator && numerator->Compare(*denominator) >= 0;
}

bool IsIntegerMixedNumber(const TAvaldis* node)
{
    return node && node->Is<TSegaarv>() && IsPlainInteger(ChildAt(node, 0)) &&
           IsIntegerFraction(ChildAt(node, 1));
}

}  // namespace

// ---- Base ----

bool TTypeChecker::CheckWrapped(const TAvaldis* node)
{
    // Each step sets one mode to 1 before Check is entered again, so the recursion ends after two
    // steps at most. With modes (2, 2) and (-3), the bracket goes first and leaves (2, 1) with -3;
    // then the sign goes and leaves (1, 1) with 3, which the form itself tests.
    if (BracketMode == 0 || BracketMode == 2) {
        return CheckBracketed(node);
    }
    if (SignMode == 0 || SignMode == 2) {
        return CheckSigned(node);
    }
    // Reached when neither mode is 0 or 2 though they are not both 1, so a mode outside 0 to 2
    // fails instead of recursing without end.
    return false;
}

bool TTypeChecker::CheckBracketed(const TAvaldis* node)
{
    const bool isBracket = node && node->Is<TSulgavaldis>();
    if (BracketMode == 0 || isBracket) {
        if (!isBracket) {
            return false;
        }
        // One bracket is taken off, not more: for ((3)) the inner bracket meets BracketMode 1 and
        // fails as a number.
        ModeScope scope(BracketMode, 1);
        return Check(ChildAt(node, 0));
    }
    // The optional bracket is absent: the same node is tested again with the bracket question
    // settled.
    ModeScope scope(BracketMode, 1);
    return Check(node);
}

bool TTypeChecker::CheckSigned(const TAvaldis* node)
{
    const bool isProduct = node && node->Is<TKorJag>();
    // With an optional sign a product still goes on to the signed form below. None of the forms is
    // itself a product, so testing it bare could not succeed.
    if (SignMode != 0 && !isProduct) {
        ModeScope scope(SignMode, 1);
        return Check(node);
    }
    const TAvaldis* sign = ChildAt(node, 0);
    // The count must be exact: a product such as 2*3, whose "*" is a child too, has three children
    // and is no signed operand.
    if (ChildCountOf(node) != 2 || !sign || !sign->Is<TMark>()) {
        return false;
    }
    ModeScope scope(SignMode, 1);
    return Check(ChildAt(node, 1));
}

bool TTypeChecker::CheckAndFree(std::unique_ptr<TTypeChecker> checker, const TAvaldis* node)
{
    // The checker is owned by the parameter, so it is freed after the test on every path; an empty
    // pointer gives false.
    return checker && checker->Check(node);
}

// The forwarders below make their checker on the stack: the tests run very
// often, and a checker holds nothing but its modes.

bool TTypeChecker::IsMuutuja(const TAvaldis* node)
{
    return IsMuutujaWithModes(node, 1, 1);
}

bool TTypeChecker::IsMuutujaWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode)
{
    TMuutujaChecker checker(signMode, bracketMode);
    return checker.Check(node);
}

bool TTypeChecker::IsTaisarv(const TAvaldis* node)
{
    return IsTaisarvWithModes(node, 1, 1);
}

bool TTypeChecker::IsTaisarvWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode)
{
    TTaisarvChecker checker(signMode, bracketMode);
    return checker.Check(node);
}

bool TTypeChecker::IsKymnend(const TAvaldis* node)
{
    return IsKymnendWithModes(node, 1, 1);
}

bool TTypeChecker::IsKymnendWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode)
{
    TKymnendChecker checker(signMode, bracketMode);
    return checker.Check(node);
}

bool TTypeChecker::IsMurd(const TAvaldis* node)
{
    return IsMurdWithModes(node, 1, 1);
}

bool TTypeChecker::IsMurdWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode)
{
    TMurdChecker checker(signMode, bracketMode);
    return checker.Check(node);
}

bool TTypeChecker::IsLiigmurd(const TAvaldis* node)
{
    return IsLiigmurdWithModes(node, 1, 1);
}

bool TTypeChecker::IsLiigmurdWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode)
{
    TLiigmurdChecker checker(signMode, bracketMode);
    return checker.Check(node);
}

bool TTypeChecker::IsSega(const TAvaldis* node)
{
    return IsSegaWithModes(node, 1, 1);
}

bool TTypeChecker::IsSegaWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode)
{
    TSegaChecker checker(signMode, bracketMode);
    return checker.Check(node);
}

bool TTypeChecker::IsLiigsega(const TAvaldis* node)
{
    return IsLiigsegaWithModes(node, 1, 1);
}

bool TTypeChecker::IsLiigsegaWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode)
{
    TLiigsegaChecker checker(signMode, bracketMode);
    return checker.Check(node);
}

bool TTypeChecker::IsErikujulSega(const TAvaldis* node)
{
    return IsErikujulSegaWithModes(node, 1, 1);
}

bool TTypeChecker::IsErikujulSegaWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode)
{
    TErikujulSegaChecker checker(signMode, bracketMode);
    return checker.Check(node);
}

bool TTypeChecker::IsAste(const TAvaldis* node)
{
    // The exponent's modes (2, 1) allow a sign but no bracket, and the base's (1, 1) allow
    // neither: a variable to the power -2 passes, while the same exponent inside a bracket node
    // does not.
    return CheckAndFree(std::make_unique<TAsteChecker>(std::make_unique<TMuutujaChecker>(1, 1),
                                                       std::make_unique<TTaisarvChecker>(2, 1)),
                        node);
}

// ---- The forms ----

bool TMuutujaChecker::Check(const TAvaldis* node)
{
    if (!PlainModes()) {
        return CheckWrapped(node);
    }
    return node && node->Is<TMuutuja>();
}

bool TTaisarvChecker::Check(const TAvaldis* node)
{
    if (!PlainModes()) {
        return CheckWrapped(node);
    }
    const TSmartArv* value = NumberValue(node);
    return value && value->IsInteger();
}

bool TKymnendChecker::Check(const TAvaldis* node)
{
    if (!PlainModes()) {
        return CheckWrapped(node);
    }
    const TSmartArv* value = NumberValue(node);
    // A number node without a value is neither an integer nor a decimal: both tests need the value
    // first.
    return value && !value->IsInteger();
}

bool TMurdChecker::Check(const TAvaldis* node)
{
    if (!PlainModes()) {
        return CheckWrapped(node);
    }
    return IsIntegerFraction(node);
}

bool TLiigmurdChecker::Check(const TAvaldis* node)
{
    if (!PlainModes()) {
        return CheckWrapped(node);
    }
    // The order matters little for safety of access but settles the meaning: both parts are known
    // to be integers before their sizes are compared.
    return IsIntegerFraction(node) && NumeratorAtLeastDenominator(node);
}

bool TSegaChecker::Check(const TAvaldis* node)
{
    if (!PlainModes()) {
        return CheckWrapped(node);
    }
    return IsIntegerMixedNumber(node);
}

bool TLiigsegaChecker::Check(const TAvaldis* node)
{
    if (!PlainModes()) {
        return CheckWrapped(node);
    }
    // The whole part takes no part in the comparison: 2{7/5} passes and 2{3/5} does not.
    return IsIntegerMixedNumber(node) && NumeratorAtLeastDenominator(ChildAt(node, 1));
}

bool TErikujulSegaChecker::Check(const TAvaldis* node)
{
    {
        // The ordinary form is tried with the current modes, in a checker of its own, so this
        // one's modes stay untouched for the steps below.
        TSegaChecker ordinary(SignMode, BracketMode);
        if (ordinary.Check(node)) {
            return true;
        }
    }
    // Taking off a bracket or sign comes back to this override, so the inner node is again tried
    // as an ordinary mixed number and then as the wider form.
    if (!PlainModes()) {
        return CheckWrapped(node);
    }
    if (!node || !node->Is<TSegaarv>() || !IsPlainInteger(ChildAt(node, 0))) {
        return false;
    }
    const TAvaldis* fraction = ChildAt(node, 1);
    if (!fraction || !fraction->Is<TMurd>() || !IsPlainInteger(ChildAt(fraction, 1))) {
        return false;
    }
    const TAvaldis* numerator = ChildAt(fraction, 0);
    // Used for each term of the numerator. In 2{3+1/5} the term 3 passes bare, and +1 passes as a
    // product of a sign and 1; a bracketed term fails.
    TTaisarvChecker signedInteger(2, 1);
    if (numerator && numerator->Is<TSumVah>()) {
        for (const auto& term : numerator->AsContainer()->Children()) {
            if (!signedInteger.Check(term.get())) {
                return false;
            }
        }
        return true;
    }
    // A numerator that is no sum may still carry a sign here, which the ordinary form does not
    // allow.
    return signedInteger.Check(numerator);
}

TAsteChecker::TAsteChecker(std::unique_ptr<TTypeChecker> baseChecker, std::unique_ptr<TTypeChecker> exponentChecker)
    : BaseChecker(std::move(baseChecker)), ExponentChecker(std::move(exponentChecker))
{
}

bool TAsteChecker::Check(const TAvaldis* node)
{
    if (!PlainModes()) {
        return CheckWrapped(node);
    }
    // The two owned checkers apply their own modes to base and exponent; the modes of this checker
    // concern the power as a whole. If either checker is missing, no node passes.
    return node && node->Is<TAste>() && BaseChecker && ExponentChecker &&
           BaseChecker->Check(ChildAt(node, 0)) && ExponentChecker->Check(ChildAt(node, 1));
}

}  // namespace kolvik
