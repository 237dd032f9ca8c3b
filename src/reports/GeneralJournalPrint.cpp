/*
 * Prints the general journal on a canvas: a title, then for each journal line its date, account,
 * folio and amount, and the entry's caption below. heading() must run before lines(), because it
 * sets the font size in which all columns, captions and page breaks are measured. The canvas's
 * current position and font are the state shared by every step, and a new page header is drawn
 * whenever the next piece would not fit.
 */
#include "reports/GeneralJournalPrint.h"

#include "core/DateStyle.h"
#include "ledger/FolioIndex.h"
#include "reports/JournalPage.h"
#include "ledger/LedgerAmounts.h"
#include "platform/Canvas.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "reports/PrintColumns.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Made for a single printout. It keeps references to the canvas and the printout, so both must
// outlive it, and its cached measurements hold only while the font name and size stay the same.
class JournalPrinter {
public:
    JournalPrinter(Canvas& canvas, const JournalPrintout& printout)
        : m_canvas(canvas), m_printout(printout), m_book(*printout.book), m_index(m_book),
          m_amountStyle(LedgerPrintStyle(m_book.Settings.JournalDecimals)),
          m_decimal(printout.chars.decimal),
          m_period(JournalPeriodText(printout.startText, printout.endText)),
          m_w(0.95 * std::floor(canvas.Width()))
    {
        m_canvas.Font.Name = printout.fontName;
        m_canvas.Font.Charset = printout.fontCharset;
    }

    // The folio column moves left from its place when the widest amount,
    // ending at the debit column's right edge, would reach it: the widest
    // figure is that of the largest amount printed, the widest folio that of
    // the chart.
    void sizeColumns()
    {
        m_folioLeft = 0.66 * m_w;
        if (!m_printout.lines)
            return;
        // Amounts and folios are printed in the plain font, so they must be measured in it too.
        m_canvas.Font.Bold = false;
        Currency largest;
        for (const std::int32_t at : *m_printout.lines) {
            // An index outside 0 .. LastLine ends the walk here exactly as it does in lines(), so
            // the widths cover the lines that get printed.
            if (at < 0 || at > m_book.LastLine)
                break;
            const Currency amount = m_book.Lines[std::size_t(at)].LineAmount;
            const Currency size = amount.raw() < 0 ? -amount : amount;
            if (size > largest)
                largest = size;
        }
        double folioWidth = 0;
        for (int i = 0; i <= m_book.AccountTop && std::size_t(i) < m_book.AccFolio.size(); ++i)
            folioWidth = std::max(folioWidth, m_canvas.TextWidth(PlainNumberText(m_book.AccFolio[std::size_t(i)], m_decimal)));
        const double amountLeft =
            0.88 * m_w - 200 - m_canvas.TextWidth(FormatAmount(-largest, m_amountStyle, m_printout.chars));
        // The largest amount is measured as a negative to leave room for its sign. With m_w 10000,
        // an amount 1500 wide starts at 8800 - 200 - 1500 = 7100; less the gap of 100 and a folio
        // of 600, the column moves from 6600 to 6400. An amount 1000 wide would allow 6900, and
        // the column stays at 6600.
        m_folioLeft = std::min(m_folioLeft, amountLeft - ColumnGap - folioWidth);
    }

    void heading()
    {
        const double s = m_printout.textScale;
        m_canvas.Font.Bold = true;
        m_canvas.Font.Size = 12 * s;
        m_canvas.Print();
        printOnSheetCentre(m_printout.businessName);
        m_canvas.Print();
        printOnSheetCentre(LoadResString(StringId::GeneralJournal));
        m_canvas.Font.Size = 8.16 * s;
        m_canvas.Print();
    }

    void lines()
    {
        const std::vector<std::int32_t>& lines = *m_printout.lines;
        sizeColumns();
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::int32_t at = lines[k];
            if (at < 0 || at > m_book.LastLine)
                break;
            m_canvas.Font.Bold = true;
            // The first line draws the header in any case, which gives page 1 its number and
            // period. The bold font is set before the test because periodHeight() takes its
            // measurement in it.
            if (k == 0 || !fits(periodHeight()))
                pageHeader();
            m_canvas.Font.Bold = false;
            const EntryLine& line = m_book.Lines[std::size_t(at)];
            // The date is printed only where it differs from the line before, and it ends 100
            // twips left of the name column. PrintInline stays on the same line, so the account
            // follows beside it.
            if (k == 0 || m_book.Lines[std::size_t(lines[k - 1])].LineDate != line.LineDate) {
                const QString date = FormatDocumentDate(line.LineDate, m_book.Settings.DateStyleIndex, SystemLocale::current());
                m_canvas.CurrentX = 0.10 * m_w - (m_canvas.TextWidth(date) + 100);
                m_canvas.PrintInline(date);
            }
            if (line.LineKind == DebitLine || line.LineKind == CreditLine)
                printAccountLine(line);
            m_canvas.Font.Bold = true;
            m_canvas.Font.Italic = true;
            const QString note = line.LineNote.trimmed();
            // A note that is just an underscore still goes through the caption step, with empty
            // text and its entry number; an empty note skips the step whole.
            if (!note.isEmpty())
                printCaption(note == QStringLiteral("_") ? QString() : note, PaddedEntryNumber(m_book.LineId[std::size_t(at)]));
            m_canvas.Font.Italic = false;
        }
    }

private:
    static constexpr double ColumnGap = 100; // twips between a column's text and the next column

    bool fits(double height) const { return m_canvas.CurrentY + height <= m_canvas.ScaleHeight(); }

    void printOnSheetCentre(const QString& text)
    {
        m_canvas.CurrentX = (m_canvas.Width() - m_canvas.TextWidth(text)) / 2;
        m_canvas.Print(text);
    }

    void pageHeader()
    {
        // The first header uses the page already begun; later ones start a new page. The count is
        // raised within the test, so it is the page number printed below.
        if (m_headers++ > 0)
            m_canvas.NewPage();
        const QString page = LoadResString(StringId::Page) + QLatin1Char(' ') + QString::number(m_headers);
        const double sw = m_canvas.ScaleWidth();
        m_canvas.Print();
        m_canvas.CurrentX = sw - m_canvas.TextWidth(page) - 500;
        m_canvas.PrintInline(page);
        m_canvas.Font.Underline = true;
        m_canvas.CurrentX = (sw - m_canvas.TextWidth(m_period)) / 2;
        m_canvas.Print(m_period);
        m_canvas.Font.Underline = false;
        m_canvas.Print();
    }

    void printAccountLine(const EntryLine& line)
    {
        const bool debit = line.LineKind == DebitLine;
        // A folio the index does not find gives a negative slot: the name stays empty, but folio
        // and amount are still printed.
        const int slot = m_index.accountSlot(line.LineFolio);
        const double nameLeft = 0.10 * m_w + (debit ? 0 : 260);
        m_canvas.CurrentX = nameLeft;
        m_canvas.PrintInline(
            ClipToWidth(m_canvas, slot >= 0 ? m_book.AccName[std::size_t(slot)] : QString(), m_folioLeft - ColumnGap - nameLeft));
        m_canvas.CurrentX = m_folioLeft;
        m_canvas.PrintNumber(PlainNumberText(line.LineFolio, m_decimal));
        const QString amount = FormatAmount(line.LineAmount, m_amountStyle, m_printout.chars);
        // Amounts are aligned by their right edges. With m_w 10000, debits end at 8600 and credits
        // at 9800.
        m_canvas.CurrentX = (debit ? 0.88 * m_w : m_w) - 200 - m_canvas.TextWidth(amount);
        m_canvas.Print(amount);
    }

    // The width of a caption's text as the sum of its characters' widths in
    // the caption font, each character measured once per printout.
    double captionWidth(const QString& text)
    {
        double width = 0;
        for (const QChar c : text) {
            auto known = m_charWidths.constFind(c);
            if (known == m_charWidths.cend())
                known = m_charWidths.insert(c, m_canvas.TextWidth(QString(c)));
            width += *known;
        }
        return width;
    }

    // The caption and the two blank lines under it, each line tested for room.
    void printCaption(const QString& note, const QString& storedNumber)
    {
        const double sw = m_canvas.ScaleWidth();
        const auto width = [this](const QString& t) { return captionWidth(t); };
        for (const CaptionLine& part : WrapCaption(EntryCaption(note, storedNumber), sw - 0.10 * m_w, {}, width)) {
            newPageUnlessLineFits();
            m_canvas.CurrentX = (sw - part.builtWidth) / 2;
            m_canvas.Print(part.text);
        }
        for (int blank = 0; blank < 2; ++blank) {
            newPageUnlessLineFits();
            m_canvas.Print();
        }
    }

    void newPageUnlessLineFits()
    {
        // Measured at the first caption, in the bold italic font that lines() has set by then; 0
        // means not measured yet.
        if (m_captionLine <= 0)
            m_captionLine = m_canvas.TextHeight();
        if (!fits(m_captionLine))
            pageHeader();
    }

    // The period's two lines in the bold font every journal line starts in.
    double periodHeight()
    {
        if (m_periodHeight <= 0)
            m_periodHeight = m_canvas.TextHeight(m_period);
        return m_periodHeight;
    }

    // Members are initialised in this order: m_book must stay ahead of m_index and m_amountStyle,
    // which are built from it.
    Canvas& m_canvas;
    const JournalPrintout& m_printout;
    const Book& m_book;
    FolioIndex m_index;
    AmountStyle m_amountStyle;
    QChar m_decimal;
    QString m_period;
    double m_w;
    double m_folioLeft = 0;
    int m_headers = 0;
    double m_periodHeight = 0; // measured once: the fonts of the lines do not change
    double m_captionLine = 0;
    QHash<QChar, double> m_charWidths; // in the caption font, which stays the same through a printout
};

} // namespace

QString JournalPeriodText(const QString& startText, const QString& endText)
{
    // The closing line break makes the period two lines high, which periodHeight() counts on and
    // which leaves space under the period in the page header.
    return LoadResString(StringId::DatedFrom) + QLatin1Char(' ') + startText + QLatin1Char(' ')
        + LoadResString(StringId::ToThe) + QLatin1Char(' ') + endText + QStringLiteral("\r\n");
}

void DrawJournalDocument(Canvas& canvas, const JournalPrintout& printout)
{
    JournalPrinter printer(canvas, printout);
    printer.heading();
    if (printout.book && printout.lines)
        printer.lines();
}
