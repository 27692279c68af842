// A sum's template in input mode "Struktuurne" offers term slots (a sign box
// and a term box), more added with the "+▭" button. The right result typed
// in one go into the template as first built leaves the terms after the
// first in the last term box: they are laid into slots of their own, as the
// button adds them, and the step is taken with no error. Where the terms
// so laid are not taken but the boxes read together are the rule's value,
// the learner is told how to add a term box, no error; another value is
// the rule's error as before.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "problems/TaskCheck.h"
#include "session/SessionFakes.h"
#include "session/TermSlots.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

struct TSlotRig {
    TSessionRig Rig;
    TSlotRig(int32_t type, const std::string& task, int32_t rule)
        : Rig(Checked(type, task), task, type)
    {
        Rig.S().ChooseRule(rule, InputModeStruktuurne);
        Rig.S().MarkHelp();
        Rig.S().ConfirmMark();
    }
    static std::unique_ptr<TProblem> Checked(int32_t type, const std::string& task)
    {
        TTaskVerdict check = CheckTask(type, task, "");
        EXPECT_TRUE(check.Accepted) << task << ": " << check.Reason;
        return std::move(check.Problem);
    }
    TTaskSession& S() { return Rig.S(); }
};

TEST(TermsInOneBox, TheRightResultInTheFirstBuiltTemplateIsTakenInSlots)
{
    const struct {
        int32_t Type;
        const char* Task;
        int32_t Rule;
        TStrings Typed;     // into the template as first built
        const char* Taken;  // the step's text then
    } cases[] = {
        {13, "7z(z-6)", 24, {"", "7z^{2}-42z"}, "7z^{2}-42z"},
        {14, "(12s^{3}-10s^{2}):(2s)", 24, {"", "6s^{2}-5s"}, "6s^{2}-5s"},
        // Three terms, the first one's minus typed in the term box.
        {13, "2b^{2}a^{2}(3b^{2}a-8ba^{2}-10ba)", 24, {"", "6a^{3}b^{4}-16a^{4}b^{3}-20a^{3}b^{3}"},
         "6a^{3}b^{4}-16a^{4}b^{3}-20a^{3}b^{3}"},
        {14, "(90t+70t^{3}):(-10t)", 24, {"", "-9-7t^{2}"}, "-9-7t^{2}"},
        {15, "(-8y-9z)(9+5w)", 26, {"-", "72y-40wy-81z-45wz"}, "-72y-40wy-81z-45wz"},
        {16, "(3-c)(3+c)", 31, {"", "9-c^{2}"}, "9-c^{2}"},
        {16, "(9b-10)(81b^{2}+90b+100)", 32, {"", "729b^{3}-1000"}, "729b^{3}-1000"},
    };
    for (const auto& c : cases) {
        TSlotRig slot(c.Type, c.Task, c.Rule);
        TTaskSession& s = slot.S();
        ASSERT_EQ(s.CurrentStep().StepState, StepStateFirstInput) << c.Task << ": " << slot.Rig.Steps();
        ASSERT_EQ(s.CurrentStep().StructuredObject()->A, 1) << c.Task;
        EXPECT_TRUE(slot.Rig.Type(c.Typed)) << c.Task << ": "
                                            << (slot.Rig.Messages.Shown.empty() ? "" : slot.Rig.Messages.Shown.back());
        EXPECT_TRUE(slot.Rig.Records.Errors().empty()) << c.Task;
        EXPECT_EQ(RemoveBoxMarks(TProblem::RemoveEmptyBoxes(s.CurrentStep().ExpressionText, nullptr, nullptr)),
                  c.Taken)
            << c.Task;
    }
}

TEST(TermsInOneBox, OnlyARightValueGoesWithoutAnError)
{
    const std::string typedAs = "???7z^{2}-40z?";
    {
        // Another value: the rule's error as before, the template as typed.
        TSlotRig slot(13, "7z(z-6)", 24);
        EXPECT_FALSE(slot.Rig.Type({"", "7z^{2}-40z"}));
        EXPECT_EQ(slot.Rig.Records.Errors().size(), 1u);
        EXPECT_EQ(slot.Rig.Messages.Shown.back(), "error(3): Sisestatud avaldis ei ole üksliige");
        EXPECT_EQ(slot.S().CurrentStep().ExpressionText, typedAs);
        EXPECT_EQ(slot.S().CurrentStep().StructuredObject()->A, 1);
    }
    {
        // The rule's value in more terms than the rule writes: the slots
        // are not taken, the learner is told how to add a term box.
        TSlotRig slot(13, "7z(z-6)", 24);
        EXPECT_FALSE(slot.Rig.Type({"", "7z^{2}-40z-2z"}));
        EXPECT_TRUE(slot.Rig.Records.Errors().empty());
        EXPECT_EQ(slot.Rig.Messages.Shown.back(),
                  "error(3): Kastis „7z^{2}-40z-2z“ on mitu liiget, kuid iga liige kirjutatakse oma kasti. Uue "
                  "liikme kastid lisab nupp „+▭“. Viga ei loeta");
        EXPECT_EQ(slot.S().CurrentStep().ExpressionText, "???7z^{2}-40z-2z?");
        EXPECT_EQ(slot.S().CurrentStep().StepState, StepStateFirstInput);
    }
    {
        // A "+" the term box dropped: no box for the next term.
        TSlotRig slot(13, "7z(z+6)", 24);
        TTaskSession& s = slot.S();
        s.SetStepText(s.TopStep(), TSessionRig::Filled(s.CurrentStep().ExpressionText, {"", "7z^{2}42z"}));
        EXPECT_FALSE(s.ConfirmInput({{1, 21, U'+'}}));
        EXPECT_TRUE(slot.Rig.Records.Errors().empty());
        EXPECT_TRUE(slot.Rig.Messages.Shown.back().ends_with(
            " Iga liige kirjutatakse oma kasti: uue liikme kastid lisab nupp „+▭“"))
            << slot.Rig.Messages.Shown.back();
    }
}

TEST(TermsInOneBox, ABoxSplitsIntoItsTermsAtTheSignsBetweenThem)
{
    const struct {
        const char* Content;
        std::vector<std::string> Terms;  // sign and body, in turn
    } cases[] = {
        {"7z^{2}-42z", {"", "7z^{2}", "-", "42z"}},
        {"-9-7t^{2}", {"-", "9", "-", "7t^{2}"}},
        {"a+b", {"", "a", "+", "b"}},
        // Signs of a value within a term, and a term left without its body.
        {"x^{-2}-{-3/4}y", {"", "x^{-2}", "-", "{-3/4}y"}},
        {"2*-3-(1-x)", {"", "2*-3", "-", "(1-x)"}},
        {"7z-", {"", "7z-"}},
        {"-5", {"", "-5"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> terms;
        for (const TBoxTerm& term : TermsOfBox(c.Content)) {
            terms.push_back(term.Sign);
            terms.push_back(term.Body);
        }
        EXPECT_EQ(terms, c.Terms) << c.Content;
    }
}

}  // namespace
}  // namespace kolvik
