/*
 * Throws the rule exceptions one by one from a table and checks what a handler can learn from
 * each. A row holds a function that throws and the values expected; the loop catches at the
 * Exception base, finds the class again by dynamic casts and compares the contents.
 */
#include "rules/RuleExceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kolvik {
namespace {

// The drivers catch by class: every rule failure is an ERuleException with
// its code, value and (for markings) span; the two warning classes are
// told apart from the errors.
TEST(RuleExceptions, CarryCodesAndAreToldApartByClass)
{
    struct Case {
        std::string name;
        std::function<void()> raise;
        int32_t code, value;
        bool mark, warning;
        int32_t markStart, markEnd;
    };
    // -1 stands for a value or span end that was not given: ERuleException(3) has Value -1, while
    // CreateAt(6, 2, 7) has the span 2 to 7 and still Value -1.
    const std::vector<Case> cases = {
        {"plain", [] { throw ERuleException(3); }, 3, -1, false, false, -1, -1},
        {"with value", [] { throw ERuleException::CreateWithValue(4, 1); }, 4, 1, false, false, -1, -1},
        {"mark", [] { throw ERuleMarkException(5); }, 5, -1, true, false, -1, -1},
        {"mark at", [] { throw ERuleMarkException::CreateAt(6, 2, 7); }, 6, -1, true, false, 2, 7},
        {"mark warning", [] { throw ERuleMarkWarningException(7, 0, 1); }, 7, -1, true, true, 0, 1},
        {"input", [] { throw ERuleInputException(8, 2); }, 8, 2, false, false, -1, -1},
        {"input warning", [] { throw ERuleInputWarningException(19, 0); }, 19, 0, false, true, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.raise();
            ADD_FAILURE() << "nothing raised";
        } catch (const Exception& base) {
            // The catch by reference keeps the thrown object whole; a copy into Exception would
            // slice it and this cast would fail.
            const auto* e = dynamic_cast<const ERuleException*>(&base);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->Code, c.code);
            EXPECT_EQ(e->Value, c.value);
            EXPECT_STREQ(e->what(), "");
            EXPECT_EQ(IsRuleWarning(*e), c.warning);
            // The span columns are compared only for marking exceptions, so the -1 pairs in the
            // other rows are not read.
            const auto* mark = dynamic_cast<const ERuleMarkException*>(e);
            EXPECT_EQ(mark != nullptr, c.mark);
            if (mark != nullptr) {
                EXPECT_EQ(mark->MarkStart, c.markStart);
                EXPECT_EQ(mark->MarkEnd, c.markEnd);
            }
        }
    }
}

}  // namespace
}  // namespace kolvik
