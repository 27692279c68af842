/*
 * Maps a pair of rule code and error code to an error category by indexing a fixed set of rows.
 * InitErrorCategoryTable copies the rows into the shared ErrorCategoryTable; a lookup made before
 * that finds no row and returns 0. Category is the central lookup: it fetches the row through Row,
 * gives a few special codes a category of their own and otherwise reads the entry. MarkingCategory
 * handles a negative code itself and leaves the rest to Category.
 */
#include "files/ErrorCategories.h"

#include <cstddef>

#include "texts/RuleErrorTexts.h"

namespace kolvik {

TErrorCategoryTable ErrorCategoryTable;

namespace {

// Row r: the category of each error code 0, 1, 2, ... of rule r.
const std::vector<std::vector<int32_t>>& CategoryRows()
{
    // Both indexes are plain positions, so a rule without entries still needs its empty row:
    // dropping row 35 would give every later rule its neighbour's categories. In the same way, an
    // entry inserted inside a row shifts all codes after it, so a row may change only in step with
    // that rule's message table. For example, rule 3 with code 3 reads the fourth entry of row 3,
    // category 2.
    static const std::vector<std::vector<int32_t>> rows = {
        /*  0 */ {},
        /*  1 */ {7, 6, 6, 4, 5, 10, 11, 12, 10, 9, 10, 0, 10, 10, 9, 9, 3, 19, 13, 0, 6, 6, 14},
        /*  2 */ {7, 4, 0, 6, 10, 10, 10, 10, 9, 9, 12, 11, 19, 10, 3, 7, 13, 12},
        /*  3 */ {4, 7, 12, 2, 4, 9, 12, 12, 4, 10, 11, 9, 9},
        /*  4 */ {7, 4, 4, 9, 12, 2, 19, 12, 10, 11, 9, 9, 9},
        /*  5 */ {7, 4, 5, 7, 6, 12, 10, 10, 9, 9, 12, 10, 11, 12, 12, 9, 11, 13, 12, 5, 19, 19},
        /*  6 */ {7, 4, 6, 7, 6, 10, 9, 10, 11, 12, 9, 0, 12, 10, 0, 9, 0, 12, 0, 9, 12, 9, 9, 12, 12, 9, 9, 9, 4},
        /*  7 */ {7, 4, 4, 4, 5, 5, 9, 10, 11, 12, 12, 12, 0, 12, 12},
        /*  8 */ {7, 4, 8, 13, 11, 12, 10, 10, 10, 9, 14, 9, 9, 10, 3, 4, 19},
        /*  9 */ {7, 4, 9, 10, 11, 9, 9, 10, 10, 11, 11, 12, 12, 2, 4, 7, 9, 10, 11, 12},
        /* 10 */ {7, 4, 4, 9, 10, 11, 12, 4},
        /* 11 */ {7, 4, 10, 11, 9, 9, 9, 12, 12, 12, 2},
        /* 12 */ {7, 4, 4, 9, 9, 11, 12, 12, 10, 9, 12, 7},
        /* 13 */ {7, 4, 4, 8, 9, 10, 13},
        /* 14 */ {7, 7, 9, 10, 13, 4, 8},
        /* 15 */ {4, 4, 10, 12, 7},
        /* 16 */ {7, 8, 4, 6, 13, 6, 10, 3, 9, 19},
        /* 17 */ {4, 9, 10, 2, 2, 2, 12, 19},
        /* 18 */ {4, 9, 10, 2, 12},
        /* 19 */ {4, 9, 10, 12, 11, 8, 12},
        /* 20 */ {4, 4, 4, 12, 9, 9, 10, 12, 12, 19, 11, 8},
        /* 21 */ {4, 10, 4},
        /* 22 */ {4, 10, 9, 13, 4, 4, 6, 4},
        /* 23 */ {4, 6, 6, 10, 9, 13, 12, 10, 9, 14, 10, 11, 14, 11, 11, 3, 9, 9, 1, 7, 9, 13, 9, 10, 13, 13, 11, 11},
        /* 24 */ {8, 7, 6, 4, 8, 7, 7, 4, 9, 10, 13, 11, 10, 11, 11, 12, 14, 11, 11, 11, 14, 15, 14, 13, 3, 19, 19, 19},
        /* 25 */ {4, 9, 12, 9, 10, 19, 10, 12, 12, 19},
        /* 26 */ {6, 7, 6, 4, 8, 7, 11, 10, 11, 11, 13, 12, 14, 14, 11, 11, 11, 9, 10, 11, 14, 13, 3, 19, 19},
        /* 27 */ {8, 4, 1, 10, 9, 9, 14, 9, 9, 9, 7, 9, 13, 13, 10, 13, 14, 2, 2},
        /* 28 */ {7, 4, 6, 10, 11, 13, 14, 9, 10, 11, 11, 11, 13, 12, 14, 14, 11, 11, 11, 3, 19},
        /* 29 */ {7, 4, 6, 10, 11, 13, 14, 9, 10, 11, 11, 11, 13, 12, 14, 14, 11, 11, 11, 3, 19},
        /* 30 */ {8, 4, 1, 7, 9, 10, 11, 13, 13, 14, 10, 9, 9, 9, 13, 13, 11, 11},
        /* 31 */ {7, 7, 4, 5, 3, 4, 7, 4, 4, 10, 11, 13, 14, 9, 10, 11, 11, 11, 13, 12, 14, 14, 11, 11, 11, 19, 19},
        /* 32 */ {7, 7, 4, 5, 3, 4, 7, 4, 4, 4, 10, 11, 13, 14, 9, 10, 11, 11, 11, 13, 12, 14, 14, 11, 11, 11, 19, 19},
        /* 33 */ {8, 4, 1, 7, 9, 10, 9, 10, 12, 12, 13, 13, 13, 9, 9, 9, 10, 13, 13, 14, 10, 9, 10, 19, 9, 9, 11, 13, 14, 11, 11, 12, 9, 12, 10, 19, 13, 12, 11, 10, 12, 12, 11, 11, 11, 12, 12, 11, 10, 13, 14, 13, 13, 12, 19, 19},
        /* 34 */ {8, 4, 1, 7, 4, 4, 4, 4, 9, 10, 11, 14, 4, 19, 4, 4, 4, 4, 11, 12},
        /* 35 */ {},
        /* 36 */ {1, 8, 7, 4, 9, 10, 11, 1, 1, 1, 1, 14, 9, 9, 10, 9, 10, 14, 14, 10, 10, 5, 1, 0},
        /* 37 */ {6, 7, 6, 4, 8, 7, 7, 4, 9, 10, 13, 11, 10, 11, 11, 12, 14, 11, 11, 9, 14, 15, 14, 9, 3, 19, 19},
        /* 38 */ {7, 4, 3, 5, 6, 4, 4, 10, 9, 11, 11, 13, 9, 14, 12, 11},
        /* 39 */ {7, 4, 4, 4, 3, 8, 4, 10, 9, 14, 10, 14, 10, 9, 12, 13, 13, 15},
        /* 40 */ {4, 6, 4, 10, 10, 9, 12, 2, 19},
        /* 41 */ {4, 10, 4, 10, 9, 10, 19, 12, 4},
        /* 42 */ {4, 4, 6, 10, 12, 10, 9, 10},
        /* 43 */ {4, 4, 10, 9, 10, 12, 10, 19, 2},
        /* 44 */ {4, 4, 4, 12, 9, 10, 10, 2, 19, 10},
        /* 45 */ {4, 4, 10, 9, 10, 10, 12, 4},
        /* 46 */ {4, 4, 10, 9, 12, 19},
        /* 47 */ {4, 4, 10, 9, 12, 19, 4},
        /* 48 */ {4, 4, 10, 9, 12, 19},
        /* 49 */ {4, 4, 10, 9, 12, 19, 4},
        /* 50 */ {7, 6, 6, 3, 19, 4, 8, 8, 4, 4, 7, 7, 19, 4, 10, 9, 14, 9, 13, 9, 19, 9, 10, 10, 11, 12, 14, 9, 9},
        /* 51 */ {1, 1, 1, 19, 19, 19, 19, 19, 19, 19, 4, 4, 7, 8, 4, 9, 10, 11, 11, 13, 12, 14, 14, 11, 9, 19},
        /* 52 */ {7, 3, 4, 4, 4, 8, 11, 10, 10, 13, 10, 12, 9, 13, 9},
        /* 53 */ {8, 7, 7, 4, 4, 4, 4, 4, 6, 9, 10, 11, 11, 12, 11, 10, 13, 10, 13, 9, 19, 11, 15, 13, 11, 11, 13, 12, 12, 14, 10, 11, 3, 19},
    };
    return rows;
}

// Row returns a reference, so its empty answer must be an object that outlives the call.
const std::vector<int32_t> NoRow;

// The category of an error past every table (texts/RuleErrorTexts.h), any
// rule's; 0 for another code.
int32_t CategoryPastTheTables(int32_t errorCode)
{
    // The choice rests on the error code alone; Category checks the rule. A result of 0 tells it
    // to go on to the row.
    switch (errorCode) {
    case MixedNumberFormError:  // an entered form the rule does not write
    case SidesExchangedError:
    case ExponentOneError:
    case SourceTypedBackError:
        return 11;
    case SignTwiceError:  // a sign error
        return 13;
    default:
        return 0;
    }
}

}  // namespace

bool IsSubjectErrorCategory(int32_t category)
{
    // Categories 0, 3, 7 to 10 and 19 give false, and so does a number outside 0..19.
    return category == 1 || category == 2 || (category >= 4 && category <= 6) ||
           (category >= 11 && category <= 18);
}

void TErrorCategoryTable::Build()
{
    // This is a copy, so calling it again restores the same content, but a reference obtained from
    // Row should not be kept across the call.
    rows_ = CategoryRows();
}

const std::vector<int32_t>& TErrorCategoryTable::Row(int32_t ruleCode) const
{
    // Records without a rule carry RuleId -1 and end here, as does every rule code while the table
    // is empty.
    if (ruleCode < 0 || static_cast<std::size_t>(ruleCode) >= rows_.size())
        return NoRow;
    return rows_[static_cast<std::size_t>(ruleCode)];
}

int32_t TErrorCategoryTable::Category(int32_t ruleCode, int32_t errorCode) const
{
    const std::vector<int32_t>& row = Row(ruleCode);
    // A match here hides the row's entry, so the special codes must stay clear of the positions
    // used in the rows. A rule with an empty row, such as 35, still gets their category, but rule
    // 0 does not.
    if (const int32_t past = CategoryPastTheTables(errorCode);
        past != 0 && IsBuilt() && ruleCode >= 1 && static_cast<std::size_t>(ruleCode) < rows_.size())
        return past;
    if (errorCode < 0 || static_cast<std::size_t>(errorCode) >= row.size())
        return 0;
    // An entry can itself be 0, as for rule 1 with code 11, so a result of 0 does not prove that
    // the code lies outside the row.
    return row[static_cast<std::size_t>(errorCode)];
}

int32_t TErrorCategoryTable::MarkingCategory(int32_t ruleCode, int32_t errorCode) const
{
    // The rule is checked before the sign of the code: rule -1 with code -1 gives 0, while rule 12
    // with code -1 gives 1.
    if (ruleCode < 0 || static_cast<std::size_t>(ruleCode) >= rows_.size())
        return 0;
    return errorCode < 0 ? 1 : Category(ruleCode, errorCode);
}

void InitErrorCategoryTable()
{
    ErrorCategoryTable.Build();
}

}  // namespace kolvik
