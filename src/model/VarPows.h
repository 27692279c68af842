#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kolvik {

// The variable part of a monomial: (variable name, exponent) entries in entry
// order. A name occurs at most once. Entries with exponent 0 are allowed and
// are ignored by the comparisons. Exponent sums and differences are checked
// (EArithmException on overflow; the entries changed before it stay changed).
// An index outside 0..Count()-1 raises ERangeError.
class TVarPows {
public:
    enum : int { SetHow = 0, AddHow = 1, SubtractHow = 2 };

    int Count() const { return static_cast<int>(names_.size()); }
    const std::string& GetName(int index) const;
    int64_t GetExponent(int index) const;
    void SetExponent(int index, int64_t exponent);
    int IndexOf(std::string_view name) const;  // -1 when none

    // Finds the name or appends (name, 0); then how 0 sets, 1 adds, 2
    // subtracts the exponent. Any other how raises EInternalError.
    void ChangeExponent(std::string_view name, int how, int64_t exponent);
    void AddExponent(std::string_view name, int64_t exponent);
    void SubtractExponent(std::string_view name, int64_t exponent);

    void DeleteZeros();
    void MoveZerosToEnd();  // keeps the order within both groups
    void SortByName();      // ascending ordinal order
    int NonZeroCount() const;
    bool SameAs(const TVarPows& other) const;
    TVarPows Clone() const { return *this; }

    // Exponent-wise minimum: a name other lacks gets 0; names only other has
    // are not added.
    void MinWith(const TVarPows& other);
    void MinWithAndFree(TVarPows other) { MinWith(other); }
    // Subtracts every entry of other (names missing here are appended).
    void SubtractPows(const TVarPows& other);
    void SubtractPowsAndFree(TVarPows other) { SubtractPows(other); }

private:
    void CheckIndex(int index) const;

    std::vector<std::string> names_;
    std::vector<int64_t> exponents_;
};

}  // namespace kolvik
