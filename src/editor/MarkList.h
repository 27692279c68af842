#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"

namespace kolvik {

// Why a marking was refused; the value is the index of the learner's message
// in ERRORS_SELECTION and the error code of the learner's record.
enum class TMarkError {
    EmptySelection = 0,     // Margi with nothing selected
    NothingToUnmark = 1,    // DeMargi with nothing selected and not exactly one mark
    NotAPart = 2,           // the range is not a part of the expression
    OrderOfOperations = 3,  // a well-formed expression of its own, but not a part of this one
};

// The marked parts of an editor text: ranges (start, end) of positions of the
// text with its "?" marks, end exclusive, kept sorted by start; no two overlap.
class TMarkList {
public:
    const TSelections& Marks() const { return marks_; }
    size_t Size() const { return marks_.size(); }
    // Keeps the marks that hold at least one position (Start < End): an empty
    // or reversed range, as a damaged file may give, is no mark.
    void Set(const TSelections& marks);

    static bool Overlap(TSelection a, TSelection b) { return a.Start < b.End && b.Start < a.End; }
    // The index of the mark equal to range; -1 when none.
    int IndexOf(TSelection range) const;
    // The first mark from index on that overlaps range; -1 when none.
    int FirstOverlapping(TSelection range, int from = 0) const;
    // Removes every mark that overlaps range (the last mark takes a removed
    // one's place), then sorts.
    void RemoveOverlapping(TSelection range);
    // Appends range and sorts.
    void Add(TSelection range);
    // Sorts by start, ascending; marks with equal starts keep their order.
    void Sort();
    // The mark that a step from the mark equal to current (-1: none) by delta
    // reaches, wrapping around at both ends; -1 when the list is empty.
    int StepIndex(int current, int delta) const;

private:
    TSelections marks_;
};

// The result of selecting marks in a freshly parsed text.
struct TMarkCheck {
    std::unique_ptr<TAvaldis> Expression;  // with the marked parts selected; null on failure
    bool Parsed = false;                   // the text is well-formed notation
    int FailedIndex = -1;                  // the first mark that is no part of the expression
    TMarkError Error = TMarkError::NotAPart;
    bool Ok() const { return Expression != nullptr; }
};

// Parses text and marks the given ranges (positions with "?" marks) in order.
TMarkCheck SelectMarks(std::string_view text, const TSelections& marks);

// The action-log blocks of a refused marking (lines end in CR LF): the block
// of an empty selection, and the block of a range that is no part of the text.
std::string EmptyMarkLogBlock();
std::string RefusedMarkLogBlock(std::string_view text, TSelection refused, const TSelections& marks);

}  // namespace kolvik
