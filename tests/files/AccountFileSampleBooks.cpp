/*
 * Makes the books that the account file tests save, read and compare: a nearly empty one, random
 * ones that a seed repeats exactly, and one written out twice, as a book and as the parts of its
 * file. Random values stay within the ranges the reader leaves alone, such as 0 to 3 decimals or
 * date styles 0 to 8; outside them the reader would normalise the value and a round trip would no
 * longer compare equal. All random choices come from one Picker in a fixed order, so adding or
 * moving a pick changes everything after it for the same seed.
 */
#include "AccountFileSampleBooks.h"

#include "support/Picker.h"

namespace {

TaggedText SampleSetting(Picker& pick, int length)
{
    // Leaves some settings as a default TaggedText, so books are also saved with values that were
    // never set.
    if (pick.oneIn(3))
        return {};
    return TaggedText(pick.anyText(length));
}

// A debit or a credit line: a file holding a journal line of another kind,
// or a group line of another kind that books something, is refused.
EntryLine SampleLine(Picker& pick)
{
    EntryLine line;
    line.LineDate = 30000 + pick.upTo(20000) + (pick.oneIn(5) ? 0.25 : 0.0);
    const int kind = pick.oneIn(10) ? pick.upTo(255) : 1 + pick.upTo(1);
    // Folds whatever was picked into 1 or 2, the two kinds a journal line may have: 0 and 2 give
    // 1, while 1 and 255 give 2.
    line.LineKind = std::uint8_t(1 + kind % 2);
    line.LineFolio = Currency::fromRaw(pick.raw());
    line.LineAmount = Currency::fromRaw(pick.oneIn(2) ? -pick.raw() : pick.raw());
    line.LineNote = pick.oneIn(3) ? QStringLiteral("_") : pick.anyText(30);
    // Picks beyond 0 and 1 are deliberate here: the byte has to come back unchanged, whatever its
    // value.
    line.LineReconciled = std::uint8_t(pick.oneIn(4) ? pick.upTo(255) : pick.upTo(1));
    return line;
}

} // namespace

Book MinimalBook()
{
    // FullBookAndLayout pairs this book with default AccountFileParts and sets only what differs,
    // so the empty group names and the font given here must match the defaults of those parts.
    Book book;
    book.resizeChart(MinChartTop);
    for (auto& name : book.GroupNames)
        name = QString();
    book.Settings.AppFontName = QStringLiteral("Arial");
    return book;
}

Book SampleBook(std::uint64_t seed, int lines)
{
    Picker pick(seed);
    Book book;
    AccountFileSettings& s = book.Settings;
    s.BusinessName = SampleSetting(pick, 40);
    if (const QString password = pick.anyText(8); !password.isEmpty()) // "" is no password
        s.FilePassword = password;
    s.JournalDecimals = std::int16_t(pick.upTo(3));
    s.TAccountDecimals = std::int16_t(pick.upTo(3));
    s.TrialDecimals = std::int16_t(pick.upTo(3));
    s.IncomeDecimals = std::int16_t(pick.upTo(3));
    s.BalanceDecimals = std::int16_t(pick.upTo(3));
    s.DateStyleIndex = std::int16_t(pick.upTo(8));
    // Any 32-bit value will do, unlike the settings around it: the header flag is kept as stored,
    // with no range to stay in.
    s.HeaderFlag = std::int32_t(pick.raw());
    s.AutoIncrementId = std::int16_t(pick.upTo(1));
    s.AppFontName = SampleSetting(pick, 20);
    s.FontSpare = std::int16_t(pick.raw());
    s.AppFontCharset = std::int16_t(pick.upTo(255));
    s.AdminPassword = SampleSetting(pick, 10);
    s.FolioDash = pick.oneIn(2) ? -1 : 0;
    s.BusinessAddress = SampleSetting(pick, 60);
    s.HeaderSpare = std::int32_t(pick.raw());

    // Comes before the loop because it gives the account arrays their slots. The value is the top
    // index, not a count, so the loop runs up to and including it, and a top of 0 still leaves one
    // account.
    book.resizeChart(std::int16_t(pick.oneIn(3) ? pick.upTo(13) : 14 + pick.upTo(40)));
    for (int slot = 0; slot <= book.AccountTop; ++slot) {
        book.AccFolio[slot] = Currency::fromRaw(pick.raw());
        book.AccName[slot] = pick.anyText(20);
        book.AccType[slot] = std::uint8_t(pick.upTo(8));
        book.AccDetails[slot] = pick.anyText(20);
        book.AccAddress[slot] = pick.anyText(10) + QStringLiteral("\r\n") + pick.anyText(10);
        book.AccReserved[slot] = pick.anyText(5);
        if (pick.oneIn(2))
            book.AccountList.append(book.AccName[slot]);
    }

    for (int k = 0; k < GroupCount; ++k) {
        if (!pick.oneIn(4))
            book.GroupNames[k] = pick.anyText(120);
        // Small groups of the lowest sizes are picked on purpose beside the usual ones of two
        // lines or more, so that empty groups are saved as well.
        const int size = pick.oneIn(5) ? pick.upTo(1) : 2 + pick.upTo(5);
        for (int i = 0; i < size; ++i)
            book.GroupNLines[k].push_back(SampleLine(pick));
    }

    // Converts a line count into a last index and keeps at least two lines: 15 lines give LastLine
    // 14, while 0 or 1 give LastLine 1.
    book.resizeJournal(std::max(lines, 2) - 1);
    int entry = 1;
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        // The number moves on only now and then, so neighbouring lines often share one and form an
        // entry. The first line is left out of this, which makes the numbering start at 1.
        if (i > 0 && pick.oneIn(3))
            ++entry;
        // A free text sometimes replaces the number on a single line. The counter is untouched, so
        // the next line carries on with the running number.
        book.LineId[i] = pick.oneIn(20) ? pick.anyText(14) : QString::number(entry);
        book.Lines[i] = SampleLine(pick);
    }
    return book;
}

BookAndLayout FullBookAndLayout()
{
    // Each value is set twice, in the book and in the parts. A field added to one side needs its
    // twin on the other, or the comparison fails although the reader is right.
    BookAndLayout t;
    Book& b = t.book;
    AccountFileParts& p = t.parts;
    b = MinimalBook();
    p.marker = TaggedTextBytes(QStringLiteral("mNorvale V7.5 : shop.acc"));

    b.Settings.BusinessName = QStringLiteral("Café & Co");
    p.businessName = TaggedTextBytes(QStringLiteral("Café & Co"));
    b.Settings.FilePassword = QStringLiteral("abc");
    // The stored form is half of each character code followed by a colon: 97, 98 and 99 become
    // 48.5, 49 and 49.5.
    p.password = TaggedTextBytes(QStringLiteral("48.5:49:49.5:"));
    b.Settings.JournalDecimals = 3;
    b.Settings.BalanceDecimals = 1;
    // The parts list all five decimals while the book sets only the first and the last, so the 2,
    // 0 and 0 between them must equal the defaults of a new book.
    p.decimals = {3, 2, 0, 0, 1};
    b.AccountList = {QStringLiteral("Bank"), QStringLiteral("Sales")};
    p.listItems = {TaggedTextBytes(QStringLiteral("Bank")), TaggedTextBytes(QStringLiteral("Sales"))};

    b.resizeChart(199);
    p.accountTop = 199;
    // One more than accountTop, which is an index. Only slots 0 and 199 are filled, so an account
    // read one slot off would show at either end.
    p.chart.resize(200);
    b.AccFolio[0] = Currency::fromInt(1);
    b.AccName[0] = QStringLiteral("Balance b/f");
    b.AccType[0] = 8;
    p.chart[0] = {Currency::fromInt(1), QStringLiteral("Balance b/f"), 8, {}, {}, {}};
    b.AccFolio[199] = Currency::fromRaw(1101000);
    b.AccName[199] = QStringLiteral("Bank");
    b.AccType[199] = 0;
    b.AccDetails[199] = QStringLiteral("Cheque account");
    b.AccAddress[199] = QStringLiteral("1 Road\r\nTown");
    b.AccReserved[199] = QStringLiteral("x");
    p.chart[199] = {Currency::fromRaw(1101000), QStringLiteral("Bank"), 0, QStringLiteral("Cheque account"),
                    QStringLiteral("1 Road\r\nTown"), QStringLiteral("x")};
    b.Settings.DateStyleIndex = 6;
    p.dateStyle = 6;

    b.GroupNames[0] = QStringLiteral("Wages");
    p.groupNames[0] = QStringLiteral("Wages");
    b.GroupNLines[0] = GroupTemplate();
    p.groups[0] = GroupTemplate();
    b.Settings.HeaderFlag = 0;
    p.headerFlag = 0;

    b.Settings.AutoIncrementId = 0;
    p.autoIncrement = 0;
    b.Settings.FontSpare = 3;
    p.fontSpare = 3;
    b.Settings.AppFontCharset = 161;
    p.fontCharset = 161;
    b.Settings.AdminPassword = QString();
    p.adminPassword = TaggedTextBytes(QString());
    b.Settings.FolioDash = -1;
    p.folioDash = -1;
    b.Settings.HeaderSpare = 7;
    p.headerSpare = 7;

    AddEntry(p, QStringLiteral("1"), 45000, Currency::fromRaw(1101000), Currency::fromInt(1), Currency::fromInt(50),
             QStringLiteral("Opening"));
    // Has a time of day (noon) and a negative amount, -1.2345, so that fractions and signs are
    // covered too.
    AddEntry(p, QStringLiteral("2"), 45001.5, Currency::fromInt(1), Currency::fromRaw(1101000),
             Currency::fromRaw(-12345), QStringLiteral("_"));
    b.resizeJournal(3);
    for (std::size_t i = 0; i < 4; ++i) {
        b.LineId[i] = p.journal[i].first;
        b.Lines[i] = p.journal[i].second;
    }
    return t;
}

