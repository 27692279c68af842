// A task of any type through the teacher's task check, the automatic solver
// and the answer. The input is a type byte, then the task as a generator
// writes it ("expression;parameters") up to the first newline, then one byte
// for the option the answer window reports and the text of the learner's
// answer. A task the check accepts is solved twice: by the solver that gives
// the answer text and one automatic step after another as the session takes
// them; the answer is then given, on the learner's text when it parses, else
// on the last step. Failures must be the core's exceptions; a crash, a hang
// or a sanitizer report is a finding. The work of an input is bounded more
// tightly than the program bounds it (see below), so that the fuzzer does
// not spend its time on tasks refused by the bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "files/TaskFile.h"
#include "model/AvaldisParser.h"
#include "model/Exception.h"
#include "model/WorkBound.h"
#include "problems/AnswerProtocol.h"
#include "problems/AnswerWindowPort.h"
#include "problems/Problem.h"
#include "problems/ProblemFactory.h"
#include "problems/TaskCheck.h"
#include "teacher/TaskPageText.h"
#include "texts/keeled.h"

namespace {

using namespace kolvik;

// Steps of the step-by-step solution; the solver's own bound is larger, but
// a task short enough for the fuzzer is done long before.
constexpr int MaxSteps = 200;

int32_t chosenOption = NoAnswerChosen;

// An answer window that reports the input's option once and is cancelled
// when shown again, so that a wrong choice does not loop.
class TFuzzAnswerWindow : public TAnswerWindowPort {
public:
    bool ShowModal() override { return shown_++ == 0; }
    void ShowNonModal() override {}
    bool IsVisible() const override { return false; }
    void Hide() override {}
    void Close() override {}
    void RakendaKeel() override {}
    int32_t ChosenOption() const override { return chosenOption; }

private:
    int shown_ = 0;
};

using fuzz::Check;

std::unique_ptr<TAvaldis> TryParse(std::string_view text)
{
    try {
        return ParseAvaldis(text);
    } catch (const Exception&) {
        return nullptr;
    }
}

// The accepted problem's answer, its step-by-step solution and the answer
// given on the learner's text or on the last step.
void SolveAndAnswer(TProblem& problem, std::string_view answerText)
{
    try {
        (void)problem.ComputeAnswerText();
    } catch (const Exception&) {
    }
    // Copying the task is work too: with the input's bound spent it is
    // refused like the steps.
    std::unique_ptr<TAvaldis> current;
    try {
        current = problem.TaskExpression()->Clone();
        for (int step = 0; step < MaxSteps && current; ++step) {
            const int32_t rule = problem.NextRule(*current);
            if (rule < 0)
                break;
            problem.ApplyRuleAutomatically(current, rule);
        }
    } catch (const Exception&) {
    }
    std::unique_ptr<TAvaldis> answer = TryParse(answerText);
    const TAvaldis* given = answer ? answer.get() : current.get();
    if (given == nullptr)
        return;
    try {
        (void)GiveAnswer(problem, *given, [](int32_t) {});
    } catch (const Exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Most bytes name a type 0..60; the rest are types outside the table.
    const auto typeByte = static_cast<unsigned char>(input[0]);
    const int32_t type = typeByte < 244 ? typeByte % 61 : typeByte;
    std::string_view rest = input.substr(1);
    std::string_view answerText;
    chosenOption = NoAnswerChosen;
    if (const std::size_t newline = rest.find('\n'); newline != std::string_view::npos) {
        std::string_view after = rest.substr(newline + 1);
        rest = rest.substr(0, newline);
        if (!after.empty()) {
            chosenOption = static_cast<int32_t>(static_cast<unsigned char>(after[0]) % 8) - 1;
            answerText = after.substr(1);
        }
    }
    const std::size_t semicolon = rest.find(';');
    const std::string expression(rest.substr(0, semicolon));
    const std::string parameters(semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1));

    // One bound on the work of the whole input (see TaskWorkUnits). A task
    // that takes much longer than one spending it does work the bound does
    // not count.
    const TWorkBound bound(fuzz::TaskWorkUnits);
    bool built = false;
    TTaskOpening opening;
    opening.CreateProblem = [&](int32_t problemType, std::unique_ptr<TAvaldis> tree, TTStrings parameterList) {
        std::unique_ptr<TProblem> problem;
        try {
            problem = CreateProblemByType(problemType, std::move(tree), std::move(parameterList));
        } catch (const Exception&) {
            throw;  // a refusal
        } catch (...) {
            std::abort();  // the task check would hide it as one
        }
        Check(problem != nullptr);
        built = true;
        // The task check turns any exception into a refusal: one that is
        // not the core's own must not hide there.
        try {
            SolveAndAnswer(*problem, answerText);
        } catch (...) {
            std::abort();
        }
        return problem;
    };
    const TTaskVerdict result = CheckTask(type, expression, parameters, opening.CreateProblem);
    // A refusal always says why; an accepted task has been built.
    Check(result.Accepted ? built && result.Problem != nullptr && result.Reason.empty()
                          : result.Problem == nullptr && !result.Reason.empty());
    if (result.BadPowerStart >= 0)
        Check(result.BadPowerStart <= result.BadPowerEnd);
    (void)CleanTaskExpression(expression);
    (void)TaskTextWithPlaceholder(type, expression, parameters);
    return 0;
}

// The texts and the answer window are set up before the first input, and a
// small task is solved once: what the core keeps from its first use on (the
// buffer of the tree walks) is then not taken during an input. An input that
// ends with more allocations than frees is run again and checked for leaks,
// which doubles the time of the first input of every run.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    SetDefaultTexts();
    SetAnswerWindowCreator([](const TAnswerSpec&) { return std::make_unique<TFuzzAnswerWindow>(); });
    static constexpr char warmUp[] = "\x02{24/28}\n\x01";
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(warmUp), sizeof warmUp - 1);
    return 0;
}
