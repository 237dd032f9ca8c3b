#include "platform/StringTable.h"

#include "platform/SystemLocale.h"

#include <QFile>
#include <QHash>
#include <QMutex>

// The string tables are compiled into this static library; register them
// once before the first look-up.
static void registerStringResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

using Table = QHash<int, QString>;

// Reads ":/strings/<id>.txt": lines "id<TAB>text"; "#" starts a comment
// line; "\n" and "\t" in a text stand for a line break and a tab.
Table readTable(int languageId)
{
    Table table;
    QFile file(QStringLiteral(":/strings/%1.txt").arg(languageId));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QString all = QString::fromUtf8(file.readAll());
    for (const QString& line : all.split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        if (!ok)
            continue;
        QString text = line.mid(tab + 1);
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        text.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\t"), QLatin1String("\t"));
        table.insert(id, text);
    }
    return table;
}

// A copy (the table's data is shared, not copied), so that no reference
// into the cache outlives a later insertion.
Table tableFor(int languageId)
{
    static QHash<int, Table> tables;
    static QMutex mutex;
    static const bool registered = (registerStringResources(), true);
    Q_UNUSED(registered);
    QMutexLocker lock(&mutex);
    auto it = tables.find(languageId);
    if (it == tables.end())
        it = tables.insert(languageId, readTable(languageId));
    return *it;
}

} // namespace

QString LoadResString(int id, int languageId)
{
    const Table own = tableFor(languageId);
    if (auto it = own.find(id); it != own.end())
        return *it;
    return tableFor(1033).value(id);
}

QString LoadResString(int id)
{
    return LoadResString(id, SystemLocale::current().uiLanguage);
}
