#pragma once
// The journal entry window: the program's start-up window, where entries
// are shown one at a time from the shared journal. Closing it ends the
// program. Its code is split by concern: start-up and closing
// (TAcountStartup.cpp), the controls at their designed places
// (TAcountControls.cpp), the entry display and navigation
// (TAcountDisplay.cpp), the layout on resize and hover effects
// (TAcountLayout.cpp), the menus (TAcountMenus.cpp), the toolbar band
// (TAcountToolbar.cpp), the go-to box and searches (TAcountGoTo.cpp),
// help mode with About (TAcountHelp.cpp) and opening and saving account
// files (TAcountFiles.cpp).

#include "shell/MainWindowLink.h"
#include "journal/EntryLayout.h"
#include "journal/EntryRowBoxes.h"
#include "ledger/PeriodClose.h"

#include <QHash>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>

struct BookSaveRequest;
class CalanderForm;
class ButtonUd;
class EtchedFrame;
class ImageControl;
class KelVerticalScroll;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStringListModel;
class ToolbarBand;
enum class HelpTopic;

class TAcount : public QMainWindow, public MainWindowLink {
    Q_OBJECT
public:
    // commandLine: the account file named on the command line, "" for none.
    explicit TAcount(const QString& commandLine = QString(), QWidget* parent = nullptr);
    ~TAcount() override;

    // --- Start-up and closing ----------------------------------------------
    void Form_Initialize();
    void Form_Load();
    // The closing question; cancel set true keeps the window open.
    void Form_Unload(bool& cancel);
    // File > Exit: closes like the close box, asking first when the book changed.
    void Exitit_Click();
    // Resets the journal to one empty entry and shows its number in JournalID.
    void NewStart();

    // The unsaved-changes mark of the book.
    bool BookChanged = false;

    // What ends the program once closing was agreed (tests replace it).
    void setProgramEnd(std::function<void()> end) { m_programEnd = std::move(end); }

    // --- Entry display and navigation ---------------------------------------
    void ScrollAcc_Change();
    void DrCrArrange();
    void Rec1();
    void EScroll_Change();
    void PNPag_Grey_MouseDown(int Index);
    void PNPage_MouseMove(int Index);
    // Up and Down arrows; ScrollAcc_KeyDown then clears the key code.
    void ScrollAcc_KeyDown(std::int16_t& KeyCode);
    void Form_KeyDown(int KeyCode);

    // The shown entry's bounds, kept by this window whatever other windows
    // do with the shared EntryFirst / EntryLast.
    EntryBounds shownEntry() const { return m_shownEntry; }
    // The journal line each row shows (-1: none); commands edit only through these.
    std::int32_t debitRowLine(int row) const { return m_debitRowLine.at(std::size_t(row)); }
    std::int32_t creditRowLine(int row) const { return m_creditRowLine.at(std::size_t(row)); }
    // Whether the shown entry's fields take input.
    bool entryEditable() const { return m_entryEditable; }

    std::int32_t EntryBoxOffset = 0; // twips the rows are moved up by
    std::int32_t NextRowTop = 0;     // twips: the note box's top after a layout
    std::int16_t LastDebitRow = 0;
    std::int16_t LastCreditRow = 0;

    // --- Layout and hover ----------------------------------------------------
    void Form_Resize();
    void Form_MouseMove();
    void xFrame1_MouseMove();
    void eBox_MouseMove();
    void CompoundEntry_MouseMove(int Index);
    void CompoundEntry_MouseUp(int Index);
    void CalcCompound_MouseMove();

    // --- Menus and toolbar ---------------------------------------------------
    // The menu item (or submenu) of a control name, with its index for an
    // indexed item; nullptr when there is none.
    QAction* menuItem(const QString& control, int index = -1) const;
    void CalcButton_MouseDown(int Index);
    void CalcButton_MouseMove(int Index, double X, double Y);
    void CalcButton_MouseUp(int Index, double X, double Y);
    void ButtonBar_MouseMove();
    std::int16_t LastHoverX = 0;

    // Refills the account-name lists of the rows from the book's list.
    void FillAccountLists();

    // --- Chart of accounts (TAcountChart.cpp) ---------------------------------
    void EditAccounts_Click();        // Account Settings..., behind the gate
    void ReplaceAccountsMenu_Click(); // Move Account..., behind the gate
    void SoftwareSettings_Click();    // File Configurations..., behind the gate

    // --- Opening and saving account files (TAcountFiles.cpp) ----------------
    void LoadFile_Click();
    // Ld 0: the file is chosen in the file dialog; 2: TargetFileName already
    // names it (the command line at start-up).
    void LoadAccFile(std::int32_t Ld);
    // Index 0: Save (to the open account file when there is one), 1: Save As.
    void SaveFile_Click(std::int16_t Index);
    void InsertEntries_Click();
    void Invoice_Click();
    void EmailInvoice_Click();
    // The ledger views: a new general journal or T-account window, and the
    // reconciliation views (Index 0 the general journal, 2 the T-account;
    // 3 comes with its window).
    void ShowJournals_Click();
    void ShowTaccount_Click();
    void Rb_MenuItem_Click();
    void RA1_Click(int Index);
    // Comparative Statement... (F6): the comparative statement, opened afresh (TAcountCashFlow.cpp).
    void CashFlowMenu_Click();
    // The statements (TAcountStatements.cpp): the trial balance for today.
    void TrialBalance_Click();
    void IncomeStatement_Click(); // F5

    // --- Period close (TAcountPeriodClose.cpp) --------------------------------
    void Brought_Forward_Click(); // Tools > Balance Brought / Forward > Are you sure ?
    void BalBForword_Click();     // Tools > Carried Over Accounts... > Are you sure ?

    // --- Calculators (TAcountCalculators.cpp) ---------------------------------
    void Rolling_Calculator_Menu_Click();
    void PayCalc_Click();
    void Depreciation_Menu_Click();

    // --- Statements (TAcountBalanceSheet.cpp) -----------------------------------
    // Balance Sheet... (F7, icon 8): a new sheet as at the latest line date.
    void Show_Balance_Click();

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
    void AccNote_DblClick();
    void JournalID_DblClick();

    // --- Help mode and About (TAcountHelp.cpp) --------------------------------
    void HelpSelect_Click();
    void Help_Button_Click(int Index);
    void AboutMenu_Click();
    void ScrollAcc_GotFocus();
    void EScroll_GotFocus();
    // The help rule, tested first by every help-aware handler: in help mode
    // it writes the topic into the help window and returns true, and the
    // handler does nothing else; otherwise it returns false.
    bool helpModeTopic(HelpTopic topic);

    // --- Entry fields (TAcountFields.cpp, TAcountRowFields.cpp) --------------
    // Key handlers take the key in/out: set to 0, the key is discarded. Row
    // handlers take the row 0..30 as Index. A field writes into the shown
    // entry only when the user changed its text.
    void Datetext_Click();
    void Datetext_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
    void Datetext_KeyPress(std::int16_t& KeyAscii);
    void DateText_LostFocus(); // writes a changed date into every line of the entry
    void DebitFolio_Click(int Index);
    void CreditFolio_Click(int Index);
    void DebitFolio_KeyDown(int Index, std::int16_t& KeyCode, std::int16_t Shift);
    void CreditFolio_KeyDown(int Index, std::int16_t& KeyCode, std::int16_t Shift);
    void DebitFolio_KeyPress(int Index, std::int16_t& KeyAscii);
    void CreditFolio_KeyPress(int Index, std::int16_t& KeyAscii);
    void DebitFolio_KeyUp(int Index, std::int16_t& KeyCode);
    void CreditFolio_KeyUp(int Index, std::int16_t& KeyCode);
    void DebitFolio_LostFocus(int Index);
    void CreditFolio_LostFocus(int Index);
    void DebitAccName_Click(int Index);
    void CreditAccName_Click(int Index);
    void DebitAccName_GotFocus(int Index);
    void CreditAccName_GotFocus(int Index);
    void DebitAccName_KeyDown(int Index, std::int16_t& KeyCode);
    void CreditAccName_KeyDown(int Index, std::int16_t& KeyCode);
    void DebitAccName_KeyPress(int Index, std::int16_t& KeyAscii);
    void CreditAccName_KeyPress(int Index, std::int16_t& KeyAscii);
    void DebitAccName_KeyUp(int Index);
    void CreditAccName_KeyUp(int Index);
    void DebitAccName_LostFocus(int Index);
    void CreditAccName_LostFocus(int Index);
    void DebitAmountText_GotFocus(int Index);
    void CreditAmountText_GotFocus(int Index);
    void DebitAmountText_KeyDown(int Index, std::int16_t& KeyCode, std::int16_t Shift);
    void CreditAmountText_KeyDown(int Index, std::int16_t& KeyCode, std::int16_t Shift);
    void DebitAmountText_KeyPress(int Index, std::int16_t& KeyAscii);
    void CreditAmountText_KeyPress(int Index, std::int16_t& KeyAscii);
    void DebitAmountText_KeyUp(int Index, std::int16_t& KeyCode);
    void CreditAmountText_KeyUp(int Index, std::int16_t& KeyCode);
    void AccNote_Change();
    void AccNote_GotFocus();
    void AccNote_KeyDown(std::int16_t& KeyCode);
    void JournalID_Click();
    void JournalID_KeyDown(std::int16_t& KeyCode);
    void JournalID_KeyUp(std::int16_t& KeyCode);
    // Writes what the field being edited holds exactly as leaving it would,
    // with its checks (an invalid date gets its message first). Every
    // command that reads or writes the book runs it first, so that a date
    // typed and not yet left is saved, asked about on closing, copied ...
    void commitFieldBeingEdited();

    // --- Entry and journal balance (TAcountBalance.cpp) -----------------------
    void SumEntry();   // the shown entry's totals in GL(7)
    void iSBalance();  // the whole journal's balance in GL(7)
    void CalcCompound_Click();
    Currency DebitTotal;  // the shown entry's totals at the last SumEntry
    Currency CreditTotal;

    // --- Entry commands (TAcountCommands.cpp, TAcountClipboard.cpp) -----------
    void Command1_Click(); // New Entry
    void NewEntryMenu_Click();
    void CompoundEntry_Click(int Index); // adds a debit (1) or credit (2) line
    void ArUshore_Click();               // Delete Entry, behind the gate
    void Reconcile_Click(int& Index);    // Index: the mark clicked, then the new mark
    void CopyTheEntry_Click();
    void PageTheEntry_Click();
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

    EtchedFrame* xFrame1 = nullptr;
    QWidget* eBox = nullptr;
    QLineEdit* JournalID = nullptr;
    CalanderForm* Datetext = nullptr;
    QLabel* CELablel = nullptr;
    std::array<QLabel*, 10> GL{}; // GL(1)..GL(9); index 0 unused
    std::array<ImageControl*, 2> Reconcile{};
    // The rows are made when first reached for (EntryRowBoxes.h).
    EntryRowBoxes<QLineEdit> DebitFolio;
    EntryRowBoxes<QComboBox> DebitAccName;
    EntryRowBoxes<QLineEdit> DebitAmountText;
    EntryRowBoxes<QLineEdit> CreditFolio;
    EntryRowBoxes<QComboBox> CreditAccName;
    EntryRowBoxes<QLineEdit> CreditAmountText;
    QLineEdit* AccNote = nullptr;
    std::array<ImageControl*, 3> CompoundEntry{}; // (1) debit, (2) credit; index 0 unused
    ImageControl* CalcCompound = nullptr;
    ImageControl* CompShadow = nullptr;
    KelVerticalScroll* ScrollAcc = nullptr;
    KelVerticalScroll* EScroll = nullptr;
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
    void refillAccountLists() override { FillAccountLists(); }
    void markBookChanged() override;
    void showJournalBalance() override { iSBalance(); }
    QImage toolbarPicture() const override;
    QRect groupButtonPlace() const override;
    void applyBookFont() override;

protected:

private:
    // Controls (TAcountControls.cpp).
    void createControls();
    void createToolbar();
    void createEntryPanel();
    void createRows();
    // Makes the rows up to row k that are not made yet, each with what the
    // window gave the rows made before it.
    void makeRowsUpTo(std::size_t k);
    void makeRow(std::size_t k);
    void giveRowAccountList(bool listLast, QComboBox* debitName, QComboBox* creditName);
    void watchRowMouseMoves(std::size_t k);
    void hookRowFields(std::size_t k);
    void tipRow(std::size_t k);
    // Whether row k of a side is made and shown.
    bool rowShown(const EntryRowBoxes<QComboBox>& side, std::size_t k) const;
    void setTabOrderOfFields();
    void placeFieldLabels();
    void watchMouseMoves();

    // Menus and texts (TAcountMenus.cpp).
    void createMenus();
    void applyTexts();

    // Toolbar (TAcountToolbar.cpp).
    void drawToolbarGradient();
    void connectToolbar();
    void runToolbarCommand(int Index);
    void showIconWhenAvailable(int Index);

    // Go-to and searches (TAcountGoTo.cpp), help mode (TAcountHelp.cpp).
    void connectGoToAndSearches();
    void connectHelpMode();

    // Entry fields and commands (TAcountFields.cpp, TAcountRowFields.cpp,
    // TAcountCommands.cpp).
    void connectEntryFields();
    void connectEntryCommands();
    void connectEntryGroups();
    void EntryNavigationKeys(int Index, std::int16_t& KeyCode, std::int16_t Shift);
    void folioKeyUp(bool debit, int row, std::int16_t& KeyCode);
    void folioLostFocus(bool debit, int row);
    void accountNameChosen(bool debit, int row);
    void amountKeyUp(bool debit, int row, std::int16_t& KeyCode);
    void commitAmount(bool debit, int row); // reads the amount box, writes it, sums the entry
    void amountLostFocus(bool debit, int row);
    std::int32_t rowLine(bool debit, int row) const;

    // Opening and saving (TAcountFiles.cpp).
    void connectFileCommands();
    // Closes the windows that show the book before another book or entries
    // from a file replace it; false when the chart editor refused to close
    // (its checks failed) and the command must stop.
    bool closeWindowsShowingBook();
    void connectChartCommands();
    void connectInsertEntries();
    void connectInvoiceCommands();
    void connectCalculators();
    void connectPeriodClose();
    // The steps before a period close rebuilds: windows closed, the book
    // marked changed, help mode, the gate. False when the command stops.
    bool periodCloseMayGoOn(HelpTopic topic);
    enum class EmptyClose { NewStart, KeepJournal };
    // Runs a period close: the steps before, the rebuild with the busy
    // display, its refusal shown or its journal taken. True when taken.
    bool closePeriod(HelpTopic topic, EmptyClose whenEmpty, const std::function<PeriodCloseResult()>& rebuild);
    // Swaps the rebuilt journal in (or, with none, acts as whenEmpty says),
    // forgets the account file and shows the first entry.
    void takeClosedJournal(std::optional<NewJournal> journal, EmptyClose whenEmpty);
    void connectViewOpeners();
    void connectCashFlowOpener();
    void connectBalanceSheet();
    void connectIncomeStatement();
    void connectStatementOpeners();
    void takeLoadedBook(Book&& book, const QString& path, bool readOnly);
    BookSaveRequest saveRequest(const QString& path) const;
    // A loaded book's font that is not installed gives way to the one shown.
    void settleBookFontName();
    bool m_fileCommandRunning = false;

    // Start-up steps (TAcountStartup.cpp).
    void restoreWindowWidth();
    void fitHeightToEntryPanel();
    void tintSecondCopy();
    void openCommandLineFile();
    void endProgram();

    // Display (TAcountDisplay.cpp).
    void setEntryFieldsEnabled(bool enabled);
    void setStatus(const QString& text, bool warning);
    void placeRow(bool debit, int row, const EntryRow& content);
    int eBoxHeightTwips() const;
    static constexpr int EntryCounterWidthTwips = 1470; // CELablel as designed
    void fitEntryCounter();

    QString m_commandLine;
    std::function<void()> m_programEnd;
    QHash<QString, QAction*> m_menuItems;
    QStringListModel* m_accountNames = nullptr;

    EntryBounds m_shownEntry{0, 1};
    std::array<std::int32_t, RowsPerSide> m_debitRowLine{};
    std::array<std::int32_t, RowsPerSide> m_creditRowLine{};
    bool m_entryEditable = true;

    // The rows made so far, and what a row made later takes over from them.
    std::size_t m_rowsMade = 0;
    bool m_rowMouseWatched = false;
    bool m_rowFieldsHooked = false;
    bool m_rowTipsGiven = false;
    bool m_tabOrderSet = false;
    bool m_rowFieldsEnabled = true;
    QString m_rowFontFamily;
};
