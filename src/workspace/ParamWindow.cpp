#include "workspace/ParamWindow.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "model/AvaldisStrings.h"
#include "texts/keeled.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

constexpr int ParamClientWidth = 362;
constexpr int ParamClientHeight = 240;
constexpr int LabelPanelHeight = 41;
// The line grows to show a longer text whole (a note of the keys a box did
// not take), up to half the window; the editor keeps the rest.
constexpr int MostLabelPanelHeight = ParamClientHeight / 2;
constexpr int EditorMargin = 10;

TParamWindowHelpRecorder& Recorder()
{
    static TParamWindowHelpRecorder recorder;
    return recorder;
}

// The keys the editor's boxes dropped since its last confirmation, a text
// for each box in the order they were dropped; empty when none.
std::string DroppedKeysOf(const TFrameAvaldis& frame)
{
    const TStrings contents = BoxContents(frame.Text());
    std::string text;
    std::vector<int> told;
    for (const TFrameAvaldis::TDroppedKey& first : frame.DroppedKeys()) {
        if (std::find(told.begin(), told.end(), first.Box) != told.end())
            continue;
        told.push_back(first.Box);
        std::vector<char32_t> keys;
        for (const TFrameAvaldis::TDroppedKey& dropped : frame.DroppedKeys())
            if (dropped.Box == first.Box)
                keys.push_back(dropped.Key);
        const bool inside = first.Box >= 0 && static_cast<std::size_t>(first.Box) < contents.size();
        const std::string one =
            KeysDroppedText(first.Code, keys, inside ? contents[static_cast<std::size_t>(first.Box)] : "");
        if (!one.empty())
            text += (text.empty() ? "" : " ") + one;
    }
    return text;
}

}  // namespace

TFormParamWindow::TFormParamWindow(QWidget* parent) : TPlacedDialog(parent)
{
    setObjectName(QStringLiteral("FormParamWindow"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Kolvik"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);
    resize(ParamClientWidth, ParamClientHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    panelLabel_ = new QFrame(this);
    panelLabel_->setObjectName(QStringLiteral("PanelLabel"));
    panelLabel_->setFixedHeight(LabelPanelHeight);
    auto* panelLayout = new QVBoxLayout(panelLabel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    boxLabel_ = new TMyScrollBox(panelLabel_);
    boxLabel_->setObjectName(QStringLiteral("ScrollBoxLabel"));
    boxLabel_->setFrameShape(QFrame::NoFrame);
    boxLabel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelLayout->addWidget(boxLabel_);
    label_ = new QLabel(boxLabel_->ContentWidget());
    label_->setObjectName(QStringLiteral("LabelTekst"));
    QFont labelFont = label_->font();
    labelFont.setBold(true);
    labelFont.setPointSize(10);
    label_->setFont(labelFont);
    label_->setWordWrap(true);
    label_->move(2, 2);
    layout->addWidget(panelLabel_);

    boxAvaldis_ = new TMyScrollBox(this);
    boxAvaldis_->setObjectName(QStringLiteral("ScrollBoxAvaldis"));
    boxAvaldis_->setFrameShape(QFrame::NoFrame);
    MakeWhite(*boxAvaldis_->viewport());
    MakeWhite(*boxAvaldis_->ContentWidget());
    layout->addWidget(boxAvaldis_, 1);

    frame_ = new TFrameAvaldis(boxAvaldis_->ContentWidget());
    frame_->setObjectName(QStringLiteral("FrameAvaldis"));
    frame_->move(EditorMargin, EditorMargin);
    frame_->OnResize = [this](TFrameAvaldis*) { boxAvaldis_->FitContent(); };
    frame_->AfterConstraintEditConfirmAction = [this] {
        droppedKeysText_ = DroppedKeysOf(*frame_);
        accept();
        return false;  // the rule checks the input; the editor keeps its boxes
    };
    frame_->AfterConstraintEditCancelAction = [this] { reject(); };
    frame_->AfterConstraintEditHelpAction = [this] { InputHelp(); };
    // The keys a box did not take are told where the rule's text stands,
    // each once, while the caret stays in that box.
    frame_->OnKeyNote = [this](TFrameAvaldis*, const std::string& note) {
        ShowLabel(note.empty() ? labelText_ : note);
    };
    frame_->SetEditMode(1);
    boxAvaldis_->FitContent();
}

TFormParamWindow::~TFormParamWindow() = default;

void TFormParamWindow::SetLabelText(const std::string& text)
{
    labelText_ = text;
    ShowLabel(text);
}

void TFormParamWindow::ShowLabel(const std::string& text)
{
    label_->setText(ToQString(text));
    // As wide as the window (no scroll bar takes a part of it while the text
    // fits), as high as its lines wrapped so.
    const int width = std::max(this->width(), ParamClientWidth) - 4;
    label_->setFixedWidth(width);
    label_->setFixedHeight(label_->heightForWidth(width));
    panelLabel_->setFixedHeight(std::clamp(label_->height() + 4, LabelPanelHeight, MostLabelPanelHeight));
    boxLabel_->FitContent(2);
    layout()->activate();  // the editor's area moves down at once, not over the line
}

void TFormParamWindow::SetEditorText(const std::string& text)
{
    frame_->SetText(text);
}

void TFormParamWindow::SetConstraintCodes(const TConstraintCodes& codes)
{
    frame_->SetConstraintCodes(codes);
}

void TFormParamWindow::SetAbiEnabledInput(bool enabled)
{
    frame_->SetAbiEnabledInput(enabled);
}

std::string TFormParamWindow::GetEditorText() const
{
    return frame_->Text();
}

TConstraintCodes TFormParamWindow::GetConstraintCodes() const
{
    return frame_->GetConstraintCodes();
}

std::string TFormParamWindow::DroppedKeysText() const
{
    return droppedKeysText_;
}

bool TFormParamWindow::ShowModal()
{
    return exec() == QDialog::Accepted;
}

void TFormParamWindow::ShowNonModal()
{
    show();
}

bool TFormParamWindow::IsVisible() const
{
    return isVisible();
}

void TFormParamWindow::Hide()
{
    hide();
}

void TFormParamWindow::Close()
{
    close();
}

void TFormParamWindow::RakendaKeel()
{
    frame_->ApplyLanguageHints();
}

void TFormParamWindow::InputHelp()
{
    const TParamWindowHelp help = ParamWindowHelp(*this);
    if (help.Done && Recorder()) {
        Recorder()(*this, help);
    }
}

void TFormParamWindow::FormShow()
{
    frame_->FocusEditor();
    frame_->RedrawFormula(false);
}

TParamWindowHelpRecorder SetParamWindowHelpRecorder(TParamWindowHelpRecorder recorder)
{
    return std::exchange(Recorder(), std::move(recorder));
}

void InstallParamWindowCreator()
{
    SetParamWindowCreator([] { return std::make_unique<TFormParamWindow>(); });
}

}  // namespace kolvik
