// Rule 53: the first set of terms of a sum that has a common factor.
//
// The sets are ordered as bit masks over the terms (bit i for term i) taken
// in increasing order: 3, 4, 5, ... Trying them one by one costs 2^n tests,
// so the search below builds the same first set directly.
//
// What makes a set S of monomial terms factorable (HasCommonFactor on the
// terms from the last to the first): let h be its last term, g the greatest
// common divisor of the numerators of the values, d the denominator of h's
// value. The factor's coefficient is g/d. Its exponent of a letter of h
// starts at h's exponent; each further term, from the last to the first,
// lowers it to its own exponent, or sets it to 0 when it lacks the letter.
// Among the other terms of S taken from the first, let f be the first that
// lacks the letter or has it with a negative exponent: the exponent ends
// negative when f has it negative, 0 when f lacks it, and when there is no f
// it is not 0 when h's exponent is negative, or positive with every other
// exponent positive. S is factorable when some numerator is not 0 and g >= 2,
// or d != 1, or some letter of h ends with an exponent other than 0.
//
// The first mask is built from its highest bit down: the last term h in
// increasing order, then the highest earlier term after which the set can
// still be completed, and so on; each step asks whether some choice among the
// terms before a place completes the set, which a few "is there a term before
// it that ..." flags answer. Every added term lies before the terms chosen so
// far, so it may become the new f. The cost is O(n^2 * v) for n terms with v
// letters each.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/Avaldis.h"
#include "rules/algebra/RuleTooSulgudeEtte.h"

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

// The monomial terms before the current last term, with what the search
// asks of every beginning of their list.
struct TEarlierTerms {
    std::vector<TTermFacts> Terms;
    // [p]: among the first p terms, how many have a value that is not 0,
    // and whether one has a numerator of absolute value 2 or more.
    std::vector<std::size_t> NonZeroCount{0};
    std::vector<char> BigBefore{0};

    // Extends the counts over every term (all values are taken by then).
    void Update()
    {
        for (std::size_t p = NonZeroCount.size() - 1; p < Terms.size(); ++p) {
            NonZeroCount.push_back(NonZeroCount[p] + (Terms[p].Numerator != 0 ? 1 : 0));
            BigBefore.push_back(BigBefore[p] || MagnitudeGcd(Terms[p].Numerator, 0) >= 2);
        }
    }
};

// For one letter of h: the earliest of the other terms of the set that
// lacks the letter or has it with a negative exponent.
enum class TFirstOdd : char { None, Negative, Lacking };

// A set of terms that ends with a fixed last term h, seen through the
// letters of h.
struct TPartialSet {
    int64_t Gcd = 0;       // of the numerators' absolute values (0 when all are 0)
    bool NonZero = false;  // some numerator is not 0
    std::vector<TFirstOdd> FirstOdd;  // per letter of h
    std::vector<char> AllPositive;    // per letter of h: every other term has it positive
};

// The search among the earlier monomial terms for sets ending with one last term.
class TLastTermSearch {
public:
    TLastTermSearch(const TTermFacts& last, const TEarlierTerms& earlier)
        : terms_(earlier.Terms),
          nonZeroCount_(earlier.NonZeroCount),
          bigBefore_(earlier.BigBefore),
          v_(static_cast<std::size_t>(last.Pows.Count())),
          denominatorNotOne_(last.Denominator != 1)
    {
        const std::size_t m = terms_.size();
        first_.Gcd = MagnitudeGcd(last.Numerator, 0);
        first_.NonZero = last.Numerator != 0;
        first_.FirstOdd.assign(v_, TFirstOdd::None);
        first_.AllPositive.assign(v_, 1);
        for (std::size_t x = 0; x < v_; ++x)
            lastExponent_.push_back(last.Pows.GetExponent(static_cast<int>(x)));

        has_.assign(m * v_, 0);
        exponents_.assign(m * v_, 0);
        firstNegative_.assign(v_, m);
        nonZeroWithBefore_.assign((m + 1) * v_, 0);
        positiveNonZeroBefore_.assign((m + 1) * v_, 0);
        for (std::size_t p = 0; p < m && v_ > 0; ++p) {
            const TTermFacts& term = terms_[p];
            const bool nonZero = term.Numerator != 0;
            for (std::size_t x = 0; x < v_; ++x) {
                const int at = term.Pows.IndexOf(last.Pows.GetName(static_cast<int>(x)));
                const bool has = at >= 0;
                const int64_t e = has ? term.Pows.GetExponent(at) : 0;
                has_[p * v_ + x] = has;
                exponents_[p * v_ + x] = e;
                if (has && e < 0 && firstNegative_[x] == m)
                    firstNegative_[x] = p;
                const std::size_t before = p * v_ + x;
                const std::size_t after = (p + 1) * v_ + x;
                nonZeroWithBefore_[after] = nonZeroWithBefore_[before] || (has && nonZero);
                positiveNonZeroBefore_[after] = positiveNonZeroBefore_[before] || (has && e > 0 && nonZero);
            }
        }
    }

    // Positions in the earlier terms of the first factorable set with this
    // last term, in descending order; empty when there is none.
    std::vector<std::size_t> FirstSet() const
    {
        std::vector<std::size_t> chosen;
        // No choice of earlier terms at all can help: done at once.
        if (!CanComplete(first_, nullptr, terms_.size()))
            return chosen;
        // A last term without letters and with an integer value needs an
        // earlier numerator that shares a divisor with its own.
        if (v_ == 0 && !denominatorNotOne_ && first_.Gcd >= 2 && !SomeNumeratorSharesDivisor(first_.Gcd))
            return chosen;
        TPartialSet set = first_;
        std::size_t upper = terms_.size();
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
    // Some earlier numerator has a common divisor above 1 with g >= 2: the
    // product of all of them does, which one remainder modulo g decides
    // instead of a divisor per term.
    bool SomeNumeratorSharesDivisor(int64_t g) const
    {
        const auto modulus = static_cast<uint64_t>(g);
        uint64_t product = 1;
        for (const TTermFacts& term : terms_) {
            const auto n = static_cast<uint64_t>(MagnitudeGcd(term.Numerator, 0)) % modulus;
            product = static_cast<uint64_t>(static_cast<unsigned __int128>(product) * n % modulus);
            if (product == 0)
                break;
        }
        return MagnitudeGcd(g, static_cast<int64_t>(product)) >= 2;
    }

    // The letter's state after adding the term at p before all terms so far.
    void AddTerm(std::size_t p, std::size_t x, TFirstOdd& firstOdd, char& allPositive) const
    {
        const bool has = has_[p * v_ + x] != 0;
        const int64_t e = exponents_[p * v_ + x];
        if (!has)
            firstOdd = TFirstOdd::Lacking;
        else if (e < 0)
            firstOdd = TFirstOdd::Negative;
        allPositive = allPositive && has && e > 0;
    }

    TPartialSet With(const TPartialSet& set, std::size_t p) const
    {
        TPartialSet larger = set;
        larger.Gcd = MagnitudeGcd(set.Gcd, terms_[p].Numerator);
        larger.NonZero = set.NonZero || terms_[p].Numerator != 0;
        for (std::size_t x = 0; x < v_; ++x)
            AddTerm(p, x, larger.FirstOdd[x], larger.AllPositive[x]);
        return larger;
    }

    // The letter's exponent in the common factor of the set is not 0.
    bool LetterStays(std::size_t x, TFirstOdd firstOdd, bool allPositive) const
    {
        if (firstOdd != TFirstOdd::None)
            return firstOdd == TFirstOdd::Negative;
        return lastExponent_[x] < 0 || (lastExponent_[x] > 0 && allPositive);
    }

    bool Factorable(const TPartialSet& set) const
    {
        if (!set.NonZero)
            return false;
        if (set.Gcd >= 2 || denominatorNotOne_)
            return true;
        for (std::size_t x = 0; x < v_; ++x) {
            if (LetterStays(x, set.FirstOdd[x], set.AllPositive[x] != 0))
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
            gcd = MagnitudeGcd(gcd, terms_[*added].Numerator);
            nonZero = nonZero || terms_[*added].Numerator != 0;
        }
        // d != 1 only needs a value that is not 0: try all terms.
        if (denominatorNotOne_ && (nonZero || nonZeroCount_[before] > 0))
            return true;
        // g >= 2: the set's own divisor, or one earlier term's when all so far are 0.
        if (gcd >= 2 || (gcd == 0 && bigBefore_[before]))
            return true;
        for (std::size_t x = 0; x < v_; ++x) {
            TFirstOdd firstOdd = set.FirstOdd[x];
            char allPositive = set.AllPositive[x];
            if (added != nullptr)
                AddTerm(*added, x, firstOdd, allPositive);
            // The earliest term with the letter negative becomes f; a value
            // that is not 0 may come from any term after it, or from a term
            // before it that has the letter.
            const std::size_t u = firstNegative_[x];
            if (u < before
                && (nonZero || terms_[u].Numerator != 0 || nonZeroCount_[before] > nonZeroCount_[u + 1]
                    || nonZeroWithBefore_[u * v_ + x]))
                return true;
            // Otherwise every added term has the letter, not negative.
            const bool withLetter = nonZero || nonZeroWithBefore_[before * v_ + x];
            if (firstOdd == TFirstOdd::Negative && withLetter)
                return true;
            if (firstOdd == TFirstOdd::None && lastExponent_[x] < 0 && withLetter)
                return true;
            if (firstOdd == TFirstOdd::None && lastExponent_[x] > 0 && allPositive
                && (nonZero || positiveNonZeroBefore_[before * v_ + x]))
                return true;
        }
        return false;
    }

    const std::vector<TTermFacts>& terms_;
    const std::vector<std::size_t>& nonZeroCount_;
    const std::vector<char>& bigBefore_;
    std::size_t v_;  // letters of the last term
    bool denominatorNotOne_;
    std::vector<int64_t> lastExponent_;  // per letter
    TPartialSet first_;
    // [position][letter]: the earlier term has the letter, with this exponent.
    std::vector<char> has_;
    std::vector<int64_t> exponents_;
    // [letter]: the first earlier term with the letter negative; m when none.
    std::vector<std::size_t> firstNegative_;
    // [p][letter]: among the earlier terms before p there is one with the letter that ...
    std::vector<char> nonZeroWithBefore_;      // has a value that is not 0
    std::vector<char> positiveNonZeroBefore_;  // has it positive and a value that is not 0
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
            earlier.Update();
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
