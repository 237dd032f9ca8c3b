#include "views/LedgerSelectorBar.h"

#include "controls/CalanderForm.h"
#include "controls/FieldEvents.h"
#include "controls/FieldKeys.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "controls/Pictures.h"
#include "shell/AccountBoxFolios.h"
#include "shell/ComboAutoComplete.h"
#include "core/DateStyle.h"
#include "core/EntryFieldNumbers.h"
#include "core/Lookups.h"
#include "core/BookSession.h"
#include "ledger/JournalSelection.h"
#include "ledger/LedgerFolios.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr std::int16_t KeyEnter = 13, KeyBackspace = 8;
constexpr std::int16_t KeyPageUp = 33, KeyPageDown = 34, KeyEnd = 35, KeyHome = 36;
constexpr std::int16_t KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;

} // namespace

LedgerSelectorBar::LedgerSelectorBar(BookSession& session, QWidget* window, LedgerSelectorHost& host,
                                     const LedgerSelectorPolicy& policy)
    : QObject(window), m_session(session), m_host(host), m_policy(policy), m_window(window->window()),
      m_windowClass(window->window()->metaObject())
{
    for (int i = 0; i < 2; ++i) {
        DateSearch[std::size_t(i)] = new CalanderForm(session, window);
        connect(DateSearch[std::size_t(i)], &CalanderForm::Change, this, &LedgerSelectorBar::DateSearch_Change);
        connect(DateSearch[std::size_t(i)], &CalanderForm::Click, this, &LedgerSelectorBar::DateSearch_Click);
        connect(DateSearch[std::size_t(i)], &CalanderForm::KeyDown, this,
                [this](std::int16_t& KeyCode, std::int16_t&) { DateSearch_KeyDown(KeyCode); });
        connect(DateSearch[std::size_t(i)], &CalanderForm::KeyPress, this, &LedgerSelectorBar::DateSearch_KeyPress);
        connect(DateSearch[std::size_t(i)], &CalanderForm::LostFocus, this, [this, i] { DateSearch_LostFocus(i); });
    }
    DateSearch[0]->setDateToolTipText(QStringLiteral("Select Start Date..."));
    DateSearch[1]->setDateToolTipText(QStringLiteral("Select End Date..."));
    ToLable = new QLabel(QStringLiteral("To"), window);

    tReportAcc = new QComboBox(window);
    tReportAcc->setEditable(true);
    tReportAcc->setInsertPolicy(QComboBox::NoInsert);
    tReportAcc->setToolTip(QStringLiteral("Select the Account..."));
    // A choice in the list builds the ledger; a completion while typing does
    // not (see tReportAcc_KeyPress).
    // The box also reports a choice when it loses the focus with a listed
    // name in it, which happens as the window closes: a closing window
    // builds nothing.
    connect(tReportAcc, &QComboBox::activated, this, [this] {
        if (m_window->metaObject() != m_windowClass || !m_window->isVisible())
            return;
        if (!m_typingAhead)
            rebuildWithAcceptedDates();
    });
    HookFieldEvents(tReportAcc, {.keyDown = [this](std::int16_t& code, std::int16_t) { tReportAcc_KeyDown(code); },
                                 .keyPress = [this](std::int16_t& ascii) { tReportAcc_KeyPress(ascii); },
                                 .lostFocus = [this] { commitAccountBox(); }});

    FolioChoiceTx = new QLineEdit(window);
    FolioChoiceTx->setAlignment(Qt::AlignCenter);
    FolioChoiceTx->setMaxLength(9);
    FolioChoiceTx->setToolTip(QStringLiteral("Enter Folio Number..."));
    HookFieldEvents(FolioChoiceTx, {.keyDown = [this](std::int16_t& code, std::int16_t) { FolioChoiceTx_KeyDown(code); },
                                    .keyPress = [this](std::int16_t& ascii) { FolioChoiceTx_KeyPress(ascii); },
                                    .gotFocus = [this] { FolioChoiceTx_GotFocus(); },
                                    .lostFocus = [this] { commitFolioBox(); }});

    for (int i = 0; i < 2; ++i) {
        PNPag_Grey[std::size_t(i)] = new ImageControl(EntryArrowPicture(i, true), window);
        PNPage[std::size_t(i)] = new ImageControl(EntryArrowPicture(i, false), window);
        PNPage[std::size_t(i)]->setMouseTracking(true);
        connect(PNPage[std::size_t(i)], &ImageControl::MouseMove, this, [this, i](double, double) { PNPage_MouseMove(i); });
        connect(PNPag_Grey[std::size_t(i)], &ImageControl::MouseDown, this,
                [this, i](Qt::MouseButton, double, double) { PNPag_Grey_MouseDown(i); });
    }
}

void LedgerSelectorBar::fillAccountList()
{
    const Book& book = m_session.book();
    const QStringList& names = book.AccountList;
    // Each name with the folio of its account (two accounts of one name,
    // which an old file may hold, stay two accounts), sorted by name.
    const std::vector<Currency> folios = AccountListFolios(book);
    std::vector<std::pair<QString, Currency>> items;
    items.reserve(std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        items.emplace_back(names[i], folios[std::size_t(i)]);
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    QStringList sorted;
    std::vector<Currency> sortedFolios;
    sorted.reserve(qsizetype(items.size()));
    sortedFolios.reserve(items.size());
    for (const auto& [name, folio] : items) {
        sorted.append(name);
        sortedFolios.push_back(folio);
    }
    tReportAcc->clear();
    // In one insertion: the box's list takes every name at once.
    tReportAcc->addItems(sorted);
    SetAccountBoxFolios(*tReportAcc, sortedFolios);
    tReportAcc->setCurrentIndex(-1);
    tReportAcc->setEditText(QString());
}

Currency LedgerSelectorBar::chosenFolio() const
{
    return AccountBoxFolio(*tReportAcc, m_session.book());
}

void LedgerSelectorBar::showAccount(Currency folio)
{
    const int found = tReportAcc->findData(QVariant::fromValue(qint64(folio.raw())));
    if (found >= 0 && tReportAcc->itemText(found) == AccountNameByFolio(m_session.book(), folio)) {
        tReportAcc->setCurrentIndex(found);
        tReportAcc->setEditText(tReportAcc->itemText(found));
        return;
    }
    showAccountName(AccountNameByFolio(m_session.book(), folio));
}

void LedgerSelectorBar::showJournalDates()
{
    const Book& book = m_session.book();
    if (book.LastLine < 0)
        return;
    DateValue lowest = book.Lines[0].LineDate, highest = lowest;
    for (std::int32_t u = 1; u <= book.LastLine; ++u) {
        lowest = std::min(lowest, book.Lines[std::size_t(u)].LineDate);
        highest = std::max(highest, book.Lines[std::size_t(u)].LineDate);
    }
    m_goodDates = {lowest, highest};
    DateSearch[0]->setText(FormatEntryDate(lowest, m_session));
    DateSearch[1]->setText(FormatEntryDate(highest, m_session));
}

bool LedgerSelectorBar::acceptDates()
{
    bool allGood = true;
    for (std::size_t i = 0; i < 2; ++i) {
        const QString text = DateSearch[i]->Text();
        const DateValue date = ParseEntryDate(text, m_session);
        if (date != 0) {
            m_goodDates[i] = date;
            continue;
        }
        // A box that never held a date and holds nothing was not typed into.
        if (text.isEmpty() && m_goodDates[i] == 0)
            continue;
        if (allGood)
            MsgBox(QStringLiteral("Invalid Date"), MsgBoxStyle::OKOnly);
        allGood = false;
        if (m_goodDates[i] != 0)
            DateSearch[i]->setText(FormatEntryDate(m_goodDates[i], m_session));
    }
    return allGood;
}

void LedgerSelectorBar::rebuildWithAcceptedDates()
{
    acceptDates();
    m_host.rebuild();
}

void LedgerSelectorBar::showAccountName(const QString& name)
{
    const int found = tReportAcc->findText(name, Qt::MatchExactly);
    if (found >= 0)
        tReportAcc->setCurrentIndex(found);
    tReportAcc->setEditText(name);
}

void LedgerSelectorBar::showBothPageButtons()
{
    PNPage[0]->show();
    PNPage[1]->show();
}

void LedgerSelectorBar::stepScrollBar(std::int32_t by)
{
    KelVerticalScroll* bar = m_host.pageScrollBar();
    bar->setValue(bar->Value() + by);
}

void LedgerSelectorBar::tReportAcc_KeyDown(std::int16_t& KeyCode)
{
    if (m_policy.comboArrowsCancelled && (KeyCode == KeyLeft || KeyCode == KeyRight))
        KeyCode = 0;
}

void LedgerSelectorBar::tReportAcc_KeyPress(std::int16_t& KeyAscii)
{
    // Enter builds the ledger of the name the box shows. Each typed key only
    // completes the name: a build per key would put the wait window up while
    // the user goes on typing and take the keys typed meanwhile.
    if (KeyAscii == KeyEnter) {
        KeyAscii = 0;
        // A name that is no account is said so, as the folio box does, and
        // the view stays on its account.
        if (!namesAnAccount(tReportAcc->currentText())) {
            MsgBox(LoadResString(StringId::AccountDoesNotExist), MsgBoxStyle::OKOnly);
            // The view's own account by its folio: of two accounts of one
            // name, not the first.
            const Currency account = m_host.ledgerAccount();
            if (AccountNameByFolio(m_session.book(), account).isEmpty() && m_policy.allAccountsChoice)
                showAccountName(AllAccountsText());
            else
                showAccount(account);
            return;
        }
        rebuildWithAcceptedDates();
        return;
    }
    if (tReportAcc->currentText().size() > m_policy.completeAfter) {
        m_typingAhead = true;
        // A name that is no account stays as typed: Enter then says so,
        // where dropping its letters would complete another account.
        ComboAutoComplete(tReportAcc, KeyAscii, UnmatchedKey::Typed);
        m_typingAhead = false;
    }
}

void LedgerSelectorBar::commitAccountBox()
{
    if (m_window->metaObject() != m_windowClass || showsViewAccount())
        return;
    std::int16_t enter = KeyEnter;
    tReportAcc_KeyPress(enter);
}

void LedgerSelectorBar::commitFolioBox()
{
    applyFolioBox();
}

bool LedgerSelectorBar::applyFolioBox()
{
    if (m_committing || m_window->metaObject() != m_windowClass || showsViewFolio())
        return true;
    const QScopedValueRollback<bool> committing(m_committing, true);
    const QString text = FolioChoiceTx->text().trimmed();
    const Currency folio = ReadLedgerFolio(text, CurrentNumberChars(m_session.state()).decimal);
    // An emptied box, or the view's own folio written another way, asks nothing.
    const Currency built = ReadLedgerFolio(m_host.builtFolioText(), CurrentNumberChars(m_session.state()).decimal);
    if (text.isEmpty() || (folio == built && !folio.isZero())) {
        showViewFolio();
        return true;
    }
    if (AccountNameByFolio(m_session.book(), folio).isEmpty()) {
        // Put back before the message takes the focus.
        showViewFolio();
        MsgBox(LoadResString(StringId::AccountDoesNotExist), MsgBoxStyle::OKOnly);
        return false;
    }
    showAccount(folio);
    rebuildWithAcceptedDates();
    return true;
}

bool LedgerSelectorBar::commitBoxes()
{
    if (m_window->metaObject() != m_windowClass)
        return true;
    bool accepted = true;
    if (!showsViewAccount()) {
        // A name typed and not applied: built, or refused and put back; the
        // folio box then shows the view's folio whatever was typed in it.
        accepted = namesAnAccount(tReportAcc->currentText());
        commitAccountBox();
        showViewFolio();
    } else {
        accepted = applyFolioBox();
    }
    if (!acceptDates())
        return false;
    if (accepted && !showsBuiltPeriod())
        rebuildWithAcceptedDates();
    return accepted;
}

bool LedgerSelectorBar::showsViewFolio() const
{
    return FolioChoiceTx->text() == m_host.builtFolioText();
}

void LedgerSelectorBar::showViewFolio()
{
    FolioChoiceTx->setText(m_host.builtFolioText());
}

bool LedgerSelectorBar::showsBuiltPeriod() const
{
    const auto built = m_host.builtPeriod();
    if (!built)
        return true; // nothing built: the boxes' dates are what a document heads with
    const DateValue start = m_goodDates[0], end = m_goodDates[1];
    return std::min(start, end) == built->first && std::max(start, end) == built->second;
}

bool LedgerSelectorBar::showsViewAccount() const
{
    const QString text = tReportAcc->currentText();
    const Currency account = m_host.ledgerAccount();
    const QString shown = AccountNameByFolio(m_session.book(), account);
    if (shown.isEmpty()) // no account built yet, or every account
        return text.isEmpty() || (m_policy.allAccountsChoice && text == AllAccountsText());
    return text == shown && chosenFolio() == account;
}

bool LedgerSelectorBar::namesAnAccount(const QString& text) const
{
    if (m_policy.allAccountsChoice && (text.isEmpty() || text == AllAccountsText()))
        return true;
    return FolioByAccountName(m_session.book(), text) != Currency();
}

void LedgerSelectorBar::FolioChoiceTx_GotFocus()
{
    FolioChoiceTx->setSelection(0, int(FolioChoiceTx->text().size()));
}

void LedgerSelectorBar::FolioChoiceTx_KeyDown(std::int16_t& KeyCode)
{
    if (m_policy.journalDateBoxes)
        return DateSearch_KeyDown(KeyCode);
    if (KeyCode == KeyUp || KeyCode == KeyDown) {
        stepScrollBar(KeyCode == KeyUp ? -1 : 1);
        KeyCode = 0;
    }
}

void LedgerSelectorBar::FolioChoiceTx_KeyPress(std::int16_t& KeyAscii)
{
    // The number typed so far, before this key; too long a number is no account.
    const Currency folio = ReadLedgerFolio(FolioChoiceTx->text(), CurrentNumberChars(m_session.state()).decimal);
    const QString name = AccountNameByFolio(m_session.book(), folio);
    if (KeyAscii == KeyBackspace || (KeyAscii >= 45 && KeyAscii <= 57))
        return;
    if (KeyAscii == KeyEnter) {
        if (name.isEmpty()) {
            // The box shows the view's folio again: nothing else was chosen.
            showViewFolio();
            MsgBox(LoadResString(StringId::AccountDoesNotExist), MsgBoxStyle::OKOnly);
            return;
        }
        showAccount(folio);
        rebuildWithAcceptedDates();
    }
    KeyAscii = 0;
}

void LedgerSelectorBar::DateSearch_Change()
{
    if (!m_policy.datesReadOnChange)
        return;
    // A text that is no date (yet) leaves the view at the box's last good date.
    std::array<DateValue, 2> dates{};
    for (std::size_t i = 0; i < 2; ++i) {
        dates[i] = ParseEntryDate(DateSearch[i]->Text(), m_session);
        if (dates[i] == 0)
            dates[i] = m_goodDates[i];
    }
    m_host.datesChanged(dates[0], dates[1]);
}

void LedgerSelectorBar::DateSearch_Click()
{
    if (m_policy.clickRebuildsAfterPickOnly) {
        if (m_session.state().CalendarPick == 1) {
            rebuildWithAcceptedDates();
            m_session.state().CalendarPick = 0;
        }
        return;
    }
    m_session.state().CalendarPick = 0;
    rebuildWithAcceptedDates();
}

void LedgerSelectorBar::DateSearch_KeyDown(std::int16_t& KeyCode)
{
    switch (KeyCode) {
    case KeyUp:
    case KeyDown:
        stepScrollBar(KeyCode == KeyUp ? -1 : 1);
        KeyCode = 0;
        return;
    case KeyPageUp:
    case KeyPageDown:
        if (m_policy.datePagingKeys)
            stepScrollBar(KeyCode == KeyPageUp ? -m_host.pageSize() : m_host.pageSize());
        return;
    case KeyEnd:
    case KeyHome:
        if (m_policy.datePagingKeys) {
            KelVerticalScroll* bar = m_host.pageScrollBar();
            bar->setValue(KeyCode == KeyHome ? 0 : bar->ValueMax());
        }
        return;
    default:
        return;
    }
}

void LedgerSelectorBar::DateSearch_KeyPress(std::int16_t& KeyAscii)
{
    if (m_policy.journalDateBoxes)
        DateTyped = 1;
    if (KeyAscii != KeyEnter && DateKeyPasses(KeyAscii, m_session)) {
        m_host.dateTyped();
        return;
    }
    if (KeyAscii == KeyEnter) {
        // The combo shows the ledger's account again: text typed into it
        // without a choice is dropped.
        showAccount(m_host.ledgerAccount());
        rebuildWithAcceptedDates();
        if (m_policy.journalDateBoxes)
            KeyAscii = 0;
        return;
    }
    if (m_policy.journalDateBoxes)
        DateTyped = 0;
    KeyAscii = 0;
}

void LedgerSelectorBar::DateSearch_LostFocus(int Index)
{
    // Leaving a box with a text that is no date says so and takes the last
    // good date back, as the entry window's date field does.
    acceptDates();
    if (!m_policy.journalDateBoxes)
        return m_host.dateLeft();
    CalanderForm* box = DateSearch[std::size_t(Index)];
    if (const DateValue date = ParseEntryDate(box->Text(), m_session); date != 0)
        box->setText(FormatEntryDate(date, m_session));
    if (DateTyped == 1)
        m_host.rebuild();
}

void LedgerSelectorBar::PNPage_MouseMove(int Index)
{
    PNPage[std::size_t(1 - Index)]->show();
    PNPage[std::size_t(Index)]->hide();
}

void LedgerSelectorBar::PNPag_Grey_MouseDown(int Index)
{
    PNPage[std::size_t(Index)]->show();
    stepScrollBar(Index == 1 ? m_host.pageSize() : -m_host.pageSize());
    if (m_policy.journalDateBoxes)
        m_host.pageScrollBar()->setFocus();
}
