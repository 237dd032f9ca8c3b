#pragma once
// The entry-group editor ("Include Entries..."): one group's lines in 61
// rows of side label, folio, account name and amount, with a note row under
// each line that ends an entry, a title box, the scroller and the Edit menu
// (Copy, Paste, Delete and Add Entry). It edits its own working copy
// (GroupEditModel) and writes it into its group when it closes, or when the
// book is saved. Opened only by the chooser; closed by the user, the
// chooser or the loader, never hidden. Split by concern: the window, load,
// resize and closing (RecurringEntries.cpp), the rows, focus, keys and
// stores (RecurringEntriesRows.cpp), the commands and the title box
// (RecurringEntriesCommands.cpp).

#include "ledger/GroupEditModel.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

class BookSession;
class ImageControl;
class KelVerticalScroll;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class AccountListModel;

class RecurringEntries : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int Rows = 61;

    explicit RecurringEntries(BookSession& session);
    ~RecurringEntries() override;

    // The chooser's title click: opens the editor on the GroupLines of
    // `session`'s book as group `groupIndex`, titled and shown beside `owner`.
    // An open editor that fails the folio check stays, on its own group.
    static RecurringEntries* OpenGroup(BookSession& session, int groupIndex, QWidget* owner);
    // The open editor; nullptr when there is none.
    static RecurringEntries* Find();
    static bool IsVisible();
    // Closes the open editor, which writes its working copy into its group.
    // False when the editor stays open: a line fails the folio check.
    static bool CloseIfOpen();
    // The folio check of the open editor's lines (true without an editor):
    // a folio box whose text is no folio, or a line that names no account
    // in the chart, is named and shown, and the check fails.
    static bool FolioCheckPasses();
    // Before a save: the open editor's working copy goes into its group; the
    // editor stays open.
    static void StoreIntoBook();

    const GroupEditModel& model() const { return m_model; }

    // --- Public procedures ------------------------------------------------
    void Account_Name_KeyDown(int row, std::int16_t& KeyCode, std::int16_t Shift);
    void Folio_GotFocus(int row);
    void Form_Deactivate();
    void New_E_Click();
    void ScrollAcc_Change();

    // --- Load, resize, closing ----------------------------------------------
    void Form_Load();
    void Form_Resize();
    void Form_Unload();

    // --- Rows (RecurringEntriesRows.cpp) ------------------------------------
    void Folio_KeyPress(std::int16_t& KeyAscii);
    void Folio_KeyUp(int row);
    void Account_Name_LostFocus(int row);
    void AmountText_KeyPress(std::int16_t& KeyAscii);
    void AmountText_KeyUp(int row);
    void AccNote_KeyUp(int row);
    void ScrollAcc_GotFocus();

    // --- Commands (RecurringEntriesCommands.cpp) ------------------------------
    void CompoundEntry_Click(int k);
    void Del_E_Click();
    void C_E_Click();
    void P_E_Click();
    void GroupLabels_KeyUp();
    void GroupLabels_KeyDown(std::int16_t& KeyCode);

    // --- Controls, indexed as designed -------------------------------------------
    QWidget* Surface = nullptr; // the title row's band and the rows below
    QLabel* Label1 = nullptr;
    QLineEdit* GroupLabels = nullptr;
    QWidget* eBox = nullptr;
    std::array<QLabel*, Rows> CrDrLabel{};
    std::array<QLineEdit*, Rows> Folio{};
    std::array<QComboBox*, Rows> Account_Name{};
    std::array<QLineEdit*, Rows> AmountText{};
    std::array<QLabel*, Rows> CrDrLabel2{};
    std::array<QLineEdit*, Rows> AccNote{};
    std::array<ImageControl*, 3> CompoundEntry{}; // 1 debit, 2 credit
    KelVerticalScroll* ScrollAcc = nullptr;
    QMenu* Edit_op = nullptr;
    QAction* C_E = nullptr;
    QAction* P_E = nullptr;
    QAction* Del_E = nullptr;
    QAction* New_E = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void createRow(int row);
    void hookRow(int row);
    void createMenus();
    void applyTexts();
    // Sets the scroller's range to the group and its value, which redraws.
    void showFrom(std::int32_t topLine);
    void hideButtons();
    // Stores what the row's boxes hold that the user changed and is not stored yet.
    void commitRow(int row);
    void paintRows(std::int32_t copiedFirst, std::int32_t copiedLast);
    void markChanged();
    bool folioCheckPasses();
    // Writes the working copy into its group, and into GroupLines when `workingCopyToo`.
    void writeIntoGroup(bool workingCopyToo);

    BookSession& m_session;
    GroupEditModel m_model;
    AccountListModel* m_accountNames = nullptr;
    bool m_written = false;
};
