/*
 * Turns the visible part of a journal list into drawing operations and a table of row positions.
 * DrawJournalPage fixes the horizontal scale first, because the column positions in PageDrawer are
 * multiplied by it, then appends the frame, the rows and the bottom strip in painting order, so
 * that later operations cover earlier ones. Each row hands back the y at which the next one
 * starts, and those values become the table that rowAt searches. Only horizontal positions are
 * scaled; vertical ones stay in pixels.
 */
#include "reports/JournalPage.h"

#include "core/DateStyle.h"
#include "ledger/FolioIndex.h"
#include "ledger/LedgerAmounts.h"
#include "ledger/LedgerFolios.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"

#include <algorithm>

namespace {

const QColor HeadingFill = QColor(255, 255, 192); // &HC0FFFF
const QColor RepeatedDateGrey = QColor(224, 224, 224);

// Builds the operations of one page.
class PageDrawer {
public:
    PageDrawer(const Book& book, const JournalPageInput& input, const JournalPageMeasure& measure, JournalPage& page)
        : m_book(book), m_input(input), m_measure(measure), m_page(page), m_index(book),
          m_amountStyle(LedgerPrintStyle(book.Settings.JournalDecimals))
    {
    }

    void frame()
    {
        const double k = m_page.k, h = m_input.height;
        box(4, 32, 690 * k, JournalListTop, HeadingFill);
        const std::pair<double, QString> headings[] = {{28, LoadResString(StringId::Date)},
                                                       {208, LoadResString(StringId::JournalEntry)},
                                                       {442, LoadResString(StringId::Folio)},
                                                       {525, LoadResString(StringId::Debit)},
                                                       {625, LoadResString(StringId::Credit)}};
        for (const auto& [x, text] : headings)
            this->text(x * k, 36, text, true, false, Qt::black);
        box(4, JournalListTop, 690 * k, h - 4, Qt::white);
        // The rules start at 32, the top of the heading band, so they cross both boxes. They have
        // to follow the boxes, whose fill would otherwise cover them.
        for (const double x : {80.0, 420.0, 490.0, 590.0})
            m_page.ops.push_back({JournalDrawOp::Kind::Rule, x * k, 32, x * k, h - 4, {}, false, false, Qt::black, {}});
    }

    void rows()
    {
        const std::vector<std::int32_t>& lines = *m_input.lines;
        const std::int32_t count = std::int32_t(lines.size());
        const std::int32_t first = std::max(m_input.value, 0);
        // The nearest of three limits ends the page: with first 10, valueMax 500 and 40 listed
        // lines, min(173, 500, 39) stops at position 39. The row limit also keeps r + 1 inside the
        // row tables.
        const std::int32_t last = std::min({first + JournalPageMostLines - 1, m_input.valueMax, count - 1});
        double y = JournalFirstRowTop;
        for (std::int32_t p = first, r = 0; p <= last; ++p, ++r) {
            const std::int32_t line = lines[std::size_t(p)];
            if (line < 0 || line > m_book.LastLine)
                break;
            y = row(lines, p, line, p == first, y);
            m_page.DrawnRowLine[std::size_t(r)] = line;
            // The end of row r is stored as the top of row r + 1, so entry 0 keeps its 0. As y
            // grows from row to row, the rows counted below form an unbroken run from the first
            // one.
            m_page.DrawnRowTop[std::size_t(r) + 1] = std::int32_t(y);
            if (y < m_input.height)
                ++m_page.DrawnRowCount;
        }
    }

    void bottomEdge()
    {
        // Comes last so that it covers row text reaching into the bottom three pixels. The border
        // takes the background colour as well, since box would otherwise outline the strip in
        // black.
        box(0, m_input.height - 3, m_input.width, m_input.height, m_input.background, m_input.background);
    }

private:
    double width(const QString& t, bool bold = false, bool italic = false) const
    {
        return m_measure.width(t, bold, italic);
    }

    void box(double x1, double y1, double x2, double y2, const QColor& fill, const QColor& border = Qt::black)
    {
        m_page.ops.push_back({JournalDrawOp::Kind::Box, x1, y1, x2, y2, {}, false, false, border, fill});
    }

    void text(double x, double y, const QString& t, bool bold, bool italic, const QColor& colour)
    {
        m_page.ops.push_back({JournalDrawOp::Kind::Text, x, y, 0, 0, t, bold, italic, colour, {}});
    }

    // One list line and what ends its entry; returns the y reached.
    double row(const std::vector<std::int32_t>& lines, std::int32_t p, std::int32_t at, bool firstRow, double y)
    {
        const double k = m_page.k;
        const EntryLine& line = m_book.Lines[std::size_t(at)];
        // Compares with the previous list position even when that line is scrolled off the page. A
        // date continued from above is still written on the first row, but that whole line turns
        // grey; further down, a repeated date is left out.
        const bool sameDate = p > 0 && m_book.Lines[std::size_t(lines[std::size_t(p) - 1])].LineDate == line.LineDate;
        const QColor colour = firstRow && sameDate ? RepeatedDateGrey : QColor(Qt::black);
        if (firstRow || !sameDate) {
            const QString date = FormatEntryDate(line.LineDate, m_book.Settings.DateStyleIndex, SystemLocale::current());
            text(78 * k - width(date), y, date, false, false, colour);
        }
        if (line.LineKind == DebitLine || line.LineKind == CreditLine) {
            const bool debit = line.LineKind == DebitLine;
            const int slot = m_index.accountSlot(line.LineFolio);
            const QString name = slot >= 0 ? m_book.AccName[std::size_t(slot)] : QString();
            const auto measure = [this](const QString& t) { return width(t); };
            // A credit is indented 28 units more than a debit. Both limits end short of the rule
            // at 420 (84 + 330 = 414 and 112 + 300 = 412), which leaves room for CutToWidth
            // returning a piece slightly wider than its limit.
            text((debit ? 84 : 112) * k, y, CutToWidth(name, (debit ? 330 : 300) * k, measure), false, false, colour);
            const QString folio =
                LedgerFolioText(line.LineFolio, m_input.chars.decimal, m_book.Settings.FolioDash != 0);
            text(484 * k - width(folio), y, folio, false, false, colour);
            const QString amount = FormatAmount(line.LineAmount, m_amountStyle, m_input.chars);
            text((debit ? 588 : 688) * k - width(amount), y, amount, false, false, colour);
        }
        y += m_measure.rowHeight;
        // A line without a note adds no gap. The note "_" takes the same height as a one-line
        // caption: with 15-pixel rows and y at 58, the line ends at 73 and both cases return 103.
        const QString note = line.LineNote.trimmed();
        if (note.isEmpty())
            return y;
        if (note == QStringLiteral("_"))
            return y + 2 * m_measure.rowHeight;
        const QString caption = EntryCaption(note, PaddedEntryNumber(m_book.LineId[std::size_t(at)]));
        const auto measure = [this](const QString& t) { return width(t, true, true); };
        for (const CaptionLine& part : WrapCaption(caption, 330 * k, QString(14, QLatin1Char(' ')), measure)) {
            text(84 * k + (330 * k - part.builtWidth) / 2, y, part.text, true, true, Qt::black);
            y += m_measure.rowHeight;
        }
        return y + m_measure.rowHeight;
    }

    const Book& m_book;
    const JournalPageInput& m_input;
    const JournalPageMeasure& m_measure;
    JournalPage& m_page;
    FolioIndex m_index;
    AmountStyle m_amountStyle;
};

} // namespace

int JournalPage::rowAt(double y, double above) const
{
    // The first top is 0, so `above` is what keeps the heading band out of row 0. Both comparisons
    // are strict: a y exactly on a boundary belongs to no row.
    for (int r = 0; r < DrawnRowCount; ++r) {
        if (y > above && y > DrawnRowTop[std::size_t(r)] && y < DrawnRowTop[std::size_t(r) + 1])
            return r;
    }
    return -1;
}

JournalPage DrawJournalPage(const Book& book, const JournalPageInput& input, const JournalPageMeasure& measure)
{
    JournalPage page;
    // The columns follow the window's width both ways, down to three
    // quarters of the design, where a date and an amount still fit theirs.
    page.k = std::max(double(input.width) / JournalDesignWidth, JournalNarrowestScale);
    PageDrawer drawer(book, input, measure, page);
    drawer.frame();
    if (input.lines && !input.lines->empty())
        drawer.rows();
    drawer.bottomEdge();
    return page;
}

QString CutToWidth(const QString& name, double limit, const std::function<double(const QString&)>& width)
{
    if (width(name) <= limit)
        return name;
    // The piece returned is the first to reach the limit, so it can be wider by part of a
    // character: at 10 units a character and a limit of 35, "Freight" becomes "Frei", 40 wide.
    for (qsizetype n = 1; n < name.size(); ++n) {
        const QString head = name.left(n);
        if (width(head) >= limit)
            return head;
    }
    return name;
}

std::vector<CaptionLine> WrapCaption(const QString& caption, double limit, const QString& padding,
                                     const std::function<double(const QString&)>& width)
{
    std::vector<CaptionLine> lines;
    QString built;
    for (qsizetype i = 0; i < caption.size();) {
        // An empty line takes its character unmeasured, so the loop moves on even when the padding
        // alone exceeds the limit. With 1 unit a character, a limit of 10 and 3 blanks of padding,
        // "the quick fox" fills up to "the qui", is cut to "the " with built width 7, and "qui"
        // starts the next line.
        if (built.isEmpty() || width(built + padding) < limit) {
            built += caption[i++];
            continue;
        }
        const double builtWidth = width(built);
        const qsizetype blank = built.lastIndexOf(QLatin1Char(' '));
        if (blank >= 0 && blank + 1 < built.size()) {
            lines.push_back({built.left(blank + 1), builtWidth});
            built = built.mid(blank + 1);
        } else {
            lines.push_back({built, builtWidth});
            built.clear();
        }
    }
    lines.push_back({built.trimmed(), width(built)});
    return lines;
}

QString EntryCaption(const QString& trimmedNote, const QString& storedNumber)
{
    // A blank number arrives from PaddedEntryNumber as nothing but padding, hence the trimming for
    // this test; the caption itself keeps the padding.
    if (storedNumber.trimmed().isEmpty())
        return trimmedNote;
    return trimmedNote + QStringLiteral(" / ") + storedNumber;
}

QString PaddedEntryNumber(const EntryNumber& number)
{
    return number.trimmedRight().leftJustified(LineIdLength, QLatin1Char(' '));
}
