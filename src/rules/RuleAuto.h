#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "rules/Rule.h"

namespace kolvik {

// One automatic application of a rule, as the automatic solver and the
// normal form do it (input mode 0) and as solving to the end does it in the
// learner's input mode. On a copy of the expression: every place
// FindRuleSelections returns is marked (when the rule needs marks); on a
// second copy the rule's default parameter (MakeDefaultParam; for a rule made
// for a problem the object then carries the task's first parameter, a plain
// TRuleObject when the rule gives none) and Apply; the texts of the
// template's constrained nodes stand for the typed box contents;
// CompleteResult may give the result instead (asked only where
// MayCompleteResult says it can); a two-stage rule builds its second stage
// (ApplyStage2) on the marked copy, which becomes the result. The result's
// text, with empty boxes and templates removed, is parsed as the new
// expression.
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
// ApplyRuleAutomaticallyText gives for the unmarked expression. With
// `stages`, the step's stages (ApplyRuleStages, input mode 0) are handed
// over after the text is read, so that a caller can measure the step as the
// session holds it in that mode (HeldLength) without making it again.
struct TAutomaticStages;
std::string AppliedRuleText(TRule& rule, std::unique_ptr<TAvaldis> marked, TAutomaticStages* stages = nullptr);

// Marks the places FindRuleSelections returns in the expression itself, when
// the rule needs marks in the input mode; the places marked. known: the
// places a search of the same rule (made for the same problem) found in
// this expression as it is, marked without searching again.
TSelections MarkRulePlaces(TRule& rule, TAvaldis& expression, int32_t inputMode = InputModeVaba,
                           const TSelections* known = nullptr);

// The stages of one automatic application in an input mode, taken over from
// the marked expression: the parameter used, the rule's result with the
// right box contents (completed where the rule completes it) and, for a
// two-stage rule, the second stage built on the marked expression. First is
// null when Apply left no expression (no second stage is built then), Second
// when ApplyStage2 left none. Own: the rule's own result where the completed
// one took its place in First (the learner types into it before it is
// completed).
struct TAutomaticStages {
    std::unique_ptr<TRuleObject> Object;
    std::unique_ptr<TAvaldis> First;
    bool TwoStages = false;
    std::unique_ptr<TAvaldis> Second;
    std::unique_ptr<TAvaldis> Own;
};
TAutomaticStages ApplyRuleStages(TRule& rule, std::unique_ptr<TAvaldis> marked, int32_t inputMode);

// The step's length as the session holds it in the stages' input mode
// (rules/HeldStepLength.h): the longest of the rule's own result, the
// completed result and the second stage, each box holding its right
// contents.
std::size_t HeldLength(const TAutomaticStages& stages);

}  // namespace kolvik
