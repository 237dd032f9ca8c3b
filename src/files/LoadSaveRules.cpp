#include "files/LoadSaveRules.h"

#include "core/FileNames.h"
#include "platform/StringTable.h"

#include <QDir>

#include <algorithm>

namespace {

// Glob match of one pattern; iterative, with one back-tracking point for the
// last "*", so that long names cannot make it slow.
bool matchesOne(QStringView name, QStringView pattern)
{
    qsizetype n = 0;
    qsizetype p = 0;
    qsizetype starAt = -1;
    qsizetype resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size()
                   && (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool IsForbiddenNameChar(QChar c)
{
    static const QString forbidden = QStringLiteral("*\"/:<>?\\|");
    return forbidden.contains(c);
}

QString WithoutForbiddenNameChars(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (!IsForbiddenNameChar(c))
            result.append(c);
    }
    return result;
}

bool IsAnswerableName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
}

bool MatchesFilePattern(const QString& fileName, const QString& pattern)
{
    const QList<QStringView> parts = QStringView(pattern).split(u';', Qt::SkipEmptyParts);
    for (QStringView part : parts) {
        if (matchesOne(fileName, part.trimmed()))
            return true;
    }
    return false;
}

QString SaveTypeOfPattern(const QString& pattern)
{
    return pattern.right(3).leftJustified(3, QLatin1Char(' '));
}

QString CaptionForSaveType(const QString& saveType, const QString& currentCaption)
{
    if (saveType == QLatin1String("acc"))
        return LoadResString(195);
    if (saveType == QLatin1String("csv"))
        return LoadResString(196);
    if (saveType == QLatin1String("xls"))
        return LoadResString(197);
    if (saveType == QLatin1String("txt"))
        return LoadResString(198);
    if (saveType == QLatin1String("NVX"))
        return QStringLiteral("Export to Norvale XR...");
    return currentCaption;
}

QString CompleteFileName(const QString& name, const QString& saveType)
{
    // The padding of a short type would end the name in spaces, which no
    // file-type reader looks for, so it is left off.
    QString type = saveType;
    while (type.endsWith(QLatin1Char(' ')))
        type.chop(1);
    return StripExtension(name) + QLatin1Char('.') + type;
}

QStringList FileTypeEntries(const QStringList& typesOrPatterns)
{
    QStringList entries;
    for (const QString& item : typesOrPatterns) {
        const QString trimmed = item.trimmed();
        if (trimmed.isEmpty())
            continue;
        const bool isPattern = trimmed.contains(QLatin1Char('*')) || trimmed.contains(QLatin1Char('?'));
        const QString entry = isPattern ? trimmed : QStringLiteral("*.") + trimmed;
        if (!entries.contains(entry))
            entries.append(entry);
    }
    return entries;
}

QString JoinFolderAndName(const QString& folder, const QString& name)
{
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name));
}

QString BareFileName(const QString& path)
{
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}
