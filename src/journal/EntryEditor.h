#pragma once
// The entry editor of the main window: the panel that shows one entry of
// the book's journal (number, date, reconcile mark, up to 31 debit and 31
// credit rows, the note) and writes what the user types into it through
// the book session. Its code is split by concern: the controls
// (EntryEditorControls.cpp, texts and labels in EntryEditorTexts.cpp, set-up
// values in EntryEditorSetUp.cpp), showing an entry (EntryEditorDisplay.cpp), the
// layout on resize and hover (EntryEditorLayout.cpp), the entry fields
// (EntryEditorFields.cpp, EntryEditorRowFields.cpp), the balance
// (EntryEditorBalance.cpp) and the entry commands (EntryEditorCommands.cpp,
// EntryEditorClipboard.cpp).

#include "controls/EtchedFrame.h"
#include "core/Currency.h"
#include "journal/EntryLayout.h"
#include "journal/EntryRowBoxes.h"

#include <array>
#include <cstdint>
#include <functional>

class BookSession;
class CalanderForm;
class ImageControl;
class KelVerticalScroll;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class AccountListModel;
struct EntryEditorProbe;
struct ResizeInput;
struct ResizePositions;
enum class HelpTopic;

class EntryEditor : public EtchedFrame {
    Q_OBJECT
public:
    // What the editor uses of the window around it: the entry scroller that
    // chooses the entry shown, the status label, the go-to box that shows
    // the entry's number, the New Entry button (next in the tab chain), the
    // window's help rule (true: the topic was shown, do nothing else) and
    // its administrator gate (true: the command may go on).
    struct Host {
        KelVerticalScroll* entryScroller = nullptr;
        QLabel* status = nullptr;
        QLineEdit* goToBox = nullptr;
        QPushButton* newEntryButton = nullptr;
        std::function<bool(HelpTopic)> helpTopic;
        std::function<bool()> gate;
    };

    EntryEditor(BookSession& session, QWidget* parent);
    ~EntryEditor() override;
    void setHost(Host host);

    // --- Showing ------------------------------------------------------------
    // Shows the entry at the entry scroller's line.
    void showScrollerEntry();
    // The shown entry's bounds, kept whatever other windows do with the
    // shared EntryFirst / EntryLast.
    EntryBounds shownEntry() const { return m_shownEntry; }
    // The journal line each row shows (-1: none); commands edit only through these.
    std::int32_t debitRowLine(int row) const { return m_debitRowLine.at(std::size_t(row)); }
    std::int32_t creditRowLine(int row) const { return m_creditRowLine.at(std::size_t(row)); }
    // Whether the shown entry's fields take input.
    bool entryEditable() const { return m_entryEditable; }
    // Nothing is written through the rows until an entry is shown again
    // (another journal takes the book's place).
    void forgetShownEntry();
    // Resets the journal to one empty entry and shows its number.
    void NewStart();
    // Refills the account-name lists of the rows from the book's list.
    void FillAccountLists();
    // The whole journal's balance in the status label.
    void iSBalance();

    // --- Commands -------------------------------------------------------------
    // Writes what the field being edited holds exactly as leaving it would,
    // with its checks. Every command that reads or writes the book runs it first.
    void commitFieldBeingEdited();
    // Whether every line of the shown entry stands on an account of the
    // chart or on none; else says "This account does not exists..." for the
    // first folio box that shows no account of the chart (or no folio) and
    // puts the focus there. Nothing is saved without the message.
    bool entryFoliosInChart();
    // Whether no box of the shown entry is marked (its text no folio or no
    // amount the book can keep, so that it stored nothing); else names the
    // entry and the box's text in a message and puts the focus in the box.
    bool markedBoxesPass();
    // Whether the shown entry may give way: the boxes are filled afresh from
    // the book by every showing, so a red box (which stored nothing) would
    // lose its text and the entry would keep what the box never held. While
    // one shows, the move is refused as Save refuses (markedBoxesPass).
    // Commands that change the journal before they show another entry ask
    // first; the entry scroller's change asks for every move.
    bool shownEntryMayGo() { return markedBoxesPass(); }
    // Puts the cursor in the folio box of the shown entry's row of `line`.
    void focusLineFolio(std::int32_t line);
    void Command1_Click();               // New Entry
    void CompoundEntry_Click(int Index); // adds a debit (1) or credit (2) line
    void ArUshore_Click();               // Delete Entry, behind the gate
    void CopyTheEntry_Click();
    void PageTheEntry_Click();
    void CalcCompound_Click();           // Sum: fills in the missing side
    // The keys of the reconcile mark and the Sum button: a click on the
    // mark shown, and on the Sum button while it shows.
    void reconcileByKey();
    void sumByKey();
    // Up (38) and Down (40) move to the previous or next entry.
    void moveByKey(int KeyCode);
    // The mouse wheel over the journal: `steps` entries on (back when
    // negative), one a notch, after what the field being edited holds has
    // gone into its entry.
    void moveByWheel(int steps);
    // The entry number takes the focus when it takes input.
    void focusEntryNumber();
    void connectEntryCommands();

    // --- Set-up by the window -------------------------------------------------
    void createRows();
    void connectFields();
    void applyTexts();
    void placeFieldLabels();
    void setTabOrderOfFields();
    void setStartDate(DateValue today, const QString& text);
    void setCounterFont(const QFont& font);
    void setCurrencyCaption(const QString& caption);
    QString currencyCaption() const;
    void tint(const QColor& colour);
    // The book's font on the entry fields (rows made later take it too).
    void applyBookFont(const QString& fontName);
    // The widths (twips) of the fields the journal sheet's columns follow:
    // date, debit name, credit amount twice, number, note.
    std::array<int, 6> journalSheetFieldTwips() const;
    // The window's layout on resize: what it needs of the editor, and the
    // editor's part of the new places.
    void describeForResize(ResizeInput& in) const;
    void applyResize(const ResizePositions& p, bool windowVisible);
    // The pointer moved over the panel (not over a field): the window's
    // hover effects end.
    void watchMouseMoves();

signals:
    void pointerMovedOverPanel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct EntryEditorProbe;
    // Whether the editor and the window around it are whole (not being destroyed).
    static bool IsWhole(EntryEditor* editor);
    bool helpModeTopic(HelpTopic topic);
    bool AdministratorGate();

    // Controls (EntryEditorControls.cpp).
    void createEntryPanel();
    void makeRowsUpTo(std::size_t k);
    void makeRow(std::size_t k);
    void giveRowAccountList(bool listLast, QComboBox* debitName, QComboBox* creditName);
    void watchRowMouseMoves(std::size_t k);
    void hookRowFields(std::size_t k);
    void tipRow(std::size_t k);
    bool rowShown(const EntryRowBoxes<QComboBox>& side, std::size_t k) const;
    // The six boxes of row k: folio, name and amount, debit then credit.
    std::array<QWidget*, 6> rowBoxes(std::size_t k) const;

    // Display (EntryEditorDisplay.cpp).
    void DrCrArrange();
    void Rec1();
    void EScroll_Change();
    // A row box took the focus: the rows scroll so that its row shows.
    void showRowOf(const QWidget* box);
    void setEntryFieldsEnabled(bool enabled);
    void setStatus(const QString& text, bool warning);
    void placeRow(bool debit, int row, const EntryRow& content);
    // The Sum button beside the compound button of a side with one row,
    // clear of the compound scroller's column.
    void placeSumButton();
    int eBoxHeightTwips() const;
    static constexpr int EntryCounterWidthTwips = 1470; // CELablel as designed
    void fitEntryCounter();

    // Layout and hover (EntryEditorLayout.cpp).
    void xFrame1_MouseMove();
    void eBox_MouseMove();
    void CompoundEntry_MouseMove(int Index);
    void CompoundEntry_MouseUp(int Index);
    void CalcCompound_MouseMove();
    void EScroll_GotFocus();

    // Fields (EntryEditorFields.cpp, EntryEditorRowFields.cpp). Key handlers
    // take the key in/out: set to 0, the key is discarded.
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
    void AccNote_DblClick();
    void JournalID_Click();
    void JournalID_KeyDown(std::int16_t& KeyCode);
    void JournalID_KeyUp(std::int16_t& KeyCode);
    void JournalID_DblClick();
    void EntryNavigationKeys(int Index, std::int16_t& KeyCode, std::int16_t Shift);
    void folioKeyUp(bool debit, int row, std::int16_t& KeyCode);
    void folioLostFocus(bool debit, int row);
    void accountNameChosen(bool debit, int row);
    void amountKeyUp(bool debit, int row, std::int16_t& KeyCode);
    void commitAmount(bool debit, int row); // reads the amount box, writes it, sums the entry
    void amountLostFocus(bool debit, int row);
    std::int32_t rowLine(bool debit, int row) const;
    // Whether a folio box's text is a folio of the chart, or empty (no account).
    bool folioInChart(const QString& text) const;

    // Balance and commands (EntryEditorBalance.cpp, EntryEditorCommands.cpp).
    void SumEntry(); // the shown entry's totals in the status label
    void Reconcile_Click(int& Index); // Index: the mark clicked, then the new mark

    BookSession& m_session;
    Host m_host;
    const QMetaObject* m_windowClass = nullptr; // the window's class when the fields were hooked

    // The window's controls the editor works with (from the host).
    KelVerticalScroll* ScrollAcc = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;

    // The panel's controls, indexed as designed.
    QWidget* eBox = nullptr;
    QLineEdit* JournalID = nullptr;
    CalanderForm* Datetext = nullptr;
    QLabel* CELablel = nullptr;
    std::array<QLabel*, 10> GL{}; // GL(1)..GL(9); index 0 unused, 7 the window's status label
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
    KelVerticalScroll* EScroll = nullptr;
    AccountListModel* m_accountNames = nullptr; // the names with their folios, shared by every name box

    std::int32_t EntryBoxOffset = 0; // twips the rows are moved up by
    std::int32_t NextRowTop = 0;     // twips: the note box's top after a layout
    std::int16_t LastDebitRow = 0;
    std::int16_t LastCreditRow = 0;
    Currency DebitTotal; // the shown entry's totals at the last SumEntry
    Currency CreditTotal;

    EntryBounds m_shownEntry{0, 1};
    bool m_refusingMove = false; // a refused move's message is showing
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
