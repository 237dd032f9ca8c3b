// The script table, the reading of a face's scripts from its writing
// systems and letters, and the probe in force.

#include "chart/BookScripts.h"

namespace {

using WS = QFontDatabase::WritingSystem;

// Letters only the scripts that Qt counts as Latin use.
constexpr int Turkish = 162;
constexpr int Baltic = 186;
constexpr int CentralEuropean = 238;
// Zero is a real character set here, so "no script" is told by an empty optional and never by a
// zero value.
constexpr int Western = 0;

// An empty result means the writing system alone decides; that covers Western and the scripts
// outside Latin.
QString LettersOnlyUsedBy(int charset)
{
    switch (charset) {
    case Turkish:
        return QStringLiteral(u"\u011F\u015F\u0131");  // ğ ş ı
    case Baltic:
        return QStringLiteral(u"\u0105\u0117\u0173");  // ą ė ų
    case CentralEuropean:
        return QStringLiteral(u"\u0151\u0159\u0171");  // ő ř ű
    default:
        return {};
    }
}

// Four character sets share Latin, so this answer alone cannot tell Turkish from Western. A number
// without a case gives nothing, which FaceSupportsScript takes as unsupported.
std::optional<WS> WritingSystemOf(int charset)
{
    switch (charset) {
    case 178: return QFontDatabase::Arabic;
    case 177: return QFontDatabase::Hebrew;
    case 136: return QFontDatabase::TraditionalChinese;
    case 134: return QFontDatabase::SimplifiedChinese;
    case 204: return QFontDatabase::Cyrillic;
    case 128: return QFontDatabase::Japanese;
    case 161: return QFontDatabase::Greek;
    case 129: return QFontDatabase::Korean;
    case 222: return QFontDatabase::Thai;
    case 163: return QFontDatabase::Vietnamese;
    case Western:
    case Turkish:
    case Baltic:
    case CentralEuropean: return QFontDatabase::Latin;
    default: return std::nullopt;
    }
}

// Not owned; null stands for the system's probe.
const FontProbe* g_installed = nullptr;

} // namespace

const QList<BookScript>& BookScriptsInProbeOrder()
{
    static const QList<BookScript> scripts{
        {"Aribic", 178},       {"Baltic", 186},        {"Central European", 238}, {"Cyrillic", 204},
        {"Simplified Chinese", 134}, {"Big-5 Chinese", 136}, {"Greek", 161},       {"Hebrew", 177},
        {"Japanese", 128},     {"Turkish", 162},       {"Korea", 129},            {"Vietnamese", 163},
        {"Thai", 222},         {"Western", 0},
    };
    return scripts;
}

std::optional<QString> ScriptName(int charset)
{
    for (const BookScript& script : BookScriptsInProbeOrder()) {
        if (script.charset == charset)
            return QString::fromLatin1(script.name);
    }
    return std::nullopt;
}

// The match is exact, including case and the table's own spelling, so a changed table name no
// longer finds its number.
std::optional<int> ScriptCharset(const QString& name)
{
    for (const BookScript& script : BookScriptsInProbeOrder()) {
        if (name == QLatin1String(script.name))
            return script.charset;
    }
    return std::nullopt;
}

QStringList ShownFontFamilies(const FontProbe& probe)
{
    QStringList shown;
    for (const QString& family : probe.families()) {
        if (probe.showsText(family))
            shown.append(family);
    }
    return shown;
}

// For 162 the face must list Latin and also hold ğ, ş and ı; for 0 listing Latin is enough, and
// for 204 listing Cyrillic is.
bool FaceSupportsScript(const FontProbe& probe, const QString& family, int charset)
{
    const std::optional<WS> system = WritingSystemOf(charset);
    // The empty optional is tested first, because the second half dereferences it.
    if (!system || !probe.writingSystems(family).contains(*system))
        return false;
    const QString letters = LettersOnlyUsedBy(charset);
    return letters.isEmpty() || probe.hasLetters(family, letters);
}

QStringList ScriptsOfFace(const FontProbe& probe, const QString& family)
{
    QStringList names;
    for (const BookScript& script : BookScriptsInProbeOrder()) {
        if (FaceSupportsScript(probe, family, script.charset))
            names.append(QString::fromLatin1(script.name));
    }
    return names;
}

std::optional<int> OwnScriptOfFace(const FontProbe& probe, const QString& family)
{
    // Western stands last in the table, so without this early test a face with Latin and Cyrillic
    // would give 204 instead of 0. A face without Latin fails the Baltic, Central European and
    // Turkish tests too, so the loop finds only scripts outside Latin.
    if (FaceSupportsScript(probe, family, Western))
        return Western;
    for (const BookScript& script : BookScriptsInProbeOrder()) {
        if (FaceSupportsScript(probe, family, script.charset))
            return script.charset;
    }
    return std::nullopt;
}

const FontProbe& CurrentFontProbe()
{
    return g_installed ? *g_installed : SystemFontProbe();
}

void InstallFontProbe(const FontProbe* probe)
{
    // Only the pointer is kept, so a probe must be uninstalled before it is destroyed.
    g_installed = probe;
}
