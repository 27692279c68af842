#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/CommonTypes.h"
#include "problems/ProblemException.h"

namespace kolvik {

class TAvaldis;

// Problem classes that rules and searches ask about. A problem answers true
// for its own class and for every class it derives from.
enum class TProblemClass {
    AsteKorrut,      // TProblemAsteKorrut, type 51: multiply powers
    AsteJag,         // TProblemAsteJag, type 52: divide powers
    AsteAste,        // TProblemAsteAste, type 55: raise a power to a power
    TooSulgudeEtte,  // TProblemTooSulgudeEtte, type 59: common factor in front of brackets
};

// Base of the problem types (problem type 0 to 60): one object per task,
// owning the task expression.
class TProblem {
public:
    TProblem(std::unique_ptr<TAvaldis> avaldis, TTStrings parameters);
    virtual ~TProblem();
    TProblem(const TProblem&) = delete;
    TProblem& operator=(const TProblem&) = delete;

    // The problem type number 0..60.
    virtual int32_t ProblemType() const = 0;
    // Whether the problem is an instance of the class or of a class derived
    // from it; a class overrides this for itself and calls its base.
    virtual bool IsA(TProblemClass problemClass) const;

    // Refuses an expression with an undefined operation: walks it (sign marks
    // passed over) and raises EArithmException for a numeric power with base 0
    // and an exponent below 1 (MSG[402]), for a numeric factor of value 0 after
    // ":" in a product (MSG[70], division by zero) and for whatever the
    // evaluation of a numeric node raises. Does not change the expression.
    static void CheckArithmetic(const TAvaldis& expression);
    // In place: every numeric power whose evaluation raises EArithmException
    // and whose base is a number gets the base 1 (exponents included); zero to
    // a negative integer power keeps its base, for CheckArithmetic to refuse.
    static void ReplaceUndefinedPowers(TAvaldis& expression);
    // Drops the empty input boxes "??" from a linear text together with their
    // constraint codes (codes may be null), and the empty templates "^{}",
    // "{}", "{/}". Returns the new text; newCodes (when given) receives the
    // codes that remain.
    static std::string RemoveEmptyBoxes(const std::string& text, const TConstraintCodes* codes,
                                        TConstraintCodes* newCodes);

    // The task's first parameter; empty when the task has none.
    std::string FirstParameter() const { return Parameters.empty() ? std::string() : Parameters.front(); }

    // The task expression.
    std::unique_ptr<TAvaldis> Avaldis;
    // The task parameters: the contents of the boxes of the task's parameter text.
    TTStrings Parameters;
};

}  // namespace kolvik
