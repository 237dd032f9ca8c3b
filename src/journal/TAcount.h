#pragma once
// The journal entry window: the program's start-up window, where the entry
// editor (EntryEditor.h) shows entries one at a time from the book's
// journal. Closing it ends the program. Its code is split by concern:
// start-up and closing (TAcountStartup.cpp), the controls at their designed
// places (TAcountControls.cpp), moving between entries
// (TAcountNavigation.cpp), the layout on resize and hover effects
// (TAcountLayout.cpp), the menus (TAcountMenus.cpp), the toolbar band
// (TAcountToolbar.cpp), the window commands (TAcountWindowCommands.cpp), the
// go-to box and searches (TAcountGoTo.cpp), help mode with About
// (TAcountHelp.cpp) and opening and saving account files (TAcountFiles.cpp).

#include "shell/MainWindowLink.h"
#include "journal/MainActions.h"
#include "ledger/PeriodClose.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class BookSession;
struct BookFileSaveResult;
struct BookSaveForm;
struct BookSaveRequest;
class ButtonUd;
class EntryEditor;
class FolioBaseline;
class ImageControl;
class KelVerticalScroll;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class ToolbarBand;
enum class HelpTopic;

class TAcount : public QMainWindow, public MainWindowLink {
    Q_OBJECT
public:
    // session: the book this window shows and changes; commandLine: the
    // account file named on the command line, "" for none.
    explicit TAcount(BookSession& session, const QString& commandLine = QString(), QWidget* parent = nullptr);
    ~TAcount() override;

    // --- Start-up and closing ----------------------------------------------
    void Form_Initialize();
    void Form_Load();
    // The closing question; cancel set true keeps the window open.
    void Form_Unload(bool& cancel);
    // File > Exit: closes like the close box, asking first when the book changed.
    void Exitit_Click();

    // The book shown; its changed mark is the unsaved-changes mark.
    BookSession& session() const { return m_session; }

    // What ends the program once closing was agreed (tests replace it).
    void setProgramEnd(std::function<void()> end) { m_programEnd = std::move(end); }

    // --- Moving between entries (TAcountNavigation.cpp) ------------------------
    void PNPag_Grey_MouseDown(int Index);
    void PNPage_MouseMove(int Index);
    // Up and Down arrows; ScrollAcc_KeyDown then clears the key code.
    void ScrollAcc_KeyDown(std::int16_t& KeyCode);
    void Form_KeyDown(int KeyCode);

    // The entry editor the window holds.
    EntryEditor& editor() const { return *Editor; }

    // --- Layout and hover ----------------------------------------------------
    void Form_Resize();
    void Form_MouseMove();

    // --- Menus and toolbar ---------------------------------------------------
    // The action of a menu or toolbar command.
    QAction* action(MainAction command) const { return m_actions.at(std::size_t(command)); }
    void CalcButton_MouseDown(int Index);
    void CalcButton_MouseMove(int Index, double X, double Y);
    void CalcButton_MouseUp(int Index, double X, double Y);
    void ButtonBar_MouseMove();
    std::int16_t LastHoverX = 0;

    // --- Opening and saving account files (TAcountFiles.cpp) ----------------
    void LoadFile_Click();
    // Ld 0: the file is chosen in the file dialog; 2: TargetFileName already
    // names it (the command line at start-up).
    void LoadAccFile(std::int32_t Ld);
    // Index 0: Save (to the open account file when there is one), 1: Save As.
    void SaveFile_Click(std::int16_t Index);
    void InsertEntries_Click();

    // --- Window commands (TAcountWindowCommands.cpp) --------------------------
    // Runs the command of a window-command row as its menu item does: help
    // mode and the row's guard first, then its opener.
    void runWindowCommand(MainAction command);
    // The commands of the window-command table, in its order.
    static std::vector<MainAction> windowCommandActions();

    // --- Entry groups (TAcountGroups.cpp) ---------------------------------------
    // A press of any mouse button on GroupBu shows or hides the chooser.
    void GroupBu_MouseDown();

    // --- Go-to, balance point and searches (TAcountGoTo.cpp) -----------------
    void Text1_Click();
    void Text1_GotFocus();
    void Text1_KeyDown(std::int16_t& KeyCode); // Up and Down; clears the key code
    void Text1_KeyPress(std::int16_t& KeyAscii); // Enter (13) goes to the number typed
    void Text1_KeyUp();
    void Text1_MouseDown();
    void SearchMenu_Click(int Index);
    void SearchMenu2_Click(int Index);

    // --- Help mode and About (TAcountHelp.cpp) --------------------------------
    void HelpSelect_Click();
    void Help_Button_Click(int Index);
    void AboutMenu_Click();
    void ScrollAcc_GotFocus();
    // The help rule, tested first by every help-aware handler: in help mode
    // it writes the topic into the help window and returns true, and the
    // handler does nothing else; otherwise it returns false.
    bool helpModeTopic(HelpTopic topic);

    // The administrator gate (TAcountGate.cpp): true when the protected
    // command may go on.
    bool AdministratorGate();

    // --- Controls, indexed as designed ---------------------------------------
    QWidget* Form = nullptr; // the window's inner area
    ToolbarBand* ButtonBar = nullptr;
    std::array<ImageControl*, 12> CalcButton{};
    std::array<ImageControl*, 12> GreyButton{};
    ButtonUd* ButtonBorderOver = nullptr;
    std::array<ImageControl*, 2> Help_Button{};
    QLineEdit* Text1 = nullptr;
    std::array<ImageControl*, 2> PNPage{};
    std::array<ImageControl*, 2> PNPag_Grey{};

    KelVerticalScroll* ScrollAcc = nullptr;
    QLabel* StatusLabel = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* GroupBu = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // What later windows reach through the link (TAcountLink.cpp).
    QWidget* mainWidget() override { return this; }
    void showJournalLine(std::int32_t line) override;
    std::int32_t shownJournalLine() const override;
    void refillAccountLists() override;
    void showJournalBalance() override;
    QImage toolbarPicture() const override;
    QRect groupButtonPlace() const override;
    void applyBookFont() override;
    bool shownEntryBoxesPass() override;

private:
    // Controls (TAcountControls.cpp).
    void createControls();
    void createToolbar();
    void createEntryPanel();
    void watchMouseMoves();

    // Menus and texts (TAcountMenus.cpp).
    void createMenus();
    void applyTexts();
    void connectEntryCommands();

    // Toolbar (TAcountToolbar.cpp).
    void drawToolbarGradient();
    void connectToolbar();
    void runToolbarCommand(int Index);
    void showIconWhenAvailable(int Index);

    // Go-to and searches (TAcountGoTo.cpp), help mode (TAcountHelp.cpp).
    void connectGoToAndSearches();
    void connectHelpMode();
    void connectEntryGroups(); // TAcountGroups.cpp
    // The keys of the commands with a button or picture but no menu item
    // (TAcountCommandKeys.cpp).
    void connectCommandKeys();

    // Opening and saving (TAcountFiles.cpp).
    void connectFileCommands();
    // Closes the windows that show the book before another book or entries
    // from a file replace it; false when the chart editor refused to close
    // (its checks failed) and the command must stop.
    bool closeWindowsShowingBook();
    void connectInsertEntries();
    // The steps before a period close rebuilds: windows closed, the book
    // marked changed, help mode, the gate. False when the command stops.
    bool periodCloseMayGoOn(HelpTopic topic);
    enum class EmptyClose { NewStart, KeepJournal };
    // The window-command table: {action, help topic, guard, opener}.
    struct WindowCommand;
    static std::span<const WindowCommand> windowCommands();
    void connectWindowCommands();
    // Runs a period close: the steps before, the rebuild with the busy
    // display, its refusal shown or its journal taken. True when taken.
    bool closePeriod(HelpTopic topic, EmptyClose whenEmpty, const std::function<PeriodCloseResult()>& rebuild);
    // Swaps the rebuilt journal in (or, with none, acts as whenEmpty says),
    // forgets the account file and shows the first entry.
    void takeClosedJournal(std::optional<NewJournal> journal, EmptyClose whenEmpty);
    void takeLoadedBook(Book&& book, const QString& path, bool readOnly, FolioBaseline baseline);
    BookSaveRequest saveRequest(const QString& path) const;
    // Save As's file dialog, until a name and a type are chosen whose
    // losses (if any) the user accepts; false when cancelled. A `proposed`
    // file opens the dialog in its folder with its name in the name box.
    // Returns the chosen file's completed path ("" when cancelled).
    QString askSaveTarget(const QString& proposed = QString());
    // Save's folio check over every entry changed since the book was read
    // or last saved: the first that fails is named and shown.
    bool changedEntriesPassFolioCheck();
    // Writes the book in the form to `path` under the wait window. Onto the
    // book's own file, the file is locked and checked first (unless the user
    // agreed to replace it whatever it holds) and compared again before the
    // rename: a change found gives a result that changedWhileSaving().
    // On success of the whole book's form, `savedBaseline` is the saved book's folio baseline.
    BookFileSaveResult writeBookFile(const BookSaveForm& form, const QString& path, bool replaceAnyway,
                                     FolioBaseline& savedBaseline);
    // A loaded book's font that is not installed gives way to the one shown.
    void settleBookFontName();
    bool m_fileCommandRunning = false;

    // Start-up steps (TAcountStartup.cpp).
    void restoreWindowWidth();
    void fitHeightToEntryPanel();
    void tintSecondCopy();
    void openCommandLineFile();
    void endProgram();

    BookSession& m_session;
    EntryEditor* Editor = nullptr;
    QString m_commandLine;
    std::function<void()> m_programEnd;
    std::array<QAction*, MainActionCount> m_actions{};
};
