#include "session/SolutionPreview.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "files/ActionLog.h"
#include "session/NullRecordSink.h"

namespace kolvik {

// The windows of the preview: no step views (the caller draws the steps
// once solved), no records, the messages and the log kept; solving to the
// end runs here and now, told the report.
class TSolutionPreview::TPorts : public TStepViewPort,
                                 public TMessagePort,
                                 public TNullRecordSink,
                                 public TSessionHost {
public:
    TPorts(TSolutionPreview& preview, TWorkReport report) : preview_(preview), report_(std::move(report)) {}

    void RunSessionWork(const std::function<void(const TWorkReport& report)>& work) override { work(report_); }
    bool TeachersView() const override { return true; }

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

private:
    TSolutionPreview& preview_;
    TWorkReport report_;
};

TSolutionPreview::TSolutionPreview(TTaskRecord record, std::unique_ptr<TProblem> problem, int32_t inputMode,
                                   const TWorkReport& report)
    : ports_(std::make_unique<TPorts>(*this, report))
{
    TSessionPorts ports;
    ports.Views = ports_.get();
    ports.Messages = ports_.get();
    ports.Records = ports_.get();
    ports.Host = ports_.get();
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

TAcceptedWork PreviewAfterCheck(const TTaskRecord& record, int32_t inputMode,
                                std::unique_ptr<TSolutionPreview>& preview)
{
    return {[record, inputMode, &preview](std::unique_ptr<TProblem> problem, const std::string& expression,
                                          const std::string& parameters, const TWorkReport& report) {
                TTaskRecord checked = record;
                checked.InitialExpression = expression;
                checked.SetParameterText(parameters);
                preview = std::make_unique<TSolutionPreview>(std::move(checked), std::move(problem), inputMode, report);
            },
            // The preview takes the check's own steps without searching for
            // them (the boxes of input modes 1 and 2 take more).
            [](const TProblem& problem) {
                const std::vector<TProblem::TSolvedPathStep>* path = problem.SolvedPath();
                return path != nullptr && !path->empty() ? static_cast<double>(path->front().WorkToEnd) : 0.0;
            }};
}

}  // namespace kolvik
