/*
 * Maps paper codes to page sizes and names through one table, and maps a page size back by trying
 * the codes in ascending order. Both directions go through PageSizeOfPaperCode, so a size made
 * from a code compares equal to that code's entry. The names come from the table and not from Qt,
 * whose own names for the same sizes may differ.
 */
#include "platform/PaperSizes.h"

#include <QSizeF>

#include <array>

namespace {

// A row's place in the table is its code, so rows must not be reordered or left out. The array's
// length is LastPaperCode: a surplus row does not compile, but a missing one would leave a null
// name at the end.
struct PaperEntry {
    const char16_t* name;
    QPageSize::PageSizeId id; // QPageSize::Custom: the size in inches below
    double customWidthInches = 0;
    double customHeightInches = 0;
};

// Index = code - 1. The page sizes are those the codes stand for on
// Windows printers (code 12 is JIS B4, codes 24 to 26 the ANSI C, D and E
// sheets, code 14 the 8½ x 13 in folio).
const std::array<PaperEntry, LastPaperCode> Papers{{
    {u"Letter, 8\u00BD x 11 in.", QPageSize::Letter},
    {u"Letter Small, 8\u00BD x 11 in.", QPageSize::LetterSmall},
    {u"Tabloid, 11 x 17 in.", QPageSize::Tabloid},
    {u"Ledger, 17 x 11 in.", QPageSize::Ledger},
    {u"Legal, 8\u00BD x 14 in.", QPageSize::Legal},
    {u"Statement, 5\u00BD x 8\u00BD in.", QPageSize::Statement},
    {u"Executive, 7\u00BD x 10\u00BD in.", QPageSize::ExecutiveStandard},
    {u"A3, 297 x 420 mm", QPageSize::A3},
    {u"A4, 210 x 297 mm", QPageSize::A4},
    {u"A4 Small, 210x297 mm", QPageSize::A4Small},
    {u"A5, 148 x 210 mm", QPageSize::A5},
    {u"B4, 250 x 354 mm", QPageSize::JisB4},
    {u"B5, 182 x 257 mm", QPageSize::JisB5},
    {u"Folio, 8\u00BD x 13 in.", QPageSize::Custom, 8.5, 13},
    {u"Quarto, 215 x 275 mm", QPageSize::Quarto},
    {u"10 x 14 in.", QPageSize::Imperial10x14},
    {u"11 x 17 in.", QPageSize::Tabloid},
    {u"Note, 8\u00BD x 11 in.", QPageSize::Note},
    {u"Envelope #9, 3 7/8 x 8 7/8 in.", QPageSize::Envelope9},
    {u"Envelope #10, 4 1/8 x 9\u00BD in.", QPageSize::Envelope10},
    {u"Envelope #11, 4\u00BD x 10 3/8 in.", QPageSize::Envelope11},
    {u"Envelope #12, 4\u00BD x 11 in.", QPageSize::Envelope12},
    {u"Envelope #14, 5 x 11\u00BD in.", QPageSize::Envelope14},
    {u"C size sheet", QPageSize::AnsiC},
    {u"D size sheet", QPageSize::AnsiD},
    {u"E size sheet", QPageSize::AnsiE},
    {u"Envelope DL, 110 x 220 mm", QPageSize::EnvelopeDL},
    {u"Envelope C5, 162 x 229 mm", QPageSize::EnvelopeC5},
    {u"Envelope C3, 324 x 458 mm", QPageSize::EnvelopeC3},
    {u"Envelope C4, 229 x 324 mm", QPageSize::EnvelopeC4},
    {u"Envelope C6, 114 x 162 mm", QPageSize::EnvelopeC6},
    {u"Envelope C65, 114 x 229 mm", QPageSize::EnvelopeC65},
    {u"Envelope B4, 250 x 353 mm", QPageSize::EnvelopeB4},
    {u"Envelope B5, 176 x 250 mm", QPageSize::EnvelopeB5},
    {u"Envelope B6, 176 x 125 mm", QPageSize::EnvelopeB6},
    {u"Envelope, 110 x 230 mm", QPageSize::EnvelopeItalian},
    {u"Envelope Monarch, 3 7/8 x 7\u00BD in.", QPageSize::EnvelopeMonarch},
    {u"Envelope, 3 5/8 x 6\u00BD in.", QPageSize::EnvelopePersonal},
    {u"U.S. Standard Fanfold, 14 7/8 x 11 in.", QPageSize::FanFoldUS},
    {u"German Standard Fanfold, 8\u00BD x 12 in.", QPageSize::FanFoldGerman},
    {u"German Legal Fanfold, 8\u00BD x 13 in.", QPageSize::FanFoldGermanLegal},
}};

bool isPaperCode(int code)
{
    return code >= FirstPaperCode && code <= LastPaperCode;
}

} // namespace

QPageSize PageSizeOfPaperCode(int code)
{
    // Checked before the table is indexed, since code 0 would otherwise become a huge unsigned
    // index.
    if (!isPaperCode(code))
        return {};
    const PaperEntry& entry = Papers[std::size_t(code - 1)];
    if (entry.id != QPageSize::Custom)
        return QPageSize(entry.id);
    // The page is named by the text before the first comma, here "Folio". ExactMatch keeps Qt from
    // taking a standard size that is merely close to the given inches.
    return QPageSize(QSizeF(entry.customWidthInches, entry.customHeightInches), QPageSize::Inch,
                     QString::fromUtf16(entry.name).section(QLatin1Char(','), 0, 0), QPageSize::ExactMatch);
}

QString PaperCodeName(int code)
{
    return isPaperCode(code) ? QString::fromUtf16(Papers[std::size_t(code - 1)].name) : QString();
}

// Compares by size and not by id, so codes sharing a size all come back as the lowest of them: 17
// has the same page size as 3 and returns 3. A round trip from code to size and back may therefore
// change the code.
int PaperCodeOfPageSize(const QPageSize& size)
{
    if (!size.isValid())
        return 0;
    for (int code = FirstPaperCode; code <= LastPaperCode; ++code) {
        if (PageSizeOfPaperCode(code).isEquivalentTo(size))
            return code;
    }
    return 0;
}
