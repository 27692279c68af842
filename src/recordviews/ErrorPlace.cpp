/*
 * Finds which part of a record's expression to mark as wrong, and which task the record belongs
 * to. The record's type decides where the range comes from; a range that exists is then limited to
 * the text, so it can be used without another check against the length.
 */
#include "recordviews/ErrorPlace.h"

#include <algorithm>

#include "model/AvaldisStrings.h"

namespace kolvik {

namespace {

// Both ends are limited to the text and then put in order: with a text of 10 bytes, 12..4 becomes
// 4..10.
std::optional<TSelection> Clamped(const std::string& text, TSelection range)
{
    const int32_t length = static_cast<int32_t>(text.size());
    const int32_t start = std::clamp(range.Start, 0, length);
    const int32_t end = std::clamp(range.End, 0, length);
    return TSelection{std::min(start, end), std::max(start, end)};
}

}  // namespace

std::optional<TSelection> ErrorRangeOf(const TUserError& error)
{
    if (const auto* select = dynamic_cast<const TUserEditorSelectError*>(&error)) {
        const TSelection range = select->ErrorPosition;
        // The -1 must be caught here, since Clamped would turn it into position 0.
        if (range.Start == -1 || range.End == -1)
            return std::nullopt;
        return Clamped(select->Expression, range);
    }
    if (const auto* rule = dynamic_cast<const TUserRuleSelectError*>(&error)) {
        const int32_t index = rule->WrongSelectionIndex;
        // An index outside Selections is no failure: the rule's own range is tried next.
        if (index >= 0 && static_cast<std::size_t>(index) < rule->Selections.size()) {
            // The learner's marks are kept in positions of the shown text.
            return Clamped(rule->Expression, rule->Selections[static_cast<std::size_t>(index)]);
        }
        if (rule->ErrorStart == -1 || rule->ErrorEnd == -1)
            return std::nullopt;
        return Clamped(rule->Expression, SelectionWithBoxMarks(rule->Expression, {rule->ErrorStart, rule->ErrorEnd}));
    }
    return std::nullopt;
}

const TSolutionTask* TaskOfRecord(std::span<const TSolutionTask> tasks, int32_t taskIndex)
{
    if (taskIndex < 0 || static_cast<std::size_t>(taskIndex) >= tasks.size())
        return nullptr;
    // The pointer leads into the caller's tasks and holds only as long as they do.
    return &tasks[static_cast<std::size_t>(taskIndex)];
}

}  // namespace kolvik
