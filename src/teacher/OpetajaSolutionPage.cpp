// The answer and the solution preview of the teacher window: what the
// program's own solving makes of the task on the task page.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "files/ErrorsLog.h"
#include "session/SolutionPreview.h"
#include "teacher/OpetajaMain.h"
#include "teacher/OpetajaPageHelpers.h"
#include "teacher/PreviewSteps.h"
#include "workspace/MessageService.h"

namespace kolvik {

void TFormOpetajaMain::BuildSolutionPage()
{
    TabSheetLahendus = new QWidget;
    TabSheetLahendus->setObjectName("TabSheetLahendus");
    PageControl1->addTab(TabSheetLahendus, QString());
    auto* page = new QVBoxLayout(TabSheetLahendus);
    ScrollBoxLahendus = opetaja::NewFormulaBox(TabSheetLahendus, "ScrollBoxLahendus", 200);
    PreviewSteps = new TPreviewSteps(ScrollBoxLahendus);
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
    // The check and the answer are one work on the opening thread: the
    // answer is where the check's own solution ended.
    std::string answer;
    const TAcceptedWork findAnswer{[&answer](std::unique_ptr<TProblem> problem, const std::string&,
                                             const std::string&, const TWorkReport&) {
                                       try {
                                           answer = problem->CheckedAnswerText();
                                       } catch (const std::exception&) {
                                           answer.clear();  // the check has just solved it; nothing more to say
                                       }
                                   },
                                   {}};
    if (!CheckYlesanneCorrect(findAnswer))
        return;
    opetaja::ShowInView(FrameAvaldisLahendus, ScrollBoxVastus, answer);
}

void TFormOpetajaMain::SpeedButtonNaitaLahendusClick()
{
    FreeLahenduskaik();
    TTaskRecord record;
    record.ProblemType = PageProblemType();
    record.TaskText = FromQString(EditTekst->text());
    const int32_t mode = RadioButtonReziim[2]->isChecked() ? 2 : RadioButtonReziim[1]->isChecked() ? 1 : 0;
    // The check and the solution to the end are one work on the opening
    // thread, on the problem the check built.
    std::unique_ptr<TSolutionPreview> preview;
    if (!CheckYlesanneCorrect(PreviewAfterCheck(record, mode, preview)) || !preview)
        return;
    walkThrough_ = std::move(preview);
    for (const std::string& block : walkThrough_->LogBlocks())
        WriteErrorsLog(block);
    for (const TSolutionPreview::TMessage& message : walkThrough_->Messages()) {
        if (message.Help)
            ShowHelpMessage(message.Text);
        else
            ShowErrorMessage(message.Text, message.WaitSeconds);
    }
    if (!walkThrough_->Fault().empty())
        ShowErrorMessage(walkThrough_->Fault(), 0);
    // The steps, one view-only formula each under its caption (the step's
    // own, right also now that the preview's session is inactive), laid out
    // as they come into view.
    const TTaskSession& session = walkThrough_->Session();
    std::vector<TPreviewSteps::TStep> steps;
    steps.reserve(static_cast<std::size_t>(session.TopStep() + 1));
    for (int32_t i = 0; i <= session.TopStep(); ++i) {
        const TSolutionStep& step = session.Step(i);
        steps.push_back({i > 0 ? step.InfoText() : std::string(),
                         step.StartSign.empty() || i == 0 ? step.ExpressionText
                                                          : step.StartSign + " " + step.ExpressionText});
    }
    SetPageTab(TabSheetLahendus, true);
    PageControl1->setCurrentWidget(TabSheetLahendus);
    PreviewSteps->SetSteps(std::move(steps));
}

std::vector<std::string> TFormOpetajaMain::SolutionStepTexts() const
{
    std::vector<std::string> texts;
    if (walkThrough_ != nullptr) {
        const TTaskSession& session = walkThrough_->Session();
        for (int32_t i = 0; i <= session.TopStep(); ++i)
            texts.push_back(session.Step(i).ExpressionText);
    }
    return texts;
}

void TFormOpetajaMain::FreeLahenduskaik()
{
    if (PreviewSteps != nullptr)
        PreviewSteps->Clear();
    walkThrough_.reset();
}

void TFormOpetajaMain::SpeedButtonLahTagasiClick()
{
    FreeLahenduskaik();
    SetPageTab(TabSheetLahendus, false);
    PageControl1->setCurrentWidget(TabSheetUlesanne);
}

}  // namespace kolvik
