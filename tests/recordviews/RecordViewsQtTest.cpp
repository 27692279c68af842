// The record windows on a solution file with records of every kind: the
// counters, the filtered lists with the details of every record kind, and
// the statistics.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest/QtTest>

#include <map>
#include <set>
#include <memory>

#include "common/QtTestMain.h"
#include "editor/FormulaEditorWidget.h"
#include "files/ErrorCategories.h"
#include "files/RecordCounts.h"
#include "files/SolutionFile.h"
#include "recordviews/ErrorCountersForm.h"
#include "recordviews/ErrorListForm.h"
#include "recordviews/HelpCountersForm.h"
#include "recordviews/HelpListForm.h"
#include "recordviews/StatsForm.h"
#include "texts/keeled.h"

using namespace kolvik;

namespace {

// Reads the rows from the top down, so a comparison checks the order as well as the numbers. A
// filter that passes nothing gives one empty string here, not an empty list, because the form then
// holds one blank row.
QStringList ListedNumbers(const TRecordListForm& form)
{
    QStringList numbers;
    for (int row = 0; row < form.List->count(); ++row)
        numbers << form.List->item(row)->text();
    return numbers;
}

// The row of the list that holds record number n.
void SelectNr(TRecordListForm& form, int n)
{
    // The match is exact, so 1 does not also find 10 and 11. QVERIFY returns from this helper
    // alone: on a miss the failure is recorded, but the calling test runs on with the old
    // selection.
    const QList<QListWidgetItem*> found = form.List->findItems(QString::number(n), Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    // Callers read the details straight after this without running the event loop, so the form has
    // to fill them during the change of row. Selecting the row that is already current changes
    // nothing and reloads nothing.
    form.List->setCurrentItem(found.front());
}

// The views' object names in the order of Views(). Since the names differ by record kind, the list
// tells which set of views was built and in what order.
QStringList ViewNames(const TRecordDetails& details)
{
    QStringList names;
    for (const TFrameAvaldis* view : details.Views())
        names << view->objectName();
    return names;
}

// Writes a picture of the window for a person to look at; it is compared with nothing, so only a
// failed write counts as a failure.
void Save(QWidget& window, const char* name)
{
    // Saving an image does not create its folder, so the folder is made first; mkpath also
    // succeeds when it is already there.
    QDir().mkpath(KOLVIK_TEST_OUTPUT);
    QVERIFY(window.grab().save(QString(KOLVIK_TEST_OUTPUT "/") + name));
}

// Whether the field shows its whole text: on one line, or wrapped within it.
bool ShowsWholeText(const QWidget& field, const QString& text)
{
    const QFontMetrics metrics(field.font());
    // The text has to fit in the contents rectangle, which leaves out the frame. A label's own
    // margin lies inside that rectangle, so it is taken off on all four sides below.
    QRect room = field.contentsRect();
    if (const auto* label = qobject_cast<const QLabel*>(&field)) {
        room.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
        const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        // The height of 100000 leaves the measured text free to grow downwards. A wrapped text
        // with too many lines then fails on height, and a single word wider than the field fails
        // on width.
        const QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags, text);
        return need.width() <= room.width() && need.height() <= room.height();
    }
    // A line edit keeps a small margin inside its frame.
    return metrics.horizontalAdvance(text) + 4 <= room.width();
}

// An interface text by its index in MSG, so the expected titles follow the table instead of
// repeating its words. The index must lie within the table, as nothing checks it here.
QString Msg(int index)
{
    return QString::fromStdString(MSG[static_cast<std::size_t>(index)]);
}

}  // namespace

// The tests share file_, which is read once and then only looked at; each test builds its own
// forms on it. The tables of names are global, so a test that changes an entry puts it back for
// those that follow.
class RecordViewsQtTest : public QObject {
    Q_OBJECT

    TSolutionFile file_;

    // A view into file_.Tasks that owns nothing: it holds only while file_ is neither replaced nor
    // its list of tasks resized.
    std::span<const TSolutionTask> Tasks() const { return file_.Tasks; }

private slots:
    // QtTest runs this before the tests and skips them all if it fails, so the numbers they spell
    // out may rely on the sizes checked here.
    void initTestCase()
    {
        InitErrorCategoryTable();
        file_ = ReadSolutionFile(KOLVIK_TEST_DATA "/files/solution-full.lah");
        // Three tasks give the grids below their five columns: two fixed ones and one for each
        // task.
        QCOMPARE(file_.Tasks.size(), std::size_t{3});
        // Records of every kind, in kind order.
        QCOMPARE(file_.Errors.size(), std::size_t{11});
        // The sizes of the two lists come back below as the grand totals "11" and "10" and as the
        // record numbers of the unfiltered lists.
        QCOMPARE(file_.Helps.size(), std::size_t{10});
    }

    // The layout behind the indices: category c stands in row 3 + c, column 1 holds the totals of
    // all tasks, and the task with index k stands in column k + 2. The 23 rows are thus 3 fixed
    // ones and categories 0 to 19.
    void errorCountersShowTheGridWithBlanksAndColours()
    {
        TFormVead form(file_.Errors, Tasks(), "Mari Maasikas");
        form.show();
        QCOMPARE(form.windowTitle(), Msg(329) + ": Mari Maasikas");
        TCounterGrid& grid = *form.Grid;
        QCOMPARE(grid.rowCount(), 23);
        QCOMPARE(grid.columnCount(), 5);
        QCOMPARE(grid.CellText(1, 1), QString("11"));
        // Task 1: the kind-0, kind-2 and kind-3 errors; the kind-1 error has no task.
        QCOMPARE(grid.CellText(1, 2), QString("3"));
        // Column 3 is the task with index 1, shown to the user as task 2.
        QCOMPARE(grid.CellText(3 + 12, 3), QString("2"));  // arithmetic errors of task 2
        QCOMPARE(grid.CellText(3 + 3, 1), QString("1"));   // the editor's refused marking
        QCOMPARE(grid.CellText(3 + 3, 2), QString());      // zero counts are blank
        QCOMPARE(grid.CellText(3 + 19, 1), QString());
        QCOMPARE(grid.CellColour(1, 3), QColor(224, 255, 255));
        QCOMPARE(grid.CellColour(2, 3), QColor(255, 255, 85));
        QCOMPARE(grid.CellColour(5, 1), QColor(224, 255, 255));
        QCOMPARE(grid.CellColour(3 + 1, 2), QColor(255, 255, 170));  // subject category 1
        // An invalid colour means that the cell has been given no colour of its own.
        QVERIFY(!grid.CellColour(3 + 3, 2).isValid());               // handling category 3
        // Only cells below the fixed rows and right of the fixed columns are selected.
        grid.setCurrentCell(5, 3);
        // Cell (1, 1) lies in the fixed part, so this call must leave the selection made just
        // before it at row 5, column 3.
        grid.setCurrentCell(1, 1);
        QCOMPARE(grid.SelectedRow(), 5);
        QCOMPARE(grid.SelectedColumn(), 3);
        Save(form, "error-counters.png");
    }

    // The cell selected in the counters decides what MakeList puts in the list, but only while the
    // counters are visible. The second half sets the filter on the list itself, which also reaches
    // the totals' cells that cannot be selected in this grid.
    void errorListFollowsTheSelectedCell()
    {
        TFormVead counters(file_.Errors, Tasks());
        counters.show();
        struct Case {
            int row, column;
            QStringList numbers;
        };
        // The grid's selectable cells lie below its three fixed rows and right
        // of its two fixed columns.
        const std::vector<Case> cases{
            {3 + 12, 3, {"6", "7"}},  // category 12 of task 2
            {3 + 0, 2, {"1"}},        // category 0 of task 1
            {3 + 16, 2, {"5"}},
            {3 + 19, 4, {""}},        // nothing passes: one empty row
        };
        // Each case makes a new list after moving the selection, and the list is destroyed at the
        // end of the round.
        for (const Case& c : cases) {
            counters.Grid->SelectCell(c.row, c.column);
            std::unique_ptr<TRecordListForm> list = counters.MakeList();
            list->show();
            QCOMPARE(ListedNumbers(*list), c.numbers);
            QCOMPARE(list->SelectedRow(), 0);
            // The blank row is still the selected one, at index 0, but it stands for no record:
            // the shown number is -1, the number field is empty and no views are built.
            if (c.numbers.front().isEmpty()) {
                QCOMPARE(list->ShownNr(), -1);
                QVERIFY(list->EditNr->text().isEmpty());
                QVERIFY(list->Details().Views().empty());
            } else {
                QCOMPARE(list->EditNr->text(), c.numbers.front());
            }
        }
        // Opened from the menu (the counters hidden) the list holds every error.
        counters.hide();
        // The last case left a cell selected that passes nothing, so the eleven records prove that
        // the selection is ignored once the counters are hidden.
        std::unique_ptr<TRecordListForm> all = counters.MakeList();
        all->show();
        QCOMPARE(ListedNumbers(*all), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));

        // The totals' rows and column, selectable only in a grid without tasks.
        TVeadViewForm list(file_.Errors, Tasks());
        // Each filter is a row and a column of the counters' grid: row 1 takes every category, row
        // 3 + c only category c, and column 1 takes every task.
        const std::vector<std::pair<TGridCell, QStringList>> totals{
            {{1, 1}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
            {{1, 2}, {"1", "3", "5"}},  // every error of task 1
            {{3 + 3, 1}, {"2"}},        // category 3 of every task, the record without a task too
        };
        for (const auto& [cell, numbers] : totals) {
            // The filter is set first and FillList then rebuilds the rows from it; the order
            // matters, as the numbers are read right afterwards.
            list.Filter = cell;
            list.FillList();
            QCOMPARE(ListedNumbers(list), numbers);
        }
        // Without tasks only the two fixed columns remain, so the totals' column has to be
        // selectable, and it is selected from the start.
        TFormVead bare(file_.Errors, {});
        bare.show();
        QCOMPARE(bare.Grid->columnCount(), 2);
        QCOMPARE(bare.Grid->SelectedColumn(), 1);
        QVERIFY(bare.Grid->CellText(1, 1) == "11");
        bare.Grid->SelectCell(3 + 12, 1);
        std::unique_ptr<TRecordListForm> arithmetic = bare.MakeList();
        arithmetic->show();
        // The same two records as for category 12 of task 2 above, now reached through the totals.
        QCOMPARE(ListedNumbers(*arithmetic), (QStringList{"6", "7"}));

        // The subject errors: exactly those of a subject category.
        list.Filter = TGridCell{2, 1};
        list.FillList();
        const TRecordListForm* subject = &list;
        // The expected numbers are worked out from the records, with the same category test the
        // counters' subject row stands for. Record numbers start at 1, so the error at index i is
        // listed as i + 1.
        QStringList expected;
        for (std::size_t i = 0; i < file_.Errors.size(); ++i) {
            if (IsSubjectErrorCategory(file_.Errors[i]->ErrorCategory()))
                expected << QString::number(i + 1);
        }
        QCOMPARE(ListedNumbers(*subject), expected);
        QCOMPARE(subject->List->item(0)->background().color(), QColor(255, 255, 170));
    }

    // Steps through all the errors in one window, so that each record's details replace those of
    // the one before, and compares the fields with the record itself.
    void errorDetailsOfEveryKind()
    {
        TVeadViewForm form(file_.Errors, Tasks());
        form.show();
        // The views each kind of error must show, in order. The lookup uses at(), so a kind that
        // is not listed here throws instead of passing as one without views.
        const std::map<int, QStringList> viewsByKind{
            {0, {}},
            {1, {"FAvaldisEditor"}},
            {2, {"FAvaldisEditor"}},
            {3, {"FAvaldisEditor"}},
            {4, {}},
            {5, {"FAvaldisEditor", "FAvaldisEditor1"}},
            {6, {"FAvaldisEditor", "FAvaldisEditor1", "FAvaldisEditor2"}},
            {7, {"FAvaldisEditor", "FAvaldisEditor1"}},
            {8, {"FAvaldisEditor"}},
            {9, {"FAvaldisEditor", "FAvaldisEditor1"}},
        };
        // A QPointer turns null by itself when its object is destroyed, which is how the loop sees
        // that the old views are really gone and not merely hidden.
        QPointer<TFrameAvaldis> previous;
        for (int n = 1; n <= static_cast<int>(file_.Errors.size()); ++n) {
            const TUserError& error = *file_.Errors[static_cast<std::size_t>(n - 1)];
            SelectNr(form, n);
            QVERIFY(previous.isNull());  // the previous record's views are freed first
            QCOMPARE(form.ShownNr(), n);
            QCOMPARE(form.EditNr->text(), QString::number(n));
            QCOMPARE(form.EditAeg->text(), QString::fromStdString(FormatDateTime(error.GetTime())));
            QCOMPARE(ViewNames(form.Details()), viewsByKind.at(error.GetKind()));
            QCOMPARE(form.EditTyyp->text(),
                     QString::fromStdString(ID_ERROR_TYPE[static_cast<std::size_t>(error.ErrorCategory())]));
            // A negative rule or mode means that the record has none, and its field must then be
            // empty; otherwise the field must hold some text.
            QCOMPARE(form.EditReegel->text().isEmpty(), error.GetRuleId() < 0);
            QCOMPARE(form.EditReziim->text().isEmpty(), error.GetMode() < 0);
            QCOMPARE(form.LabelTeadeIse->text(), QString::fromStdString(error.GetMessage()));
            if (!form.Details().Views().empty())
                previous = form.Details().Views().front();
        }
        // The last record's views go with "Tagasi".
        QVERIFY(!previous.isNull());
        form.ButtonOk->click();
        QVERIFY(previous.isNull());
        QCOMPARE(form.ShownNr(), -1);
    }

    // The longest built-in category name shows whole in its field.
    void longErrorTypeShowsWhole()
    {
        // Record 1's category lends its entry in the table: the entry is overwritten with the
        // longest name, so that this record shows it.
        const int category = file_.Errors[0]->ErrorCategory();
        QVERIFY(category >= 0);
        // A copy, since the entry itself is about to be overwritten.
        const std::string saved = ID_ERROR_TYPE[static_cast<std::size_t>(category)];
        std::string longest;
        for (const std::string& name : ID_ERROR_TYPE)
            if (name.size() > longest.size())
                longest = name;
        ID_ERROR_TYPE[static_cast<std::size_t>(category)] = longest;
        {
            // Built after the table is changed, and in a block of its own, so that the form is
            // gone before the old name returns.
            TVeadViewForm form(file_.Errors, Tasks());
            form.show();
            SelectNr(form, 1);
            // Lets the pending layout and resize events run, as the width measured next must be
            // the final one.
            QApplication::processEvents();
            QCOMPARE(form.EditTyyp->text(), QString::fromStdString(longest));
            QVERIFY2(ShowsWholeText(*form.EditTyyp, form.EditTyyp->text()), qPrintable(form.EditTyyp->text()));
            Save(form, "error-list-long-type.png");
        }
        ID_ERROR_TYPE[static_cast<std::size_t>(category)] = saved;
    }

    void errorDetailsShowTheirPlaces()
    {
        TVeadViewForm form(file_.Errors, Tasks());
        form.show();
        // Kind 2 with the second marked part rejected: "3x" of "2x+3x".
        SelectNr(form, 3);
        const TFrameAvaldis* expression = form.Details().Views().front();
        // In "2x+3x" the second part takes up positions 3 and 4, so the selection starts at 3 and
        // ends at 5, just past its last character.
        QCOMPARE(expression->GetEditSelection(), (EditSelection{3, 5, 3}));
        QVERIFY(expression->ShowError());
        // The record holds task index 0, and the field shows it counted from 1.
        QCOMPARE(form.EditYlsNr->text(), QString("1"));
        QCOMPARE(form.LabelYlTekstIse->text(), QString::fromStdString(file_.Tasks[0].Record.TaskText));
        QCOMPARE(form.FrameAvaldisUlesanne->Text(), file_.Tasks[0].Record.InitialExpression);
        // Kind 5: the rejected second box of "{?3?/12}+{?1?/12}" is the error.
        SelectNr(form, 7);
        const TFrameAvaldis* typed = form.Details().Views().at(1);
        QCOMPARE(typed->EditMode(), 7);
        // The "?" marks count here: the second box opens at position 10 and closes at 12, so its
        // content "1" is the range from 11 to 12.
        QCOMPARE(typed->GetEditSelection().SelStart, 11);
        QCOMPARE(typed->GetEditSelection().SelEnd, 12);
        QVERIFY(typed->ShowError());
        Save(form, "error-list.png");
    }

    void recordWithoutItsTaskShowsEmptyTaskFields()
    {
        // The kind-1 record was made with no active task (index -1); a record
        // read from a file can also name a task beyond the list.
        TUserErrorList errors;
        errors.push_back(std::make_unique<TUserResultError>(TUserErrorFields{-1, -1, 0, 0, 2, "a"}, "x=2"));
        // The third field is the task's index. With three tasks, 7 lies beyond the list and the -1
        // of the next record before it; both must be treated as having no task.
        errors.push_back(std::make_unique<TUserResultError>(TUserErrorFields{-1, -1, 7, 0, 2, "b"}, "x=3"));
        errors.push_back(std::make_unique<TUserResultError>(TUserErrorFields{-1, -1, -1, 0, 2, "c"}, "x=4"));
        TVeadViewForm form(errors, Tasks());
        form.show();
        // Nothing has been selected yet: the form shows its first record as soon as it opens.
        QCOMPARE(form.EditYlsNr->text(), QString("1"));
        QVERIFY(!form.LabelYlTekstIse->text().isEmpty());
        for (int n : {2, 3}) {
            SelectNr(form, n);
            QCOMPARE(form.ShownNr(), n);
            QVERIFY(form.EditYlsNr->text().isEmpty());
            QVERIFY(form.LabelYlTekstIse->text().isEmpty());
            QVERIFY(form.FrameAvaldisUlesanne->Text().empty());
            // The missing task empties only the task's own fields; the view of the typed
            // expression comes from the record and is still built.
            QCOMPARE(ViewNames(form.Details()), QStringList{"FAvaldisEditor"});
        }
        // The same with no tasks at all, through the error list of the file.
        TVeadViewForm bare(file_.Errors, {});
        bare.show();
        QVERIFY(bare.EditYlsNr->text().isEmpty());
    }

    // A mouse click on a row shows that record, in both lists, as Up and Down do.
    void clickOnARowShowsItsRecord()
    {
        TVeadViewForm errors(file_.Errors, Tasks());
        TAbidViewForm helps(file_.Helps, Tasks());
        // Both lists are driven through their common base, so the same clicks and checks serve
        // errors and helps.
        for (TRecordListForm* form : {static_cast<TRecordListForm*>(&errors), static_cast<TRecordListForm*>(&helps)}) {
            form->show();
            // The click goes to a point on the screen, so the window has to be exposed and its
            // rows laid out first.
            QVERIFY(QTest::qWaitForWindowExposed(form));
            // Starts away from row 0, which is already current, so that every click changes the
            // row. It ends at row 0, from where the Down key below must lead to record 2.
            for (int row : {1, 3, 2, 0}) {
                QListWidgetItem* item = form->List->item(row);
                const QPoint centre = form->List->visualItemRect(item).center();
                // visualItemRect gives viewport coordinates, so the click goes to the viewport and
                // not to the list widget around it.
                QTest::mouseClick(form->List->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
                QCOMPARE(form->EditNr->text(), item->text());
                QCOMPARE(form->ShownNr(), item->text().toInt());
                QVERIFY(!form->EditAeg->text().isEmpty());
            }
            QTest::keyClick(form->List, Qt::Key_Down);
            QCOMPARE(form->EditNr->text(), QString("2"));
            form->close();
        }
    }

    // Here situation s stands in row 2 + s, below two fixed rows, and the 9 rows leave room for
    // situations 0 to 6. The columns are as in the error counters.
    void helpCountersAndFilteredList()
    {
        TFormAbid counters(file_.Helps, Tasks());
        counters.show();
        TCounterGrid& grid = *counters.Grid;
        QCOMPARE(grid.rowCount(), 9);
        QCOMPARE(grid.columnCount(), 5);
        QCOMPARE(grid.CellText(1, 1), QString("10"));
        for (int s = 0; s < HelpSituationCount; ++s) {
            const int count = CountSituationKokku(file_.Helps, s);
            // A count of zero must show as a blank cell, as in the error counters.
            QCOMPARE(grid.CellText(2 + s, 1), count == 0 ? QString() : QString::number(count));
        }
        QCOMPARE(grid.CellColour(1, 2), QColor(224, 255, 255));
        QCOMPARE(grid.CellColour(4, 1), QColor(224, 255, 255));
        QVERIFY(!grid.CellColour(4, 2).isValid());
        Save(counters, "help-counters.png");

        // Situation 6 (solved to the end) of task 1: its kind-6 records.
        counters.Grid->SelectCell(2 + 6, 2);
        std::unique_ptr<TRecordListForm> list = counters.MakeList();
        list->show();
        QStringList expected;
        for (std::size_t i = 0; i < file_.Helps.size(); ++i) {
            // Task 1 has index 0 in the record.
            if (file_.Helps[i]->GetKind() == 6 && file_.Helps[i]->GetTaskIndex() == 0)
                expected << QString::number(i + 1);
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(ListedNumbers(*list), expected);
        QCOMPARE(list->EditTyyp->text(), QString::fromStdString(ID_HELP_TYPE[6]));
        // Situations 4 and 5 of every task: a one-stage rule's input help and a
        // second-stage help are final results, a first-stage help is not.
        TAbidViewForm helps(file_.Helps, Tasks());
        // Filters as a row and a column again, with situation s in row 2 + s and every task in
        // column 1.
        const std::vector<std::pair<TGridCell, QStringList>> cells{
            {{2 + 4, 1}, {"6"}},
            {{2 + 5, 1}, {"5", "7"}},
            {{1, 1}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},  // kind 0 only here
            {{2 + 2, 3}, {""}},  // the parameter-window help has no task
        };
        for (const auto& [cell, numbers] : cells) {
            helps.Filter = cell;
            helps.FillList();
            QCOMPARE(ListedNumbers(helps), numbers);
        }
    }

    void helpDetailsOfEveryKind()
    {
        TAbidViewForm form(file_.Helps, Tasks(), "Mari");
        form.show();
        QCOMPARE(form.windowTitle(), Msg(350) + ": Mari");
        // The names differ between kinds, so views left over from another kind would show up in
        // the comparison.
        const std::map<int, QStringList> viewsByKind{
            {0, {}},
            {1, {"FAvaldisEditorXX"}},
            {2, {"FAvaldisEditorXX2", "FAvaldisEditorXX3"}},
            {3, {"FAvaldisEditorXX4", "FAvaldisEditorXX5", "FAvaldisEditorXX6"}},
            {4, {"FAvaldisEditorXX7", "FAvaldisEditorXX8", "FAvaldisEditorXX9", "FAvaldisEditorXX10"}},
            {5, {"FAvaldisEditorXX11", "FAvaldisEditorXX12", "FAvaldisEditorXX13"}},
            {6, {"FAvaldisEditorXX15", "FAvaldisEditorXX16"}},
            {7, {"FAvaldisEditorXX17", "FAvaldisEditorXX18", "FAvaldisEditorXX19"}},
        };
        // Collects the kinds met on the way. The check for eight after the loop keeps the test
        // from passing on a file that lacks one of them.
        std::set<int> kinds;
        for (int n = 1; n <= static_cast<int>(file_.Helps.size()); ++n) {
            const TUserHelp& help = *file_.Helps[static_cast<std::size_t>(n - 1)];
            SelectNr(form, n);
            kinds.insert(help.GetKind());
            QCOMPARE(ViewNames(form.Details()), viewsByKind.at(help.GetKind()));
            // A help that belongs to no situation gives a negative number, which must not be used
            // as an index; its type field stays empty.
            const int situation = HelpSituation(help);
            QCOMPARE(form.EditTyyp->text(), situation < 0 ? QString()
                                                          : QString::fromStdString(
                                                                ID_HELP_TYPE[static_cast<std::size_t>(situation)]));
            QCOMPARE(form.LabelTeadeIse->text(), QString::fromStdString(help.GetHelpText()));
            // Each view stands 4 pixels below the one before it.
            const auto& views = form.Details().Views();
            // The first view stands at 2. If it were 30 pixels high, the second would have to
            // start at 2 + 30 + 4 = 36.
            for (std::size_t i = 0; i < views.size(); ++i)
                QCOMPARE(views[i]->y(), i == 0 ? 2 : views[i - 1]->y() + views[i - 1]->height() + 4);
            if (help.GetKind() == 4)
                Save(form, "help-list.png");
        }
        QCOMPARE(kinds.size(), std::size_t{8});
    }

    // Every rule's name shows whole in the help list's rule field.
    void everyRuleNameShowsWhole()
    {
        // Index 6 is record 7, the one selected below. Its rule's entry in the table takes each
        // name in turn, so a single record is enough to show them all.
        const int rule = file_.Helps[6]->GetRuleId();
        QVERIFY(rule >= 0 && rule < static_cast<int>(RULE_NAME_BUTTON.size()));
        const std::string saved = RULE_NAME_BUTTON[static_cast<std::size_t>(rule)];
        TAbidViewForm form(file_.Helps, Tasks());
        form.show();
        // Goes over a copy, because the loop overwrites an entry of the table: read from the table
        // itself, that entry's own name would be lost before its turn.
        for (const std::string& name : std::vector<std::string>(RULE_NAME_BUTTON)) {
            if (name.empty())
                continue;
            RULE_NAME_BUTTON[static_cast<std::size_t>(rule)] = name;
            // Record 7 is still current from the round before, and selecting it again would not
            // reload it. Going by way of record 1 makes the form read the changed name.
            SelectNr(form, 1);
            SelectNr(form, 7);
            QApplication::processEvents();
            QCOMPARE(form.EditReegel->text(), QString::fromStdString(name));
            QVERIFY2(ShowsWholeText(*form.EditReegel, form.EditReegel->text()), name.c_str());
        }
        std::string longest;
        for (const std::string& name : RULE_NAME_BUTTON)
            if (name.size() > longest.size())
                longest = name;
        RULE_NAME_BUTTON[static_cast<std::size_t>(rule)] = longest;
        SelectNr(form, 1);
        SelectNr(form, 7);
        QApplication::processEvents();
        Save(form, "help-list-rule-name.png");
        // The table outlives this test, so the entry gets its own name back.
        RULE_NAME_BUTTON[static_cast<std::size_t>(rule)] = saved;
    }

    // The grid has one fixed row and two fixed columns: totals stand in column 1 and the task with
    // index k in column k + 2.
    void statisticsGrid()
    {
        TFormStats form(file_.Errors, file_.Helps, Tasks(), "Mari");
        form.show();
        QCOMPARE(form.windowTitle(), Msg(366) + ": Mari");
        TCounterGrid& grid = *form.StringGridStats;
        QCOMPARE(grid.rowCount(), 12);
        QCOMPARE(grid.columnCount(), 5);
        QCOMPARE(grid.FixedRows(), 1);
        QCOMPARE(grid.FixedColumns(), 2);
        QCOMPARE(grid.CellText(1, 1), QString::fromStdString(SolvedKokkuText(file_.Tasks)));
        QCOMPARE(grid.CellText(2, 1), QString("11"));
        QCOMPARE(grid.CellText(4, 1), QString("10"));
        const QColor green(204, 255, 204), pink(255, 204, 255);
        for (int k = 0; k < 3; ++k) {
            const TSolutionTask& task = file_.Tasks[static_cast<std::size_t>(k)];
            QCOMPARE(grid.CellColour(1, k + 2), task.Solved ? green : pink);
            // Here the expected colour follows from the cell's own text, so these lines check that
            // colour and text agree, not that the text is right. A zero is written as "0" in this
            // row, unlike the blanks of the counters.
            QCOMPARE(grid.CellColour(2, k + 2), grid.CellText(2, k + 2) == "0" ? green : pink);
            QCOMPARE(grid.CellColour(11, k + 2), grid.CellText(11, k + 2) == "0:00" ? pink : green);
            QCOMPARE(grid.CellColour(9, k + 2), grid.CellText(9, k + 2).isEmpty() ? pink : green);
        }
        QCOMPARE(grid.CellColour(6, 1), QColor(224, 255, 255));
        Save(form, "statistics.png");

        // No tasks: two columns, zero of zero.
        TFormStats empty(file_.Errors, file_.Helps, {});
        empty.show();
        QCOMPARE(empty.StringGridStats->columnCount(), 2);
        QCOMPARE(empty.StringGridStats->CellText(1, 1), QString("0 / 0"));
        QVERIFY(empty.StringGridStats->CellText(7, 1).isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included below, after the class.
KOLVIK_QTEST_MAIN(RecordViewsQtTest)
#include "RecordViewsQtTest.moc"
