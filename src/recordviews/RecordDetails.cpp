/*
 * Shows an error or help record as a column of formula views inside a parent widget. ShowDetails
 * removes the former views, tests the record's type and calls AddView for the texts that type
 * keeps, from top to bottom. The list of views and the next free top position are shared state:
 * AddView extends both and HideDetails resets both. The views are Qt children of the parent, so
 * they are kept as QPointers, which become null if the parent deletes them first.
 */
#include "recordviews/RecordDetails.h"

#include <QWidget>

#include "editor/FormulaEditorWidget.h"
#include "recordviews/ErrorPlace.h"

namespace kolvik {

namespace {

constexpr int kViewOnly = 2;
constexpr int kViewWithoutPanel = 7;

}  // namespace

// The parent may live longer than this object, so the views are deleted here and do not stay
// behind in it.
TRecordDetails::~TRecordDetails()
{
    HideDetails();
}

// Creates one view below the last one. With null marks or codes the matching setter is not called.
// The returned pointer is good until the next HideDetails or until the parent is deleted.
TFrameAvaldis* TRecordDetails::AddView(QWidget* parent, const char* name, const std::string& text, int mode,
                                       const TSelections* marks, const TConstraintCodes* codes)
{
    auto* view = new TFrameAvaldis(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->SetText(text);
    if (marks != nullptr)
        view->SetSelections(*marks);
    view->move(2, nextTop_);
    view->SetEditMode(mode);
    if (codes != nullptr)
        view->SetConstraintCodes(*codes);
    // A view takes no typing: no caret until it is focused.
    view->SetCursorShown(false);
    view->RedrawFormula(false);
    view->show();
    // The height is read after the redraw and show, and 4 pixels are left between views: a first
    // view at 2 with height 30 puts the next one at 36.
    nextTop_ = view->y() + view->height() + 4;
    views_.push_back(view);
    return view;
}

std::vector<TFrameAvaldis*> TRecordDetails::Views() const
{
    std::vector<TFrameAvaldis*> views;
    for (const QPointer<TFrameAvaldis>& view : views_) {
        // A view already deleted with its parent is skipped.
        if (!view.isNull())
            views.push_back(view.data());
    }
    return views;
}

void TRecordDetails::HideDetails()
{
    // For a view that is already gone the pointer is null, and deleting null does nothing.
    for (const QPointer<TFrameAvaldis>& view : views_)
        delete view.data();
    views_.clear();
    nextTop_ = 2;
}

void TRecordDetails::ShowDetails(const TUserError& error, QWidget* parent)
{
    // Clearing comes before the null test, so a call without a parent just empties the display.
    HideDetails();
    if (parent == nullptr)
        return;
    auto withBox = [](TFrameAvaldis* view, int32_t box) { view->SelectBox(box, true, false); };
    // The first matching type decides. Each branch adds the record's expression first, which the
    // drawing of the error range at the end relies on; an error of none of these types gets no
    // views.
    if (const auto* e = dynamic_cast<const TUserEditorSelectError*>(&error)) {
        AddView(parent, "FAvaldisEditor", e->Expression, kViewOnly, &e->Selections);
    } else if (const auto* e2 = dynamic_cast<const TUserRuleSelectError*>(&error)) {
        AddView(parent, "FAvaldisEditor", e2->Expression, kViewOnly, &e2->Selections);
    } else if (const auto* e3 = dynamic_cast<const TUserIncorrectRuleError*>(&error)) {
        AddView(parent, "FAvaldisEditor", e3->Expression, kViewOnly);
    } else if (const auto* e5 = dynamic_cast<const TUserRuleFirstInputError*>(&error)) {
        AddView(parent, "FAvaldisEditor", e5->Expression, kViewOnly, &e5->Selections);
        // The wrong box is selected in the view of the input text, not in the expression above it.
        withBox(AddView(parent, "FAvaldisEditor1", e5->InputText, kViewWithoutPanel, nullptr, &e5->ConstraintCodes),
                e5->WrongBoxIndex);
    } else if (const auto* e6 = dynamic_cast<const TUserRuleSecondInputError*>(&error)) {
        AddView(parent, "FAvaldisEditor", e6->Expression, kViewOnly, &e6->Selections);
        // The first stage's text stands between the expression and the input, with neither marks
        // nor codes.
        AddView(parent, "FAvaldisEditor1", e6->FirstStageText, kViewOnly);
        withBox(AddView(parent, "FAvaldisEditor2", e6->InputText, kViewWithoutPanel, nullptr, &e6->ConstraintCodes),
                e6->WrongBoxIndex);
    } else if (const auto* e7 = dynamic_cast<const TUserRuleObjectError*>(&error)) {
        AddView(parent, "FAvaldisEditor", e7->Expression, kViewOnly, &e7->Selections);
        withBox(AddView(parent, "FAvaldisEditor1", e7->WindowText, kViewWithoutPanel, nullptr, &e7->WindowCodes),
                e7->WrongBoxIndex);
    } else if (const auto* e8 = dynamic_cast<const TUserResultError*>(&error)) {
        AddView(parent, "FAvaldisEditor", e8->Expression, kViewOnly);
    } else if (const auto* e9 = dynamic_cast<const TUserResultWindowError*>(&error)) {
        AddView(parent, "FAvaldisEditor", e9->Expression, kViewOnly);
        // The texts are Unicode: the record's character set needs no font change.
        AddView(parent, "FAvaldisEditor1", e9->AnswerText, kViewOnly);
    }
    // The error range of kinds 1 and 2, in the positions of the shown text.
    if (const std::optional<TSelection> range = ErrorRangeOf(error); range && !views_.empty()) {
        // ErrorRangeOf counts in the record's expression, which is the text of the front view. For
        // types other than the first two it returns nothing, so no range is drawn.
        views_.front()->SetEditSelection({range->Start, range->End, range->Start});
        views_.front()->SetShowError(true);
    }
}

void TRecordDetails::ShowDetails(const TUserHelp& help, QWidget* parent)
{
    HideDetails();
    if (parent == nullptr)
        return;
    // Selections is read through the base class, so each branch can pass the same marks with its
    // first view.
    const TSelections& marks = help.Selections;
    if (dynamic_cast<const TUserRuleSelectHelp*>(&help) != nullptr) {
        AddView(parent, "FAvaldisEditorXX", help.Expression, kViewOnly, &marks);
    } else if (const auto* h2 = dynamic_cast<const TUserObjectSelectHelp*>(&help)) {
        AddView(parent, "FAvaldisEditorXX2", help.Expression, kViewOnly, &marks);
        // The same expression a second time, now with ProgramSelections in place of the marks used
        // above, so the two can be compared.
        AddView(parent, "FAvaldisEditorXX3", help.Expression, kViewOnly, &h2->ProgramSelections);
    } else if (const auto* h3 = dynamic_cast<const TUserFirstInputHelp*>(&help)) {
        AddView(parent, "FAvaldisEditorXX4", help.Expression, kViewOnly, &marks);
        AddView(parent, "FAvaldisEditorXX5", h3->InputText, kViewWithoutPanel, nullptr, &h3->ConstraintCodes);
        // The input and the filled text share one set of codes, so ConstraintCodes has to fit
        // both.
        AddView(parent, "FAvaldisEditorXX6", h3->FilledText, kViewWithoutPanel, nullptr, &h3->ConstraintCodes);
    } else if (const auto* h4 = dynamic_cast<const TUserSecondInputHelp*>(&help)) {
        AddView(parent, "FAvaldisEditorXX7", help.Expression, kViewOnly, &marks);
        // Here the first stage's text has codes of its own, unlike in the branch for the second
        // input error.
        AddView(parent, "FAvaldisEditorXX8", h4->FirstStageText, kViewOnly, nullptr, &h4->FirstStageCodes);
        AddView(parent, "FAvaldisEditorXX9", h4->InputText, kViewWithoutPanel, nullptr, &h4->ConstraintCodes);
        AddView(parent, "FAvaldisEditorXX10", h4->FilledText, kViewWithoutPanel, nullptr, &h4->ConstraintCodes);
    } else if (const auto* h5 = dynamic_cast<const TUserWindowInputHelp*>(&help)) {
        AddView(parent, "FAvaldisEditorXX11", help.Expression, kViewOnly, &marks);
        AddView(parent, "FAvaldisEditorXX12", h5->WindowText, kViewWithoutPanel, nullptr, &h5->ConstraintCodes);
        AddView(parent, "FAvaldisEditorXX13", h5->FilledWindowText, kViewWithoutPanel, nullptr,
                &h5->ConstraintCodes);
    } else if (const auto* h6 = dynamic_cast<const TUserAutoSolveHelp*>(&help)) {
        AddView(parent, "FAvaldisEditorXX15", help.Expression, kViewOnly, &marks);
        // The marks go with the starting expression only, so the final one is shown without them.
        AddView(parent, "FAvaldisEditorXX16", h6->FinalExpression, kViewOnly);
    } else if (const auto* h7 = dynamic_cast<const TUserStructureExtendHelp*>(&help)) {
        AddView(parent, "FAvaldisEditorXX17", help.Expression, kViewOnly, &marks);
        AddView(parent, "FAvaldisEditorXX18", h7->InputText, kViewWithoutPanel, nullptr, &h7->ConstraintCodes);
        // The extended text comes with its own ExtendedCodes; ConstraintCodes goes with the input
        // text above.
        AddView(parent, "FAvaldisEditorXX19", h7->ExtendedText, kViewWithoutPanel, nullptr, &h7->ExtendedCodes);
    }
}

}  // namespace kolvik
