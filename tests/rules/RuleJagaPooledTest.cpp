#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/BothSides.h"
#include "rules/RuleJagaPooled.h"
#include "rules/RuleParamObjects.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

// A task context of the class, with its number or letter.
std::unique_ptr<TProblemContext> Task(TProblemClass problemClass, const char* parameter = "")
{
    auto task = std::make_unique<TProblemContext>(static_cast<int32_t>(problemClass));
    task->NumberText = parameter;
    task->ParameterLetter = parameter;
    return task;
}

std::string DefaultOf(const TProblemContext* problem, const char* marked)
{
    TRuleJagaPooled rule(problem);
    auto expression = Marked(marked);
    std::unique_ptr<TRuleObject> object;
    if (!rule.MakeDefaultParam(*expression, InputModeVaba, object))
        return "none";
    return object->ToText();
}

TEST(RuleJagaPooled, DefaultMultiplierPerProblemClass)
{
    const struct {
        TProblemClass problemClass;
        const char* parameter;
        const char* marked;
        const char* expected;
    } cases[] = {
        {TProblemClass::Test, "", "2x=6", ":2"},
        {TProblemClass::Test, "", "-5x=10", ":(-5)"},
        {TProblemClass::Test, "", "-x=3", ":(-1)"},
        {TProblemClass::Test, "", "x=3", "none"},
        {TProblemClass::Test, "", "{x/2}+1=3", "*2"},
        {TProblemClass::Test, "", "2x={3/4}", ":2"},
        {TProblemClass::Test, "", "{x/3}+{x/6}=1", "*6"},
        {TProblemClass::Avalda, "x", "0,3x=6", "*10"},
        {TProblemClass::Avalda, "x", "0,5x=2", "*2"},
        {TProblemClass::Avalda, "x", "2,5x=5", "*2"},
        {TProblemClass::Vaheta, "", "x-3=2", "*(-1)"},
        {TProblemClass::VorratusVaheta, "", "{x/2}<1", ":(-1)"},
        {TProblemClass::VorratusKorruta, "-3", "2<5", "*(-3)"},
        {TProblemClass::VorratusKorruta, "4", "2<5", "*4"},
        {TProblemClass::VorratusJaga, "2", "4<6", ":2"},
        {TProblemClass::Jaga, "", "2x+4=6", ":2"},
        {TProblemClass::Jaga, "", "x+4=6", "none"},
        {TProblemClass::Korruta, "", "{x/2}=3", "*2"},
        {TProblemClass::Korruta, "", "x=3", "none"},
        {TProblemClass::SusteemLiitmis, "", "`x+2y=3`&-x+5y=1", "*1"},
        {TProblemClass::SusteemLiitmis, "", "`2x+y=3`&3x-2y=1", "*2"},
    };
    for (const auto& c : cases) {
        auto task = Task(c.problemClass, c.parameter);
        EXPECT_EQ(DefaultOf(task.get(), c.marked), c.expected) << c.marked;
    }
    EXPECT_EQ(DefaultOf(nullptr, "2x=6"), ":2");
}

// The window of the parameter request, typed by the test.
class TTypedWindow : public TParamWindowPort {
public:
    void SetLabelText(const std::string& text) override { Label = text; }
    void SetEditorText(const std::string& text) override { Editor = text; }
    void SetConstraintCodes(const TConstraintCodes& codes) override { Codes = codes; }
    void SetAbiEnabledInput(bool enabled) override { HelpEnabled = enabled; }
    std::string GetEditorText() const override { return Editor; }
    TConstraintCodes GetConstraintCodes() const override { return Codes; }
    bool ShowModal() override { return true; }
    void ShowNonModal() override {}
    bool IsVisible() const override { return false; }
    void Hide() override {}
    void Close() override {}
    void RakendaKeel() override {}

    std::string Label;
    std::string Editor;
    TConstraintCodes Codes;
    bool HelpEnabled = false;
};

class RuleJagaPooledWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = SetParamWindowCreator([] { return std::make_unique<TTypedWindow>(); });
    }
    void TearDown() override { SetParamWindowCreator(previous_); }

    // The parameter check of a typed window text on the marked expression.
    static std::string ParamOutcome(const TProblemContext* problem, const char* marked, const std::string& typed)
    {
        TRuleJagaPooled rule(problem);
        auto expression = Marked(marked);
        rule.Prepare(*expression, InputModeVaba, true);
        rule.ParamWindow->SetEditorText(typed);
        std::unique_ptr<TRuleObject> object;
        const std::string outcome = Outcome([&] { rule.CheckParamInput(*expression, InputModeVaba, object); });
        if (outcome == "ok")
            return "ok " + object->ToText();
        return outcome;
    }

private:
    TParamWindowCreator previous_;
};

TEST_F(RuleJagaPooledWindow, PrepareOpensTheTwoBoxWindow)
{
    TRuleJagaPooled rule(nullptr);
    auto expression = ParseAvaldis("2x=6");
    rule.Prepare(*expression, InputModeOsaline, true);
    auto& window = static_cast<TTypedWindow&>(*rule.ParamWindow);
    EXPECT_EQ(window.Label, "Sisesta tehtemärk ja arv:");
    EXPECT_EQ(window.Editor, "????");
    EXPECT_EQ(window.Codes, (TConstraintCodes{11, 1}));
    EXPECT_TRUE(window.HelpEnabled);

    // Help in the window shows the expected parameter in the two boxes.
    rule.Avaldis = expression.get();
    window.Rule = &rule;
    EXPECT_TRUE(ParamWindowHelp(window).Done);
    EXPECT_EQ(window.Editor, "?:??2?");
    TRuleJagaPooledObject minusOne("*(-1)");
    window.LoadFromRuleObject(&minusOne);
    EXPECT_EQ(window.Editor, "?*??(-1)?");
    window.LoadFromRuleObject(nullptr);
    EXPECT_EQ(window.Editor, "????");
}

TEST_F(RuleJagaPooledWindow, ParameterCodes)
{
    const struct {
        TProblemClass problemClass;
        const char* parameter;
        const char* marked;
        const char* typed;
        const char* expected;
    } cases[] = {
        {TProblemClass::Test, "", "2x=6", "????", "error 4 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*???", "error 4 #-1"},
        {TProblemClass::Test, "", "2x=6", "?2??:?", "error 6 #-1"},
        {TProblemClass::Test, "", "2x=6", "?:2??", "error 39 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*??-2?", "error 7 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*??(-2?", "error 5 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*??a?", "error 47 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*??0?", "error 9 #-1"},
        {TProblemClass::Test, "", "2x=6", "?:??0?", "error 8 #-1"},
        {TProblemClass::Test, "", "2x=6", "?*??2?", "error 52 #-1"},
        {TProblemClass::Test, "", "2x=6", "?:??4?", "error 40 #-1"},
        {TProblemClass::Test, "", "2x=6", "?:??2?", "ok :2"},
        {TProblemClass::Test, "", "2x=6", "?:??(-2)?", "ok :(-2)"},
        {TProblemClass::Test, "", "2x=6", "?:??{1/2}?", "error 43 #-1"},
        {TProblemClass::Test, "", "{x/3}+{x/6}=1", "?*??12?", "ok *12"},
        {TProblemClass::Test, "", "{x/3}+{x/6}=1", "?*??5?", "error 31 #-1"},
        {TProblemClass::Test, "", "{x/3}+{x/6}=1", "?*??(-6)?", "error 38 #-1"},
        {TProblemClass::Test, "", "{x/3}+{x/6}=1", "?*??{1/2}?", "error 42 #-1"},
        {TProblemClass::Test, "", "{x/3}+{x/6}=1", "?:??6?", "error 51 #-1"},
        {TProblemClass::Test, "", "{2/3}x=4", "?:??{2/3}?", "ok :{2/3}"},
        {TProblemClass::Test, "", "{2/3}x=4", "?:??2?", "ok :2"},
        {TProblemClass::Test, "", "{2/3}x=4", "?:??5?", "error 46 #-1"},
        {TProblemClass::Test, "", "{2/3}x=4", "?:??3?", "error 51 #-1"},
        {TProblemClass::Test, "", "1{1/2}x=3", "?:??1{1/2}?", "ok :1{1/2}"},
        {TProblemClass::Test, "", "1{1/2}x=3", "?:??5?", "error 45 #-1"},
        {TProblemClass::Test, "", "2x+4=6y", "?:??4?", "error 41 #-1"},
        {TProblemClass::Test, "", "2x+4=6y", "?:??{1/2}?", "error 44 #-1"},
        {TProblemClass::Vaheta, "", "-x+1{1/2}=3", "?:??2?", "error 55 #-1"},
        {TProblemClass::Vaheta, "", "x-3=2", "?:??2?", "error 37 #-1"},
        {TProblemClass::Vaheta, "", "{x/2}=1", "?*??(-1)?", "error 36 #0"},
        {TProblemClass::Vaheta, "", "{x/2}=1", "?:??(-1)?", "ok :(-1)"},
        {TProblemClass::VorratusKorruta, "3", "2<5", "?*??4?", "error 50 #-1"},
        {TProblemClass::VorratusKorruta, "3", "2<5", "?:??3?", "error 49 #0"},
        {TProblemClass::VorratusKorruta, "3", "2<5", "?*??3?", "ok *3"},
        {TProblemClass::VorratusJaga, "-2", "4<6", "?*??(-2)?", "error 49 #0"},
        {TProblemClass::VorratusJaga, "-2", "4<6", "?:??(-2)?", "ok :(-2)"},
    };
    for (const auto& c : cases) {
        auto task = Task(c.problemClass, c.parameter);
        EXPECT_EQ(ParamOutcome(task.get(), c.marked, c.typed), c.expected) << c.marked << " " << c.typed;
    }
}

}  // namespace
}  // namespace kolvik
