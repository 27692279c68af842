#pragma once

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/AppPaths.h"
#include "workspace/LanguageAware.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QToolButton;

namespace kolvik {

class TAboutBox;
class TCloseUnderModal;
class TFormProgress;
class TSettingsFile;

// The common base of the student and the teacher main window: the task list
// on the left and the work area on the right, split by a splitter and each
// hidden by a narrow button at its inner edge; the File, Tasks, Language,
// Settings and Help menus; the tool buttons New, Open and Save; the status
// bar; the settings file and the chosen language.
//
// Creating the window opens the settings file, makes it the one every other
// window stores its placement in, directs the action log and seeds the
// random source (once per process). Showing it restores its placement and
// panels, loads the chosen language, rebuilds the Language menu and applies
// the language. Closing it stores the placement and the panels.
class TFormTemplate : public QMainWindow, public TLanguageAware {
    Q_OBJECT

public:
    // Settings, log and language files where `paths` say.
    explicit TFormTemplate(const TAppPaths& paths, QWidget* parent = nullptr);
    // Settings, log and language files for the running program's folder.
    explicit TFormTemplate(QWidget* parent = nullptr);
    ~TFormTemplate() override;

    const TAppPaths& Paths() const { return paths_; }
    TSettingsFile& IniFile() const { return *iniFile_; }

    // The Language menu: rebuilt from the language files found and the choice
    // stored in the settings file; chooses the first language at once when
    // the stored one is not among them.
    void ActivateKeeled();
    // Chooses the language of Language-menu item `index`: stores it, loads it,
    // rebuilds the menu and applies the language to every window.
    void SubKeeledClick(int index);
    // Applies the current language to this window and fires OnRakendaKeel.
    void RakendaKeel() override;
    // The hints of the two hide buttons, after the panels' state.
    void RakendaKeelButtons();

    // The button at the task list's inner edge: hides the task list, or
    // brings back the work area when that is hidden.
    void ButtonHideYlClick();
    // The button at the work area's inner edge: hides the work area, or
    // brings back the task list when that is hidden.
    void ButtonHideLahClick();
    // While both panels show, the hide buttons are no Tab stops, so that the
    // keys never hide a panel by the way (the mouse does); while a panel is
    // hidden, the button that brings it back is one, so that the keys can.
    // The keys that brought back the panel `shown` go to its first Tab stop.
    void HideButtonsFollowPanels(QWidget* shown);

    // Set by derived windows to refresh their action buttons.
    virtual void UpdateTegevused() {}

    // The file name and the character set of each Language-menu item.
    std::vector<std::string> LanguageFileNames;
    std::vector<std::uint8_t> LanguageItemCharsets;
    // The task list's width remembered while one panel is hidden (whole run).
    static int SavedLeftWidth;

    // Layout.
    QSplitter* Splitter1 = nullptr;
    QFrame* PanelLeft = nullptr;
    QFrame* PanelLeftBut = nullptr;
    QToolButton* ButtonHideYl = nullptr;
    QFrame* PanelLeftIlmaBut = nullptr;
    QFrame* PanelUlemBut = nullptr;
    QToolButton* SpeedButtonUus = nullptr;
    QToolButton* SpeedButtonAva = nullptr;
    QToolButton* SpeedButtonSave = nullptr;
    QFrame* PanelLeftIlmaUlemBut = nullptr;
    QScrollArea* ScrollBoxYlesanded = nullptr;
    QFrame* PanelRight = nullptr;
    QFrame* PanelRightBut = nullptr;
    QToolButton* ButtonHideLah = nullptr;
    QFrame* PanelRightIlmaBut = nullptr;
    std::vector<QLabel*> StatusPanels;

    // Menus and their items.
    QMenu* MnFail1 = nullptr;
    QAction* MnUus1 = nullptr;
    QAction* MnAva1 = nullptr;
    QAction* MnSalvesta1 = nullptr;
    QAction* MnSalvestakui1 = nullptr;
    QAction* N2 = nullptr;
    QAction* MnLopeta1 = nullptr;
    QMenu* MnUlesanded1 = nullptr;
    QAction* MnGenereeri1 = nullptr;
    QAction* MnEelmine1 = nullptr;
    QAction* MnJargmine1 = nullptr;
    QMenu* MnKeel1 = nullptr;
    QMenu* MnSeaded1 = nullptr;
    QAction* MnAvaldisesuurus1 = nullptr;
    QMenu* MnAbi1 = nullptr;
    QAction* MnAbi2 = nullptr;
    QAction* MnProgrammist1 = nullptr;

    TAboutBox* AboutBox = nullptr;
    // Shows how far opening a file has come.
    TFormProgress* FormProgress = nullptr;

    // The status bar's panels get these widths (a derived window may change them).
    void SetStatusPanels(const std::vector<int>& widths);
    // Shows "caption end" in a status panel (its text); a panel too narrow
    // for both draws the caption shortened and the end (a count) whole.
    void SetStatusTextKeepingEnd(std::size_t panel, const std::string& caption, const std::string& end);
    // What a status panel shows at its present width.
    std::string ShownStatusText(std::size_t panel) const;

signals:
    // Fired by RakendaKeel: derived windows apply their own texts here.
    void OnRakendaKeel(TFormTemplate* sender);

protected:
    // Whether the window may close; the base always allows it.
    virtual bool FormCloseQuery() { return true; }
    // Run when the window is shown and when it closes; a derived window calls
    // the base first.
    virtual void FormShow();
    virtual void FormClose();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPanels();
    void BuildMenus();
    void SetLeftPanelWidth(int width);
    int LimitedLeftWidth(int width) const;
    bool BothPanelsVisible() const;
    void RebuildLanguageMenu(const std::string& last);
    void ShowAboutBox();
    // Keeps a close asked for while a work runs (of this window), or given
    // to the progress window at any time (during a work, as it ends or after
    // it), or while a modal window is over this one, until no work runs and
    // the program is free again, then closes the window as asked (with its
    // question about unsaved work).
    void HoldClose();
    // A modal window other than this one is open (over this one: the
    // toolkit's modal windows are the application's).
    bool ModalWindowOver() const;
    // The window system's close of this window while a modal window is over
    // it (its title bar's close, Alt+F4), as where the person closes the two
    // in turn: the modal windows close as their own close does, then this
    // one closes as asked, with its question, once the program is back in
    // its own loop (HoldClose). The toolkit drops the window manager's close
    // of a window under a modal one: TCloseUnderModal hears it.
    void CloseUnderModal();

    TAppPaths paths_;
    std::unique_ptr<TSettingsFile> iniFile_;
    std::unique_ptr<TCloseUnderModal> closeUnderModal_;
    QActionGroup* languageGroup_ = nullptr;
    QMetaObject::Connection heldClose_;
};

}  // namespace kolvik
