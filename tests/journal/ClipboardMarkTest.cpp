// Every copy the program puts on the clipboard, in every format it offers,
// pastes into a spreadsheet as text: no cell or line of a book whose names
// and notes look like formulas is evaluated. The copy commands are found
// from the actions of every window the main window opens.

#include "MainWindowFixture.h"

#include "chart/RecurringEntries.h"
#include "core/SpreadsheetCells.h"
#include "platform/Messages.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

namespace {

using ClipboardMark = EveryWindowTest;

const QString Hyperlink = QStringLiteral("=HYPERLINK(\"http://example.invalid\",\"pay\")");

// The book's text as the cells and lines a spreadsheet makes of an RTF
// copy: each paragraph, table cell and tab stop a cell of its own.
QStringList RtfCells(QString rtf)
{
    // Destinations that hold no text: the font table and starred groups.
    static const QRegularExpression hidden(QStringLiteral(R"(\{\\(\*|fonttbl)[^{}]*(\{[^{}]*\}[^{}]*)*\})"));
    rtf.remove(hidden);
    static const QRegularExpression breaks(QStringLiteral(R"(\\(par|cell|row|tab|line)\b ?)"));
    rtf.replace(breaks, QStringLiteral("\n"));
    static const QRegularExpression hex(QStringLiteral(R"(\\'([0-9a-fA-F]{2}))"));
    QRegularExpressionMatch m;
    while ((m = hex.match(rtf)).hasMatch())
        rtf.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toUInt(nullptr, 16)));
    static const QRegularExpression words(QStringLiteral(R"(\\[a-z]+-?\d* ?)"));
    rtf.remove(words);
    rtf.replace(QStringLiteral("\\{"), QStringLiteral("\x01")).replace(QStringLiteral("\\}"), QStringLiteral("\x02"));
    rtf.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    rtf.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    rtf.replace(QChar(1), QLatin1Char('{')).replace(QChar(2), QLatin1Char('}'));
    return rtf.split(QRegularExpression(QStringLiteral("\r?\n")));
}

QStringList TextCells(const QString& text)
{
    QStringList cells;
    for (const QString& row : text.split(QRegularExpression(QStringLiteral("\r?\n"))))
        cells << row.split(QLatin1Char('\t'));
    return cells;
}

QString Plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// The window a command belongs to: the first window up its parents that is
// not a menu.
QWidget* OwnerOf(QAction* action)
{
    for (QObject* up = action->parent(); up; up = up->parent()) {
        auto* widget = qobject_cast<QWidget*>(up);
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            return widget;
    }
    return nullptr;
}

// A cell a spreadsheet would evaluate or turn into another number: one
// that is not marked as text by a leading apostrophe and reads as either.
bool Evaluated(const QString& cell)
{
    return !cell.startsWith(QLatin1Char('\'')) && (ReadAsFormula(cell) || ReadAsInexactNumber(cell));
}

} // namespace

TEST_F(ClipboardMark, EveryCopyOfEveryWindowPastesIntoASpreadsheetAsText)
{
    const QWidgetList earlier = QApplication::topLevelWidgets();
    TAcount& w = openActive();
    Book book = LedgerChartBook();
    book.Settings.BusinessName = Hyperlink;
    book.AccName[0] = Hyperlink;                     // Cash 110
    book.AccName[3] = QStringLiteral("@SUM(A1:A9)"); // Sales 400
    book.AccType[3] = std::uint8_t(AccountType::Revenue);
    book.AccName[2] = QStringLiteral("+1");          // Bank 120
    book.AccName[5] = QStringLiteral("12345678901234567890"); // Tax 500
    book.AccType[5] = std::uint8_t(AccountType::Expense);
    book.AccountList = QStringList(book.AccName.begin(), book.AccName.end());
    AppendEntry(book, "1", {{DebitLine, 110, 100}, {CreditLine, 400, 100}}, "=1+1", Jan(3));
    AppendEntry(book, "2", {{DebitLine, 500, 40}, {CreditLine, 120, 40}}, "-2+3", Jan(4));
    showBook(book, 0);
    for (MainAction opener : {MainAction::JournalEntries, MainAction::TAccountLedger, MainAction::RunningBalanceLedger,
                              MainAction::TrialBalance, MainAction::IncomeStatement, MainAction::ComparativeStatement,
                              MainAction::BalanceSheet, MainAction::AccountSettings, MainAction::RollingCalculator,
                              MainAction::PayrollCalculator, MainAction::DepreciationCalculator})
        w.action(opener)->trigger();
    QWidget* editor = RecurringEntries::OpenGroup(session(), 0, &w);
    ASSERT_NE(editor, nullptr);

    QList<QPointer<QWidget>> opened;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && (!earlier.contains(top) || top == editor))
            opened << top;
    }
    QStringList offered;
    QSet<QAction*> tried;
    for (const QPointer<QWidget>& top : opened) {
        if (!top)
            continue;
        for (QAction* action : top->findChildren<QAction*>()) {
            if (!Plain(action->text()).startsWith(QStringLiteral("Copy")) || !action->isEnabled()
                || tried.contains(action))
                continue;
            tried.insert(action);
            QWidget* owner = OwnerOf(action);
            const QString where = QString::fromLatin1(owner ? owner->metaObject()->className() : "?") + QLatin1Char(' ')
                + Plain(action->text());
            SCOPED_TRACE(where.toStdString());
            QGuiApplication::clipboard()->clear();
            MessageSeam::clear();
            action->trigger();
            QCoreApplication::processEvents();
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            if (!data || data->formats().isEmpty())
                continue;
            offered << where;
            for (const QString& format : data->formats()) {
                QStringList cells;
                if (format == QStringLiteral("text/plain"))
                    cells = TextCells(data->text());
                else if (format == QStringLiteral("text/rtf"))
                    cells = RtfCells(QString::fromLatin1(data->data(format)));
                else if (format == QStringLiteral("text/html"))
                    ADD_FAILURE() << "an HTML copy nobody checks: " << where.toStdString();
                for (const QString& cell : cells)
                    EXPECT_FALSE(Evaluated(cell)) << format.toStdString() << ": " << cell.toStdString();
            }
        }
    }
    // The search found the copies the windows offer.
    offered.sort();
    EXPECT_EQ(offered, (QStringList{"Balance_Sheet Copy...", "CashFlow Copy...", "ConfigAccounts Copy All...",
                                    "Income_Statement Copy...", "RecurringEntries Copy Entry...",
                                    "Rolling_Caculator Copy...", "TAcount Copy Entry...", "Trial_Balance Copy..."}));
}
