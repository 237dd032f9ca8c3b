// The decimal samples, the date-style items and the password rule of the
// book settings window.

#include "chart/SettingsChoices.h"

#include "core/DateStyle.h"
#include "platform/CodePage.h"

QStringList DecimalSampleCaptions(QChar decimalChar)
{
    // sample grows by one character group per pass, and the caption is stored before the growth,
    // so the list starts with the bare "0".
    QStringList captions;
    QString sample = QStringLiteral("0");
    for (int places = 0; places <= 3; ++places) {
        captions.append(sample);
        // The first growth adds the separator together with a zero, so "0" becomes "0.0" and no
        // caption ends in a bare separator.
        sample += places == 0 ? QString(decimalChar) + QLatin1Char('0') : QStringLiteral("0");
    }
    return captions;
}

QStringList DateStyleItems(DateValue date, const SystemLocale& locale)
{
    QStringList items{QStringLiteral("Default")};
    for (int style = 1; style < DateStyleCount; ++style)
        items.append(FormatEntryDate(date, style, locale));
    return items;
}

std::optional<QChar> CharacterOutsideCodePage(const QString& password)
{
    for (const QChar c : password) {
        // A real "?" is let through first, since its own code would look like the substitute.
        if (c != QLatin1Char('?') && CodePage::charCode(c) == '?')
            return c;
    }
    return std::nullopt;
}

bool ComboKeyPasses(int key, const QString& text, ComboKeys rule)
{
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape)
        return true;
    // Backspace and Delete are named because their text is not printable, and the last test would
    // let them pass.
    if (rule == ComboKeys::None || key == Qt::Key_Backspace || key == Qt::Key_Delete)
        return false;
    return text.isEmpty() || !text.front().isPrint();
}
