// The print-setup dialog's boxes: the copies box and the text-size box as
// typed (the input split at its first line feed). The size is always
// within its bounds, and the text the box keeps once left reads as the size
// it stood for.

#include "FuzzSupport.h"

#include "files/PrintformerRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = FuzzText(data, size);
    const qsizetype split = text.indexOf(QLatin1Char('\n'));
    const QString copies = split < 0 ? text : text.left(split);
    const QString textSize = split < 0 ? text : text.mid(split + 1);
    if (const std::optional<std::int16_t> count = CopiesFromText(copies))
        FuzzCheck(CopiesFromText(QString::number(*count)) == count, "a copy count reads back the same");
    const double percent = TextSizePercent(textSize);
    FuzzCheck(percent >= MinTextSizePercent && percent <= MaxTextSizePercent, "the text size is within bounds");
    FuzzCheck(TextSizePercent(BoundedTextSizeText(textSize)) == percent, "the size left in the box is the size read");
    return 0;
}
