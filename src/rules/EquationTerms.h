#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/VarPows.h"
#include "rules/ProblemContext.h"
#include "rules/TakeList.h"

namespace kolvik {

// Helpers over the terms of relations that the equation and inequality rules
// and the equation, inequality and system problem types share.
//
// The term list of a relation is the terms of its left side followed by
// those of its right side; a side that is a sum gives its terms in order, any
// other side gives itself. The value of a term is its Evaluate, in which
// every variable counts as 1: the signed coefficient of a monomial.

// The terms of one side.
TAvaldisRefs SideTerms(const TAvaldis* side);
// The term list of a relation (a TVorrand); empty for anything else.
TAvaldisRefs RelationTerms(const TAvaldis& relation);
// The value of a term; raises EArithmException.
TSmartArv TermValue(const TAvaldis& term);

// The relation a rule acts on: in a system the first marked node, else the
// expression itself; nullptr when that is no relation (TVorrand).
TAvaldis* ActedRelation(TAvaldis& expression);
// The same; a missing relation refuses the rule with the rule's error code.
TAvaldis& ActedRelationOrRefuse(TAvaldis& expression, int32_t errorCode);
// The side (0 left, 2 right) of a relation as a sum: a side that is no sum
// is put into a new sum as its only term.
TAvaldis& SideAsSum(TAvaldis& relation, int index);
// The nearest relation at or above the node; nullptr when there is none.
TAvaldis* EquationOf(TAvaldis* node);
// The reverse of a relation sign: "<" and ">", "<=" and ">=" exchange; any
// other sign stays.
std::string ReversedRelation(const std::string& sign);
bool IsRelationSign(const std::string& text);
// The problem is of the class (false without a problem).
bool IsProblem(const TProblemContext* problem, TProblemClass problemClass);
// A number whose value is not 0.
bool IsNonZeroNumber(const TAvaldis* node);

// The marking of a rule that acts on one relation: a relation with nothing
// or the whole relation marked, or a system with exactly one equation marked.
// The rule's codes for each refusal; in a system the "several marked" check
// comes before the "not a relation" check unless notRelationFirst.
struct TRelationMarkCodes {
    int32_t NoRelation;
    int32_t NothingMarked;
    int32_t SeveralMarked;
    int32_t NotRelation;
    bool NotRelationFirst = false;
};
// The relation the marking names.
TAvaldis& CheckRelationMarked(TAvaldis& expression, const TRelationMarkCodes& codes);

// The terms a typed side must still hold, each with its value and variable
// part; a typed term takes the first with the same value and variable part.
struct TExpectedTerm {
    TSmartArv Value;
    TVarPows Pows;
};
enum class TTermMatch { Taken, SignDiffers, None };
using TExpectedTerms = TTakeList<TExpectedTerm>;
// Takes the first term left with the typed term's value and variable part;
// else tells whether one differs from it in its sign alone.
TTermMatch TakeExpectedTerm(TExpectedTerms& terms, const TAvaldis& typed);
// Drops the expected terms of value 0 (they need not be typed).
void DropZeroTerms(TExpectedTerms& terms);

// ---- Fraction terms ----

// A fraction or mixed number, or a product whose first child is one, or whose
// first child is not one and whose second child is.
bool IsFractionTerm(const TAvaldis* term);
int32_t CountFractionTerms(const TAvaldisRefs& terms);
// The fraction of a fraction term: the fraction itself, or the fraction part
// of a mixed number, looked for in the first (else the second) child of a
// product and once inside a bracket; nullptr when there is none.
TAvaldis* FractionOfTerm(TAvaldis* term);
// The least common multiple of the denominators of the terms' fractions; 1
// when no term has one.
int64_t TermsCommonDenominator(const TAvaldisRefs& terms);

// ---- Variables ----

// The first variable in depth-first order (the node first, then its children
// in order); nullptr when there is none.
const TAvaldis* FindFirstVariable(const TAvaldis* expression);
// second := ""; then, depth first, first takes the letter of each variable
// while it is empty or equal to it, and the first other letter goes to
// second, which ends the walk. A non-empty first passed in is the first letter.
void FindTwoVariables(const TAvaldis* expression, std::string& first, std::string& second);
// The letter occurs in the expression's linear text.
bool ContainsLetter(const TAvaldis& expression, const std::string& name);
// The node is a number written with a decimal separator (4,5).
bool IsWrittenDecimal(const TAvaldis& node);
// The variable a substitution or an expressing step acts on: the first
// marked part when it is a variable, the variable of a marked signed
// variable, or the second marked part when it is a variable; else, in a
// system, the second of two marked parts or the only marked one (whatever
// it is), nullptr otherwise; else the first variable in depth-first order
// found as this same search on the children.
TAvaldis* FindSubstitutionVariable(TAvaldis* expression);

// ---- Variable part of a monomial term ----

// The variable part of a monomial term: a product by its factors (after "*"
// added, after ":" subtracted), any other term as the only factor.
TVarPows MonomialVarPows(const TAvaldis& term);
// The variable part of listed children of one product (optionally beginning
// with its sign), walked in the product's order; a bracket adds what it
// holds.
TVarPows FactorListVarPows(const TAvaldisRefs& factors);
// Adds or subtracts what one factor contributes: a variable or a power of a
// variable its exponent, a product its variable part; anything else nothing.
void AddFactorVarPows(const TAvaldis& node, TVarPows& pows, bool add);
// A variable adds 1, a power of a variable the numerator of its exponent;
// anything else nothing.
void AddLeafVarPows(const TAvaldis& node, TVarPows& pows, bool add);

// The variable part written out: each variable alone for exponent 1, else a
// power of it (a negative exponent as a signed product), appended to product.
void AppendVariablePart(TAvaldis& product, const TVarPows& pows);
// A signed term of the coefficient w and the variable part: [sign, K] where K
// holds the number of |w| (a number, a mixed number or a fraction) and the
// variables; the sign is "-" for w < 0, else "+"; with variables and |w| = 1
// the number's text is emptied. The signed term and its parts are returned
// for the caller to set constraint codes.
struct TSignedTerm {
    std::unique_ptr<TAvaldis> Term;
    TAvaldis* Sign = nullptr;
    TAvaldis* Body = nullptr;
    TAvaldis* Number = nullptr;
};
TSignedTerm MakeSignedTerm(const TSmartArv& w, const TVarPows& pows);

// The tree of a text, or nothing when it does not parse or a number in it is
// too large.
std::unique_ptr<TAvaldis> ParseOrNull(const std::string& text);

}  // namespace kolvik
