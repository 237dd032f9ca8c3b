#pragma once
// The selectors along the top of the three ledger views: the account combo
// tReportAcc, the folio box FolioChoiceTx, the start and end date fields
// DateSearch(0..1) with ToLable between them, and the page buttons PNPage /
// PNPag_Grey. One component for the three windows: every handler of the
// family is here, and what differs per window is a policy. The controls are
// children of the host window, placed by its load and resize.

#include "core/Currency.h"
#include "core/DateValue.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

class BookSession;
class CalanderForm;
class ImageControl;
class KelVerticalScroll;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// What the selectors need of their window.
class LedgerSelectorHost {
public:
    virtual ~LedgerSelectorHost() = default;
    // The view's rebuild (its tReportAcc_Click).
    virtual void rebuild() = 0;
    // The scroll bar whose Change draws the page, and the page size of paging.
    virtual KelVerticalScroll* pageScrollBar() const = 0;
    virtual std::int32_t pageSize() const = 0;
    // The account number of the view.
    virtual Currency ledgerAccount() const = 0;
    // The date boxes changed: the view's start and end dates as they read now.
    virtual void datesChanged(DateValue start, DateValue end) = 0;
    // A date box accepted a typed key; a date box lost the focus.
    virtual void dateTyped() {}
    virtual void dateLeft() {}
    // The text the view put in the folio box when it was built ("" before).
    virtual QString builtFolioText() const { return {}; }
    // The first and last day the view was built for; nothing before a build.
    virtual std::optional<std::pair<DateValue, DateValue>> builtPeriod() const { return std::nullopt; }
};

// How one window's selectors differ from the family.
struct LedgerSelectorPolicy {
    // Type-ahead in the account combo once its text is longer than this
    // many characters (-1: from the first character).
    int completeAfter = 1;
    // Left and Right arrows are cancelled in the account combo.
    bool comboArrowsCancelled = true;
    // The date boxes' Change re-reads both dates into the view.
    bool datesReadOnChange = true;
    // A click in a date box rebuilds only after a calendar pick (else on every click).
    bool clickRebuildsAfterPickOnly = true;
    // Page Up, Page Down, End and Home page the view from a date box.
    bool datePagingKeys = false;
    // The general journal's date boxes: every key marks DateTyped, Enter is
    // cancelled, leaving a box rewrites its date and rebuilds when typed; the
    // folio box pages as a date box; the page buttons hand the focus to the
    // scroll bar.
    bool journalDateBoxes = false;
    // The account combo also takes "ALL" (or nothing) for every account.
    bool allAccountsChoice = false;

    // The T-account window's selectors.
    static LedgerSelectorPolicy TAccount() { return {}; }
    // The general journal's selectors.
    static LedgerSelectorPolicy GeneralJournal()
    {
        return {.completeAfter = -1, .comboArrowsCancelled = false, .datesReadOnChange = false,
                .clickRebuildsAfterPickOnly = false, .datePagingKeys = true, .journalDateBoxes = true, .allAccountsChoice = true};
    }
};

// The selector controls, named and indexed as designed.
struct LedgerSelectorWidgets {
    QComboBox* tReportAcc = nullptr;
    QLineEdit* FolioChoiceTx = nullptr;
    std::array<CalanderForm*, 2> DateSearch{};
    QLabel* ToLable = nullptr;
    std::array<ImageControl*, 2> PNPage{};
    std::array<ImageControl*, 2> PNPag_Grey{};
};

class LedgerSelectorBar : public QObject, public LedgerSelectorWidgets {
    Q_OBJECT
public:
    LedgerSelectorBar(BookSession& session, QWidget* window, LedgerSelectorHost& host,
                      const LedgerSelectorPolicy& policy);

    // Fills the account list from the book's account names, sorted.
    void fillAccountList();
    // Shows the journal's earliest and latest dates in the date boxes.
    void showJournalDates();
    // Shows the account's name in the combo (selecting it when listed).
    void showAccountName(const QString& name);
    // Shows and selects the account of that folio, itself even where
    // another account has the same name.
    void showAccount(Currency folio);
    // The folio of the account the combo shows: its listed item's when the
    // text is that item's, else the first account of the typed name (0 for none).
    Currency chosenFolio() const;
    // What Enter does with a name typed into the account box and not yet
    // applied, done when the box is left (Tab, a click elsewhere) and before
    // a command of the window reads it (a shortcut): the account of that
    // name is built, or the user is told there is none and the box shows
    // the view's account again. Nothing while the box shows the view's
    // account, so that every heading names the account whose rows are shown.
    void commitAccountBox();
    // The same for the folio box: a folio typed and not applied builds the
    // account of that folio, or the user is told there is none; either way
    // the box then shows the folio of the view's account.
    void commitFolioBox();
    // Every box of the selectors applied or refused and put back, before a
    // document (print, e-mail, export) is made of the view, so that what the
    // document names (account, folio, period) is what it shows: the account
    // or folio box as above, the date boxes checked, and the view rebuilt
    // when a box holds another account or period than the one built. False
    // when a box was refused: the command stops and the user types again.
    bool commitBoxes();
    // The hover look of the page buttons ends (the window's Form_MouseMove).
    void showBothPageButtons();

    // Takes the dates the boxes show: a box whose text is not a date in the
    // book's style (31/04/2026, or emptied) gets the "Invalid Date" message
    // and its last good date back, so that no view runs on the day number 0.
    // True when both boxes held dates. Every rebuild the selectors start,
    // and leaving a date box, runs it first.
    bool acceptDates();
    // The last good date of box 0 (start) or 1 (end); 0 before any.
    DateValue acceptedDate(int index) const { return m_goodDates[std::size_t(index)]; }

    // The handlers, public so that tests drive them as the events would.
    void tReportAcc_KeyDown(std::int16_t& KeyCode);
    void tReportAcc_KeyPress(std::int16_t& KeyAscii);
    void FolioChoiceTx_GotFocus();
    void FolioChoiceTx_KeyDown(std::int16_t& KeyCode);
    void FolioChoiceTx_KeyPress(std::int16_t& KeyAscii);
    void DateSearch_Change();
    void DateSearch_Click();
    void DateSearch_KeyDown(std::int16_t& KeyCode);
    void DateSearch_KeyPress(std::int16_t& KeyAscii);
    void PNPage_MouseMove(int Index);
    void PNPag_Grey_MouseDown(int Index);
    void DateSearch_LostFocus(int Index);

    // 1 after a key a date box took, until the next rebuild clears it.
    int DateTyped = 0;

private:
    void stepScrollBar(std::int32_t by);
    // Whether the account combo's text names something the view can show.
    bool namesAnAccount(const QString& text) const;
    // Whether the account combo shows the account the view was built for.
    bool showsViewAccount() const;
    // commitFolioBox; false when the folio was refused.
    bool applyFolioBox();
    // Whether the folio box shows the folio of the view's account.
    bool showsViewFolio() const;
    // The folio box shows the folio of the view's account again.
    void showViewFolio();
    // Whether the dates the boxes hold are the period the view was built for.
    bool showsBuiltPeriod() const;
    // The host's rebuild, after the boxes' dates were taken.
    void rebuildWithAcceptedDates();

    BookSession& m_session;
    LedgerSelectorHost& m_host;
    LedgerSelectorPolicy m_policy;
    // Set while the type-ahead completes a name: its choice of item is no click.
    bool m_typingAhead = false;
    // Set while the boxes are committed: the focus leaving a box for the
    // message of a refusal commits nothing more.
    bool m_committing = false;
    // The last date each box held that was a date.
    std::array<DateValue, 2> m_goodDates{};
    // The host window and its class: a window being destroyed is no longer
    // of its own class, and its parts are gone.
    QWidget* m_window = nullptr;
    const QMetaObject* m_windowClass = nullptr;
};
