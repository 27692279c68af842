// Rule 53: the first set of terms of a sum that has a common factor.
//
// The sets are ordered as bit masks over the terms (bit i for term i) taken
// in increasing order: 3, 4, 5, ... Trying them one by one costs 2^n tests, so
// the search below finds the same first set directly.
//
// What makes a set S of monomial terms factorable (HasCommonFactor on the
// terms from the last to the first): let h be its last term, g the greatest
// common divisor of the numerators of the values, d the denominator of h's
// value. The common factor is g/d times, for every letter of h, the least
// exponent of the letter in S, or 0 when a term of S lacks the letter. So S
// is factorable when some numerator is not 0 and
//   (A) g >= 2, or (B) d != 1, or, for some letter of h that every term of S has,
//   (C) every term has it with a positive exponent, or
//   (D) some term has it with a negative exponent.
// Adding terms keeps "some numerator is not 0" and (B) true, can only spoil
// (A), (C) and "every term has the letter", and keeps (D) true among the terms
// that have the letter. So whether a set with a given beginning can still be
// completed from the terms before a place follows from a few "is there a
// term before it that ..." flags. With those, the first mask is built from
// its highest bit down: the last term h in increasing order, then the
// highest earlier term after which the set can still be completed, and so on.
// The cost is O(n^2 * v) for n terms with v letters each.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/Avaldis.h"
#include "rules/RuleTooSulgudeEtte.h"

namespace kolvik {

namespace {

// The greatest common divisor of |a| and |b| (numerators lie within the
// symmetric 64-bit range, so the result does too); binary, as the search
// takes one per pair of terms.
int64_t MagnitudeGcd(int64_t a, int64_t b)
{
    uint64_t u = a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
    uint64_t v = b < 0 ? 0 - static_cast<uint64_t>(b) : static_cast<uint64_t>(b);
    if (u == 0 || v == 0)
        return static_cast<int64_t>(u | v);
    const int shift = std::countr_zero(u | v);
    u >>= std::countr_zero(u);
    do {
        v >>= std::countr_zero(v);
        if (u > v)
            std::swap(u, v);
        v -= u;
    } while (v != 0);
    return static_cast<int64_t>(u << shift);
}

// What the search knows of one monomial term; the value and the variable
// part are taken when the first mask that needs them is reached, so an
// arithmetic failure surfaces where trying the masks in order would meet it.
struct TTermFacts {
    const TAvaldis* Term = nullptr;
    int Index = 0;  // in the sum
    bool HasValue = false;
    int64_t Numerator = 0;
    int64_t Denominator = 1;
    bool HasPows = false;
    TVarPows Pows;

    void TakeValue()
    {
        if (HasValue)
            return;
        const TSmartArv value = Term->Evaluate();
        Numerator = value.Numerator;
        Denominator = value.Denominator;
        HasValue = true;
    }
    void TakePows()
    {
        if (HasPows)
            return;
        Pows = TRuleTooSulgudeEtte::MonomialVarPows(*Term);
        HasPows = true;
    }
};

// A set of terms that ends with a fixed last term h, seen through the
// letters of h.
struct TPartialSet {
    int64_t Gcd = 0;                // of the numerators' absolute values (0 when all are 0)
    bool NonZero = false;           // some numerator is not 0
    std::vector<char> AllHave;      // per letter of h: every term has it
    std::vector<char> AllPositive;  // per letter of h: every term has it with a positive exponent
    std::vector<char> AnyNegative;  // per letter of h: some term has it with a negative exponent
};

// The monomial terms before the current last term, with what the search
// asks of every beginning of their list.
struct TEarlierTerms {
    std::vector<TTermFacts> Terms;
    // [p]: among the first p terms there is one that ...
    std::vector<char> NonZeroBefore{0};  // has a value that is not 0
    std::vector<char> BigBefore{0};      // has a numerator of absolute value 2 or more

    // Extends the flags over every term (all values are taken by then).
    void UpdateFlags()
    {
        for (std::size_t p = NonZeroBefore.size() - 1; p < Terms.size(); ++p) {
            NonZeroBefore.push_back(NonZeroBefore[p] || Terms[p].Numerator != 0);
            BigBefore.push_back(BigBefore[p] || MagnitudeGcd(Terms[p].Numerator, 0) >= 2);
        }
    }
};

// The search among the earlier monomial terms for sets ending with one last term.
class TLastTermSearch {
public:
    TLastTermSearch(const TTermFacts& last, const TEarlierTerms& earlierTerms)
        : earlier_(earlierTerms.Terms),
          nonZeroBefore_(earlierTerms.NonZeroBefore),
          bigBefore_(earlierTerms.BigBefore),
          v_(static_cast<std::size_t>(last.Pows.Count())), denominatorNotOne_(last.Denominator != 1)
    {
        const std::size_t m = earlier_.size();
        first_.Gcd = MagnitudeGcd(last.Numerator, 0);
        first_.NonZero = last.Numerator != 0;
        for (std::size_t x = 0; x < v_; ++x) {
            const int64_t e = last.Pows.GetExponent(static_cast<int>(x));
            first_.AllHave.push_back(true);
            first_.AllPositive.push_back(e > 0);
            first_.AnyNegative.push_back(e < 0);
        }

        exponents_.assign(m * v_, 0);
        has_.assign(m * v_, 0);
        for (auto* flags : {&negativeBefore_, &nonZeroWithBefore_, &positiveNonZeroBefore_})
            flags->assign((m + 1) * v_, 0);
        for (std::size_t p = 0; p < m && v_ > 0; ++p) {
            const TTermFacts& term = earlier_[p];
            const bool nonZero = term.Numerator != 0;
            for (std::size_t x = 0; x < v_; ++x) {
                const int at = term.Pows.IndexOf(last.Pows.GetName(static_cast<int>(x)));
                const bool has = at >= 0;
                const int64_t e = has ? term.Pows.GetExponent(at) : 0;
                has_[p * v_ + x] = has;
                exponents_[p * v_ + x] = e;
                const std::size_t before = p * v_ + x;
                const std::size_t after = (p + 1) * v_ + x;
                negativeBefore_[after] = negativeBefore_[before] || (has && e < 0);
                nonZeroWithBefore_[after] = nonZeroWithBefore_[before] || (has && nonZero);
                positiveNonZeroBefore_[after] = positiveNonZeroBefore_[before] || (has && e > 0 && nonZero);
            }
        }
    }

    // Positions in `earlier` of the first factorable set with this last
    // term, in descending order; empty when there is none.
    std::vector<std::size_t> FirstSet() const
    {
        std::vector<std::size_t> chosen;
        // No choice of earlier terms at all can help: done at once.
        if (!CanComplete(first_, nullptr, earlier_.size()))
            return chosen;
        TPartialSet set = first_;
        std::size_t upper = earlier_.size();
        for (;;) {
            if (!chosen.empty() && Factorable(set))
                return chosen;
            std::size_t p = 0;
            while (p < upper && !CanComplete(set, &p, p))
                ++p;
            if (p == upper) {
                if (!chosen.empty())
                    throw EInternalError("the common-factor search lost its set");
                return chosen;
            }
            set = With(set, p);
            chosen.push_back(p);
            upper = p;
        }
    }

private:
    TPartialSet With(const TPartialSet& set, std::size_t p) const
    {
        TPartialSet larger = set;
        larger.Gcd = MagnitudeGcd(set.Gcd, earlier_[p].Numerator);
        larger.NonZero = set.NonZero || earlier_[p].Numerator != 0;
        for (std::size_t x = 0; x < v_; ++x) {
            const bool has = has_[p * v_ + x] != 0;
            const int64_t e = exponents_[p * v_ + x];
            larger.AllHave[x] = set.AllHave[x] && has;
            larger.AllPositive[x] = set.AllPositive[x] && has && e > 0;
            larger.AnyNegative[x] = set.AnyNegative[x] || (has && e < 0);
        }
        return larger;
    }

    bool Factorable(const TPartialSet& set) const
    {
        if (!set.NonZero)
            return false;
        if (set.Gcd >= 2 || denominatorNotOne_)
            return true;
        for (std::size_t x = 0; x < v_; ++x) {
            if (set.AllHave[x] && (set.AllPositive[x] || set.AnyNegative[x]))
                return true;
        }
        return false;
    }

    // The set, with the earlier term at *added when given, can be completed
    // to a factorable one by some choice among the terms before position
    // `before` (choosing none included).
    bool CanComplete(const TPartialSet& set, const std::size_t* added, std::size_t before) const
    {
        int64_t gcd = set.Gcd;
        bool nonZero = set.NonZero;
        if (added != nullptr) {
            gcd = MagnitudeGcd(gcd, earlier_[*added].Numerator);
            nonZero = nonZero || earlier_[*added].Numerator != 0;
        }
        // (B) only gains from more terms: try all of them.
        if (denominatorNotOne_ && (nonZero || nonZeroBefore_[before]))
            return true;
        // (A): the set's own divisor, or one earlier term's when all so far are 0.
        if (gcd >= 2 || (gcd == 0 && bigBefore_[before]))
            return true;
        for (std::size_t x = 0; x < v_; ++x) {
            bool allHave = set.AllHave[x];
            bool allPositive = set.AllPositive[x];
            bool anyNegative = set.AnyNegative[x];
            if (added != nullptr) {
                const bool has = has_[*added * v_ + x] != 0;
                const int64_t e = exponents_[*added * v_ + x];
                allHave = allHave && has;
                allPositive = allPositive && has && e > 0;
                anyNegative = anyNegative || (has && e < 0);
            }
            if (!allHave)
                continue;
            const std::size_t at = before * v_ + x;
            // (C): every term keeps the letter positive; one more such term
            // may bring a value that is not 0.
            if (allPositive && (nonZero || positiveNonZeroBefore_[at]))
                return true;
            // (D): all earlier terms that have the letter.
            if ((anyNegative || negativeBefore_[at]) && (nonZero || nonZeroWithBefore_[at]))
                return true;
        }
        return false;
    }

    const std::vector<TTermFacts>& earlier_;
    const std::vector<char>& nonZeroBefore_;
    const std::vector<char>& bigBefore_;
    std::size_t v_;  // letters of the last term
    bool denominatorNotOne_;
    TPartialSet first_;
    // [position][letter]: the earlier term has the letter, with this exponent.
    std::vector<char> has_;
    std::vector<int64_t> exponents_;
    // [p][letter]: among the earlier terms before p there is one with the letter that ...
    std::vector<char> negativeBefore_;         // has it with a negative exponent
    std::vector<char> nonZeroWithBefore_;      // has a value that is not 0
    std::vector<char> positiveNonZeroBefore_;  // has it with a positive exponent and a value that is not 0
};

}  // namespace

std::vector<int> TRuleTooSulgudeEtte::FirstFactorableTermSubset(const TAvaldis& sum)
{
    TEarlierTerms earlier;
    for (int h = 0; h < sum.ChildCount(); ++h) {
        const TAvaldis* term = sum.GetChild(h);
        if (!IsMonomial(term, true))
            continue;
        TTermFacts last;
        last.Term = term;
        last.Index = h;
        if (!earlier.Terms.empty()) {
            // The first mask with this last term pairs it with the first monomial.
            last.TakeValue();
            earlier.Terms.front().TakeValue();
            last.TakePows();
            earlier.Terms.front().TakePows();
            earlier.UpdateFlags();
            const std::vector<std::size_t> chosen = TLastTermSearch(last, earlier).FirstSet();
            if (!chosen.empty()) {
                std::vector<int> indices;
                for (auto it = chosen.rbegin(); it != chosen.rend(); ++it)
                    indices.push_back(earlier.Terms[*it].Index);
                indices.push_back(h);
                return indices;
            }
        }
        earlier.Terms.push_back(std::move(last));
    }
    return {};
}

}  // namespace kolvik
