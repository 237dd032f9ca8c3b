/*
 * Builds the chart table twice over, as tabbed text and as RTF. Both walk the slots through
 * ForEachSlotRow, so they hold the same rows in the same order and differ only in escaping and row
 * ends.
 */
#include "reports/ChartCopy.h"

#include "core/MarkupEscapes.h"
#include "reports/DocumentText.h"

namespace {

const QString HeaderCells[] = {QStringLiteral("Folio"), QStringLiteral("Account Name"), QStringLiteral("Account Type")};

// Calls `row` with the folio text, name and type caption of every slot.
template <class Row>
void ForEachSlotRow(const Book& book, const AccountTypeCaptions& captions, QChar decimalChar, Row&& row)
{
    // AccountTop is itself a slot, so a top of 99 gives 100 rows.
    for (int i = 0; i <= book.AccountTop; ++i) {
        const auto slot = std::size_t(i);
        row(book.AccFolio[slot].toPlainText(decimalChar), book.AccName[slot],
            TypeCaptionOf(captions, book.AccType[slot]));
    }
}

} // namespace

QString ChartCopyText(const Book& book, const AccountTypeCaptions& captions, QChar decimalChar)
{
    const QString rowEnd = QStringLiteral("\r\n");
    QString text = HeaderCells[0] + QLatin1Char('\t') + HeaderCells[1] + QLatin1Char('\t') + HeaderCells[2] + rowEnd
                   + rowEnd;
    // The slots plus the heading and the blank line make AccountTop + 3 rows; a top of 99 reserves
    // 102 * 32 = 3264 characters.
    text.reserve(32 * (book.AccountTop + 3));
    ForEachSlotRow(book, captions, decimalChar, [&](const QString& folio, const QString& name, const QString& type) {
        // The name goes through TabTextCell because a TAB or line break in it would shift the
        // columns.
        text += folio + QLatin1Char('\t') + TabTextCell(name) + QLatin1Char('\t') + type + rowEnd;
    });
    return text;
}

QString ChartCopyRtf(const Book& book, const AccountTypeCaptions& captions, QChar decimalChar)
{
    const QString tab = QStringLiteral("\\tab ");
    const QString rowEnd = QStringLiteral("\\par\r\n");
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20\r\n")
                  + HeaderCells[0] + tab + HeaderCells[1] + tab + HeaderCells[2] + rowEnd + rowEnd;
    rtf.reserve(48 * (book.AccountTop + 3));
    ForEachSlotRow(book, captions, decimalChar, [&](const QString& folio, const QString& name, const QString& type) {
        rtf += RtfEscape(folio) + tab + RtfCellText(name) + tab + RtfEscape(type) + rowEnd;
    });
    // Closes the group opened by the first brace of the header; without it the document is
    // incomplete.
    rtf += QLatin1Char('}');
    return rtf;
}
