/*
 * Builds the standard chart of accounts from one constant table and decides whether it may replace
 * the chart a book has now. The check and the replacement are separate: CheckGenerate only reads
 * the book and answers refuse, go or ask, while GenerateDefaultChart overwrites without testing
 * anything, so the check has to come first. Both work from the same table, so the folios the check
 * counts as surviving are the ones the replacement writes.
 */
#include "ledger/DefaultChart.h"

#include "core/Lookups.h"
#include "ledger/FoliosInUse.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

namespace {

// The position in this list is the number stored in AccType, Revenue being 5 and Expense 6. The
// statements compare that number with AccountType, so a kind inserted or moved here would put
// accounts in the wrong section.
enum : int { CurrentAsset = 0, CurrentLiability, NonCurrentAsset, NonCurrentLiability, CostOfSales, Revenue, Expense,
             Capital, Other };

// The names are kept exactly as the chart has always listed them.
constexpr DefaultAccount Accounts[] = {
    {"Cash at Bank", 100, CurrentAsset},
    {"Cash on Hand", 105, CurrentAsset},
    {"Accounts Receivable", 110, CurrentAsset},
    {"Allowance for Doubtful Debts", 115, CurrentAsset},
    {"Inventory", 120, CurrentAsset},
    {"Bills Receivable", 125, CurrentAsset},
    {"Expenses Prepaid", 130, CurrentAsset},
    {"Income Accrued", 135, CurrentAsset},
    {"Investments", 150, NonCurrentAsset},
    {"Land", 160, NonCurrentAsset},
    {"Building", 162, NonCurrentAsset},
    {"Accumulated Depreciation of Building", 164, NonCurrentAsset},
    {"Plant and Equipment", 166, NonCurrentAsset},
    {"Accumulated Depreciation of Building and Equipment", 168, NonCurrentAsset},
    {"Motor Vehicles", 170, NonCurrentAsset},
    {"Accumulated Depreciation of Motor Vehicles", 172, NonCurrentAsset},
    {"Office Furniture & Fittings", 174, NonCurrentAsset},
    {"Accumulated Depreciation of Furniture & Fittings", 176, NonCurrentAsset},
    {"Goodwill", 178, NonCurrentAsset},
    {"Patents", 180, NonCurrentAsset},
    {"Trademarks", 182, NonCurrentAsset},
    {"Bank Overdraft", 200, CurrentLiability},
    {"Accounts Payable", 210, CurrentLiability},
    {"Short Term Loan", 220, CurrentLiability},
    {"Goods Tax Collected", 230, CurrentLiability},
    {"Goods Tax Paid", 235, CurrentLiability},
    {"Expenses Accrued", 240, CurrentLiability},
    {"Income Received in Advance", 250, CurrentLiability},
    {"Mortgage", 260, NonCurrentLiability},
    {"Long Term Loan", 270, NonCurrentLiability},
    {"Capital", 300, Capital},
    {"Drawings", 310, Capital},
    {"Sales", 400, Revenue},
    {"Service Revenue", 410, Revenue},
    {"Discound Received", 450, Revenue},
    {"Rent Received", 455, Revenue},
    {"Interest Received", 460, Revenue},
    {"Commission Received", 465, Revenue},
    {"Bad Debts Recovered", 470, Revenue},
    {"Purchases", 500, CostOfSales},
    {"Purchase Return", 505, CostOfSales},
    {"Freight Inwards", 510, CostOfSales},
    {"Customs Duty", 520, CostOfSales},
    {"Transit Insurance", 530, CostOfSales},
    {"Sales Wages", 600, Expense},
    {"Advertising", 605, Expense},
    {"Freight Outwards", 610, Expense},
    {"Commision Paid", 615, Expense},
    {"Depreciation of Non-Current Assets (Marketing)", 620, Expense},
    {"Supplies", 640, Expense},
    {"Office Wages", 700, Expense},
    {"Electricity", 705, Expense},
    {"General Expenses", 715, Expense},
    {"Insurance", 720, Expense},
    {"Motor Vehicle Expenses", 725, Expense},
    {"Office Expenses", 730, Expense},
    {"Photocopying", 735, Expense},
    {"Postage", 740, Expense},
    {"Rates and Taxes", 745, Expense},
    {"Rent Office", 750, Expense},
    {"Repairs and Maintenance", 755, Expense},
    {"Stationery", 760, Expense},
    {"Telephone", 765, Expense},
    {"Depreciation of Non-Current Assets (Admin)", 770, Expense},
    {"Loss on Disposal of Non-Current Assets", 775, Expense},
    {"Discount Allowed", 800, Expense},
    {"Interest Expense", 810, Expense},
    {"Bad Debts", 820, Expense},
    {"Doubtful Debts", 830, Expense},
    {"Bank Charges", 840, Expense},
    {"Balance b/f", 1, Other},
};

// The type and the reserved text are not looked at: a slot with nothing but a type set still
// counts as empty.
bool SlotIsEmpty(const Book& book, std::size_t slot)
{
    return book.AccName[slot].isEmpty() && book.AccFolio[slot].isZero() && book.AccDetails[slot].isEmpty()
           && book.AccAddress[slot].isEmpty();
}

} // namespace

// The span views the constant table itself, so it stays valid for the whole run and the caller
// owns nothing.
std::span<const DefaultAccount> DefaultChartAccounts()
{
    return Accounts;
}

void GenerateDefaultChart(Book& book)
{
    const auto count = std::size(Accounts);
    // The six arrays are parallel, one element per slot, so all are reset to the same length; a
    // longer old chart leaves no slots behind.
    book.AccFolio.assign(count, Currency());
    book.AccName.assign(count, QString());
    book.AccType.assign(count, 0);
    book.AccDetails.assign(count, QString());
    book.AccAddress.assign(count, QString());
    book.AccReserved.assign(count, QString());
    for (std::size_t i = 0; i < count; ++i) {
        book.AccFolio[i] = Currency::fromInt(Accounts[i].folio);
        book.AccName[i] = QString::fromLatin1(Accounts[i].name);
        book.AccType[i] = std::uint8_t(Accounts[i].type);
    }
    // The index of the last slot, not the count: 71 rows give 70. Loops over the chart therefore
    // run up to and including it.
    book.AccountTop = std::int16_t(count - 1);
}

// True as well for a chart with no slots or only empty ones. A generated chart is not new, since
// its slot 0 holds "Cash at Bank".
bool IsNewBookChart(const Book& book)
{
    for (std::size_t slot = 0; slot < std::size_t(book.chartSlots()); ++slot) {
        if (SlotIsEmpty(book, slot))
            continue;
        // The opening balance account passes only in slot 0 and only untouched: a changed name or
        // folio, or a detail or address added, makes the chart one worth asking about.
        const bool openingBalance = slot == 0
            && book.AccName[0] == LoadResString(StringId::Balance) + QStringLiteral(" b/f")
            && book.AccFolio[0] == Currency::fromInt(1) && book.AccDetails[0].isEmpty() && book.AccAddress[0].isEmpty();
        if (!openingBalance)
            return false;
    }
    return true;
}

GenerateCheck CheckGenerate(const Book& book, QChar decimalChar)
{
    FolioSet defaults;
    for (const DefaultAccount& account : Accounts)
        defaults.insert(Currency::fromInt(account.folio));
    // Folios of the chart that the default chart lacks: lines using one of
    // them would be left without an account.
    FolioSet lost;
    // A chart with folios 100 and 999 puts only 999 in the set, as 100 is in the table. Names play
    // no part: an account renamed by the user keeps its entries if its folio survives.
    for (int i = 0; i <= book.AccountTop; ++i) {
        const Currency folio = book.AccFolio[std::size_t(i)];
        if (!defaults.contains(folio))
            lost.insert(folio);
    }
    // Tested before the new-book case, so entries that would lose their account stop the
    // replacement whatever the chart looks like, and no confirmation can override it.
    if (const std::optional<Currency> used = FirstUsedFolioOf(book, lost)) {
        return {GenerateCheck::Refuse,
                QStringLiteral("Entries use the account %1 (Folio %2), which the generated accounts do not have.\r\n\r\n"
                               "The chart of accounts was not replaced; move those entries to another account "
                               "first (Move Account...).")
                    .arg(AccountNameByFolio(book, *used), used->toPlainText(decimalChar))};
    }
    if (IsNewBookChart(book))
        return {GenerateCheck::Go, QString()};
    // The 71 is written into the text and must change with the table when a row is added or
    // removed.
    return {GenerateCheck::Ask,
            QStringLiteral("Replace the whole chart of accounts with the 71 generated accounts?\r\n\r\n"
                           "Every account, detail and address of the chart now is discarded.")};
}
