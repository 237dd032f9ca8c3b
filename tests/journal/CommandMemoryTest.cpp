// Every command runs in the out-of-memory guard where it is dispatched:
// with the memory cut short, each command of the main window's menus and of
// every window they open (the group editor's too), found from the menus
// themselves, either completes or shows the out-of-memory message; none
// ends the program, and where a command did not complete the book is as it
// was. The book holds 200,000 entries on a folio outside the chart, kept
// from when it was read, so that Save's folio check and the rebuild of its
// record after the write need much memory.

#include "MainWindowFixture.h"

#include "chart/RecurringEntries.h"
#include "controls/KelVerticalScroll.h"
#include "core/FileErrors.h"
#include "files/Printformer.h"
#include "platform/Printer.h"
#include "shell/OpenWindows.h"
#include "platform/Messages.h"
#include "support/AddressSpaceTest.h"
#include "support/ExportDialogAnswer.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

#include <new>

namespace {

constexpr rlim_t MiB = 1024 * 1024;

bool SameBook(const Book& a, const Book& b)
{
    return a.LastLine == b.LastLine && a.Lines == b.Lines && a.LineId == b.LineId && a.AccFolio == b.AccFolio
           && a.AccName == b.AccName && a.AccType == b.AccType && a.AccountTop == b.AccountTop
           && a.GroupNLines == b.GroupNLines && a.GroupNames == b.GroupNames && a.Settings == b.Settings;
}

// 200,000 entries on folio 999, which the chart does not hold.
Book BookOfUnchartedEntries()
{
    Book book = LedgerChartBook();
    book.reserveJournal(400002);
    for (int i = 1; i <= 200000; ++i)
        AppendEntry(book, QString::number(i), {{DebitLine, 999, 10}, {CreditLine, 400, 10}}, QStringLiteral("_"),
                    Jan(3));
    return book;
}

bool OutOfMemoryShown()
{
    const QString message = FileErrorMessage(ErrOutOfMemory);
    for (const ShownMessage& shown : MessageSeam::shown())
        if (shown.prompt == message)
            return true;
    return false;
}

} // namespace

class CommandMemory : public AddressSpaceFixture<EveryWindowTest> {
protected:
    // The main window on the book of uncharted entries, saved to a file of
    // its own so that Save writes it without asking.
    TAcount& openOnLargeBook()
    {
        TAcount& w = openActive();
        session().replaceBook(BookOfUnchartedEntries());
        w.refillAccountLists();
        w.ScrollAcc->setValueMax(session().book().LastLine);
        w.ScrollAcc->setValue(0);
        AnswerExportDialog(QString(), m_dir.filePath(QStringLiteral("book.acc")));
        w.action(MainAction::SaveAs)->trigger();
        EXPECT_FALSE(session().fileName().isEmpty());
        EXPECT_FALSE(session().isChanged());
        return w;
    }

    // Runs the command with `headroom` bytes of address space left: it
    // completes, or says out of memory and leaves the book as it was.
    void runShort(const QPointer<QAction>& command, rlim_t headroom)
    {
        if (!command || !command->isEnabled())
            return;
        const QString name = command->objectName().isEmpty() ? command->text() : command->objectName();
        SCOPED_TRACE(name.toStdString() + " with " + std::to_string(headroom / MiB) + " MiB");
        const Book before = session().book();
        MessageSeam::clear();
        // The print settings are answered with Print; every other modal
        // window with Cancel.
        for (int k = 0; k < 4; ++k) {
            MessageSeam::answerNextModal([](QWidget* modal) {
                auto* settings = qobject_cast<Printformer*>(modal);
                if (!settings)
                    return 0;
                settings->Command1_Click();
                return settings->result();
            });
        }
        {
            const ScopedMemoryLimit limit(headroom);
            ASSERT_TRUE(limit.active());
            try {
                command->trigger();
            } catch (const std::bad_alloc&) {
                ADD_FAILURE() << "the memory ran out outside the command's guard";
            }
        }
        QCoreApplication::processEvents();
        ++runs;
        if (OutOfMemoryShown()) {
            outOfMemory << name;
            EXPECT_TRUE(SameBook(before, session().book())) << "the book changed in a command that did not complete";
        }
    }

    int runs = 0;
    QStringList outOfMemory;
};

TEST_F(CommandMemory, EveryCommandOfTheMainWindowCompletesOrSaysOutOfMemoryAndKeepsTheBook)
{
    TAcount& w = openOnLargeBook();
    QList<QPointer<QAction>> commands;
    for (QAction* command : MenuCommands(w.menuBar()))
        commands << command;
    // With little memory and with more.
    for (const rlim_t headroom : {8 * MiB, 64 * MiB}) {
        for (const QPointer<QAction>& command : commands) {
            runShort(command, headroom);
            // Exit may have closed the window (the book unchanged, or Yes).
            w.show();
        }
    }
    // The limit bites: some commands (opening and inserting a book, say)
    // cannot complete in it. Save streams the book and completes.
    EXPECT_FALSE(outOfMemory.isEmpty());
    EXPECT_TRUE(outOfMemory.contains(QStringLiteral("InsertEntries"))) << outOfMemory.join(u' ').toStdString();
    std::cerr << runs << " commands run; out of memory: " << outOfMemory.join(u' ').toStdString() << "\n";
}

// In a process of its own (as is the main window's table): a command the
// memory stopped inside the toolkit may leave the toolkit's own records of
// its windows half changed, which the guard cannot mend.
using WindowCommandMemory = CommandMemory;

TEST_F(WindowCommandMemory, EveryCommandOfEveryWindowsMenusCompletesOrSaysOutOfMemoryAndKeepsTheBook)
{
    TAcount& w = openOnLargeBook();
    // Printing writes PDF files, as where no printer is installed.
    PrinterSeam::usePdfPrinterOnly(m_dir.path());
    // Every window the main window's menus open, and the group editor.
    MessageSeam::clear();
    for (MainAction opener : {MainAction::JournalEntries, MainAction::TAccountLedger, MainAction::RunningBalanceLedger,
                              MainAction::TrialBalance, MainAction::IncomeStatement, MainAction::ComparativeStatement,
                              MainAction::BalanceSheet, MainAction::AccountSettings, MainAction::FileConfigurations,
                              MainAction::RollingCalculator, MainAction::PayrollCalculator,
                              MainAction::DepreciationCalculator})
        w.action(opener)->trigger();
    ASSERT_NE(RecurringEntries::OpenGroup(session(), 0, &w), nullptr);
    QList<QPointer<QMainWindow>> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QMainWindow*>(top);
        if (window && window != &w && window->isVisible() && !window->menuBar()->actions().isEmpty())
            windows << window;
    }
    QStringList reached;
    for (const QPointer<QMainWindow>& window : windows) {
        if (!window)
            continue;
        reached << QString::fromLatin1(window->metaObject()->className());
        QList<QPointer<QAction>> commands;
        for (QAction* command : MenuCommands(window->menuBar()))
            commands << command;
        for (const rlim_t headroom : {8 * MiB, 1 * MiB})
            for (const QPointer<QAction>& command : commands)
                runShort(command, headroom);
    }
    PrinterSeam::useStandIns({StandInPrinter{.name = QStringLiteral("Stand-in")}});
    const QStringList printed = QDir(m_dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    EXPECT_FALSE(printed.isEmpty()) << "no print ran";
    reached.sort();
    EXPECT_GE(reached.size(), 8) << reached.join(u' ').toStdString();
    std::cerr << runs << " commands run; out of memory: " << outOfMemory.join(u' ').toStdString()
              << "\nwindows: " << reached.join(u' ').toStdString() << "\nprinted: " << printed.join(u' ').toStdString()
              << "\n";
}
