#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "problems/Problem.h"
#include "problems/ProblemChecks.h"

namespace kolvik {

// Building blocks of the final checks and strategies of the equation,
// inequality, system and value types.

// The list followed by a gap and the identity group (the rule buttons of the
// equation types); `count` limits the group as IdentityGroupCode does.
TIntegers WithIdentityButtons(TIntegers head, int count = IdentityGroupSize);

// The operation sign ("*" or ":") of rule 33's default parameter on the
// expression, when rule 33 applies and has one; nothing otherwise.
std::optional<std::string> BothSidesDefaultSign(const TProblem& problem, TAvaldis& expression);
// Rule 33's default parameter on the expression, without asking whether the
// rule applies.
std::optional<std::string> BothSidesParamSign(const TProblem& problem, TAvaldis& expression);
// Rule 20 applies and the expression can then be multiplied or divided by
// rule 33.
bool MixedBlocksBothSides(const TProblem& problem, TAvaldis& expression);

// The number of fraction terms in the term list of a relation (0 for
// anything else).
int32_t FractionTermCount(const TAvaldis& expression);

// A relation whose two sides are numbers.
bool IsNumberRelation(const TAvaldis& expression);

// A relation whose sign is "=".
bool IsEquation(const TAvaldis& expression);
// Both sides are numbers that need no more work: both integers or decimals;
// fractions or mixed numbers with equal denominators or both proper; or one
// integer or decimal beside a proper fraction or mixed number.
bool IsNumericFinalForm(const TAvaldis& expression);
// Rule 7 still has work: it applies, and the expression is no relation of
// two numbers whose side fractions share a denominator.
bool ReduceOpen(const TProblem& problem, TAvaldis& expression);
// Rule 9 still has work: it applies, and the expression is no relation of
// two numbers of opposite sign (or a zero side).
bool ExpandOpen(const TProblem& problem, TAvaldis& expression);
// The relation sign holds for the values of the two sides ("=" too).
bool RelationHolds(const TAvaldis& relation);
// The relation's left side is a variable and its right side a number.
bool IsVariableEqualsNumber(const TAvaldis& expression);
// The relation's right side is a number and its left side a product of value
// 0 (zero times the variable).
bool IsZeroProductRelation(const TAvaldis& expression);
// The relation sign of a relation, empty for anything else.
std::string RelationSign(const TAvaldis& expression);

// The strategy of the clear-the-fractions types (8, 30, 33): the identity
// rules, rule 5, rule 20 where mixed numbers stand in the way, else rule 33.
int32_t ClearFractionsStrategy(const TProblem& problem, TAvaldis& expression);

// The expression against the task: its sides equal the task's (unchanged),
// exchanged, or exchanged with every sign changed.
bool SidesUnchanged(const TProblem& problem, const TAvaldis& expression);
bool SidesSwapped(const TProblem& problem, const TAvaldis& expression);
bool SidesSwappedOpposite(const TProblem& problem, const TAvaldis& expression);

// A term of a relation's side, as the term matchers of the exchange types
// pair the task's terms with an answer's.
struct TSideTerm {
    const TAvaldis* Node;
    bool Left;
};
// The terms of the relation's sides, the left side's first, listed without
// work charged.
std::vector<TSideTerm> RelationSideTerms(const TAvaldis& relation);

// The terms of the relation that stand on a task term's own side written
// as the task wrote it with its sign turned (moved across and the sides
// then exchanged), once every term written as in the exchanged task is set
// aside: each task term pairs with one term, of the terms written alike
// the first in the text's order. In the text's order; none for another
// expression. Terms are paired by a key of how each is written, in work
// that grows with the terms' length, and the trees are walked without work
// charged.
std::vector<const TAvaldis*> TaskTermsTurnedOnTheirSide(const TProblem& problem, const TAvaldis& expression);
// TaskTermsTurnedOnTheirSide finds a term.
bool TaskTermLeftOnItsSide(const TProblem& problem, const TAvaldis& expression);

// Every term of the relation is one of the task's terms of the other side,
// written as the task wrote it with its sign turned (each moved across), and
// rule 33's step (by -1) writes each of them back as it stands, its sign
// turned again: that step ends with the task's terms exchanged, written as
// the task wrote them. Not so where the step writes a term anew (a fraction
// as a decimal, {w/3} as {1/3}w) or refuses it (a letter in a bracket). The
// walk over the terms charges no work; the step, tried on a copy only after
// it, does.
bool EveryTermTurnedBackAsWritten(const TProblem& problem, const TAvaldis& expression);

// The final check and strategy of the exchange-the-sides types (3, 29):
// solved when the sides are exactly exchanged; the identity codes from 3,
// 2 for sides exchanged with their signs changed (rule 33 repairs it), 1
// otherwise (rule 30, or rule 23 once terms were moved). The final check is
// given as the code it raises, -1 when final.
int32_t ExchangedFinalCode(const TProblem& problem, TAvaldis& expression);
int32_t ExchangeStrategy(const TProblem& problem, TAvaldis& expression);

// The strategy of the divide-both-sides types (10, 31): the identity rules,
// then the first of rules 20, 33, 5, 7, 4 that applies.
int32_t DivideStrategy(const TProblem& problem, TAvaldis& expression);

// A relation without letters whose sign does not hold for its sides (the
// task check "a numeric task must be true").
bool IsFalseNumericTask(const TAvaldis& task);

// The task check of the clear-the-fractions types (8 for an equation, 33
// for an inequality): 0 for a task of another relation, 16 for a fraction
// whose denominator is no integer, 0 when rule 33 (directly or after rule
// 20) has no factor to clear with, 13 for a false numeric task.
void ValidateClearFractionsTask(const TProblem& problem, bool inequality);
// Their final check: the identity codes from 2, 14 while rule 5 applies, 1
// while rule 33 has a factor, 15 while mixed numbers stand in its way; -1
// when final.
int32_t ClearedFinalCode(const TProblem& problem, TAvaldis& expression);

// The tree of a task parameter; nullptr when it fails to parse in any way.
std::unique_ptr<TAvaldis> ParseParameterText(const std::string& text);

// The steps of an ordered strategy over one expression, each giving a rule
// code or -1. Rule 33's default parameter is worked out once per tree while
// a facts pass covers it (the rule's own default, kept in the pass's memo),
// so the steps keep nothing themselves.
class TStrategySteps {
public:
    TStrategySteps(const TProblem& problem, TAvaldis& expression) : problem_(problem), expression_(expression) {}

    // TProblem::NextPowerIdentityRule.
    int32_t PowerIdentity() const;
    // The first of the rules that applies.
    int32_t First(std::initializer_list<int32_t> rules) const;
    // 33 when rule 33 has a default parameter and a term is a fraction.
    int32_t ClearFractions() const;
    // 33 when rule 33 has a default parameter.
    int32_t BothSides() const;
    // 20 when mixed numbers stand in the way of rule 33.
    int32_t MixedNumbers() const;
    // TProblem::NextFractionRule.
    int32_t Fractions() const;
    // The operation sign of rule 33's default parameter, if any.
    std::optional<std::string> BothSidesSign() const;

private:
    const TProblem& problem_;
    TAvaldis& expression_;
};

// The code of the first step that gives one, else -1.
int32_t FirstStep(std::initializer_list<std::function<int32_t()>> steps);

// The empty connector of the equation and inequality types.
std::string NoStepSign(int32_t ruleCode);

}  // namespace kolvik
