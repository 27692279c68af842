// Marking parts of an expression tree.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "model/Avaldis.h"
#include "model/AvaldisConsts.h"
#include "model/AvaldisInternal.h"
#include "model/AvaldisParser.h"
#include "model/TreeFactsPass.h"

namespace kolvik {

using avaldis_internal::DepthGuard;

namespace {

// Marks node when the stretch is exactly its span.
bool MarkWhole(TAvaldis& node, TSelection selection)
{
    if (selection.Start == node.StartPos() && selection.End == node.EndPos()) {
        node.SetSelected(true);
        return true;
    }
    return false;
}

bool Contains(const TAvaldis* node, int64_t start, int64_t end)
{
    return node && node->StartPos() <= start && end <= node->EndPos();
}

TSelection MakeSelection(int64_t start, int64_t end)
{
    return TSelection{static_cast<int32_t>(start), static_cast<int32_t>(end)};
}

// The part of node's text that the stretch covers (empty where it covers
// nothing). A stretch may begin before the node (a bracket group hands its
// inner expression the stretch as marked): only what lies under it counts.
std::string MarkedText(const TAvaldis& node, TSelection selection)
{
    const std::string text = node.GetText();
    const int64_t from = std::max<int64_t>(static_cast<int64_t>(selection.Start) - node.StartPos(), 0);
    const int64_t to = static_cast<int64_t>(selection.End) - node.StartPos();
    if (to <= from || from >= static_cast<int64_t>(text.size())) {
        return {};
    }
    return text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
}

// Something other than a sign or an operator is marked inside node before
// the position end.
bool MarksAnOperandBefore(const TAvaldis& node, int64_t end)
{
    const TAvaldisRefs marked = node.GetSelected();
    return std::any_of(marked.begin(), marked.end(),
                       [end](const TAvaldis* n) { return n->EndPos() <= end && !n->Is<TMark>(); });
}

// Set while a marking descends into the subtree of its node.
thread_local bool insideMarking = false;

class TMarkingScope {
public:
    TMarkingScope() : saved_(insideMarking) { insideMarking = true; }
    ~TMarkingScope() { insideMarking = saved_; }
    TMarkingScope(const TMarkingScope&) = delete;
    TMarkingScope& operator=(const TMarkingScope&) = delete;

private:
    bool saved_;
};

void MarkBoth(TAvaldis& node, TAvaldis* a, TAvaldis* b)
{
    if (a && b && a->Selected() && b->Selected()) {
        a->SetSelected(false);
        b->SetSelected(false);
        node.SetSelected(true);
    }
}

}  // namespace

bool IsDigitText(const std::string& text)
{
    const char separator = DecimalSeparator();
    return std::all_of(text.begin(), text.end(),
                       [separator](char c) { return (c >= '0' && c <= '9') || c == separator; });
}

void SelectChild(TAvaldis& node, TSelection selection)
{
    DepthGuard guard;
    // A node with a pending operation cannot be marked. The marking of a
    // node descends only into its own subtree, which the outermost call has
    // looked through already.
    if (!insideMarking && node.HasPendingOperation()) {
        throw ESelectException();
    }
    try {
        const TMarkingScope scope;
        node.Select(selection);
    } catch (const ESelectException&) {
        // Tell a stretch that is no expression at all from a correct
        // expression that cuts across the order of operations.
        const std::string marked = MarkedText(node, selection);
        if (IsDigitText(marked)) {
            throw;  // a piece of a number
        }
        try {
            ParseAvaldis(marked);
        } catch (const std::exception&) {
            throw ESelectException();
        }
        throw EOrderException();
    }
}

void SelectChildOfTreeWithoutPending(TAvaldis& node, TSelection selection)
{
    const TMarkingScope scope;
    SelectChild(node, selection);
}

void SelectParts(TAvaldis& tree, const TSelections& parts, bool withoutPending)
{
    std::optional<TTreeFactsPass> facts;
    if (parts.size() > 1)
        facts.emplace(tree);
    for (const TSelection& part : parts) {
        if (withoutPending)
            SelectChildOfTreeWithoutPending(tree, part);
        else
            SelectChild(tree, part);
    }
}

// ---------------------------------------------------------------- shared parts

void TAvaldisContainer::SelectOverlapping(TSelection selection)
{
    if (MarkWhole(*this, selection)) {
        return;
    }
    const TAvaldised& children = Children();
    // Children in text order overlap the stretch in one run, found by
    // halving; otherwise every child is looked at.
    size_t first = 0;
    size_t last = children.size();
    if (ChildrenInTextOrder()) {
        first = static_cast<size_t>(
            std::partition_point(children.begin(), children.end(),
                                 [&](const auto& child) { return child->EndPos() <= selection.Start; })
            - children.begin());
        last = static_cast<size_t>(
            std::partition_point(children.begin() + static_cast<std::ptrdiff_t>(first), children.end(),
                                 [&](const auto& child) { return child->StartPos() < selection.End; })
            - children.begin());
    }
    bool earlier = false;  // the stretch covers an earlier child
    for (size_t i = first; i < last; ++i) {
        TAvaldis* child = children[i].get();
        if (!child || child->StartPos() >= selection.End || child->EndPos() <= selection.Start) {
            continue;
        }
        SelectChild(*child, TSelection{std::max(child->StartPos(), selection.Start),
                                       std::min(child->EndPos(), selection.End)});
        // A stretch that comes in from an earlier child and stops inside this
        // one takes its operands apart from the rest of it: 2+3 in 2+3*4 (the
        // product binds first). Only a sign or operator may be taken alone.
        if (earlier && selection.End < child->EndPos() && MarksAnOperandBefore(*child, selection.End)) {
            throw ESelectException();
        }
        earlier = true;
        // A marked operand takes the sign or operator written before it.
        if (child->Selected() && i > 0 && children[i - 1] && children[i - 1]->Is<TMark>()) {
            children[i - 1]->SetSelected(true);
        }
    }
    PromoteMarks();
}

void TAvaldisContainer::SelectInOneOfTwo(int first, int second, TSelection selection)
{
    if (MarkWhole(*this, selection)) {
        return;
    }
    TAvaldis* a = ChildOrNull(first);
    TAvaldis* b = ChildOrNull(second);
    if (Contains(a, selection.Start, selection.End)) {
        SelectChild(*a, selection);
    } else if (Contains(b, selection.Start, selection.End)) {
        SelectChild(*b, selection);
    } else {
        throw ESelectException();
    }
    MarkBoth(*this, a, b);
}

void TAvaldisContainer::SelectSeparated(TSelection selection)
{
    if (MarkWhole(*this, selection)) {
        return;
    }
    int64_t start = selection.Start;
    int64_t end = selection.End;
    const TAvaldised& children = Children();
    bool found = false;
    for (size_t i = 0; i < children.size() && !found; ++i) {
        TAvaldis* child = children[i].get();
        if (!child) {
            continue;
        }
        // A separator at either end of the stretch is dropped.
        if (child->StartPos() == start + 1) {
            ++start;
        }
        if (child->EndPos() + int64_t{1} == end) {
            --end;
        }
        if (Contains(child, start, end)) {
            SelectChild(*child, MakeSelection(start, end));
            found = true;
        } else if (child->StartPos() == start && child->EndPos() < end) {
            // A run of whole items from this one to the one that ends the stretch.
            size_t last = i;
            for (;; ++last) {
                const TAvaldis* item = children[last].get();
                if (item) {
                    if (item->EndPos() + int64_t{1} == end) {
                        --end;
                    }
                    if (item->EndPos() == end) {
                        break;
                    }
                }
                if (last + 1 == children.size()) {
                    throw ESelectException();
                }
            }
            for (size_t k = i; k <= last; ++k) {
                if (children[k]) {
                    children[k]->SetSelected(true);
                }
            }
            found = true;
        }
    }
    if (!found) {
        throw ESelectException();
    }
    PromoteMarks();
}

// ---------------------------------------------------------------- by class

void TArv::Select(TSelection selection)
{
    if (!MarkWhole(*this, selection)) {
        throw ESelectException();
    }
}

void TMuutuja::Select(TSelection selection)
{
    if (!MarkWhole(*this, selection)) {
        throw ESelectException();
    }
}

void TMark::Select(TSelection selection)
{
    if (!MarkWhole(*this, selection)) {
        throw ESelectException();
    }
}

void TLaiendamine::Select(TSelection)
{
    throw ESelectException();
}

void TTaand::Select(TSelection)
{
    throw ESelectException();
}

void TVorrandAction::Select(TSelection)
{
    throw ESelectException();
}

void TSulgavaldis::Select(TSelection selection)
{
    if (MarkWhole(*this, selection)) {
        return;
    }
    TAvaldis* inner = ChildOrNull(0);
    if (!inner || !Contains(this, selection.Start, selection.End)) {
        throw ESelectException();
    }
    SelectChild(*inner, selection);
}

void TSumVah::Select(TSelection selection)
{
    SelectOverlapping(selection);
}

void TKorJag::Select(TSelection selection)
{
    SelectOverlapping(selection);
}

void TMurd::Select(TSelection selection)
{
    SelectInOneOfTwo(0, 1, selection);
}

void TSegaarv::Select(TSelection selection)
{
    SelectInOneOfTwo(0, 1, selection);
}

void TVorrand::Select(TSelection selection)
{
    // The relation sign cannot be marked alone.
    SelectInOneOfTwo(0, 2, selection);
}

void TAste::Select(TSelection selection)
{
    if (MarkWhole(*this, selection)) {
        return;
    }
    TAvaldis* base = ChildOrNull(0);
    TAvaldis* exponent = ChildOrNull(1);
    if (Contains(base, selection.Start, selection.End)) {
        SelectChild(*base, selection);
    } else {
        // The stretch may begin on the "^{" before the exponent and end on its "}".
        const int64_t start = selection.Start;
        if (!exponent || exponent->StartPos() > start + 2 || exponent->EndPos() < start - 1) {
            throw ESelectException();
        }
        SelectChild(*exponent, TSelection{std::max(exponent->StartPos(), selection.Start),
                                          std::min(exponent->EndPos(), selection.End)});
    }
    MarkBoth(*this, base, exponent);
}

void TAritms::Select(TSelection selection)
{
    SelectSeparated(selection);
}

void TSysteem::Select(TSelection selection)
{
    SelectSeparated(selection);
}

}  // namespace kolvik
