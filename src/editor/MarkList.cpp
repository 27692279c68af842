/*
 * Keeps the marked ranges of an editor text and tries them against the expression the text stands
 * for. RemoveOverlapping and Add sort the list again before returning, while Set keeps the order
 * it is given. SelectMarks parses the text and selects the ranges one after another in the same
 * tree, stopping at the first refusal. The two block functions word a refusal for the action log.
 */
#include "MarkList.h"

#include <algorithm>
#include <optional>

#include "editor/StableSort.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/BoxMarkPositions.h"
#include "model/TreeFactsPass.h"

namespace kolvik {

int TMarkList::IndexOf(TSelection range) const
{
    const auto it = std::find(marks_.begin(), marks_.end(), range);
    return it == marks_.end() ? -1 : static_cast<int>(it - marks_.begin());
}

void TMarkList::Set(const TSelections& marks)
{
    marks_.clear();
    for (const TSelection& mark : marks) {
        if (mark.Start < mark.End) {
            marks_.push_back(mark);
        }
    }
}

int TMarkList::FirstOverlapping(TSelection range, int from) const
{
    for (int i = std::max(from, 0); i < static_cast<int>(marks_.size()); ++i) {
        if (Overlap(marks_[static_cast<size_t>(i)], range)) {
            return i;
        }
    }
    return -1;
}

void TMarkList::RemoveOverlapping(TSelection range)
{
    size_t i = 0;
    while (i < marks_.size()) {
        // The mark moved in from the end has not been tested yet, so i stays where it is. With
        // (0,2), (3,5), (7,9) and the range (1,4), (7,9) replaces (0,2) and is tested at index 0,
        // then (3,5) goes and (7,9) is left.
        if (Overlap(marks_[i], range)) {
            marks_[i] = marks_.back();
            marks_.pop_back();
        } else {
            ++i;
        }
    }
    Sort();
}

void TMarkList::Add(TSelection range)
{
    marks_.push_back(range);
    Sort();
}

void TMarkList::Sort()
{
    StableSort(marks_.begin(), marks_.end(),
               [](const TSelection& a, const TSelection& b) { return a.Start < b.Start; });
}

int TMarkList::StepIndex(int current, int delta) const
{
    if (marks_.empty()) {
        return -1;
    }
    const int last = static_cast<int>(marks_.size()) - 1;
    // With three marks, a step of +1 from index 2 gives 3 and wraps to 0. From -1, a step of +1
    // reaches index 0 and a step of -1 the last mark. A longer step past an end is not carried
    // over: it lands on the first or last mark.
    const int k = current + delta;
    if (k < 0) {
        return last;
    }
    return k > last ? 0 : k;
}

TMarkCheck SelectMarks(std::string_view text, const TSelections& marks)
{
    TMarkCheck check;
    std::unique_ptr<TAvaldis> expression;
    try {
        expression = TAvaldisParser().Parse(text);
    } catch (const std::exception&) {
        // Parsed is still false here, which tells malformed text from a refused mark.
        return check;
    }
    check.Parsed = true;
    // Each mark asks whether the tree has a pending operation: with many
    // marks the tree remembers the answer, as the rules' marking does, and
    // is not walked again for each of them.
    std::optional<TTreeFactsPass> facts;
    if (marks.size() > 1)
        facts.emplace(*expression);
    const TBoxMarkPositions boxMarks(text);
    for (size_t i = 0; i < marks.size(); ++i) {
        try {
            SelectChild(*expression, boxMarks.Without(marks[i]));
        } catch (const EOrderException&) {
            // Expression stays null, so Ok() is false even when earlier marks were selected.
            check.FailedIndex = static_cast<int>(i);
            check.Error = TMarkError::OrderOfOperations;
            return check;
        } catch (const std::exception&) {
            check.FailedIndex = static_cast<int>(i);
            check.Error = TMarkError::NotAPart;
            return check;
        }
    }
    // The pass was set up on this tree, so it ends before the caller takes ownership of the tree.
    facts.reset();
    check.Expression = std::move(expression);
    return check;
}

namespace {

constexpr std::string_view Stars = "******************************";
constexpr std::string_view CrLf = "\r\n";

}  // namespace

std::string EmptyMarkLogBlock()
{
    std::string block;
    block.append(Stars).append(CrLf);
    block.append("Proovinud muuta tühja avaldise osa objektiks").append(CrLf);
    block.append(Stars).append(CrLf);
    return block;
}

std::string RefusedMarkLogBlock(std::string_view text, TSelection refused, const TSelections& marks)
{
    std::string block;
    block.append(Stars).append(CrLf);
    block.append("Proovinud muuta mittekorrektse avaldise osa objektiks").append(CrLf);
    block.append("Avaldis: ").append(text).append(CrLf);
    block.append("Mittekorrektne osa: ")
        .append(std::to_string(refused.Start))
        .append(" ")
        .append(std::to_string(refused.End))
        .append(CrLf);
    block.append("Teised objektid: ");
    // The separator follows the last range too: (0,2) and (5,7) give "0 2; 5 7; ".
    for (const TSelection& mark : marks) {
        block.append(std::to_string(mark.Start)).append(" ").append(std::to_string(mark.End)).append("; ");
    }
    block.append(CrLf);
    block.append(Stars).append(CrLf);
    return block;
}

}  // namespace kolvik
