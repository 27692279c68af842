#pragma once

#include <cstdint>
#include <string>

namespace kolvik {

class TAvaldis;

// The shapes of the answers of the problem types (AnswerForm.h gives each
// type its own): a number in lowest terms, a collected polynomial, a
// relation "letter = number", a solved system, ... Each test reads the tree
// as written (a number as its digits, a "*" as a mark) and charges no work
// (TWorkBound): the final checks make them on every answer.

// The number forms a type's answer may take.
struct TNumberForm {
    bool Decimals = false;  // a decimal such as 0,25
    bool Fractions = true;  // a common fraction such as {1/3}
    bool Improper = false;  // an improper fraction such as {7/3}
    bool Mixed = true;      // a mixed number such as 2{1/3}
};

// One number: an optional leading "-", then an integer, or a decimal, a
// common fraction or a mixed number as the form allows; a fraction of two
// integers in lowest terms with a numerator above 0 and a denominator above
// 1, proper unless the form takes improper ones; a mixed number of a whole
// part above 0 and a proper fraction in lowest terms.
bool IsAnswerNumber(const TAvaldis& node, const TNumberForm& form);

// A collected monomial or a sum of them none of which are like terms,
// without a zero term beside others and without a leading "+"; or a
// relation of two such sides (type 6 opens the brackets of an equation). A
// collected monomial: an optional sign, at most one number (first, and not 1
// unless it stands alone), then letters or powers of letters (or of
// integers, 2^{5}) with an integer exponent other than 0 and 1, each base
// once (with lettersMayRepeat as often as written), joined side by side.
bool IsCollectedPolynomial(const TAvaldis& node, bool lettersMayRepeat = false);
// A term or a sum of terms (without a leading "+"), each a collected
// monomial, a fraction (behind a sign or not) of two collected monomials
// without a letter both above and below the bar, or a power behind a sign
// or not (the power types multiply any base: (x+1)^{5}).
bool IsPowerLawResult(const TAvaldis& node);
// A product whose last factor is a bracket holding a sum of at least two
// collected monomials with no common number factor and no letter common to
// all of them.
bool IsFactoredProduct(const TAvaldis& node);

// A common fraction or a mixed number stands somewhere in the expression.
bool HoldsFraction(const TAvaldis& node);
// Every fraction of numbers proper, in lowest terms and without a sign
// inside its numerator or denominator; every mixed number in its form. (A
// bracket or a fraction with letters the task may write, and the type's
// own check judges: a bracket left to remove, a fraction to reduce.)
bool IsTidy(const TAvaldis& node);

// The relations of the equation and inequality types:
// one letter term (or a number when the letter is gone) on the left, a
// number on the right;
bool IsCollectedRelation(const TAvaldis& relation);
// the letter terms on the left, the numbers on the right;
bool HasTermsMoved(const TAvaldis& relation);
// a letter alone on the left and a number of the form on the right, or a
// relation of two numbers, or a product of 0 against a number (the states
// whose answer every number solves or none does);
bool IsLetterAgainstNumber(const TAvaldis& relation, const TNumberForm& form);
// a sum on the left (an equation divided by its terms' common factor:
// 3x+2=1), or one term there and then IsLetterAgainstNumber;
bool IsDividedEquation(const TAvaldis& relation, const TNumberForm& form);
// the letter alone on the left and not on the right ("=" only);
bool IsExpressedLetter(const TAvaldis& relation, const std::string& letter);
// a system of equations "letter = number", the numbers of the form;
bool IsSolvedSystem(const TAvaldis& system, const TNumberForm& form);
// one or two terms of an integer times a letter (different letters) on the
// left, an integer on the right ("=" only; a letter of the task may cancel).
bool IsTwoLetterNormalForm(const TAvaldis& relation);

// A fraction of two integers over the given denominator.
bool IsOverDenominator(const TAvaldis& node, int64_t denominator);
// An integer or a decimal (behind a "-" or not) of at most the given places
// after the comma.
bool IsDecimalOfPlaces(const TAvaldis& node, int64_t places);

}  // namespace kolvik
