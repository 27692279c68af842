#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/VarPows.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 1, "Koondan sarnaseid liikmeid": two or more like monomials of one sum
// (the same variables with the same exponents) become one monomial whose
// coefficient is the sum of their coefficients. Errors index KOONDA_ERRORS;
// the only warning of all the rules is code 19 (a new variable was typed with
// exponent 0).
class TRuleKoonda : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Mode 0: the collected term is one box; mode 1: boxes for its sign,
    // coefficient and each variable with its exponent; mode 2: boxes for the
    // sign and the coefficient next to the given variables.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;
    // What Apply does with the parts it collects (terms of one sum): they
    // become one term, built for the input mode, at the place of the first.
    static void CollectTerms(const TAvaldisRefs& parts, int32_t inputMode);

    // The two terms have the same variable part (exponents 0 do not count).
    static bool AreTermsAlike(const TAvaldis& termA, const TAvaldis& termB);
    // A text of the term's variable part, the same for two terms exactly
    // when AreTermsAlike holds for them.
    static std::string LikenessKey(const TAvaldis& term);
    // The variable part of a term: a variable, a power of a variable, the
    // factors of a product and the content of a bracket add their exponents;
    // numbers and signs add nothing; a variable without a name is passed over.
    static TVarPows TermVarPowsKoonda(const TAvaldis& term);
    // The groups of like terms (LikeTermGroups) of the first sum, searching
    // depth first, that has any; none when no sum has.
    static std::vector<TAvaldisRefs> FindLikeTermGroups(const TAvaldis& expression);
    // Every group of like monomials among the terms of the sum (at least two
    // terms each), ordered by their first terms; the first group is the one
    // the rule's search finds in this sum.
    static std::vector<TAvaldisRefs> LikeTermGroups(const TAvaldis& sum);
    // The sum of the terms' values (each variable counts as 1).
    static TSmartArv SumOfValues(const TAvaldisRefs& terms);

protected:
    // The first sum (in pre-order) that holds two like monomials: its first
    // monomial that has a like partner, with all its like partners.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
