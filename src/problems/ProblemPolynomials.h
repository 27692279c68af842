#pragma once

#include "model/Avaldis.h"
#include "problems/ProblemDescriptor.h"

namespace kolvik {

// The polynomial types: collect like terms (5), open brackets and collect (6),
// add and subtract polynomials (9), polynomial times monomial (13), polynomial
// divided by monomial (14), polynomial times polynomial (15), the product
// formulas (16) and a common factor in front of brackets (59).
extern const TProblemDescriptor ProblemKoondaDescriptor;
extern const TProblemDescriptor ProblemAvaSuludKoondaDescriptor;
extern const TProblemDescriptor ProblemHulkliigeLLDescriptor;
extern const TProblemDescriptor ProblemHulkYkslKorrutDescriptor;
extern const TProblemDescriptor ProblemHulkYkslJagDescriptor;
extern const TProblemDescriptor ProblemHulkHulkKorrutDescriptor;
extern const TProblemDescriptor ProblemHulkHulkReeglidDescriptor;
extern const TProblemDescriptor ProblemTooSulgudeEtteDescriptor;

// The collecting of a sum of monomials, shared by types 5 and 60 (whose
// message tables number alike): the task is a sum of monomials with like
// terms (code 0); the final check runs the identity group from code 5, then
// rules 3 (17), 6 (4), 1 (1), 16 (18), 7 (2), 4 (3) and the form of one
// monomial or a sum of them (16), given as the code it raises (-1: final);
// the strategy tries the power identities, the fraction rules, then rule 16.
TIntegers CollectTermsRules();
void ValidateCollectTerms(const TProblem& problem);
int32_t CollectedTermsCode(const TProblem& problem, TAvaldis& expression);
int32_t NextCollectTermsRule(const TProblem& problem, TAvaldis& expression);

}  // namespace kolvik
