/*
 * Turns a written worksheet into lines a test can compare. A Python process runs read_xls.py,
 * which prints one JSON object a line, and the object's "kind" decides which part of XlrdSheet it
 * fills. Tests build their expected lines with the same formatting functions, so both sides are
 * spelled alike. ReadSheetRecords does without Python and walks the file's raw records.
 */
#include "support/XlrdReadBack.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

const QString SystemPython = QStringLiteral("/usr/bin/python3");

QString cellLine(const QJsonObject& o)
{
    // The script counts rows and columns from 0, the lines from 1. A value that is no string is
    // taken as a number and spelled by XlrdNumber.
    const QJsonValue value = o[QStringLiteral("value")];
    return XlrdCell(o[QStringLiteral("row")].toInt() + 1, o[QStringLiteral("col")].toInt() + 1,
                    o[QStringLiteral("type")].toString(),
                    value.isString() ? value.toString() : XlrdNumber(value.toDouble()),
                    o[QStringLiteral("font")].toInt(), o[QStringLiteral("align")].toInt(),
                    o[QStringLiteral("borders")].toString(), o[QStringLiteral("locked")].toInt() != 0);
}

} // namespace

QString XlrdCell(int row, int column, const QString& type, const QString& value, int font, int align,
                 const QString& borders, bool locked)
{
    return QStringLiteral("R%1C%2 %3 [%4] font %5 align %6 borders %7 locked %8")
        .arg(row)
        .arg(column)
        .arg(type, value)
        .arg(font)
        .arg(align)
        .arg(borders)
        .arg(int(locked));
}

QString XlrdNumber(double number)
{
    // 17 significant digits tell any two doubles apart: 0.1 is listed as 0.10000000000000001.
    return QString::number(number, 'g', 17);
}

QString XlrdFont(int index, const QString& name, int twentieths, bool bold, bool italic, bool underlined, bool struck)
{
    return QStringLiteral("font %1 %2 %3 b%4 i%5 u%6 s%7")
        .arg(index)
        .arg(name)
        .arg(twentieths)
        .arg(int(bold))
        .arg(int(italic))
        .arg(int(underlined))
        .arg(int(struck));
}

QString XlrdWidth(int column, int width)
{
    return QStringLiteral("col %1 width %2").arg(column).arg(width);
}

XlrdSheet ReadSheetWithXlrd(const QString& file)
{
    // Callers must look at `failure` first: when Python does not start or ends with an error, the
    // lists are empty, just as for a sheet with nothing in it.
    XlrdSheet sheet;
    // The build copies the script beside the test binary.
    const QString script = QCoreApplication::applicationDirPath() + QStringLiteral("/read_xls.py");
    QProcess python;
    python.start(SystemPython, {script, file});
    if (!python.waitForStarted()) {
        sheet.failure = SystemPython + QStringLiteral(" cannot be started: the spreadsheet check needs Debian's "
                                                      "python3 and python3-xlrd (scripts/ensure-packages.sh)");
        return sheet;
    }
    // Waits two minutes at most (the limit is in milliseconds).
    python.waitForFinished(120000);
    const QString errors = QString::fromUtf8(python.readAllStandardError());
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        // Exit code 2 is taken as a missing xlrd, which gets advice on installing it; other codes
        // count as a sheet xlrd could not read. Both messages end with what the script wrote to
        // its error output.
        sheet.failure = python.exitCode() == 2
            ? QStringLiteral("xlrd cannot be imported by ") + SystemPython
                + QStringLiteral(": install Debian's python3-xlrd (scripts/ensure-packages.sh does). ") + errors
            : QStringLiteral("xlrd could not read the sheet: ") + errors;
        return sheet;
    }
    for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
        // The split leaves an empty piece after the last line feed.
        if (line.trimmed().isEmpty())
            continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        // A line that is not a JSON object gives an empty kind, so it ends in the last branch like
        // an unknown kind and sets `failure`. The loop still reads the remaining lines.
        const QString kind = o[QStringLiteral("kind")].toString();
        if (kind == QLatin1String("sheet"))
            sheet.sheet = o;
        else if (kind == QLatin1String("font"))
            sheet.fonts << XlrdFont(o[QStringLiteral("index")].toInt(), o[QStringLiteral("name")].toString(),
                                    o[QStringLiteral("height")].toInt(), o[QStringLiteral("bold")].toInt() != 0,
                                    o[QStringLiteral("italic")].toInt() != 0,
                                    o[QStringLiteral("underlined")].toInt() != 0,
                                    o[QStringLiteral("struck")].toInt() != 0);
        else if (kind == QLatin1String("colwidth"))
            sheet.widths << XlrdWidth(o[QStringLiteral("col")].toInt() + 1, o[QStringLiteral("width")].toInt());
        else if (kind == QLatin1String("cell"))
            sheet.cells << cellLine(o);
        else if (kind == QLatin1String("numformat"))
            sheet.numberFormats << QStringLiteral("R%1C%2 %3")
                                       .arg(o[QStringLiteral("row")].toInt() + 1)
                                       .arg(o[QStringLiteral("col")].toInt() + 1)
                                       .arg(o[QStringLiteral("format")].toString());
        else
            sheet.failure = QStringLiteral("read_xls.py printed an unknown line: ") + QString::fromUtf8(line);
    }
    return sheet;
}

QList<SheetRecord> ReadSheetRecords(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QList<SheetRecord> records;
    qsizetype at = 0;
    while (at + 4 <= bytes.size()) {
        // The four header bytes are wrapped as a record's data so that u16 can read them: 09 08 10
        // 00 gives number 0x0809 and a length of 16, and the next header is then 20 bytes on.
        const SheetRecord head{0, bytes.mid(at, 4)};
        const int length = head.u16(2);
        if (at + 4 + length > bytes.size())
            return {};
        records.append(SheetRecord{head.u16(0), bytes.mid(at + 4, length)});
        at += 4 + length;
    }
    // One to three bytes left over cannot hold a header; the file then counts as broken and none
    // of its records are returned.
    return at == bytes.size() ? records : QList<SheetRecord>{};
}
