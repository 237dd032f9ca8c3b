/*
 * Builds small books in memory: a fixed chart and business settings, and a journal whose single
 * entry is made of the caller's lines, all with the same date and number.
 */
#include "InvoiceBooks.h"

Book InvoiceBook(const std::vector<InvoiceBookLine>& lines)
{
    Book book;
    // Leaves slots 5 to 13 empty beyond the five accounts filled below.
    book.resizeChart(13);
    const struct {
        const char* name;
        double folio;
        const char* address;
    } chart[] = {
        {"Balance b/f", 1, "Nowhere"}, {"Acme Stores", 110, "12 High St\r\nTown"}, {"Sales", 400, ""},
        {"VAT", 210, ""},              {"Bank", 120, ""},
    };
    for (std::size_t i = 0; i < std::size(chart); ++i) {
        book.AccName[i] = QString::fromLatin1(chart[i].name);
        book.AccFolio[i] = Currency::fromDouble(chart[i].folio);
        book.AccAddress[i] = QString::fromLatin1(chart[i].address);
    }
    book.Settings.BusinessName = QStringLiteral("Norvale Traders");
    book.Settings.BusinessAddress = QStringLiteral("1 Main Road\r\nCity\r\nZ1 2AB");
    book.Settings.AppFontName = QStringLiteral("Arial");
    book.Settings.JournalDecimals = 2;

    // Takes the index of the last line, not a count: three lines give 2, and no lines give -1.
    book.resizeJournal(std::int32_t(lines.size()) - 1);
    const DateValue date = QDateToDate(QDate(2024, 3, 15));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EntryLine& line = book.Lines[i];
        line.LineDate = date;
        line.LineKind = lines[i].kind;
        line.LineFolio = Currency::fromDouble(lines[i].folio);
        line.LineAmount = Currency::fromDouble(lines[i].amount);
        line.LineNote = lines[i].note;
        book.LineId[i] = EntryNumber(QStringLiteral("INV-17"));
    }
    // An entry ends at a line with a note, so a last line without one gets "_"; the empty check
    // comes first because back() needs a line.
    if (!lines.empty() && book.Lines.back().LineNote.isEmpty())
        book.Lines.back().LineNote = QStringLiteral("_");
    return book;
}

Book SimpleSaleBook()
{
    return InvoiceBook({{DebitLine, 110, 117.5},
                        {CreditLine, 400, 100},
                        {CreditLine, 210, 17.5, QStringLiteral("Thank you")}});
}
