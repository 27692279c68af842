#pragma once

// Helpers of the problem-type tests: a problem object built without the
// constructor's validation (to judge any expression against a type), the code
// a final check raises, and a scripted answer window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/AvaldisParser.h"
#include "problems/AnswerProtocol.h"
#include "problems/Problem.h"
#include "problems/ProblemException.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemLetterEquations.h"
#include "problems/ProblemLetterValues.h"
#include "problems/ProblemSolutionChecks.h"
#include "problems/ProblemSystems.h"

namespace kolvik::testing_support {

// The final check passed.
inline constexpr int32_t Final = -1;

// The row of a type: the type table's, or one of the rows built but not yet
// in the table (their tasks need rules still to come).
inline const TProblemDescriptor* RowOf(int32_t type)
{
    if (const TProblemDescriptor* row = FindProblemDescriptor(type))
        return row;
    for (const TProblemDescriptor* row :
         {&ProblemKontrolliLahendDescriptor, &ProblemVorratusKontrolliLahendDescriptor,
          &ProblemHulkliikmeVaartusDescriptor, &ProblemAsteVaartusDescriptor, &ProblemMuutujaVaartusDescriptor,
          &ProblemSusteemAsendusDescriptor, &ProblemSusteemLiitmisDescriptor, &ProblemVorrandParameeterDescriptor}) {
        if (row->Type == type)
            return row;
    }
    return nullptr;
}

// The class-level answers of a type's row.
inline TIntegers Rules(int32_t type)
{
    return RowOf(type)->AllowedRules();
}
inline bool Substitutes(int32_t type)
{
    const TIntegers rules = Rules(type);
    return std::find(rules.begin(), rules.end(), 36) != rules.end();
}
inline TParamTemplate Template(int32_t type, const TAvaldis* expression)
{
    const TProblemDescriptor* row = RowOf(type);
    return row->ParamTemplate != nullptr ? row->ParamTemplate(expression) : TParamTemplate();
}

// A problem of the type for the task, parameters read but not validated.
inline std::unique_ptr<TProblem> Unvalidated(int32_t type, const std::string& task, TTStrings parameters = {})
{
    const TProblemDescriptor* row = RowOf(type);
    EXPECT_NE(row, nullptr) << "type " << type;
    if (row == nullptr)
        return nullptr;
    std::unique_ptr<TProblem> problem =
        row->Create != nullptr ? row->Create(*row, ParseAvaldis(task), std::move(parameters))
                               : std::make_unique<TProblem>(*row, ParseAvaldis(task), std::move(parameters));
    problem->ParseParameters();
    return problem;
}

// The code CheckFinal raises for the expression, Final when it passes.
inline int32_t FinalCode(const TProblem& problem, const std::string& expression)
{
    std::unique_ptr<TAvaldis> e = ParseAvaldis(expression);
    try {
        problem.CheckFinal(*e);
        return Final;
    } catch (const EProblemException& error) {
        return error.Code;
    }
}

// The code a call raises as EProblemException; Final when it returns.
template <class F>
int32_t ProblemCode(F&& call)
{
    try {
        call();
        return Final;
    } catch (const EProblemException& error) {
        return error.Code;
    }
}

// The code with which the task is refused; Final when it is accepted.
inline int32_t TaskCode(int32_t type, const std::string& task, TTStrings parameters = {})
{
    return ProblemCode([&] { (void)CreateProblem(*RowOf(type), ParseAvaldis(task), std::move(parameters)); });
}

// Tables of tasks of several types: the code the task is refused with
// (Final: accepted), the code of the final check of an expression of the
// task (Final: finished), the answer the solver reaches.
struct TTaskCase {
    int32_t type;
    std::string task;
    TTStrings parameters;
    int32_t code;
};
struct TFinalCase {
    int32_t type;
    std::string task;
    TTStrings parameters;
    std::string expression;
    int32_t code;
};
struct TSolvedCase {
    int32_t type;
    std::string task;
    TTStrings parameters;
    std::string answer;
};

inline void ExpectTaskCodes(const std::vector<TTaskCase>& cases)
{
    for (const TTaskCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + c.task);
        EXPECT_EQ(TaskCode(c.type, c.task, c.parameters), c.code);
    }
}

inline void ExpectFinalCodes(const std::vector<TFinalCase>& cases)
{
    for (const TFinalCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + c.expression);
        EXPECT_EQ(FinalCode(*Unvalidated(c.type, c.task, c.parameters), c.expression), c.code);
    }
}

inline void ExpectSolved(const std::vector<TSolvedCase>& cases)
{
    for (const TSolvedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + c.task);
        const auto problem = CreateProblem(*RowOf(c.type), ParseAvaldis(c.task), c.parameters);
        EXPECT_EQ(problem->ComputeAnswerText(), c.answer);
    }
}

// An answer window that plays a script: each modal show takes the next step
// (a choice and whether the learner confirms); every call is logged.
class TScriptedAnswerWindow : public TAnswerWindowPort {
public:
    struct TStep {
        int32_t Choice = NoAnswerChosen;
        bool Confirm = true;
    };

    TScriptedAnswerWindow(std::vector<TStep> script, std::vector<std::string>& log)
        : script_(std::move(script)), log_(log)
    {
    }

    bool ShowModal() override
    {
        log_.push_back("modal");
        if (next_ >= script_.size())
            return false;
        const TStep step = script_[next_++];
        chosen_ = step.Choice;
        visible_ = false;
        return step.Confirm;
    }
    void ShowNonModal() override
    {
        log_.push_back("shown");
        visible_ = true;
    }
    bool IsVisible() const override { return visible_; }
    void Hide() override
    {
        log_.push_back("hidden");
        visible_ = false;
    }
    void Close() override
    {
        log_.push_back("closed");
        visible_ = false;
    }
    void RakendaKeel() override {}
    int32_t ChosenOption() const override { return chosen_; }

private:
    std::vector<TStep> script_;
    std::size_t next_ = 0;
    int32_t chosen_ = NoAnswerChosen;
    bool visible_ = false;
    std::vector<std::string>& log_;
};

// Installs a creator of scripted windows for the life of the object; the
// spec of the last window made is kept.
class TAnswerScript {
public:
    explicit TAnswerScript(std::vector<TScriptedAnswerWindow::TStep> script)
    {
        previous_ = SetAnswerWindowCreator([this, script](const TAnswerSpec& spec) {
            LastSpec = spec;
            ++WindowsMade;
            return std::make_unique<TScriptedAnswerWindow>(script, Log);
        });
    }
    ~TAnswerScript() { SetAnswerWindowCreator(std::move(previous_)); }
    TAnswerScript(const TAnswerScript&) = delete;
    TAnswerScript& operator=(const TAnswerScript&) = delete;

    std::vector<std::string> Log;
    TAnswerSpec LastSpec;
    int WindowsMade = 0;

private:
    TAnswerWindowCreator previous_;
};

}  // namespace kolvik::testing_support
