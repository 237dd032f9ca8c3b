#pragma once
// The chart-of-accounts editor ("Account Settings..."): the chart as a
// scrolling list of 14 rows of name and folio, the nine account types with a
// line from the selected row to its account's type, and the selected
// account's details and address. Every edit the user makes goes into the
// open book at once and marks it changed; closing checks the chart, refuses
// while a check fails and publishes the account names to the main window.
// One editor exists at a time, modeless, owned by the main window. Its code
// is split by concern: the window and its load (ConfigAccounts.cpp), rows,
// selection and typing (ConfigAccountsRows.cpp), the type boxes by mouse,
// keys and the Type menu (ConfigAccountsTypes.cpp), the commands and closing
// (ConfigAccountsCommands.cpp) and help mode (ConfigAccountsHelp.cpp).

#include "ledger/FolioSet.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <vector>

class BookSession;
class ButtonUd;
class ChartSurface;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QScrollBar;

class ConfigAccounts : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int Rows = 14;
    static constexpr int Types = 9;

    explicit ConfigAccounts(BookSession& session);
    ~ConfigAccounts() override;

    // Account Settings: shows the one editor (created on first use on
    // `session`'s book) owned by `owner` and brings it to the front.
    static ConfigAccounts* Open(BookSession& session, QWidget* owner);
    // The open editor; nullptr when there is none.
    static ConfigAccounts* Find();
    // Before another book, or entries from a file, replace the chart: closes
    // the open editor through its closing checks. False when a check failed
    // and the editor stays open; the caller then stops.
    static bool CloseForBookChange();

    // --- Public procedures ----------------------------------------------------
    // Redraws the 14 rows from ScrollAcc's value and recomputes the selection.
    void ScrollAcc_Change();
    // Selects row Index (also the name and folio boxes' got-focus handler).
    void RenameAccount_GotFocus(int Index);

    // --- Load and closing -----------------------------------------------------
    void Form_Load();
    // The closing checks and the publication; true when the editor may close.
    bool Form_Unload();
    // Whether no folio box is red; else names its account and what the box
    // holds, adds `then` ("Mend the folio, then close.") and puts the cursor
    // in the box. The rows are filled afresh from the chart by a scroll and by
    // the commands that change the chart's rows, which would lose the box's
    // text: they ask first.
    bool markedFoliosPass(const QString& then);
    static QString MendFolioFirst() { return QStringLiteral("Mend the folio first."); }

    // --- Commands (ConfigAccountsCommands.cpp) --------------------------------
    void CurrentAsset_Click(int Index);
    void Insert_Account_Click();
    void Delete_Account_Click();
    void Dsh_Click();
    void GChatA_Click();
    void Copy_All_Click();
    void PrintAccounts_Click();

    // --- Rows and boxes (ConfigAccountsRows.cpp) -------------------------------
    void RenameAccount_Change(int Index);
    void Folio_Change(int Index);
    void ANote_Change();
    void ANote2_Change();
    void Folio_KeyPress(std::int16_t& KeyAscii);
    // Key down and key up of a name box (folio false) or folio box (true).
    void Row_KeyDown(bool folio, int Index, std::int16_t& KeyCode);
    void Row_KeyUp(bool folio, int Index);
    void Row_LostFocus();
    void CurrentAsset_MouseMove(int Index);
    void ANote_MouseDown();
    void ANote2_MouseDown();

    // --- Help mode (ConfigAccountsHelp.cpp) -----------------------------------
    void HelpSelect_Click();
    void RenameAccount_Click();
    void Folio_Click();
    void ANote_Click();

    // --- Form variables --------------------------------------------------------
    int SelectedAccountIndex = 0;
    int SelectedRow = 0;
    int FlaggedAccount = -1;
    int m_rowsTop = 0;            // the scroll value the rows were last filled from
    bool m_refusingScroll = false; // a refused scroll's message is showing
    std::int16_t LastArrowKey = 0; // 38 Up or 40 Down of the last arrow key in a row; 0 after any other

    // --- Controls, indexed as designed -----------------------------------------
    ChartSurface* Shapes = nullptr; // BSP, Asset_Border, Follow_Line, Line2
    std::array<QLineEdit*, Rows> RenameAccount{};
    std::array<QLineEdit*, Rows> Folio{};
    QScrollBar* ScrollAcc = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, Types> CurrentAsset{};
    QGroupBox* Frame1 = nullptr;
    QPlainTextEdit* ANote = nullptr;
    QPlainTextEdit* ANote2 = nullptr;
    QCheckBox* Dsh = nullptr;
    ButtonUd* ButtonUd1 = nullptr;
    QMenu* AccountMenu = nullptr;
    QAction* Delete_Account = nullptr;
    QAction* Insert_Account = nullptr;
    QAction* PrintAccounts = nullptr;
    QAction* Copy_All = nullptr;
    QMenu* TypeMenu = nullptr;                 // Accounts > Type: one item per type
    std::array<QAction*, Types> TypeItems{};
    QMenu* HelpConfig = nullptr;
    QAction* HelpSelect = nullptr;
    QAction* GChatA = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMenus();
    void connectControls();
    // The type boxes answer the mouse, and by keys form one Tab stop whose
    // arrows choose the type; the Type menu chooses it too
    // (ConfigAccountsTypes.cpp).
    void connectTypeChoices();
    bool typeBoxEvent(int Index, QEvent* event);
    // The type boxes' hooks, removed before the window is taken apart so that
    // no event of a closing box reaches the half-destroyed window.
    std::vector<QObject*> m_typeHooks;
    // Puts the type boxes' stop, then the details and the address, between
    // the row's folio and the next row.
    void placeTypeStopAfterRow(int row);
    // Gives the selected account type `type` (a change only when it differs).
    void setSelectedType(int type);
    // The selected account's type as its box shows it (any other code: Other).
    int selectedType() const;
    void applyTexts();
    // Shows the selected account's type: its border orange, its caption bold,
    // the line drawn to it.
    void showSelectedType();
    // Shows the selected account's details and address in the notes boxes.
    void showSelectedNotes();
    // Sets the scroll position and redraws, also when the value stays.
    void scrollTo(int value);
    void setScrollMaximum(int maximum);
    // The slot a row shows.
    int slotOfRow(int row) const;

    BookSession& m_session;
    FolioSet m_missingAtOpen; // folios lines used that the chart lacked when the editor opened
    bool m_chartChangedSinceOpen = false; // whether anything changed the chart since the editor opened
    bool m_showingNotes = false;
};
