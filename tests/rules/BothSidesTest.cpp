#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "rules/BothSides.h"
#include "rules/Rule.h"

namespace kolvik {
namespace {

// Stand-in for multiplying or dividing both sides: accepts a relation (and
// refuses one whose left side is "r"), finds a factor unless the right side is
// 0, and fails to compute one when the right side is "f".
class TBothSidesStandIn : public TRule {
public:
    TBothSidesStandIn() : TRule(nullptr) {}
    void CheckMarks(TAvaldis& expression) override
    {
        if (!expression.Is<TVorrand>() || expression.GetLeftSide()->GetText() == "r")
            throw ERuleMarkException(2);
    }
    bool MakeDefaultParam(TAvaldis& expression, int32_t, std::unique_ptr<TRuleObject>& object) override
    {
        if (!expression.Is<TVorrand>())
            return false;
        if (expression.GetRightSide()->GetText() == "f")
            throw EInternalError("no factor");
        object = std::make_unique<TRuleObject>();
        return expression.GetRightSide()->GetText() != "0";
    }
    void Apply(std::unique_ptr<TAvaldis>&, int32_t, const TRuleObject*) override {}
    void CheckTypedResult(TAvaldis&, const TStrings&, const TRuleObject*, int32_t) override {}

protected:
    TSelections FindSelections(TAvaldis&) override { return {}; }
};

TEST(BothSides, FindBothSidesSelections)
{
    struct Case {
        const char* text;
        TSelections expected;
    };
    for (const Case& c : std::vector<Case>{{"2x=4", {{0, 4}}},
                                           {"2x=0", {}},
                                           {"2x<4", {{0, 4}}},
                                           {"2x+4", {}},
                                           {"x=0&2x=4", {{4, 8}}},  // the first equation with a factor
                                           {"x=f&2x=4", {{4, 8}}},  // a rule failure means no factor
                                           {"r=2&x=0&3y=6", {{8, 12}}},
                                           {"x=0&y=0", {}}}) {
        SCOPED_TRACE(c.text);
        TBothSidesStandIn rule;
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(FindBothSidesSelections(rule, *expression), c.expected);
    }
}

}  // namespace
}  // namespace kolvik
