// The trial balance as a user opens it: F4 shows it for today, a left
// click on an account row opens that account's running-balance ledger,
// Ctrl+S exports it as an Excel sheet named in the file dialog, and Ctrl+C
// copies it with both totals equal in a book whose chart lacks a control
// account.

#include "EndToEndTest.h"
#include "Waits.h"
#include "WindowPlaces.h"
#include "support/JournalBuilder.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

const QString TrialBalanceTitle = QStringLiteral("^Trial Balance -$");
const QString RunningLedgerTitle = QStringLiteral("^Running Balance Ledger\\.\\.\\.$");

// The band of the first account row: rows are banded light grey from the
// first on, under the header boxes filled a darker grey. The tool band's
// shading spans the window; the header boxes start a margin in.
std::optional<QRect> FirstAccountRow(const QImage& picture)
{
    std::optional<QRect> header = FirstBandOf(picture, qRgb(0xE0, 0xE0, 0xE0));
    while (header && header->left() == 0)
        header = FirstBandOf(picture, qRgb(0xE0, 0xE0, 0xE0), header->bottom() + 1);
    if (!header)
        return std::nullopt;
    return FirstBandOf(picture, qRgb(0xF0, 0xF0, 0xF0), header->bottom() + 1);
}

} // namespace

TEST_F(EndToEnd, F4OpensTheTrialBalanceWhereARowOpensItsRunningBalance)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("F4"));
    const QString statement = x.waitForActiveWindow(TrialBalanceTitle);
    ASSERT_FALSE(statement.isEmpty()) << "the trial balance did not open";

    // The first account row is the first grey band under the column
    // headers' boxes, which are filled a darker grey.
    const std::optional<QRect> row = WaitForPlace(statement, FirstAccountRow);
    ASSERT_TRUE(row.has_value()) << "no account row shows";
    x.click(statement, row->center().x(), row->center().y());
    EXPECT_FALSE(x.waitForActiveWindow(RunningLedgerTitle).isEmpty()) << "the row's ledger did not open";
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, CtrlSExportsTheTrialBalanceAsASheet)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("F4"));
    ASSERT_FALSE(x.waitForActiveWindow(TrialBalanceTitle).isEmpty()) << "the trial balance did not open";
    x.key(QStringLiteral("ctrl+s"));
    const QString dialog = x.waitForActiveWindow(QStringLiteral("^Save As"));
    ASSERT_FALSE(dialog.isEmpty()) << "the file dialog did not open";
    // The dialog proposes "*.xls"; the name takes its extension.
    x.type(QStringLiteral("trial"));
    x.key(QStringLiteral("Return"));
    EXPECT_TRUE(x.waitForNoWindow(QStringLiteral("^Save As")));

    QByteArray sheet;
    EXPECT_TRUE(WaitUntil([&] {
        QFile file(pathOf(QStringLiteral("trial.xls")));
        if (file.open(QIODevice::ReadOnly))
            sheet = file.readAll();
        return sheet.size() > 4 && sheet.endsWith(QByteArray("\x0a\x00\x00\x00", 4));
    })) << "trial.xls was not written";
    EXPECT_TRUE(sheet.startsWith(QByteArray("\x09\x00", 2)));
    EXPECT_TRUE(sheet.contains("Capital"));
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, CtrlCCopiesEqualTotalsForASubAccountWithoutItsControlAccount)
{
    // Deposit 150.1 stands in the chart without an account 150; 120.00 of
    // the capital went there.
    Book book = StartingBook();
    const std::size_t slot = 9;
    ASSERT_LT(slot, book.AccFolio.size());
    book.AccFolio[slot] = Currency::fromDouble(150.1);
    book.AccName[slot] = QStringLiteral("Deposit");
    book.AccType[slot] = std::uint8_t(AccountType::CurrentAsset);
    book.AccountList.append(QStringLiteral("Deposit"));
    AppendEntry(book, QStringLiteral("2"), {Dr(150.1, 120), Cr(Folio::Capital, 120)}, QStringLiteral("Deposit"),
                QDateToDate(QDate(2026, 1, 2)));
    writeBook(BookName, book);
    ASSERT_FALSE(startProgram(BookName).isEmpty());

    x.key(QStringLiteral("F4"));
    ASSERT_FALSE(x.waitForActiveWindow(TrialBalanceTitle).isEmpty()) << "the trial balance did not open";
    QGuiApplication::clipboard()->clear();
    x.key(QStringLiteral("ctrl+c"));
    QString copy;
    EXPECT_TRUE(WaitUntil([&] {
        copy = QGuiApplication::clipboard()->text();
        return copy.contains(QStringLiteral("Total\t"));
    })) << "the trial balance was not copied";

    // The last line: "Total", the debit total and the credit total.
    const QStringList lines = copy.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    const QStringList totals = lines.last().split(QLatin1Char('\t'));
    ASSERT_EQ(totals.size(), 3) << qPrintable(lines.last());
    EXPECT_EQ(totals[0], QStringLiteral("Total"));
    EXPECT_EQ(totals[1], totals[2]) << qPrintable(copy);
    // 1,120 in the book's decimals and the system's grouping.
    EXPECT_EQ(QString(totals[1]).remove(QRegularExpression(QStringLiteral("[^0-9]"))), QStringLiteral("1120"));
    EXPECT_TRUE(copy.contains(QStringLiteral("Deposit\t120"))) << qPrintable(copy);
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}
