/*
 * Decides whether the edited chart may be closed and builds the list of account names to publish.
 * CheckChart goes from faults within one slot to faults between slots, then to folios that entries
 * use, and returns at the first one; later checks rely on the earlier ones having passed. The
 * duplicate checks share FirstSharedPair, which finds a clash through a map instead of comparing
 * slots pairwise. Only RaiseChartTop changes the book.
 */
#include "ledger/ChartValidation.h"

#include "core/StoredNames.h"
#include "core/TrimSpaces.h"
#include "ledger/FoliosInUse.h"
#include "ledger/StatementSection.h"

#include <QHash>

#include <unordered_map>

namespace {

// Heads the problems marked critical; a missing name or folio goes out with an empty title
// instead.
const QString FixNowTitle = QStringLiteral("Please Fix Now...");

// The first two slots that hold each key.
struct FirstTwo {
    int first = -1;
    int second = -1;
    // Slots must be added in ascending order for these to be the two lowest. A third holder can be
    // dropped, because the lowest slot other than a given one is always among the first two.
    void add(int slot)
    {
        if (first < 0)
            first = slot;
        else if (second < 0)
            second = slot;
    }
};

// The first slot i (in order) that qualifies and shares its key with
// another slot, paired with the lowest such other slot: what comparing
// every slot with every other in order finds first.
template <class Key, class Map>
std::optional<std::pair<int, int>> FirstSharedPair(const Book& book, Key keyOf, Map& holdersByKey)
{
    // The map takes in blank and unnamed slots too; only the slot that starts a pair must have
    // both a name and a folio.
    const int top = book.AccountTop;
    for (int i = 0; i <= top; ++i)
        holdersByKey[keyOf(i)].add(i);
    for (int i = 0; i <= top; ++i) {
        const auto slot = std::size_t(i);
        if (book.AccName[slot].isEmpty() || book.AccFolio[slot].isZero())
            continue;
        // The first loop entered this key already, so the lookup adds nothing.
        const FirstTwo& holders = holdersByKey[keyOf(i)];
        if (holders.second < 0)
            continue;
        // If slots 2, 5 and 9 share a key, slot 2 gives the pair 2 and 5. If slot 2 does not
        // qualify, slot 5 is reached first and gives 5 and 2.
        return std::pair{i, holders.first != i ? holders.first : holders.second};
    }
    return std::nullopt;
}

ChartProblem SharedPairProblem(const Book& book, const QString& heading, std::pair<int, int> pair, QChar decimalChar)
{
    auto line = [&](int slot) {
        return QStringLiteral("Account ") + book.AccFolio[std::size_t(slot)].toPlainText(decimalChar)
               + QStringLiteral("    ") + book.AccName[std::size_t(slot)] + QStringLiteral("\r\n");
    };
    // The second slot of the pair is the one flagged: for a section mismatch that is the
    // sub-account, not its control account.
    return {heading + QStringLiteral("\r\n\r\n") + line(pair.first) + line(pair.second), FixNowTitle, true,
            pair.second};
}

// The first sub-account (in slot order) whose type is drawn in another
// section of the statements than its control account's, the slot of the
// control account first: the statements cannot roll such a sub-account up.
std::optional<std::pair<int, int>> FirstSubAccountInAnotherSection(const Book& book)
{
    std::unordered_map<std::int64_t, int> controlSlot; // whole folio -> its first slot
    // Walking downwards lets a lower slot overwrite a higher one, so the map ends with the first
    // slot of a folio, the one that lines are booked to.
    for (int i = book.AccountTop; i >= 0; --i) {
        const Currency folio = book.AccFolio[std::size_t(i)];
        if (folio > Currency() && folio.raw() % Currency::Scale == 0)
            controlSlot[folio.raw()] = i;
    }
    for (int i = 0; i <= book.AccountTop; ++i) {
        const std::int64_t raw = book.AccFolio[std::size_t(i)].raw();
        if (raw <= 0 || raw % Currency::Scale == 0)
            continue;
        // Taking off the remainder leaves the whole part: 110.25 looks up 110. A folio such as 0.5
        // looks up 0, which the map never holds, so it passes like any sub-account without a
        // control account.
        const auto control = controlSlot.find(raw - raw % Currency::Scale);
        if (control != controlSlot.end() &&
            SectionOfType(book.AccType[std::size_t(control->second)]) != SectionOfType(book.AccType[std::size_t(i)]))
            return std::pair{control->second, i};
    }
    return std::nullopt;
}

} // namespace

bool RaiseChartTop(Book& book)
{
    // Both conditions matter: a high enough AccountTop still needs arrays that reach it.
    // AccountTop 9 is resized to 13, while 20 with only 15 slots is resized to 20.
    if (book.AccountTop >= MinChartTop && book.chartSlots() > book.AccountTop)
        return false;
    book.resizeChart(std::max<std::int16_t>(book.AccountTop, MinChartTop));
    return true;
}

std::optional<ChartProblem> CheckChart(const Book& book, const FolioSet& missingAtOpen, QChar decimalChar)
{
    const int top = book.AccountTop;
    // Both tests run slot by slot, so the lowest faulty slot is reported whichever fault it has: a
    // missing name in slot 3 comes before a missing folio in slot 8. A wholly blank slot passes
    // both.
    for (int i = 0; i <= top; ++i) {
        const auto slot = std::size_t(i);
        if (!book.AccName[slot].isEmpty() && book.AccFolio[slot].isZero())
            return ChartProblem{QStringLiteral("An account has no Folio number"), QString(), false, i};
        if (book.AccName[slot].isEmpty() && book.AccFolio[slot] > Currency())
            return ChartProblem{QStringLiteral("An account has no name"), QString(), false, i};
    }

    std::unordered_map<std::int64_t, FirstTwo> byFolio;
    byFolio.reserve(std::size_t(top + 1));
    if (const auto pair = FirstSharedPair(book, [&](int i) { return book.AccFolio[std::size_t(i)].raw(); }, byFolio))
        return SharedPairProblem(book, QStringLiteral("Two or More Accounts have the same Folio number"), *pair,
                                 decimalChar);
    // Names as the file will hold them: two that differ only in characters
    // the file's code page lacks are one name once saved.
    std::vector<QString> stored;
    // Converted once up front, since the search asks for a slot's key more than once.
    stored.reserve(std::size_t(top + 1));
    for (int i = 0; i <= top; ++i)
        stored.push_back(StoredName(book.AccName[std::size_t(i)]));
    QHash<QString, FirstTwo> byName;
    byName.reserve(top + 1);
    if (const auto pair = FirstSharedPair(book, [&](int i) { return stored[std::size_t(i)]; }, byName)) {
        ChartProblem problem =
            SharedPairProblem(book, QStringLiteral("Two or More Accounts have the same name"), *pair, decimalChar);
        // The note is built from the names as typed, because the stored forms are equal by now and
        // could not show a difference.
        const QString note =
            StoredAlikeNote(book.AccName[std::size_t(pair->first)], book.AccName[std::size_t(pair->second)]);
        if (!note.isEmpty())
            problem.message += QStringLiteral("\r\n") + note;
        return problem;
    }

    // Folios above 0 are unique by this point, so a sub-account has at most one control account to
    // be compared with.
    if (const auto pair = FirstSubAccountInAnotherSection(book)) {
        // This only selects the wording; the pair is refused either way.
        const bool acrossProfitLine =
            IsIncomeSection(SectionOfType(book.AccType[std::size_t(pair->first)])) !=
            IsIncomeSection(SectionOfType(book.AccType[std::size_t(pair->second)]));
        return SharedPairProblem(book,
                                 acrossProfitLine
                                     ? QStringLiteral("A sub-account's type is on the other side of the profit line "
                                                      "from its control account's (one is an income statement type, "
                                                      "the other a balance sheet type)")
                                     : QStringLiteral("A sub-account's type is drawn in another section of the "
                                                      "statements than its control account's (give both types of "
                                                      "one section, or give the sub-account a folio of its own)"),
                                 *pair, decimalChar);
    }

    // No slot can be flagged here, as the folio is gone from the chart; hence the -1.
    if (const std::optional<Currency> lost = NewlyMissingFolio(book, missingAtOpen)) {
        return ChartProblem{
            QStringLiteral("Entries use the Folio number %1, which no account has now.\r\n\r\nGive an account "
                           "that Folio number again, or move its entries to another account first (Move Account...).")
                .arg(lost->toPlainText(decimalChar)),
            FixNowTitle, true, -1};
    }
    return std::nullopt;
}

QStringList PublishedAccountList(const Book& book)
{
    QStringList names;
    for (int i = 0; i <= book.AccountTop; ++i) {
        const QString& name = book.AccName[std::size_t(i)];
        // Trimming serves the test alone: a name with leading blanks is listed with them.
        if (!TrimSpaces(name).isEmpty())
            names.append(name);
    }
    return names;
}
