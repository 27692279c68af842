#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/VarPows.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 53, "Toon sulgude ette": two or more monomial terms of one sum, or a
// whole sum (also in brackets, also with a sign before the brackets), become
// the common factor times a bracket of the quotients: 6a+9ab gives 3a(2+3b),
// -6a-9ab gives -3a(2+3b). In input mode 0 the factor is the greatest common
// factor; in modes 1 and 2 the learner types it into the parameter window
// first (any common factor the checks accept) and the quotients are formed
// with it. Errors index TOO_SULGUDE_ETTE_ERRORS.
//
// Terms below are the children of a sum; a term is a monomial when
// IsMonomial(term, true) holds; the value of a monomial is its signed
// coefficient (every variable counts as 1).
class TRuleTooSulgudeEtte : public TRule {
public:
    using TRule::TRule;

    // Constraint codes of the template's boxes.
    enum : int32_t {
        BoxSignOfTerm = 10,    // "+", "-" or nothing
        BoxFactorization = 17, // mode 0: the whole factorization
        BoxBracketSum = 18,    // mode 1: the bracket's content
        BoxMonomial = 21,      // a monomial: no blank, "&", bracket, "*", "+", ":" or relation sign
    };

    void CheckMarks(TAvaldis& expression) override;
    // Modes 1 and 2: the window asking for the factor (one monomial box).
    void Prepare(TAvaldis& expression, int32_t inputMode, bool inputHelpEnabled) override;
    // Modes 1 and 2: the greatest common factor of the marked terms, with its
    // sign, as a TRuleTooSulgudeEtteObject. Mode 0: none.
    bool MakeDefaultParam(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    // Modes 1 and 2: checks the factor typed into the window (codes 9 to 14)
    // and makes it the step's TRuleTooSulgudeEtteObject.
    bool CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    // Mode 0: the whole factorization is one box; mode 1: the bracket's
    // content; mode 2: a sign box and a monomial box per quotient term. In
    // modes 1 and 2 a TRuleTooSulgudeEtteObject brings the factor; without one
    // (or with a saved factor that is no usable monomial) the greatest common
    // factor is used.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // The variable part of a monomial: a variable adds (letter, 1), a power
    // of a variable (letter, exponent), a product what all its children add,
    // a bracket what its content adds; anything else adds nothing. Raises
    // EArithmException when an exponent sum overflows.
    static TVarPows MonomialVarPows(const TAvaldis& node);
    // The greatest common factor of monomials: a product of an optional "-",
    // the coefficient and the variables. The coefficient is the greatest
    // common divisor of the values' numerators over the first value's
    // denominator and takes the first term's sign; the variable part is the
    // exponent-wise minimum over the terms (a letter missing in a term counts
    // 0) in the first term's letter order.
    static std::unique_ptr<TAvaldis> CommonFactor(const TAvaldisRefs& terms);
    // The parts can be factored: a sign followed by a factorable sum, or two
    // or more monomial terms of one sum whose common factor is neither 1 nor
    // -1 (with no variable) nor 0.
    static bool HasCommonFactor(const TAvaldisRefs& parts);
    // The chosen terms of the sum (chosen[i] for term i), taken from the last
    // to the first, are all monomials and have a common factor.
    static bool TermSubsetHasCommonFactor(const TAvaldis& sum, const std::vector<bool>& chosen);
    // A sum whose terms are all monomials with a common factor; also such a
    // sum in brackets (not the base of a power), a product holding only that
    // bracket, or a sign and that bracket.
    static bool IsFactorableSum(const TAvaldis* node);
    // The marked parts become the terms to factor, and sign the sign before
    // the whole marked part ("-" flips it). False (parts unchanged) for no
    // part, a system, an equation, or a factorable sum marked with more.
    static bool NormalizeMarkedTerms(TAvaldisRefs& parts, std::string& sign);
    // The term divided by the factor: a product [sign, body]. The sign is
    // "-" for a negative quotient, "+" otherwise, empty for a first term that
    // is not negative; the body holds the absolute value and the variables.
    // With boxes the sign is a sign box and the body a monomial box.
    static std::unique_ptr<TAvaldis> QuotientTerm(const TAvaldis& term, const TAvaldis& factor, bool notFirst,
                                                  bool boxes);
    // The first set of two or more monomial terms of the sum with a common
    // factor, in the order of the subset masks 3, 4, 5, ... (bit i for term
    // i): term indices in ascending order, empty when there is none. That
    // set is always a pair, so the search tests at most n(n-1)/2 pairs.
    static std::vector<int> FirstFactorableTermSubset(const TAvaldis& sum);

protected:
    // The first factorable sum in pre-order; when there is none and the task
    // is not of type 59, the first factorable set of terms of a sum (spans
    // from the last term to the first).
    TSelections FindSelections(TAvaldis& expression) override;

private:
    // The typed result against the template Apply built, per input mode.
    void CheckTypedFactorization(TAvaldis& result, const TStrings& typed);
    void CheckTypedBracket(TAvaldis& result, const TStrings& typed);
    void CheckTypedQuotients(TAvaldis& result, const TStrings& typed);
};

}  // namespace kolvik
