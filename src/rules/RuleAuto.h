#pragma once

#include <memory>
#include <string>

#include "rules/Rule.h"

namespace kolvik {

// One automatic application of a rule, as the automatic solver and the
// normal form do it, always in input mode 0. On a copy of the expression:
// every place FindRuleSelections returns is marked (when the rule needs
// marks); on a second copy the rule's default parameter (MakeDefaultParam;
// when it gives none and the rule has a problem, a plain TRuleObject holding
// the task's first parameter) and Apply; the texts of the template's
// constrained nodes stand for the typed box contents; CompleteResult may give
// the result instead (asked only where MayCompleteResult says it can); a two-stage rule builds its second stage (ApplyStage2)
// on the marked copy, which becomes the result. The result's text, with
// empty boxes and templates removed, is parsed as the new expression.
//
// Returns nullptr when the result text does not parse. Every other failure
// passes to the caller: rule exceptions, EArithmException, ESelectException,
// EOrderException, and any other fault as EInternalError. The expression
// passed in is not changed.
std::unique_ptr<TAvaldis> ApplyRuleAutomatically(TRule& rule, const TAvaldis& expression);

// The same step up to the result's text (empty boxes and templates removed),
// which is not parsed.
std::string ApplyRuleAutomaticallyText(TRule& rule, const TAvaldis& expression);

// The same step in two parts, for a caller whose expression is its own and
// not needed after the step (the automatic solver): MarkRulePlaces marks the
// rule's places in the expression itself, AppliedRuleText takes the marked
// expression over and gives the result's text. Together they give what
// ApplyRuleAutomaticallyText gives for the unmarked expression.
void MarkRulePlaces(TRule& rule, TAvaldis& expression);
std::string AppliedRuleText(TRule& rule, std::unique_ptr<TAvaldis> marked);

}  // namespace kolvik
