/*
 * Picks the relation whose two sides a rule can multiply or divide by a factor it works out
 * itself. A single relation is tested directly, while a system is tried equation by equation until
 * one passes. Exceptions from the rule are taken as "not this relation", so the search goes on to
 * the next equation.
 */
#include "rules/BothSides.h"

#include <memory>

#include "rules/Rule.h"
#include "rules/RuleObject.h"

namespace kolvik {

namespace {

bool HasDefaultFactor(TRule& rule, TAvaldis& relation)
{
    // The object only receives the computed parameter and is dropped; the returned bool is the
    // answer.
    try {
        std::unique_ptr<TRuleObject> object;
        return rule.MakeDefaultParam(relation, InputModeVaba, object);
    } catch (...) {
        return false;  // a relation the rule cannot handle has no factor
    }
}

TSelections FindInRelation(TRule& rule, TAvaldis& expression)
{
    if (!expression.Is<TVorrand>())
        return {};
    try {
        rule.CheckMarks(expression);
    } catch (...) {
        return {};
    }
    if (!HasDefaultFactor(rule, expression))
        return {};
    return {TSelection{expression.StartPos(), expression.EndPos()}};
}

}  // namespace

TSelections FindBothSidesSelections(TRule& rule, TAvaldis& expression)
{
    try {
        if (expression.Is<TSysteem>()) {
            for (TAvaldis* equation : expression.GetChildren()) {
                // A null equation or one without a factor does not end the search.
                if (equation == nullptr || !HasDefaultFactor(rule, *equation))
                    continue;
                TSelections found = FindInRelation(rule, *equation);
                if (!found.empty())
                    return found;
            }
            return {};
        }
        return FindInRelation(rule, expression);
    } catch (...) {
        return {};
    }
}

}  // namespace kolvik
