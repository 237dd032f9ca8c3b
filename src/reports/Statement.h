#pragma once
// The statement of account as its outputs share it: the rows of the last
// build with the account they were built for and the period as the window
// shows it; the client's address, and the statement as an HTML page (the
// e-mail body and the ".htm" export) with its e-mail subject.

#include "core/AmountFormat.h"
#include "core/Book.h"
#include "core/DateValue.h"
#include "ledger/FolioIndex.h"
#include "ledger/RunningBalanceLedger.h"

#include <QString>
#include <QStringList>

struct SystemLocale;

struct StatementOf {
    const LedgerRows* rows = nullptr; // none: no ledger was built
    Currency account;                 // the folio the rows were built for
    QString accountName;              // the name they were built for
    QString folioText;                // that folio as the window shows it
    QString startText;                // the date fields' texts
    QString endText;
    NumberChars chars;                // the characters the window writes amounts with
};

// The client's address lines: those of the first chart slot holding the
// account's folio; none when no slot holds it.
QStringList StatementAddress(const Book& book, Currency account);

// The page: letterhead, client address, the date of issue (`today` in the
// system short date), the account and period, a rule and one table row per
// ledger row. Book text is escaped. "" when no ledger was built.
QString StatementHtml(const Book& book, const StatementOf& statement, const SystemLocale& locale, DateValue today);

// The contra names of a long statement by folio, found through the folio
// index and named by RunningContraName (a folio outside the chart as
// "Not in the chart: 999", a line without an account as "No account"), and
// the text of the date last asked for, which consecutive rows mostly share.
class StatementTexts {
public:
    explicit StatementTexts(const Book& book);
    QString accountName(Currency folio) const;
    // The date in the given writer ("" until asked), kept while rows repeat it.
    template <class Format>
    const QString& date(DateValue d, Format&& format)
    {
        if (!m_hasDate || d != m_date) {
            m_date = d;
            m_dateText = format(d);
            m_hasDate = true;
        }
        return m_dateText;
    }

private:
    const Book& m_book;
    FolioIndex m_index;
    bool m_hasDate = false;
    DateValue m_date = 0;
    QString m_dateText;
};

// "Business, Account, start to end", as one header line.
QString StatementSubject(const Book& book, const StatementOf& statement);
