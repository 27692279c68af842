/*
 * Builds and drives a modal window that pairs a list of record numbers with the details of the
 * current one. Showing the window sets the texts, refills the list and then fills the details;
 * later each change of the current row refills them. A row carries its record number as text, and
 * that number is the key to the data that the derived class supplies through virtual functions.
 * The number on display is remembered, so repeated calls for the same record cost nothing. Closing
 * first drops the current row, which frees the record's views.
 */
#include "recordviews/RecordListForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "editor/FormulaEditorWidget.h"
#include "recordviews/ErrorPlace.h"
#include "recordviews/ViewTexts.h"
#include "texts/keeled.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

// Made without a parent, like the other controls from these helpers: the layout or scroll box that
// later receives the control adopts it.
QLineEdit* ReadOnlyEdit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

// A read-only field for a name that may be long (a type's, a rule's): it
// wraps, so the whole name shows, and looks like the edits beside it.
QLabel* WrappingField(const char* name)
{
    auto* field = new QLabel;
    field->setObjectName(QString::fromLatin1(name));
    field->setWordWrap(true);
    // Plain text keeps a name that contains something like <b> from being read as markup.
    field->setTextFormat(Qt::PlainText);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    field->setFrameShape(QFrame::StyledPanel);
    field->setFrameShadow(QFrame::Sunken);
    field->setAutoFillBackground(true);
    field->setBackgroundRole(QPalette::Base);
    field->setMargin(2);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Measured on a temporary edit, so a one-line name is as tall as the real edits in the current
    // style.
    field->setMinimumHeight(QLineEdit().sizeHint().height());
    return field;
}

// With resizable true the content follows the width of the box, which a wrapping label needs to
// break its lines. With false the content keeps the size it is given, and scroll bars appear when
// that exceeds the box.
QScrollArea* ScrollBox(const char* name, QWidget* content, bool resizable)
{
    auto* box = new QScrollArea;
    box->setObjectName(QString::fromLatin1(name));
    box->setWidgetResizable(resizable);
    box->setWidget(content);
    return box;
}

QLabel* WrappedLabel(const char* name, const char* colour)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    // Null keeps the normal text colour.
    if (colour != nullptr)
        label->setStyleSheet(QString("color: %1;").arg(QLatin1String(colour)));
    return label;
}

}  // namespace

// The tasks are viewed through a span, not copied, so they must outlive the window. The strings in
// names are used here and not kept. No record is read yet: the virtual functions belong to the
// derived class, which is not constructed at this point, so filling waits for FormShow.
TRecordListForm::TRecordListForm(std::span<const TSolutionTask> tasks, std::string solverName, const TNames& names,
                                 int captionIndex, int firstIndex, QWidget* parent)
    : TPlacedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      tasks_(tasks),
      solverName_(std::move(solverName)),
      captionIndex_(captionIndex),
      firstIndex_(firstIndex)
{
    setModal(true);
    setMinimumSize(664, 555);
    resize(664, 555);

    GroupBox = new QGroupBox(this);
    GroupBox->setObjectName(QString::fromLatin1(names.Group));
    // The order of the calls below fixes each caption's index in labels_, and RakendaKeel turns
    // that index into a text number. A caption added or moved here shifts the texts of those after
    // it, even though the layout places them in another order.
    auto label = [this](const char* name) {
        auto* l = new QLabel;
        l->setObjectName(QString::fromLatin1(name));
        labels_.push_back(l);
        return l;
    };

    // In text order: list label, then the details' captions.
    LabelList = label(names.LabelList);
    List = new QListWidget;
    List->setObjectName(QString::fromLatin1(names.List));
    List->setFixedWidth(90);
    List->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QLabel* labelYlsNr = label("LabelYlsNr");
    QLabel* labelNr = label("LabelNr");
    QLabel* labelAeg = label("LabelAeg");
    QLabel* labelTyyp = label(names.LabelTyyp);
    QLabel* labelReegel = label("LabelReegel");
    QLabel* labelReziim = label("LabelReziim");
    QLabel* labelYlTekst = label("LabelYlTekst");
    QLabel* labelAlgne = label("LabelAlgneAvaldis");
    QLabel* labelTeade = label(names.LabelTeade);
    QLabel* labelKirjeldus = label("LabelKirjeldus");

    EditNr = ReadOnlyEdit("EditNr");
    EditAeg = ReadOnlyEdit("EditAeg");
    EditYlsNr = ReadOnlyEdit("EditYlsNr");
    EditTyyp = WrappingField(names.EditTyyp);
    EditReegel = WrappingField("EditReegel");
    EditReziim = ReadOnlyEdit("EditReziim");

    LabelYlTekstIse = WrappedLabel("LabelYlTekstIse", nullptr);
    LabelTeadeIse = WrappedLabel(names.LabelTeadeIse, "#ff0000");
    QScrollArea* scrollYlTekst = ScrollBox("ScrollBoxYlTekst", LabelYlTekstIse, true);
    QScrollArea* scrollTeade = ScrollBox(names.ScrollTeade, LabelTeadeIse, true);
    scrollYlTekst->setFixedHeight(40);
    scrollTeade->setFixedHeight(40);

    // The formula frame sits in a plain widget, not in a layout, so ShowDetails has to size that
    // widget to the frame after each redraw.
    auto* avaldis = new QWidget;
    FrameAvaldisUlesanne = new TFrameAvaldis(avaldis);
    FrameAvaldisUlesanne->setObjectName("FrameAvaldisUlesanne");
    FrameAvaldisUlesanne->move(2, 2);
    FrameAvaldisUlesanne->SetEditMode(2);
    FrameAvaldisUlesanne->RedrawFormula(false);
    ScrollBoxAvaldis = ScrollBox("ScrollBoxAvaldis", avaldis, false);
    ScrollBoxAvaldis->setFixedHeight(66);

    kirjeldus_ = new QWidget;
    kirjeldus_->setAutoFillBackground(true);
    QPalette white = kirjeldus_->palette();
    // The same palette goes to the content, the box and its viewport, so the area beside and below
    // small views is white as well.
    white.setColor(QPalette::Window, Qt::white);
    kirjeldus_->setPalette(white);
    ScrollBoxKirjeldus = ScrollBox(names.ScrollKirjeldus, kirjeldus_, false);
    ScrollBoxKirjeldus->setPalette(white);
    ScrollBoxKirjeldus->viewport()->setPalette(white);
    ScrollBoxKirjeldus->viewport()->setAutoFillBackground(true);

    // Each caption above its field: the short fields in the first row, the
    // type and the rule, whose names are long, in the second.
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(2);
    const std::pair<QLabel*, QLineEdit*> shortFields[] = {
        {labelNr, EditNr}, {labelYlsNr, EditYlsNr}, {labelReziim, EditReziim}, {labelAeg, EditAeg}};
    for (int i = 0; i < 4; ++i) {
        fields->addWidget(shortFields[i].first, 0, i);
        fields->addWidget(shortFields[i].second, 1, i);
    }
    // The type spans columns 0 to 2 and the rule has column 3. With the stretches set below, 1 + 1
    // + 1 against 2, the spare width is shared 3 to 2.
    fields->addWidget(labelTyyp, 2, 0, 1, 3);
    fields->addWidget(EditTyyp, 3, 0, 1, 3);
    fields->addWidget(labelReegel, 2, 3);
    fields->addWidget(EditReegel, 3, 3);
    for (int column = 0; column < 4; ++column)
        fields->setColumnStretch(column, column == 3 ? 2 : 1);

    auto* detail = new QVBoxLayout;
    detail->addLayout(fields);
    detail->addWidget(labelYlTekst);
    detail->addWidget(scrollYlTekst);
    detail->addWidget(labelAlgne);
    detail->addWidget(ScrollBoxAvaldis);
    detail->addWidget(labelTeade);
    detail->addWidget(scrollTeade);
    detail->addWidget(labelKirjeldus);
    // The stretch hands spare height to the record's views; the boxes for task text, expression
    // and message have fixed heights.
    detail->addWidget(ScrollBoxKirjeldus, 1);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(LabelList);
    listColumn->addWidget(List, 1);

    auto* group = new QHBoxLayout(GroupBox);
    group->addLayout(listColumn);
    group->addLayout(detail, 1);

    ButtonOk = new QPushButton(this);
    ButtonOk->setObjectName("ButtonOk");
    ButtonOk->setDefault(true);
    ButtonOk->setFixedSize(105, 25);
    connect(ButtonOk, &QPushButton::clicked, this, &TRecordListForm::ButtonOkClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOk);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox, 1);
    layout->addLayout(buttons);

    // Connected last, when all the controls that ShowDetails touches exist. The row argument is
    // ignored because ShowDetails reads the current row itself.
    connect(List, &QListWidget::currentRowChanged, this, [this](int) { ShowDetails(); });
}

void TRecordListForm::RakendaKeel()
{
    setWindowTitle(ToQString(CaptionWithSolver(TableText(MSG, captionIndex_), solverName_)));
    // Label of the list, then (after the list's hint) the detail captions.
    LabelList->setText(ToQString(TableText(MSG, firstIndex_)));
    List->setToolTip(ToQString(TableText(MSG, firstIndex_ + 1)));
    // The extra 1 skips the list's hint. Label 1 (task number) gets entry firstIndex_ + 2 and
    // label 10 (description) gets firstIndex_ + 11, so the button's texts follow at + 12 and + 13.
    for (std::size_t i = 1; i < labels_.size(); ++i)
        labels_[i]->setText(ToQString(TableText(MSG, firstIndex_ + 1 + static_cast<int>(i))));
    ButtonOk->setText(ToQString(TableText(MSG, firstIndex_ + 12)));
    ButtonOk->setToolTip(ToQString(TableText(MSG, firstIndex_ + 13)));
}

void TRecordListForm::FormShow()
{
    RakendaKeel();
    FillList();
    if (List->isEnabled())
        List->setFocus();
}

// Rebuilds the rows from the records. A row shows the record's own number, not its position: if
// records 2 and 5 pass the filter, rows 0 and 1 read "2" and "5".
void TRecordListForm::FillList()
{
    // Clearing and adding rows can change the current row, which would run ShowDetails on a
    // half-built list. The block also covers setCurrentRow below, hence the direct call at the
    // end.
    const QSignalBlocker block(List);
    List->clear();
    for (int n = 1; n <= RecordCount(); ++n) {
        if (Filter && !Passes(n, *Filter))
            continue;
        auto* row = new QListWidgetItem(QString::number(n));
        // Fixes the row height; the width of 0 asks for no room of its own.
        row->setSizeHint(QSize(0, 20));
        if (Tinted(n))
            row->setBackground(QColor(255, 255, 170));
        List->addItem(row);
    }
    // An empty row keeps row 0 available for selection. Its text is no number, so SelectedNr gives
    // -1 and the details are cleared.
    if (List->count() == 0) {
        auto* empty = new QListWidgetItem(QString());
        empty->setSizeHint(QSize(0, 20));
        List->addItem(empty);
    }
    // This value equals neither a record number nor -1, so ShowDetails cannot return early.
    // Otherwise a refill that again selects record 1 would leave its old details on display.
    shownNr_ = -2;
    List->setCurrentRow(0);
    ShowDetails();
}

int TRecordListForm::SelectedRow() const
{
    // The current row alone: a mouse press makes the row current before it
    // selects it, and the details follow the current row.
    return List->currentItem() != nullptr ? List->currentRow() : -1;
}

int TRecordListForm::SelectedNr() const
{
    const int row = SelectedRow();
    if (row < 0)
        return -1;
    // An empty row fails the conversion, which tells it apart from a numbered one.
    bool ok = false;
    const int n = List->item(row)->text().toInt(&ok);
    return ok ? n : -1;
}

// Empties the fixed fields only. The record's own views are already gone by then, because
// ShowDetails calls HideDetails first.
void TRecordListForm::ClearFields()
{
    for (QLineEdit* edit : {EditNr, EditAeg, EditYlsNr, EditReziim})
        edit->clear();
    EditTyyp->clear();
    EditReegel->clear();
    LabelYlTekstIse->clear();
    LabelTeadeIse->clear();
    FrameAvaldisUlesanne->SetText(std::string());
    FrameAvaldisUlesanne->RedrawDetached();
}

void TRecordListForm::ShowDetails()
{
    const int row = SelectedRow();
    // No row is current and nothing is on display, so there is nothing to clear.
    if (row == -1 && shownNr_ == -1)
        return;
    // The record is already on display; its views stay instead of being rebuilt.
    if (row != -1 && SelectedNr() == shownNr_)
        return;
    const int n = row == -1 ? -1 : SelectedNr();
    // The old views must go before new ones are made in the same parent.
    details_.HideDetails();
    shownNr_ = n;
    // Covers the -1 of an empty row or no row, and a number beyond the present records.
    if (n < 1 || n > RecordCount()) {
        shownNr_ = -1;
        ClearFields();
        // Shrinks the parent, so no scroll bars remain from the previous record.
        kirjeldus_->resize(0, 0);
        return;
    }
    const TShownFields fields = Fields(n);
    EditNr->setText(QString::number(n));
    EditAeg->setText(ToQString(fields.Time));
    EditTyyp->setText(ToQString(TypeText(fields.Type)));
    EditReegel->setText(ToQString(TableText(RULE_NAME_BUTTON, fields.RuleId)));
    // Mode 0 reads entry 45 and mode 2 entry 47. A negative mode needs its own test, since -1
    // would otherwise read entry 44. The sum is made in 64 bits, so a huge mode cannot overflow
    // and gives an empty text.
    EditReziim->setText(fields.Mode < 0 ? QString() : ToQString(TableText(MSG, 45 + int64_t{fields.Mode})));
    LabelTeadeIse->setText(ToQString(fields.Message));
    // A record whose task is not in the list shows empty task fields.
    const TSolutionTask* task = TaskOfRecord(tasks_, fields.TaskIndex);
    // Task indexes count from 0 but are shown from 1, so index 0 appears as 1.
    EditYlsNr->setText(task != nullptr ? QString::number(fields.TaskIndex + 1) : QString());
    LabelYlTekstIse->setText(task != nullptr ? ToQString(task->Record.TaskText) : QString());
    FrameAvaldisUlesanne->SetText(task != nullptr ? task->Record.InitialExpression : std::string());
    FrameAvaldisUlesanne->SetCursorShown(false);
    FrameAvaldisUlesanne->RedrawDetached();
    // The scroll box does not resize its content, so the parent is fitted to the frame plus a 2
    // pixel margin: a frame at 2 that is 100 wide gives 104.
    FrameAvaldisUlesanne->parentWidget()->resize(FrameAvaldisUlesanne->x() + FrameAvaldisUlesanne->width() + 2,
                                                 FrameAvaldisUlesanne->y() + FrameAvaldisUlesanne->height() + 2);
    // Long texts show from their start.
    for (QLineEdit* edit : {EditNr, EditAeg, EditYlsNr, EditReziim})
        edit->setCursorPosition(0);
    ShowRecordViews(n, kirjeldus_);
    // QRect::right() is the last pixel inside, so 3 leaves a margin of 2: a view at 2 that is 100
    // wide ends at 101, and the parent becomes 104 wide.
    kirjeldus_->resize(kirjeldus_->childrenRect().right() + 3, kirjeldus_->childrenRect().bottom() + 3);
}

// Dropping the current row makes ShowDetails free the views before the window closes. The direct
// call covers the case where the row was already -1 and no signal came.
void TRecordListForm::ButtonOkClick()
{
    List->setCurrentRow(-1);
    List->clearSelection();
    ShowDetails();
    done(1);
}

// Escape ends here too, so it frees the views and gives the same result, 1, as the button.
void TRecordListForm::reject()
{
    ButtonOkClick();
}

}  // namespace kolvik
