/*
 * Runs the giving of a final answer, from the check that the expression is finished to the text
 * for the log. GiveAnswer drives the problem through its virtual methods; TAnswerWindowProblem
 * forwards those to the functions of its kind and obtains its window through the creator installed
 * for the process. A creator must therefore be installed before such a problem reaches
 * CreateAnswerWindow, or EInternalError leaves the sequence.
 */
#include "problems/AnswerProtocol.h"

#include <utility>

#include "model/Exception.h"
#include "model/WorkBound.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

TAnswerWindowCreator& InstalledAnswerWindowCreator()
{
    static TAnswerWindowCreator creator;
    return creator;
}

// Frees the problem's answer window when the sequence is left.
class TAnswerWindowGuard {
public:
    explicit TAnswerWindowGuard(TProblem& problem) : problem_(problem) {}
    ~TAnswerWindowGuard() { problem_.FreeAnswerWindow(); }
    TAnswerWindowGuard(const TAnswerWindowGuard&) = delete;
    TAnswerWindowGuard& operator=(const TAnswerWindowGuard&) = delete;

private:
    TProblem& problem_;
};

}  // namespace

TAnswerWindowCreator SetAnswerWindowCreator(TAnswerWindowCreator creator)
{
    // The replaced creator goes back to the caller, who can reinstall it later.
    return std::exchange(InstalledAnswerWindowCreator(), std::move(creator));
}

std::unique_ptr<TAnswerWindowPort> CreateAnswerWindowPort(const TAnswerSpec& spec)
{
    auto& creator = InstalledAnswerWindowCreator();
    if (!creator)
        throw EInternalError("no answer window is available");
    // The lambda limits the pause to the creator's call: work counting resumes as soon as it
    // returns or throws.
    auto window = [&] {
        const TWorkPause pause;  // the window's making is no search
        return creator(spec);
    }();
    if (!window)
        throw EInternalError("no answer window is available");
    // Set only after the creator returns, so a creator must read its argument, not the window's
    // Spec. AnswerWindowText later looks the chosen index up in this copy.
    window->Spec = spec;
    return window;
}

std::string AnswerWindowText(const TAnswerWindowPort& window)
{
    const int32_t chosen = window.ChosenOption();
    // Covers NoAnswerChosen (-1) as well as an index past the options: with two options only 0 and
    // 1 go on.
    if (chosen < 0 || chosen >= static_cast<int32_t>(window.Spec.Options.size()))
        return {};
    const int32_t caption = window.Spec.Options[static_cast<std::size_t>(chosen)].CaptionIndex;
    if (caption < 0)
        return window.Spec.FormulaText;
    return Msg(caption);
}

TAnswerWindowProblem::TAnswerWindowProblem(const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> avaldis,
                                           TTStrings parameters, const TAnswerKind& kind)
    : TProblem(descriptor, std::move(avaldis), std::move(parameters)), kind_(kind)
{
}

void TAnswerWindowProblem::CreateAnswerWindow(const TAvaldis& expression)
{
    AnswerWindow = CreateAnswerWindowPort(kind_.Spec(*this, expression));
}

bool TAnswerWindowProblem::CheckAnswer(const TAvaldis& expression)
{
    return kind_.Check(expression, AnswerWindow ? AnswerWindow->ChosenOption() : NoAnswerChosen);
}

std::string TAnswerWindowProblem::AnswerText(const TAvaldis& expression) const
{
    return kind_.Text(expression);
}

TAnswerOutcome GiveAnswer(TProblem& problem, const TAvaldis& expression, const TWrongAnswerHandler& onWrong)
{
    TAnswerOutcome outcome;
    // CheckFinal takes a non-const expression, so the sequence works on a copy and the caller's
    // stays as it was.
    std::unique_ptr<TAvaldis> last = expression.Clone();
    try {
        problem.CheckFinal(*last);
    } catch (const EProblemException& e) {
        outcome.Result = TAnswerResult::NotFinal;
        outcome.Code = e.Code;
        return outcome;
    }
    // Stands before the creation so that the window is freed even when a later step throws.
    TAnswerWindowGuard guard(problem);
    problem.CreateAnswerWindow(*last);
    for (;;) {
        if (!problem.ShowAnswerWindow(true)) {
            outcome.Result = TAnswerResult::Cancelled;
            return outcome;
        }
        try {
            // A plain false reports nothing and just shows the window again; only an exception
            // reaches onWrong.
            if (problem.CheckAnswer(*last))
                break;
        } catch (const EProblemException& e) {
            // Shown without waiting, so the window stays in view while onWrong runs; it is closed
            // before the next modal showing.
            problem.ShowAnswerWindow(false);
            if (onWrong)
                onWrong(e.Code);
            problem.CloseAnswerWindow();
            if (problem.ProblemType() == static_cast<int32_t>(TProblemClass::Test)) {
                outcome.Result = TAnswerResult::Refused;
                outcome.Code = e.Code;
                return outcome;
            }
        }
    }
    outcome.Result = TAnswerResult::Answered;
    outcome.Text = problem.AnswerText(*last);
    return outcome;
}

}  // namespace kolvik
