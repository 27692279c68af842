/*
 * Asks for a password and a solver's name in one modal window and leaves the decision on the
 * password to the caller's verifier. AskPassword stores the verifier, drops the last answer and
 * blocks in exec(), while FormShow empties the fields for a new showing. The accept button's
 * handler fills Answer and closes the window only if the verifier agrees, so after a cancel Answer
 * is still empty when AskPassword returns it.
 */
#include "workspace/FormParool.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "texts/keeled.h"
#include "workspace/MessageService.h"
#include "workspace/QtText.h"

namespace kolvik {

TFormParoolMain::TFormParoolMain(QWidget* parent)
    : TPlacedDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("FormParoolMain");
    setModal(true);
    LabelFailiParool = new QLabel(this);
    LabelFailiParool->setObjectName("LabelFailiParool");
    EditFailiParool = new QLineEdit(this);
    EditFailiParool->setObjectName("EditFailiParool");
    EditFailiParool->setEchoMode(QLineEdit::Password);
    LabelLahendaja = new QLabel(this);
    LabelLahendaja->setObjectName("LabelLahendaja");
    EditLahendaja = new QLineEdit(this);
    EditLahendaja->setObjectName("EditLahendaja");
    // A shortcut letter marked with & in a label's text moves the focus to its buddy field.
    LabelFailiParool->setBuddy(EditFailiParool);
    LabelLahendaja->setBuddy(EditLahendaja);

    BitBtnFailiParoolNous = new QPushButton(this);
    BitBtnFailiParoolNous->setObjectName("BitBtnFailiParoolNous");
    BitBtnFailiParoolNous->setDefault(true);
    BitBtnFailiParoolTuhista = new QPushButton(this);
    BitBtnFailiParoolTuhista->setObjectName("BitBtnFailiParoolTuhista");
    // An auto-default button becomes the default while it has the focus; without this, Enter on
    // the cancel button would cancel instead of checking the password.
    BitBtnFailiParoolTuhista->setAutoDefault(false);
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(BitBtnFailiParoolNous), static_cast<QWidget*>(BitBtnFailiParoolTuhista),
                       static_cast<QWidget*>(EditFailiParool), static_cast<QWidget*>(EditLahendaja)}) {
        w->setToolTipDuration(5000);
    }
    BitBtnFailiParoolNous->setFixedSize(105, 25);
    BitBtnFailiParoolTuhista->setFixedSize(105, 25);
    connect(BitBtnFailiParoolNous, &QPushButton::clicked, this, &TFormParoolMain::BitBtnFailiParoolNousClick);
    connect(BitBtnFailiParoolTuhista, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(LabelFailiParool, 0, 0);
    grid->addWidget(EditFailiParool, 0, 1);
    grid->addWidget(LabelLahendaja, 1, 0);
    grid->addWidget(EditLahendaja, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtnFailiParoolNous);
    buttons->addWidget(BitBtnFailiParoolTuhista);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(380, 130);
    RakendaKeel();
}

// Uses the labels, fields and buttons without a null test, so the constructor calls it last.
void TFormParoolMain::RakendaKeel() {
    setWindowTitle(ToQString(Msg(259)));
    LabelFailiParool->setText(ToQString(Msg(260)));
    BitBtnFailiParoolNous->setText(ToQString(Msg(261)));
    BitBtnFailiParoolNous->setToolTip(ToQString(Msg(262)));
    BitBtnFailiParoolTuhista->setText(ToQString(Msg(263)));
    BitBtnFailiParoolTuhista->setToolTip(ToQString(Msg(264)));
    EditFailiParool->setToolTip(ToQString(Msg(266)));
    LabelLahendaja->setText(ToQString(Msg(332)));
    EditLahendaja->setToolTip(ToQString(Msg(333)));
}

std::optional<TPasswordAnswer> TFormParoolMain::AskPassword(TPasswordVerifier verifier) {
    Verifier = std::move(verifier);
    Answer.reset();
    // exec() on a window already on screen would bring no new show event, so it is hidden first.
    if (isVisible()) {
        hide();
    }
    exec();
    return Answer;
}

void TFormParoolMain::BitBtnFailiParoolNousClick() {
    const std::string typed = FromQString(EditFailiParool->text());
    // The empty verifier is tested first, because calling an empty std::function throws; the
    // password is then refused like a wrong one.
    if (!Verifier || !Verifier(typed)) {
        ShowErrorMessage(Msg(265), 0);
        EditFailiParool->setFocus();
        // With the wrong password selected, the next typing replaces it.
        EditFailiParool->selectAll();
        return;  // the window stays open; the solver's name is not taken
    }
    // Filled before accept(), which ends the exec() that AskPassword waits in; OnSolverName runs
    // while the window is still open.
    Answer = TPasswordAnswer{typed, FromQString(EditLahendaja->text())};
    if (OnSolverName) {
        OnSolverName(Answer->SolverName);
    }
    accept();
}

// Also serves a showing without AskPassword: nothing typed earlier stays in the fields, and the
// last answer is dropped.
void TFormParoolMain::FormShow() {
    RakendaKeel();
    EditFailiParool->clear();
    EditLahendaja->clear();
    Answer.reset();
    EditFailiParool->setFocus();
}

}  // namespace kolvik
