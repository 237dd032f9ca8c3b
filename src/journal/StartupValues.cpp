/*
 * Stateless conversions between system or settings values and the main window's texts and sizes;
 * an unusable width or symbol gives an empty result.
 */
#include "journal/StartupValues.h"

#include "platform/Twips.h"
#include "platform/SystemLocale.h"

#include <cmath>

LocaleSeparators SeparatorsFromLocale(const SystemLocale& locale)
{
    return {locale.groupChar, locale.decimalChar};
}

QString CurrencyLabel(const SystemLocale& locale)
{
    const QString symbol = locale.currencySymbol.trimmed();
    return symbol.isEmpty() ? QString() : symbol + QStringLiteral(" :");
}

std::optional<int> StoredWindowWidth(const QString& storedTwips, int availableWidth)
{
    bool ok = false;
    const double twips = storedTwips.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(twips))
        return std::nullopt;
    const double pixels = std::nearbyint(twips / TwipsPerPixel);
    // Tested after rounding, so 0.4 pixels counts as 0 and is refused.
    if (pixels <= 0 || pixels > availableWidth)
        return std::nullopt;
    return static_cast<int>(pixels);
}

QString WindowSizeSetting(int pixels)
{
    return QString::number(PixelsToTwips(pixels));
}

QString CommandLinePath(const QStringList& arguments)
{
    // An unquoted path split at its blank comes back whole; a run of blanks shrinks to one.
    return arguments.mid(1).join(QLatin1Char(' ')).remove(QLatin1Char('"'));
}

QString BaseCaption()
{
    return QStringLiteral("Norvale V7.5 : ");
}

QString FileCaption(const QString& accountFilePath)
{
    return BaseCaption() + accountFilePath + QStringLiteral("    ");
}
