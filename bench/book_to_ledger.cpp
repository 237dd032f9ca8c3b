// Writes the journal of an account file, read through the program's own
// loader, as a plain-text journal for ledger-cli and hledger, so that the
// same entries can be timed in both (compare_ledger.sh):
//   book_to_ledger BOOK.acc OUT.ledger
// Each entry becomes a transaction dated as the book dates it, with its
// entry number as the code and its note (or "Entry N") as the payee; each
// line a posting of its account by name, debits positive and credits
// negative. A sub-account goes under its main account when the chart holds
// one ("Account 100:Account 100 sub 1"), so that the peer's top-level
// balances are the rows of the trial balance with sub-accounts rolled up.
// The postings are virtual (the account in parentheses): an entry of the
// book need not balance, and the peer must not refuse it.
// Prints the trial balance as at the last journal date, computed as the
// program computes it: "debit TOTAL credit TOTAL rows N".

#include "core/Book.h"
#include "files/AccountFileLoad.h"
#include "ledger/TrialBalance.h"
#include "reports/TrialBalanceRows.h"

#include <QDate>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

namespace {

// An amount in the book's ten-thousandths as a decimal text with at least
// two decimals: 1234500 -> "123.45", -5 -> "-0.0005".
std::string DecimalText(std::int64_t raw)
{
    const bool negative = raw < 0;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(raw) : std::uint64_t(raw);
    std::string fraction = std::to_string(magnitude % std::uint64_t(Currency::Scale));
    fraction.insert(0, 4 - fraction.size(), '0');
    while (fraction.size() > 2 && fraction.back() == '0')
        fraction.pop_back();
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / std::uint64_t(Currency::Scale));
    text += '.';
    text += fraction;
    return text;
}

// A name the peers read as one account name: no ':' (their level
// separator) and no run of two spaces or a tab (their end of the name).
QString PeerAccountName(QString name)
{
    name.replace(QLatin1Char(':'), QLatin1Char('-')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    while (name.contains(QStringLiteral("  ")))
        name.replace(QStringLiteral("  "), QStringLiteral(" "));
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Unnamed") : name;
}

// The peer's account name of every folio in the chart, the sub-accounts
// under their main accounts.
std::unordered_map<std::int64_t, std::string> PeerAccountNames(const Book& book)
{
    std::unordered_map<std::int64_t, QString> chartNames;
    for (int slot = 0; slot <= book.AccountTop && slot < book.chartSlots(); ++slot) {
        const Currency folio = book.AccFolio[std::size_t(slot)];
        if (folio.raw() > 0)
            chartNames.try_emplace(folio.raw(), PeerAccountName(book.AccName[std::size_t(slot)]));
    }
    std::unordered_map<std::int64_t, std::string> names;
    for (const auto& [folio, name] : chartNames) {
        const std::int64_t main = Currency::fromRaw(folio).floorToPlaces(0).raw();
        const auto parent = chartNames.find(main);
        const QString full = main != folio && parent != chartNames.end() ? parent->second + QLatin1Char(':') + name : name;
        names.emplace(folio, full.toStdString());
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: book_to_ledger BOOK.acc OUT.ledger\n");
        return 2;
    }
    const AccountFileLoadResult loaded = LoadAccountFile(QString::fromLocal8Bit(argv[1]));
    if (!loaded.ok()) {
        std::fprintf(stderr, "the book could not be read (%d) %s\n", loaded.errorNumber, qPrintable(loaded.refusal));
        return 1;
    }
    const Book& book = *loaded.book;
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }

    const auto names = PeerAccountNames(book);
    auto accountOf = [&](Currency folio) {
        const auto found = names.find(folio.raw());
        if (found != names.end())
            return found->second;
        std::string unnamed = "Folio ";
        unnamed += DecimalText(folio.raw());
        return unnamed;
    };
    DateValue lastDate = 0;
    std::string postings;
    for (std::int32_t u = 0; u <= book.LastLine; ++u) {
        const EntryLine& line = book.Lines[std::size_t(u)];
        lastDate = std::max(lastDate, line.LineDate);
        const std::int64_t amount = line.LineKind == CreditLine ? -line.LineAmount.raw() : line.LineAmount.raw();
        postings += "    (" + accountOf(line.LineFolio) + ")  " + DecimalText(amount) + '\n';
        // An entry ends at the line that carries its note ("_" for none).
        if (line.LineNote.isEmpty() && u < book.LastLine)
            continue;
        const QString number = book.LineId[std::size_t(u)].trimmed();
        const QString note = line.LineNote.trimmed();
        const QString payee = note.isEmpty() || note == QStringLiteral("_") ? QStringLiteral("Entry ") + number : note;
        const QDate date = DateToQDate(line.LineDate);
        std::fprintf(out, "%s (%s) %s\n%s\n", qPrintable(date.toString(QStringLiteral("yyyy/MM/dd"))),
                     qPrintable(number), payee.simplified().toUtf8().constData(), postings.c_str());
        postings.clear();
    }
    if (std::fclose(out) != 0) {
        std::perror(argv[2]);
        return 1;
    }

    TrialBalanceQuery query;
    query.asAt = lastDate;
    const TrialBalanceDocument trial = MakeTrialBalanceDocument(book, ComputeTrialBalance(book, query), NumberChars{});
    std::printf("debit %s credit %s rows %zu\n", DecimalText(trial.debitTotal.raw()).c_str(),
                DecimalText(trial.creditTotal.raw()).c_str(), trial.rows.size());
    return 0;
}
