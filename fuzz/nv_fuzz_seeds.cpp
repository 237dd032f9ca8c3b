// Writes the seed corpora of the fuzz targets, one folder per target, with
// the program's own writers (the version-5 layout, which the program only
// reads, with the tests' file builder): nv_fuzz_seeds <folder>.

#include "FuzzSupport.h"

#include "AccountFileBuilder.h"
#include "calculators/RollingClipboard.h"
#include "core/DateStyle.h"
#include "core/EntryClipboardText.h"
#include "core/NewBook.h"
#include "files/AccountFileWriter.h"
#include "files/CsvAccountFile.h"
#include "files/TextAccountFile.h"
#include "ledger/GroupClipboard.h"
#include "platform/SettingsStore.h"
#include "platform/SystemLocale.h"
#include "support/JournalBuilder.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

QString g_root;

void Seed(const char* target, const QByteArray& bytes)
{
    const QString folder = g_root + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(folder);
    const int n = int(QDir(folder).entryList(QDir::Files).size());
    QFile file(folder + QStringLiteral("/seed-%1").arg(n, 3, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

void Seed(const char* target, const QString& text)
{
    Seed(target, text.toUtf8());
}

QByteArray Prefixed(char first, const QByteArray& bytes)
{
    return QByteArray(1, first) + bytes;
}

AccountFileParts OldFile()
{
    AccountFileParts parts = AccountFileParts::version5();
    parts.accountTop = MinChartTop;
    parts.chart[0] = {.folio = Currency::fromInt(110), .name = QStringLiteral("Cash")};
    parts.chart[1] = {.folio = Currency::fromInt(400), .name = QStringLiteral("Sales"), .type = 5};
    parts.oldJournal = {{QStringLiteral("1"), MakeOldLine(Currency::fromInt(110), Currency::fromInt(400), 1000000, QStringLiteral("Sale"))},
                        {QStringLiteral("2"), MakeOldLine(Currency::fromInt(400), Currency::fromInt(110), 25000, QStringLiteral("_"), 1)}};
    return parts;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: nv_fuzz_seeds <folder>\n");
        return 2;
    }
    EnsureFuzzApplication();
    g_root = QString::fromLocal8Bit(argv[1]);
    const SystemLocale locale;
    const Book sample = FuzzSampleBook();
    const Book empty = MakeNewBook(locale, 45000);

    for (const Book* book : {&sample, &empty}) {
        const QByteArray acc = WriteAccountFile(*book, QStringLiteral("seed")).bytes;
        Seed("acc_whole", acc);
        Seed("acc_streamed", Prefixed('\x07', acc));
        Seed("acc_streamed", Prefixed('\x3f', acc));
        Seed("insert_entries", Prefixed('\0', acc));
        Seed("text_file", WriteTextAccountFile(*book, QStringLiteral("seed"), locale));
        const QByteArray csv = WriteCsvAccountFile(*book, locale);
        Seed("csv_file", csv);
        Seed("insert_entries", Prefixed('\1', csv));
    }
    Seed("acc_version5", BuildAccountFile(OldFile()));
    Seed("acc_version5", BuildAccountFile(AccountFileParts::version5()));
    Seed("acc_whole", BuildAccountFile(AccountFileParts{}));

    for (std::int32_t first = 0; first <= sample.LastLine;) {
        std::int32_t last = first;
        while (last < sample.LastLine && sample.Lines[std::size_t(last)].LineNote.isEmpty())
            ++last;
        const QString entry = WriteEntryClipboardText(sample, {first, last});
        Seed("entry_paste", entry);
        Seed("group_paste", WriteGroupClipboardText(sample, sample.Lines, {first, last}));
        for (const char separators : {'\1', '\4'}) // a "," and a "." system
            Seed("rolling", Prefixed(separators, entry.toUtf8()));
        first = last + 1;
    }
    Seed("entry_paste", QStringLiteral("110\t\t\t5\tone\ntwo\r\n\t400\t\t5\tthree\rfour\r\nNV"));

    RollingTape tape;
    tape.VisibleRows = 3;
    PasteIntoTape(tape, QStringLiteral("10\r\n-4\r\n3.333333333333333333\r\n79228162514264337593543950335\r\n(12)"), 3, {});
    Seed("rolling", Prefixed('\4', TapeCopyText(tape, QLatin1Char('.')).toUtf8()));
    Seed("rolling", Prefixed('\5', QByteArray("1.000,5\n2,5e3\n1e30\n&HFF\n-7")));

    for (int style = 0; style <= 8; ++style)
        Seed("numbers_dates", FormatEntryDate(Day(2024, 2, 29), style, locale));
    for (const char* number : {"1,234.5678", "110-1", "(12.50)", "1.5E+3", "-0.00005", "922337203685477.5807"})
        Seed("numbers_dates", QString::fromLatin1(number));

    Seed("depreciation", QStringLiteral("1000\n20\n3"));
    Seed("depreciation", QStringLiteral("1e14\n-99\n99"));
    Seed("payroll", QStringLiteral("09:00 am\n05:30 pm\n00:30\n20\n10\n5\n2,5\n12.5\n0\n-3\nxyz"));
    Seed("payroll", QStringLiteral("10:00 pm\n06:00 am\n00:00\n999999999\n150\n\n\n1e300\n\n"));

    Seed("journal_find", QStringLiteral("Invoice\n%1\n%2").arg(FormatEntryDate(Day(2024, 1, 1), 0, locale),
                                                               FormatEntryDate(Day(2024, 12, 31), 0, locale)));
    Seed("journal_find", QStringLiteral("Sales\n31/04/2026\n\naudit"));

    // The settings store as the windows write it.
    const QString ini = g_root + QStringLiteral("/settings.ini");
    SettingsSeam::useIniFile(ini);
    SaveSetting(QStringLiteral("NV"), QStringLiteral("Settings"), QStringLiteral("Width"), QStringLiteral("11130"));
    SaveSetting(QStringLiteral("NV"), QStringLiteral("Settings"), QStringLiteral("Height"), QStringLiteral("7000"));
    SaveSetting(QStringLiteral("NV"), QStringLiteral("Settings"), QStringLiteral("eLeft"), QStringLiteral("600"));
    SaveSetting(QStringLiteral("NV"), QStringLiteral("Settings"), QStringLiteral("eTop"), QStringLiteral("1e30"));
    QFile written(ini);
    if (written.open(QIODevice::ReadOnly))
        Seed("settings", written.readAll());
    QFile::remove(ini);
    return 0;
}
