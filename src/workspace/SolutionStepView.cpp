/*
 * Builds, fills and lays out the controls of one solution step. They are created hidden; Load
 * copies a step's values into them, Place arranges them by the sizes those values gave, and Show
 * makes them visible. Load and Place do nothing unless the four controls still exist, since a
 * control destroyed elsewhere reads as null through its QPointer.
 */
#include "workspace/SolutionStepView.h"

#include <QFont>
#include <QLabel>

#include <algorithm>

#include "editor/FormulaEditorWidget.h"
#include "session/SolutionStep.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

QLabel* NewLabel(QWidget* parent, const QString& name, int pixelSize)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->hide();
    return label;
}

// The keyboard to the next control of the window that takes it by Tab.
void PassFocusOn(QWidget& from)
{
    // The focus chain is a ring, so meeting the starting widget again ends the search. Its own
    // descendants are skipped, because the keyboard would otherwise stay inside it.
    for (QWidget* next = from.nextInFocusChain(); next != nullptr && next != &from; next = next->nextInFocusChain()) {
        if (next->window() == from.window() && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) != 0 && !from.isAncestorOf(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // Nothing else in the window takes Tab: the keyboard is given up rather than left on a formula
    // that is only shown.
    from.clearFocus();
}

// No layout manages these labels, so a new text needs adjustSize; Place reads the resulting widths
// and heights.
void SetCaption(QLabel* label, const std::string& text)
{
    const QString caption = ToQString(text);
    if (label->text() != caption) {
        label->setText(caption);
        label->adjustSize();
    }
}

}  // namespace

TSolutionStepView::TSolutionStepView(QWidget* parent, int32_t stepNumber, bool questionOverSign)
{
    const QString number = QString::number(stepNumber);
    info_ = NewLabel(parent, QStringLiteral("LabelLisaTekst") + number, 13);
    editor_ = new TFrameAvaldis(parent);
    editor_->setObjectName(QStringLiteral("AvaldisEdit") + number);
    editor_->move(-200, -200);
    editor_->hide();
    editor_->SetQuestionOverSign(questionOverSign);
    // The signs take the size of the editor's normal font, but at least 8 pixels: a size of 6
    // gives 8, and 14 stays 14.
    const int signSize = std::max(editor_->Style().FontNormal.Size, 8);
    start_ = NewLabel(parent, QStringLiteral("LabelMarkAlguses") + number, signSize);
    end_ = NewLabel(parent, QStringLiteral("LabelMarkLopus") + number, signSize);
}

TSolutionStepView::~TSolutionStepView()
{
    for (QWidget* widget : {static_cast<QWidget*>(info_.data()), static_cast<QWidget*>(start_.data()),
                            static_cast<QWidget*>(editor_.data()), static_cast<QWidget*>(end_.data())}) {
        if (widget != nullptr) {
            // deleteLater acts only at a later turn of the event loop, so the control is hidden
            // now to vanish at once.
            widget->hide();
            widget->deleteLater();
        }
    }
}

void TSolutionStepView::Load(const TSolutionStep& step)
{
    if (!editor_ || !info_ || !start_ || !end_)
        return;
    // Raised before the first setter and lowered after the last one, so that a handler of the
    // editor's events can ask Loading() and tell these changes from typing.
    loading_ = true;
    editor_->SetAbiEnabledSelect(step.HelpSelectEnabled);
    editor_->SetAbiEnabledInput(step.HelpInputEnabled);
    if (editor_->Text() != step.ExpressionText)
        editor_->SetText(step.ExpressionText);
    if (editor_->GetConstraintCodes() != step.StepBoxCodes)
        editor_->SetConstraintCodes(step.StepBoxCodes);
    if (editor_->GetSelections() != step.StepMarks)
        editor_->SetSelections(step.StepMarks);
    editor_->SetEditMode(step.EditMode);
    // A formula only shown takes no keyboard: Tab passes it by, and one that
    // has the keyboard when it becomes so passes it on.
    const bool viewOnly = step.EditMode == EditModes::View || step.EditMode == EditModes::ViewKeepingState;
    editor_->setFocusPolicy(viewOnly ? Qt::NoFocus : Qt::TabFocus);
    if (viewOnly && editor_->hasFocus())
        PassFocusOn(*editor_);
    if (!editor_->EditorFocused())
        editor_->SetCursorShown(false);  // the caret shows only in the editor being worked in
    editor_->RedrawFormula(false);
    SetCaption(start_, step.StartSign);
    SetCaption(end_, step.EndSign);
    SetCaption(info_, step.InfoText());
    loading_ = false;
}

void TSolutionStepView::ApplyLanguage(const TSolutionStep& step)
{
    if (info_)
        SetCaption(info_, step.InfoText());
    if (editor_)
        editor_->ApplyLanguageHints();
}

void TSolutionStepView::Show()
{
    for (QWidget* widget : {static_cast<QWidget*>(info_.data()), static_cast<QWidget*>(start_.data()),
                            static_cast<QWidget*>(editor_.data()), static_cast<QWidget*>(end_.data())}) {
        if (widget != nullptr)
            widget->show();
    }
}

// With top 100, a caption 16 high and a formula image 40 high, the editor starts at 120, and a
// start sign 20 high goes to 130, level with the image's middle.
int TSolutionStepView::Place(int left, int top)
{
    if (!editor_ || !info_ || !start_ || !end_)
        return top;
    info_->move(left, top);
    const int editorTop = top + info_->height() + 4;
    // The signs are centred on the formula image, not on the whole editor; without an image the
    // editor's height serves.
    const int imageHeight = editor_->ImageAvaldis() != nullptr ? editor_->ImageAvaldis()->height() : editor_->height();
    start_->move(left, editorTop + (imageHeight - start_->height()) / 2);
    // Left to right each control starts where the one before it ends, so the widths must be final
    // before Place is called.
    editor_->move(left + start_->width(), editorTop);
    end_->move(editor_->x() + editor_->width(), start_->y());
    return editorTop + editor_->height();
}

}  // namespace kolvik
