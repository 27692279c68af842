// The places the mark help offers: the rule's own that its marking check
// accepts, except where the type's rules could not go on from what the rule
// writes there; each painted as the rule's box replaces it.

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "model/Exception.h"
#include "model/RecordLines.h"
#include "problems/MarksTheBoxReplaces.h"
#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "rules/Rule.h"
#include "rules/RuleAuto.h"
#include "rules/RuleExceptions.h"
#include "rules/RuleFactory.h"

namespace kolvik {

namespace {

// The rule's automatic step (input mode 0) from the place: the expression it
// writes; null when that does not parse.
std::unique_ptr<TAvaldis> ResultAtPlace(const TProblem& problem, int32_t ruleCode, const TAvaldis& expression,
                                        const TSelections& place)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(ruleCode, &problem);
    std::unique_ptr<TAvaldis> marked = expression.Clone();
    MarkRulePlaces(*rule, *marked, InputModeVaba, &place);
    try {
        return ParseAvaldis(AppliedRuleText(*rule, std::move(marked)));
    } catch (const EParseException&) {
        return nullptr;
    }
}

// The marking check of the place (MarkingRefusal); `withoutPending`: the
// expression is known to have no pending operation, so that each marking
// leaves out the walk of the whole copy that asks it again.
std::optional<int32_t> RefusalOfMarking(TRule& rule, const TAvaldis& expression, const TSelections& place,
                                        bool withoutPending)
{
    TSelections merged;
    MergeSelections(place, merged);
    std::unique_ptr<TAvaldis> marked = expression.Clone();
    try {
        SelectParts(*marked, merged, withoutPending);
        rule.CheckMarks(*marked);
    } catch (const ERuleException& e) {
        if (IsRuleWarning(e))
            return std::nullopt;
        return e.Code;
    } catch (const EArithmException&) {
        return MarkingBeyondArithmetic;
    } catch (const Exception&) {
        return -1;
    }
    return std::nullopt;
}

bool MarkingAccepts(TRule& rule, const TAvaldis& expression, const TSelections& place, bool withoutPending)
{
    return !RefusalOfMarking(rule, expression, place, withoutPending).has_value();
}

// The parts of a place of several parts that the marking check accepts each
// alone, together when it accepts them so; empty otherwise. (A search may
// gather a part with others that the rule cannot take, a bracket among the
// terms to move, say.)
TSelections AcceptedParts(TRule& rule, const TAvaldis& expression, const TSelections& place, bool withoutPending)
{
    if (place.size() < 2)
        return {};
    TSelections parts;
    for (const TSelection& part : place) {
        if (MarkingAccepts(rule, expression, {part}, withoutPending))
            parts.push_back(part);
    }
    if (parts.empty() || parts.size() == place.size() || !MarkingAccepts(rule, expression, parts, withoutPending))
        return {};
    return parts;
}

// The first place of the rule in its search's order, within the part, that
// `offered` accepts and that is not among `refused` (each place it refuses
// is added there). The search looks at a part before the part's own parts
// and at those in order, so its places come in that order: the first place
// of the part, then the places of each of its parts in turn.
template <class Offered>
TSelections FirstOfferedPlace(TRule& rule, TAvaldis& part, const Offered& offered, std::vector<TSelections>& refused,
                              int depth)
{
    CheckTreeDepth(depth);
    if (!part.Is<TAvaldisContainer>())
        return {};
    for (TAvaldis* child : part.GetChildren()) {
        if (child == nullptr)
            continue;
        TSelections found = FindRuleSelections(rule, *child);
        if (found.empty())
            continue;  // no place anywhere in that part
        if (std::find(refused.begin(), refused.end(), found) == refused.end()) {
            if (offered(found))
                return found;
            refused.push_back(std::move(found));
        }
        if (TSelections deeper = FirstOfferedPlace(rule, *child, offered, refused, depth + 1); !deeper.empty())
            return deeper;
    }
    return {};
}

// The place painted as the box of the rule's result in input mode 0
// replaces it: with the sign before its product or term where the box
// takes that too (MarksTheBoxReplaces). The nodes' positions are those of
// the expression's own text; a tree whose text is written otherwise than
// it was read keeps its place as found.
TSelections PaintedAsTheBoxReplaces(TRule& rule, const TAvaldis& expression, const TSelections& place)
{
    TSelections merged;
    MergeSelections(place, merged);
    const std::string text = expression.GetText();
    if (merged.empty() || expression.StartPos() != 0 || expression.EndPos() != static_cast<int32_t>(text.size()))
        return place;
    try {
        std::unique_ptr<TAvaldis> marked = expression.Clone();
        SelectParts(*marked, merged);
        const TAutomaticStages stages = ApplyRuleStages(rule, std::move(marked), InputModeVaba);
        if (!stages.First)
            return place;
        return MarksTheBoxReplaces(text, stages.First->TextWithEmptyBoxes(), merged);
    } catch (const std::exception&) {
        return place;  // the marking's confirmation says what the rule says of it
    }
}

}  // namespace

std::optional<int32_t> MarkingRefusal(TRule& rule, const TAvaldis& expression, const TSelections& place)
{
    return RefusalOfMarking(rule, expression, place, false);
}

bool TProblem::LeadsOnFrom(int32_t ruleCode, const TAvaldis& expression, const TSelections& place) const
{
    if (descriptor_.HelpOffers == nullptr)
        return true;
    std::unique_ptr<TAvaldis> result;
    try {
        result = ResultAtPlace(*this, ruleCode, expression, place);
    } catch (const Exception&) {
        return true;  // what the rule makes of the place is the rule's own to say
    }
    return !result || descriptor_.HelpOffers(*this, ruleCode, expression, *result);
}

TSelections TProblem::HelpPlaces(int32_t ruleCode, TAvaldis& expression) const
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(ruleCode, this);
    if (!rule)
        return {};
    TSelections first = FindRuleSelections(*rule, expression);
    if (first.empty())
        return first;
    const auto typeGoesOn = [&](const TSelections& place) { return LeadsOnFrom(ruleCode, expression, place); };
    // The help never offers a place that confirming it would refuse. Each
    // marking is tried on a copy of the expression: whether it has a pending
    // operation is asked once here, not of every copy.
    bool withoutPending = false;
    try {
        withoutPending = !expression.HasPendingOperation();
    } catch (const Exception&) {
        // each marking asks it again and is refused where it cannot be asked
    }
    const auto offered = [&](const TSelections& place) {
        return MarkingAccepts(*rule, expression, place, withoutPending) && typeGoesOn(place);
    };
    // A place the marking check refuses may hold parts it takes; one it
    // takes whole holds none to leave out (each part is tried alone, on a
    // copy of the whole expression).
    if (MarkingAccepts(*rule, expression, first, withoutPending)) {
        if (typeGoesOn(first))
            return PaintedAsTheBoxReplaces(*rule, expression, first);
    } else if (TSelections parts = AcceptedParts(*rule, expression, first, withoutPending);
               !parts.empty() && typeGoesOn(parts)) {
        return PaintedAsTheBoxReplaces(*rule, expression, parts);
    }
    std::vector<TSelections> refused = {std::move(first)};
    const TSelections next = FirstOfferedPlace(*rule, expression, offered, refused, 0);
    return next.empty() ? next : PaintedAsTheBoxReplaces(*rule, expression, next);
}

}  // namespace kolvik
