/*
 * Holds the text rules behind opening and saving: matching names to patterns, checking and
 * completing a typed name, and wording the questions asked before files are replaced. The
 * functions keep no changing state and feed one another: the type cut from a pattern selects the
 * caption and completes the name, and the completed name yields the list of files a save touches.
 * Captions and file lists compare the type exactly, while file names match patterns in any letter
 * case.
 */
#include "files/LoadSaveRules.h"

#include "core/Book.h"
#include "core/FileNames.h"
#include "files/EditionExport.h"
#include "platform/StringIds.h"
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
            // The star first stands for no characters at all; resumeAt remembers where the rest of
            // the pattern is being tried.
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size()
                   && (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            // On a mismatch the star takes one more character and the rest is tried again. With
            // "*.acc" and "a.b.acc", the try at the first dot fails on "b"; the star then grows to
            // "a.b" and ".acc" fits to the end.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // The name is used up: stars left over may stand for nothing, but any other character left in
    // the pattern has no partner.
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
    // One fitting part is enough, and blanks around it do not count, as in "*.acc; *.csv". An
    // empty pattern has no parts, so it matches no name.
    for (QStringView part : parts) {
        if (matchesOne(fileName, part.trimmed()))
            return true;
    }
    return false;
}

QString SaveTypeOfPattern(const QString& pattern)
{
    // Counted from the end without looking for the dot; the result is three characters long for
    // any pattern.
    return pattern.right(3).leftJustified(3, QLatin1Char(' '));
}

QString CaptionForSaveType(const QString& saveType, const QString& currentCaption)
{
    if (saveType == QLatin1String("acc"))
        return LoadResString(StringId::SaveAccountAsEllipsis);
    if (saveType == QLatin1String("csv"))
        return LoadResString(StringId::SaveCSVAsEllipsis);
    if (saveType == QLatin1String("xls"))
        return LoadResString(StringId::SaveExcel21AsEllipsis);
    if (saveType == QLatin1String("txt"))
        return LoadResString(StringId::SaveAccountTextAsEllipsis);
    // Only the capital form is known here; "nvx" falls through and keeps the current caption.
    if (saveType == QLatin1String("NVX"))
        return QStringLiteral("Export to Norvale XR...");
    return currentCaption;
}

QString CompleteFileName(const QString& name, const QString& saveType)
{
    if (name.isEmpty())
        return name;
    // The padding of a short type would end the name in spaces, which no
    // file-type reader looks for, so it is left off.
    QString type = saveType;
    while (type.endsWith(QLatin1Char(' ')))
        type.chop(1);
    static const QStringList ownTypes = {QStringLiteral("acc"), QStringLiteral("csv"), QStringLiteral("htm"),
                                         QStringLiteral("nvx"), QStringLiteral("rtf"), QStringLiteral("txt"),
                                         QStringLiteral("xls")};
    const QString base = StripExtension(name);
    const QString extension = base.size() < name.size() ? name.mid(base.size() + 1) : QString();
    // For "book.acc" the base is "book" and the extension "acc", an own type, so it is replaced.
    // In "Q1.2024" the extension "2024" is not one, so the type is added after it. An empty
    // extension means the dot is already there and is used again instead of doubled.
    if (base.size() < name.size() && (extension.isEmpty() || ownTypes.contains(extension, Qt::CaseInsensitive)))
        return base + QLatin1Char('.') + type;
    return name + QLatin1Char('.') + type;
}

bool HasEmptyBase(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QStringView base = QStringView(name).left(dot);
    // For ".csv" the part before the dot is empty, and all_of is true for an empty range, so the
    // name counts as having no base.
    return std::all_of(base.begin(), base.end(), [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); });
}

QString EmptyBaseMessage(const QString& name)
{
    return QStringLiteral("Please type a name for the file: \"%1\" is only an extension.").arg(name);
}

QString ForbiddenNameCharMessage()
{
    return QStringLiteral("A file name cannot contain any of these characters: * \" / : < > ? \\ |");
}

QString ReplaceFileQuestion(const QString& fileName)
{
    return QStringLiteral("\"%1\" already exists.\r\nDo you want to replace it?").arg(fileName);
}

QString ReplaceFilesQuestion(const QStringList& fileNames)
{
    // The ending is compared exactly. One such file is enough to choose the longer wording, even
    // when it is the only file.
    const bool groupFiles = std::any_of(fileNames.begin(), fileNames.end(), [](const QString& name) {
        return name.endsWith(QStringLiteral(".Grp"));
    });
    if (fileNames.size() == 1 && !groupFiles)
        return ReplaceFileQuestion(fileNames.front());
    QString question = fileNames.size() == 1 ? QStringLiteral("This file already exists:\r\n")
                                             : QStringLiteral("These files already exist:\r\n");
    for (const QString& name : fileNames)
        question += QLatin1Char('"') + name + QStringLiteral("\"\r\n");
    if (groupFiles)
        question += QStringLiteral("A group file whose entry group now has fewer than three lines is removed.\r\n");
    return question
        + (fileNames.size() == 1 ? QStringLiteral("Do you want to replace it?") : QStringLiteral("Do you want to replace them?"));
}

QStringList FilesWrittenAs(const QString& completedName, const QString& saveType)
{
    QStringList names{completedName};
    if (saveType.trimmed() != QLatin1String("NVX"))
        return names;
    // The companion files share the completed name without its extension, so they land beside it:
    // one ".ENT" file, then one path for each group from 1 to GroupCount.
    const QString base = StripExtension(completedName);
    names << base + QStringLiteral(".ENT");
    for (int group = 1; group <= GroupCount; ++group)
        names << EditionGroupPath(base, group);
    return names;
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
        // Repeats are found after the pattern is formed, so "acc" and "*.acc" meet here; the
        // comparison is exact, so "*.ACC" stays a separate entry.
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
    // The later of the two separators counts. With neither present both searches give -1, and
    // mid(0) returns the whole text.
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}
