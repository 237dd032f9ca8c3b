/*
 * Builds seeded books that can pass through a text or CSV account file unchanged, and compares two
 * books over what such files carry. HeldBook takes its random values from one Picker in a fixed
 * order, chart before journal, because journal lines pick their account numbers from the finished
 * chart. Adding or moving a draw therefore shifts the values that follow it for the same seed.
 * HeldDifference turns the first mismatch into text for a test message. The other helpers make
 * small fixed books, journal lines and file bytes for tests that spell out their data.
 */
#include "TextAccountFileTestBooks.h"

#include "core/NewBook.h"
#include "platform/CodePage.h"
#include "platform/SystemLocale.h"
#include "support/Picker.h"

#include <QSet>
#include <algorithm>

namespace {

int sideRank(std::uint8_t kind)
{
    return kind == DebitLine ? 0 : kind == CreditLine ? 1 : 2;
}

void fillChart(Book& book, Picker& pick, FileKind kind)
{
    // top is the last slot index, not a count. A third of the charts end at slot 0 to 13, the
    // others at 14 to 54.
    const int top = pick.oneIn(3) ? pick.upTo(13) : 14 + pick.upTo(40);
    book.resizeChart(std::int16_t(top));
    book.AccountList.clear();
    QSet<QString> names; // a file that names two accounts alike is refused
    for (int slot = 0; slot <= top; ++slot) {
        // For a text file && skips the draw, and no slot is empty: the text writer leaves out
        // accounts with folio 0, which would move later accounts to other slots.
        const bool empty = kind == FileKind::Csv && pick.oneIn(6);
        // Raw values are ten-thousandths, so the negative folios run from -0.0001 to -1. Both
        // branches avoid zero, which marks an empty slot.
        book.AccFolio[slot] =
            empty ? Currency() : Currency::fromRaw(pick.oneIn(8) ? -1 - pick.upTo(9999) : 1 + pick.nonNegative());
        QString name = empty ? QString() : pick.plainText(20);
        // A taken name gets the slot number appended until it is unique: a second "Ab" at slot 12
        // becomes "Ab12". Empty names skip the loop, so several empty slots can coexist.
        while (!name.isEmpty() && names.contains(name))
            name += QString::number(slot);
        names.insert(name);
        book.AccName[slot] = name;
        book.AccType[slot] = std::uint8_t(empty ? 0 : pick.upTo(8));
        book.AccountList.append(book.AccName[slot]);
    }
    if (kind == FileKind::Text) {
        // The text file lists the accounts by type, each type in chart order.
        std::vector<int> order(std::size_t(top) + 1);
        for (int i = 0; i <= top; ++i)
            order[std::size_t(i)] = i;
        // The sort must be stable to keep chart order within a type: types 5, 0, 5 give the order
        // 1, 0, 2. Reading back fills slots in file order, so the slot-by-slot comparison needs
        // the chart arranged this way beforehand.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return book.AccType[a] < book.AccType[b]; });
        // The copy is needed because the loop writes into the slots it would otherwise still have
        // to read.
        const Book unsorted = book;
        for (int i = 0; i <= top; ++i) {
            const int from = order[std::size_t(i)];
            book.AccFolio[i] = unsorted.AccFolio[from];
            book.AccName[i] = unsorted.AccName[from];
            book.AccType[i] = unsorted.AccType[from];
            book.AccountList[i] = unsorted.AccName[from];
        }
    }
}

} // namespace

// entries counts entries, not lines; each one gets 1 to 7 lines. dateStyle is stored without a
// draw, so changing it alone leaves the rest of the book the same.
Book HeldBook(std::uint64_t seed, int entries, FileKind kind, int dateStyle)
{
    Picker pick(seed);
    Book book = MakeNewBook(SystemLocale {}, TestToday);
    book.Settings.DateStyleIndex = std::int16_t(dateStyle);
    book.Settings.BusinessName = pick.oneIn(4) ? QString() : pick.plainText(40);
    fillChart(book, pick, kind);

    book.Lines.clear();
    book.LineId.clear();
    for (int e = 0; e < entries; ++e) {
        const QString id = pick.oneIn(10) ? pick.plainText(14) : QString::number(e + 1);
        const DateValue date = 32874 + pick.upTo(16800); // 1990 to 2035
        std::vector<EntryLine> lines(std::size_t(1 + pick.upTo(6)));
        for (EntryLine& line : lines) {
            // A line may fall one day after its entry's date, so the latest possible date is
            // 49675, the first day of 2036.
            line.LineDate = pick.oneIn(6) ? date + 1 : date;
            // Every line a debit or a credit: a file's line of neither is not
            // read back. One in eight is a debit of no amount.
            const bool noAmount = pick.oneIn(8);
            line.LineKind = std::uint8_t(noAmount ? DebitLine : 1 + pick.upTo(1));
            // AccountTop must already be set by fillChart. In a CSV book the chosen slot may be
            // empty, which gives folio zero.
            line.LineFolio = pick.oneIn(10) ? Currency() : book.AccFolio[std::size_t(pick.upTo(book.AccountTop))];
            if (!noAmount)
                line.LineAmount =
                    pick.oneIn(10) ? Currency() : Currency::fromRaw(pick.oneIn(6) ? -pick.nonNegative() : pick.nonNegative());
        }
        // The last line stays in place, outside the sort. end() - 1 is valid because an entry has
        // at least one line.
        std::stable_sort(lines.begin(), lines.end() - 1, [](const EntryLine& a, const EntryLine& b) {
            return sideRank(a.LineKind) < sideRank(b.LineKind);
        });
        // Only the last line gets a note, since a note is what ends an entry in the file.
        lines.back().LineNote = pick.oneIn(3) ? QStringLiteral("_") : pick.plainText(30, true);
        for (EntryLine& line : lines) {
            book.Lines.push_back(line);
            book.LineId.emplace_back(id);
        }
    }
    // LastLine is an index, so a book without entries gets -1.
    book.LastLine = std::int32_t(book.Lines.size()) - 1;
    return book;
}

Book WithSides(Book book)
{
    for (EntryLine& line : book.Lines)
        if (line.LineKind != DebitLine && line.LineKind != CreditLine)
            line.LineKind = DebitLine;
    return book;
}

QString HeldDifference(const Book& a, const Book& b, bool withBusinessName)
{
    if (withBusinessName && a.Settings.BusinessName.text() != b.Settings.BusinessName.text())
        return QStringLiteral("BusinessName \"%1\" / \"%2\"")
            .arg(a.Settings.BusinessName.text(), b.Settings.BusinessName.text());
    // The sizes are compared before any element, because the loops below index both books with
    // limits taken from a.
    if (a.AccountTop != b.AccountTop)
        return QStringLiteral("AccountTop %1 / %2").arg(a.AccountTop).arg(b.AccountTop);
    if (a.chartSlots() != b.chartSlots())
        return QStringLiteral("chart slots %1 / %2").arg(a.chartSlots()).arg(b.chartSlots());
    for (int i = 0; i <= a.AccountTop; ++i) {
        if (a.AccFolio[i] != b.AccFolio[i])
            return QStringLiteral("AccFolio[%1] %2 / %3")
                .arg(i)
                .arg(a.AccFolio[i].toPlainText(), b.AccFolio[i].toPlainText());
        if (a.AccName[i] != b.AccName[i])
            return QStringLiteral("AccName[%1] \"%2\" / \"%3\"").arg(i).arg(a.AccName[i], b.AccName[i]);
        if (a.AccType[i] != b.AccType[i])
            return QStringLiteral("AccType[%1] %2 / %3").arg(i).arg(a.AccType[i]).arg(b.AccType[i]);
    }
    if (a.AccountList != b.AccountList)
        return QStringLiteral("AccountList");
    if (a.LastLine != b.LastLine || a.Lines.size() != b.Lines.size() || a.LineId.size() != b.LineId.size())
        return QStringLiteral("LastLine %1 / %2").arg(a.LastLine).arg(b.LastLine);
    for (std::size_t i = 0; i < a.Lines.size(); ++i) {
        const EntryLine& x = a.Lines[i];
        const EntryLine& y = b.Lines[i];
        // All six results are computed first; the loop then names the first false one in this
        // order. Entry numbers are trimmed because their padding is not part of what the files
        // hold.
        const std::pair<const char*, bool> same[] = {
            {"LineId", a.LineId[i].trimmed() == b.LineId[i].trimmed()},
            {"LineDate", x.LineDate == y.LineDate},
            {"LineKind", x.LineKind == y.LineKind},
            {"LineFolio", x.LineFolio == y.LineFolio},
            {"LineAmount", x.LineAmount == y.LineAmount},
            {"LineNote", x.LineNote == y.LineNote},
        };
        for (const auto& [field, equal] : same) {
            if (!equal)
                return QStringLiteral("Lines[%1].%2").arg(i).arg(QLatin1String(field));
        }
    }
    return {};
}

// The bytes are copied as given, so "\xE9" must already be in the file's code page; the
// QStringList overload encodes its text instead.
QByteArray FileLines(std::initializer_list<const char*> lines)
{
    QByteArray out;
    for (const char* line : lines)
        out += QByteArray(line) + "\r\n";
    return out;
}

QByteArray FileLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += CodePage::encode(line) + "\r\n";
    return out;
}

Book OpenBook(int dateStyle)
{
    Book book = MakeNewBook(SystemLocale {}, TestToday);
    book.Settings.DateStyleIndex = std::int16_t(dateStyle);
    book.Settings.BusinessName = QStringLiteral("Open Shop");
    book.Settings.AdminPassword = QStringLiteral("admin");
    book.Settings.FilePassword = QStringLiteral("secret");
    book.Settings.HeaderSpare = 77;
    book.GroupNames[0] = QStringLiteral("Wages");
    book.GroupLines = {Line(0, DebitLine, 1, 5), Line(0, CreditLine, 1, 5, "g")};
    return book;
}

Sides SidesOf(const Book& book)
{
    Sides sides;
    for (const EntryLine& line : book.Lines)
        sides.emplace_back(line.LineKind, line.LineAmount.raw());
    return sides;
}

// Folio and amount are whole units: 5 is stored as raw 50000. Fractions have to be set afterwards
// with Currency::fromRaw. The note is read as Latin-1 and ends at the first NUL, so other texts
// must be assigned to LineNote directly.
EntryLine Line(DateValue date, std::uint8_t kind, std::int64_t folio, std::int64_t amount, const char* note)
{
    EntryLine line;
    line.LineDate = date;
    line.LineKind = kind;
    line.LineFolio = Currency::fromInt(folio);
    line.LineAmount = Currency::fromInt(amount);
    line.LineNote = QString::fromLatin1(note);
    return line;
}
