#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "files/ErrorRecords.h"
#include "files/SolutionFile.h"

namespace kolvik {

// The range an error record's expression view draws as the error, in
// positions of the record's expression text as shown (box marks included);
// nothing when the record names no range. Kind 1 keeps the range the editor
// refused and kind 2 the marked part numbered WrongSelectionIndex, both kept
// in positions of the shown text. Otherwise kind 2 takes the rule's range
// (ErrorStart, ErrorEnd), which counts the text without box marks, and moves
// it over the marks as the solving window does.
std::optional<TSelection> ErrorRangeOf(const TUserError& error);

// The task a record names by its index; null for -1 or an index beyond the
// list (a record made with no active task, or read from a file).
const TSolutionTask* TaskOfRecord(std::span<const TSolutionTask> tasks, int32_t taskIndex);

}  // namespace kolvik
