/*
 * Builds the help text as one string, from paragraphs and small example entries. ExampleEntry
 * joins lines laid out by DebitExampleLine and CreditExampleLine with a caption, and AboutText
 * joins all parts with blank lines between them. The columns are made with blanks, so they line up
 * only in a font of fixed width.
 */
#include "journal/AboutPage.h"

#include <QStringList>

namespace {

constexpr int NameWidth = 30;
constexpr int AmountWidth = 12;
// Also taken off the gap before a credit amount, so changing it moves the account names but not
// the amounts, as long as it is no more than AmountWidth.
constexpr int CreditIndent = 6;

// "4,500.00" has 8 characters and gets 4 blanks in front, so the amount ends at column 30 + 12 =
// 42. A name longer than NameWidth is not cut but pushes its amount to the right.
QString DebitExampleLine(const QString& account, const QString& amount)
{
    return account.leftJustified(NameWidth) + amount.rightJustified(AmountWidth);
}

// Credit lines stand indented, their amounts one column further right.
QString CreditExampleLine(const QString& account, const QString& amount)
{
    // 6 blanks, 30 for the name, 12 - 6 = 6 blanks and 12 for the amount make 54, exactly one
    // AmountWidth beyond the debit amounts.
    return QString(CreditIndent, QLatin1Char(' ')) + account.leftJustified(NameWidth)
           + QString(AmountWidth - CreditIndent, QLatin1Char(' ')) + amount.rightJustified(AmountWidth);
}

// An example entry: its lines, then its caption line, one line break apart.
QString ExampleEntry(const QStringList& lines, const QString& caption)
{
    // No break follows the caption, since the join in AboutText adds the space between parts.
    return (lines + QStringList{caption}).join(QStringLiteral("\r\n"));
}

} // namespace

QString AboutText()
{
    // The parts appear in the order listed. The amounts are plain text that nothing adds up, so
    // whoever changes one must keep debit and credit equal by hand, as in 8,250.00 = 7,500.00 +
    // 750.00. Account names should stay within 30 characters to keep the columns straight.
    const QStringList parts = {
        QStringLiteral("Every transaction is kept twice, once on the side of the account that receives and once on "
                       "the side of the account that gives. Because both sides must always agree, an amount typed "
                       "wrongly, left out or posted to one side only shows at once as a difference, and the entry "
                       "that caused it can be found."),
        QStringLiteral("It also provides more useful and complete information than a simple cash book: every "
                       "account's balance, the trial balance, the income statement and the balance sheet all come "
                       "from the same journal entries, at any date."),
        QStringLiteral("Depending on memory and harddisk space this Accounting system can handle up to 32,000 "
                       "Accounts and 20,000,000 entries..."),
        QStringLiteral("INVOICES AND INVENTORY"),
        QStringLiteral("Keeping every item of stock and every invoice line in the journal would fill it with detail "
                       "that the accounts do not need and slow everything down. Inventory and invoicing are "
                       "therefore kept short: the stock and the sales themselves are best counted elsewhere, and "
                       "only their totals come into the books."),
        QStringLiteral("All you have do is transfer all totals of weekly, monthly or bimonthly Inventory, Sales, Cost "
                       "of Goods Sold, Sales Tax, Account Receivable in four journal entries at the end of each week, "
                       "month or secondly month."),
        QStringLiteral("Example could be monthly totals :"),
        ExampleEntry({DebitExampleLine(QStringLiteral("Cost of Goods Sold"), QStringLiteral("4,500.00")),
                      CreditExampleLine(QStringLiteral("Inventory"), QStringLiteral("4,500.00"))},
                     QStringLiteral("Total COGS sold in May")),
        ExampleEntry({DebitExampleLine(QStringLiteral("Cash at Bank"), QStringLiteral("8,250.00")),
                      CreditExampleLine(QStringLiteral("Sales"), QStringLiteral("7,500.00")),
                      CreditExampleLine(QStringLiteral("Sales Tax Payable"), QStringLiteral("750.00"))},
                     QStringLiteral("Total Cash Sale in May")),
        ExampleEntry({DebitExampleLine(QStringLiteral("Accounts Receivable"), QStringLiteral("5,500.00")),
                      CreditExampleLine(QStringLiteral("Sales"), QStringLiteral("5,000.00")),
                      CreditExampleLine(QStringLiteral("Sales Tax Payable"), QStringLiteral("500.00"))},
                     QStringLiteral("Total Credit Sale in May")),
        ExampleEntry({DebitExampleLine(QStringLiteral("Cash at Bank"), QStringLiteral("3,300.00")),
                      CreditExampleLine(QStringLiteral("Accounts Receivable"), QStringLiteral("3,300.00"))},
                     QStringLiteral("Accounts Paid in May")),
    };
    // Two breaks leave one empty line between parts, while the lines inside an example are one
    // break apart and so stay together as a block.
    return parts.join(QStringLiteral("\r\n\r\n"));
}
