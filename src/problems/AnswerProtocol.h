#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "problems/AnswerWindowPort.h"
#include "problems/Problem.h"

namespace kolvik {

// The answer of a problem type with an answer window, as plain functions of
// the final expression and the chosen option; the window only shows the spec
// and reports the choice.
struct TAnswerKind {
    // What the window shows for the final expression.
    TAnswerSpec (*Spec)(const TProblem& problem, const TAvaldis& expression) = nullptr;
    // Judges the chosen option (an index into the spec's options, or
    // NoAnswerChosen): true when it is right; no choice or a wrong one raises
    // EProblemException with the type's code.
    bool (*Check)(const TAvaldis& expression, int32_t chosen) = nullptr;
    // The answer written to the solution log; empty where the type has no
    // text for the expression.
    std::string (*Text)(const TAvaldis& expression) = nullptr;
};

// A problem whose answer is given in a window of the kind.
class TAnswerWindowProblem : public TProblem {
public:
    TAnswerWindowProblem(const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> avaldis,
                         TTStrings parameters, const TAnswerKind& kind);

    void CreateAnswerWindow(const TAvaldis& expression) override;
    // The kind's judgement of the window's choice (no window: nothing chosen).
    bool CheckAnswer(const TAvaldis& expression) override;
    std::string AnswerText(const TAvaldis& expression) const override;

    const TAnswerKind& Kind() const { return kind_; }

private:
    const TAnswerKind& kind_;
};

// The problem maker of a descriptor row whose type answers in a window.
template <const TAnswerKind& Kind>
std::unique_ptr<TProblem> MakeAnswerWindowProblem(const TProblemDescriptor& descriptor,
                                                  std::unique_ptr<TAvaldis> expression, TTStrings parameters)
{
    return std::make_unique<TAnswerWindowProblem>(descriptor, std::move(expression), std::move(parameters), Kind);
}

// How a give-the-answer action ended.
enum class TAnswerResult {
    NotFinal,   // the final check refused the expression (Code)
    Cancelled,  // the learner cancelled the window; nothing is recorded
    Refused,    // the type takes no answer at all (the test type; Code)
    Answered,   // the answer is right and recorded (Text)
};
struct TAnswerOutcome {
    TAnswerResult Result = TAnswerResult::NotFinal;
    int32_t Code = -1;
    std::string Text;
};

// Told of each wrong answer (the EProblemException code of CheckAnswer) while
// the window stays in view behind the message; the caller logs and shows it.
using TWrongAnswerHandler = std::function<void(int32_t code)>;

// The give-the-answer sequence of a task on the learner's last expression:
// the final check; the answer window; the loop of showing it modally and
// checking the choice, a wrong choice reported through onWrong and the window
// shown again; then the answer text for the log. The window is freed on
// every path; exceptions other than EProblemException pass on.
TAnswerOutcome GiveAnswer(TProblem& problem, const TAvaldis& expression, const TWrongAnswerHandler& onWrong);

}  // namespace kolvik
