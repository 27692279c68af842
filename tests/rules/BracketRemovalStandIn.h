#pragma once

// Removing the brackets left around a subtracted sum is rule 16's work; this
// stand-in does it in the normal form of the equality tests, so that they
// see the formula rules alone.

#include <memory>
#include <string>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "rules/Equality.h"
#include "rules/Rule.h"
#include "rules/RuleFactory.h"

namespace kolvik::test {

// "+(sum)" or "-(sum)" as a term of a sum: the brackets go, and after a
// minus every sign of the sum turns.
class TBracketRemovalStandIn : public TRule {
public:
    TBracketRemovalStandIn() : TRule(nullptr) {}

    void CheckMarks(TAvaldis&) override {}
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t, const TRuleObject*) override
    {
        const TAvaldis& term = *expression->GetSelected().at(0);
        const bool minus = term.GetChild(0)->GetSign() == "-";
        std::string opened;
        for (const TAvaldis* inner : term.GetChild(1)->GetChild(0)->GetChildren()) {
            std::string text = inner->GetText();
            char sign = '+';
            if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
                sign = text[0];
                text.erase(0, 1);
            }
            if (minus)
                sign = sign == '+' ? '-' : '+';
            opened += sign + text;
        }
        const std::string whole = expression->GetText();
        expression = ParseAvaldis(whole.substr(0, static_cast<std::size_t>(term.StartPos())) + opened
                                  + whole.substr(static_cast<std::size_t>(term.EndPos())));
    }
    void CheckTypedResult(TAvaldis&, const TStrings&, const TRuleObject*, int32_t) override {}

protected:
    TSelections FindSelections(TAvaldis& expression) override
    {
        const TAvaldis* found = Find(expression);
        if (found == nullptr)
            return {};
        return {TSelection{found->StartPos(), found->EndPos()}};
    }

private:
    static const TAvaldis* Find(const TAvaldis& node)
    {
        if (node.Is<TKorJag>() && node.ChildCount() == 2 && node.GetChild(0)->Is<TMark>()
            && node.GetChild(1)->Is<TSulgavaldis>() && node.GetChild(1)->GetChild(0)->Is<TSumVah>()
            && node.Parent() != nullptr && node.Parent()->Is<TSumVah>())
            return &node;
        if (node.AsContainer() == nullptr)
            return nullptr;
        for (const TAvaldis* child : node.GetChildren()) {
            if (const TAvaldis* found = Find(*child))
                return found;
        }
        return nullptr;
    }
};

inline TNormalForm FormWithBracketRemoval()
{
    return TNormalForm(nullptr, [](int32_t code, const TProblemContext* problem) -> std::unique_ptr<TRule> {
        if (code == 16)
            return std::make_unique<TBracketRemovalStandIn>();
        return CreateRuleByCode(code, problem);
    });
}

}  // namespace kolvik::test
