// The main window's Paste Entry: the entry clipboard text read into lines,
// with "." or "," as the decimal character; an entry read copies and reads
// back the same.

#include "FuzzSupport.h"

#include "core/EntryClipboardText.h"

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
    }
    return 0;
}
