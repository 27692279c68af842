/*
 * Checks TVarPows, an ordered list of variable names with 64-bit exponents. Make builds a list
 * from literal pairs and EntriesOf reads it back, so the comparisons cover order as well as
 * values. A zero exponent remains an entry until DeleteZeros removes it, which is why many
 * expected lists contain zeros.
 */
#include "model/VarPows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Exception.h"

namespace kolvik {
namespace {

using Entries = std::vector<std::pair<std::string, int64_t>>;

// New names are appended in the order given, zeros included. Setting replaces an existing
// exponent, so a repeated name would keep its first place and take the last value.
TVarPows Make(const Entries& entries)
{
    TVarPows v;
    for (const auto& [name, e] : entries) {
        v.ChangeExponent(name, TVarPows::SetHow, e);
    }
    return v;
}

Entries EntriesOf(const TVarPows& v)
{
    Entries r;
    for (int i = 0; i < v.Count(); ++i) {
        r.emplace_back(v.GetName(i), v.GetExponent(i));
    }
    return r;
}

TEST(VarPows, AddAndSubtractExponents)
{
    TVarPows v;
    v.AddExponent("x", 2);
    EXPECT_EQ(EntriesOf(v), (Entries{{"x", 2}}));
    v.AddExponent("x", 3);
    EXPECT_EQ(EntriesOf(v), (Entries{{"x", 5}}));
    // A name not yet present counts as exponent 0, so subtracting 1 appends "y" with -1.
    v.SubtractExponent("y", 1);
    EXPECT_EQ(EntriesOf(v), (Entries{{"x", 5}, {"y", -1}}));
    v.ChangeExponent("x", TVarPows::SetHow, 7);
    EXPECT_EQ(v.IndexOf("x"), 0);
    EXPECT_EQ(v.IndexOf("X"), -1);  // names are case-sensitive
    EXPECT_EQ(v.GetExponent(0), 7);
    v.SetExponent(1, 4);
    EXPECT_EQ(EntriesOf(v), (Entries{{"x", 7}, {"y", 4}}));
}

TEST(VarPows, OverflowKeepsEarlierChanges)
{
    // The exponent of "b" is the largest int64_t. Subtracting -1 turns "a" from 1 into 2 first,
    // then "b" would need one more than the type holds.
    TVarPows v = Make({{"a", 1}, {"b", 9223372036854775807}});
    TVarPows other = Make({{"a", -1}, {"b", -1}});
    try {
        v.SubtractPows(other);
        FAIL() << "expected overflow";
    } catch (const EArithmException& e) {
        EXPECT_EQ(e.Code, 0);
    }
    // There is no rollback: "a" keeps its new value and "b" its old one, so a caller that catches
    // the exception holds a partly changed list.
    EXPECT_EQ(EntriesOf(v), (Entries{{"a", 2}, {"b", 9223372036854775807}}));
    EXPECT_THROW(v.AddExponent("b", 1), EArithmException);
    // The smallest int64_t is written as a difference because its magnitude does not fit the type
    // as a literal. For the same reason 0 minus this value overflows.
    EXPECT_THROW(v.SubtractExponent("c", -9223372036854775807 - 1), EArithmException);
}

TEST(VarPows, BadIndexOrChangeRaises)
{
    TVarPows v = Make({{"x", 1}});
    EXPECT_THROW(v.GetName(1), ERangeError);
    EXPECT_THROW(v.GetExponent(-1), ERangeError);
    EXPECT_THROW(v.SetExponent(5, 0), ERangeError);
    EXPECT_THROW(v.ChangeExponent("y", 3, 1), EInternalError);
    // The unknown change kind must raise before "y" is added.
    EXPECT_EQ(v.Count(), 1);
}

TEST(VarPows, Reordering)
{
    TVarPows sorted = Make({{"b", 1}, {"a", 2}});
    sorted.SortByName();
    EXPECT_EQ(EntriesOf(sorted), (Entries{{"a", 2}, {"b", 1}}));
    // Uppercase sorts before lowercase, so "B" comes ahead of "a".
    TVarPows bigger = Make({{"z", 1}, {"B", 2}, {"a", 3}, {"b", 4}});
    bigger.SortByName();
    EXPECT_EQ(EntriesOf(bigger), (Entries{{"B", 2}, {"a", 3}, {"b", 4}, {"z", 1}}));

    TVarPows zeros = Make({{"a", 0}, {"b", 1}, {"c", 0}, {"d", 2}});
    EXPECT_EQ(zeros.NonZeroCount(), 2);
    // The clone is reordered on its own; the original order is needed again for DeleteZeros below.
    TVarPows moved = zeros.Clone();
    moved.MoveZerosToEnd();
    EXPECT_EQ(EntriesOf(moved), (Entries{{"b", 1}, {"d", 2}, {"a", 0}, {"c", 0}}));
    // A zero entry that is already last keeps the zeros in name order too.
    TVarPows lastZero = Make({{"a", 0}, {"b", 1}, {"c", 0}});
    lastZero.MoveZerosToEnd();
    EXPECT_EQ(EntriesOf(lastZero), (Entries{{"b", 1}, {"a", 0}, {"c", 0}}));
    // A zero after the first entry moves too; zeros already at the end stay.
    TVarPows middle = Make({{"x", 1}, {"y", 0}, {"z", 2}, {"w", 0}});
    middle.MoveZerosToEnd();
    EXPECT_EQ(EntriesOf(middle), (Entries{{"x", 1}, {"z", 2}, {"y", 0}, {"w", 0}}));
    // A second call changes nothing, as the zeros are already last.
    middle.MoveZerosToEnd();
    EXPECT_EQ(EntriesOf(middle), (Entries{{"x", 1}, {"z", 2}, {"y", 0}, {"w", 0}}));
    zeros.DeleteZeros();
    EXPECT_EQ(EntriesOf(zeros), (Entries{{"b", 1}, {"d", 2}}));
    // An entry that keeps its place keeps its name.
    TVarPows leading = Make({{"x", 1}, {"y", 0}, {"z", 2}});
    leading.DeleteZeros();
    EXPECT_EQ(EntriesOf(leading), (Entries{{"x", 1}, {"z", 2}}));
}

TEST(VarPows, SameAsIgnoresZeroEntries)
{
    struct Case {
        Entries a, b;
        bool same;
    };
    const std::vector<Case> cases = {
        {{{"x", 1}, {"y", 0}}, {{"x", 1}}, true},
        {{}, {{"x", 1}}, false},
        {{}, {{"x", 0}}, true},
        {{{"x", 1}, {"y", 2}}, {{"y", 2}, {"x", 1}}, true},
        {{{"x", 1}}, {{"x", 2}}, false},
        {{{"x", 1}}, {{"x", 1}, {"y", 1}}, false},
        {{{"x", 1}}, {{"X", 1}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Make(c.a).SameAs(Make(c.b)), c.same);
        // Both directions are compared because an extra non-zero entry may be on either side; a
        // check that walked only one list would miss it.
        EXPECT_EQ(Make(c.b).SameAs(Make(c.a)), c.same);
    }
}

TEST(VarPows, MinWithAndSubtractPows)
{
    TVarPows common = Make({{"x", 2}, {"y", 1}});
    common.MinWith(Make({{"x", 1}, {"z", 5}}));
    // A name missing from the argument counts as 0, so "y" becomes min(1, 0) = 0 but stays listed.
    // "z", found only in the argument, is not added.
    EXPECT_EQ(EntriesOf(common), (Entries{{"x", 1}, {"y", 0}}));
    TVarPows negative = Make({{"x", -2}});
    negative.MinWithAndFree(Make({{"x", 1}}));
    EXPECT_EQ(EntriesOf(negative), (Entries{{"x", -2}}));

    TVarPows quotient = Make({{"x", 3}, {"y", 1}});
    quotient.SubtractPowsAndFree(Make({{"y", 1}, {"z", 2}, {"x", 1}}));
    // Matching goes by name, not position: x is 3 - 1 = 2, y is 1 - 1 = 0, and the absent "z" is
    // appended as 0 - 2 = -2.
    EXPECT_EQ(EntriesOf(quotient), (Entries{{"x", 2}, {"y", 0}, {"z", -2}}));
    // The argument is the list being changed, so the subtraction must cope with aliasing; each
    // exponent ends at 0 and no entry is dropped.
    quotient.SubtractPows(quotient);
    EXPECT_EQ(EntriesOf(quotient), (Entries{{"x", 0}, {"y", 0}, {"z", 0}}));
}

}  // namespace
}  // namespace kolvik
