/*
 * Builds the help topics about the chart of accounts, each as a title followed by a body of plain
 * text. Bodies of several paragraphs are joined by one helper, so the spacing is the same in every
 * topic, and the sub-account example is written once for the two topics that show it. One topic is
 * picked by an account type code; the others take no argument. Nothing is stored between calls, so
 * the topics can be asked for in any order.
 */
#include "chart/ChartHelp.h"

#include <QStringList>

namespace {

// The break goes between paragraphs only: two paragraphs get one break, a single one comes back
// unchanged and an empty list gives an empty string. A text that is already joined can therefore
// be passed as one item of a longer list without doubling the spacing.
QString Paragraphs(const QStringList& paragraphs)
{
    // The first line end closes the paragraph and the second leaves the blank line. Inside a
    // paragraph a single \r\n starts a new line without a gap, which keeps short lists together.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

// The sub-account example that the separator and folio topics share.
QString SubAccountExample()
{
    // An edit here shows in both topics. The folio numbers are fixed text with a full stop,
    // whichever separator is in use.
    return Paragraphs({
        QStringLiteral("Sub accounts are made by giving an account a folio number with decimal places after the "
                       "folio number of its control account. For example the control account 110 \"Accounts "
                       "Receivable\" can have one sub account for each customer:"),
        QStringLiteral("110.1  Customer One\r\n110.2  Customer Two\r\n110.3  Customer Three"),
        QStringLiteral("All transactions in the Subsidiary Account will appear in the control account."),
    });
}

} // namespace

ChartHelpText ChartOfAccountsHelp()
{
    // The first string is the title and the second the body. Neighbouring literals inside one
    // QStringLiteral are merged with nothing added between them, so each piece that runs on must
    // end with its own space; a comma after the closing bracket starts the next paragraph.
    return {QStringLiteral("Chart of Accounts"),
            Paragraphs({
                QStringLiteral("Satisfactory operation of a ledger system requires proper planning and an "
                               "understanding of the posting processes."),
                QStringLiteral("A chart of accounts is the list of every account of the business, each with its "
                               "name, its reference (folio) number and its type. The journal entries are posted to "
                               "these accounts, and the ledgers and statements are drawn up from them."),
                QStringLiteral("The usual order of a chart of accounts is the balance sheet accounts first (current "
                               "assets, non-current assets, current liabilities, non-current liabilities and "
                               "capital), followed by the income statement items (revenues, cost of sales and "
                               "expenses)."),
                QStringLiteral("If you are new to bookkeeping, start with Generate Accounts Setup in this Help menu: "
                               "it sets up a complete chart for a trading business that you can then rename and "
                               "extend."),
                QStringLiteral("Setting Up Accounts\r\n1. Type the name of the account.\r\n2. Give it a folio "
                               "number.\r\n3. Click the type of the account."),
                QStringLiteral("Current Asset: cash, or what turns into cash within twelve months.\r\n"
                               "Current Liability: debts due within twelve months.\r\n"
                               "Non Current Asset: assets that serve the business beyond twelve months.\r\n"
                               "Non Current Liability: debts due after twelve months.\r\n"
                               "Cost of Goods Sold: the cost of the goods bought for sale.\r\n"
                               "Revenue: income from the regular business activities.\r\n"
                               "Expense: costs incurred in earning the revenue.\r\n"
                               "Capital / Equity: what the business owes its owner.\r\n"
                               "Other: accounts outside the business's money."),
                QStringLiteral("Notes about the selected account go into the large text box below the accounts."),
            })};
}

// Codes 0 to 7 have their own topic, and any other number, negative ones included, gets the
// "Other" text, so the caller always receives a topic to show.
ChartHelpText AccountTypeHelp(int code)
{
    // The codes alternate assets and liabilities: 0 and 1 are the current pair, 2 and 3 the
    // non-current pair. This differs from the order in which the chart topics list the types, so a
    // code can't be worked out from a position in those lists.
    switch (code) {
    case 0:
        return {QStringLiteral("Current Assets"),
                QStringLiteral("Assets which are cash or convertible into cash within twelve months, or which will "
                               "provide a benefit to the business within twelve months, such as cash at bank, "
                               "accounts receivable, inventory and prepaid expenses...")};
    case 1:
        return {QStringLiteral("Current Liabilities"), QStringLiteral("Debts which have to be paid within twelve months...")};
    case 2:
        return {QStringLiteral("Non-Current Assets"),
                QStringLiteral("Assets which will provide benefit to the business beyond twelve months...")};
    case 3:
        return {QStringLiteral("Non-Current Liabilities"),
                QStringLiteral("Debt which are not due to be paid until after twelve months...")};
    // The figures of the example depend on each other: 10,000 + 50,000 + 2,000 - 1,000 = 61,000
    // available for sale, and 61,000 - 12,000 = 49,000 cost. Changing one amount means working out
    // both results again.
    case 4:
        return {QStringLiteral("Cost of Goods Sold"),
                Paragraphs({
                    QStringLiteral("This is the cost of buying and getting trading goods into store and ready for "
                                   "sale."),
                    QStringLiteral("For example a retailer's cost of goods sold for the year:\r\n"
                                   "Opening inventory  10,000\r\nAdd purchases  50,000\r\nAdd freight inwards  "
                                   "2,000\r\nLess purchase returns  1,000\r\nGoods available for sale  61,000\r\n"
                                   "Less closing inventory  12,000\r\nCost of goods sold  49,000"),
                })};
    case 5:
        return {QStringLiteral("Operating Revenue"), QStringLiteral("Revenues recieved from regular business activities...")};
    case 6:
        return {QStringLiteral("Operating Expenses"), QStringLiteral("Incurred in earning the operating revenue...")};
    // The rule in the text, with numbers: an opening value of 20,000 plus a profit of 5,000 less
    // drawings of 3,000 leaves 22,000.
    case 7:
        return {QStringLiteral("Owner's Equity"),
                QStringLiteral("The value owed by the business to the owner of the business, The opening value of "
                               "the owner's equity (Capital) plus net profit for the year less any withdrawals by the "
                               "owner(Drawings)...")};
    // A type code added elsewhere shows this text until it is given a case above.
    default:
        return {QStringLiteral("Other"),
                QStringLiteral("Could be the any personal accounts which have nothing to do with the business or have "
                               "nothing to do with currency, like number of items or weight.")};
    }
}

// The shared example counts as one item here but brings three paragraphs of its own, so the body
// has four. The text describes both separators and does not depend on which one is chosen.
ChartHelpText SeparatorHelp()
{
    return {QStringLiteral("Sub Account Seperator"),
            Paragraphs({
                QStringLiteral("When checked the sub accounts will use a dash '100-11111' instead of older sub account "
                               "separator the full stop '100.11111' (Example, Account 100 Sub Account 111111)"),
                SubAccountExample(),
            })};
}

// The body comes to five paragraphs, two of its own and three from the shared example. The number
// range is only told to the reader; nothing here checks a folio number against it.
ChartHelpText FolioHelp()
{
    return {QStringLiteral("Account-ID Settings"),
            Paragraphs({
                QStringLiteral("Each control account has an reference(Folio) number assigned to it ranging from 1 to "
                               "999999999."),
                QStringLiteral("Account 1 is the opening balance brought forward from the previous period."),
                SubAccountExample(),
            })};
}

// The eight kinds of account are one paragraph with single line ends, so they read as a list.
// ChartOfAccountsHelp gives the same order in a sentence, and the two need to be changed together.
ChartHelpText AccountNameHelp()
{
    return {QStringLiteral("Account Settings"),
            Paragraphs({
                QStringLiteral("The most common arrangement of the chart of accounts is in the order of balance sheet "
                               "accounts followed by income statements items."),
                QStringLiteral("Current Assets\r\nNon-Current Assets\r\nCurrent Liabilities\r\nNon-Current "
                               "Liabilities\r\nCapital\r\nRevenues\r\nCost of Sales\r\nExpenses"),
            })};
}

// One paragraph only, so the body is given directly without the joining helper.
ChartHelpText DetailsHelp()
{
    return {QStringLiteral("Account Details"), QStringLiteral("Add comments to each of the selected accounts.")};
}
