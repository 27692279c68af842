#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kolvik {

// One choice of an answer window: a radio button with its caption and hint,
// both indices into the general table MSG. A choice without a caption
// (CaptionIndex -1) stands beside the formula and means "the formula is the
// answer".
struct TAnswerOption {
    int32_t CaptionIndex = -1;
    int32_t HintIndex = -1;
};

// What an answer window shows: the question, an optional formula (read-only,
// in the linear notation) and the choices in the order the window stacks
// them. Every decision about the answer stays with the problem; the window
// only reports which choice is checked.
struct TAnswerSpec {
    int32_t QuestionIndex = -1;  // MSG
    std::string FormulaText;     // empty: the window shows no formula
    std::vector<TAnswerOption> Options;
};

// The chosen option of a window with nothing checked.
inline constexpr int32_t NoAnswerChosen = -1;

// The window in which a problem type asks for the final answer, as the
// problem sees it; the window library implements it, tests script it.
class TAnswerWindowPort {
public:
    virtual ~TAnswerWindowPort() = default;
    // Shows the window modally; true when the learner confirmed, false when
    // the window was cancelled or closed.
    virtual bool ShowModal() = 0;
    // Shows the window without waiting (while an error message is on screen).
    virtual void ShowNonModal() = 0;
    virtual bool IsVisible() const = 0;
    virtual void Hide() = 0;
    virtual void Close() = 0;
    // Copies the current language's texts into the window.
    virtual void RakendaKeel() = 0;
    // The index into the spec's Options of the checked choice, or
    // NoAnswerChosen. The choice survives hiding and showing again.
    virtual int32_t ChosenOption() const = 0;

    // What the window was made to show (set by CreateAnswerWindowPort).
    TAnswerSpec Spec;
};

// How a problem obtains its answer window: the user interface installs a
// creator once for the process; tests install a scripted one. Returns the
// creator replaced.
using TAnswerWindowCreator = std::function<std::unique_ptr<TAnswerWindowPort>(const TAnswerSpec& spec)>;
TAnswerWindowCreator SetAnswerWindowCreator(TAnswerWindowCreator creator);
// A new window for the spec from the installed creator, its Spec filled;
// EInternalError when none is installed or it gives none.
std::unique_ptr<TAnswerWindowPort> CreateAnswerWindowPort(const TAnswerSpec& spec);

// The answer a window shows as text: the caption of the chosen option in the
// current language, the formula text for the formula option, empty when
// nothing is chosen.
std::string AnswerWindowText(const TAnswerWindowPort& window);

}  // namespace kolvik
