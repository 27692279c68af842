// The parameter window of the rules on the offscreen platform: its modal loop
// driven through the apply dialogue of rule 53 (a wrong factor shows the
// message and the window again, cancel leaves the step in marking, help
// fills the right factor and is recorded), its placement, and a screenshot.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/QtTestMain.h"
#include "WorkspaceTestSupport.h"
#include "editor/ButtonPanel.h"
#include "editor/FormulaEditorWidget.h"
#include "files/SettingsFile.h"
#include "files/SettingsKeys.h"
#include "model/AvaldisParser.h"
#include "rules/ApplyDialogue.h"
#include "rules/ProblemContext.h"
#include "rules/RuleFactory.h"
#include "rules/RuleMessages.h"
#include "texts/keeled.h"
#include "workspace/EditorDialogBridge.h"
#include "workspace/FormRestorer.h"
#include "workspace/MessageService.h"
#include "workspace/ParamWindow.h"

using namespace kolvik;

namespace {

using C = TFrameNupud::TCommand;

// What the learner does in the window each time it is shown modally.
using TWindowStep = std::function<void(TFormParamWindow&)>;
std::deque<TWindowStep> gSteps;
int gShownModally = 0;

// The program's window, with the learner's steps run once it is on screen.
class TScriptedWindow : public TFormParamWindow {
public:
    bool ShowModal() override
    {
        ++gShownModally;
        if (!gSteps.empty()) {
            TWindowStep step = std::move(gSteps.front());
            gSteps.pop_front();
            QTimer::singleShot(0, this, [this, step] {
                step(*this);
                if (isVisible()) {
                    reject();  // a step that failed half-way leaves no window waiting
                }
            });
        } else {
            QTimer::singleShot(0, this, [this] { reject(); });  // an unscripted showing ends the test's loop
        }
        return TFormParamWindow::ShowModal();
    }
};

void Press(TFormParamWindow& w, C command)
{
    QTest::mouseClick(w.FrameAvaldis()->Nupud()->Button(command), Qt::LeftButton);
}

void Type(TFormParamWindow& w, const char* keys)
{
    QTest::keyClicks(w.FrameAvaldis(), keys);
}

// The workspace's side of the dialogue: the rule's message in the message form.
struct THost : TApplyDialogueHost {
    bool MarkError(const ERuleException& e, const TAvaldis&) override
    {
        MarkCodes.push_back(e.Code);
        return false;
    }
    void ParamInputError(const ERuleException& e, const std::string& editorText, const TConstraintCodes&) override
    {
        WindowShownMeanwhile.push_back(Window != nullptr && Window->IsVisible());
        Inputs.push_back(editorText);
        ShowErrorMessage(RuleErrorMessage(RuleCode, e.Code), 3);
    }
    void ParamKeysDropped(const std::string& text) override
    {
        WindowShownMeanwhile.push_back(Window != nullptr && Window->IsVisible());
        Dropped.push_back(text);
        ShowErrorMessage(text, 3);
    }
    std::vector<std::string> Dropped;
    int32_t RuleCode = 53;
    std::vector<int32_t> MarkCodes;
    std::vector<std::string> Inputs;
    std::vector<bool> WindowShownMeanwhile;
    TParamWindowPort* Window = nullptr;
};

std::unique_ptr<TAvaldis> Marked(const char* text, TSelection part)
{
    auto expression = ParseAvaldis(text);
    SelectChild(*expression, part);
    return expression;
}

}  // namespace

class ParamWindowQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        folder_ = std::make_unique<test::ProgramFolder>("param");
        settings_ = std::make_unique<TSettingsFile>(folder_->Bin() / "kolvik.ini");
        SetActiveSettingsFile(settings_.get());
        auto service = std::make_unique<TAnsweringMessageService>();
        service_ = service.get();
        SetMessageService(std::move(service));
        ConnectEditorDialogs();
        SetParamWindowCreator([this] {
            auto window = std::make_unique<TScriptedWindow>();
            host_.Window = window.get();
            return window;
        });
        SetParamWindowHelpRecorder([this](const TParamWindowPort& window, const TParamWindowHelp& help) {
            helps_.push_back(help);
            helpRules_.push_back(window.Rule);
        });
    }
    void cleanupTestCase()
    {
        SetParamWindowCreator({});
        SetParamWindowHelpRecorder({});
        SetMessageService(nullptr);
        SetActiveSettingsFile(nullptr);
    }
    void init()
    {
        gSteps.clear();
        gShownModally = 0;
        host_ = THost{};
        helps_.clear();
        helpRules_.clear();
        service_->Shown.clear();
        service_->DialogAnswers.clear();
    }

    void wrongFactorShowsTheMessageAndTheWindowAgain()
    {
        std::string label;
        gSteps.push_back([&](TFormParamWindow& w) {
            label = w.LabelTekst()->text().toStdString();
            // The window opens in input mode with the caret in the box.
            QCOMPARE(w.FrameAvaldis()->EditMode(), 1);
            QCOMPARE(w.FrameAvaldis()->Nupud()->ConstraintedButtons(), uint8_t{21});
            Type(w, "2");
            Press(w, C::Kinnita);
        });
        gSteps.push_back([&](TFormParamWindow& w) {
            QCOMPARE(w.GetEditorText(), std::string("?2?"));  // the wrong input stays for correcting
            QTest::keyClick(w.FrameAvaldis(), Qt::Key_Backspace);
            Type(w, "b");
            QTest::keyClick(w.FrameAvaldis(), Qt::Key_Return);  // Enter is Kinnita
        });
        gSteps.push_back([&](TFormParamWindow& w) {
            QTest::keyClick(w.FrameAvaldis(), Qt::Key_Backspace);
            Type(w, "3a");
            QDir().mkpath(QStringLiteral(KOLVIK_TEST_OUTPUT "/param-window"));
            w.grab().save(QStringLiteral(KOLVIK_TEST_OUTPUT "/param-window/rule-53.png"));
            Press(w, C::Kinnita);
        });
        std::unique_ptr<TRuleObject> object;
        const auto marked = Marked("6a+9ab", {0, 6});
        const TApplyDialogueResult result = RunRule53(*marked, InputModeStruktuurne, true, object);

        QCOMPARE(label, MSG[396]);
        QCOMPARE(gShownModally, 3);
        QCOMPARE(host_.Inputs, (std::vector<std::string>{"?2?", "?b?"}));
        // The window stays on screen while its message is shown.
        QCOMPARE(host_.WindowShownMeanwhile, (std::vector<bool>{true, true}));
        QCOMPARE(service_->Shown.size(), size_t{2});
        QCOMPARE(service_->Shown[0].Text, RuleErrorMessage(53, 13));
        QCOMPARE(service_->Shown[1].Text, RuleErrorMessage(53, 14));
        QCOMPARE(result.Outcome, TApplyOutcome::Applied);
        QCOMPARE(QString::fromStdString(result.Expression->TextWithFilledBoxes()), QStringLiteral("3a(?2+3b?)"));
        QVERIFY(object != nullptr);
        QCOMPARE(object->ToText(), std::string("3a"));
        QVERIFY(helps_.empty());
        // The window stored its placement when it closed.
        QVERIFY(settings_->ReadInteger(SectionForms, PlacementKey("", "FormParamWindow", TPlacementValue::Width), -1)
                > 0);
    }

    void cancelLeavesTheStepUnchanged()
    {
        gSteps.push_back([&](TFormParamWindow& w) {
            Type(w, "3");
            service_->DialogAnswers = {TModalResult::No};
            Press(w, C::Katkesta);  // answered No: the window stays
            QVERIFY(w.isVisible());
            QCOMPARE(w.GetEditorText(), std::string("?3?"));
            service_->DialogAnswers = {TModalResult::Yes};
            QTest::keyClick(w.FrameAvaldis(), Qt::Key_Escape);  // Esc is Katkesta
        });
        std::unique_ptr<TRuleObject> object;
        const auto marked = Marked("6a+9ab", {0, 6});
        const TApplyDialogueResult result = RunRule53(*marked, InputModeOsaline, true, object);
        QCOMPARE(result.Outcome, TApplyOutcome::Cancelled);
        QVERIFY(result.Expression == nullptr);
        QCOMPARE(gShownModally, 1);
        QVERIFY(host_.Inputs.empty());
        QCOMPARE(marked->GetText(), std::string("6a+9ab"));
        // Both questions were the cancel question of input.
        QCOMPARE(service_->Shown.size(), size_t{2});
        QCOMPARE(service_->Shown[0].Text, QUEST[0]);
        QCOMPARE(service_->Shown[0].DialogType, TMsgDlgType::Confirmation);
        QVERIFY(rule_->ParamWindow == nullptr);
    }

    void helpFillsTheRightFactorAndIsRecorded()
    {
        gSteps.push_back([&](TFormParamWindow& w) {
            Type(w, "2");
            Press(w, C::Abi);
            QCOMPARE(w.GetEditorText(), std::string("?-3a?"));
            Press(w, C::Kinnita);
        });
        std::unique_ptr<TRuleObject> object;
        const auto marked = Marked("-6a-9ab", {0, 7});
        const TApplyDialogueResult result = RunRule53(*marked, InputModeStruktuurne, true, object);
        QCOMPARE(result.Outcome, TApplyOutcome::Applied);
        QCOMPARE(object->ToText(), std::string("-3a"));
        QCOMPARE(helps_.size(), size_t{1});
        QVERIFY(helps_[0].Done);
        QCOMPARE(helps_[0].TextBefore, std::string("?2?"));
        QCOMPARE(helps_[0].CodesBefore, (TConstraintCodes{21}));
        QCOMPARE(helps_[0].TextAfter, std::string("?-3a?"));
        QCOMPARE(helpRules_[0], rule_.get());
    }

    void helpButtonFollowsTheHelpSwitch()
    {
        gSteps.push_back([&](TFormParamWindow& w) {
            QVERIFY(!w.FrameAvaldis()->Nupud()->Button(C::Abi)->isEnabled());
            Press(w, C::Abi);  // disabled: nothing happens
            QCOMPARE(w.GetEditorText(), std::string("??"));
            w.reject();
        });
        std::unique_ptr<TRuleObject> object;
        const auto marked = Marked("6a+9ab", {0, 6});
        const TApplyDialogueResult result = RunRule53(*marked, InputModeStruktuurne, false, object);
        QCOMPARE(result.Outcome, TApplyOutcome::Cancelled);
        QVERIFY(helps_.empty());
    }

    void windowWithoutARuleHelpsWithNothing()
    {
        TFormParamWindow window;
        window.SetEditorText("??");
        window.InputHelp();
        QCOMPARE(window.GetEditorText(), std::string("??"));
        QVERIFY(helps_.empty());
    }

    void reopensWhereItWasClosed()
    {
        {
            TFormParamWindow window;
            window.show();
            window.move(140, 90);
            window.resize(400, 260);
            window.close();
        }
        TFormParamWindow again;
        again.show();
        QCOMPARE(again.pos(), QPoint(140, 90));
        QCOMPARE(again.size(), QSize(400, 260));
        again.close();
    }

    // The same window serves the common denominator of rule 6. The keys its
    // box does not take are said where the rule's text stands, each once,
    // while the caret stays in the box. Its OK refused after a dropped key
    // tells the keys and counts no error; the next OK is told only of keys
    // dropped after it.
    void commonDenominatorOfRule6()
    {
        std::string takes;
        QString label;
        gSteps.push_back([&](TFormParamWindow& w) {
            label = w.LabelTekst()->text();
            QVERIFY(!label.isEmpty());
            QTest::keyClick(w.FrameAvaldis(), Qt::Key_Comma);
            QCOMPARE(w.GetEditorText(), std::string("??"));
            const uint8_t code = w.FrameAvaldis()->Nupud()->ConstraintedButtons();
            QCOMPARE(w.LabelTekst()->text().toStdString(), KeyRefusedText(code, U','));
            QVERIFY(w.LabelTekst()->text().startsWith(QStringLiteral("See kast ei võta märki „,“. ")));
            takes = KeyRefusedText(code, U',').substr(std::string("See kast ei võta märki „,“").size());
            Type(w, "4");
            QTest::keyClick(w.FrameAvaldis(), Qt::Key_Period);
            QCOMPARE(w.LabelTekst()->text().toStdString(), "See kast ei võta märke „,“ ja „.“" + takes);
            Press(w, C::Kinnita);
            QCOMPARE(w.LabelTekst()->text(), label);
        });
        gSteps.push_back([&](TFormParamWindow& w) {
            QTest::keyClick(w.FrameAvaldis(), Qt::Key_Backspace);
            Type(w, "12");
            QDir().mkpath(QStringLiteral(KOLVIK_TEST_OUTPUT "/param-window"));
            w.grab().save(QStringLiteral(KOLVIK_TEST_OUTPUT "/param-window/rule-6.png"));
            Press(w, C::Kinnita);
        });
        host_.RuleCode = 6;
        auto marked = ParseAvaldis("{1/2}+{1/3}");
        SelectChild(*marked, {0, 5});
        SelectChild(*marked, {5, 11});
        std::unique_ptr<TRuleObject> object;
        rule_ = CreateRuleByCode(6, nullptr);
        const TApplyDialogueResult result =
            RunApplyDialogue(*rule_, *marked, InputModeStruktuurne, true, object, "", host_);
        QCOMPARE(result.Outcome, TApplyOutcome::Applied);
        QCOMPARE(gShownModally, 2);
        QVERIFY(host_.Inputs.empty());
        QCOMPARE(host_.Dropped, (std::vector<std::string>{"Kast ei võtnud märke „,“ ja „.“, mis kirjutasid, ja kastis on "
                                                           "„4“. Viga ei loeta" + takes}));
        QCOMPARE(host_.WindowShownMeanwhile, std::vector<bool>{true});
        QCOMPARE(service_->Shown.size(), size_t{1});
        QVERIFY(object != nullptr);
        QCOMPARE(object->ToText(), std::string("12"));
    }

    // And the multiplier of both sides of rule 33, which its help fills.
    void multiplierOfRule33FromHelp()
    {
        gSteps.push_back([&](TFormParamWindow& w) {
            Press(w, C::Abi);
            QDir().mkpath(QStringLiteral(KOLVIK_TEST_OUTPUT "/param-window"));
            w.grab().save(QStringLiteral(KOLVIK_TEST_OUTPUT "/param-window/rule-33.png"));
            Press(w, C::Kinnita);
        });
        host_.RuleCode = 33;
        auto marked = ParseAvaldis("2x=6");
        SelectChild(*marked, {0, 4});
        std::unique_ptr<TRuleObject> object;
        rule_ = CreateRuleByCode(33, nullptr);
        const TApplyDialogueResult result =
            RunApplyDialogue(*rule_, *marked, InputModeStruktuurne, true, object, "", host_);
        QCOMPARE(result.Outcome, TApplyOutcome::Applied);
        QCOMPARE(helps_.size(), size_t{1});
        QVERIFY(object != nullptr);
        QCOMPARE(object->ToText(), std::string(":2"));
    }

    // Rule 33's operation and number typed in one go as one writes them: the
    // keys of the number the operation's box does not take go on into the
    // number's box, and the parameter is taken with nothing dropped. A key no
    // box takes is named in the window's line with every other one, and the
    // OK refused after it counts no error.
    void operationAndNumberOfRule33TypedInOneGo()
    {
        const struct {
            const char* typed;
            std::string editor;  // at the first OK
            std::vector<std::string> dropped;
        } cases[] = {
            {":-2,6", "?:??-2,6?", {}},
            {":-2.6", "?:??-2,6?", {}},  // the point for the comma
            {":xy", "?:???",
             {"Kast ei võtnud märke „x“ ja „y“, mis kirjutasid, ja kastis on „:“. Viga ei loeta. Siia saab "
              "kirjutada ainult märke * ja :"}},
        };
        for (const auto& c : cases) {
            host_ = THost{};
            service_->Shown.clear();
            gSteps.clear();
            gShownModally = 0;
            gSteps.push_back([&](TFormParamWindow& w) {
                Type(w, c.typed);
                QCOMPARE(w.GetEditorText(), c.editor);
                if (!c.dropped.empty())
                    QCOMPARE(w.LabelTekst()->text(),
                             QStringLiteral("See kast ei võta märke „x“ ja „y“. Siia saab kirjutada ainult märke * ja :"));
                Press(w, C::Kinnita);
            });
            // Told of the keys, the learner types the number again after one
            // →, and it goes where the caret shows.
            gSteps.push_back([&](TFormParamWindow& w) {
                QTest::keyClick(w.FrameAvaldis(), Qt::Key_Right);
                Type(w, "-2,6");
                Press(w, C::Kinnita);
            });
            host_.RuleCode = 33;
            auto marked = ParseAvaldis("-2,6t=-9");
            SelectChild(*marked, {0, 8});
            std::unique_ptr<TRuleObject> object;
            rule_ = CreateRuleByCode(33, nullptr);
            const TApplyDialogueResult result =
                RunApplyDialogue(*rule_, *marked, InputModeVaba, true, object, "", host_);
            QCOMPARE(result.Outcome, TApplyOutcome::Applied);
            QCOMPARE(gShownModally, c.dropped.empty() ? 1 : 2);
            QVERIFY(host_.Inputs.empty());  // no error
            QCOMPARE(host_.Dropped, c.dropped);
            QVERIFY(object != nullptr);
            QCOMPARE(object->ToText(), std::string(c.typed).substr(0, 1) + "(-2,6)");
        }
    }

    // The note of a key dropped in rule 33's window, with the way to the
    // box that takes it, shows whole in the window's line: the line grows
    // to its wrapped height, no scrolling, and no scroll bar narrows it.
    void droppedKeyNoteOfRule33ShowsWhole()
    {
        gSteps.push_back([&](TFormParamWindow& w) {
            Type(w, "2:");
            const QLabel& label = *w.LabelTekst();
            QVERIFY2(label.text().contains(QStringLiteral("Teise kasti viib klahv Tab")), qPrintable(label.text()));
            const QWidget& visible = *label.parentWidget()->parentWidget();  // the scroll box's viewport
            QTRY_VERIFY(label.geometry().bottom() < visible.height());
            QVERIFY(label.geometry().right() < visible.width());
            // The editor's area stands below the line, not over it.
            const QWidget* editorArea = w.findChild<QWidget*>(QStringLiteral("ScrollBoxAvaldis"));
            QVERIFY(editorArea != nullptr);
            QVERIFY(editorArea->geometry().top() > visible.mapTo(&w, QPoint(0, label.geometry().bottom())).y());
            QVERIFY(label.height() >= label.heightForWidth(label.width()));
            QDir().mkpath(QStringLiteral(KOLVIK_TEST_OUTPUT "/param-window"));
            w.grab().save(QStringLiteral(KOLVIK_TEST_OUTPUT "/param-window/rule-33-key-note.png"));
            w.reject();
        });
        host_.RuleCode = 33;
        auto marked = ParseAvaldis("-2,6t=-9");
        SelectChild(*marked, {0, 8});
        std::unique_ptr<TRuleObject> object;
        rule_ = CreateRuleByCode(33, nullptr);
        RunApplyDialogue(*rule_, *marked, InputModeVaba, true, object, "", host_);
        QCOMPARE(gShownModally, 1);
    }

    // And the value that rule 36 substitutes for a letter.
    void valueOfRule36()
    {
        std::string editor;
        gSteps.push_back([&](TFormParamWindow& w) {
            editor = w.GetEditorText();
            Type(w, "3");
            QDir().mkpath(QStringLiteral(KOLVIK_TEST_OUTPUT "/param-window"));
            w.grab().save(QStringLiteral(KOLVIK_TEST_OUTPUT "/param-window/rule-36.png"));
            Press(w, C::Kinnita);
        });
        host_.RuleCode = 36;
        TProblemContext task(static_cast<int32_t>(TProblemClass::HulkliikmeVaartus));
        task.LetterValues.push_back({'x', ParseAvaldis("3")});
        auto marked = ParseAvaldis("2x");
        SelectChild(*marked, {1, 2});
        std::unique_ptr<TRuleObject> object;
        rule_ = CreateRuleByCode(36, &task);
        const TApplyDialogueResult result =
            RunApplyDialogue(*rule_, *marked, InputModeOsaline, true, object, "", host_);
        QCOMPARE(QString::fromStdString(editor), QStringLiteral("x=??"));
        QCOMPARE(result.Outcome, TApplyOutcome::Applied);
        QVERIFY(object != nullptr);
        QCOMPARE(object->ToText(), std::string("3"));
    }

private:
    // The apply dialogue of rule 53 on the marked expression.
    TApplyDialogueResult RunRule53(const TAvaldis& marked, int32_t mode, bool help,
                                   std::unique_ptr<TRuleObject>& object)
    {
        rule_ = CreateRuleByCode(53, nullptr);
        return RunApplyDialogue(*rule_, marked, mode, help, object, "", host_);
    }

    std::unique_ptr<TRule> rule_;
    std::unique_ptr<test::ProgramFolder> folder_;
    std::unique_ptr<TSettingsFile> settings_;
    TAnsweringMessageService* service_ = nullptr;
    THost host_;
    std::vector<TParamWindowHelp> helps_;
    std::vector<const TRule*> helpRules_;
};

KOLVIK_QTEST_MAIN(ParamWindowQtTest)
#include "ParamWindowQtTest.moc"
