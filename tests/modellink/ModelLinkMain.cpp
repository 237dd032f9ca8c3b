// Runs a little of the model, the engine and the file codecs in a program
// that links them with Qt Core alone (see tests/CMakeLists.txt), and fails
// when a Qt GUI or Qt Widgets library was loaded into it all the same.

#include "core/Currency.h"
#include "core/NewBook.h"
#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "ledger/TrialBalance.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"

#include <QFile>

#include <cstdio>

int main()
{
    int faults = 0;
    constexpr DateValue Today = 46000;
    const Book book = MakeNewBook(SystemLocale{}, Today);
    TrialBalanceQuery query;
    query.asAt = Today;
    const TrialBalance balance = ComputeTrialBalance(book, query);
    if (balance.ListedBalance.size() != std::size_t(balance.ListedCount) + 1) {
        std::puts("The trial balance of a new book lacks its total.");
        ++faults;
    }
    const AccountFileWriteResult written = WriteAccountFile(book, QStringLiteral("Book"));
    const AccountFileResult read = ReadAccountFile(written.bytes, Today);
    if (!read.book || read.book->LastLine != book.LastLine) {
        std::puts("A new book does not read back from its account file.");
        ++faults;
    }
    if ((Currency::fromInt(12) + Currency::fromRaw(3456)).toPlainText() != QStringLiteral("12.3456")) {
        std::puts("The model writes 12.3456 wrongly.");
        ++faults;
    }
    if (LoadResString(StringId::OpenProjectEllipsis).isEmpty()) {
        std::puts("The string table has no text 111.");
        ++faults;
    }
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        const QByteArray loaded = maps.readAll();
        for (const char* library : {"libQt6Gui", "libQt6Widgets"}) {
            if (loaded.contains(library)) {
                std::printf("%s is loaded into the model.\n", library);
                ++faults;
            }
        }
    }
    if (faults == 0)
        std::puts("The model, the engine and the file codecs run on Qt Core alone.");
    return faults == 0 ? 0 : 1;
}
