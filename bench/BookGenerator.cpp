/*
 * Fills the chart of accounts, draws journal entries until the asked number of lines is reached,
 * then gives every entry group four lines. The random choices all come from one seeded generator
 * in a fixed order, so adding, removing or moving a pick shifts the values after it for the same
 * seed. CachedBook keeps finished books for reuse, and BusiestMainAccount reads a book's lines
 * back to find the folio used most.
 */
#include "BookGenerator.h"

#include "core/Lookups.h"
#include "core/NewBook.h"
#include "platform/SystemLocale.h"

#include <map>
#include <random>

namespace {

void fillChart(Book& book, int accounts)
{
    std::vector<std::pair<Currency, QString>> slotCount;
    for (int a = 0; a < accounts; ++a) {
        const std::int64_t folio = 100 + a;
        slotCount.emplace_back(Currency::fromInt(folio), QStringLiteral("Account %1").arg(folio));
        if (a % 5 == 0) {
            // A sub-account's folio lies raw 1000 or 2000 above its main account's;
            // BusiestMainAccount floors that part away to count both together.
            for (int sub = 1; sub <= 2; ++sub)
                slotCount.emplace_back(Currency::fromRaw(folio * Currency::Scale + sub * 1000),
                                   QStringLiteral("Account %1 sub %2").arg(folio).arg(sub));
        }
    }
    // Takes the top slot, not the number of slots: 500 accounts make 700 entries here, in slots 1
    // to 700.
    book.resizeChart(static_cast<std::int16_t>(slotCount.size()));
    for (std::size_t i = 0; i < slotCount.size(); ++i) {
        const std::size_t slot = i + 1; // slot 0 keeps "Balance b/f"
        book.AccFolio[slot] = slotCount[i].first;
        book.AccName[slot] = slotCount[i].second;
        book.AccType[slot] = static_cast<std::uint8_t>(i % 9);
        book.AccountList.append(slotCount[i].second);
    }
}

} // namespace

Book GenerateBook(const BookShape& shape)
{
    Book book = MakeNewBook(SystemLocale{}, 46000);
    fillChart(book, shape.accounts);

    std::mt19937_64 random(shape.seed);
    // Gives 0 to n - 1. n must be above zero, so the chart needs at least one account.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
    const int accounts = book.AccountTop; // slotCount 1..AccountTop hold accounts

    book.Lines.clear();
    book.LineId.clear();
    book.Lines.reserve(static_cast<std::size_t>(shape.lines));
    book.LineId.reserve(static_cast<std::size_t>(shape.lines));
    DateValue date = 45000;
    int entry = 1;
    while (std::int32_t(book.Lines.size()) < shape.lines) {
        const std::int32_t room = shape.lines - std::int32_t(book.Lines.size());
        // Mostly simple entries; one in eight is compound with up to 6 lines a side.
        int debits = 1, credits = 1;
        if (pick(8) == 0) {
            debits = 1 + pick(6);
            credits = 1 + pick(6);
        }
        // Shrinks an entry that would overrun: with room for 5, 4 debits and 3 credits become 2
        // and 3. Each side keeps at least one line, so room for 1 still yields two lines, and the
        // trim below removes the extra one.
        if (debits + credits > room) {
            debits = std::max(1, room / 2);
            credits = std::max(1, room - debits);
        }
        if (pick(4) == 0)
            date += 1;
        // The lines of an entry share their number, as they do read from a file.
        const EntryNumber number = QString::number(entry);
        for (int i = 0; i < debits + credits; ++i) {
            EntryLine line;
            line.LineDate = date;
            line.LineKind = i < debits ? DebitLine : CreditLine;
            line.LineFolio = book.AccFolio[1 + pick(accounts)];
            // Each line draws its own amount, so the two sides of an entry need not be equal.
            line.LineAmount = Currency::fromRaw(static_cast<std::int64_t>(1 + pick(1000000)) * 100);
            line.LineReconciled = pick(3) == 0 ? 1 : 0;
            book.Lines.push_back(line);
            book.LineId.push_back(number);
        }
        book.Lines.back().LineNote = pick(3) == 0 ? QStringLiteral("_") : QStringLiteral("Invoice %1 paid").arg(entry);
        ++entry;
        // The cut takes away the credit line that carried the entry's note, so the debit line now
        // at the end gets the empty note "_".
        if (std::int32_t(book.Lines.size()) > shape.lines) {
            book.Lines.resize(std::size_t(shape.lines));
            book.LineId.resize(std::size_t(shape.lines));
            book.Lines.back().LineNote = QStringLiteral("_");
        }
    }
    // An index, not a count: a book without lines has -1, which makes the loop in
    // BusiestMainAccount run zero times.
    book.LastLine = std::int32_t(book.Lines.size()) - 1;

    for (int k = 0; k < GroupCount; ++k) {
        auto& group = book.GroupNLines[k];
        group.clear();
        for (int i = 0; i < 4; ++i) {
            EntryLine line;
            line.LineKind = i < 2 ? DebitLine : CreditLine;
            line.LineFolio = book.AccFolio[1 + pick(accounts)];
            line.LineAmount = Currency::fromInt(10 * (i + 1));
            group.push_back(line);
        }
        group.back().LineNote = QStringLiteral("Monthly batch %1").arg(k + 1);
    }
    return book;
}

const Book& CachedBook(std::int32_t lines, int accounts)
{
    static std::map<std::pair<std::int32_t, int>, Book> books;
    const std::pair key{lines, accounts};
    auto found = books.find(key);
    // Adding to a std::map leaves its other elements in place, so references handed out earlier
    // stay valid.
    if (found == books.end())
        found = books.emplace(key, GenerateBook({lines, accounts, 42})).first;
    return found->second;
}

QString BusiestMainAccount(const Book& book)
{
    std::map<std::int64_t, std::int32_t> counts;
    for (std::int32_t u = 0; u <= book.LastLine; ++u)
        ++counts[book.Lines[std::size_t(u)].LineFolio.floorToPlaces(0).raw()];
    auto busiest = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        // The map runs in ascending folio order and a tie does not replace the leader, so the
        // lowest folio wins.
        if (it->second > busiest->second)
            busiest = it;
    }
    return busiest == counts.end() ? QString() : AccountNameByFolio(book, Currency::fromRaw(busiest->first));
}
