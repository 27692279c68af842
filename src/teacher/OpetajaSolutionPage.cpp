// The answer and the solution preview of the teacher window: what the
// program's own solving makes of the task on the task page.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

#include "files/ActionLog.h"
#include "files/ErrorsLog.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "session/TaskSession.h"
#include "teacher/OpetajaMain.h"
#include "teacher/OpetajaPageHelpers.h"
#include "workspace/MessageService.h"

namespace kolvik {

using namespace opetaja;

namespace {

// The preview draws the steps itself once the solving has ended.
class TPreviewViews : public TStepViewPort {
public:
    void ShowStep(int32_t, const TSolutionStep&) override {}
    void UpdateStep(int32_t, const TSolutionStep&) override {}
    void HideStep(int32_t) override {}
    void ShowErrorPlace(int32_t, const TErrorPlace&) override {}
    void FocusStep(int32_t, int32_t) override {}
};

class TPreviewMessages : public TMessagePort {
public:
    void ShowErrorMessage(const std::string& text, int32_t waitSeconds) override
    {
        kolvik::ShowErrorMessage(text, waitSeconds);
    }
    bool ShowWarningMessage(const std::string& text) override { return kolvik::ShowWarningMessage(text); }
    void ShowHelpMessage(const std::string& text) override { kolvik::ShowHelpMessage(text); }
    bool AskQuestion(const std::string&) override { return false; }
};

// The preview is no learner's work: nothing of it is recorded.
class TPreviewRecords : public TSessionRecordSink {
public:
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
};

TPreviewViews previewViews;
TPreviewMessages previewMessages;
TPreviewRecords previewRecords;

}  // namespace

void TFormOpetajaMain::BuildSolutionPage()
{
    TabSheetLahendus = new QWidget;
    TabSheetLahendus->setObjectName("TabSheetLahendus");
    PageControl1->addTab(TabSheetLahendus, QString());
    auto* page = new QVBoxLayout(TabSheetLahendus);
    ScrollBoxLahendus = NewFormulaBox(TabSheetLahendus, "ScrollBoxLahendus", 200);
    page->addWidget(ScrollBoxLahendus, 1);
    auto* buttons = new QHBoxLayout;
    SpeedButtonLahTagasi = new QPushButton(TabSheetLahendus);
    SpeedButtonLahTagasi->setObjectName("SpeedButtonLahTagasi");
    buttons->addStretch(1);
    buttons->addWidget(SpeedButtonLahTagasi);
    page->addLayout(buttons);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetLahendus), false);
    connect(SpeedButtonLahTagasi, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonLahTagasiClick);
    // Leaving the solution page closes the preview.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl1->widget(index) != TabSheetLahendus && walkThrough_ != nullptr) {
            FreeLahenduskaik();
            SetPageTab(TabSheetLahendus, false);
        }
    });
}

void TFormOpetajaMain::SpeedButtonNaitaVastusClick()
{
    if (!CheckYlesanneCorrect())
        return;
    std::string answer;
    try {
        std::unique_ptr<TAvaldis> tree = ParseAvaldis(FrameAvaldisUlesanne->Text());
        std::unique_ptr<TProblem> problem =
            Opening.BuildProblem(PageProblemType(), std::move(tree), BoxContentsOrWhole(FrameAvaldisParameetrid2->Text()));
        if (problem)
            answer = problem->ComputeAnswerText();
    } catch (const std::exception&) {
        answer.clear();  // validation has just built the same task; nothing more to say
    }
    ShowInView(FrameAvaldisLahendus, ScrollBoxVastus, answer);
}

void TFormOpetajaMain::SpeedButtonNaitaLahendusClick()
{
    if (!CheckYlesanneCorrect())
        return;
    FreeLahenduskaik();
    TTaskRecord record;
    record.ProblemType = PageProblemType();
    record.TaskText = FromQString(EditTekst->text());
    record.InitialExpression = FrameAvaldisUlesanne->Text();
    record.SetParameterText(FrameAvaldisParameetrid2->Text());
    std::unique_ptr<TProblem> problem;
    try {
        problem = Opening.BuildProblem(record.ProblemType, ParseAvaldis(record.InitialExpression),
                                       BoxContentsOrWhole(record.ParameterText));
    } catch (const std::exception&) {
        return;
    }
    TSessionPorts ports;
    ports.Views = &previewViews;
    ports.Messages = &previewMessages;
    ports.Records = &previewRecords;
    // The preview is activated once, and so logged once: solving to the end
    // activates the task anew, which is not logged a second time.
    auto solving = std::make_shared<bool>(false);
    ports.Log = [solving, activation = ActivateTaskLogText(record.InitialExpression)](const std::string& text) {
        if (!*solving || text != activation)
            WriteErrorsLog(text);
    };
    walkThrough_ = std::make_unique<TTaskSession>(record, std::move(problem), ports);
    walkThrough_->ActivateTask();
    const int32_t mode = RadioButtonReziim[2]->isChecked() ? 2 : RadioButtonReziim[1]->isChecked() ? 1 : 0;
    *solving = true;
    try {
        walkThrough_->SolveToEnd(mode);
    } catch (const std::exception& e) {
        ShowErrorMessage(e.what(), 0);
    }
    *solving = false;
    // The steps, one view-only formula each under its caption.
    int top = 2;
    for (int32_t i = 0; i <= walkThrough_->TopStep(); ++i) {
        const TSolutionStep& step = walkThrough_->Step(i);
        if (i > 0) {
            auto* caption = new QLabel(ToQString(step.InfoText()), ScrollBoxLahendus->ContentWidget());
            caption->move(2, top);
            caption->adjustSize();
            caption->show();
            top += caption->height() + 2;
            solutionCaptions_.push_back(caption);
        }
        auto* frame = new TFrameAvaldis(ScrollBoxLahendus->ContentWidget());
        frame->setObjectName(QString("FrameAvaldisLahendusSamm%1").arg(i));
        frame->SetText(step.StartSign.empty() || i == 0 ? step.ExpressionText
                                                        : step.StartSign + " " + step.ExpressionText);
        frame->SetEditMode(2);
        frame->SetCursorShown(false);
        frame->move(2, top);
        frame->RedrawDetached();
        frame->show();
        top += frame->height() + 6;
        solutionFrames_.push_back(frame);
    }
    ScrollBoxLahendus->FitContent(2);
    walkThrough_->DeactivateTask();
    walkThrough_->SetSolved(false);
    SetPageTab(TabSheetLahendus, true);
    PageControl1->setCurrentWidget(TabSheetLahendus);
}

std::vector<std::string> TFormOpetajaMain::SolutionStepTexts() const
{
    std::vector<std::string> texts;
    if (walkThrough_ != nullptr) {
        for (int32_t i = 0; i <= walkThrough_->TopStep(); ++i)
            texts.push_back(walkThrough_->Step(i).ExpressionText);
    }
    return texts;
}

void TFormOpetajaMain::FreeLahenduskaik()
{
    for (TFrameAvaldis* frame : solutionFrames_)
        delete frame;
    solutionFrames_.clear();
    for (QLabel* caption : solutionCaptions_)
        delete caption;
    solutionCaptions_.clear();
    walkThrough_.reset();
}

void TFormOpetajaMain::SpeedButtonLahTagasiClick()
{
    FreeLahenduskaik();
    SetPageTab(TabSheetLahendus, false);
    PageControl1->setCurrentWidget(TabSheetUlesanne);
}

}  // namespace kolvik
