#pragma once

#include <cstdint>
#include <vector>

namespace kolvik {

// The twenty error categories (captions ID_ERROR_TYPE[0..19]) by which the
// counters, the error list and the statistics group the learner's errors.
inline constexpr int32_t ErrorCategoryCount = 20;

// Errors in the transformation or the calculation itself: categories 1, 2,
// 4, 5, 6 and 11..18. The others are errors of handling.
bool IsSubjectErrorCategory(int32_t category);

// The category of every error code of every rule: row r (rule code 0..53)
// holds one entry per entry of rule r's message table. Empty until Build;
// an empty table gives category 0 for every lookup (the teacher program
// never builds it).
class TErrorCategoryTable {
public:
    // Gives the table its 54 rows.
    void Build();
    bool IsBuilt() const { return !rows_.empty(); }
    // The row of a rule; empty for a rule without one.
    const std::vector<int32_t>& Row(int32_t ruleCode) const;

    // Records of a rule's rejected input (error kinds 5, 6, 7): 0 for a rule
    // or a code outside the table, else the entry; in a built table any
    // rule's errors past every table (texts/RuleErrorTexts.h) have theirs:
    // MixedNumberFormError, SidesExchangedError, ExponentOneError and
    // SourceTypedBackError 11, an entered form the rule does not write,
    // SignTwiceError 13, a sign error.
    int32_t Category(int32_t ruleCode, int32_t errorCode) const;
    // Records of a rejected marking (error kind 2): as Category, except that
    // a negative code (the rule applies nowhere) gives 1 for a rule inside
    // the table.
    int32_t MarkingCategory(int32_t ruleCode, int32_t errorCode) const;

private:
    std::vector<std::vector<int32_t>> rows_;
};

// The student program's table, read by the error records.
extern TErrorCategoryTable ErrorCategoryTable;
// Builds ErrorCategoryTable; the student main window calls it once when it
// is created, before any record is shown or counted.
void InitErrorCategoryTable();

}  // namespace kolvik
