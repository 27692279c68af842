#pragma once

#include <cstdint>
#include <memory>

#include "model/WorkBound.h"

namespace kolvik {

class TAvaldis;

// Tests whether one node of an expression tree has a given answer form
// (integer, decimal, fraction, mixed number, variable, power), optionally
// behind a sign and inside brackets.
//
// SignMode: 0 the node must be a product of exactly two children, a sign and
// the operand; 1 no sign; 2 a sign is optional. BracketMode: 0 the node must
// be a bracket; 1 no bracket; 2 a bracket is optional. Brackets are taken off
// before signs: with modes (2, 2), (-3) is an integer but -(3) is not.
// A missing node (nullptr) never passes.
class TTypeChecker {
public:
    int32_t SignMode = 1;
    int32_t BracketMode = 1;

    // Each test made is a unit of work (TWorkBound).
    TTypeChecker() { TWorkBound::Charge(1); }  // modes 1, 1
    TTypeChecker(int32_t signMode, int32_t bracketMode) : SignMode(signMode), BracketMode(bracketMode)
    {
        TWorkBound::Charge(1);
    }
    TTypeChecker(const TTypeChecker&) = delete;
    TTypeChecker& operator=(const TTypeChecker&) = delete;
    virtual ~TTypeChecker() = default;

    // The test itself. It changes the modes for the time of a nested test
    // and restores them before it returns (also when it raises).
    virtual bool Check(const TAvaldis* node) = 0;

    // Create a checker, run it and free it.
    static bool IsMuutuja(const TAvaldis* node);
    static bool IsMuutujaWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsTaisarv(const TAvaldis* node);
    static bool IsTaisarvWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsKymnend(const TAvaldis* node);
    static bool IsKymnendWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsMurd(const TAvaldis* node);
    static bool IsMurdWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsLiigmurd(const TAvaldis* node);
    static bool IsLiigmurdWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsSega(const TAvaldis* node);
    static bool IsSegaWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsLiigsega(const TAvaldis* node);
    static bool IsLiigsegaWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsErikujulSega(const TAvaldis* node);
    static bool IsErikujulSegaWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    // A variable to an integer power whose exponent may carry a sign.
    static bool IsAste(const TAvaldis* node);
    // Runs the given checker and frees it.
    static bool CheckAndFree(std::unique_ptr<TTypeChecker> checker, const TAvaldis* node);

protected:
    bool PlainModes() const { return SignMode == 1 && BracketMode == 1; }
    // The tests with modes other than 1, 1: brackets first, then signs.
    bool CheckWrapped(const TAvaldis* node);
    bool CheckBracketed(const TAvaldis* node);
    bool CheckSigned(const TAvaldis* node);
};

// A variable.
class TMuutujaChecker : public TTypeChecker {
public:
    using TTypeChecker::TTypeChecker;
    bool Check(const TAvaldis* node) override;
};

// A number node whose value is an integer.
class TTaisarvChecker : public TTypeChecker {
public:
    using TTypeChecker::TTypeChecker;
    bool Check(const TAvaldis* node) override;
};

// A number node whose value is not an integer.
class TKymnendChecker : public TTypeChecker {
public:
    using TTypeChecker::TTypeChecker;
    bool Check(const TAvaldis* node) override;
};

// A fraction of two integers.
class TMurdChecker : public TTypeChecker {
public:
    using TTypeChecker::TTypeChecker;
    bool Check(const TAvaldis* node) override;
};

// A fraction of two integers whose numerator is at least its denominator.
class TLiigmurdChecker : public TTypeChecker {
public:
    using TTypeChecker::TTypeChecker;
    bool Check(const TAvaldis* node) override;
};

// A mixed number of integers.
class TSegaChecker : public TTypeChecker {
public:
    using TTypeChecker::TTypeChecker;
    bool Check(const TAvaldis* node) override;
};

// A mixed number whose fraction's numerator is at least its denominator.
class TLiigsegaChecker : public TTypeChecker {
public:
    using TTypeChecker::TTypeChecker;
    bool Check(const TAvaldis* node) override;
};

// A mixed number, also one whose numerator is written as a sum of integers
// (2{3+1/5}).
class TErikujulSegaChecker : public TTypeChecker {
public:
    using TTypeChecker::TTypeChecker;
    bool Check(const TAvaldis* node) override;
};

// A power whose base and exponent pass the two owned checkers.
class TAsteChecker : public TTypeChecker {
public:
    TAsteChecker(std::unique_ptr<TTypeChecker> baseChecker, std::unique_ptr<TTypeChecker> exponentChecker);
    bool Check(const TAvaldis* node) override;

    std::unique_ptr<TTypeChecker> BaseChecker;
    std::unique_ptr<TTypeChecker> ExponentChecker;
};

}  // namespace kolvik
