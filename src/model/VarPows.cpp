/*
 * Keeps names and exponents in two parallel vectors, where position i of both makes one entry, so
 * code that adds, moves or drops an entry must do it in both. Additions and subtractions by name
 * end in ChangeExponent, which finds the entry through the linear IndexOf. An exponent that
 * becomes 0 keeps its entry until DeleteZeros removes it; NonZeroCount and SameAs look past such
 * entries.
 */
#include "model/VarPows.h"

#include <algorithm>
#include <utility>

#include "model/Arithmetic.h"
#include "model/Exception.h"

namespace kolvik {

void TVarPows::CheckIndex(int index) const
{
    // Tested while still signed: cast to size_t, an index of -1 would become a huge position.
    if (index < 0 || index >= Count()) {
        throw ERangeError("TVarPows: index " + std::to_string(index) + " out of range");
    }
}

const std::string& TVarPows::GetName(int index) const
{
    CheckIndex(index);
    return names_[static_cast<size_t>(index)];
}

int64_t TVarPows::GetExponent(int index) const
{
    CheckIndex(index);
    return exponents_[static_cast<size_t>(index)];
}

void TVarPows::SetExponent(int index, int64_t exponent)
{
    CheckIndex(index);
    exponents_[static_cast<size_t>(index)] = exponent;
}

int TVarPows::IndexOf(std::string_view name) const
{
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TVarPows::ChangeExponent(std::string_view name, int how, int64_t exponent)
{
    // Checked before the lookup, so an unknown change leaves no new entry behind.
    if (how != SetHow && how != AddHow && how != SubtractHow) {
        throw EInternalError("TVarPows: unknown change " + std::to_string(how));
    }
    int i = IndexOf(name);
    if (i < 0) {
        // A monomial has few letters: room for four at once instead of a
        // growth step per letter (a product of polynomials makes thousands).
        if (names_.capacity() == 0) {
            names_.reserve(4);
            exponents_.reserve(4);
        }
        names_.emplace_back(name);
        // Starting from 0 lets one switch serve old and new names: subtracting 3 from a missing x
        // leaves x with -3.
        exponents_.push_back(0);
        i = Count() - 1;
    }
    // Taken only after the append, since push_back may move the storage and leave an earlier
    // reference dangling.
    int64_t& e = exponents_[static_cast<size_t>(i)];
    switch (how) {
    case SetHow:
        e = exponent;
        break;
    case AddHow:
        e = TSmartArv::CheckedAdd(e, exponent);
        break;
    default:
        e = TSmartArv::CheckedSub(e, exponent);
        break;
    }
}

void TVarPows::AddExponent(std::string_view name, int64_t exponent)
{
    ChangeExponent(name, AddHow, exponent);
}

void TVarPows::SubtractExponent(std::string_view name, int64_t exponent)
{
    ChangeExponent(name, SubtractHow, exponent);
}

void TVarPows::DeleteZeros()
{
    size_t kept = 0;
    for (size_t i = 0; i < names_.size(); ++i) {
        if (exponents_[i] != 0) {
            // Skips moving a string onto itself, which could lose its text. With exponents 2, 0, 3
            // the third entry moves to position 1 and kept ends at 2.
            if (kept != i) {
                names_[kept] = std::move(names_[i]);
                exponents_[kept] = exponents_[i];
            }
            ++kept;
        }
    }
    names_.resize(kept);
    exponents_.resize(kept);
}

void TVarPows::MoveZerosToEnd()
{
    // Mostly there is no zero before a non-zero entry: nothing to move.
    const auto zero = std::find(exponents_.begin(), exponents_.end(), 0);
    const auto nonZero = [](int64_t e) { return e != 0; };
    if (std::find_if(zero, exponents_.end(), nonZero) == exponents_.end()) {
        return;
    }
    std::vector<std::string> names;
    std::vector<int64_t> exponents;
    names.reserve(names_.size());
    exponents.reserve(exponents_.size());
    // The first pass takes the non-zero entries, the second the zeros: exponents 0, 2, 0, 1 become
    // 2, 1, 0, 0.
    for (bool zeros : {false, true}) {
        for (size_t i = 0; i < names_.size(); ++i) {
            if ((exponents_[i] == 0) == zeros) {
                names.push_back(names_[i]);
                exponents.push_back(exponents_[i]);
            }
        }
    }
    names_ = std::move(names);
    exponents_ = std::move(exponents);
}

void TVarPows::SortByName()
{
    // After each outer round position i holds the smallest of the names from i on.
    for (size_t i = 0; i + 1 < names_.size(); ++i) {
        for (size_t j = i + 1; j < names_.size(); ++j) {
            if (names_[i] > names_[j]) {
                std::swap(names_[i], names_[j]);
                std::swap(exponents_[i], exponents_[j]);
            }
        }
    }
}

int TVarPows::NonZeroCount() const
{
    return static_cast<int>(std::count_if(exponents_.begin(), exponents_.end(),
                                          [](int64_t e) { return e != 0; }));
}

bool TVarPows::SameAs(const TVarPows& other) const
{
    // Every non-zero entry of one side must be found with the same exponent
    // on the other.
    const auto covers = [](const TVarPows& a, const TVarPows& b) {
        for (size_t i = 0; i < a.names_.size(); ++i) {
            if (a.exponents_[i] == 0) {
                continue;
            }
            const int j = b.IndexOf(a.names_[i]);
            if (j < 0 || b.exponents_[static_cast<size_t>(j)] != a.exponents_[i]) {
                return false;
            }
        }
        return true;
    };
    // One direction is not enough: x^2 is covered by x^2 y, but not the other way round.
    return covers(*this, other) && covers(other, *this);
}

void TVarPows::MinWith(const TVarPows& other)
{
    for (size_t i = 0; i < names_.size(); ++i) {
        const int j = other.IndexOf(names_[i]);
        // Entries x^3 and y^2 against x^5 alone become x^3 and y^0; the y entry stays in the list.
        exponents_[i] = j < 0 ? 0 : std::min(exponents_[i], other.exponents_[static_cast<size_t>(j)]);
    }
}

void TVarPows::SubtractPows(const TVarPows& other)
{
    if (&other == this) {  // subtracting itself: work on a copy
        // The copy has another address, so the recursion goes one level deep. The exponents all
        // end at 0 and their entries stay.
        SubtractPows(TVarPows(other));
        return;
    }
    for (size_t i = 0; i < other.names_.size(); ++i) {
        SubtractExponent(other.names_[i], other.exponents_[i]);
    }
}

}  // namespace kolvik
