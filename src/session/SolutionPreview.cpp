#include "session/SolutionPreview.h"

#include <exception>
#include <utility>

#include "files/ActionLog.h"

namespace kolvik {

// The windows of the preview: no step views (the caller draws the steps
// once solved), no records, the messages and the log kept.
class TSolutionPreview::TPorts : public TStepViewPort, public TMessagePort, public TSessionRecordSink {
public:
    explicit TPorts(TSolutionPreview& preview) : preview_(preview) {}

    void ShowStep(int32_t, const TSolutionStep&) override {}
    void UpdateStep(int32_t, const TSolutionStep&) override {}
    void HideStep(int32_t) override {}
    void ShowErrorPlace(int32_t, const TErrorPlace&) override {}
    void FocusStep(int32_t, int32_t) override {}

    void ShowErrorMessage(const std::string& text, int32_t waitSeconds) override
    {
        preview_.messages_.push_back({false, text, waitSeconds});
    }
    // Nobody is asked while the preview is solved: a warning or a question
    // is answered no.
    bool ShowWarningMessage(const std::string& text) override
    {
        preview_.messages_.push_back({false, text, 0});
        return false;
    }
    void ShowHelpMessage(const std::string& text) override { preview_.messages_.push_back({true, text, 0}); }
    bool AskQuestion(const std::string&) override { return false; }

    void AddEditorSelectError(const TEditorSelectErrorRecord&) override {}
    void AddRuleSelectError(const TRuleSelectErrorRecord&) override {}
    void AddIncorrectRuleError(const TIncorrectRuleErrorRecord&) override {}
    void AddArithmError(const TArithmErrorRecord&) override {}
    void AddRuleFirstInputError(const TRuleFirstInputErrorRecord&) override {}
    void AddRuleSecondInputError(const TRuleSecondInputErrorRecord&) override {}
    void AddRuleObjectError(const TRuleObjectErrorRecord&) override {}
    void AddResultError(const TResultErrorRecord&) override {}
    void AddResultWindowError(const TResultWindowErrorRecord&) override {}
    void AddRuleSelectHelp(const TRuleSelectHelpRecord&) override {}
    void AddObjectSelectHelp(const TObjectSelectHelpRecord&) override {}
    void AddFirstInputHelp(const TFirstInputHelpRecord&) override {}
    void AddSecondInputHelp(const TSecondInputHelpRecord&) override {}
    void AddWindowInputHelp(const TWindowInputHelpRecord&) override {}
    void AddAutoSolveHelp(const TAutoSolveHelpRecord&) override {}
    void AddStructureExtendHelp(const TStructureExtendHelpRecord&) override {}

private:
    TSolutionPreview& preview_;
};

TSolutionPreview::TSolutionPreview(TTaskRecord record, std::unique_ptr<TProblem> problem, int32_t inputMode)
    : ports_(std::make_unique<TPorts>(*this))
{
    TSessionPorts ports;
    ports.Views = ports_.get();
    ports.Messages = ports_.get();
    ports.Records = ports_.get();
    // The preview is activated once, and so logged once: solving to the end
    // activates the task anew, which is not logged a second time.
    ports.Log = [this, activation = ActivateTaskLogText(record.InitialExpression)](const std::string& text) {
        if (!solving_ || text != activation)
            logBlocks_.push_back(text);
    };
    session_ = std::make_unique<TTaskSession>(std::move(record), std::move(problem), ports);
    session_->ActivateTask();
    solving_ = true;
    try {
        session_->SolveToEnd(inputMode);
    } catch (const std::exception& e) {
        fault_ = e.what();
    }
    solving_ = false;
    session_->DeactivateTask();
    session_->SetSolved(false);
}

TSolutionPreview::~TSolutionPreview() = default;

}  // namespace kolvik
