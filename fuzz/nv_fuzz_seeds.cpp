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
#include "support/GeneratedBooks.h"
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
    // Generated books: random charts with sub-accounts and empty slots,
    // compound, one-sided and unbalanced entries, lines off the chart.
    std::vector<Book> books = {sample, empty};
    for (std::uint32_t seed = 1; seed <= 4; ++seed)
        books.push_back(GenerateBook(seed, seed % 2 ? GeneratedFolios::Anywhere : GeneratedFolios::InChartOnly).book);

    // The first byte of the text, CSV and insert targets chooses the
    // regional settings (FuzzLocale): each book goes under another.
    for (std::size_t b = 0; b < books.size(); ++b) {
        const Book& book = books[b];
        const char choice = char(b % FuzzLocaleCount);
        const QByteArray acc = WriteAccountFile(book, QStringLiteral("seed")).bytes;
        Seed("acc_whole", acc);
        Seed("acc_streamed", Prefixed('\x07', acc));
        Seed("acc_streamed", Prefixed('\x3f', acc));
        // A source that ends early, then one that fails (the top two bits).
        Seed("acc_streamed", Prefixed(char(0x40 | 0x10), acc));
        Seed("acc_streamed", Prefixed(char(0x80 | 0x03), acc));
        Seed("insert_entries", Prefixed(char(choice * 2), acc));
        Seed("text_file", Prefixed(choice, WriteTextAccountFile(book, QStringLiteral("seed"))));
        const QByteArray csv = WriteCsvAccountFile(book);
        Seed("csv_file", Prefixed(choice, csv));
        Seed("insert_entries", Prefixed(char(choice * 2 + 1), csv));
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
        Seed("append_entry", Prefixed(char(first % 4), entry.toUtf8()));
        const QString group = WriteGroupClipboardText(sample, sample.Lines, {first, last});
        Seed("group_paste", group);
        Seed("append_entry", Prefixed(char(first % 4), group.toUtf8()));
        for (const char separators : {'\1', '\4'}) // a "," and a "." system
            Seed("rolling", Prefixed(separators, entry.toUtf8()));
        first = last + 1;
    }
    Seed("entry_paste", QStringLiteral("110\t\t\t5\tone\ntwo\r\n\t400\t\t5\tthree\rfour\r\nNV"));
    // Names and notes a spreadsheet would evaluate, marked and not.
    Seed("entry_paste", QStringLiteral("110\t\t=1+1\t5\t\r\n\t400\t'@A1\t5\t'=HYPERLINK(\"x\")\r\nNV"));
    Seed("group_paste", QStringLiteral("110\t\tCash\t5\t\r\n\t\t\t\tkept\r\n\t400\tSales\t5\t''-2\r\nNV"));

    RollingTape tape;
    tape.VisibleRows = 3;
    PasteIntoTape(tape, QStringLiteral("10\r\n-4\r\n3.333333333333333333\r\n79228162514264337593543950335\r\n(12)"), 3, {});
    Seed("rolling", Prefixed('\4', TapeCopyText(tape).toUtf8()));
    Seed("rolling", Prefixed('\5', QByteArray("1.000,5\n2,5e3\n1e30\n&HFF\n-7")));

    for (int style = 0; style <= 8; ++style)
        Seed("numbers_dates", FormatEntryDate(Day(2024, 2, 29), style, locale));
    for (const char* number : {"1,234.5678", "110-1", "(12.50)", "1.5E+3", "-0.00005", "922337203685477.5807"})
        Seed("numbers_dates", QString::fromLatin1(number));

    Seed("depreciation", QStringLiteral("1000\n20\n3"));
    Seed("depreciation", QStringLiteral("1e14\n-99\n99"));
    // Payroll: the first byte chooses the regional settings (FuzzLocale).
    Seed("payroll", Prefixed('\5', "09:00 am\n05:30 pm\n00:30\n20\n10\n5\n2,5\n12.5\n0\n-3\nxyz"));
    Seed("payroll", Prefixed('\5', "10:00 pm\n06:00 am\n00:00\n999999999\n150\n\n\n1e300\n\n"));
    Seed("payroll", Prefixed('\0', "09:00\n17:30\n00:30\n1.234,56\n10\n5\n2,5\n12,5\n0\n-3\n"));
    Seed("payroll", Prefixed('\1', "08:15\n16:45\n00:45\n1'234.50\n7,7\n\n\n100\n\n"));
    Seed("payroll", Prefixed('\2', "09:00\n18:00\n01:00\n1\u202f234,5\n20\n\n\n50\n\n"));
    Seed("payroll", Prefixed('\3', "9:00 am\n5:00 pm\n0:30\n1,23,456.75\n18\n\n\n\n\n"));
    Seed("payroll", Prefixed('\4', "9:00\n18:00\n1:00\n1,200\n10\n\n\n\n\n"));

    // The go-to box: the typed number, then the book's entry numbers.
    Seed("goto_entry", QStringLiteral("a-17\nA-17\n17\n  inv 9  "));
    Seed("goto_entry", QStringLiteral("1234567890abcdefg\n1234567890ABCD"));
    // The folio box and the print settings' boxes.
    for (const char* folio : {"110", "110-1", "110.25", "110,5", "-3", "922337203685477.5807", "1e5", " 7 "})
        Seed("ledger_folio", QString::fromLatin1(folio));
    Seed("print_boxes", QStringLiteral("2\n80%"));
    Seed("print_boxes", QStringLiteral("3.5\n1000"));
    Seed("print_boxes", QStringLiteral("99999\n-5%"));

    Seed("journal_find", QStringLiteral("Invoice\n%1\n%2").arg(FormatEntryDate(Day(2024, 1, 1), 0, locale),
                                                               FormatEntryDate(Day(2024, 12, 31), 0, locale)));
    Seed("journal_find", QStringLiteral("Sales\n31/04/2026\n\naudit"));

    // The lock on a name: a file planted, locked twice, let go; a folder, a
    // pipe and both kinds of link planted, each tried in both forms.
    Seed("lock_file", QByteArray("\x01\x07\x17\x0a\x09"));
    Seed("lock_file", QByteArray("\x02\x06\x07\x0b\x03\x06\x08\x04\x07\x06\x05\x09\x06"));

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
