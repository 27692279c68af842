#pragma once

namespace kolvik {

// The window in which a problem type asks for the final answer, as the
// problem sees it; the window library implements it.
class TAnswerWindowPort {
public:
    virtual ~TAnswerWindowPort() = default;
    // Shows the window modally; true when the learner confirmed, false when
    // the window was closed.
    virtual bool ShowModal() = 0;
    // Shows the window without waiting.
    virtual void ShowNonModal() = 0;
    virtual bool IsVisible() const = 0;
    virtual void Close() = 0;
};

}  // namespace kolvik
