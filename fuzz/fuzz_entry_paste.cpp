// The main window's Paste Entry: the entry clipboard text read into lines,
// with "." or "," as the decimal character; an entry read copies and reads
// back the same, its notes kept as text for a spreadsheet it is pasted into.

#include "FuzzSupport.h"

#include "core/EntryClipboardText.h"
#include "core/SpreadsheetCells.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = FuzzText(data, size);
    for (const QChar decimal : {QLatin1Char('.'), QLatin1Char(',')}) {
        const PastedEntry pasted = ReadEntryClipboardText(text, decimal);
        if (pasted.problem != PastedEntry::None)
            continue;
        FuzzCheck(!pasted.lines.empty(), "an entry read has lines");
        for (const EntryLine& line : pasted.lines)
            FuzzCheck(!line.LineNote.toString().contains(QLatin1Char('\n')), "a note pasted is on one line");
        static const Book book = FuzzSampleBook();
        const QString copied = WriteEntryClipboardText(book, pasted.lines, QStringLiteral("~~"));
        const PastedEntry again = ReadEntryClipboardText(copied, decimal);
        FuzzCheck(again.problem == PastedEntry::None, "an entry copied reads back");
        FuzzCheck(again.lines.size() == pasted.lines.size(), "with all its lines");
        for (std::size_t i = 0; i < again.lines.size(); ++i)
            FuzzCheck(again.lines[i].LineNote == pasted.lines[i].LineNote, "and every note as it was");
        // The name (third) and note (fifth) cells of each row are text.
        for (const QString& row : copied.split(QStringLiteral("\r\n"))) {
            const QStringList cells = row.split(QLatin1Char('\t'));
            for (const qsizetype text : {2, 4})
                FuzzCheck(cells.size() <= text || !ReadAsFormula(cells.at(text)),
                          "no name or note of a copy reads as a formula in a spreadsheet");
        }
    }
    return 0;
}
